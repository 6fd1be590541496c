// Printing with Qt: the canvas's page mapping, print jobs into PDF files,
// their cancel dialog and what it keeps from the other windows.
#include "QtTestSupport.h"
#include "qt/QtCanvas.h"
#include "qt/QtDesktop.h"
#include "qt/QtPrinterJob.h"
#include "qt/QtPrinterOutput.h"
#include "qt/QtPrinters.h"
#include "qt/QtTemplateDialog.h"
#include "resources/PrintDialogs.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace zolt::qt {
namespace {

namespace fs = std::filesystem;

// A fresh directory for one test, removed with the object.
class Scratch {
public:
    // The process id keeps test programs running side by side apart, and the counter keeps the
    // objects within one program apart: the first directory ends in -0, the next in -1.
    Scratch()
        : path_(fs::temp_directory_path() /
                ("zolt-qtprint-" + std::to_string(::getpid()) + "-" + std::to_string(count_++))) {
        fs::create_directories(path_);
    }
    ~Scratch() { fs::remove_all(path_); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // The order of a directory listing is unspecified and the names are not sorted, so a test that
    // expects more than one file would have to sort them first.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    static inline int count_ = 0;
    fs::path path_;
};

// A file that cannot be opened reads as an empty string, since the iterator is at its end at once;
// a missing file therefore fails the comparison in the test instead of throwing.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Opens the output first and hands it over to the job. If it cannot be opened, the reason comes
// back with a null job before QtPrinterJob::Start is reached, so callers check start.job before
// they use it.
PrintJobStart StartPdfJob(const std::string& path, const DialogTemplate* cancel = nullptr,
                          QWidget* owner = nullptr) {
    QtPrinterOutputOpening opening = OpenPdfFileOutput(path);
    if (!opening.output)
        return {nullptr, opening.failure};
    return QtPrinterJob::Start(std::move(opening.output),
                               QtPrinters::DefaultPdfLayout(QPageSize::A4),
                               QtPrinters::kPdfResolution, {"ZOLT graphic", path, cancel}, owner);
}

// Several rounds, because handling one event can post others that are delivered only in a later
// round.
void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

TEST(QtCanvasMappingTest, TheIsotropicMappingScalesBothAxesByTheShorterFit) {
    testing::TestApplication();
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The canvas lives in a block of its own so that its painting on the image has ended
        // before the pixels are read.
        QtCanvas canvas(image);
        // 100 units onto 300 x 400 pixels: 3 pixels a unit on both axes.
        canvas.SetIsotropicMapping({{100, 100}, {300, 400}});
        canvas.SelectPen(Pen::Null());
        canvas.SelectBrush(Brush::Solid(kBlack));
        canvas.Polygon(std::vector<IntPoint>{{10, 10}, {20, 10}, {20, 20}, {10, 20}});
    }
    // The mask drops the alpha byte, which is 0xff in this format even for black.
    auto inked = [&](int x, int y) { return (image.pixel(x, y) & 0xffffff) == 0; };
    // At 3 pixels a unit the square from 10 to 20 covers pixels 30 to 60 both ways. Had the height
    // been scaled by its own fit, 400 / 100 = 4, the square would run from 40 to 80 downwards:
    // (31, 31) would stay white and (45, 62) would be black.
    EXPECT_TRUE(inked(31, 31));
    EXPECT_TRUE(inked(58, 58));
    EXPECT_FALSE(inked(28, 45));
    EXPECT_FALSE(inked(62, 45));
    EXPECT_FALSE(inked(45, 62));
}

TEST(QtCanvasMappingTest, TheWindowOriginShiftsBeforeTheScale) {
    testing::TestApplication();
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QtCanvas canvas(image);
        canvas.SetIsotropicMapping({{100, 100}, {300, 300}});
        canvas.SetWindowOrigin({10, 0});
        canvas.SelectPen(Pen::Null());
        canvas.SelectBrush(Brush::Solid(kBlack));
        canvas.Polygon(std::vector<IntPoint>{{20, 10}, {30, 10}, {30, 20}, {20, 20}});
    }
    EXPECT_EQ(image.pixel(45, 45) & 0xffffff, 0u); // (20 - 10) * 3 = 30 .. 60
    // Without the shift the square would cover 60 to 90 across, and this pixel would be black.
    EXPECT_NE(image.pixel(75, 45) & 0xffffff, 0u);
}

