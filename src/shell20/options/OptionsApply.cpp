/*
 * Converts the integer record of the dialog into the editor's working settings, then compares the
 * old and new settings to choose the smallest repaint.
 */
#include "shell20/options/OptionsApply.h"

namespace zolt {

WorkingOptions WorkingOptionsFrom(const OptionsRecord& record) {
    WorkingOptions working;
    working.gridSpacing = std::int16_t(record.gridSpacing);
    working.gridVisible = record.gridVisible != 0;
    working.gridSnap = record.gridSnap != 0;
    working.angleStep = record.angleStepDegrees * DegToRad;
    working.angleSnap = record.angleSnap != 0;
    working.backgroundIndex = record.backgroundIndex;
    return working;
}

OptionsPlan ApplyOptions(const OptionsRecord& record, bool frameOnlyBefore,
                         WorkingOptions& working) {
    // The old settings are copied before the next line overwrites them; otherwise both comparisons
    // below would find no change.
    const WorkingOptions before = working;
    working = WorkingOptionsFrom(record);

    OptionsPlan plan;
    plan.displayStep = std::uint8_t(record.displayStep);
    plan.frameOnly = record.frameOnly == 1;
    plan.backgroundChanged = working.backgroundIndex != before.backgroundIndex;
    // Spacing counts only while the grid shows: going from 20 to 30 with a hidden grid needs no
    // repaint.
    const bool gridChanged = working.gridVisible != before.gridVisible ||
                             (working.gridVisible && working.gridSpacing != before.gridSpacing);
    plan.repaintAllWindows = plan.backgroundChanged || gridChanged;
    plan.repaintActiveOnly = !plan.repaintAllWindows && plan.frameOnly != frameOnlyBefore;
    return plan;
}

} // namespace zolt
