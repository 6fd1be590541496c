#include "qt/QtFileDialog.h"

#include "QtTestSupport.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>

namespace zolt::qt {
namespace {

// Presses OK in the file dialog as soon as it is up.
class FileDialogAcceptor {
public:
    FileDialogAcceptor() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                QMetaObject::invokeMethod(dialog, "accept");
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// A name with letters beyond ASCII goes into the dialog and comes back as
// the same UTF-8 path, for opening and for saving.
TEST(QtFileDialogTest, NonAsciiNamesComeBackAsTheyWentIn) {
    testing::TestApplication();
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.path().toStdString() + "/Gr\u00fc\u00dfe.zld";
    std::ofstream(path) << "x";
    for (const FileDialogKind kind : {FileDialogKind::Open, FileDialogKind::Save}) {
        FileDialogAcceptor acceptor;
        const std::optional<std::string> chosen =
            AskFileName(nullptr, {path, "*.ZLD", "ZLD", "Open"}, kind);
        ASSERT_TRUE(chosen.has_value()) << int(kind);
        EXPECT_EQ(*chosen, path) << int(kind);
    }
}

} // namespace
} // namespace zolt::qt
