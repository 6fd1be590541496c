/*
 * Checks text from the font list to the pixels: which faces are installed and shown in the
 * dialogs, how a LogicalFont turns into a RealisedFont with its measures, and what QtCanvas draws
 * with it. The drawing tests share a grey image, copy it or make their own, draw on it and then
 * compare whole images or the bounds of the ink. Measures and drawing are checked against each
 * other, because placing text by its extent works only while both agree. The dialog tests fill
 * real list widgets and read back their sizes and states.
 */
#include "QtTestSupport.h"
#include "model/CheckedDialog.h"
#include "objects/FontList.h"
#include "objects/TextDialogControls.h"
#include "objects/TextLineDialogs.h"
#include "qt/QtCanvas.h"
#include "qt/QtDesktop.h"
#include "qt/QtFonts.h"
#include "qt/QtTemplateDialog.h"
#include "resources/TextDialogs.h"

#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <string>

namespace zolt::qt {
namespace {

// The face the tests ask for by name (scripts/setup installs it): the
// machine's first face depends on what else is installed.
constexpr const char* kFace = "DejaVu Sans";

// Opaque, as QImage::pixel() reports a Format_RGB32 pixel, so an untouched one compares equal. It
// differs from both black text and a white background, which therefore both count as ink.
constexpr QRgb kGrey = 0xff808080;

// A width of 0 keeps the natural proportions of the face. The sign of the height matters: positive
// asks for the cell, negative for the characters.
LogicalFont Font(std::int16_t height, std::int16_t width = 0, bool italic = false) {
    LogicalFont f;
    f.SetFaceName(kFace);
    f.height = height;
    f.width = width;
    f.weight = 400;
    f.italic = italic ? 1 : 0;
    return f;
}

class QtTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fonts and widgets need the application object, so it is reached for before anything is
        // drawn.
        testing::TestApplication();
        image = QImage(400, 120, QImage::Format_RGB32);
        image.fill(kGrey);
    }

    // The smallest rectangle holding every pixel that is not grey.
    QRect Ink(const QImage& from) const {
        // Starts as a null rectangle, which a union ignores, so the first inked pixel alone sets
        // the bounds. Pixels at (3, 5) and (7, 6) give left 3, top 5, right 7 and bottom 6, the
        // last column and row being included. A blank image gives an invalid rectangle, which the
        // tests use to tell that nothing was drawn.
        QRect ink;
        for (int y = 0; y < from.height(); ++y)
            for (int x = 0; x < from.width(); ++x)
                if (from.pixel(x, y) != kGrey)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }

    QImage image;
};

TEST_F(QtTextTest, TheDesktopListsTheTestFaceAsTrueTypeWithNamesThatFitAFont) {
    QtDesktop desktop;
    const std::vector<FontFace> faces = desktop.InstalledFontFaces();
    const FontList list(faces);
    const int index = list.IndexOf(kFace);
    // Has to stop the test: a negative index would turn into a huge std::size_t in the next line.
    ASSERT_GE(index, 0) << "run scripts/setup: the tests need " << kFace;
    EXPECT_TRUE(list.At(std::size_t(index)).trueType);
    EXPECT_EQ(list.Count(), faces.size()); // each face once
    for (const FontFace& face : faces) {
        const std::string name = face.font.FaceName();
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(face.font.faceName.back(), '\0');
        // A family made by several foundries is listed by its own name.
        EXPECT_EQ(FamilyOf(QString::fromStdString(name)).toStdString(), name);
    }
}

