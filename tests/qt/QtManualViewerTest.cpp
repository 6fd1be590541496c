#include "qt/QtManualViewer.h"

#include "QtTestSupport.h"
#include "qt/QtDesktop.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zolt::qt {
namespace {

enum class Found { Installed, InSourceTree, Nowhere };

struct ManualLookup {
    std::string name;
    bool installed = false;    // <prefix>/share/zolt/manual.html
    bool inSourceTree = false; // <source>/docs/manual.html
    Found found = Found::Nowhere;

    friend void PrintTo(const ManualLookup& c, std::ostream* out) { *out << c.name; }
};

class ManualLookupTest : public ::testing::TestWithParam<ManualLookup> {
protected:
    static void Write(const QString& path) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><title>ZOLT</title></html>");
    }

    QTemporaryDir root;
};

// The program lives in <prefix>/bin; the manual installed with it is in
// <prefix>/share/zolt, and a program run from its build tree finds the
// manual in the source tree.
TEST_P(ManualLookupTest, LooksBesideTheProgramThenInTheSourceTree) {
    const ManualLookup& c = GetParam();
    const QString programDir = root.filePath("prefix/bin");
    const QString installed = root.filePath("prefix/share/zolt/manual.html");
    const QString inSource = root.filePath("source/docs/manual.html");
    ASSERT_TRUE(QDir().mkpath(programDir));
    if (c.installed)
        Write(installed);
    if (c.inSourceTree)
        Write(inSource);
    const QString found = FindManual(programDir, root.filePath("source"));
    switch (c.found) {
    case Found::Installed:
        EXPECT_EQ(found, QFileInfo(installed).canonicalFilePath());
        break;
    case Found::InSourceTree:
        EXPECT_EQ(found, QFileInfo(inSource).canonicalFilePath());
        break;
    case Found::Nowhere:
        EXPECT_TRUE(found.isEmpty()) << found.toStdString();
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, ManualLookupTest,
    ::testing::Values(ManualLookup{"InstalledOnly", true, false, Found::Installed},
                      ManualLookup{"SourceTreeOnly", false, true, Found::InSourceTree},
                      ManualLookup{"BothPrefersInstalled", true, true, Found::Installed},
                      ManualLookup{"Neither", false, false, Found::Nowhere}),
    [](const ::testing::TestParamInfo<ManualLookup>& info) { return info.param.name; });

// A section of the manual with a page of its own is given to the desktop's
// viewers as that page; anything else as the manual.
struct SectionPage {
    std::string name;
    QString section;
    bool pageExists = false;
    bool pageGiven = false;

    friend void PrintTo(const SectionPage& c, std::ostream* out) { *out << c.name; }
};

class SectionPageTest : public ::testing::TestWithParam<SectionPage> {};

TEST_P(SectionPageTest, ASectionWithAPageOfItsOwnIsGivenAsThatPage) {
    const SectionPage& c = GetParam();
    QTemporaryDir root;
    const QString manual = root.filePath("manual.html");
    const QString page = root.filePath("manual-zolt15.html");
    for (const QString& path : {manual, page}) {
        if (path == page && !c.pageExists)
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(PageForSection(manual, c.section), c.pageGiven ? page : manual);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, SectionPageTest,
    ::testing::Values(SectionPage{"TopOfTheManual", {}, true, false},
                      SectionPage{"SectionWithItsPage", "zolt15", true, true},
                      SectionPage{"SectionWithoutAPage", "zolt15", false, false},
                      SectionPage{"OtherSection", "printing", true, false}),
    [](const ::testing::TestParamInfo<SectionPage>& info) { return info.param.name; });

class ManualViewerTest : public ::testing::Test {
protected:
    void SetUp() override { testing::TestApplication(); }

    static QString Manual() { return QStringLiteral(ZOLT_SOURCE_DIR "/docs/manual.html"); }

    std::vector<QUrl> asked;
};

TEST_F(ManualViewerTest, TheDesktopsViewerShowsTheManualWhenThereIsOne) {
    QtManualViewer viewer([this](const QUrl& url) {
        asked.push_back(url);
        return true;
    });
    viewer.Show(Manual());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QUrl::fromLocalFile(Manual()));
    EXPECT_EQ(viewer.OwnWindow(), nullptr);
}

// Without a viewer on the desktop the program shows the manual itself, in
// one window that a second View Manual brings up again.
TEST_F(ManualViewerTest, WithoutADesktopViewerTheProgramShowsTheManualItself) {
    QtManualViewer viewer([this](const QUrl& url) {
        asked.push_back(url);
        return false;
    });
    viewer.Show(Manual());
    EXPECT_EQ(asked.size(), 1u);
    QTextBrowser* window = viewer.OwnWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "ZOLT 2.0 - manual");
    EXPECT_TRUE(window->toPlainText().contains("ZOLT 2.0 (Early Beta version)"));

    window->hide();
    viewer.Show(Manual());
    EXPECT_EQ(viewer.OwnWindow(), window);
    EXPECT_TRUE(window->isVisible());
}

// The offscreen platform has no viewer for files: View Manual opens the
// program's own window on the manual found.
TEST_F(ManualViewerTest, ViewManualOnAPlatformWithoutViewersOpensTheOwnWindow) {
    if (QGuiApplication::platformName() != "offscreen")
        GTEST_SKIP() << "the desktop may have a viewer";
    QtDesktop desktop;
    desktop.StartManualViewer({});
    const QTextBrowser* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* browser = qobject_cast<QTextBrowser*>(window); browser && browser->isVisible())
            shown = browser;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "ZOLT 2.0 - manual");
}

