/*
 * Selects a line edit's whole text when a printable key, Backspace or Delete arrives without Ctrl
 * or Alt, so that the key replaces or erases the entry.
 */
#include "platform/OneKeyBox.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace fennick {

void SelectForOneKey(QWidget* box, const QKeyEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(box);
    if (!edit || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return;
    const bool erases = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    const bool types = !event->text().isEmpty() && event->text().at(0).isPrint();
    if (erases || types) edit->selectAll();
}

}  // namespace fennick