// The face lists of Text Setup and Text Alter show every installed name
// whole; a name longer than the list is as wide as it needs and the list
// scrolls sideways to it.
TEST_F(QtTextTest, TheFaceListsShowEveryNameWholeOrScrollToIt) {
    QtDesktop desktop;
    std::vector<std::string> names = FontList(desktop.InstalledFontFaces()).DisplayNames();
    // The longest name that a Windows face name of 32 characters holds beside its closing zero, in
    // a very wide letter. It is added last because the check after the loop measures the last row.
    const std::string longest(31, 'W');
    names.push_back(longest);
    for (const DialogTemplate* t : {&TextSetupDialogTemplate(), &TextAlterDialogTemplate()}) {
        CheckedDialog session{TransferBinding{}};
        QtTemplateDialog d(nullptr, *t, session);
        // Compares addresses, which works as long as the template functions return a reference to
        // the same object at each call.
        const ControlId faces = t == &TextSetupDialogTemplate() ? textdialogs::setup::kFaceList
                                                                : textdialogs::alter::kFaceList;
        d.SetListItems(faces, names);
        d.show();
        // Lets the pending show and layout events run, so that the widths measured below are those
        // of the dialog as shown.
        QCoreApplication::processEvents();
        auto* list = qobject_cast<QListWidget*>(d.ControlWidget(faces));
        ASSERT_NE(list, nullptr);
        const int shown = list->viewport()->width();
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            // What the item needs: its text and the room around it.
            const int needs = list->sizeHintForIndex(list->model()->index(i, 0)).width();
            const std::string name = t->name + " " + item->text().toStdString();
            EXPECT_GE(needs, list->fontMetrics().horizontalAdvance(item->text())) << name;
            EXPECT_GE(list->visualItemRect(item).width(), needs) << name << " is cut";
            // Installed names must fit without scrolling; the made-up longest one may be wider
            // than the list.
            if (item->text().toStdString() != longest) {
                EXPECT_LE(needs, shown) << name << ": the list is too narrow";
            }
        }
        const QRect widest = list->visualItemRect(list->item(list->count() - 1));
        // The scroll bar's maximum is how far the left edge can move, so adding the visible width
        // gives the furthest point that can be seen. A row of 400 in a view of 150 needs a maximum
        // of at least 250.
        EXPECT_GE(list->horizontalScrollBar()->maximum() + shown, widest.width()) << t->name;
        d.hide();
    }
}

TEST(QtFontFamilyTest, TheFoundryInBracketsIsNoPartOfTheFamily) {
    struct Case {
        const char* listed;
        const char* family;
    };
    // The foundry goes whatever its case and with a space before the closing bracket. An unclosed
    // bracket belongs to the name, and a name that is nothing but brackets stays whole, as no
    // family would be left.
    for (const Case& c : {Case{"C059 [urw]", "C059"}, Case{"Nimbus Sans [URW ]", "Nimbus Sans"},
                          Case{"DejaVu Sans", "DejaVu Sans"}, Case{"Odd [name", "Odd [name"},
                          Case{"[bracketed]", "[bracketed]"}, Case{"", ""}})
        EXPECT_EQ(FamilyOf(QString::fromUtf8(c.listed)).toStdString(), c.family) << c.listed;
}

// A positive height asks for the character cell, as a line of text needs
// it; a negative one for the characters themselves, whose cell is larger.
TEST_F(QtTextTest, APositiveHeightIsTheCellHeight) {
    for (const std::int16_t h : {12, 20, 33, 60}) {
        const RealisedFont font(Font(h));
        EXPECT_NEAR(font.Metrics().height, h, 1) << h;
        EXPECT_EQ(font.Metrics().height, font.Metrics().ascent + font.Metrics().descent);
        // The same number with a minus sign must give a taller cell: at 20 the characters take up
        // the 20 and the cell goes beyond it.
        EXPECT_GT(RealisedFont(Font(std::int16_t(-h))).Metrics().height, h);
    }
    // A height of 0 asks for the default size, a cell of about 16.
    EXPECT_NEAR(RealisedFont(Font(0)).Metrics().height, 16, 1);
}

TEST_F(QtTextTest, AWidthStretchesTheCharactersToThatAverageWidth) {
    const RealisedFont natural(Font(30));
    const int average = natural.Metrics().averageCharWidth;
    // Keeps half the average at 2 or more. A width of 0 would ask for the natural width and test
    // nothing.
    ASSERT_GT(average, 4);
    for (const int w : {average / 2, 2 * average}) {
        const RealisedFont stretched(Font(30, std::int16_t(w)));
        EXPECT_NEAR(stretched.Metrics().averageCharWidth, w, 1) << w;
        // Multiplies before dividing, since w / average in whole numbers would be 0 for the half
        // width. The twentieth allows for rounding along the word.
        EXPECT_NEAR(stretched.Width("Stretched"), natural.Width("Stretched") * w / average,
                    natural.Width("Stretched") / 20)
            << w;
        EXPECT_NEAR(stretched.Metrics().height, natural.Metrics().height, 1);
    }
}

