/*
 * Builds a modal dialog of fixed size from a template and lets a session drive it through control
 * ids. The constructor makes one widget per control, files those with an id in widgets_, then
 * pairs labels with the controls that follow them. The reading and writing methods look a widget
 * up by id and cast it to the Qt type that fits, so an unknown id or an unfitting kind gives an
 * empty result or changes nothing. Clicks and selections travel the other way, through Notify to
 * the session, and filling_ mutes selection changes the dialog makes itself.
 */
#include "qt/QtTemplateDialog.h"

#include "qt/QtDialogUnits.h"
#include "qt/QtGroupFrame.h"
#include "qt/QtMessageBox.h"
#include "qt/QtOwnerDrawn.h"
#include "qt/QtText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zolt::qt {

namespace {

// A label's text without its mnemonic marks, for labels no control follows.
QString WithoutMnemonics(const QString& text) {
    // A mark is skipped and the character after it kept as it is, so "&Save" gives "Save" and
    // "R&&D" gives "R&D". A "&" at the very end has nothing to mark and stays.
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

// Labels and frames are ruled out by type, whatever their focus policy says, so a label is never
// paired with another label.
bool AcceptsFocus(const QWidget* widget) {
    return widget->focusPolicy() != Qt::NoFocus && !qobject_cast<const QLabel*>(widget) &&
           !qobject_cast<const QGroupBox*>(widget);
}

// An edit of many lines that takes at most maxChars characters, as the
// single-line edit does.
class LimitedPlainTextEdit : public QPlainTextEdit {
public:
    LimitedPlainTextEdit(int maxChars, QWidget* parent) : QPlainTextEdit(parent) {
        // A limit of 0 or less leaves the edit unlimited.
        if (maxChars > 0)
            connect(this, &QPlainTextEdit::textChanged, this, [this, maxChars] {
                const QString text = toPlainText();
                // setPlainText emits textChanged again and re-enters this handler; the text then
                // has exactly maxChars characters, so the second pass stops here. With a limit of
                // 5, "abcdefg" becomes "abcde": the cut is made at the end, wherever the typing
                // took place.
                if (text.size() > maxChars) {
                    setPlainText(text.left(maxChars));
                    moveCursor(QTextCursor::End);
                }
            });
    }
};

} // namespace

// The session is kept by reference and called on later clicks, so it must outlive the dialog.
QtTemplateDialog::QtTemplateDialog(QWidget* parent, const DialogTemplate& dialog,
                                   DialogSession& session)
    : QDialog(parent), dialog_(dialog), session_(session) {
    setObjectName(FromUtf8(dialog.name));
    setWindowTitle(FromUtf8(dialog.caption));
    setModal(true);
    const DialogUnits units(font());
    setFixedSize(units.ToPixels(dialog.width, dialog.height));
    for (const ControlTemplate& control : dialog.controls) {
        QWidget* widget = MakeControl(control);
        widget->setGeometry(units.ToPixels(control.rect));
        widget->setEnabled(!control.disabled);
        // A control without an id is placed but can't be reached by the session. emplace keeps the
        // first widget if an id occurs twice.
        if (control.id != kNoControlId) {
            widget->setObjectName(QStringLiteral("control-%1").arg(control.id));
            widgets_.emplace(control.id, widget);
        }
        if (control.kind == ControlKind::GroupBox)
            widget->lower(); // a frame behind the controls placed in it
    }
    // This has to wait until all controls exist, since a label looks for a control made after it.
    GiveLabelsTheirBuddies();
}

// Widgets get the dialog as their parent, which places them inside it and leaves their deletion to
// Qt. The constructor sets geometry, enabled state and name, so only what depends on the kind is
// done here.
QWidget* QtTemplateDialog::MakeControl(const ControlTemplate& control) {
    const QString text = FromUtf8(control.text);
    switch (control.kind) {
    case ControlKind::StaticText: {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // By default QLabel guesses the format and could render text that looks like markup as
        // rich text.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::GroupBox:
        return new QtGroupFrame(text.trimmed(), this);
    case ControlKind::NumberEdit:
    case ControlKind::TextEdit: {
        auto* edit = new QLineEdit(this);
        // setMaxLength(0) would refuse all input, so 0 is taken as no limit.
        if (control.maxChars > 0)
            edit->setMaxLength(control.maxChars);
        if (control.kind == ControlKind::NumberEdit)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return edit;
    }
    case ControlKind::MultiLineEdit:
        return new LimitedPlainTextEdit(control.maxChars, this);
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
        QAbstractButton* box = control.kind == ControlKind::CheckBox
                                   ? static_cast<QAbstractButton*>(new QCheckBox(text, this))
                                   : new QRadioButton(text, this);
        if (control.kind == ControlKind::RadioButton) {
            // The reference points into the map, where a new group number starts as null, so the
            // group made below is stored at once. Buttons numbered 1, 1, 2 end up in two groups,
            // each with its own checked button.
            QButtonGroup*& group = radioGroups_[control.radioGroup];
            if (!group)
                group = new QButtonGroup(this);
            group->addButton(box);
        }
        const ControlId id = control.id;
        // Qt emits clicked for the user's action but not for setChecked, so SetChecked called by
        // the session doesn't come back as a notification.
        connect(box, &QAbstractButton::clicked, this,
                [this, id] { Notify(id, ControlEvent::Clicked); });
        return box;
    }
    case ControlKind::ListBox:
    case ControlKind::ColourList:
        return MakeList(control);
    case ControlKind::SwatchButton:
        return new SwatchButton(session_, control.id, this);
    case ControlKind::PushButton:
        return MakeButton(control);
    }
    // A kind without a case still gets an empty widget, because the constructor uses the result
    // without a null test.
    return new QWidget(this);
}

QWidget* QtTemplateDialog::MakeButton(const ControlTemplate& control) {
    auto* button = new QPushButton(FromUtf8(control.text), this);
    const ControlId id = control.id;
    // OK and Cancel bypass Notify: OK reaches the session through accept, Cancel closes without
    // asking it.
    if (id == kOkButtonId) {
        button->setDefault(true);
        connect(button, &QPushButton::clicked, this, &QtTemplateDialog::accept);
    } else if (id == kCancelButtonId) {
        connect(button, &QPushButton::clicked, this, &QtTemplateDialog::reject);
    } else {
        connect(button, &QPushButton::clicked, this,
                [this, id] { Notify(id, ControlEvent::Clicked); });
    }
    return button;
}

QWidget* QtTemplateDialog::MakeList(const ControlTemplate& control) {
    auto* list = new QListWidget(this);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    if (control.kind == ControlKind::ColourList) {
        list->setItemDelegate(new ColourItemDelegate(
            session_, control.id, QSize(control.itemSize.width, control.itemSize.height), list));
        list->setUniformItemSizes(true);
    }
    const ControlId id = control.id;
    // The selection, not the current row: a click makes the row current
    // before it selects it, and the session reads the selection.
    connect(list, &QListWidget::itemSelectionChanged, this, [this, id] {
        // The signal arrives during the call that causes it, while SetListItems or SelectItem
        // still has the flag raised, so their changes stop here.
        if (!filling_)
            Notify(id, ControlEvent::SelectionChanged);
    });
    return list;
}

// A label's "&" mnemonic moves the focus to the control created after it.
void QtTemplateDialog::GiveLabelsTheirBuddies() {
    // Only direct children count; the inner widgets of a list or an edit must not become targets.
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < children.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(children[i]);
        if (!label)
            continue;
        QWidget* next = nullptr;
        // The search passes over further labels, so two labels in a row can share the control that
        // follows both.
        for (qsizetype j = i + 1; j < children.size() && !next; ++j)
            if (AcceptsFocus(children[j]))
                next = children[j];
        // QLabel treats "&" as a mnemonic only when it has a buddy. Without one the marks would be
        // drawn, so they are taken out of the text.
        if (next && label->text().contains(u'&'))
            label->setBuddy(next);
        else
            label->setText(WithoutMnemonics(label->text()));
    }
}