// The expected area follows from A4 being 595 x 842 points. At 1200 / 72 pixels a point that
// rounds to 9917 x 14033, and a margin of 10 points to 167 pixels; twice 167 off each side leaves
// 9583 x 13699.
TEST(QtPrintJobTest, APageIsWrittenAsPdfOnlyWhenTheJobFinishes) {
    testing::TestApplication();
    Scratch dir;
    const std::string path = dir.File("page.pdf");
    PrintJobStart start = StartPdfJob(path);
    ASSERT_NE(start.job, nullptr) << start.failure;
    // A4 at 1200 dots an inch, less the usual margins of 10 points a side.
    EXPECT_EQ(start.job->PrintableArea(), (IntSize{9583, 13699}));
    start.job->Page().Rectangle({0, 0, 100, 100});
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(start.job->Finish(), std::nullopt);
    const std::string pdf = Contents(path);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the file begins with the PDF header. The end marker checked next shows that the file was
    // written through to its trailer.
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"page.pdf"});
}

TEST(QtPrintJobTest, ADroppedJobLeavesTheFileThatWasThereAndNoTemporaryFile) {
    testing::TestApplication();
    Scratch dir;
    const std::string path = dir.File("page.pdf");
    // The stream is a temporary, closed at the end of the statement, so the earlier text is on
    // disk before the job starts.
    std::ofstream(path) << "the earlier print";
    {
        // The job goes out of scope without Finish, which is what dropping it means here.
        PrintJobStart start = StartPdfJob(path);
        ASSERT_NE(start.job, nullptr) << start.failure;
        start.job->Page().Rectangle({0, 0, 100, 100});
    }
    EXPECT_EQ(Contents(path), "the earlier print");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"page.pdf"});
}

// The device context that could not be made used to show nothing.
TEST(QtPrintJobTest, AJobThatCannotStartSaysWhyAndShowsNoDialog) {
    testing::TestApplication();
    Scratch dir;
    PrintJobStart start = StartPdfJob(dir.File("no/such/dir/page.pdf"), &CancelPrintDialog());
    EXPECT_EQ(start.job, nullptr);
    EXPECT_EQ(start.failure, "page.pdf: No such file or directory");
    // Gives a dialog whose showing was only posted the chance to appear before the windows are
    // looked at.
    Settle();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->objectName() == "CANCEL_PRINT");
}

// Starts each test with a job running, its cancel dialog active and a second window behind it that
// owns the dialog. The other window is made active first, so the dialog has to take the activation
// from it. A failed ASSERT in SetUp keeps the test body from running, so the tests can use job and
// its dialog without checking them again.
class QtCancelDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        other.setFocusPolicy(Qt::StrongFocus);
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        start = StartPdfJob(dir.File("page.pdf"), &CancelPrintDialog(), &other);
        ASSERT_NE(start.job, nullptr) << start.failure;
        // A borrowed pointer to the concrete type, needed for CancelDialog. start.job remains the
        // owner, so job dangles once that is reset.
        job = static_cast<QtPrinterJob*>(start.job.get());
        ASSERT_NE(job->CancelDialog(), nullptr);
        job->CancelDialog()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(job->CancelDialog()));
    }

    // A window that counts the keys it gets.
    class KeyCounter : public QWidget {
    public:
        int keys = 0;

    protected:
        void keyPressEvent(QKeyEvent*) override { ++keys; }
    };

    // Looks the button up through the dialog at each call, so it may be used only while the dialog
    // exists, that is before Finish.
    QPushButton* CancelButton() const {
        return qobject_cast<QPushButton*>(job->CancelDialog()->ControlWidget(kCancelButtonId));
    }

    // Members are destroyed in reverse order: the job in start goes first, while its owner window
    // and the directory it prints into still exist.
    Scratch dir;
    KeyCounter other;
    PrintJobStart start;
    QtPrinterJob* job = nullptr;
};

