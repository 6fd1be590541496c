#include "qt/QtManualViewer.h"

#include "QtTestSupport.h"
#include "qt/QtDesktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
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
    desktop.StartManualViewer();
    const QTextBrowser* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* browser = qobject_cast<QTextBrowser*>(window); browser && browser->isVisible())
            shown = browser;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "ZOLT 2.0 - manual");
}

} // namespace
} // namespace zolt::qt
