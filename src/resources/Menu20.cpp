/*
 * Builds the menu bar of the 2.0 frame and its two accelerator tables as templates. Menu20 takes
 * the File and Edit popups from the shared menu code and the others from the local helpers, then
 * puts them in bar order. Items and keys are tied together by the command ids they both use: the
 * shortcut after the tab in a label is text, while the key itself comes from the tables at the
 * end, so a changed shortcut has to be changed in both places. No state is kept, and each call
 * builds a new template.
 */
#include "resources/Menu20.h"

#include "platform/Keys.h"
#include "resources/CommandIds20.h"
#include "resources/SharedMenus.h"

namespace zolt {

namespace {

using Item = MenuItemTemplate;
// Names the bare true in the item calls below. It sets how an item starts, and the template says
// nothing about when that changes.
constexpr bool kGrayed = true;

// Each tool is a command of its own, and the simple and complex forms of a brush are two separate
// tools. No tool starts grayed.
Item ToolsPopup() {
    using namespace commands;
    return Item::Popup("&Tools",
                       {
                           Item::Item(kPointerTool, "&Pointer"),
                           Item::Item(kSkewTool, "&Skew"),
                           Item::Separator(),
                           Item::Item(kCalligraphicBrushSimple, "&Calligraphic Brush (simple)"),
                           Item::Item(kCalligraphicBrushComplex, "Calli&graphic Brush (complex)"),
                           Item::Item(kNormalBrushSimple, "&Normal Brush (simple)"),
                           Item::Item(kNormalBrushComplex, "Nor&mal Brush (complex)"),
                           Item::Separator(),
                           Item::Item(kRectangleTool, "&Rectangle"),
                           Item::Item(kRoundedRectangleTool, "R&ounded Rectangle"),
                           Item::Item(kEllipseTool, "&Ellipse"),
                           Item::Separator(),
                           Item::Item(kLineTool, "&Line"),
                           Item::Separator(),
                           Item::Item(kTextTool, "&Text Line"),
                           Item::Separator(),
                           Item::Item(kCutStrokeTool, "Cu&t Stroke"),
                           Item::Item(kJoinStrokesTool, "&Join Strokes"),
                           Item::Item(kLookTool, "Loo&k at Brush Mark"),
                       });
}

// Setup, Alter and Move of one kind of object, as the Shapes and Lines
// sub-menus have them.
Item KindPopup(const char* text, int setup, int alter, int move) {
    // Setup can be chosen from the start, while Alter and Move start grayed. The three ids are
    // plain ints told apart by position alone, so a swapped pair would still compile and send the
    // wrong command.
    return Item::Popup(text, {
                                 Item::Item(setup, "&Setup..."),
                                 Item::Separator(),
                                 Item::Item(alter, "&Alter...", kGrayed),
                                 Item::Item(move, "&Move...", kGrayed),
                             });
}

// Strokes and Text are written out because they have items that KindPopup does not offer; Shapes
// and Lines differ just in their caption and ids, so they share it.
Item ObjectsPopup() {
    using namespace commands;
    // Strokes have two setups, one for each brush form, two ways to alter and an outline command.
    // The setups are the ones that start available.
    Item strokes =
        Item::Popup("&Strokes", {
                                    Item::Item(kSetupBrushSimple, "&Setup Brush (simple)..."),
                                    Item::Item(kSetupBrushComplex, "S&etup Brush (complex)..."),
                                    Item::Separator(),
                                    Item::Item(kAlterUniformly, "&Alter Uniformly...", kGrayed),
                                    Item::Item(kAlterVariable, "A&lter Variable...", kGrayed),
                                    Item::Item(kMoveStrokes, "&Move...", kGrayed),
                                    Item::Item(kOutline, "&Outline...", kGrayed),
                                });
    // Text has the same three items as KindPopup, then Edit in a section of its own.
    Item text = Item::Popup("&Text", {
                                         Item::Item(kTextSetup, "&Setup..."),
                                         Item::Separator(),
                                         Item::Item(kTextAlter, "&Alter...", kGrayed),
                                         Item::Item(kTextMove, "&Move...", kGrayed),
                                         Item::Separator(),
                                         Item::Item(kTextEdit, "&Edit...", kGrayed),
                                     });
    return Item::Popup("&Objects", {
                                       std::move(strokes),
                                       KindPopup("S&hapes", kShapeSetup, kShapeAlter, kShapeMove),
                                       KindPopup("&Lines", kLineSetup, kLineAlter, kLineMove),
                                       std::move(text),
                                   });
}

// All three items start grayed, select and toggle included, so the whole popup offers nothing
// until they are enabled.
Item SelectorsPopup() {
    using namespace commands;
    return Item::Popup("Se&lectors", {
                                         Item::Item(kSelectAll, "&Select All", kGrayed),
                                         Item::Item(kDeselectAll, "&De-select All", kGrayed),
                                         Item::Item(kToggleAll, "&Toggle All", kGrayed),
                                     });
}

// Zoom to Selection is the one item here that starts grayed. The shortcuts in the labels have
// their working counterparts in ViewHotKeys.
Item ViewPopup() {
    using namespace commands;
    return Item::Popup("&View",
                       {
                           Item::Item(kZoomIn, "Zoom &In\tCtrl++"),
                           Item::Item(kZoomOut, "Zoom &Out\tCtrl+-"),
                           Item::Item(kActualSize, "&Actual Size\tCtrl+0"),
                           Item::Separator(),
                           Item::Item(kZoomToDrawing, "Zoom to &Drawing\tCtrl+9"),
                           Item::Item(kZoomToSelection, "Zoom to &Selection\tCtrl+8", kGrayed),
                       });
}

// These four are the popup's fixed items; the list of open drawing windows follows them, so it is
// not part of the template.
Item WindowsPopup() {
    using namespace commands;
    return Item::Popup("&Windows", {
                                       Item::Item(kCascade, "&Cascade"),
                                       Item::Item(kTile, "&Tile"),
                                       Item::Item(kArrangeIcons, "Arrange &Icons"),
                                       Item::Item(kCloseAll, "Close &All"),
                                   });
}

Item HelpPopup() {
    using namespace commands;
    return Item::Popup("&Help", {
                                    Item::Item(kViewManual, "&View Manual..."),
                                    Item::Separator(),
                                    Item::Item(kAbout, "&About"),
                                });
}

} // namespace

MenuTemplate Menu20() {
    MenuTemplate menu;
    menu.name = "ZOLT";
    // The order is fixed by more than looks. Counting from 0, File is 0, Objects 4, Options 6 and
    // Windows 7, which is the value of kChildMenuPosition. Options counts as a position although
    // it is a single item without a popup. An entry added or removed before Windows needs that
    // constant changed too.
    menu.popups = {FilePopup(commands::kNew, commands::kOpen),
                   EditPopup("Copy to &Windows Clipboard", kGrayed),
                   ViewPopup(),
                   ToolsPopup(),
                   ObjectsPopup(),
                   SelectorsPopup(),
                   Item::Item(commands::kOptions, "O&ptions"),
                   WindowsPopup(),
                   HelpPopup()};
    return menu;
}

std::vector<AcceleratorTemplate> EditHotKeys() {
    using Kind = AcceleratorTemplate::Kind;
    using namespace commands;
    // Names the optional last field of an entry. It is what separates Ctrl+Shift+Z for redo from
    // Ctrl+Z for undo, as both have the same kind and character.
    constexpr bool kWithShift = true;
    // Several keys may lead to one command: undo has Alt+Backspace and Ctrl+Z, redo has Ctrl+Y and
    // Ctrl+Shift+Z. The first five entries and Ctrl+Y match the shortcuts written in the Edit
    // popup's labels.
    return {
        {Kind::AltCharacter, int(Key::Backspace), kUndo},
        {Kind::AltCharacter, 'x', kCut},
        {Kind::AltCharacter, 'c', kCopy},
        {Kind::VirtualKey, int(Key::Insert), kPaste},
        {Kind::VirtualKey, int(Key::Delete), kDelete},
        // The keys every program has today, beside the ones above.
        {Kind::ControlCharacter, 'z', kUndo},
        {Kind::ControlCharacter, 'y', kRedo},
        {Kind::ControlCharacter, 'z', kRedo, kWithShift},
        {Kind::ControlCharacter, 'x', kCut},
        {Kind::ControlCharacter, 'c', kCopy},
        {Kind::ControlCharacter, 'v', kPaste},
        {Kind::ControlCharacter, 'a', kSelectAll},
    };
}

std::vector<AcceleratorTemplate> ViewHotKeys() {
    using Kind = AcceleratorTemplate::Kind;
    // Zoom In is listed twice so that it works whether or not Shift is held on a keyboard with
    // plus above the equals sign.
    return {
        // Ctrl+= is Ctrl++ without Shift.
        {Kind::ControlCharacter, '+', commands::kZoomIn},
        {Kind::ControlCharacter, '=', commands::kZoomIn},
        {Kind::ControlCharacter, '-', commands::kZoomOut},
        {Kind::ControlCharacter, '0', commands::kActualSize},
        {Kind::ControlCharacter, '9', commands::kZoomToDrawing},
        {Kind::ControlCharacter, '8', commands::kZoomToSelection},
    };
}

} // namespace zolt
