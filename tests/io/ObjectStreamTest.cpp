// The drawing file's records, byte for byte, and what loading makes of
// damaged ones.
#include "io/ObjectStream.h"

#include "IoFixtures.h"
#include "io/ObjectRegistry.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

using iotest::ByteBuilder;
using iotest::Bytes;

const ObjectRegistry kRegistry20 = ObjectRegistry::Edition20();
const ObjectRegistry kRegistry15 = ObjectRegistry::Edition15();

// A missing data file comes back as no bytes, so it shows up as a failed comparison or load in the
// test that asked for it.
Bytes Fixture(const char* name) {
    return iotest::ReadFileBytes(std::string(ZOLT_TEST_DATA) + "/" + name);
}

// EXPECT is used because ASSERT cannot return from a function that has a result. After a failed
// write the test goes on with whatever bytes were produced.
Bytes Save(const Drawing& d, const ObjectRegistry& r = kRegistry20) {
    Bytes bytes;
    EXPECT_EQ(WriteDrawing(d, r, bytes), std::nullopt);
    return bytes;
}

TEST(ObjectStreamTest, AnEmptyDrawingIsTheEndWordAlone) {
    // The two zero bytes are a single 16-bit word of 0.
    EXPECT_EQ(Save(Drawing()), (Bytes{0, 0}));
    Drawing d;
    EXPECT_EQ(ReadDrawing(Fixture("empty.zld"), kRegistry20, d), std::nullopt);
    EXPECT_TRUE(d.IsEmpty());
}

// The sum is 2 for the stroke's id, 49 for its base, 2 more flag bytes, 8 for the collection's
// four words, 2 times 29 for the marks and 2 for the end word: 121.
TEST(ObjectStreamTest, TheTwoMarkStrokeIs121BytesLaidOutAsDocumented) {
    Drawing d;
    auto stroke = iotest::MakeStroke(
        {BrushMark(90, 100, 110, 120, {255, 0, 0}), BrushMark(95, 105, 115, 125, {0, 0, 255})});
    // Replaces the anchor (90, 100) that MakeStroke set with (100, 110), the middle of the first
    // mark.
    stroke->SetAnchor(100, 110);
    (void)d.Append(std::move(stroke));
    const Bytes bytes = Save(d);
    EXPECT_EQ(bytes.size(), 121u);
    EXPECT_EQ(bytes, Fixture("two-marks.zld"));

    Drawing loaded;
    ASSERT_EQ(ReadDrawing(bytes, kRegistry20, loaded), std::nullopt);
    ASSERT_EQ(loaded.Count(), 1);
    const MarkCollection& marks = *loaded.At(0).GetMarks();
    ASSERT_EQ(marks.Count(), 2);
    EXPECT_EQ(marks[1], BrushMark(95, 105, 115, 125, {0, 0, 255}));
    // Both figures come from the collection's own words in the file and not from the two marks it
    // holds.
    EXPECT_EQ(marks.Capacity(), 50);
    EXPECT_EQ(marks.Growth(), 50);
    // The smallest and largest coordinates over both marks: x from 90 to 115, y from 100 to 125.
    EXPECT_EQ(loaded.At(0).bounds, (RealRect{90, 100, 115, 125}));
}

