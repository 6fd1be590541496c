#include "qt/QtDesktop.h"

#include "qt/QtClipboard.h"
#include "qt/QtDialogRunner.h"
#include "qt/QtFileDialog.h"
#include "qt/QtFonts.h"
#include "qt/QtMessageBox.h"
#include "qt/QtPicture.h"
#include "qt/QtText.h"
#include "qt/QtWindowOwner.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <set>

namespace zolt::qt {

namespace {

// Whether the desktop names a program for web pages. Handing the page to
// the desktop's opener succeeds as soon as the opener starts, even when it
// finds nothing to show the page with; then the program's own viewer is
// the better choice.
bool DesktopShowsWebPages() {
    QProcess query;
    query.start("xdg-mime", {"query", "default", "text/html"});
    if (!query.waitForFinished(2000) || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0)
        return false;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

bool OpenWithTheDesktop(const QUrl& url) {
    return DesktopShowsWebPages() && QDesktopServices::openUrl(url);
}

} // namespace

QtDesktop::QtDesktop() : manual_(&OpenWithTheDesktop) {}

MessageAnswer QtDesktop::ShowMessage(const Window* owner, std::string_view text,
                                     std::string_view caption, MessageButtons buttons,
                                     MessageIcon icon) {
    return ShowMessageBox(OwnerWidgetOf(owner), text, caption, buttons, icon);
}

std::optional<std::string> QtDesktop::AskOpenFileName(const Window* owner,
                                                      const FileDialogRequest& request) {
    return AskFileName(OwnerWidgetOf(owner), request, FileDialogKind::Open);
}

std::optional<std::string> QtDesktop::AskSaveFileName(const Window* owner,
                                                      const FileDialogRequest& request) {
    return AskFileName(OwnerWidgetOf(owner), request, FileDialogKind::Save);
}

DialogResult QtDesktop::RunDialog(const Window* owner, const DialogTemplate& dialog,
                                  DialogSession& session) {
    return RunDialogModal(OwnerWidgetOf(owner), dialog, session);
}

void QtDesktop::StartManualViewer(std::string_view section) {
    // A missing manual is not reported, as when the viewer cannot start.
    const QString path = FindManual(QCoreApplication::applicationDirPath(), ZOLT_SOURCE_DIR);
    if (!path.isEmpty())
        manual_.Show(path, FromUtf8(section));
}

std::string QtDesktop::DefaultPrinterName() const {
    return ToUtf8(QtPrinters::DefaultPrinterName());
}

PrintJobStart QtDesktop::StartPrintJob(const Window* owner, const PrintRequest& request) {
    return printers_.StartJob(OwnerWidgetOf(owner), request);
}

PrinterSetupResult QtDesktop::RunPrinterSetup(const Window* owner) {
    return printers_.RunSetup(OwnerWidgetOf(owner));
}

bool QtDesktop::CopyWindowToClipboard(const Window& window) {
    return CopyBackingImageToClipboard(window);
}

ScreenMetrics QtDesktop::Screen() const {
    ScreenMetrics metrics;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        metrics.width = screen->geometry().width();
        metrics.height = screen->geometry().height();
        metrics.colourBits = screen->depth();
    }
    return metrics;
}

std::vector<FontFace> QtDesktop::InstalledFontFaces() const {
    std::vector<FontFace> faces;
    std::set<std::string> named;
    for (const QString& listed : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(listed))
            continue;
        // A face whose name the Windows character set cannot hold, or that
        // is longer than a logical font keeps, could not be asked for again.
        const std::optional<std::string> name = QStringToCp1252(FamilyOf(listed));
        if (!name || name->empty() || name->size() >= LogicalFont{}.faceName.size())
            continue;
        // The same family from another foundry is the same face.
        if (!named.insert(*name).second)
            continue;
        FontFace face;
        face.font.SetFaceName(*name);
        face.font.weight = 400;
        // Fixed or variable pitch, as the font list records it.
        face.font.pitchAndFamily = QFontDatabase::isFixedPitch(listed) ? 1 : 2;
        face.trueType = QFontDatabase::isSmoothlyScalable(listed);
        faces.push_back(face);
    }
    return faces;
}

std::unique_ptr<Picture> QtDesktop::StartPicture(const PictureRequest& request) {
    return StartQtPicture(request);
}

} // namespace zolt::qt
