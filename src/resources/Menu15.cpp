/*
 * Puts together the 1.5 edition's menu bar from the File and Edit popups both editions share and
 * from popups written out here. The result is returned by value and built anew on each call, so a
 * caller may change its copy freely.
 */
#include "resources/Menu15.h"

#include "resources/CommandIds15.h"
#include "resources/SharedMenus.h"

namespace zolt {

namespace {

using Item = MenuItemTemplate;
// Names the bool at the end of an item, which would say nothing as a bare true; !kGrayed spells
// out the opposite.
constexpr bool kGrayed = true;

} // namespace

MenuTemplate Menu15() {
    using namespace commands15;
    MenuTemplate menu;
    menu.name = "MAIN_MENU";
    // The order here is the order on the bar. File takes the ids of New and Open as arguments
    // because the editions differ in them: 101 and 102 here, 24331 and 24332 in the 2.0 edition.
    // CommandIds20.h must not be included here as well, or the plain names kNew and kOpen would
    // become ambiguous.
    menu.popups = {
        FilePopup(kNew, kOpen),
        EditPopup("Copy to &Windows clipboard", !kGrayed),
        Item::Popup("&Strokes",
                    {
                        Item::Item(kSetupBrushSimple, "D&raw Uniformly..."),
                        Item::Item(kSetupBrushComplex, "Dr&aw Variable..."),
                        Item::Separator(),
                        Item::Item(kAlterUniformly, "Alter &Uniformly...", kGrayed),
                        Item::Item(kAlterVariable, "Alter &Variable...", kGrayed),
                        Item::Item(kMoveStrokes, "&Move...", kGrayed),
                        Item::Item(kOutline, "&Outline...", kGrayed),
                    }),
        Item::Popup("&Text",
                    {
                        Item::Item(kTextSetup, "&Setup..."),
                        Item::Separator(),
                        Item::Item(kTextAlter, "&Alter...", kGrayed),
                        Item::Item(kTextMove, "&Move...", kGrayed),
                    }),
        Item::Popup("Se&lectors",
                    {
                        Item::Item(kSelectAll, "&Select All"),
                        Item::Item(kDeselectAll, "&De-select All"),
                        Item::Item(kToggleAll, "&Toggle All"),
                        Item::Separator(),
                        Item::Item(kDisplaySelectors, "D&isplay Selectors"),
                        Item::Item(kHideSelectors, "&Hide Selectors"),
                    }),
        Item::Item(kOptions, "O&ptions"),
        Item::Popup("&Help",
                    {
                        Item::Item(kViewManual, "&View Manual..."),
                        Item::Separator(),
                        Item::Item(kAbout, "&About"),
                    }),
    };
    return menu;
}

} // namespace zolt
