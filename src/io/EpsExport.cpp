#include "io/EpsExport.h"

#include "brush/MarkCollection.h"
#include "io/DateWords.h"
#include "io/EpsNumbers.h"
#include "io/FileHandle.h"
#include "io/FileReasons.h"
#include "model/BoundsAccumulator.h"
#include "model/Real48.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace zolt {

namespace {

constexpr std::size_t kPieceSize = std::size_t(1) << 20;
// More than the longest quadrilateral block.
constexpr std::size_t kBlockRoom = 16 * kMaxNumberText + 256;

// The page the export aims at is 594 points wide.
constexpr double kPageWidth = 594.0;

// Output collected in pieces of about a megabyte.
class EpsBuffer {
public:
    explicit EpsBuffer(const std::function<void(std::string_view)>& sink) : sink_(sink) {
        buffer_.resize(kPieceSize + kBlockRoom);
    }

    // Room for at least kBlockRoom characters.
    char* Room() {
        if (used_ > kPieceSize)
            Drain();
        return buffer_.data() + used_;
    }
    void Commit(char* end) { used_ = std::size_t(end - buffer_.data()); }

    void Line(std::string_view text) {
        if (text.size() + 2 > kBlockRoom) {
            Drain();
            sink_(text);
            sink_("\r\n");
            return;
        }
        char* p = Room();
        std::memcpy(p, text.data(), text.size());
        p += text.size();
        *p++ = '\r';
        *p++ = '\n';
        Commit(p);
    }
    void Drain() {
        if (used_ > 0)
            sink_(std::string_view(buffer_.data(), used_));
        used_ = 0;
    }

private:
    const std::function<void(std::string_view)>& sink_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

// The colour values "1.00" ... "0.00" of the components 0 ... 255.
struct ComponentTexts {
    char text[256][8];
    std::uint8_t length[256];
    ComponentTexts() {
        for (int c = 0; c < 256; ++c) {
            char* end = PutFixed2(text[c], 1.0 - double(c) / 255.0);
            length[c] = std::uint8_t(end - text[c]);
        }
    }
    char* Put(char* out, std::uint8_t c) const {
        std::memcpy(out, text[c], 8);
        return out + length[c];
    }
};

// A transformed point, formatted once and written up to three times.
struct PointText {
    char text[2 * kMaxNumberText + 2];
    std::size_t length = 0;

