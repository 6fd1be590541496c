#pragma once

#include "brush/Stroke.h"
#include "platform/headless/FakeMainWindowHost.h"
#include "platform/headless/ScriptedDesktop.h"
#include "resources/CommandIds15.h"
#include "shell15/Application15.h"
#include "shell15/window/MainWindow15.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace zolt::testing {

// The 1.5 edition started on the fakes: a 1024 x 728 main window (buttons
// of 53 pixels, the drawing area from x = 106) and an empty drawing.
class Shell15Test : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.Start(std::nullopt)); }

    MainWindow15& Main() { return app.Window(); }
    FakeWindow& Client() { return host.Client(); }
    const PanelLayout& Layout() { return Main().Layout(); }

    IntPoint ButtonCentre(int b) {
        const IntRect r = Layout().Button(b);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    // Presses a panel button, lets the repeat timer tick, releases.
    void HoldButton(int b, int ticks, bool shift = false) {
        Client().SetPointer(ButtonCentre(b));
        Main().LeftButtonDown({});
        app.State().shiftDown = shift;
        for (int i = 0; i < ticks; ++i)
            Main().Timer(MainWindow15::kRepeatTimer);
        Main().LeftButtonUp({});
        app.State().shiftDown = false;
    }

    void Click(IntPoint p) {
        Client().SetPointer(p);
        Main().LeftButtonDown({});
        Main().LeftButtonUp({});
    }

    void Drag(IntPoint from, IntPoint to) {
        Client().SetPointer(from);
        Main().LeftButtonDown({});
        Client().SetPointer(to);
        Main().PointerMove({});
        Main().LeftButtonUp({});
    }

    void RightClick(IntPoint p) {
        Client().SetPointer(p);
        Main().RightButtonDown({});
        Main().RightButtonUp({});
    }

    // A stroke of two vertical marks whose bounds are exactly r, anchored at
    // its top-left corner.
    DrawingObject& AddStroke(IntRect r, bool selected) {
        auto stroke = std::make_unique<Stroke>();
        stroke->AddMark(BrushMark(r.left, r.top, r.left, r.bottom, kBlack));
        stroke->AddMark(BrushMark(r.right, r.top, r.right, r.bottom, kBlack));
        stroke->RecomputeBounds();
        stroke->SetAnchor(r.left, r.top);
        stroke->SetSelected(selected);
        DrawingObject& added = *stroke;
        EXPECT_TRUE(Main().Editor().Drawing().Append(std::move(stroke)));
        return added;
    }

    FakeMainWindowHost host{Application15::Menu()};
    ScriptedDesktop desktop;
    Application15 app{host, desktop};
};

} // namespace zolt::testing