// What typing draws, one character at a time where the extents say, is what
// a repaint draws of the whole line.
TEST_F(QtTextTest, TypingCharacterByCharacterDrawsTheWholeLineExactly) {
    // In Windows-1252 byte 0x80 is the euro sign and 0xE9 is an accented e, so bytes beyond ASCII
    // are covered, and AVA has pairs that many fonts kern. A letter from A to F or a digit
    // straight after an escape would be read as part of it.
    const std::string text = "Type fifty W\x80RDS, f\xE9te: AVA";
    for (const bool italic : {false, true}) {
        const LogicalFont logical = Font(26, 0, italic);
        QImage whole = image;
        {
            QtCanvas canvas(whole);
            canvas.SetTransparentBackground(true);
            canvas.SelectFont(logical);
            canvas.TextOut({10, 20}, text);
        }
        QImage typed = image;
        {
            QtCanvas canvas(typed);
            canvas.SetTransparentBackground(true);
            canvas.SelectFont(logical);
            const int overhang = canvas.GetTextMetrics().overhang;
            for (std::size_t n = 0; n < text.size(); ++n) {
                const int w0 = canvas.TextExtent(text.substr(0, n)).width;
                // An extent includes the italic lean once, at its end, but the next character
                // starts before that lean. With an extent of 30 and an overhang of 4 it goes to 10
                // + 30 - 4 = 36. The empty text before the first character has an extent of 0 and
                // no lean to take off.
                const int lean = n > 0 ? overhang : 0;
                canvas.TextOut({10 + w0 - lean, 20}, text.substr(n, 1));
            }
        }
        EXPECT_EQ(typed, whole) << "italic " << italic;
        // Two blank images would be equal too, so this makes sure that something was drawn.
        EXPECT_TRUE(Ink(whole).isValid());
    }
}

TEST_F(QtTextTest, ExtentsHoldTheItalicLeanOnce) {
    const RealisedFont upright(Font(40));
    const RealisedFont italic(Font(40, 0, true));
    EXPECT_EQ(upright.Metrics().overhang, 0);
    const int lean = italic.Metrics().overhang;
    EXPECT_GE(lean, 0);
    EXPECT_EQ(italic.Width(""), 0);
    // The extent reaches where a next character would start, and the lean.
    EXPECT_EQ(italic.Width("dl"), italic.CharacterStarts("dl ").back() + lean);
    // The ink of an italic line ends within the extent.
    QImage drawn = image;
    {
        QtCanvas canvas(drawn);
        canvas.SetTransparentBackground(true);
        canvas.SelectFont(Font(40, 0, true));
        canvas.TextOut({10, 10}, "Ill");
    }
    EXPECT_LE(Ink(drawn).right(), 10 + italic.Width("Ill"));
}

TEST_F(QtTextTest, AnOpaqueBackgroundFillsTheCellsAndATransparentOneLeavesThem) {
    for (const bool transparent : {true, false}) {
        QImage drawn = image;
        QtCanvas canvas(drawn);
        canvas.SetTransparentBackground(transparent);
        canvas.SelectFont(Font(20));
        canvas.SetTextColour(kBlack);
        canvas.TextOut({10, 10}, "o");
        // Inside the "o", a pixel the letter does not cover.
        const IntSize cell = canvas.TextExtent("o");
        // The point is halfway across the cell and two rows below its top, where a 20 high cell is
        // still above the small letter. It shows the grey underneath or the white of the filled
        // cell.
        EXPECT_EQ(drawn.pixel(10 + cell.width / 2, 10 + 2), transparent ? kGrey : 0xffffffff)
            << transparent;
    }
}

