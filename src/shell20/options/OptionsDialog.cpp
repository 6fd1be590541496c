/*
 * Builds the OPTIONS dialog around a caller's record and runs it modally. Number fields and check
 * boxes go through the transfer binding, while the background colour bypasses it: a list behaviour
 * writes the index straight into the record. The list and the swatch are painted by callbacks that
 * look colours up by index.
 */
#include "shell20/options/OptionsDialog.h"

#include "platform/Desktop.h"
#include "resources/OptionsDialog20.h"
#include "shell20/BackgroundColours.h"

#include <memory>
#include <string>
#include <vector>

namespace zolt {

namespace id = optionsdialog;

namespace {

// One empty item per background colour; none is selected.
class FillBackgroundList : public DialogBehaviour {
public:
    void Run(DialogControls& controls) override {
        // The strings are empty because the owner-draw callback gives the items their look; their
        // number has to match the colour table, since an item's position is the colour index.
        controls.SetListItems(id::kBackgroundList,
                              std::vector<std::string>(std::size_t(kBackgroundColourCount)));
    }
};

// The chosen colour becomes the record's background at once, Cancel or not.
class ChooseBackground : public DialogBehaviour {
public:
    explicit ChooseBackground(OptionsRecord& record) : record_(record) {}

    void Run(DialogControls& controls) override {
        const int chosen = controls.SelectedItem(id::kBackgroundList);
        // An index outside the table leaves the record and the swatch as they are. The check also
        // comes before the narrowing to 16 bits.
        if (chosen < 0 || chosen >= kBackgroundColourCount)
            return;
        record_.backgroundIndex = std::int16_t(chosen);
        controls.Repaint(id::kBackgroundSwatch);
    }

private:
    OptionsRecord& record_;
};

} // namespace

TransferBinding OptionsBinding(OptionsRecord& r) {
    TransferBinding binding;
    binding.Number(id::kGridSpacing, r.gridSpacing, kGridSpacingRange);
    binding.Check(id::kGridVisible, r.gridVisible);
    binding.Check(id::kGridSnap, r.gridSnap);
    binding.Number(id::kAngleStep, r.angleStepDegrees, kAngleStepRange);
    binding.Check(id::kAngleSnap, r.angleSnap);
    binding.Number(id::kDisplayStep, r.displayStep, kDisplayStepRange);
    binding.Check(id::kFrameOnly, r.frameOnly);
    return binding;
}

OptionsDialog::OptionsDialog(OptionsRecord& record) : CheckedDialog(OptionsBinding(record)) {
    OnStart(std::make_unique<FillBackgroundList>());
    On(id::kBackgroundList, ControlEvent::SelectionChanged,
       std::make_unique<ChooseBackground>(record));
    OwnerDrawn(id::kBackgroundList, [](int item) { return BackgroundColour(item); });
    // The callback captures the record by reference and reads the index when it paints, so a
    // repaint of the swatch is enough to show a new choice. The record must outlive the dialog.
    OwnerDrawn(id::kBackgroundSwatch,
               [&record](int) { return BackgroundColour(record.backgroundIndex); });
}

bool RunOptionsDialog(Desktop& desktop, const Window* owner, OptionsRecord& record) {
    OptionsDialog session(record);
    return desktop.RunDialog(owner, OptionsDialog20(), session) == DialogResult::Ok;
}

} // namespace zolt
