#pragma once

#include "platform/DialogSession.h"
#include "platform/PrintJob.h"
#include "qt/QtCanvas.h"
#include "qt/QtPrinterOutput.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QPointer>
#include <memory>

class QWidget;

namespace zolt::qt {

class QtTemplateDialog;

// A print job with Qt: the page is drawn as PDF into its output (a PDF file
// or a spool file for a printer) at the page layout and resolution of the
// printer, and delivered only by Finish. While it runs, the cancel dialog
// (if the request has one) is modal for the whole application: the other
// windows take no input and cannot close, so the drawing stays as it is
// until the page is done. Continue lets the dialog and the paints run.
//
//     PrintJobStart start = QtPrinterJob::Start(std::move(output), layout, 1200,
//                                               request, ownerWidget);
//     draw on start.job->Page() ...; start.job->Finish();   // or drop it: nothing is sent
class QtPrinterJob final : public PrintJob {
public:
    static PrintJobStart Start(std::unique_ptr<QtPrinterOutput> output, const QPageLayout& layout,
                               int resolution, const PrintRequest& request, QWidget* owner);
    ~QtPrinterJob() override;
    QtPrinterJob(const QtPrinterJob&) = delete;
    QtPrinterJob& operator=(const QtPrinterJob&) = delete;

    Canvas& Page() override { return *canvas_; }
    IntSize PrintableArea() const override;
    bool Continue() override;
    std::optional<std::string> Finish() override;

    // The cancel dialog while it is up (null without one), for tests.
    QtTemplateDialog* CancelDialog() const;
    bool Cancelled() const { return cancelled_; }

private:
    // The cancel dialog's side: it only listens for Cancel.
    class CancelSession final : public DialogSession {
    public:
        void Start(DialogControls& controls) override { controls.SetFocus(kCancelButtonId); }
        bool Accept(DialogControls&) override { return false; }
    };

    QtPrinterJob(std::unique_ptr<QtPrinterOutput> output, const QPageLayout& layout, int resolution,
                 const PrintRequest& request);
    void ShowCancelDialog(const DialogTemplate& dialog, QWidget* owner);
    void CloseCancelDialog();

    // Declared in the order they are made; they go in reverse, so the page
    // is ended before its writer and the writer before its output.
    std::unique_ptr<QtPrinterOutput> output_;
    QPdfWriter writer_;
    std::unique_ptr<QtCanvas> canvas_;
    CancelSession session_;
    QPointer<QtTemplateDialog> cancelDialog_;
    bool cancelled_ = false;
    bool finished_ = false;
};

} // namespace zolt::qt