void QtTemplateDialog::Notify(ControlId id, ControlEvent event) {
    session_.ControlUsed(*this, id, event);
}

QWidget* QtTemplateDialog::ControlWidget(ControlId id) const {
    const auto found = widgets_.find(id);
    return found == widgets_.end() ? nullptr : found->second;
}

std::string QtTemplateDialog::Text(ControlId id) const {
    QWidget* widget = ControlWidget(id);
    QString text;
    // Casting null yields null, so an unknown id falls through all branches and returns an empty
    // string.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        text = edit->text();
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget))
        text = lines->toPlainText();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        text = group->title();
    return ToUtf8(text);
}

void QtTemplateDialog::SetText(ControlId id, std::string_view text) {
    QWidget* widget = ControlWidget(id);
    const QString q = FromUtf8(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(q); // the edit keeps to its maximum length
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget))
        lines->setPlainText(q);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(q);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(q);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(q);
}

bool QtTemplateDialog::IsChecked(ControlId id) const {
    auto* button = qobject_cast<QAbstractButton*>(ControlWidget(id));
    // Push buttons are found by the cast as well, but they aren't checkable and count as
    // unchecked.
    return button && button->isCheckable() && button->isChecked();
}

void QtTemplateDialog::SetChecked(ControlId id, bool checked) {
    auto* button = qobject_cast<QAbstractButton*>(ControlWidget(id));
    if (!button || !button->isCheckable())
        return;
    // An exclusive group never unchecks its last checked button by itself.
    QButtonGroup* group = button->group();
    // Exclusivity is lifted just for the change, which can leave the group with no button checked,
    // and put back so that the next click clears the others again.
    if (group && !checked)
        group->setExclusive(false);
    button->setChecked(checked);
    if (group && !checked)
        group->setExclusive(true);
}

