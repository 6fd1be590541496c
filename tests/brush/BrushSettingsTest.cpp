/*
 * Checks the two halves of the brush settings: the entered side, holding whole numbers and radio
 * states as typed, and the applied side, holding half-sizes, radians and flags. Apply derives the
 * second from the first, while Choose switches the applied nib and the current brush directly. The
 * defaults must already look as if Apply had run, so a new settings object can be used before any
 * dialog is opened.
 */
#include "brush/BrushSettings.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

TEST(BrushSettings, DefaultsAreAppliedAsTheDialogsWouldApplyThem) {
    BrushSettings b;
    EXPECT_TRUE(b.simple);
    EXPECT_EQ(b.Kind(), BrushKind::FixedUniform);
    EXPECT_EQ(b.uniform.applied.halfSize.Value(), 24.5); // size 49 gives a fractional half-size
    // The applied angle is the entered one less 90 degrees, so the dialog's default of 30 gives
    // -60. The expected value passes through Real48 too, so both sides of the exact comparison are
    // rounded alike.
    EXPECT_EQ(b.uniform.applied.nibAngle.Value(), Real48(-60 * DegToRad).Value());
    EXPECT_EQ(b.variable.applied.halfSizeMin.Value(), 12.0);
    EXPECT_EQ(b.variable.applied.halfSizeMax.Value(), 24.5);
    EXPECT_EQ(b.variable.applied.ranges[int(BrushAttribute::Length)].max.Value(), 300.0);
    EXPECT_EQ(b.variable.applied.ranges[int(BrushAttribute::Slope)].max.Value(),
              Real48(90 * DegToRad).Value());
    EXPECT_TRUE(b.variable.applied.attributeFlags[int(BrushAttribute::Length)]);
    EXPECT_EQ(b.variable.applied.averageColour, 3);
}

TEST(BrushSettings, ToolCommandsSetTheAppliedNibButNotTheEnteredRadios) {
    BrushSettings b;
    b.Choose(BrushKind::SwivelUniform);
    EXPECT_EQ(b.Kind(), BrushKind::SwivelUniform);
    // Because the radios keep their old state, a later Apply of these entries brings the
    // calligraphic nib back.
    EXPECT_EQ(b.uniform.entered.calligraphic, 1);
    EXPECT_EQ(b.uniform.entered.normal, 0);
    b.Choose(BrushKind::FixedVariable);
    EXPECT_FALSE(b.simple);
    EXPECT_EQ(b.Kind(), BrushKind::FixedVariable);
    b.Choose(BrushKind::SwivelVariable);
    EXPECT_EQ(b.Kind(), BrushKind::SwivelVariable);
    b.Choose(BrushKind::FixedUniform);
    EXPECT_EQ(b.Kind(), BrushKind::FixedUniform);
    EXPECT_TRUE(b.variable.applied.swivelNib); // the other brush keeps its nib
}

TEST(BrushSettings, ApplyingConvertsEnteredValues) {
    UniformBrushSettings u;
    // In order: red, green, blue, size, angle, delay, then the calligraphic and normal radios. The
    // angle -180 becomes -270 and is not wrapped into a single turn.
    u.entered = {255, 128, 0, 3, -180, 999, 0, 1};
    u.Apply();
    EXPECT_EQ(u.applied.colour, (Colour{255, 128, 0}));
    EXPECT_EQ(u.applied.halfSize.Value(), 1.5);
    EXPECT_EQ(u.applied.nibAngle.Value(), Real48(-270 * DegToRad).Value());
    EXPECT_EQ(u.applied.delay, 999);
    EXPECT_FALSE(u.applied.fixedNib);
    EXPECT_TRUE(u.applied.swivelNib);

    VariableBrushSettings v;
    v.entered.attributeMin[int(BrushAttribute::Curvature)] = 10;
    // The radios are indexed by attribute, so the 1 in slot 4 picks Curvature and clears the
    // default Length.
    v.entered.attributeRadio = {0, 0, 0, 0, 1, 0};
    v.entered.redMin = 255;
    v.entered.redMax = 0;
    v.Apply();
    EXPECT_EQ(v.applied.ranges[int(BrushAttribute::Curvature)].min.Value(),
              Real48(10 * DegToRad).Value());
    EXPECT_TRUE(v.applied.attributeFlags[int(BrushAttribute::Curvature)]);
    EXPECT_FALSE(v.applied.attributeFlags[int(BrushAttribute::Length)]);
    EXPECT_EQ(v.applied.colourMin[0], 255); // a falling colour is allowed
    EXPECT_EQ(v.applied.colourMax[0], 0);
}

} // namespace
} // namespace zolt
