#include <QtGlobal>

namespace zolt::qt {

// The Qt version the adapter was built against.
const char* BuiltWithQt() {
    return QT_VERSION_STR;
}

} // namespace zolt::qt
