/*
 * Text is converted between the Windows character set and Qt's strings, and a LogicalFont is
 * turned into a QFont with its measurements. The RealisedFont constructor does all the choosing;
 * afterwards the layout methods only read the metrics and advances it stored. CharacterStarts and
 * Width both add up AdvanceOf byte by byte, so positions and widths come from the same fractional
 * sums.
 */
#include "qt/QtFonts.h"

#include "platform/Cp1252.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zolt::qt {

namespace {

constexpr int kDefaultCellHeight = 16;
// The pixel size the cell of a face is measured at.
constexpr int kMeasuringSize = 100;

// The pixel (character) size that gives a character cell of this height.
int PixelSizeForCell(QFont font, int cellHeight) {
    // The font is a copy, so the trial size stays here. With a cell of 117 at size 100, a wanted
    // height of 16 gives 1600 / 117 = 13.7, so size 14.
    font.setPixelSize(kMeasuringSize);
    const double cell = QFontMetricsF(font).height();
    // Written as a negation so that NaN is caught as well as zero.
    if (!(cell > 0.0))
        return cellHeight;
    return std::max(1, int(std::nearbyint(cellHeight * kMeasuringSize / cell)));
}

// How far an italic font's upright strokes lean past their advance.
int ItalicLean(const QFontMetrics& metrics) {
    int lean = 0;
    for (const QChar c : QStringLiteral("dlI"))
        lean = std::max(lean, -metrics.rightBearing(c));
    return lean;
}

} // namespace

QString Cp1252ToQString(std::string_view text) {
    QString s;
    s.reserve(qsizetype(text.size()));
    for (const char byte : text)
        s.append(QChar(char16_t(Cp1252ToUnicode(std::uint8_t(byte)))));
    return s;
}

std::optional<std::string> QStringToCp1252(const QString& text) {
    std::string bytes;
    // toUcs4 joins surrogate pairs, so a character is looked up whole; the first one without a
    // byte drops the entire result.
    for (const char32_t c : text.toUcs4()) {
        const std::optional<std::uint8_t> byte = UnicodeToCp1252(c);
        if (!byte)
            return std::nullopt;
        bytes.push_back(char(*byte));
    }
    return bytes;
}

QString FamilyOf(const QString& listedName) {
    if (!listedName.endsWith(u']'))
        return listedName;
    const qsizetype open = listedName.lastIndexOf(QStringLiteral(" ["));
    // "C059 [urw]" is cut at 4 to "C059"; a name that would be cut to nothing is kept as it is.
    return open > 0 ? listedName.left(open) : listedName;
}

RealisedFont::RealisedFont(const LogicalFont& logical) : escapement_(logical.escapement) {
    font_ = QGuiApplication::font();
    const std::string face = logical.FaceName();
    if (!face.empty())
        font_.setFamilies({Cp1252ToQString(face)});
    const int weight = logical.weight == 0 ? 400 : std::clamp(int(logical.weight), 1, 1000);
    font_.setWeight(QFont::Weight(weight));
    font_.setItalic(logical.italic != 0);
    font_.setUnderline(logical.underline != 0);
    font_.setStrikeOut(logical.strikeOut != 0);
    font_.setKerning(false);
    font_.setStyleStrategy(QFont::NoAntialias);
    // Weight and italic are already set, because the cell is measured on this very face.
    if (logical.height < 0)
        font_.setPixelSize(std::abs(int(logical.height)));
    else
        font_.setPixelSize(
            PixelSizeForCell(font_, logical.height == 0 ? kDefaultCellHeight : logical.height));
    if (logical.width != 0) {
        // Needs the final pixel size: a natural average of 8 and a wanted 10 give a stretch of 125
        // percent.
        const int natural = QFontMetrics(font_).averageCharWidth();
        if (natural > 0)
            font_.setStretch(std::clamp(
                int(std::nearbyint(100.0 * std::abs(logical.width) / natural)), 1, 4000));
    }

    const QFontMetrics metrics(font_);
    metrics_.height = metrics.height();
    metrics_.ascent = metrics.ascent();
    metrics_.descent = metrics.descent();
    metrics_.externalLeading = std::max(0, metrics.leading());
    metrics_.overhang = logical.italic != 0 ? ItalicLean(metrics) : 0;
    metrics_.averageCharWidth = metrics.averageCharWidth();
    metrics_.weight = QFontInfo(font_).weight();
    metrics_.internalLeading = std::max(0, metrics_.height - font_.pixelSize());
    advances_.emplace(font_);
}

double RealisedFont::AdvanceOf(char byte) const {
    return advances_->horizontalAdvance(QChar(char16_t(Cp1252ToUnicode(std::uint8_t(byte)))));
}

std::vector<int> RealisedFont::CharacterStarts(std::string_view text) const {
    std::vector<int> starts;
    starts.reserve(text.size());
    double x = 0.0;
    for (const char byte : text) {
        // Only the stored value is rounded, x keeps its fraction: advances of 6.4 give starts 0,
        // 6, 13, 19.
        starts.push_back(int(std::nearbyint(x)));
        x += AdvanceOf(byte);
    }
    return starts;
}

int RealisedFont::Width(std::string_view text) const {
    if (text.empty())
        return 0;
    double x = 0.0;
    for (const char byte : text)
        x += AdvanceOf(byte);
    return int(std::nearbyint(x)) + metrics_.overhang;
}

} // namespace zolt::qt
