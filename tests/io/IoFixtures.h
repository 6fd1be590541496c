/*
 * Supplies the inputs that the drawing file tests compare and load: hand-laid bytes, ready-made
 * objects and whole files. ByteBuilder appends to one buffer in call order and does not check that
 * the result is a valid record, so a test can lay out damaged data as easily as good data.
 * MakeStroke and EveryKindDrawing start from the other side, with model objects that the writer
 * turns into bytes. ScratchDirectory ties a directory on disk to the life of a test object.
 */
#pragma once

#include "brush/Stroke.h"
#include "model/ObjectCollection.h"
#include "model/Real48.h"
#include "objects/Line.h"
#include "objects/Shape.h"
#include "objects/TextLine.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace zolt::iotest {

using Bytes = std::vector<std::uint8_t>;

// Writes the drawing file's byte layout by hand.
struct ByteBuilder {
    Bytes bytes;

    ByteBuilder& Byte(std::uint8_t b) {
        bytes.push_back(b);
        return *this;
    }
    // Low byte first: 999 is 0x03E7 and goes in as E7 03.
    ByteBuilder& Word(std::uint16_t w) {
        bytes.push_back(std::uint8_t(w));
        bytes.push_back(std::uint8_t(w >> 8));
        return *this;
    }
    // A Real48 takes six bytes, so the value is rounded to what that format can hold.
    ByteBuilder& Real(double v) {
        for (std::uint8_t b : Real48(v).ToBytes())
            bytes.push_back(b);
        return *this;
    }
    ByteBuilder& Colour4(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return Byte(r).Byte(g).Byte(b).Byte(0);
    }
    // selected, anchor, centre, bounds.
    ByteBuilder& Base(bool selected, double ax, double ay, double cx, double cy, double l, double t,
                      double r, double b) {
        // One flag byte and eight reals make 49 bytes. The object's id word is not included and
        // has to be appended first.
        return Byte(selected ? 1 : 0)
            .Real(ax)
            .Real(ay)
            .Real(cx)
            .Real(cy)
            .Real(l)
            .Real(t)
            .Real(r)
            .Real(b);
    }
    // Adds 29 bytes: the id word 101, four reals and three colour bytes, without the fourth byte
    // that Colour4 adds.
    ByteBuilder& Mark(double x1, double y1, double x2, double y2, std::uint8_t r, std::uint8_t g,
                      std::uint8_t b) {
        return Word(101).Real(x1).Real(y1).Real(x2).Real(y2).Byte(r).Byte(g).Byte(b);
    }
};

inline std::unique_ptr<Stroke> MakeStroke(std::vector<BrushMark> marks, bool selected = true) {
    auto s = std::make_unique<Stroke>();
    for (const BrushMark& m : marks)
        s->AddMark(m);
    s->RecomputeBounds();
    // The anchor is the first end of the first mark. The test for an empty list keeps marks[0]
    // from being read when there is none, and the anchor is then (0, 0).
    s->SetAnchor(marks.empty() ? 0.0 : double(marks[0].x1),
                 marks.empty() ? 0.0 : double(marks[0].y1));
    s->selected = selected;
    return s;
}

// One object of every kind, as the program makes them.
inline Drawing EveryKindDrawing() {
    // Values and order here must agree with every-kind.zld byte for byte, and tests find objects
    // by position: 0 and 1 strokes, 2 text, 3 to 5 shapes, 6 the line.
    Drawing d;
    auto stroke = MakeStroke({BrushMark(10, 20, 30, 40, {255, 0, 0}),
                              BrushMark(12.5, 22.25, 33, 44.125, {0, 128, 255}),
                              BrushMark(15, 25, 35, 45, {1, 2, 3})});
    stroke->displayStep = 3;
    stroke->frameOnly = 1;
    (void)d.Append(std::move(stroke));
    (void)d.Append(MakeStroke({}, false)); // a stroke without marks still has its collection

    auto text = std::make_unique<TextLine>();
    text->SetAnchor(100, 120);
    // The literal is split because a hex escape takes every hex digit after it, so an e right
    // behind \xDF would become part of the number.
    text->SetText("Gr\xFC\xDF"
                  "e \x80 \"quoted\"");
    text->trueType = true;
    text->colour = {9, 8, 7};
    text->corners = {RealPoint(Point{100, 120}), RealPoint(Point{180, 120}),
                     RealPoint(Point{180, 140}), RealPoint(Point{100, 140})};
    text->font.height = 20;
    text->font.width = 8;
    text->font.escapement = -450;
    text->font.weight = 700;
    text->font.italic = 1;
    text->font.charSet = 0;
    text->font.pitchAndFamily = 34;
    text->font.SetFaceName("DejaVu Sans");
    text->RecomputeBounds();
    (void)d.Append(std::move(text));

    for (const ObjectKind kind :
         {ObjectKind::Rectangle, ObjectKind::RoundRectangle, ObjectKind::Ellipse}) {
        auto shape = MakeShape(kind);
        shape->SetAnchor(200, 210);
        shape->first = RealPoint(Point{200, 210});
        // The half survives saving, while the printing test expects the drawn edge at 260.
        shape->second = RealPoint(Point{260.5, 300});
        shape->lineSize = 6;
        shape->lineColour = {0, 0, 255};
        // Only the round rectangle is filled, so both states of the flag get saved.
        shape->filled = kind == ObjectKind::RoundRectangle;
        shape->fillColour = {255, 255, 0};
        shape->RecomputeBounds();
        (void)d.Append(std::move(shape));
    }
    auto line = std::make_unique<Line>();
    line->SetAnchor(300, 50);
    line->start = RealPoint(Point{300, 50});
    // The end lies left of and above the start, so a loader that sorted the two points would be
    // noticed.
    line->end = RealPoint(Point{250, 10});
    line->lineSize = 4;
    line->lineColour = {0, 255, 0};
    line->RecomputeBounds();
    line->selected = false;
    (void)d.Append(std::move(line));
    return d;
}

inline Bytes ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The stream buffer iterator does not skip white space. A file that cannot be opened gives an
    // empty result.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFileBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A fresh directory for one test, removed with the object.
class ScratchDirectory {
public:
    ScratchDirectory();
    // Everything in the directory goes too, so paths from File and Path are usable only while the
    // object lives.
    ~ScratchDirectory() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }
    // Only joins the names; nothing is created on disk.
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // Names in the directory (to see that no temporary file was left).
    std::vector<std::string> Names() const { return NamesIn(path_); }
    // The same for any directory, sorted.
    static std::vector<std::string> NamesIn(const std::filesystem::path& directory);

private:
    std::filesystem::path path_;
};

} // namespace zolt::iotest
