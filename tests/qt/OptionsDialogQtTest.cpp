/*
 * Runs the options dialog in real Qt widgets and checks what the user sees against what the record
 * holds. Each test puts a session on the fixture's record, builds the widgets from the template
 * around that session, and calls Start, after which the controls show the record's values. The
 * tests then fetch widgets by control id and read them, operate them or grab their pixels. A
 * colour chosen in the list reaches the record at once, while text typed into an edit is dropped
 * when the dialog is cancelled.
 */
#include "QtTestSupport.h"
#include "qt/QtDialogUnits.h"
#include "qt/QtTemplateDialog.h"
#include "resources/OptionsDialog20.h"
#include "shell20/BackgroundColours.h"
#include "shell20/options/OptionsDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace zolt::qt {
namespace {

QColor ToQColor(Colour c) {
    return QColor(c.red, c.green, c.blue);
}

class OptionsDialogQt : public ::testing::Test {
protected:
    void SetUp() override { testing::TestApplication(); }

    QListWidget* List(QtTemplateDialog& d) const {
        return qobject_cast<QListWidget*>(d.ControlWidget(optionsdialog::kBackgroundList));
    }
    // grab() renders the widget anew at the time of the call, so a test sees the present colour
    // without running the event loop.
    QImage Swatch(QtTemplateDialog& d) const {
        return d.ControlWidget(optionsdialog::kBackgroundSwatch)->grab().toImage();
    }
    // The centre keeps clear of any frame around the colour.
    static QColor Middle(const QImage& image) {
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }

    // GoogleTest makes a new fixture for each test, so every test starts from a record with its
    // default values.
    OptionsRecord record;
};

TEST_F(OptionsDialogQt, BuildsEveryControlOfTheTemplate) {
    const DialogTemplate& t = OptionsDialog20();
    OptionsDialog session(record);
    QtTemplateDialog d(nullptr, t, session);
    // Start fills the controls, so it can only follow the construction of the widgets.
    session.Start(d);
    EXPECT_EQ(d.windowTitle(), "ZOLT - options");
    const DialogUnits units(d.font());
    // The expected pixels are worked out from the dialog's own font, so the checks hold whatever
    // font the platform supplies.
    EXPECT_EQ(d.size(), units.ToPixels(t.width, t.height));
    for (const ControlTemplate& c : t.controls) {
        // Controls that share the "no id" value cannot be fetched by it; their captions are looked
        // for by text further down.
        if (c.id == kNoControlId)
            continue;
        QWidget* w = d.ControlWidget(c.id);
        ASSERT_NE(w, nullptr) << c.id;
        EXPECT_EQ(w->geometry(), units.ToPixels(c.rect)) << c.id;
    }
    for (const auto& [id, length] : {std::pair{100, 3}, {103, 2}, {105, 1}}) {
        auto* edit = qobject_cast<QLineEdit*>(d.ControlWidget(id));
        ASSERT_NE(edit, nullptr) << id;
        EXPECT_EQ(edit->maxLength(), length) << id;
    }
    EXPECT_EQ(qobject_cast<QLineEdit*>(d.ControlWidget(100))->text(), "20");
    EXPECT_EQ(qobject_cast<QLineEdit*>(d.ControlWidget(103))->text(), "15");
    EXPECT_EQ(qobject_cast<QLineEdit*>(d.ControlWidget(105))->text(), "1");
    for (const ControlId id : {101, 102, 104, 106}) {
        auto* box = qobject_cast<QCheckBox*>(d.ControlWidget(id));
        ASSERT_NE(box, nullptr) << id;
        EXPECT_FALSE(box->isChecked()) << id;
    }
    EXPECT_EQ(qobject_cast<QCheckBox*>(d.ControlWidget(106))->text(), "&frame only");
    EXPECT_TRUE(qobject_cast<QPushButton*>(d.ControlWidget(kOkButtonId))->isDefault());

    // A caption may be a label or the title of a group box, so both are gathered before the
    // search.
    QStringList texts;
    for (const QLabel* label : d.findChildren<QLabel*>())
        texts << label->text();
    for (const QGroupBox* group : d.findChildren<QGroupBox*>())
        texts << group->title();
    for (const char* text :
         {"Drag/size constraint:", "pixel spacing", "Angle constraint:", "degrees",
          "Brush stroke display:", "Every", "brush mark(s)", "Background colour:"})
        EXPECT_TRUE(texts.contains(text)) << text;
}

TEST_F(OptionsDialogQt, ListsFortyEightOwnerDrawnColoursBesideADisabledSwatch) {
    // Set before Start, so that the swatch shows this colour from the beginning.
    record.backgroundIndex = 33;
    OptionsDialog session(record);
    QtTemplateDialog d(nullptr, OptionsDialog20(), session);
    session.Start(d);
    // Shown so that the list is laid out before its item rectangles and pixels are read.
    d.show();

    QListWidget* list = List(d);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), kBackgroundColourCount);
    // The record's colour is not preselected in the list; only the swatch shows it.
    EXPECT_EQ(d.SelectedItem(optionsdialog::kBackgroundList), -1);
    EXPECT_EQ(list->visualItemRect(list->item(0)).height(), 16);
    EXPECT_EQ(list->visualItemRect(list->item(1)).top(), 16);

    // Each item: a black-framed bar of its colour below four free pixels.
    const QImage items = list->viewport()->grab().toImage();
    for (int i = 0; i < 3; ++i) {
        // For item 1 top is 16: rows 16 to 19 are free, the frame starts at row 20, and row 26
        // lies in the colour. Across, the bar takes columns 0 to 59.
        const int top = 16 * i;
        EXPECT_EQ(items.pixelColor(30, top + 10), ToQColor(kBackgroundColours[std::size_t(i)]))
            << i;
        EXPECT_EQ(items.pixelColor(30, top + 4), QColor(Qt::black)) << i;
        EXPECT_EQ(items.pixelColor(0, top + 10), QColor(Qt::black)) << i;
        EXPECT_EQ(items.pixelColor(59, top + 10), QColor(Qt::black)) << i; // 60 pixels wide
        // Column 70 lies beyond the bar and shows the plain background, so comparing with it
        // avoids naming a colour that depends on the theme.
        EXPECT_EQ(items.pixelColor(61, top + 10), items.pixelColor(70, top + 10)) << i;
        EXPECT_EQ(items.pixelColor(30, top + 2), items.pixelColor(70, top + 2)) << i;
    }

    QWidget* swatch = d.ControlWidget(optionsdialog::kBackgroundSwatch);
    EXPECT_FALSE(swatch->isEnabled());
    EXPECT_EQ(swatch->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Middle(Swatch(d)), QColor(Qt::black)); // colour 33
    d.hide();
}