TEST(ObjectStreamTest, EveryKindSavesAsLaidOutAndResavesIdentically) {
    const Bytes expected = Fixture("every-kind.zld");
    // The writer is held to the stored file before the reader is tried. A round trip alone would
    // miss a mistake that both make alike.
    EXPECT_EQ(Save(iotest::EveryKindDrawing()), expected);

    Drawing loaded;
    ASSERT_EQ(ReadDrawing(expected, kRegistry20, loaded), std::nullopt);
    ASSERT_EQ(loaded.Count(), 7);
    const ObjectKind kinds[] = {
        ObjectKind::Stroke,    ObjectKind::Stroke,         ObjectKind::TextLine,
        ObjectKind::Rectangle, ObjectKind::RoundRectangle, ObjectKind::Ellipse,
        ObjectKind::Line};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(loaded.At(i).Kind(), kinds[i]) << i;
    EXPECT_EQ(Save(loaded), expected);

    // A cast to a reference throws if the object has another type, so a wrong kind fails the test
    // here instead of reading foreign fields.
    const auto& text = dynamic_cast<const TextLine&>(loaded.At(2));
    EXPECT_EQ(text.GetText(), "Gr\xFC\xDF"
                              "e \x80 \"quoted\"");
    EXPECT_EQ(text.font.escapement, -450);
    EXPECT_EQ(text.font.FaceName(), "DejaVu Sans");
    const auto& round = dynamic_cast<const Shape&>(loaded.At(4));
    EXPECT_TRUE(round.filled);
    EXPECT_EQ(double(round.second.x), 260.5);
    const auto& line = dynamic_cast<const Line&>(loaded.At(6));
    EXPECT_FALSE(line.selected);
    EXPECT_EQ(Point(line.end), (Point{250, 10}));
    const auto& stroke = dynamic_cast<const Stroke&>(loaded.At(0));
    EXPECT_EQ(stroke.displayStep, 3);
    EXPECT_EQ(stroke.frameOnly, 1);
    // The collection is there even with no marks, which is what lets its pointer be followed.
    EXPECT_EQ(loaded.At(1).GetMarks()->Count(), 0);
}

TEST(ObjectStreamTest, AFullTextKeepsItsZeroAtOffset260AndBytesAfterItSurvive) {
    const Bytes bytes = Fixture("text150.zld");
    ASSERT_EQ(bytes.size(), 2u + 311u + 2u);
    // Offsets count from behind the two-byte id. The text starts at 110, so 150 letters fill 110
    // to 259 and the zero falls on 260.
    EXPECT_EQ(bytes[2 + 260], 0);
    EXPECT_EQ(bytes[2 + 259], 'A');
    Drawing d;
    ASSERT_EQ(ReadDrawing(bytes, kRegistry20, d), std::nullopt);
    EXPECT_EQ(d.At(0).GetText(), std::string(150, 'A'));
    EXPECT_EQ(Save(d), bytes);

    // A shorter text written over a longer one leaves the old bytes after
    // its zero; they are ignored on reading but saved as they were.
    d.At(0).SetText("Hi");
    const Bytes edited = Save(d);
    // Hi takes 110 and 111, its zero goes to 112, and from 113 on the old letters are still there.
    EXPECT_EQ(edited[2 + 112], 0);
    EXPECT_EQ(edited[2 + 113], 'A');
    Drawing again;
    ASSERT_EQ(ReadDrawing(edited, kRegistry20, again), std::nullopt);
    EXPECT_EQ(again.At(0).GetText(), "Hi");
    // The leftover bytes must also pass through a load, not just stay in the object that was
    // edited.
    EXPECT_EQ(Save(again), edited);
}

TEST(ObjectStreamTest, CapacityAndGrowthAreRestoredAndWrittenBackAsStored) {
    ByteBuilder b;
    b.Word(100).Base(true, 0, 0, 0, 0, 0, 0, 0, 0).Byte(1).Byte(0);
    // After the id 50 come count, capacity and growth. With one mark, 777 and 9 could not come
    // from rounding the count up, so recomputed values would show.
    b.Word(50).Word(1).Word(777).Word(9).Mark(1, 2, 3, 4, 5, 6, 7).Word(0);
    Drawing d;
    ASSERT_EQ(ReadDrawing(b.bytes, kRegistry20, d), std::nullopt);
    EXPECT_EQ(d.At(0).GetMarks()->Capacity(), 777);
    EXPECT_EQ(d.At(0).GetMarks()->Growth(), 9);
    EXPECT_EQ(Save(d), b.bytes);
}

