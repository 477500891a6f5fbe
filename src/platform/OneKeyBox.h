#pragma once
// Boxes that take one key (an age group that moves on after its key, a box of one letter):
// the key typed replaces what the box holds. A click leaves the caret after the text, where
// a box of one letter would take nothing more and the age group would grow into
// "40-495"; each window therefore lists such boxes and passes every key they get here
// before the box takes it. The Qt side of the platform (platform/ui) does the selecting.

class QKeyEvent;
class QWidget;

namespace fennick {

// Selects the whole text of box (a line edit) when the key types into it:
// a character, Backspace or Delete, with neither Ctrl nor Alt held. Other keys leave the
// box as it is.
void SelectForOneKey(QWidget* box, const QKeyEvent* event);

}  // namespace fennick