TEST_F(OptionsDialogQt, ChoosingAColourRepaintsTheSwatchAndOutlivesCancel) {
    OptionsDialog session(record);
    QtTemplateDialog d(nullptr, OptionsDialog20(), session);
    session.Start(d);
    d.show();
    EXPECT_EQ(Middle(Swatch(d)), QColor(Qt::white));
    // Changing the current row is all the test does; the session must write the record and repaint
    // the swatch in answer, with no OK pressed.
    List(d)->setCurrentRow(39);
    EXPECT_EQ(record.backgroundIndex, 39);
    EXPECT_EQ(Middle(Swatch(d)), QColor(0, 0, 255));
    qobject_cast<QLineEdit*>(d.ControlWidget(100))->setText("50");
    // Cancelling drops the typed 50, so the spacing stays 20, while colour 39 was already in the
    // record.
    d.reject();
    EXPECT_EQ(record.backgroundIndex, 39);
    EXPECT_EQ(record.gridSpacing, 20);
}

TEST_F(OptionsDialogQt, AClickOnAColourChoosesThatColour) {
    OptionsDialog session(record);
    QtTemplateDialog d(nullptr, OptionsDialog20(), session);
    session.Start(d);
    d.show();
    QListWidget* list = List(d);
    for (const int row : {2, 5}) {
        const QRect item = list->visualItemRect(list->item(row));
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list, whose frame would shift it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        EXPECT_EQ(record.backgroundIndex, row);
        EXPECT_EQ(Middle(Swatch(d)), ToQColor(BackgroundColour(row)));
    }
}

} // namespace
} // namespace zolt::qt
