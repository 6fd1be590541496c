#pragma once

#include "brush/BrushSettings.h"
#include "editor/DialogRecords.h"
#include "editor/InteractionState.h"
#include "editor/WorkingOptions.h"
#include "editor/preferences/Preferences.h"
#include "io/ObjectRegistry.h"
#include "model/ObjectCollection.h"
#include "platform/Desktop.h"

namespace zolt {

class RecoveryCopies;

// The program-wide records the editors of one program work with. The
// application object owns them; windows get this bundle of references.
struct EditorRecords {
    Desktop& desktop;
    InteractionState& state;
    BrushSettings& brushes;
    WorkingOptions& options;
    ObjectCollection& pasteBuffer;  // shared by all drawing windows
    const ObjectRegistry& registry; // the stream types of the drawing file
    DialogRecords& dialogs;         // the object dialogs' records and tool settings
    Preferences& preferences;       // ZOLT's own, kept between runs
    // The recovery copies of the program's drawings; none in most tests.
    RecoveryCopies* recovery = nullptr;
};

} // namespace zolt
