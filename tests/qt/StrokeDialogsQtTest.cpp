/*
 * Builds the stroke dialogs as Qt widgets from their templates and checks them by control id. The
 * first test compares the layout with the template, converting dialog units to pixels with the
 * dialog's own font. The others bind a session to the fixture's records, and there the order
 * matters: the dialog is built on the session, Start fills its fields, and only then are they
 * edited and accepted.
 */
#include "QtTestSupport.h"
#include "TemplateDialogFixture.h"
#include "brush/StrokeEditBindings.h"
#include "model/CheckedDialog.h"
#include "qt/QtDialogUnits.h"
#include "qt/QtTemplateDialog.h"
#include "resources/StrokeEditDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace zolt::qt {
namespace {

class StrokeDialogs : public testing::TemplateDialogTest {
protected:
    // The bindings write accepted values here. The test framework makes a new fixture for each
    // test, so edits don't carry over.
    StrokeEditRecords records;
};

TEST_F(StrokeDialogs, BuildEveryControlOfTheThreeTemplates) {
    for (const DialogTemplate* t :
         {&StrokeAlterUniformly(), &StrokeAlterVariable(), &StrokeOutline()}) {
        // An empty binding is enough, since the session is never started and only the layout is
        // examined.
        CheckedDialog session{TransferBinding{}};
        QtTemplateDialog d(nullptr, *t, session);
        EXPECT_EQ(d.windowTitle().toStdString(), t->caption);
        const DialogUnits units(d.font());
        EXPECT_EQ(d.size(), units.ToPixels(t->width, t->height)) << t->name;
        for (const ControlTemplate& c : t->controls) {
            // Without an id a control can't be looked up; static texts are matched by their
            // wording further down instead.
            if (c.id == kNoControlId)
                continue;
            QWidget* w = d.ControlWidget(c.id);
            ASSERT_NE(w, nullptr) << t->name << " " << c.id;
            EXPECT_EQ(w->geometry(), units.ToPixels(c.rect)) << t->name << " " << c.id;
            if (c.kind == ControlKind::NumberEdit) {
                ASSERT_NE(qobject_cast<QLineEdit*>(w), nullptr) << c.id;
                EXPECT_EQ(qobject_cast<QLineEdit*>(w)->maxLength(), c.maxChars) << c.id;
            }
            if (c.kind == ControlKind::RadioButton) {
                ASSERT_NE(qobject_cast<QRadioButton*>(w), nullptr) << c.id;
                EXPECT_EQ(qobject_cast<QRadioButton*>(w)->text().toStdString(), c.text);
            }
        }
        // Every label is shown with its text.
        std::vector<std::string> labels;
        for (const QLabel* label : d.findChildren<QLabel*>())
            labels.push_back(label->text().toStdString());
        for (const ControlTemplate& c : t->controls) {
            if (c.kind == ControlKind::StaticText) {
                EXPECT_NE(std::find(labels.begin(), labels.end(), c.text), labels.end())
                    << t->name << ": " << c.text;
            }
        }
        EXPECT_TRUE(Button(d, kOkButtonId)->isDefault());
    }
}

TEST_F(StrokeDialogs, TheOrientationIncrementsTakeTheirWholeRange) {
    CheckedDialog session(AlterVariableBinding(records.variable.entered), AlterVariableRanges());
    QtTemplateDialog d(nullptr, StrokeAlterVariable(), session);
    session.Start(d);
    EXPECT_EQ(Edit(d, 121)->text(), "100");
    EXPECT_EQ(Edit(d, 129)->text(), "90");
    EXPECT_TRUE(qobject_cast<QRadioButton*>(d.ControlWidget(200))->isChecked());
    Edit(d, 108)->setText("-99999");
    Edit(d, 109)->setText("9999999");
    // The field's maximum length also cuts text set by code: the seven digits of 9999999 become
    // six.
    EXPECT_EQ(Edit(d, 109)->text(), "999999");
    Edit(d, 109)->setText("99999");
    ASSERT_TRUE(session.Accept(d));
    EXPECT_EQ(records.variable.entered.angleMin, -99999);
    EXPECT_EQ(records.variable.entered.angleMax, 99999);
}

TEST_F(StrokeDialogs, EqualSlopeBoundsKeepTheDialogOpen) {
    CheckedDialog session(AlterVariableBinding(records.variable.entered), AlterVariableRanges());
    QtTemplateDialog d(nullptr, StrokeAlterVariable(), session);
    session.Start(d);
    d.show();
    // Control 129 starts at 90, so 90 here makes the two bounds equal.
    Edit(d, 128)->setText("90");
    std::vector<QString> seen;
    QTimer timer;
    timer.setInterval(5);
    // The click on OK doesn't return while the message box runs its own event loop, so this timer
    // must already be running to record the text and dismiss the box. Without it the test would
    // hang.
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen.push_back(box->text());
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer.start();
    Button(d, kOkButtonId)->click();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "Maximum value must be greater than minimum value");
    EXPECT_TRUE(d.isVisible());
    d.hide();
}

} // namespace
} // namespace zolt::qt
