// Tab through every window, in each mode the walk reaches and on each page of its tabs.
// The focus chain follows the screen: along a row of boxes from left to right, down a
// column, so that what is typed lands in the box the user reads it in, and every box is in
// it. Tab and Shift+Tab, pressed from each stop as the user presses them, land on the next
// and the previous stop of that chain: no box's own rules send the focus elsewhere, so the
// keys never circle among a few boxes.

#include "RealBoxes.h"
#include "WindowWalk.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

using namespace fennick;
using namespace fennick::test;

namespace {

// A control Tab stops at as the window shows it now: one that hands its focus to another
// (a tab widget to its tab bar) is passed over for that one.
bool TabStop(const QWidget* w, const QWidget* window) {
    return w != window && w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
           w->isEnabled() && !w->focusProxy();
}

// A box the user types in (one that only shows a text is none).
bool IsBox(const QWidget* w) {
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w)) return !text->isReadOnly();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// A box, or a check or option box: what the screen is read along.
bool IsEntry(const QWidget* w) {
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return IsBox(w) || (button && button->isCheckable());
}

QString NameOf(const QWidget* w) {
    if (!w) return QStringLiteral("nothing");
    // The edit part of a combo box goes by the combo box's name.
    if (w->objectName().isEmpty() && w->parentWidget()) return w->parentWidget()->objectName();
    return w->objectName();
}

QRect OnScreen(const QWidget* w) {
    return {w->mapToGlobal(QPoint()), w->size()};
}

// The window's tab stops in the order of its focus chain.
QList<QWidget*> Chain(QWidget* window) {
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (TabStop(w, window)) chain << w;
    return chain;
}

// The steps of the chain from an entry to one left of it in the same row (their heights
// overlap by more than half) or above it in the same column (their widths do), and the
// boxes it leaves out.
QStringList OutOfOrder(QWidget* window) {
    const QList<QWidget*> chain = Chain(window);
    QStringList out;
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        const QWidget* from = chain[i];
        const QWidget* to = chain[i + 1];
        if (!IsEntry(from) || !IsEntry(to)) continue;
        const QRect a = OnScreen(from), b = OnScreen(to);
        const int rows = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
        const int columns = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
        if (2 * rows > std::min(a.height(), b.height()) && b.right() < a.left())
            out << NameOf(from) + QStringLiteral(" -> ") + NameOf(to) + QStringLiteral(" goes left");
        if (2 * columns > std::min(a.width(), b.width()) && b.bottom() < a.top())
            out << NameOf(from) + QStringLiteral(" -> ") + NameOf(to) + QStringLiteral(" goes up");
    }
    for (QWidget* w : OwnWidgets(window))
        if (IsBox(w) && w->isVisible() && w->isEnabled() && !w->focusProxy() && !chain.contains(w))
            out << NameOf(w) + QStringLiteral(" is not in the chain");
    return out;
}

// The stop the chain declares after (back: before) from, as the window stands now: of an
// exclusive group of option buttons only the one with the focus is a stop.
QWidget* NextStop(QWidget* window, QWidget* from, bool back) {
    for (QWidget* w = back ? from->previousInFocusChain() : from->nextInFocusChain(); w != from;
         w = back ? w->previousInFocusChain() : w->nextInFocusChain())
        if (TabStop(w, window)) return w;
    return from;
}

// The stop that has the focus (a part of a control goes by the control).
QWidget* Focused(QWidget* window) {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (TabStop(w, window)) return w;
    return QApplication::focusWidget();
}

// Puts the focus on from and presses Tab (back: Shift+Tab) there, as the user does; the stop
// the focus lands on, null when from does not keep the focus, the window itself when it does
// not stay active. A window manager may hand the activation on to a window it maps late: the
// press is made again once the window is active again.
QWidget* PressFrom(QWidget* window, QWidget* from, bool back) {
    for (int tries = 0; tries < 3 && MakeActive(window); ++tries) {
        if (Focused(window) != from) {
            from->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            QCoreApplication::processEvents();
        }
        if (QApplication::activeWindow() != window) continue;
        if (Focused(window) != from) return nullptr;
        QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() == window) return Focused(window);
    }
    return window;
}

// Presses Tab (back: Shift+Tab) from each stop of the chain in turn and lists the presses
// that land elsewhere than on the next (previous) stop.
QStringList WrongLandings(QWidget* window, bool back) {
    const QString key = back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab");
    QList<QWidget*> chain = Chain(window);
    if (back) std::reverse(chain.begin(), chain.end());
    QStringList out;
    for (QWidget* from : std::as_const(chain)) {
        QWidget* landed = PressFrom(window, from, back);
        QWidget* next = NextStop(window, from, back);
        if (landed == window)
            out << QStringLiteral("the window does not stay active");
        else if (!landed)
            out << NameOf(from) + QStringLiteral(" does not keep the focus: ") + NameOf(Focused(window)) +
                       QStringLiteral(" has it");
        else if (landed != next)
            out << key + QStringLiteral(" from ") + NameOf(from) + QStringLiteral(" lands on ") + NameOf(landed) +
                       QStringLiteral(", not on ") + NameOf(next);
    }
    return out;
}

TEST_F(WindowWalk, TabAndShiftTabGoThroughEveryBoxInScreenOrder) {
    QStringList wrong;
    QSet<QString> walked;
    walk([&](const QString& stop, QWidget* window) {
        walked << stop;
        const auto check = [&](const QString& where) {
            for (const QStringList& found :
                 {OutOfOrder(window), WrongLandings(window, false), WrongLandings(window, true)})
                for (const QString& fault : found) wrong << where + QStringLiteral(": ") + fault;
        };
        QList<QTabWidget*> tabs;
        for (QWidget* w : OwnWidgets(window))
            if (auto* t = qobject_cast<QTabWidget*>(w)) tabs << t;
        if (tabs.isEmpty()) check(stop);
        for (QTabWidget* t : tabs) {
            const int shown = t->currentIndex();
            for (int page = 0; page < t->count(); ++page) {
                t->setCurrentIndex(page);
                check(stop + QStringLiteral(", ") + t->tabText(page));
            }
            t->setCurrentIndex(shown);
        }
    });
    EXPECT_TRUE(walked.contains(QStringLiteral("Members")));
    EXPECT_EQ(wrong.join(u'\n').toStdString(), "");
}

}  // namespace
