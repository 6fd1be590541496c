#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QTextBrowser;

namespace zolt::qt {

// Where the manual is: share/zolt/manual.html beside the program (in
// <program dir>/../share/zolt, where it is installed), else docs/manual.html
// of the source tree the program was built from, for a program run from its
// build tree. Empty when neither holds it.
QString FindManual(const QString& programDir, const QString& sourceDir);

// The page a viewer of the desktop is given for the manual's section (an
// anchor of it; empty for the top). The desktop's openers take files, not
// places in them: they drop a URL's #fragment. So each section that View
// Manual opens has a small page of its own beside the manual,
// manual-<section>.html, that takes the browser on to the section. The
// manual itself when the section is empty or has no such page.
QString PageForSection(const QString& manual, const QString& section);

// Shows the manual with the desktop's viewer for its kind of file, or, when
// the desktop has none, in a window of the program's own.
class QtManualViewer {
public:
    // Opens a file's URL with the desktop's viewer; false when nothing did.
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit QtManualViewer(UrlOpener opener);
    ~QtManualViewer();
    QtManualViewer(const QtManualViewer&) = delete;
    QtManualViewer& operator=(const QtManualViewer&) = delete;

    // Shows the manual at path, at its section of that anchor (empty: at
    // its top).
    void Show(const QString& path, const QString& section = {});

    // The program's own window on the manual, once it has been needed.
    QTextBrowser* OwnWindow() const { return window_.get(); }

private:
    void ShowInOwnWindow(const QString& path, const QString& section);

    UrlOpener opener_;
    std::unique_ptr<QTextBrowser> window_;
};

} // namespace zolt::qt