// The section the 1.5 edition asks for reaches the program's own window.
TEST_F(ManualViewerTest, ViewManualAtASectionOpensTheOwnWindowThere) {
    if (QGuiApplication::platformName() != "offscreen")
        GTEST_SKIP() << "the desktop may have a viewer";
    QtDesktop desktop;
    desktop.StartManualViewer("zolt15");
    const QTextBrowser* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* browser = qobject_cast<QTextBrowser*>(window); browser && browser->isVisible())
            shown = browser;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->cursorForPosition(QPoint(40, 8)).block().text(), "The 1.5 edition: zolt15");
}

// View Manual of the 1.5 edition: the desktop's viewer is given the page
// that takes it on to the section.
TEST_F(ManualViewerTest, TheDesktopsViewerIsGivenTheSectionsOwnPage) {
    QtManualViewer viewer([this](const QUrl& url) {
        asked.push_back(url);
        return true;
    });
    viewer.Show(Manual(), "zolt15");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QUrl::fromLocalFile(ZOLT_SOURCE_DIR "/docs/manual-zolt15.html"));
}

// The program's own window opens at the section's heading, and a View
// Manual without a section goes back to the top.
TEST_F(ManualViewerTest, TheOwnWindowOpensAtTheSectionAskedFor) {
    QtManualViewer viewer([](const QUrl&) { return false; });
    viewer.Show(Manual(), "zolt15");
    QTextBrowser* window = viewer.OwnWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_GT(window->verticalScrollBar()->value(), 0);
    const QTextBlock top = window->cursorForPosition(QPoint(40, 8)).block();
    EXPECT_EQ(top.text(), "The 1.5 edition: zolt15");

    viewer.Show(Manual());
    EXPECT_EQ(window->verticalScrollBar()->value(), 0);
}

// The manual as it is installed, with its pictures, in the program's own
// window: every picture found, in a table whose row holds its caption, its
// line no taller than the picture and its frame, and the page as wide as
// the window.
class StagedManualTest : public ManualViewerTest {
protected:
    void SetUp() override {
        ManualViewerTest::SetUp();
        if (!QFileInfo::exists(Staged()))
            GTEST_SKIP() << "the manual is not staged in the build tree";
        viewer.Show(Staged());
        window = viewer.OwnWindow();
        ASSERT_NE(window, nullptr);
        // The whole page laid out at the window's width.
        QTextDocument* document = window->document();
        document->documentLayout()->blockBoundingRect(document->lastBlock());
        QApplication::processEvents();
    }

    static QString Staged() {
        return QStringLiteral(ZOLT_BINARY_DIR "/app/share/zolt/manual.html");
    }

    // The text of the other cells in the row of cell.
    static QString RowTextBeside(const QTextTable& table, const QTextTableCell& cell) {
        QString text;
        for (int column = 0; column < table.columns(); ++column) {
            if (column == cell.column())
                continue;
            QTextCursor cursor = table.cellAt(cell.row(), column).firstCursorPosition();
            cursor.setPosition(table.cellAt(cell.row(), column).lastCursorPosition().position(),
                               QTextCursor::KeepAnchor);
            text += cursor.selectedText();
        }
        return text.trimmed();
    }

    static double TableHeight(QTextDocument* document, const QTextTable& table) {
        return document->documentLayout()
            ->frameBoundingRect(const_cast<QTextTable*>(&table))
            .height();
    }

    // How high the one-row table of a picture is: the picture, the table's
    // margins, the cell spacing and border above and below the row, and the
    // cell's padding.
    static double FittingHeight(const QTextTable& table, const QTextTableCell& cell,
                                double picture) {
        const QTextTableFormat format = table.format();
        const QTextTableCellFormat padding = cell.format().toTableCellFormat();
        return picture + format.topMargin() + format.bottomMargin() +
               2 * (format.cellSpacing() + format.border()) + padding.topPadding() +
               padding.bottomPadding() + 1;
    }

    QtManualViewer viewer{[](const QUrl&) { return false; }};
    QTextBrowser* window = nullptr;
};

TEST_F(StagedManualTest, EveryPictureStandsBesideItsCaptionWithoutABlankBand) {
    QTextDocument* document = window->document();
    int pictures = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextImageFormat image = fragment.fragment().charFormat().toImageFormat();
            if (!image.isValid())
                continue;
            ++pictures;
            const std::string name = image.name().toStdString();
            const QVariant loaded = document->resource(QTextDocument::ImageResource, image.name());
            EXPECT_FALSE(loaded.value<QImage>().isNull()) << name << " is not found";
            QTextCursor cursor(document);
            cursor.setPosition(fragment.fragment().position());
            const QTextTable* table = cursor.currentTable();
            ASSERT_NE(table, nullptr) << name << " stands in no table";
            const QTextTableCell cell = table->cellAt(cursor);
            EXPECT_FALSE(RowTextBeside(*table, cell).isEmpty())
                << name << " has no caption beside it";
            EXPECT_LE(TableHeight(document, *table), FittingHeight(*table, cell, image.height()))
                << name << " stands in a blank band";
        }
    }
    // Every <img> of the page was looked at.
    QFile html(Staged());
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_EQ(pictures, html.readAll().count("<img "));
}

TEST_F(StagedManualTest, ThePageNeedsNoSidewaysScrolling) {
    EXPECT_EQ(window->horizontalScrollBar()->maximum(), 0)
        << "the page is " << window->document()->size().width() << " pixels wide in a view of "
        << window->viewport()->width();
}

} // namespace
} // namespace zolt::qt
