#pragma once

#include "brush/StrokeEditRecords.h"
#include "platform/DialogTemplate.h"

namespace zolt {

class Desktop;
class DrawingObject;
class Window;

// Commands 303 "&Alter Uniformly...", 304 "A&lter Variable..." and 306
// "&Outline..." of the strokes menu.
//
// Each Ask… runs its dialog modally over owner, the active drawing window,
// showing the values entered last time; the caller passes the template
// (StrokeAlterUniformly(), StrokeAlterVariable() or StrokeOutline() of
// resources/StrokeEditDialogs.h). OK remembers what was entered (and for the
// two alterations derives the increments) and answers true; Cancel changes
// nothing and answers false. The caller then applies the matching operation
// below to every selected stroke inside its editing frame (undo copies,
// modified, repaint):
//
//     if (AskOutline(desktop, window, StrokeOutline(), records.outline)) {
//         if (EditSelectedObjects(editor, EditedKind::Strokes, [&](DrawingObject& o) {
//                 ReshapeOutline(o, records.outline);
//             }))
//             ResetOutline(records.outline);
//     }
bool AskUniformAlteration(Desktop& desktop, const Window& owner, const DialogTemplate& dialog,
                          AlterUniformSettings& settings);
bool AskVariableAlteration(Desktop& desktop, const Window& owner, const DialogTemplate& dialog,
                           AlterVariableSettings& settings);
bool AskOutline(Desktop& desktop, const Window& owner, const DialogTemplate& dialog,
                OutlineEntry& entry);

// AlterUniformly with the increments, when any of them differs from 0.
void AlterUniformly(DrawingObject& object, const UniformAlteration& alteration);

// The colour, then the size, then the angle operation of the chosen
// attribute, each when one of its increments differs from 0; nothing when no
// attribute is chosen.
void AlterVariably(DrawingObject& object, const VariableAlteration& alteration);

// AddRemoveMarks, then Smooth, then CurveFit, each when its field asks for it.
void ReshapeOutline(DrawingObject& object, const OutlineEntry& entry);
// Once every selected stroke is reshaped, each field goes back to 0.
void ResetOutline(OutlineEntry& entry);

} // namespace zolt
