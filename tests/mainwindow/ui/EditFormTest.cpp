/*
 * Tests the main record window over a three-record crusade that each test writes to disk and
 * opens. The record window is checked for its menu bar against the menu table, its named controls
 * and their kinds, and reading and writing controls by name. It is also checked for showing,
 * placement, moving between records, exit and error reporting. The fixture builds the alphabetical
 * index and loads the form before any test runs. Tests that need the window's activation call
 * show() first; the others work on the loaded but hidden form.
 */
#include "CrusadeOnDisk.h"
#include "FakePlatform.h"
#include "RecordBuilder.h"
#include "data/CrusadeFiles.h"
#include "data/DataStore.h"
#include "data/Errors.h"
#include "mainwindow/EditFormControls.h"
#include "mainwindow/MenuBar.h"
#include "mainwindow/ui/EditForm.h"
#include "views/Indexes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace fennick;
using namespace fennick::test;

namespace {

// The form is declared after t, so it is destroyed before the TestApp and the App it was built
// with.
class EditFormTest : public ::testing::Test {
protected:
    TestApp t;
    App& app = t.app;
    QString file;
    std::unique_ptr<EditForm> form;

    void SetUp() override {
        CrusadeSpec s;
        AttendeeRecord adams = Person("0013", "John", "Adams");
        adams.Decisions = "-S-------";
        s.records = {Person("0012", "Mary", "Smith"), adams, Person("0014", "Ruth", "Baker")};
        // The written records keep their order on file: Smith is record 1, Adams record 2 and
        // Baker record 3.
        file = WriteCrusade(t, t.path("data"), QStringLiteral("spring"), s);
        // An assertion failing here ends the test before the form is made, which is why TearDown
        // checks form for null.
        ASSERT_TRUE(OpenCrusade(app, file));
        IndexAlpha(app);  // Adams, Baker, Smith
        // load() fills the form before it is shown, so tests that never call show() still find a
        // record in the boxes.
        form = std::make_unique<EditForm>(app);
        form->load();
    }
    void TearDown() override {
        if (form) form->hide();
    }
    // Shows the window and lets its activation run.
    void show() {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTest::qWait(20);
    }
    // Names are passed as Latin-1, so only plain ASCII control names reach the form this way.
    QString text(const char* name) const { return form->text(QLatin1String(name)); }
    template <typename T>
    T* widget(const char* name) const {
        // qobject_cast yields null when the named object is not a T, so a wrong type shows up as a
        // null pointer.
        return qobject_cast<T*>(form->object(QLatin1String(name)));
    }
};

// The menus as the window shows them, in the format of the menu table.
void RenderMenu(const EditForm& form, const QList<QAction*>& actions, int depth, QStringList& out) {
    // Each action becomes one line, indented two spaces per depth. For example, an action X with
    // text Y, no shortcut, visible and enabled, at depth 1 renders as two spaces then X "Y".
    for (QAction* a : actions) {
        QString s = QString(depth * 2, u' ');
        if (a->isSeparator()) {
            s += QStringLiteral("---");
            if (!a->objectName().isEmpty()) s += u' ' + a->objectName();
        } else {
            s += a->objectName() + QStringLiteral(" \"") + a->text() + u'"';
        }
        const QString keys = a->shortcut().toString(QKeySequence::PortableText);
        if (!keys.isEmpty()) s += QStringLiteral(" [") + keys + u']';
        if (!a->isVisible()) s += QStringLiteral(" hidden");
        // Named actions are asked through the form, whose isEnabled covers a whole menu; unnamed
        // ones such as plain separators answer for themselves.
        if (!(a->objectName().isEmpty() ? a->isEnabled() : form.isEnabled(a->objectName())))
            s += QStringLiteral(" off");
        out << s;
        // A submenu's items follow its own line at one depth more, giving the depth-first order
        // the table walk also produces.
        if (a->menu()) RenderMenu(form, a->menu()->actions(), depth + 1, out);
    }
}

// Writes the same line format from the menu table; an empty parent stands for the top level of the
// bar.
void RenderTable(const QString& parent, int depth, QStringList& out) {
    for (const MenuEntry& e : MenuChildren(parent)) {
        QString s = QString(depth * 2, u' ');
        s += e.separator ? QStringLiteral("---") + (e.name.isEmpty() ? QString() : u' ' + e.name)
                         : e.name + QStringLiteral(" \"") + e.caption + u'"';
        if (!e.shortcut.isEmpty()) s += QStringLiteral(" [") + e.shortcut + u']';
        if (e.hidden) s += QStringLiteral(" hidden");
        // Edit Mode is out of use while a loaded crusade is shown in edit mode.
        if (!e.built || e.name == QStringLiteral("mnuEditMode")) s += QStringLiteral(" off");
        out << s;
        if (IsSubmenu(e.name)) RenderTable(e.name, depth + 1, out);
    }
}

TEST_F(EditFormTest, TheMenuBarIsBuiltFromTheTable) {
    QStringList shown, table;
    RenderMenu(*form, form->menuBar()->actions(), 0, shown);
    RenderTable(QString(), 0, table);
    // The sizes are compared first so the loop's index stays within both lists; the message counts
    // lines from 1.
    ASSERT_EQ(shown.size(), table.size());
    for (int i = 0; i < table.size(); ++i)
        EXPECT_EQ(shown[i].toStdString(), table[i].toStdString()) << "line " << i + 1;
}

TEST_F(EditFormTest, EveryControlOfTheRecordScreenIsThere) {
    struct Kind {
        const char* className;
        QStringList names;
    };
    // inherits() matches base classes too, so any subclass of QAbstractButton or QFrame passes its
    // row.
    const Kind kinds[] = {
        {"QLineEdit", {"RNum",          "FName",      "LName",
                       "Address",       "City",       "State",
                       "Zip",           "Phone",      "Age",
                       "Advertising",   "IntLevel",   "Visits",
                       "WorkerCode",    "Attendance", "Attend",
                       "Last",          "Decisions",  "MapCode",
                       "BaptDate",      "BirthDate",  "txtEmail",
                       "RecordCounter", "SearchBox",  "EntInd",
                       "SDAIdent",      "MtgNum",     "boxVisitInterest",
                       "boxVisitVisits"}},
        {"QComboBox", {"RelPref"}},
        {"QPlainTextEdit", {"Notes"}},
        {"QCheckBox",
         {"MailList", "Class", "Baptized", "chkMarkToVisit", "AutoUpdateVisits", "Dec(0)", "Dec(1)", "Dec(2)", "Dec(3)",
          "Dec(4)", "Dec(5)", "Dec(6)", "Dec(7)", "Dec(8)"}},
        {"QLabel",
         {"RecordPos", "EditLabel", "FndNameBx", "lblNextFieldBtn", "SearchBoxLabel", "ReturnToPreviewMsg",
          "MtgNumLabel", "AddNameLabel", "Label_MailListFocus", "Label17", "VisitsLabel", "IntLabel", "lblBapDate",
          "BaptDateLbl", "MapCodeLbl", "ClassLbl", "lBaptized", "lBDate"}},
        {"QAbstractButton", {"ChgRec(0)",   "ChgRec(1)",    "ChgRec(2)", "ChgRec(3)",     "btnMark",   "btnGoTo",
                             "btnGlobal",   "btnAddName",   "btnDelete", "btnUndelete",   "btnSDA",    "btnUndo",
                             "btnAttend",   "btnViewFile",  "btnExcel",  "btnStats",      "btnPrayer", "btnSaveNew",
                             "btnSaveExit", "btnCancelNew", "ShowAll",   "btnVisitUpdate"}},
        {"QGroupBox", {"frameVisit"}},
        {"QFrame", {"Line1", "Line2"}},
        {"QWidget", {"lblShowButtonLabels"}},
    };
    for (const Kind& k : kinds)
        for (const QString& name : k.names) {
            QObject* o = form->object(name);
            ASSERT_NE(o, nullptr) << name.toStdString();
            EXPECT_TRUE(o->inherits(k.className)) << name.toStdString() << " is a " << o->metaObject()->className();
            EXPECT_EQ(o->objectName(), name);
            EXPECT_TRUE(form->has(name));
        }
    // has() answers false for an unknown name, while the setters and isVisible stop a test build
    // (see the next test).
    EXPECT_FALSE(form->has(QStringLiteral("NoSuchControl")));
    for (const char* hidden : {"btnSaveNew", "btnSaveExit", "btnCancelNew", "ShowAll", "MtgNum", "MtgNumLabel",
                               "AddNameLabel", "ReturnToPreviewMsg", "frameVisit", "Label_MailListFocus"})
        EXPECT_FALSE(form->isVisible(QLatin1String(hidden))) << hidden;
    // The religion box starts with 14 choices.
    EXPECT_EQ(form->items(QStringLiteral("RelPref")).size(), 14);
    EXPECT_EQ(form->text(QStringLiteral("lblShowButtonLabels")), kButtonLabelsCaption);
}

TEST_F(EditFormTest, TheNameListIsTheWindowsControls) {
    for (const QString& name : EditFormControlNames()) {
        QObject* o = form->object(name);
        ASSERT_NE(o, nullptr) << name.toStdString();
        EXPECT_EQ(o->objectName(), name);
    }
    // A name the window does not have stops a test build instead of being ignored.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The names are misspelt on purpose, to reach the check for unknown names.
    EXPECT_DEATH(form->setText(QStringLiteral("SerachBox"), QString()), "no control SerachBox");
    EXPECT_DEATH((void)form->isVisible(QStringLiteral("mnuExitt")), "no control mnuExitt");
}

TEST_F(EditFormTest, ControlsAndMenusByName) {
    // A menu item's name takes setText too, which changes the caption of its action.
    form->setText(QStringLiteral("mPrCut"), QStringLiteral("Printer Cutoff Point (Meeting 4)"));
    EXPECT_EQ(form->action(QStringLiteral("mPrCut"))->text(), QStringLiteral("Printer Cutoff Point (Meeting 4)"));

    // A recent-file item stays hidden until it is made visible, and it is enabled once shown.
    form->setText(QStringLiteral("mnuRecentFile(1)"), file);
    form->setVisible(QStringLiteral("mnuRecentFile(1)"), true);
    EXPECT_TRUE(form->action(QStringLiteral("mnuRecentFile(1)"))->isVisible());
    EXPECT_TRUE(form->isEnabled(QStringLiteral("mnuRecentFile(1)")));

    // Menus are enabled and disabled as a whole.
    form->setEnabled(QStringLiteral("mnuFilterS"), false);
    EXPECT_FALSE(form->isEnabled(QStringLiteral("mnuFilterS")));
    EXPECT_FALSE(form->menu(QStringLiteral("mnuFilterS"))->isEnabled());
    form->setEnabled(QStringLiteral("mnuFilterS"), true);
    EXPECT_TRUE(form->isEnabled(QStringLiteral("mnuFilterS")));
    form->setEnabled(QStringLiteral("ChgRec(1)"), false);
    EXPECT_FALSE(widget<QWidget>("ChgRec(1)")->isEnabled());

    form->setBackColor(QStringLiteral("Zip"), kHighlightColour);
    EXPECT_EQ(widget<QLineEdit>("Zip")->palette().color(QPalette::Base), QColor(255, 192, 128));
    form->setBackColor(QStringLiteral("Zip"), kWindowBackground);
    EXPECT_EQ(widget<QLineEdit>("Zip")->palette().color(QPalette::Base),
              QApplication::palette(widget<QLineEdit>("Zip")).color(QPalette::Base));
    form->setForeColor(QStringLiteral("Phone"), kRed);
    EXPECT_EQ(widget<QLineEdit>("Phone")->palette().color(QPalette::Text), QColor(255, 0, 0));
    form->setBold(QStringLiteral("Address"), true);
    EXPECT_TRUE(widget<QLineEdit>("Address")->font().bold());

    // The loop ends on 0, and value 2 reads back as 2, so the box keeps more than checked and
    // unchecked.
    for (int v : {1, 2, 0}) {
        form->setValue(QStringLiteral("Dec(2)"), v);
        EXPECT_EQ(form->value(QStringLiteral("Dec(2)")), v);
    }
    // text() gives back the CR LF as it was set, while the label itself shows only the line feed.
    const QString title = QStringLiteral("Attendance for \r\nMtg:  7");
    form->setText(QStringLiteral("EditLabel"), title);
    EXPECT_EQ(text("EditLabel"), title);
    EXPECT_EQ(widget<QLabel>("EditLabel")->text(), QStringLiteral("Attendance for \nMtg:  7"));

    // setItems leaves the box's current text alone even when it is not among the new choices.
    form->setText(QStringLiteral("RelPref"), QStringLiteral("Friends"));
    form->setItems(QStringLiteral("RelPref"), {QStringLiteral("SDA"), QStringLiteral("Other")});
    EXPECT_EQ(text("RelPref"), QStringLiteral("Friends"));
    EXPECT_EQ(form->items(QStringLiteral("RelPref")), (QStringList{"SDA", "Other"}));

    form->setText(QStringLiteral("FName"), QStringLiteral("Theodora"));
    // Start 2 and length 3 in "Theodora" select the letters e, o, d.
    form->setSelection(QStringLiteral("FName"), 2, 3);
    EXPECT_EQ(form->selectionStart(QStringLiteral("FName")), 2);
    EXPECT_EQ(widget<QLineEdit>("FName")->selectedText(), QStringLiteral("eod"));
}

TEST_F(EditFormTest, ShowingTheWindowShowsTheRecordAndItsCaptions) {
    // Decision names map onto boxes one lower: name 2 captions Dec(1). Adams' decisions
    // "-S-------" set their second place, so Dec(1) reads 1 and Dec(0) reads 0.
    app.settings.DecisionNames[2] = QStringLiteral("Sabbath Keeper");
    app.view.CurIndexPos = 1;
    show();
    EXPECT_EQ(text("RNum"), QStringLiteral("0013"));
    // Index position 1 of the three records, Adams, is shown.
    EXPECT_EQ(text("RecordCounter"), QStringLiteral("1 of 3"));
    EXPECT_EQ(text("mPrCut"), QStringLiteral("Printer Cutoff Point (Meeting 0)"));
    EXPECT_EQ(text("Dec(1)"), QStringLiteral("Sabbath Keeper"));
    EXPECT_EQ(form->value(QStringLiteral("Dec(1)")), 1);
    EXPECT_EQ(form->value(QStringLiteral("Dec(0)")), 0);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Fennick Edit Screen: spring")));

    // Another window of the program took over and moved on; showing the window again
    // reads the record at the current position, unless the attendance editor had it.
    form->hide();
    app.view.CurIndexPos = 3;
    // After the attendance editor the record kept is the one already shown (0013), and the mode
    // goes back to edit. Only the next showing reads position 3, Smith, record 0012.
    app.program.ScreenMode = QStringLiteral("attendupdate");
    show();
    EXPECT_EQ(text("RNum"), QStringLiteral("0013"));
    EXPECT_EQ(app.program.ScreenMode, QStringLiteral("edit"));
    form->hide();
    show();
    EXPECT_EQ(text("RNum"), QStringLiteral("0012"));
}

// The window opens centred on the screen with the room of a title bar above it, so that
// its frame stays within the screen whatever title bar the window manager gives it (which is
// not known before the window is first shown). It comes back to where it stood whenever
// another window (the attendance screen, the report window) hid it: its place is set as its
// own, so a window manager does not place it anew when it is shown again.
TEST_F(EditFormTest, OpensCentredAndKeepsItsPlace) {
    // The test assumes 40 pixels for the title bar. For example, with a screen area from 0 to 1000
    // and a height of 700, the frame's top sits near 500 - (40 + 700) / 2 = 130, within 2 pixels.
    constexpr int kTitleBarRoom = 40;
    show();
    const QRect room = form->screen()->availableGeometry();
    const int top = form->frameGeometry().top();
    EXPECT_GE(top, room.top());
    EXPECT_NEAR(top + (kTitleBarRoom + form->height()) / 2, room.center().y(), 2);
    // WA_Moved is set once the place is the window's own, so a window manager leaves it where it
    // stands when the window is shown again.
    EXPECT_TRUE(form->testAttribute(Qt::WA_Moved));
    // The window itself, not its frame: a window manager tells the frame again a while after
    // the window is shown again.
    const auto standsAt = [&](const QRect& place) {
        return QTest::qWaitFor([&] { return form->geometry() == place; }, 2000);
    };
    // The zero offset checks a plain hide and show; the second moves the window 25 pixels down
    // first.
    for (const QPoint& moved : {QPoint(0, 0), QPoint(0, 25)}) {
        const QRect place = form->geometry().translated(moved);
        form->move(form->pos() + moved);
        ASSERT_TRUE(standsAt(place));  // the user's move is over before another window opens
        // Hides the window the way another window of the program does before it opens.
        form->setWindowVisible(false);
        QTest::qWait(10);
        show();
        EXPECT_TRUE(standsAt(place)) << "placed anew";
    }
}

TEST_F(EditFormTest, ReturningFromAnotherWindowKeepsWhatWasTyped) {
    app.view.CurIndexPos = 2;  // Baker, record 3
    show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* first = widget<QLineEdit>("FName");
    first->setFocus();
    first->selectAll();
    QTest::keyClicks(first, QStringLiteral("Rutha"));
    // typedChanges stays true until the typed name is written.
    EXPECT_TRUE(form->typedChanges());

    QWidget other;
    other.setWindowTitle(QStringLiteral("Another window of the program"));
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Coming back from another window writes the typed name to record 3 on file and clears
    // typedChanges, while the box keeps the text.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::qWait(20);
    EXPECT_EQ(text("FName"), QStringLiteral("Rutha"));
    EXPECT_EQ(ReadRecord(app, 3).FName.trimmed(), "Rutha");
    EXPECT_FALSE(form->typedChanges());
}

TEST_F(EditFormTest, NavigationButtonsAndKeys) {
    app.view.CurIndexPos = 1;
    show();
    // Alphabetical positions here are 1 Adams (0013), 2 Baker (0014) and 3 Smith (0012); each step
    // below is checked against them.
    QTest::mouseClick(widget<QWidget>("ChgRec(2)"), Qt::LeftButton);
    EXPECT_EQ(text("RNum"), QStringLiteral("0014"));
    QTest::mouseClick(widget<QWidget>("ChgRec(3)"), Qt::LeftButton);
    EXPECT_EQ(text("RNum"), QStringLiteral("0012"));
    form->action(QStringLiteral("mnuPreviousRec"))->trigger();
    EXPECT_EQ(text("RNum"), QStringLiteral("0014"));
    form->action(QStringLiteral("mnuNextRecord"))->trigger();
    EXPECT_EQ(text("RNum"), QStringLiteral("0012"));
    QTest::mouseClick(widget<QWidget>("ChgRec(0)"), Qt::LeftButton);
    EXPECT_EQ(text("RNum"), QStringLiteral("0013"));
}

TEST_F(EditFormTest, RightClickOnTheBackgroundPopsUpTheEditMenu) {
    show();
    // The point (5, 5) lies on the background, away from the record boxes.
    QTest::mouseClick(form->centralWidget(), Qt::RightButton, {}, QPoint(5, 5));
    QMenu* edit = form->menu(QStringLiteral("mnuEdit"));
    EXPECT_TRUE(edit->isVisible());
    edit->close();
    // A left click on the background after the menu is closed does not bring it back.
    QTest::mouseClick(form->centralWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(edit->isVisible());
}

TEST_F(EditFormTest, ClosingInAddModeAnsweredStayKeepsTheWindow) {
    show();
    app.crusade.AddMode = true;
    form->setVisible(QStringLiteral("MtgNum"), true);
    int asked = 0;
    // The hook answers as the user who chooses to stay, so both close() and Exit give up.
    app.hooks.cancelAddMode = [&] {
        ++asked;
        app.msg.MsgAnswer = QStringLiteral("dontexit");
    };
    EXPECT_FALSE(form->close());
    form->action(QStringLiteral("mnuExit"))->trigger();
    EXPECT_EQ(asked, 2);
    // QMainWindow::isVisible is named outright because the form's own isVisible(name) hides it.
    EXPECT_TRUE(form->QMainWindow::isVisible());
    EXPECT_FALSE(form->ended());
    EXPECT_TRUE(app.crusade.file.isOpen());
}

TEST_F(EditFormTest, ExitWritesTheCrusadeAndEndsTheProgram) {
    show();
    app.settings.LastMeeting = 11;
    form->action(QStringLiteral("mnuExit"))->trigger();
    EXPECT_TRUE(form->ended());
    EXPECT_EQ(form->exitCode(), 0);
    EXPECT_FALSE(form->QMainWindow::isVisible());
    EXPECT_FALSE(app.crusade.file.isOpen());
    // The crusade's .inf file holds the last meeting on its third line, written as " 11".
    EXPECT_EQ(FileLines(t.path("data/spring.inf")).value(2), " 11");
}

TEST_F(EditFormTest, AFailingMenuCommandIsReportedOnceAndTheWindowGoesOn) {
    show();
    // The first message shown while the dialogs fail is the About message; the error report is the
    // second.
    t.dialogs.fail(err::PermissionDenied, QStringLiteral("Permission denied"));
    form->action(QStringLiteral("mnuAbout"))->trigger();
    ASSERT_EQ(t.dialogs.messages().size(), 2);
    // The report names the error number, the program and the text carried by the failure.
    EXPECT_EQ(t.dialogs.messages().last(),
              QStringLiteral("Error #  70 was generated by Fennick95 Error: \r\nPermission denied"));
    form->action(QStringLiteral("mnuAbout"))->trigger();
    EXPECT_EQ(t.dialogs.messages().size(), 3);
    // The second run adds only the About message, the same as the first, so the failure did not
    // carry over.
    EXPECT_EQ(t.dialogs.messages().last(), t.dialogs.messages().first()) << "the same command works again";
    EXPECT_FALSE(form->ended());
    EXPECT_TRUE(form->QMainWindow::isVisible());
}

TEST_F(EditFormTest, NoErrorLeavesACommand) {
    // run() reports an error thrown by the command and the window goes on. A ProgramEnd ends it,
    // and its number becomes the exit code.
    form->run([] { throw VbError(err::FileNotFound, QStringLiteral("File not found")); });
    EXPECT_EQ(t.dialogs.messages().last(),
              QStringLiteral("Error #  53 was generated by Fennick95 Error: \r\nFile not found"));
    EXPECT_FALSE(form->ended());
    form->run([] { throw ProgramEnd{3}; });
    EXPECT_TRUE(form->ended());
    EXPECT_EQ(form->exitCode(), 3);
}

TEST_F(EditFormTest, TheWindowFitsASmallScreen) {
    // Both the least size the layout asks for and the size the form is given must fit 1366 by 740.
    const QSize least = form->minimumSizeHint();
    EXPECT_LE(least.width(), 1366);
    EXPECT_LE(least.height(), 740);
    EXPECT_LE(form->width(), 1366);
    EXPECT_LE(form->height(), 740);
}

}  // namespace