bool QtTemplateDialog::IsEnabled(ControlId id) const {
    QWidget* widget = ControlWidget(id);
    return widget && widget->isEnabled();
}

void QtTemplateDialog::Enable(ControlId id, bool enabled) {
    if (QWidget* widget = ControlWidget(id))
        widget->setEnabled(enabled);
}

void QtTemplateDialog::SetListItems(ControlId id, const std::vector<std::string>& items) {
    auto* list = qobject_cast<QListWidget*>(ControlWidget(id));
    if (!list)
        return;
    // clear() can drop a selection and emit a signal, so the flag goes up before it and comes down
    // only after the current row is reset.
    filling_ = true;
    list->clear();
    for (const std::string& item : items)
        list->addItem(FromUtf8(item));
    list->setCurrentRow(-1);
    filling_ = false;
}

int QtTemplateDialog::SelectedItem(ControlId id) const {
    auto* list = qobject_cast<QListWidget*>(ControlWidget(id));
    if (!list)
        return -1;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // Single selection allows one entry at most, so the first is the answer.
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

void QtTemplateDialog::SelectItem(ControlId id, int index) {
    auto* list = qobject_cast<QListWidget*>(ControlWidget(id));
    // With three items, -1 to 2 are accepted; -1 clears the selection and 3 is ignored.
    if (!list || index < -1 || index >= list->count())
        return;
    filling_ = true;
    list->setCurrentRow(index);
    if (index >= 0)
        list->scrollToItem(list->item(index));
    filling_ = false;
}

void QtTemplateDialog::Repaint(ControlId id) {
    QWidget* widget = ControlWidget(id);
    // A list draws its rows in its viewport, so the update has to be asked of that.
    if (auto* list = qobject_cast<QListWidget*>(widget))
        list->viewport()->update();
    else if (widget)
        widget->update();
}

void QtTemplateDialog::SelectAllText(ControlId id) {
    QWidget* widget = ControlWidget(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget))
        lines->selectAll();
}

void QtTemplateDialog::SetFocus(ControlId id) {
    // With this reason a line edit doesn't select its text as it does on Tab; SelectAllText does
    // that separately.
    if (QWidget* widget = ControlWidget(id))
        widget->setFocus(Qt::OtherFocusReason);
}

MessageAnswer QtTemplateDialog::ShowMessage(std::string_view text, std::string_view caption,
                                            MessageButtons buttons, MessageIcon icon) {
    return ShowMessageBox(this, text, caption, buttons, icon);
}

void QtTemplateDialog::accept() {
    // If the session refuses, the dialog stays open with its contents. It gets the dialog itself,
    // so it can show a message and move the focus before returning.
    if (session_.Accept(*this))
        QDialog::accept();
}

} // namespace zolt::qt
