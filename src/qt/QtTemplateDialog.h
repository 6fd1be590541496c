#pragma once

#include "platform/DialogSession.h"
#include "platform/DialogTemplate.h"

#include <QDialog>
#include <map>

class QButtonGroup;

namespace zolt::qt {

// A real dialog made from a dialog template: every control at its place in
// dialog units of the dialog font, in creation (= tab) order, OK as the
// default button and Escape as Cancel. The session fills the controls, hears
// about clicks and list selections and decides whether OK may close: the
// checks, their messages and where the focus goes are all the core's.
class QtTemplateDialog : public QDialog, public DialogControls {
    Q_OBJECT

public:
    QtTemplateDialog(QWidget* parent, const DialogTemplate& dialog, DialogSession& session);

    // The widget made for a control, or null.
    QWidget* ControlWidget(ControlId id) const;

    // DialogControls
    std::string Text(ControlId id) const override;
    void SetText(ControlId id, std::string_view text) override;
    bool IsChecked(ControlId id) const override;
    void SetChecked(ControlId id, bool checked) override;
    bool IsEnabled(ControlId id) const override;
    void Enable(ControlId id, bool enabled) override;
    void SetListItems(ControlId id, const std::vector<std::string>& items) override;
    int SelectedItem(ControlId id) const override;
    void SelectItem(ControlId id, int index) override;
    void Repaint(ControlId id) override;
    void SelectAllText(ControlId id) override;
    void SetFocus(ControlId id) override;
    MessageAnswer ShowMessage(std::string_view text, std::string_view caption,
                              MessageButtons buttons, MessageIcon icon) override;

    // OK: closes only when the session accepts.
    void accept() override;

private:
    QWidget* MakeControl(const ControlTemplate& control);
    QWidget* MakeButton(const ControlTemplate& control);
    QWidget* MakeList(const ControlTemplate& control);
    void GiveLabelsTheirBuddies();
    void Notify(ControlId id, ControlEvent event);

    const DialogTemplate& dialog_;
    DialogSession& session_;
    std::map<ControlId, QWidget*> widgets_;
    std::map<std::int32_t, QButtonGroup*> radioGroups_;
    bool filling_ = false; // the core is changing a list: no notifications
};

} // namespace zolt::qt