// Every prefix of a file with three objects loads the objects that are
// complete in it, and reports the end of the file.
TEST(ObjectStreamTest, EveryTruncationKeepsTheCompleteObjectsAndReportsMinus3) {
    const Bytes whole = Fixture("every-kind.zld");
    // Where each object (with its marks) ends.
    std::vector<std::size_t> ends;
    {
        Drawing all;
        ASSERT_EQ(ReadDrawing(whole, kRegistry20, all), std::nullopt);
        Drawing partial;
        for (int i = 0; i < all.Count(); ++i) {
            (void)all.At(i).DuplicateInto(partial, 0);
            // The drawing gains one object each turn, so its saved size less the two-byte end word
            // is the offset at which that object ends in the whole file.
            Bytes b = Save(partial);
            ends.push_back(b.size() - 2);
        }
    }
    // The loop starts with an empty file and stops one byte short of the whole. The last two
    // prefixes hold all seven objects but lack some or all of the end word, and they too must
    // report -3.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        const Bytes prefix(whole.begin(), whole.begin() + std::ptrdiff_t(n));
        Drawing d;
        const auto error = ReadDrawing(prefix, kRegistry20, d);
        ASSERT_EQ(error, (StreamError{-3, 0})) << "prefix " << n;
        // An object counts once its last byte is inside the prefix; one that is cut off even by a
        // single byte must not appear in the drawing.
        const auto complete =
            std::count_if(ends.begin(), ends.end(), [&](std::size_t e) { return e <= n; });
        ASSERT_EQ(d.Count(), complete) << "prefix " << n;
    }
}

