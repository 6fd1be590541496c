/*
 * Builds the dialogs of two editions as Qt widgets and checks that each caption has room in the
 * control that carries it. The two lists become the parameters of one test, which takes the direct
 * children of a dialog, asks CaptionOf for the text, the size it needs and the area it has, and
 * compares the two sizes. Both sides come from the widget's own style and font metrics, so the
 * outcome depends on the style and default font in use. The lists hold functions, so a template is
 * fetched when a test, a test name or a failure message asks for it.
 */
#include "QtTestSupport.h"
#include "TemplateDialogFixture.h"
#include "model/CheckedDialog.h"
#include "qt/QtTemplateDialog.h"
#include "resources/AboutBoxes.h"
#include "resources/BrushDialogs.h"
#include "resources/Dialogs15.h"
#include "resources/ExportDialog.h"
#include "resources/OptionsDialog20.h"
#include "resources/PreferencesDialog.h"
#include "resources/PrintDialogs.h"
#include "resources/RecoveryDialogs.h"
#include "resources/ShapeLineDialogs.h"
#include "resources/StrokeEditDialogs.h"
#include "resources/StrokeLookDialog.h"
#include "resources/StrokeMoveDialog.h"
#include "resources/TextDialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace zolt::qt {
namespace {

// A dialog of an edition, named by its template in test names and messages.
struct DialogCase {
    // Holding the function rather than its result lets the lists below be filled during static
    // initialisation without calling into another translation unit.
    const DialogTemplate& (*dialog)();

    // GoogleTest finds this friend by argument-dependent lookup; without it a failure would show
    // the parameter as raw bytes.
    friend void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.dialog().name; }
};

// Every dialog an edition shows, as its commands, tools and frame run them.
const std::vector<DialogCase> kDialogs20{{StrokeSetupUniform},
                                         {StrokeSetupVariable},
                                         {StrokeAlterUniformly},
                                         {StrokeAlterVariable},
                                         {StrokeOutline},
                                         {StrokeMoveDialog},
                                         {StrokeLookDialog},
                                         {ShapeSetupDialog},
                                         {ShapeAlterDialog},
                                         {ShapeMoveDialog},
                                         {LineSetupDialog},
                                         {LineAlterDialog},
                                         {LineMoveDialog},
                                         {TextSetupDialogTemplate},
                                         {TextAlterDialogTemplate},
                                         {TextMoveDialogTemplate},
                                         {TextEditDialogTemplate},
                                         {TextLookDialogTemplate},
                                         {OptionsDialog20},
                                         {PrintGraphicDialog},
                                         {CancelPrintDialog},
                                         {ExportDialog},
                                         {AboutBox20},
                                         {PreferencesDialog},
                                         {RecoverDrawingsDialog}};

// Some templates, such as StrokeOutline, stand in both lists; the prefix of each instantiation
// keeps their test names apart.
const std::vector<DialogCase> kDialogs15{{StrokeDrawUniformly},
                                         {StrokeDrawVariable},
                                         {StrokeAlterUniformly15},
                                         {StrokeAlterVariable15},
                                         {StrokeOutline},
                                         {StrokeMove15},
                                         {StrokeLookDialog},
                                         {TextSetupDialogTemplate},
                                         {TextAlterDialogTemplate},
                                         {TextMoveDialogTemplate},
                                         {TextEditDialogTemplate},
                                         {TextLookDialogTemplate},
                                         {Options15},
                                         {PrintGraphicDialog},
                                         {CancelPrintDialog},
                                         {ExportDialog},
                                         {AboutBox15},
                                         {PreferencesDialog},
                                         {RecoverDrawingsDialog}};

// The size a caption takes when it is written; where it shows a mnemonic,
// the "&" before the letter takes no room.
QSize WrittenSize(const QWidget& w, const QString& text, bool mnemonic = true) {
    // Without the flag the "&" is measured as a character of its own: "&Go" then takes the room of
    // three characters instead of two.
    const int flags = mnemonic ? Qt::TextShowMnemonic : 0;
    // The empty rectangle gives no width to wrap at, so the result is the natural size of the
    // text; true measures it as on an enabled control, whatever the widget's state.
    return w.style()->itemTextRect(w.fontMetrics(), QRect(), flags, true, text).size();
}

