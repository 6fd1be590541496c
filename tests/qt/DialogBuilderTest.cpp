/*
 * Builds real Qt dialogs from templates and checks their layout, edit limits, focus order, error
 * messages, modal closing and owner-drawn controls. A test makes a CheckedDialog session around a
 * binding to some settings, then a QtTemplateDialog from a template and that session. Start fills
 * the controls from the settings, and OK checks the fields and writes them back. Tests of layout
 * alone use an empty binding and skip Start, and the modal test leaves the whole run to
 * RunDialogModal.
 */
#include "QtTestSupport.h"
#include "TemplateDialogFixture.h"
#include "brush/BrushSettings.h"
#include "brush/BrushSetupBindings.h"
#include "model/CheckedDialog.h"
#include "qt/QtDialogRunner.h"
#include "qt/QtDialogUnits.h"
#include "qt/QtTemplateDialog.h"
#include "resources/BrushDialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace zolt::qt {
namespace {

// Answers every message box the dialog shows, keeping what it said.
class MessageBoxWatcher {
public:
    struct Seen {
        QString text;
        QString caption;
        QMessageBox::Icon icon;
    };

    // A message box runs its own event loop inside the click that caused it, so the test cannot
    // answer it in the following statement. The timer fires within that loop and presses Ok from
    // there.
    MessageBoxWatcher() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The cast gives null when nothing modal is open or the modal widget is not a message
            // box, and the tick then does nothing.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // Recorded before the click, while the box is still open.
                seen.push_back({box->text(), box->windowTitle(), box->icon()});
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer_.start();
    }

    // In the order in which the boxes appeared, which the tests rely on.
    std::vector<Seen> seen;

private:
    QTimer timer_;
};

class DialogBuilder : public testing::TemplateDialogTest {
protected:
    // The bindings write into these settings. GoogleTest makes a new fixture for each test, so
    // changes made by one test do not reach the next.
    BrushSettings brushes;
};

TEST_F(DialogBuilder, BuildsEveryControlOfBothBrushDialogsFromTheirTemplates) {
    for (const DialogTemplate* t : {&StrokeSetupUniform(), &StrokeSetupVariable()}) {
        // An empty binding is enough, since only the built widgets are examined and no values are
        // transferred.
        CheckedDialog session{TransferBinding{}};
        QtTemplateDialog d(nullptr, *t, session);
        EXPECT_EQ(d.windowTitle().toStdString(), t->caption);
        // Dialog units depend on the font, so the expected pixels are worked out from the dialog's
        // own font and not written as numbers.
        const DialogUnits units(d.font());
        EXPECT_EQ(d.size(), units.ToPixels(t->width, t->height));
        for (const ControlTemplate& c : t->controls) {
            // A control without an id cannot be asked for through ControlWidget.
            if (c.id == kNoControlId)
                continue;
            QWidget* w = d.ControlWidget(c.id);
            ASSERT_NE(w, nullptr) << t->name << " " << c.id;
            EXPECT_EQ(w->geometry(), units.ToPixels(c.rect)) << c.id;
            switch (c.kind) {
            case ControlKind::NumberEdit: {
                auto* edit = qobject_cast<QLineEdit*>(w);
                ASSERT_NE(edit, nullptr) << c.id;
                EXPECT_EQ(edit->maxLength(), c.maxChars) << c.id;
                break;
            }
            case ControlKind::RadioButton:
                EXPECT_NE(qobject_cast<QRadioButton*>(w), nullptr) << c.id;
                EXPECT_EQ(qobject_cast<QRadioButton*>(w)->text().toStdString(), c.text);
                break;
            case ControlKind::PushButton:
                ASSERT_NE(qobject_cast<QPushButton*>(w), nullptr) << c.id;
                break;
            // For the remaining kinds only the existence and the geometry are checked.
            default:
                break;
            }
        }
        // The default button is the one that Enter presses, so it has to be OK and not Cancel.
        EXPECT_TRUE(Button(d, kOkButtonId)->isDefault());
        EXPECT_FALSE(Button(d, kCancelButtonId)->isDefault());
    }
}

