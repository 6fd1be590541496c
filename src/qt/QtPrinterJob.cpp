/*
 * Runs one print job: Start makes the writer and canvas on the given output and shows the cancel
 * dialog, the caller draws and calls Continue between steps, and Finish ends the page and delivers
 * it. A cancel only sets a flag, which Continue reports; the caller then drops the job, and the
 * destructor leaves the output undelivered.
 */
#include "qt/QtPrinterJob.h"

#include "qt/QtTemplateDialog.h"
#include "qt/QtText.h"

#include <QCoreApplication>

namespace zolt::qt {

QtPrinterJob::QtPrinterJob(std::unique_ptr<QtPrinterOutput> output, const QPageLayout& layout,
                           int resolution, const PrintRequest& request)
    : output_(std::move(output)), writer_(&output_->Device()) {
    writer_.setPageLayout(layout);
    writer_.setResolution(resolution);
    writer_.setTitle(FromUtf8(request.documentName));
    writer_.setCreator("ZOLT");
    // Begins the page, so layout, resolution and title have to be set above.
    canvas_ = std::make_unique<QtCanvas>(writer_);
}

PrintJobStart QtPrinterJob::Start(std::unique_ptr<QtPrinterOutput> output,
                                  const QPageLayout& layout, int resolution,
                                  const PrintRequest& request, QWidget* owner) {
    if (!output)
        return {nullptr, "There is nowhere to print to."};
    // The constructor is private, which std::make_unique cannot reach.
    std::unique_ptr<QtPrinterJob> job(
        new QtPrinterJob(std::move(output), layout, resolution, request));
    // A page that cannot be begun frees what was made for it, output and
    // all, before any dialog is shown.
    if (!job->canvas_->IsActive())
        return {nullptr, "The page cannot be drawn."};
    if (request.cancelDialog != nullptr)
        job->ShowCancelDialog(*request.cancelDialog, owner);
    return {std::move(job), {}};
}

QtPrinterJob::~QtPrinterJob() {
    CloseCancelDialog();
    // An unfinished page is ended into its output, which then goes undelivered.
    canvas_.reset();
}

// Shows the dialog without waiting for it, so drawing can go on. The dialog uses session_ and the
// handler uses this job, so it must be closed before the job goes.
void QtPrinterJob::ShowCancelDialog(const DialogTemplate& dialog, QWidget* owner) {
    auto* shown = new QtTemplateDialog(owner, dialog, session_);
    shown->setWindowModality(Qt::ApplicationModal);
    // Cancel, Escape and closing the dialog all reject it.
    QObject::connect(shown, &QDialog::rejected, shown, [this] { cancelled_ = true; });
    session_.Start(*shown);
    shown->show();
    shown->raise();
    shown->activateWindow();
    cancelDialog_ = shown;
    // Lets the dialog appear before the drawing keeps the thread busy.
    QCoreApplication::processEvents();
}

void QtPrinterJob::CloseCancelDialog() {
    if (!cancelDialog_)
        return;
    QtTemplateDialog* shown = cancelDialog_;
    cancelDialog_ = nullptr;
    // Cut off first, so that taking the dialog down cannot count as a cancel.
    QObject::disconnect(shown, &QDialog::rejected, shown, nullptr);
    shown->hide();
    delete shown;
}

QtTemplateDialog* QtPrinterJob::CancelDialog() const {
    return cancelDialog_;
}

// In dots at the job's resolution: a printable width of 8 inches at 1200 dots an inch is 9600.
IntSize QtPrinterJob::PrintableArea() const {
    return {writer_.width(), writer_.height()};
}

bool QtPrinterJob::Continue() {
    if (!cancelled_ && QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Read again after the events have run, so a cancel among them is reported by this same call.
    return !cancelled_;
}

std::optional<std::string> QtPrinterJob::Finish() {
    if (finished_)
        return std::nullopt;
    // Set before the work, so a second call returns at once and the page is not delivered twice.
    finished_ = true;
    CloseCancelDialog();
    if (!canvas_->End())
        return "The page could not be completed.";
    return output_->Deliver();
}

} // namespace zolt::qt
