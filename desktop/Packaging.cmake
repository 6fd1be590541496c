# The Debian package of the three programs and everything desktop/ installs:
#
#   cmake --build build && (cd build && cpack -G DEB)
#
# The libraries it needs are found by dpkg-shlibdeps (package dpkg-dev).
set(CPACK_PACKAGE_NAME zolt)
set(CPACK_PACKAGE_VENDOR "ZOLT")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drawing program with a dynamic brush")
set(CPACK_PACKAGE_DESCRIPTION
    "ZOLT is a drawing program built around a dynamic brush: while you drag, the pointer's path
becomes a stroke of brush marks laid with a fixed (calligraphic) or turning (normal) nib, in
one colour and size or in ones that follow the path's length, speed, curvature or slope.
Strokes stay editable. Two editions (zolt and zolt15) and the command-line companion zoltcli.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/zolt")
set(CPACK_PACKAGE_CONTACT "ZOLT developers <zolt@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The desktop database, MIME database and icon caches are brought up to date
# by the triggers of the packages that own them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")

include(CPack)
