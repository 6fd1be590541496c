/*
 * Builds the File and Edit popups that both editions put in their menu bars, with the parts that
 * differ passed in as parameters. Each call returns a new item that the caller owns and places in
 * its own bar.
 */
#include "resources/SharedMenus.h"

#include "resources/CommandIds.h"

namespace zolt {

namespace {
using Item = MenuItemTemplate;
constexpr bool kGrayed = true;
} // namespace

// New, Open, Printer Setup and Exit start available; saving, exporting and printing start grayed.
// The commands other than New and Open have the same ids in both editions.
MenuItemTemplate FilePopup(int newId, int openId) {
    using namespace commands;
    return Item::Popup(
        "&File", {
                     Item::Item(newId, "&New"),
                     Item::Item(openId, "&Open..."),
                     Item::Item(kSave, "&Save", kGrayed),
                     Item::Item(kSaveAs, "Save &as...", kGrayed),
                     Item::Item(kSavePostScript, "Save (Pos&tScript format)", kGrayed),
                     Item::Item(kSaveAsPostScript, "Save as (PostS&cript format)...", kGrayed),
                     Item::Item(kExportSvg, "Export as S&VG...", kGrayed),
                     Item::Item(kExportPng, "Export as PN&G...", kGrayed),
                     Item::Item(kExportPdf, "Export as P&DF...", kGrayed),
                     Item::Separator(),
                     Item::Item(kPrint, "&Print", kGrayed),
                     Item::Item(kPrinterSetup, "P&rinter Setup"),
                     Item::Separator(),
                     Item::Item(kExit, "&Exit"),
                 });
}

// The caller's clipboard text brings its own mnemonic, which should stay clear of U, R, C, O, P, D
// and E used by the other items. The 2.0 bar passes "Copy to &Windows Clipboard", grayed.
// Preferences is the one item that starts available whatever the caller passes.
MenuItemTemplate EditPopup(std::string clipboardText, bool clipboardGrayed) {
    using namespace commands;
    return Item::Popup("&Edit",
                       {
                           Item::Item(kUndo, "&Undo\tAlt+BackSpace", kGrayed),
                           Item::Item(kRedo, "&Redo\tCtrl+Y", kGrayed),
                           Item::Separator(),
                           Item::Item(kCut, "&Cut\tAlt+X", kGrayed),
                           Item::Item(kCopy, "C&opy\tAlt+C", kGrayed),
                           Item::Item(kCopyToClipboard, std::move(clipboardText), clipboardGrayed),
                           Item::Item(kPaste, "&Paste\tIns", kGrayed),
                           Item::Item(kDelete, "&Delete\tDel", kGrayed),
                           Item::Separator(),
                           Item::Item(kPreferences, "Pr&eferences..."),
                       });
}

} // namespace zolt