TEST_F(QtCancelDialogTest, TheDialogIsModalForTheWholeProgramWithTheFocusOnCancel) {
    QtTemplateDialog& dialog = *job->CancelDialog();
    EXPECT_EQ(dialog.objectName(), "CANCEL_PRINT");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
    EXPECT_EQ(QApplication::focusWidget(), CancelButton());
    EXPECT_TRUE(job->Continue());
}

// The abort loop used to hand every message on: a Delete or a close in a
// drawing window could free the objects being printed.
TEST_F(QtCancelDialogTest, OtherWindowsTakeNoKeysWhileTheJobRuns) {
    // The key is sent to the window handle, the way the window system delivers it, so that the
    // modal dialog can block it.
    QTest::keyClick(other.windowHandle(), Qt::Key_Delete);
    EXPECT_TRUE(job->Continue());
    EXPECT_EQ(other.keys, 0);
    EXPECT_EQ(job->Finish(), std::nullopt);
    // Once the job is done the same key gets through.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(other.windowHandle(), Qt::Key_Delete);
    Settle();
    // Exactly one: a key held back during the job and delivered afterwards would make it two.
    EXPECT_EQ(other.keys, 1);
}

TEST_F(QtCancelDialogTest, CancelStopsTheJobAndNothingIsWritten) {
    EXPECT_TRUE(job->Continue());
    QTest::mouseClick(CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(job->Continue());
    // Asked twice, because a cancelled job has to stay cancelled.
    EXPECT_FALSE(job->Continue());
    // Drops the job without Finish; job must not be used after this. The directory is then empty,
    // so no temporary file is left either.
    start.job.reset();
    EXPECT_TRUE(dir.Names().empty());
}

TEST_F(QtCancelDialogTest, EscapeCancelsAsWell) {
    QTest::keyClick(job->CancelDialog()->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(job->Continue());
}

TEST_F(QtCancelDialogTest, TheDialogGoesWhenThePageIsSent) {
    // A QPointer turns null when its object is destroyed, which tells a deleted dialog from a
    // hidden one. No events are processed after Finish, so the dialog must be gone by the time it
    // returns.
    const QPointer<QtTemplateDialog> dialog = job->CancelDialog();
    EXPECT_EQ(job->Finish(), std::nullopt);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"page.pdf"});
}

// Skipped where a default printer exists, because the last request names no file and expects to
// fail for want of a printer.
TEST(QtPrintersTest, TheDesktopPrintsIntoTheFileItIsGiven) {
    testing::TestApplication();
    Scratch dir;
    QtDesktop desktop;
    // No printer is set up on the machines the tests run on.
    if (!desktop.DefaultPrinterName().empty())
        GTEST_SKIP() << "a default printer is set up";
    PrintJobStart start =
        desktop.StartPrintJob(nullptr, {"ZOLT graphic", dir.File("d.pdf"), nullptr});
    ASSERT_NE(start.job, nullptr) << start.failure;
    EXPECT_EQ(start.job->Finish(), std::nullopt);
    EXPECT_EQ(Contents(dir.File("d.pdf")).rfind("%PDF-", 0), 0u);
    // Without a file and without a printer there is nowhere to print.
    PrintJobStart none = desktop.StartPrintJob(nullptr, {"ZOLT graphic", {}, nullptr});
    EXPECT_EQ(none.job, nullptr);
    EXPECT_EQ(none.failure, "No printer is set up.");
}

} // namespace
} // namespace zolt::qt