    void Set(double x, double y) {
        char* p = PutFixed2(text, x);
        *p++ = ' ';
        p = PutFixed2(p, y);
        length = std::size_t(p - text);
    }
    char* PutLine(char* out, std::string_view op) const {
        std::memcpy(out, text, length);
        out += length;
        std::memcpy(out, op.data(), op.size());
        return out + op.size();
    }
};

struct Extent {
    double minX, maxX, minY, maxY;
};

Extent SelectionExtent(const Drawing& drawing) {
    BoundsAccumulator box;
    for (const DrawingObject& o : drawing) {
        if (!o.IsSelected())
            continue;
        box.Add(o.bounds.left, o.bounds.top);
        box.Add(o.bounds.right, o.bounds.bottom);
    }
    return {box.minX, box.maxX, box.minY, box.maxY};
}

std::string SafeTitle(std::string_view title) {
    std::string safe(title);
    for (char& c : safe)
        if (std::uint8_t(c) < 0x20 || c == 0x7F)
            c = '?';
    return safe;
}

// A real as the file writes it with d decimals, read back: what a reader
// of the file works with.
double AsWritten(double value, int decimals) {
    char text[kMaxNumberText];
    const char* end = PutFixed(text, value, decimals);
    double written = 0.0;
    std::from_chars(text, end, written);
    return written;
}

// A product of written numbers (computed in binary, a hair off its exact
// decimal value) rounded up to whole points; the hair is taken off first so
// that an exact whole number stays itself. Held in what a reader's integers
// hold.
std::int64_t PointsRoundedUp(double points) {
    constexpr double kHair = 1e-12;
    const double up = std::ceil(points - std::fabs(points) * kHair);
    if (!(up > 0.0))
        return 0;
    return up < double(INT32_MAX) ? std::int64_t(up) : INT32_MAX;
}

// "%%BoundingBox: 0 0 W H": the box the reader paints the marks in. A
// transformed coordinate runs from 0 to the width (height) of the extent;
// the reader multiplies the coordinates as written by the scale as written,
// so the box is measured from those and rounded outwards, to enclose every
// mark (the lower corner is 0 0 already).
void WriteBoundingBox(EpsBuffer& out, const Extent& e, double scale) {
    const double shownScale = AsWritten(scale, 4);
    char box[4 * kMaxNumberText];
    char* p = box;
    const char* lead = "%%BoundingBox: 0 0 ";
    p = std::strcpy(p, lead) + std::strlen(lead);
    p = PutInteger(p, PointsRoundedUp(AsWritten(e.maxX - e.minX, 2) * shownScale));
    *p++ = ' ';
    p = PutInteger(p, PointsRoundedUp(AsWritten(e.maxY - e.minY, 2) * shownScale));
    out.Line(std::string_view(box, std::size_t(p - box)));
}

void WriteHeader(EpsBuffer& out, const Extent& e, double scale, std::string_view title,
                 const CalendarDate& date, const EpsOptions& options) {
    out.Line("%!PS-Adobe-3.0 EPSF-3.0");
    WriteBoundingBox(out, e, scale);
    out.Line(std::string("%%Creator: ZOLT ") + std::string(options.versionText));
    out.Line("%%Title: " + SafeTitle(title));
    out.Line("%%CreationDate: " + DateInWords(date));
    out.Line("%%EndComments");
    out.Line("%%BeginProlog");
    out.Line("/AutoFlatness false def");
    out.Line("/ZoltDict 30 dict def ZoltDict begin/bd{bind def}bind def");
    out.Line("/ld{load def}bd/xd{exch def}bd/_ null def");
    out.Line("/$c 0 def/$m 0 def/$y 0 def/$k 0 def/$t 1 def");
    // k also sets the colour it records, so the fills come out in it.
    out.Line("/k{/$k xd/$y xd/$m xd/$c xd/$t 1 def/$n _ def/$fil 0 def"
             " $c $m $y $k setcmykcolor}bd");
    out.Line("%%EndProlog");
    out.Line("%%BeginSetup");
    out.Line("gsave");
    out.Line("11.4737 setmiterlimit");
    out.Line("1.00 setflat");
    out.Line("/$fst 128 def");
    char line[3 * kMaxNumberText];
    char* p = PutFixed(line, scale, 4);
    *p++ = ' ';
    p = PutFixed(p, scale, 4);
    std::memcpy(p, " scale", 6);
    out.Line(std::string_view(line, std::size_t(p + 6 - line)));
    out.Line("%%EndSetup");
}

void WriteStroke(EpsBuffer& out, const MarkCollection& marks, const Extent& e,
                 const ComponentTexts& colours) {
    PointText q1, q2, p1, p2;
    bool first = true;
    for (const BrushMark& m : marks) {
        p1.Set(m.x1 - e.minX, e.maxY - m.y1);
        p2.Set(m.x2 - e.minX, e.maxY - m.y2);
        if (!first) {
            char* p = out.Room();
            p = colours.Put(p, m.red);
            *p++ = ' ';
            p = colours.Put(p, m.green);
            *p++ = ' ';
            p = colours.Put(p, m.blue);
            static constexpr std::string_view kColourEnd = " 0.00 k\r\n%%RECT 0.00 0.00 0.00\r\n";
            std::memcpy(p, kColourEnd.data(), kColourEnd.size());
            p += kColourEnd.size();
            p = q1.PutLine(p, " moveto\r\n");
            p = p1.PutLine(p, " lineto\r\n");
            p = p2.PutLine(p, " lineto\r\n");
            p = q2.PutLine(p, " lineto\r\n");
            p = q1.PutLine(p, " lineto\r\nfill\r\n");
            out.Commit(p);
        }
        first = false;
        std::swap(q1, p1);
        std::swap(q2, p2);
    }
}

} // namespace

std::string EpsResult::MessageText() const {
    switch (outcome) {
    case EpsOutcome::Written:
        return {};
    case EpsOutcome::NoStrokeSelected:
        return "Select one or more brush strokes and try again.";
    case EpsOutcome::CannotWrite:
        break;
    }
    return "Cannot write the PostScript file " + path + ": " + FileReasonText(systemError) + ".";
}

std::int32_t CountSelectedStrokes(const Drawing& drawing) {
    std::int32_t n = 0;
    for (const DrawingObject& o : drawing)
        if (o.IsSelected() && o.GetMarks())
            ++n;
    return n;
}

void WriteEps(const Drawing& drawing, std::string_view title, const CalendarDate& date,
              const std::function<void(std::string_view)>& sink, const EpsOptions& options) {
    const Extent e = SelectionExtent(drawing);
    // Nothing to the right of the left edge leaves no width to scale to.
    const double scale = e.maxX > 0.0 ? double(Real48(kPageWidth / e.maxX)) : 1.0;
    EpsBuffer out(sink);
    WriteHeader(out, e, scale, title, date, options);
    const ComponentTexts colours;
    for (const DrawingObject& o : drawing) {
        const MarkCollection* marks = o.GetMarks();
        if (o.IsSelected() && marks)
            WriteStroke(out, *marks, e, colours);
    }
    out.Line("grestore");
    out.Line("end"); // closes ZoltDict, opened in the prolog
    out.Line("%%Trailer");
    out.Line("%%EOF");
    out.Drain();
}

std::string EpsText(const Drawing& drawing, std::string_view title, const CalendarDate& date,
                    const EpsOptions& options) {
    std::string text;
    WriteEps(
        drawing, title, date, [&](std::string_view piece) { text.append(piece); }, options);
    return text;
}

EpsResult ExportEps(const Drawing& drawing, const std::string& path, const CalendarDate& date,
                    const EpsOptions& options) {
    EpsResult result;
    result.path = path;
    if (CountSelectedStrokes(drawing) == 0) {
        result.outcome = EpsOutcome::NoStrokeSelected;
        return result;
    }
    AtomicFileWriter file;
    int error = file.Open(path);
    if (error == 0) {
        WriteEps(
            drawing, path, date,
            [&](std::string_view piece) {
                if (error == 0)
                    error = WriteAll(file.Descriptor(), piece);
            },
            options);
    }
    if (error == 0)
        error = file.Commit();
    if (error != 0) {
        file.Discard();
        result.outcome = EpsOutcome::CannotWrite;
        result.systemError = error;
    }
    return result;
}

} // namespace zolt
