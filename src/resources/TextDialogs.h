#pragma once

#include "platform/DialogTemplate.h"

namespace zolt {

// TEXT_SETUP, "ZOLT - setup text": the face, height, weight, italic,
// underline and colour new text lines are typed in.
const DialogTemplate& TextSetupDialogTemplate();

// TEXT_ALTER, "ZOLT - alter text lines": a face and increments for the
// selected text lines.
const DialogTemplate& TextAlterDialogTemplate();

// TEXT_MOVE, "ZOLT - move text lines": shift and rotation.
const DialogTemplate& TextMoveDialogTemplate();

// TEXT_EDIT, "ZOLT - edit text lines": the text, at most 150 characters.
const DialogTemplate& TextEditDialogTemplate();

// TEXT_LOOK, "ZOLT - look at text line": a text line's font and colour.
const DialogTemplate& TextLookDialogTemplate();

} // namespace zolt