// Every label's text fits its place and leaves a gap of two dialog units
// before the control beside it on its row.
TEST_F(DialogBuilder, LabelsOfTheBrushDialogsLeaveRoomBeforeTheControlBesideThem) {
    for (const DialogTemplate* t : {&StrokeSetupUniform(), &StrokeSetupVariable()}) {
        CheckedDialog session{TransferBinding{}};
        QtTemplateDialog d(nullptr, *t, session);
        const int gap = DialogUnits(d.font()).X(2);
        const QList<QWidget*> controls = d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QLabel* label : d.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            const std::string name = t->name + " \"" + label->text().toStdString() + "\"";
            // Measured from the font and not from the label's width, because a label may be wider
            // than its text or too narrow for it.
            const int textRight =
                label->x() + label->fontMetrics().horizontalAdvance(label->text());
            // QRect::right() is the last column inside the rectangle, left + width - 1, so 1 is
            // added to get the edge.
            EXPECT_LE(textRight, label->geometry().right() + 1) << name;
            const int row = label->geometry().center().y();
            for (const QWidget* other : controls) {
                const QRect r = other->geometry();
                // Left out are the label itself, group boxes, which may surround it, controls that
                // begin further left, and controls that the row through the label's middle does
                // not cross.
                if (other == label || qobject_cast<const QGroupBox*>(other) ||
                    r.left() < label->x() || row < r.top() || row > r.bottom())
                    continue;
                EXPECT_GE(r.left() - textRight, gap) << name;
            }
        }
    }
}

// A group's caption is its frame's title: the frame's top line stops where
// the caption is, and the caption's letters reach above and below the line
// (it is not a line of text above the frame).
TEST_F(DialogBuilder, GroupCaptionsAreWrittenOnTheTopLineOfTheirFrames) {
    int captions = 0;
    for (const DialogTemplate* t : {&StrokeSetupUniform(), &StrokeSetupVariable()}) {
        CheckedDialog session{TransferBinding{}};
        QtTemplateDialog d(nullptr, *t, session);
        const QImage image = d.grab().toImage();
        // One pixel near the corner gives the background colour, so nothing may be drawn at that
        // spot.
        const QRgb background = image.pixel(1, 1);
        for (const QGroupBox* box : d.findChildren<QGroupBox*>()) {
            if (box->title().isEmpty())
                continue;
            ++captions;
            const std::string name = t->name + " \"" + box->title().toStdString() + "\"";
            const QRect r = box->geometry();
            const QFontMetrics metrics = box->fontMetrics();
            // The top line, found where the frame's right end is.
            int line = r.top();
            // The search runs down a column near the right end, where no caption interrupts the
            // frame, and stops at the first pixel that is not background.
            while (line < r.bottom() && image.pixel(r.right() - 6, line) == background)
                ++line;
            // Where the caption may be: from the left end, as wide as it is
            // and two characters more.
            const int left = r.left() + 2;
            const int right =
                left + metrics.horizontalAdvance(box->title()) + 2 * metrics.averageCharWidth();
            // True if some pixel in the caption's columns differs from the background, from row
            // top up to but not including row bottom.
            auto inkIn = [&](int top, int bottom) {
                for (int y = top; y < bottom; ++y)
                    for (int x = left; x < right; ++x)
                        if (image.pixel(x, y) != background)
                            return true;
                return false;
            };
            bool lineStops = false;
            // One background pixel on the line's row within the caption's width is enough to show
            // that the line is interrupted there.
            for (int x = left; x < right; ++x)
                lineStops = lineStops || image.pixel(x, line) == background;
            EXPECT_TRUE(lineStops) << name;
            EXPECT_TRUE(inkIn(r.top(), line)) << name << ": nothing above the line";
            // Starts two rows below the line, so that a line two pixels thick is not taken for
            // lettering.
            EXPECT_TRUE(inkIn(line + 2, r.top() + metrics.height()))
                << name << ": nothing below it";
        }
    }
    // Guards against a pass without any check: with no titled group box found, the loops above
    // would test nothing.
    EXPECT_EQ(captions, 5);
}

TEST_F(DialogBuilder, EditsKeepToTheirLengthAndTheTabOrderIsTheCreationOrder) {
    CheckedDialog session(UniformBrushBinding(brushes.uniform.entered));
    QtTemplateDialog d(nullptr, StrokeSetupUniform(), session);
    session.Start(d);
    // The field takes four characters, so "-18000" is cut to "-180" even when the text is set by
    // code.
    Edit(d, 104)->setText("-18000");
    EXPECT_EQ(Edit(d, 104)->text(), "-180");
    EXPECT_EQ(Edit(d, 103)->text(), "49");
    EXPECT_TRUE(qobject_cast<QRadioButton*>(d.ControlWidget(200))->isChecked());

    // Each focusable control's successor in the focus chain comes later in
    // the template.
    std::vector<QWidget*> created;
    // A widget must exist and accept Tab to count. Labels and frames are left out because the user
    // cannot reach them with the keyboard.
    for (const ControlTemplate& c : StrokeSetupUniform().controls)
        if (QWidget* w = d.ControlWidget(c.id); w && w->focusPolicy() & Qt::TabFocus)
            created.push_back(w);
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // list.
    for (std::size_t i = 0; i + 1 < created.size(); ++i) {
        // Qt's focus chain also holds widgets that Tab skips, so these are passed over before
        // comparing.
        QWidget* next = created[i]->nextInFocusChain();
        while (next && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, created[i + 1]) << i;
    }
}

