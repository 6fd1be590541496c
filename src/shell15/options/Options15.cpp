/*
 * Runs the 1.5 options dialog on a record and copies the grid part of that record into the working
 * options.
 */
#include "shell15/options/Options15.h"

#include "model/CheckedDialog.h"
#include "model/TransferBinding.h"
#include "platform/Desktop.h"
#include "resources/Dialogs15.h"

namespace zolt {

bool RunOptions15Dialog(Desktop& desktop, const Window* owner, Options15Record& record) {
    namespace id = options15;
    TransferBinding binding;
    // The spacing is limited to 1 to 64, so it fits the 16 bits ApplyOptions15 casts it to.
    binding.Number(id::kGridSpacing, record.gridSpacing, 1, 64);
    binding.Check(id::kGridVisible, record.gridVisible);
    binding.Check(id::kDragSnap, record.dragSnap);
    binding.Number(id::kDisplayStep, record.displayStep, 1, 9);
    binding.Check(id::kFrameOnly, record.frameOnly);
    CheckedDialog session(std::move(binding));
    return desktop.RunDialog(owner, Options15(), session) == DialogResult::Ok;
}

// displayStep and frameOnly are not passed on; they stay in the record.
void ApplyOptions15(const Options15Record& record, WorkingOptions& working) {
    working.gridSpacing = std::int16_t(record.gridSpacing);
    working.gridVisible = record.gridVisible != 0;
    working.gridSnap = record.dragSnap != 0;
}

} // namespace zolt
