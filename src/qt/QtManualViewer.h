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

    void Show(const QString& path);

    // The program's own window on the manual, once it has been needed.
    QTextBrowser* OwnWindow() const { return window_.get(); }

private:
    void ShowInOwnWindow(const QString& path);

    UrlOpener opener_;
    std::unique_ptr<QTextBrowser> window_;
};

} // namespace zolt::qt
