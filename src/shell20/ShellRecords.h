#pragma once

#include "brush/BrushSettings.h"
#include "io/ObjectRegistry.h"
#include "model/ObjectCollection.h"
#include "platform/Desktop.h"
#include "shell20/InteractionState.h"
#include "shell20/WorkingOptions.h"

namespace zolt {

// The program-wide records every window of the 2.0 edition works with. The
// application object owns them; windows get this bundle of references.
struct ShellRecords {
    Desktop& desktop;
    InteractionState& state;
    BrushSettings& brushes;
    WorkingOptions& options;
    ObjectCollection& pasteBuffer;  // shared by all drawing windows
    const ObjectRegistry& registry; // the stream types of the drawing file
};

} // namespace zolt