// Where the style writes a button's caption.
QRect CaptionArea(const QAbstractButton& button) {
    QStyleOptionButton option;
    // initFrom copies what any widget has, such as its rectangle, state and font metrics. The
    // caption and the button features are not part of that and have to be set here.
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement area = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button)) {
        area = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(&button)) {
        area = QStyle::SE_RadioButtonContents;
    } else if (auto* push = qobject_cast<const QPushButton*>(&button)) {
        // A style may keep a margin for the frame of a default button, also on buttons that can
        // become the default. Without these features the area could come out larger than the one
        // the style really writes in.
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    }
    return button.style()->subElementRect(area, &option, &button);
}

// A group box writes its caption a character in from its left end, with a
// little room on either side.
QRect CaptionArea(const QGroupBox& box) {
    // With an average character 7 pixels wide and a box of 100, the left edge moves in by 9 and
    // the right by 2, which leaves 89 for the caption. The height stays that of the whole box.
    const int indent = box.fontMetrics().averageCharWidth();
    return box.rect().adjusted(indent + 2, 0, -2, 0);
}

// Both sizes are in the widget's logical pixels. Only the size of the area is compared, so its
// position does not matter.
struct Caption {
    QString text;
    QSize needs;
    QRect area;
};

// The caption a control writes and the area it has for it; an empty text
// for controls without one (edits, lists, swatches, texts filled in later).
Caption CaptionOf(const QWidget& w) {
    // A label treats "&" as a mnemonic only when it has a buddy; otherwise the character is
    // written and must be measured. contentsRect leaves out the label's frame.
    if (auto* label = qobject_cast<const QLabel*>(&w))
        return {label->text(), WrittenSize(w, label->text(), label->buddy() != nullptr),
                label->contentsRect()};
    if (auto* button = qobject_cast<const QAbstractButton*>(&w))
        return {button->text(), WrittenSize(w, button->text()), CaptionArea(*button)};
    if (auto* box = qobject_cast<const QGroupBox*>(&w))
        return {box->title(), WrittenSize(w, box->title()), CaptionArea(*box)};
    // The empty text is the sign by which the test passes over the control.
    return {};
}

// TEST_P needs a fixture that is a GoogleTest test and has a parameter. TemplateDialogTest already
// is the test, so only the parameter interface is added; TestWithParam would bring in a second
// test base.
class DialogCaptions : public testing::TemplateDialogTest,
                       public ::testing::WithParamInterface<DialogCase> {};

// The size checks are expectations, not assertions, so one run lists every caption of the dialog
// that does not fit.
TEST_P(DialogCaptions, EveryCaptionFitsItsControlInTheDefaultFont) {
    const DialogTemplate& dialog = GetParam().dialog();
    // Declared before the dialog that is given it, so that it is destroyed after the dialog.
    CheckedDialog session{TransferBinding{}};
    QtTemplateDialog d(nullptr, dialog, session);
    int written = 0;
    // Direct children only: widgets that Qt creates inside a control, such as a list's viewport,
    // are left out.
    for (const QWidget* w : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const Caption caption = CaptionOf(*w);
        if (caption.text.trimmed().isEmpty())
            continue;
        ++written;
        EXPECT_LE(caption.needs.width(), caption.area.width())
            << dialog.name << " \"" << caption.text.toStdString() << "\" is cut";
        EXPECT_LE(caption.needs.height(), caption.area.height())
            << dialog.name << " \"" << caption.text.toStdString() << "\" is too low";
    }
    // Without this a dialog in which no caption was found would pass with nothing measured.
    EXPECT_GT(written, 0) << dialog.name;
}

// GoogleTest takes only ASCII letters, digits and underscores here, so a name like "Line - move"
// becomes "Line___move". Names must still differ within a list after that, as GoogleTest refuses
// duplicates.
std::string DialogName(const ::testing::TestParamInfo<DialogCase>& info) {
    std::string name = info.param.dialog().name;
    // The cast matters: isalnum is undefined for the negative values a plain char may hold.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Zolt20, DialogCaptions, ::testing::ValuesIn(kDialogs20), DialogName);
INSTANTIATE_TEST_SUITE_P(Zolt15, DialogCaptions, ::testing::ValuesIn(kDialogs15), DialogName);

} // namespace
} // namespace zolt::qt