TEST_F(DialogBuilder, ARefusedOkKeepsTheDialogOpenWithTheFieldFocusedAndSelected) {
    CheckedDialog session(UniformBrushBinding(brushes.uniform.entered));
    QtTemplateDialog d(nullptr, StrokeSetupUniform(), session);
    session.Start(d);
    d.show();
    // One above the upper limit of 200.
    Edit(d, 103)->setText("201");
    // The watcher has to exist before the click, because click() does not return until the message
    // box has been answered.
    MessageBoxWatcher watcher;
    Button(d, kOkButtonId)->click();
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].text, "Number must be between 3 and 200");
    EXPECT_EQ(watcher.seen[0].caption, "Data error");
    EXPECT_EQ(watcher.seen[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.focusWidget(), Edit(d, 103));
    EXPECT_EQ(Edit(d, 103)->selectedText(), "201");
    // The refused 201 was not stored; the settings still hold the starting value 49.
    EXPECT_EQ(brushes.uniform.entered.size, 49);
    d.hide();
}

TEST_F(DialogBuilder, OneOkShowsThePairMessageAndThenTheFieldMessage) {
    VariableBrushEntry& entry = brushes.variable.entered;
    // The second argument brings in the rule that compares pairs of fields, which the uniform
    // brush dialog does without.
    CheckedDialog session(VariableBrushBinding(entry), VariableBrushRanges());
    QtTemplateDialog d(nullptr, StrokeSetupVariable(), session);
    session.Start(d);
    d.show();
    // Equal values break the pair rule, since the maximum must be greater than the minimum. The
    // 201 further down breaks a field's own range, so a single OK has two things to report, the
    // pair first.
    Edit(d, 122)->setText("5");
    Edit(d, 123)->setText("5");
    Edit(d, 107)->setText("201");
    MessageBoxWatcher watcher;
    Button(d, kOkButtonId)->click();
    ASSERT_EQ(watcher.seen.size(), 2u);
    EXPECT_EQ(watcher.seen[0].text, "Maximum value must be greater than minimum value");
    EXPECT_EQ(watcher.seen[1].text, "Number must be between 3 and 200");
    EXPECT_TRUE(d.isVisible());
    // Focus goes to the field named by the last message, not to the pair that was reported first.
    EXPECT_EQ(d.focusWidget(), Edit(d, 107));
    EXPECT_EQ(entry.attributeMax[1], 5); // transferred out by the pair check
    d.hide();
}

TEST_F(DialogBuilder, RunningModallyClosesWithOkOrEscape) {
    CheckedDialog session(UniformBrushBinding(brushes.uniform.entered));
    // Queued before the dialog is run, because RunDialogModal blocks until it closes. The zero
    // timer fires once the dialog's own event loop is running.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QtTemplateDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        qobject_cast<QLineEdit*>(d->ControlWidget(103))->setText("20");
        qobject_cast<QRadioButton*>(d->ControlWidget(201))->click();
        qobject_cast<QPushButton*>(d->ControlWidget(kOkButtonId))->click();
    });
    EXPECT_EQ(RunDialogModal(nullptr, StrokeSetupUniform(), session), DialogResult::Ok);
    EXPECT_EQ(brushes.uniform.entered.size, 20);
    // Clicking radio button 201 shows up in both of these values: normal goes to 1 and
    // calligraphic to 0.
    EXPECT_EQ(brushes.uniform.entered.normal, 1);
    EXPECT_EQ(brushes.uniform.entered.calligraphic, 0);

    QTimer::singleShot(0, [] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        // Gives Escape something to throw away: the 99 must not reach the settings, which keep the
        // 20 from the first run.
        qobject_cast<QtTemplateDialog*>(d)->SetText(103, "99");
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d, &escape);
    });
    CheckedDialog again(UniformBrushBinding(brushes.uniform.entered));
    EXPECT_EQ(RunDialogModal(nullptr, StrokeSetupUniform(), again), DialogResult::Cancel);
    EXPECT_EQ(brushes.uniform.entered.size, 20);
}

