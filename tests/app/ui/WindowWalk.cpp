/*
 * Builds a small crusade on disk, shows the program's windows over it and hands each one to the
 * test's visit callback. SetUp writes three names, a zip line and a member to a temporary folder,
 * opens and indexes the crusade, then shows the main window. walk puts the main window through its
 * modes, opens each window the crusade owner names, and ends with dialogs run through visitModal.
 * Before each step it primes the fake dialogs with answers, and after each step it clears them so
 * unused answers cannot reach the next stop. TearDown drops the windows and then flushes deferred
 * deletes.
 */
#include "WindowWalk.h"

#include "ModalGuard.h"
#include "RecordBuilder.h"
#include "app/ui/CrusadeWindows.h"
#include "app/ui/ProgramWindows.h"
#include "data/CrusadeFiles.h"
#include "data/SideFiles.h"
#include "mainwindow/ui/EditForm.h"
#include "platform/ui/QtDialogs.h"
#include "reportwindow/ui/FamilyMem.h"
#include "reportwindow/ui/PrintReports.h"
#include "reportwindow/ui/SelIntFm.h"
#include "views/Indexes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace fennick::test {

namespace {

// ASSERT_NE returns only from this helper, so a missing or non-button object fails the test while
// the caller carries on.
void Click(QObject* button) {
    auto* b = qobject_cast<QAbstractButton*>(button);
    ASSERT_NE(b, nullptr);
    b->click();
}

// A click on the name of the first line of the report window's page, which opens that name
// on the main window while the page is set to edit.
void ClickFirstName(PrintReports& report) {
    auto* info = qobject_cast<QPlainTextEdit*>(report.object(QStringLiteral("Info")));
    ASSERT_NE(info, nullptr);
    QTextCursor c(info->document()->findBlockByNumber(0));
    // Eleven characters into the first block is taken as a point inside the name. The click goes
    // to the viewport at the centre of that character's cursor rectangle, because the viewport is
    // the widget that receives the text edit's mouse events.
    c.setPosition(c.block().position() + 11);
    QTest::mouseClick(info->viewport(), Qt::LeftButton, {}, info->cursorRect(c).center());
}

}  // namespace

WindowWalk::WindowWalk() = default;
WindowWalk::~WindowWalk() = default;

void WindowWalk::SetUp() {
    CrusadeSpec s;
    AttendeeRecord gone = Person("0015", "Gail", "Gone");
    gone.WorkerCode = "##";
    s.records = {Person("0012", "Mary", "Smith"), Person("0013", "John", "Adams"), gone};
    s.zips = {"62701     IL00Springfield       2"};
    s.members = {MemberEntry("0301", "Baker", "Ruth")};
    // A fatal failure here makes gtest skip the test body.
    ASSERT_TRUE(OpenCrusade(app, WriteCrusade(t, t.path("data"), QStringLiteral("spring"), s)));
    IndexAlpha(app);
    windows = std::make_unique<ProgramWindows>(app);
    windows->main().load();
    windows->main().show();
    // The wait means the first visit sees a window that is already mapped.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows->main()));
    // The walk answers No to whatever the windows ask on the way.
    t.dialogs.otherwise(AnsNo);
    // TearDown pairs this with allow(false).
    ModalGuard::allow(true);
}

void WindowWalk::TearDown() {
    ModalGuard::allow(false);
    windows.reset();
    // This flush frees the widgets that the windows' destruction queued with deleteLater before
    // the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<QWidget*> OwnWidgets(QWidget* window) {
    QList<QWidget*> out;
    // findChildren is recursive, so it also returns the widgets of child windows. Their window()
    // is their own window, so this filter drops them.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window) out << w;
    return out;
}

void WindowWalk::visitModal(const QString& stop, const Visit& visit, const std::function<void()>& open) {
    bool reached = false;
    // The timer fires from the event loop that the modal's exec runs inside open(), so the active
    // modal widget at that moment is the one open() started.
    QTimer::singleShot(0, [&] {
        QPointer<QWidget> w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr) << stop.toStdString();
        reached = true;
        visit(stop, w);
        // QPointer covers a visit that deletes the dialog. reject ends its exec so that open()
        // returns.
        if (auto* d = qobject_cast<QDialog*>(w.data()); d && d->isVisible()) d->reject();
    });
    open();
    EXPECT_TRUE(reached) << stop.toStdString();
    t.dialogs.clear();
}

