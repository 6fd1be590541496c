#include "qt/QtManualViewer.h"

#include "qt/QtResources.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>

namespace zolt::qt {

QString FindManual(const QString& programDir, const QString& sourceDir) {
    const QStringList candidates = {
        QDir(programDir).filePath("../share/zolt/manual.html"),
        QDir(sourceDir).filePath("docs/manual.html"),
    };
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.isFile())
            return info.canonicalFilePath();
    }
    return {};
}

QtManualViewer::QtManualViewer(UrlOpener opener) : opener_(std::move(opener)) {}

QtManualViewer::~QtManualViewer() = default;

void QtManualViewer::Show(const QString& path) {
    if (opener_ && opener_(QUrl::fromLocalFile(path)))
        return;
    ShowInOwnWindow(path);
}

void QtManualViewer::ShowInOwnWindow(const QString& path) {
    if (!window_) {
        window_ = std::make_unique<QTextBrowser>();
        window_->setWindowIcon(FrameIcon());
        // Links out of the manual go to the desktop's browser.
        window_->setOpenExternalLinks(true);
        QSize size(760, 680);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableSize() * 0.9);
        window_->resize(size);
    }
    window_->setSource(QUrl::fromLocalFile(path));
    window_->document()->setDocumentMargin(12);
    window_->setWindowTitle(window_->documentTitle());
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace zolt::qt
