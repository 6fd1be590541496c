// Marks shared between a stroke and its recovery snapshot: whichever
// changes makes them its own first, so the other never sees the change.
#include "brush/Stroke.h"
#include "model/ObjectCollection.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

MarkCollection ThreeMarks() {
    MarkCollection marks;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(marks.Append(BrushMark(10 * i, 0, 10 * i, 20, kBlack)));
    return marks;
}

// Runs each kind of change twice on a fresh pair, once through the original and once through the
// sharing collection, because separation has to work whichever side writes first.
TEST(MarkSharingTest, ASharedCollectionSeesNoChangeOfTheOther) {
    struct Change {
        const char* name;
        void (*apply)(MarkCollection&);
    };
    const Change changes[] = {
        {"Element",
         [](MarkCollection& m) {
             // Element access on a non-const collection hands out a writable mark, so the storage
             // has to be separated before the reference is returned.
             m[1].SetEnds({1, 2, 3, 4});
         }},
        {"Iterator",
         [](MarkCollection& m) {
             m.begin()->SetEnds({1, 2, 3, 4});
         }},
        {"Append", [](MarkCollection& m) { EXPECT_TRUE(m.Append(BrushMark(1, 2, 3, 4, kBlack))); }},
        {"Assign", [](MarkCollection& m) { m.Assign({BrushMark(1, 2, 3, 4, kBlack)}); }},
        {"Clear", [](MarkCollection& m) { m.Clear(); }},
    };
    for (const Change& change : changes) {
        for (const bool changeTheCopy : {false, true}) {
            MarkCollection original = ThreeMarks();
            // A copy by value, independent of the shared storage; a reference would follow a
            // leaked change and hide it.
            const std::vector<BrushMark> before = original.Marks();
            MarkCollection shared = original.Sharing();
            EXPECT_EQ(&shared.Marks(), &original.Marks()) << "shared, not copied";
            change.apply(changeTheCopy ? shared : original);
            const MarkCollection& untouched = changeTheCopy ? original : shared;
            EXPECT_EQ(untouched.Marks(), before)
                << change.name << (changeTheCopy ? " of the copy" : "");
            // Equal contents are not enough: the addresses must differ too, which shows that the
            // writer moved to storage of its own.
            EXPECT_NE(&shared.Marks(), &original.Marks()) << change.name;
        }
    }
}

// Compares addresses to tell sharing from copying: the snapshot must point at the stroke's own
// marks, the duplicate at others.
TEST(MarkSharingTest, AStrokesSnapshotSharesItsMarksAndAPlainCopyDoesNot) {
    Stroke stroke;
    stroke.SetMarks(ThreeMarks());
    stroke.RecomputeBounds();
    stroke.SetSelected(true);
    // The ribbon's quadrilaterals made, as a paint makes them.
    const RibbonQuads* quads = &stroke.marks.Quads(1);

    ObjectCollection snapshot;
    ASSERT_TRUE(stroke.SnapshotInto(snapshot));
    ObjectCollection pasted;
    ASSERT_TRUE(stroke.DuplicateInto(pasted, 0));
    const MarkCollection& snapped = *snapshot.At(0).GetMarks();
    EXPECT_EQ(&snapped.Marks(), &stroke.marks.Marks());
    EXPECT_NE(&pasted.At(0).GetMarks()->Marks(), &stroke.marks.Marks());
    EXPECT_TRUE(snapshot.At(0).IsSelected());
    EXPECT_EQ(snapshot.At(0).bounds, stroke.bounds);
    EXPECT_EQ(&stroke.marks.Quads(1), quads) << "the stroke keeps its quadrilaterals";

    // Writing to the stroke after the snapshot separates the two, so the snapshot keeps mark 0 as
    // ThreeMarks made it, from (0, 0) to (0, 20).
    stroke.marks[0].SetEnds({5, 5, 6, 6});
    EXPECT_EQ(snapped[0], BrushMark(0, 0, 0, 20, kBlack));
}

} // namespace
} // namespace zolt
