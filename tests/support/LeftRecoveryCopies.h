#pragma once

#include "brush/Stroke.h"
#include "io/RecoveryDescription.h"
#include "model/ObjectCollection.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zolt::testing {

// A drawing of n strokes of two marks, the i-th a little longer than the
// one before.
inline Drawing StrokesDrawing(int n) {
    Drawing drawing;
    for (int i = 0; i < n; ++i) {
        auto stroke = std::make_unique<Stroke>();
        stroke->AddMark(BrushMark(10, 10 + i, 20, 30, kBlack));
        stroke->AddMark(BrushMark(30, 10, 40, 30 + i, kBlack));
        stroke->RecomputeBounds();
        EXPECT_TRUE(drawing.Append(std::move(stroke)));
    }
    return drawing;
}

// The description of a recovery copy of n objects, of the drawing name
// (untitled where empty), that a program of the edition left on an earlier
// boot.
inline RecoveryDescription EarlierBootDescription(const std::string& name, ProgramEdition edition,
                                                  int n) {
    RecoveryDescription d;
    d.name = name;
    d.untitled = name.empty();
    d.edition = edition;
    d.time = 1798196829 + n;
    d.objects = n;
    d.processId = 1;
    d.bootId = "00000000-0000-0000-0000-000000000000";
    return d;
}

} // namespace zolt::testing