TEST(ObjectStreamTest, DamagedRecordsStopTheLoadWithTheirCode) {
    const Bytes two = Fixture("two-marks.zld");
    // With the end word gone, the reader goes on from the good stroke straight into the damaged
    // tail.
    const Bytes strokeOnly(two.begin(), two.end() - 2); // without the end word
    struct Case {
        const char* what;
        Bytes tail;
        StreamError error;
    };
    // Lays out a stroke and the header of its collection with the given count but no marks; the
    // cases add those. A count of -1 is stored as FF FF.
    auto collection = [](std::int16_t count) {
        ByteBuilder b;
        b.Word(100).Base(true, 0, 0, 0, 0, 0, 0, 0, 0).Byte(1).Byte(0);
        b.Word(50).Word(std::uint16_t(count)).Word(50).Word(50);
        return b;
    };
    std::vector<Case> cases;
    cases.push_back({"unknown id", ByteBuilder().Word(999).bytes, {-5, 999}});
    cases.push_back(
        {"bare collection", ByteBuilder().Word(50).Word(0).Word(0).Word(0).bytes, {-5, 50}});
    // Marks and collections have ids of their own but are refused outside a stroke, with the same
    // code as an unknown id.
    cases.push_back({"bare mark", ByteBuilder().Mark(1, 2, 3, 4, 5, 6, 7).bytes, {-5, 101}});
    cases.push_back({"negative count", collection(-1).bytes, {-3, 0}});
    cases.push_back({"count above 16380", collection(16381).bytes, {-3, 0}});
    // The count itself is allowed, but only one mark follows. The end word added below is then
    // read where the second mark's id should be, so the error is -5 with id 0 and not the end of
    // the file.
    cases.push_back(
        {"huge count, few bytes", collection(16380).Mark(1, 2, 3, 4, 5, 6, 7).bytes, {-5, 0}});
    cases.push_back({"a stroke inside the marks",
                     collection(2).Mark(1, 2, 3, 4, 5, 6, 7).Word(100).bytes,
                     {-5, 100}});
    {
        ByteBuilder b;
        // The stroke is complete up to its collection, but the next id is 102 where 50 is needed.
        b.Word(100).Base(true, 0, 0, 0, 0, 0, 0, 0, 0).Byte(1).Byte(0).Word(102);
        cases.push_back({"stroke without its collection", b.bytes, {-5, 102}});
    }
    {
        ByteBuilder b;
        b.Word(100).Base(true, 0, 0, 0, 0, 0, 0, 0, 0).Byte(1).Byte(0).Word(0);
        cases.push_back({"end word in place of the collection", b.bytes, {-5, 0}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = strokeOnly;
        file.insert(file.end(), c.tail.begin(), c.tail.end());
        // Each file ends properly, so a reader that skipped over the damage would report success
        // and fail the comparison.
        file.push_back(0);
        file.push_back(0);
        Drawing d;
        EXPECT_EQ(ReadDrawing(file, kRegistry20, d), c.error);
        // The good stroke before the damage stays; the damaged object is dropped.
        ASSERT_EQ(d.Count(), 1);
        EXPECT_EQ(d.At(0).GetMarks()->Count(), 2);
    }
}

TEST(ObjectStreamTest, TheLargestCountLoads) {
    ByteBuilder b;
    b.Word(100).Base(true, 0, 0, 0, 0, 0, 0, 0, 0).Byte(1).Byte(0);
    // 16380 is the highest count accepted; the case of 16381 above shows the refusal one step
    // further.
    b.Word(50).Word(16380).Word(16380).Word(50);
    for (int i = 0; i < 16380; ++i)
        b.Mark(i, 0, i, 1, 0, 0, 0);
    b.Word(0);
    Drawing d;
    ASSERT_EQ(ReadDrawing(b.bytes, kRegistry20, d), std::nullopt);
    EXPECT_EQ(d.At(0).GetMarks()->Count(), 16380);
}

// One more object than a drawing holds: the load keeps the first 16380 and
// says so with its own code, not as a refused read.
TEST(ObjectStreamTest, MoreObjectsThanADrawingHoldsKeepsTheFirstAndSaysSo) {
    Drawing many;
    for (int i = 0; i < ObjectCollection::kMaxItems; ++i) {
        auto line = std::make_unique<Line>();
        // The index is stored as the x of the end point, so the check after loading can tell which
        // line came last.
        line->end = RealPoint(Point{double(i), 1});
        ASSERT_TRUE(many.Append(std::move(line)));
    }
    Bytes bytes = Save(many);
    // Without its end word the first part runs on into the extra line, whose own end word then
    // closes the joined file of 16381 lines.
    bytes.pop_back(); // the end word gives way to one more line
    bytes.pop_back();
    Bytes extra = Save([] {
        Drawing one;
        (void)one.Append(std::make_unique<Line>());
        return one;
    }());
    bytes.insert(bytes.end(), extra.begin(), extra.end());

    Drawing d;
    // The second number is the count of objects kept here, not an id as with -5.
    EXPECT_EQ(ReadDrawing(bytes, kRegistry20, d), (StreamError{-7, 16380}));
    ASSERT_EQ(d.Count(), 16380);
    // The last object held is the last of the original lines, so the extra one neither replaced it
    // nor moved it.
    EXPECT_EQ(double(static_cast<const Line&>(d.At(16379)).end.x), 16379.0);
}

TEST(ObjectStreamTest, The15EditionStopsAtAShapeOrLineWithMinus5) {
    const Bytes every = Fixture("every-kind.zld");
    Drawing d;
    // Loading stops at the first id this edition lacks: 103, the rectangle at position 3. The
    // objects before it are kept, though the rest of the file is never reached.
    EXPECT_EQ(ReadDrawing(every, kRegistry15, d), (StreamError{-5, 103}));
    EXPECT_EQ(d.Count(), 3); // two strokes and the text line

    Drawing lineFirst;
    (void)lineFirst.Append(std::make_unique<Line>());
    Drawing d2;
    EXPECT_EQ(ReadDrawing(Save(lineFirst), kRegistry15, d2), (StreamError{-5, 106}));
    EXPECT_TRUE(d2.IsEmpty());

    // Strokes and text lines read alike in both editions.
    Drawing d3;
    EXPECT_EQ(ReadDrawing(Fixture("text150.zld"), kRegistry15, d3), std::nullopt);
    EXPECT_EQ(d3.Count(), 1);
}

TEST(ObjectStreamTest, WritingAKindTheEditionDoesNotKnowFailsWithMinus6) {
    Bytes bytes;
    const auto error = WriteDrawing(iotest::EveryKindDrawing(), kRegistry15, bytes);
    // Writing has its own code, -6, again with the id of the first kind refused. What bytes holds
    // after the failure is left unchecked.
    EXPECT_EQ(error, (StreamError{-6, 103}));
}

} // namespace
} // namespace zolt
