#pragma once

#include "brush/Stroke.h"
#include "platform/headless/FakeFrameHost.h"
#include "platform/headless/ScriptedDesktop.h"
#include "resources/CommandIds20.h"
#include "resources/Menu20.h"
#include "shell20/Application20.h"
#include "shell20/frame/FrameWindow.h"
#include "shell20/window/DrawingWindow.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <unistd.h>

namespace zolt::testing {

// The 2.0 edition started on the fakes: a frame host built from the real
// menu, a scripted desktop, and one empty drawing window.
class Shell20Test : public ::testing::Test {
protected:
    void SetUp() override {
        host.SetHandler(&app.Frame());
        app.Start({});
    }

    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(TempDirectory(), ignored);
    }

    DrawingWindow& Active() { return *app.FrameLogic().ActiveDrawingWindow(); }
    FakeWindow& ActiveWindow() { return *host.WindowOf(Active()); }
    InteractionState& State() { return app.State(); }

    // Press at the first point, move through the others (10 ms apart), and
    // release at the last one.
    void Drag(std::initializer_list<IntPoint> points, KeyState keys = {}) {
        FakeWindow& window = ActiveWindow();
        auto it = points.begin();
        window.SetPointer(*it);
        Active().LeftButtonDown(keys);
        for (++it; it != points.end(); ++it) {
            desktop.clock.Advance(10);
            window.SetPointer(*it);
            Active().PointerMove(keys);
        }
        Active().LeftButtonUp(keys);
    }

    void Click(IntPoint p, KeyState keys = {}) { Drag({p}, keys); }

    // A brush stroke left to right along y = 50.
    void DrawStroke() { Drag({{50, 50}, {60, 50}, {70, 50}, {80, 50}, {90, 50}}); }

    // An unselected stroke whose bounds are exactly r, put straight into the
    // active drawing.
    DrawingObject& AddObject(IntRect r) {
        auto stroke = std::make_unique<Stroke>();
        stroke->AddMark(BrushMark(r.left, r.top, r.left, r.bottom, kBlack));
        stroke->AddMark(BrushMark(r.right, r.top, r.right, r.bottom, kBlack));
        stroke->RecomputeBounds();
        stroke->SetSelected(false);
        DrawingObject& added = *stroke;
        EXPECT_TRUE(Active().Drawing().Append(std::move(stroke)));
        return added;
    }

    static std::filesystem::path TempDirectory() {
        return std::filesystem::temp_directory_path() /
               ("zolt-shell20-" + std::to_string(::getpid()));
    }

    std::string TempPath(const std::string& name) {
        std::filesystem::create_directories(TempDirectory());
        return (TempDirectory() / name).string();
    }

    ScriptedDesktop desktop;
    FakeFrameHost host{Menu20()};
    Application20 app{host, desktop};
};

} // namespace zolt::testing