// A dialog of the kind Options is: an owner-drawn colour list whose
// selection repaints a swatch, and a check box that enables an edit.
class ChooseColour : public DialogBehaviour {
public:
    // Keeps a reference, so the variable has to outlive the session that owns this behaviour.
    explicit ChooseColour(int& index) : index_(index) {}
    void Run(DialogControls& controls) override {
        // The index is stored before the repaint, because the swatch's colour callback reads it
        // while drawing.
        index_ = controls.SelectedItem(107);
        controls.Repaint(120);
    }

private:
    int& index_;
};

class EnableEdit : public DialogBehaviour {
public:
    // Sets the state from the check box instead of toggling it, so the same behaviour serves at
    // the start and after each click.
    void Run(DialogControls& controls) override { controls.Enable(100, controls.IsChecked(101)); }
};

class FillColours : public DialogBehaviour {
public:
    void Run(DialogControls& controls) override {
        // Three empty strings: the list needs only the number of items, as their look comes from
        // the colour callback.
        controls.SetListItems(107, std::vector<std::string>(3));
    }
};

TEST_F(DialogBuilder, OwnerDrawnListsSwatchesAndBehavioursWork) {
    DialogTemplate t{"COLOURS", "Colours", 120, 80, {}};
    auto add = [&](ControlId id, ControlKind kind, DialogRect r, std::string text = {}) {
        ControlTemplate c;
        c.id = id;
        c.kind = kind;
        c.rect = r;
        c.text = std::move(text);
        c.itemSize = {60, 16};
        // The swatch only shows a colour, so it is created disabled.
        c.disabled = kind == ControlKind::SwatchButton;
        t.controls.push_back(c);
    };
    add(100, ControlKind::NumberEdit, {4, 4, 30, 12});
    add(101, ControlKind::CheckBox, {40, 4, 60, 12}, "&visible grid");
    add(107, ControlKind::ColourList, {4, 20, 60, 40});
    add(120, ControlKind::SwatchButton, {70, 20, 30, 20});
    add(kOkButtonId, ControlKind::PushButton, {4, 62, 40, 14}, "&OK");
    add(kCancelButtonId, ControlKind::PushButton, {50, 62, 40, 14}, "&Cancel");

    const Colour colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    int chosen = 0;
    bool flag = false;
    TransferBinding binding;
    binding.Check(101, flag);
    CheckedDialog session(std::move(binding));
    // The behaviours at the start fill the list and bring the edit into line with the check box.
    // The colour callbacks capture colours and chosen by reference, which works because both are
    // declared before the session and the dialog.
    session.OnStart(std::make_unique<FillColours>())
        .OnStart(std::make_unique<EnableEdit>())
        .On(107, ControlEvent::SelectionChanged, std::make_unique<ChooseColour>(chosen))
        .On(101, ControlEvent::Clicked, std::make_unique<EnableEdit>())
        .OwnerDrawn(107, [&](int item) { return colours[item]; })
        .OwnerDrawn(120, [&](int) { return colours[chosen]; });
    QtTemplateDialog d(nullptr, t, session);
    session.Start(d);
    d.show();

    // The bound flag is false, so the check box starts clear and the edit disabled.
    EXPECT_FALSE(d.ControlWidget(100)->isEnabled());
    qobject_cast<QCheckBox*>(d.ControlWidget(101))->click();
    EXPECT_TRUE(d.ControlWidget(100)->isEnabled());

    auto* list = qobject_cast<QListWidget*>(d.ControlWidget(107));
    ASSERT_EQ(list->count(), 3);
    // Filling the list selects nothing, and -1 stands for no selection.
    EXPECT_EQ(d.SelectedItem(107), -1);
    d.SelectItem(107, 1); // the core's own choice tells nobody
    EXPECT_EQ(chosen, 0);
    list->setCurrentRow(2); // the user's choice reaches the dialog
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(d.SelectedItem(107), 2);

    // The middle pixel is blue, colours[2], so the swatch is drawn with the index that the
    // selection has just stored.
    const QImage swatch = d.ControlWidget(120)->grab().toImage();
    EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(0, 0, 255));
    EXPECT_EQ(swatch.pixelColor(0, 0), QColor(0, 0, 0)); // the black frame
    const QImage items = list->viewport()->grab().toImage();
    // Rows are 16 pixels high, so y 12 lies in the first row and y 28 in the second. The selected
    // third row is not sampled.
    EXPECT_EQ(items.pixelColor(30, 12), QColor(255, 0, 0));
    EXPECT_EQ(items.pixelColor(30, 16 + 12), QColor(0, 255, 0));
    d.hide();
}

} // namespace
} // namespace zolt::qt
