/*
 * Shows a modal Qt message box and translates between the program's enumerations and Qt's.
 * ShowMessageBox maps the icon and buttons on the way in, blocks in exec, and has ToAnswer map the
 * result back with the button set at hand, so that a box closed without a button still gets a
 * definite answer.
 */
#include "qt/QtMessageBox.h"

#include "qt/QtText.h"

#include <QMessageBox>
#include <QString>

namespace zolt::qt {

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

// Closing the box without a button answers what Escape would: Cancel where
// there is one, else No, else OK.
MessageAnswer ToAnswer(int button, MessageButtons buttons) {
    switch (button) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        break;
    }
    // Reached only when exec gave none of the four buttons above; the set of buttons then decides.
    // OkCancel and YesNoCancel both have a Cancel and share the last case.
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Cancel;
    }
}

} // namespace

MessageAnswer ShowMessageBox(QWidget* parent, std::string_view text, std::string_view caption,
                             MessageButtons buttons, MessageIcon icon) {
    QMessageBox box(ToQtIcon(icon), FromUtf8(caption), FromUtf8(text), ToQtButtons(buttons),
                    parent);
    // Without this Qt guesses the format, and a text that happens to contain something like "<b>"
    // could be shown as markup.
    box.setTextFormat(Qt::PlainText);
    // Enter answers OK or Yes at once, also where the box offers No or Cancel.
    box.setDefaultButton(buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel
                             ? QMessageBox::Ok
                             : QMessageBox::Yes);
    return ToAnswer(box.exec(), buttons);
}

} // namespace zolt::qt
