#pragma once

#include "QtTestSupport.h"
#include "qt/QtTemplateDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace zolt::qt::testing {

// The tests of dialogs built from their templates: the application runs,
// and the widgets of a built dialog are at hand by control id.
class TemplateDialogTest : public ::testing::Test {
protected:
    void SetUp() override { TestApplication(); }

    static QLineEdit* Edit(QtTemplateDialog& d, ControlId id) {
        return qobject_cast<QLineEdit*>(d.ControlWidget(id));
    }
    static QPushButton* Button(QtTemplateDialog& d, ControlId id) {
        return qobject_cast<QPushButton*>(d.ControlWidget(id));
    }
};

} // namespace zolt::qt::testing
