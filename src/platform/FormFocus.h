#pragma once
// How a window of the program takes a move of the focus between top-level windows. The
// focus coming back to it from another of the program's own forms activates it, and the
// focus going from it to one deactivates it. The boxes that stand for the system's dialogs
// (message, input, file, printer, progress, colour and font boxes), the help window, which
// stands for a program of its own, menus and tool tips are no forms of the program: the
// focus going to one and back is neither. The windows are the QWindows the focus moves
// between; the Qt side of the platform (platform/ui) tells the forms from the rest.

#include <QObject>
#include <QPointer>

namespace fennick {

struct FocusMove {
    bool arrived = false;  // the focus came to the window
    bool left = false;     // the focus went from the window
    bool form = false;     // from, or to, another of the program's own forms
    bool activates() const { return arrived && form; }
    bool deactivates() const { return left && form; }
};

class FormFocus {
public:
    // The focus has moved to now (null for none of the program's windows): the move as the
    // window mine takes it.
    FocusMove moved(const QObject* mine, QObject* now);

private:
    QPointer<QObject> previous_;
};

}  // namespace fennick
