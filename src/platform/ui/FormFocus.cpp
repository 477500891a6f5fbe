/*
 * Tracks focus moves relative to one watched object. For each move it reports whether focus
 * arrived at or left that object, and whether the window on the other side shows one of the
 * program's own forms. moved() must see every focus change, because it keeps the previous object
 * between calls.
 */
#include "platform/FormFocus.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QWindow>

namespace fennick {

namespace {

// Whether the window shows one of the program's own forms.
bool IsProgramForm(const QObject* object) {
    const auto* window = qobject_cast<const QWindow*>(object);
    // Popups, tooltips, standard Qt dialogs, menus, the widget named "HelpWindow" and windows that
    // back no top-level widget are all not forms.
    if (!window || window->type() == Qt::Popup || window->type() == Qt::ToolTip) return false;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() != window) continue;
        if (qobject_cast<QMessageBox*>(top) || qobject_cast<QInputDialog*>(top) || qobject_cast<QFileDialog*>(top) ||
            qobject_cast<QAbstractPrintDialog*>(top) || qobject_cast<QProgressDialog*>(top) ||
            qobject_cast<QColorDialog*>(top) || qobject_cast<QFontDialog*>(top) || qobject_cast<QMenu*>(top))
            return false;
        return top->objectName() != QStringLiteral("HelpWindow");
    }
    return false;
}

}  // namespace

FocusMove FormFocus::moved(const QObject* mine, QObject* now) {
    const QObject* previous = previous_;
    previous_ = now;
    FocusMove move;
    // The previous object is still updated here, so the next call compares against it.
    if (!mine || previous == now) return move;
    move.arrived = now == mine;
    move.left = previous == mine;
    // On arrival the window just left is judged; otherwise the window focus went to.
    move.form = IsProgramForm(move.arrived ? previous : now);
    return move;
}

}  // namespace fennick