// "€" is byte 0x80, not Latin-1's control code.
TEST_F(QtTextTest, TextIsInTheWindowsCharacterSet) {
    QImage drawn = image;
    {
        QtCanvas canvas(drawn);
        canvas.SetTransparentBackground(true);
        canvas.SelectFont(Font(30));
        canvas.TextOut({10, 10}, "\x80");
    }
    QImage euro = image;
    {
        const RealisedFont font(Font(30));
        QPainter painter(&euro);
        painter.setFont(font.Font());
        painter.setPen(Qt::black);
        // QPainter places text by its baseline while TextOut takes the top of the cell, so the
        // ascent is added to bring both to the same rows.
        painter.drawText(QPoint(10, 10 + font.Metrics().ascent), QString(QChar(0x20AC)));
    }
    EXPECT_EQ(drawn, euro);
    EXPECT_TRUE(Ink(drawn).isValid());
    EXPECT_EQ(QStringToCp1252(QStringLiteral("5 €")), std::optional<std::string>("5 \x80"));
    // A Greek capital delta has no byte in Windows-1252; the conversion gives nothing rather than
    // a substitute.
    EXPECT_EQ(QStringToCp1252(QString(QChar(0x394))), std::nullopt);
}

// A quarter turn anticlockwise: the text runs upwards from the anchor.
TEST_F(QtTextTest, TheEscapementTurnsTheTextAboutItsAnchor) {
    LogicalFont turned = Font(20);
    // Counted in tenths of a degree, so 900 is 90 degrees.
    turned.escapement = 900;
    QImage drawn(120, 200, QImage::Format_RGB32);
    drawn.fill(kGrey);
    int width = 0;
    {
        QtCanvas canvas(drawn);
        canvas.SetTransparentBackground(true);
        canvas.SelectFont(turned);
        // Measured along the line, so for the turned text this is how far it reaches up the image.
        width = canvas.TextExtent("Upwards").width;
        canvas.TextOut({40, 150}, "Upwards");
    }
    const QRect ink = Ink(drawn);
    ASSERT_TRUE(ink.isValid());
    EXPECT_GT(ink.height(), ink.width());
    // The anchor is the top left corner of the unturned cell. After the turn the cell's height of
    // 20 runs to the right, from 40 to 60, and its width runs up from 150, which gives the four
    // bounds checked here.
    EXPECT_GE(ink.left(), 40);
    EXPECT_LE(ink.right(), 40 + 20);
    EXPECT_LE(ink.bottom(), 150);
    EXPECT_GE(ink.top(), 150 - width - 1);
}

TEST_F(QtTextTest, SetupDialogListsTheFacesAndOffersItalicForTrueTypeOnly) {
    FontFace trueType;
    trueType.font.SetFaceName(kFace);
    trueType.trueType = true;
    FontFace raster;
    raster.font.SetFaceName("Raster");
    const FontList fonts({trueType, raster});
    TextSettings current = TextSettings::Initial(fonts);
    TextSetupRecord record;
    TextSetupDialog session(record, fonts, current);
    QtTemplateDialog d(nullptr, TextSetupDialogTemplate(), session);
    // The session is handed to the dialog first and then started on it; the list and the starting
    // state of the italic box are looked at only after that.
    session.Start(d);
    auto* list = qobject_cast<QListWidget*>(d.ControlWidget(200));
    auto* italic = qobject_cast<QCheckBox*>(d.ControlWidget(120));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(italic, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text().toStdString(), kFace);
    EXPECT_TRUE(italic->isEnabled());
    // Setting the row from code signals the change as a click would. The session answers at once,
    // so the box and the current settings have changed without the dialog being closed.
    list->setCurrentRow(1);
    EXPECT_FALSE(italic->isEnabled());
    EXPECT_EQ(current.font.FaceName(), "Raster");
    // Going back must undo both effects, so the italic box is not left disabled by a visit to the
    // raster face.
    list->setCurrentRow(0);
    EXPECT_TRUE(italic->isEnabled());
    EXPECT_TRUE(current.trueType);
}

} // namespace
} // namespace zolt::qt
