/*
 * Finds the manual on disk and shows it, either through the opener given to the constructor or in
 * a text browser of its own. Show asks the opener first, with the page of the wanted section; when
 * there is none or it returns false, the own window loads the whole manual and scrolls to the
 * section's anchor. That window is made once and used again.
 */
#include "qt/QtManualViewer.h"

#include "qt/QtResources.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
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
        // The first candidate that is a file wins; canonicalFilePath takes out the ".." and
        // follows links.
        if (info.isFile())
            return info.canonicalFilePath();
    }
    return {};
}

QString PageForSection(const QString& manual, const QString& section) {
    if (section.isEmpty())
        return manual;
    // For /d/manual.html and section "keys" this looks for /d/manual-keys.html, and falls back to
    // the manual if there is no such file.
    const QFileInfo page(QFileInfo(manual).dir(), "manual-" + section + ".html");
    return page.isFile() ? page.absoluteFilePath() : manual;
}

QtManualViewer::QtManualViewer(UrlOpener opener) : opener_(std::move(opener)) {}

QtManualViewer::~QtManualViewer() = default;

void QtManualViewer::Show(const QString& path, const QString& section) {
    if (opener_ && opener_(QUrl::fromLocalFile(PageForSection(path, section))))
        return;
    ShowInOwnWindow(path, section);
}

void QtManualViewer::ShowInOwnWindow(const QString& path, const QString& section) {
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
    // The title comes from the loaded page, so it is read after setSource.
    window_->setWindowTitle(window_->documentTitle());
    window_->show();
    window_->raise();
    window_->activateWindow();
    // Once shown, the page is laid out at the window's width and the
    // section can be brought to the top.
    if (section.isEmpty())
        window_->verticalScrollBar()->setValue(0);
    else
        window_->scrollToAnchor(section);
}

} // namespace zolt::qt
