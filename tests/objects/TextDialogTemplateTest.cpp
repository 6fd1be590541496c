/*
 * Pins the templates of the text dialogs to literal tables of control ids, kinds, captions and
 * character limits. Each test passes a template and its table to ExpectControls, which looks the
 * controls up by id and then compares the order of the ids. A change to a template's numbered
 * controls therefore needs the same change in the table here, in the same position.
 */
#include "objects/TextDialogControls.h"
#include "resources/TextDialogs.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zolt {
namespace {

// One row of a table. The tables give maxChars as 0 for the controls that are not edits.
struct Expected {
    ControlId id;
    ControlKind kind;
    std::string text;
    std::int32_t maxChars;
};

// Returns void because ASSERT_NE needs it. A missing control ends this helper before the order
// check, but the calling test goes on to its next statement.
void ExpectControls(const DialogTemplate& d, const std::vector<Expected>& expected) {
    std::vector<ControlId> order;
    // Controls without an id are left out, as no row could name them. The list also catches a
    // numbered control that the table lacks, which the lookups below would not notice.
    for (const ControlTemplate& c : d.controls)
        if (c.id != kNoControlId)
            order.push_back(c.id);
    std::vector<ControlId> expectedOrder;
    for (const Expected& e : expected) {
        expectedOrder.push_back(e.id);
        const ControlTemplate* c = d.Find(e.id);
        ASSERT_NE(c, nullptr) << d.name << " " << e.id;
        EXPECT_EQ(c->kind, e.kind) << d.name << " " << e.id;
        EXPECT_EQ(c->text, e.text) << d.name << " " << e.id;
        EXPECT_EQ(c->maxChars, e.maxChars) << d.name << " " << e.id;
    }
    // Creation order is the order the records transfer in.
    EXPECT_EQ(order, expectedOrder) << d.name;
}

using K = ControlKind;

TEST(TextDialogTemplateTest, SetupHasTheFacesSizeWeightStyleAndColour) {
    const DialogTemplate& d = TextSetupDialogTemplate();
    EXPECT_EQ(d.name, "TEXT_SETUP");
    // The ids need not ascend: list box 200 is created ahead of edit 100, and the rows follow
    // creation.
    ExpectControls(d, {{200, K::ListBox, "", 0},
                       {100, K::NumberEdit, "", 3},
                       {110, K::RadioButton, "&Normal", 0},
                       {111, K::RadioButton, "&Bold", 0},
                       {112, K::RadioButton, "O&ther", 0},
                       {101, K::NumberEdit, "", 3},
                       {120, K::CheckBox, "&Italic", 0},
                       {121, K::CheckBox, "&Underline", 0},
                       {102, K::NumberEdit, "", 3},
                       {103, K::NumberEdit, "", 3},
                       {104, K::NumberEdit, "", 3},
                       {1, K::PushButton, "&OK", 0},
                       {2, K::PushButton, "&Cancel", 0}});
}

TEST(TextDialogTemplateTest, AlterHasTheFacesIncrementsAndBoxes) {
    const DialogTemplate& d = TextAlterDialogTemplate();
    EXPECT_EQ(d.name, "TEXT_ALTER");
    // Ids mean something only within their own dialog: 100 is the list box here and a number edit
    // in the setup dialog. A four-character edit has room for a sign and three digits, such as
    // "-255".
    ExpectControls(d, {{100, K::ListBox, "", 0},
                       {101, K::NumberEdit, "", 3},
                       {102, K::NumberEdit, "", 3},
                       {103, K::NumberEdit, "", 4},
                       {104, K::NumberEdit, "", 4},
                       {105, K::NumberEdit, "", 4},
                       {106, K::NumberEdit, "", 4},
                       {113, K::CheckBox, "&Italic", 0},
                       {114, K::CheckBox, "&Underline", 0},
                       {1, K::PushButton, "&OK", 0},
                       {2, K::PushButton, "&Cancel", 0}});
}

TEST(TextDialogTemplateTest, MoveEditAndLook) {
    // The shifts reach the screen's size either way ("-1280" and wider).
    ExpectControls(TextMoveDialogTemplate(), {{100, K::NumberEdit, "", 6},
                                              {101, K::NumberEdit, "", 6},
                                              {102, K::NumberEdit, "", 4},
                                              {1, K::PushButton, "&OK", 0},
                                              {2, K::PushButton, "&Cancel", 0}});
    // The limit of 150 equals the number of characters TextLine::SetText keeps, so text that fits
    // the field is not cut afterwards.
    ExpectControls(TextEditDialogTemplate(), {{100, K::MultiLineEdit, "", 150},
                                              {1, K::PushButton, "&OK", 0},
                                              {2, K::PushButton, "&Cancel", 0}});
    // Control 110 belongs between 102 and 103, so sorting these rows by id would break the order
    // check.
    ExpectControls(TextLookDialogTemplate(), {{100, K::StaticText, "", 0},
                                              {101, K::StaticText, "", 0},
                                              {102, K::StaticText, "", 0},
                                              {110, K::StaticText, "", 0},
                                              {103, K::StaticText, "", 0},
                                              {104, K::StaticText, "", 0},
                                              {105, K::StaticText, "", 0},
                                              {106, K::StaticText, "", 0},
                                              {1, K::PushButton, "OK", 0}});
}

} // namespace
} // namespace zolt
