/*
 * RealBoxes hooks FakeDialogs so that each recorded dialog also appears as a real Qt window, and
 * real modal windows are allowed while a RealBoxes exists. Message boxes go through ShowInRealBox;
 * other dialogs show as a plain box that accepts itself after 30 ms. ShowInRealBox waits for the
 * modal message box, opens its details, and measures its frame and visible buttons against the
 * screen's available area before closing it. The activation helpers report whether a window
 * actually became active.
 */
#include "RealBoxes.h"

#include "ModalGuard.h"
#include "platform/ui/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace fennick::test {

RealBoxes::RealBoxes(FakeDialogs& dialogs, QWidget* over) : dialogs_(dialogs) {
    ModalGuard::allow(true);
    // The QPointer becomes null if the window is destroyed, so the box is then shown without a
    // parent instead of over a dangling one.
    dialogs_.onShow = [window = QPointer<QWidget>(over)](const FakeDialogs::Shown& shown) {
        if (shown.kind == FakeDialogs::Kind::Message) {
            ShowInRealBox({shown.text, shown.buttons, shown.icon, shown.title, shown.defaultButton, shown.about},
                          window);
            return;
        }
        QMessageBox box(window);
        box.setText(shown.text);
        QTimer::singleShot(30, &box, &QMessageBox::accept);
        box.exec();
    };
}

RealBoxes::~RealBoxes() {
    // The hook is removed before modals are disallowed, so no later dialog tries to open a real
    // window.
    dialogs_.onShow = nullptr;
    ModalGuard::allow(false);
}

bool ShownBox::fits() const {
    return room.contains(frame) &&
           std::all_of(buttons.cbegin(), buttons.cend(), [this](const QRect& b) { return room.contains(b); });
}

ShownBox ShowInRealBox(const MessageBoxSpec& spec, QWidget* over) {
    ShownBox seen;
    // Looks for the box until it stands on the screen, however long its showing takes.
    QTimer look;
    look.setInterval(20);
    // The box runs its own modal event loop inside messageBox below, so the timer is started
    // before that blocking call and polls from within that loop.
    QObject::connect(&look, &QTimer::timeout, [&seen, &look] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        look.stop();
        (void)QTest::qWaitForWindowExposed(box);
        for (QAbstractButton* b : box->buttons()) {
            if (box->buttonRole(b) != QMessageBox::ActionRole) continue;
            b->click();  // "Show Details..."
            seen.details = true;
        }
        // Gives the box time to settle after its details open, so the geometry read next is its
        // final size.
        QTest::qWait(50);
        seen.frame = box->frameGeometry();
        seen.text = box->text();
        seen.room = box->screen()->availableGeometry();
        for (QAbstractButton* b : box->buttons())
            if (b->isVisible()) seen.buttons << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
        // Closing the box ends the blocking messageBox call, and ShowInRealBox returns what was
        // measured.
        box->done(QDialog::Rejected);
    });
    look.start();
    QtDialogs(over).messageBox(spec);
    return seen;
}

bool ActivateFromAnotherProgram(QWidget* window) {
    // Another window is made active first, so that the window is then activated from elsewhere
    // rather than already being active.
    QWidget other;
    other.show();
    other.activateWindow();
    if (!QTest::qWaitForWindowActive(&other)) return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

bool MakeActive(QWidget* window) {
    // At most five rounds of raising and activating, each waiting up to two seconds for the window
    // to become active.
    for (int tries = 0; tries < 5 && QApplication::activeWindow() != window; ++tries) {
        window->raise();
        window->activateWindow();
        if (QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000)) QTest::qWait(20);
    }
    return QApplication::activeWindow() == window;
}

}  // namespace fennick::test