void WindowWalk::walk(const Visit& visit) {
    EditForm& main = windows->main();
    visit(QStringLiteral("main window"), &main);
    // Triggering mnuVisits a second time leaves visit entry again.
    main.action(QStringLiteral("mnuVisits"))->trigger();
    EXPECT_TRUE(main.isVisible(QStringLiteral("frameVisit")));
    visit(QStringLiteral("main window, entering visits"), &main);
    main.action(QStringLiteral("mnuVisits"))->trigger();
    t.dialogs.clear();

    // The typed answer is what the add-records prompt takes.
    t.dialogs.type(QStringLiteral("5"));  // the meeting of the new names
    main.action(QStringLiteral("mnuAddRecords"))->trigger();
    EXPECT_TRUE(app.crusade.AddMode);
    visit(QStringLiteral("main window, adding names"), &main);
    t.dialogs.clear();
    // Cancelling asks about the unsaved name first.
    t.dialogs.answer(AnsYes);  // leave the name unsaved
    Click(main.object(QStringLiteral("btnCancelNew")));
    EXPECT_FALSE(app.crusade.AddMode);
    t.dialogs.clear();

    // OK answers the message the undelete view raises, and ShowAll leaves that view.
    t.dialogs.answer(AnsOK);
    main.action(QStringLiteral("munUndeleteRec"))->trigger();
    EXPECT_EQ(app.view.ReportKind, QStringLiteral("undelete"));
    visit(QStringLiteral("main window, deleted names"), &main);
    Click(main.object(QStringLiteral("ShowAll")));
    t.dialogs.clear();

    app.hooks.openPrintReports();
    ASSERT_NE(PrintReports::current(), nullptr);
    ClickFirstName(*PrintReports::current());
    EXPECT_TRUE(app.mainWindow.EditFromPreview);
    visit(QStringLiteral("main window, beside the preview"), &main);
    Click(PrintReports::current()->object(QStringLiteral("CloseBut")));
    t.dialogs.clear();
    // This makes sure the main window stands again before the next stop.
    main.show();

    // The crusade's windows, each opened as the program opens it; one the program does not
    // open from here is shown as its owner builds it.
    CrusadeWindows& owner = windows->crusadeWindows();
    // Names that are missing here fall through to showing the owner's window directly.
    const QHash<QString, std::function<void()>> openers = {
        {QStringLiteral("AttendFieldUpdate"), [this] { app.hooks.showAttendanceUpdate(); }},
        {QStringLiteral("AttendF"),
         [this] {
             // The attendance screen reads the meeting from this preset answer.
             app.msg.MsgAnswer = QStringLiteral("3");  // the meeting
             app.hooks.showAttendanceScreen();
         }},
        {QStringLiteral("PrintReports"), [this] { app.hooks.openPrintReports(); }},
        {QStringLiteral("BlankFrm"), [this] { app.hooks.showCrusadeStatistics(); }},
        {QStringLiteral("EditZip"), [this] { app.hooks.showZipEditor(); }},
        {QStringLiteral("ZipCnt"), [this] { app.hooks.showZipEditor(); }},
        {QStringLiteral("frmTab"), [this] { app.hooks.showPreferences(); }},
        {QStringLiteral("Members"), [this] { app.hooks.showMembers(); }},
    };
    for (const QString& name : owner.names()) {
        // value() gives an empty std::function for a missing key, and that tests false.
        if (const auto open = openers.value(name))
            open();
        else
            owner.window(name)->show();
        QWidget* w = owner.find(name);
        EXPECT_TRUE(w && w->isVisible()) << name.toStdString();
        if (w) visit(name, w);
        owner.closeAll();
        // The flush makes sure the closed windows are deleted before the next name is opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        t.dialogs.clear();
        main.show();
    }

    // The dialogs, each while it runs.
    visitModal(QStringLiteral("attendance filters"), visit, [this] { app.hooks.showAttendanceFilters(); });
    visitModal(QStringLiteral("decision picker"), visit, [this] { app.hooks.showDecisionPicker(1); });
    visitModal(QStringLiteral("appointment"), visit, [this] { app.hooks.showAppointment(); });
    visitModal(QStringLiteral("visit code"), visit, [this] { app.hooks.enterVisitCode(); });
    visitModal(QStringLiteral("interest picker"), visit, [this, &main] {
        // The picker gets a copy, not CurRecord itself.
        AttendeeRecord rec = app.crusade.CurRecord;
        SelIntFm::pick(app, rec, &main);
    });
    visitModal(QStringLiteral("household editor"), visit, [this, &main] {
        // value(1) is the second index entry, or an empty QByteArray if there is none.
        QList<QByteArray> family = {app.view.ReportIndex.value(1)};
        FamilyMem::edit(app, family, &main);
    });
    // boxes is captured by reference, so it must outlive the modal that runs inside visitModal.
    QtDialogs boxes(&main);
    visitModal(QStringLiteral("input box"), visit, [&boxes] {
        boxes.inputBox({QStringLiteral("Enter the Item to search for"), std::nullopt, {}, {}});
    });
}

}  // namespace fennick::test
