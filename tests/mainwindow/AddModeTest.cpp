/*
 * Tests the main window's add-name mode end to end. Each test opens a data file of attendee
 * records, queues dialog answers and typed text, runs the window's menu, button and key handlers
 * against app and screen, and then checks the records on disk, the view's index, the settings and
 * the boxes on screen. AddModeTest supplies helpers that start adding with a meeting number, build
 * the record a new entry should become, and check both window layouts. PreRegistrationTest adds a
 * pre-registration file beside the data file. Answers must be queued before the handler that shows
 * their dialog, and looped cases reopen the data so earlier writes do not leak into later ones.
 */
#include "WindowFixture.h"
#include "data/Errors.h"
#include "data/LostCrusade.h"
#include "data/Text.h"
#include "mainwindow/AddMode.h"
#include "mainwindow/DeleteUndo.h"
#include "mainwindow/EditFormControls.h"
#include "mainwindow/FieldEntry.h"
#include "mainwindow/FilterCommands.h"
#include "mainwindow/Marks.h"
#include "mainwindow/Navigation.h"
#include "mainwindow/SaveRecord.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <functional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace fennick;
using namespace fennick::test;

namespace {

// Expected when a typed meeting number is refused; MeetingPrompt expects it only for a non-empty
// answer that does not start adding.
const QString kInvalidMeeting =
    S("The Meeting number you entered is invalid.\r\nYou must select a Meeting Number between 1 and 40");
// Asked after the incomplete-record question is answered No; its default button is the second one.
const QString kCancelQuestion = S("You are exiting this record without saving it.\r\nIs this what you want to do?");
// 0031 is the number of an existing record in People, so only the case that types that number sees
// this message.
const QString kDuplicate =
    S("0031 is a duplicate record number\r\nThe Registration Number will be reset.\r\n\r\nYou must enter a different "
      "Number.");
// Shown by save and exit when the last name box is empty; Yes saves the entry anyway.
const QString kIncomplete = S("This record appears to be incomplete.\r\nAre you sure you want to save it?");

// In alphabetical order: Adams, Allen, Baker, Brown, Smith (record 1, shown).
QList<AttendeeRecord> People() {
    // The first record has a mark, a printed card, a team, a decision and notes, so tests can tell
    // whether any of them leaks into a new entry typed while it is shown.
    return {Rec("0012", "Mary", "Smith")
                .nights("1-1-1")
                .mark(1)
                .card(-1)
                .team("05")
                .decisions("1--------")
                .notes("Asked for a visit"),
            Rec("0007", "Al", "Adams"), Rec("0020", "Ann", "Allen"), Rec("0031", "Bob", "Baker"),
            Rec("0044", "Bea", "Brown")};
}

// SetUp opens People for every test, so each one starts with five records on disk and the first
// record shown.
struct AddModeTest : WindowFixture {
    void SetUp() override { open(People()); }
    // The meeting number is queued before the click because the command asks for it with an input
    // dialog.
    void startAdding(const char* meeting) {
        dialogs().type(S(meeting));
        mnuAddRecords_Click(*app, screen);
    }
    // The record a new entry of meeting m becomes with these boxes typed.
    AttendeeRecord NewName(const char* rnum, const char* first, const char* last, int m) const {
        // ClearRecord gives the blank base. The attendance string has 40 dashes, with the last
        // digit of the meeting at index m-1. For m=12, index 11 gets '2', which is what
        // NewEntryScreen expects in its Attendance box.
        AttendeeRecord r;
        ClearRecord(r);
        r.RNum = rnum;
        r.FName = first;
        r.LName = last;
        QByteArray nights(40, '-');
        nights[m - 1] = Ansi(Plain(m)).back();
        r.Attendance = nights;
        r.Attend = "1";
        r.Last = qint16(m);
        r.MailList = 1;
        r.MarkToVisit = 1;  // the mark box keeps the state of the record shown before
        return r;
    }
    // The flag and the visible and enabled states are checked together, so a test fails if either
    // the state or the screen is only half switched to adding.
    bool inAddLayout() const {
        return app->crusade.AddMode && screen.isVisible(S("MtgNum")) && screen.isVisible(S("btnSaveNew")) &&
               !screen.isVisible(S("SearchBox")) && !screen.isVisible(S("ChgRec(2)")) &&
               !screen.isEnabled(S("mnuRecords")) && !screen.isEnabled(S("btnDelete"));
    }
    // Adds two checks that only edit mode restores: the colour of Line1 and focus on the search
    // box.
    bool inEditLayout() const {
        return !app->crusade.AddMode && !screen.isVisible(S("MtgNum")) && !screen.isVisible(S("btnSaveNew")) &&
               screen.isVisible(S("SearchBox")) && screen.isVisible(S("ChgRec(2)")) &&
               screen.isEnabled(S("mnuRecords")) && screen.isEnabled(S("btnDelete")) &&
               screen.get(S("Line1")).fore == 0xC00000 && screen.focused() == S("SearchBox");
    }
};

TEST_F(AddModeTest, MeetingPrompt) {
    struct Case {
        const char* answer;
        int confirm;  // 0: no question expected, else the answer to it
        bool started;
        qint16 lastMeeting;
    };
    // The prompt's default of 5 is the file's last meeting. 6, the next meeting, starts without a
    // question. 9 skips ahead, so a question is asked. 0, 41, text, an overlong number and an
    // empty answer are refused, and LastMeeting stays 5. "6th" is taken as 6 from its leading
    // digits.
    const Case cases[] = {
        {"5", 0, true, 5},   {"6", 0, true, 6},    {"9", AnsYes, true, 9}, {"9", AnsNo, false, 5}, {"0", 0, false, 5},
        {"41", 0, false, 5}, {"abc", 0, false, 5}, {"99999", 0, false, 5}, {"", 0, false, 5},      {"6th", 0, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Reopening per case resets LastMeeting, AddMode and the first record's boxes before each
        // answer is tried.
        open(People());
        type("FName", "Maria");  // typed before the command: saved whatever the answer
        dialogs().type(S(c.answer));
        // The confirmation answer is queued after the typed number, matching the order in which
        // the two dialogs are shown.
        if (c.confirm) dialogs().answer(c.confirm);
        mnuAddRecords_Click(*app, screen);

        const auto& prompt = dialogs().shown().at(0);
        EXPECT_TRUE(prompt.text.startsWith(S("Enter the Meeting Number\r\n\r\nHELPFUL HINT- Remember the F2")));
        EXPECT_EQ(prompt.title, S("Add Names"));
        EXPECT_EQ(prompt.defaultText, S("5"));
        // The first record was saved with the typed first name before the prompt, even in the
        // cases where adding never starts.
        EXPECT_EQ(onDisk(1).FName.trimmed(), QByteArray("Maria"));
        QStringList messages;
        // An empty answer and a No to the confirmation end silently; only a refused non-empty
        // answer gets the invalid-number message.
        if (c.confirm)
            messages << S(
                "The last meeting was: 5\r\nThe next meeting should be Meeting Number: 6\r\n"
                "You have entered Meeting Number: 9.\r\n\r\nIs this what you want to do?");
        else if (!c.started && *c.answer)
            messages << kInvalidMeeting;
        EXPECT_EQ(dialogs().messages(), messages);
        EXPECT_EQ(inAddLayout(), c.started);
        EXPECT_EQ(app->crusade.AddMode, c.started);  // an early end leaves AddMode as it was
        EXPECT_EQ(app->settings.LastMeeting, c.lastMeeting);
        EXPECT_EQ(text("MtgNum"), c.started ? Plain(c.lastMeeting) : QString());
        // The first decision box is cleared by a new entry; otherwise it still shows the first
        // record's decision.
        EXPECT_EQ(screen.value(S("Dec(0)")), c.started ? 0 : 1);
    }
    // AddMode set before the command (an empty data file was opened) stays set.
    app->crusade.AddMode = true;
    startAdding("");
    EXPECT_TRUE(app->crusade.AddMode);
}

TEST_F(AddModeTest, NewEntryScreen) {
    // Setting LastMeeting to 12 makes 12 accepted without the skip-ahead question.
    app->settings.LastMeeting = 12;
    startAdding("12");

    for (const char* box : {"RNum", "FName", "LName", "Address", "City", "State", "Zip", "Phone", "Age", "RelPref",
                            "IntLevel", "Visits", "Notes", "BaptDate", "MapCode", "BirthDate", "txtEmail"})
        EXPECT_EQ(text(box), QString()) << box;
    // Defaults of a blank entry. The attendance string holds the last digit of meeting 12 at
    // position 12, and the counters show 6, one past the five records.
    const QList<QPair<const char*, const char*>> texts = {{"Advertising", "......."},
                                                          {"WorkerCode", "00"},
                                                          {"Decisions", "---------"},
                                                          {"Attendance", "-----------2----------------------------"},
                                                          {"Attend", "1"},
                                                          {"Last", "12"},
                                                          {"RecordCounter", "6"},
                                                          {"RecordPos", "6"},
                                                          {"lblNextFieldBtn", "Total Records"}};
    for (const auto& [box, value] : texts) EXPECT_EQ(text(box), S(value)) << box;
    for (const char* box : {"Dec(0)", "Dec(8)", "Class"}) EXPECT_EQ(screen.value(S(box)), 0) << box;
    EXPECT_EQ(screen.value(S("MailList")), 1);
    EXPECT_EQ(screen.value(S("chkMarkToVisit")), 1);  // Smith's mark stays
    // Attend is a two-byte field, so the stored "1" is padded with a blank.
    EXPECT_EQ(app->crusade.CurRecord.Attend.bytes(), QByteArray("1 "));
    EXPECT_EQ(app->crusade.CurRecord.Last, 12);
    EXPECT_EQ(screen.caption(), S("Fennick Add Name Screen: Spring Crusade (Meeting # 12)"));
    EXPECT_EQ(screen.focused(), S("RNum"));

    EXPECT_TRUE(inAddLayout());
    // The add layout colours Line2 dark blue, while the edit layout's Line1 check uses dark red.
    EXPECT_EQ(screen.get(S("Line2")).fore, 0x000080u);
    EXPECT_TRUE(screen.isEnabled(S("mnuEditMode")));
    EXPECT_FALSE(screen.isEnabled(S("mnuAddRecords")));
    // These boxes are hidden only while adding; edit mode shows them again.
    for (const char* hidden : {"BaptDate", "Visits", "IntLevel", "MapCode", "BirthDate", "EditLabel", "Class"})
        EXPECT_FALSE(screen.isVisible(S(hidden))) << hidden;
}

TEST_F(AddModeTest, NoCrusadeInUseStartsMeetingOneWithoutAsking) {
    // A crusade just created has no view yet; its read starts add mode through the hook.
    InstallAddModeHooks(*app);
    // With no file open and an empty view, reading the current record fails and the installed hook
    // starts adding at meeting 1 without a prompt.
    app->crusade.FileIsOpen = false;
    app->view.clear();
    EXPECT_FALSE(ReadCurrentRecord(*app));
    EXPECT_TRUE(inAddLayout());
    EXPECT_TRUE(dialogs().shown().empty());
    EXPECT_EQ(text("MtgNum"), S("1"));
    EXPECT_EQ(text("Attendance"), S("1---------------------------------------"));
}

TEST_F(AddModeTest, AnEmptiedViewOfACrusadeInUseAsksForTheMeeting) {
    // Every name deleted: the crusade stays loaded and the meeting is asked as usual.
    InstallAddModeHooks(*app);
    app->view.clear();
    // Here the file stays open, so the hook asks for the meeting number and needs an answer
    // queued.
    dialogs().type(S("3"));
    EXPECT_FALSE(ReadCurrentRecord(*app));
    EXPECT_TRUE(app->crusade.FileIsOpen);
    EXPECT_TRUE(inAddLayout());
    EXPECT_EQ(text("MtgNum"), S("3"));
}

TEST_F(AddModeTest, SaveAndNewAppendsAndKeysTheView) {
    startAdding("5");
    type("RNum", "0500");
    type("FName", "Jane");
    type("LName", "Doe");
    // Saving appends record 6, adds it to the view's index and blanks the boxes for the next
    // entry.
    btnSaveNew_Click(*app, screen);

    EXPECT_EQ(app->crusade.RecCount, 6);
    EXPECT_EQ(recordsOnDisk(), 6);
    // Comparing the encoded bytes checks every field against what NewName predicts, including
    // fields left blank.
    EXPECT_EQ(onDisk(6).encode(), NewName("0500", "Jane", "Doe", 5).encode());
    ASSERT_EQ(app->view.ReportCount, 6);
    // An index key is built from the record number, the first five letters of the last name in
    // capitals, the first two letters of the first name, and the record number right-aligned in
    // four places: "0500" + "DOE  " + "JA" + "   6".
    EXPECT_EQ(app->view.ReportIndex[6], QByteArray("0500DOE  JA   6"));
    // PrevRecord is set to the record just written, which later commands use as the record shown
    // before.
    EXPECT_EQ(app->crusade.PrevRecord, onDisk(6));
    // The next entry is ready.
    EXPECT_TRUE(inAddLayout());
    EXPECT_EQ(text("FName"), QString());
    EXPECT_EQ(text("RecordCounter"), S("7"));
    EXPECT_EQ(text("RecordPos"), S("7"));

    // No last name: "Unknown" without a question, and the next reserved number.
    btnSaveNew_Click(*app, screen);
    EXPECT_TRUE(dialogs().messages().isEmpty());
    EXPECT_EQ(onDisk(7).encode(), NewName("0101", "", "Unknown", 5).encode());
    EXPECT_EQ(app->view.ReportIndex[7], QByteArray("0101UNKNO     7"));
    EXPECT_EQ(app->settings.ReservedNumber, 101);
}

TEST_F(AddModeTest, RefusedSaveTakesTheSlotBack) {
    const QByteArray smith = onDisk(1).encode();
    startAdding("5");
    const AttendeeRecord shownBefore = app->crusade.CurRecord;  // Smith, record 1
    type("LName", "Doe");
    // A non-numeric last meeting makes btnSaveNew refuse the save, which must undo the slot
    // reserved for the new record.
    type("Last", "x");  // not a meeting number: the save is refused
    btnSaveNew_Click(*app, screen);
    EXPECT_EQ(app->crusade.RecCount, 5);
    EXPECT_EQ(recordsOnDisk(), 5);
    EXPECT_EQ(app->view.ReportCount, 5);
    // The index keeps its size from before the entry, and the current position and record number
    // point back at the record shown before.
    EXPECT_EQ(app->view.ReportIndex.size(), 6);
    EXPECT_EQ(app->view.CurIndexPos, 5);
    EXPECT_EQ(app->crusade.CurRecNo, 1);
    // The record shown before is untouched in memory, its notes included, so the refused entry did
    // not merge into it.
    EXPECT_EQ(app->crusade.CurRecord, shownBefore);
    EXPECT_EQ(app->crusade.CurRecord.Notes.trimmed(), QByteArray("Asked for a visit"));
    // The typed boxes stay, so the user can correct the entry and save again.
    EXPECT_EQ(text("LName"), S("Doe"));  // the entry stays to be corrected

    // Corrected, the entry is saved as a new record with nothing of the record before.
    type("Last", "5");
    btnSaveNew_Click(*app, screen);
    EXPECT_EQ(recordsOnDisk(), 6);
    // The first record's card flag (-1) does not reach the new record, and the first record stays
    // byte for byte the same.
    EXPECT_EQ(onDisk(6).CardPrinted, 0);
    EXPECT_EQ(onDisk(1).encode(), smith);
}

TEST_F(AddModeTest, CommandsWhileANewNameIsOnScreenWriteNothing) {
    // Menu shortcuts still reach these commands while their menus are disabled.
    using Command = std::function<void(App&, MainScreen&)>;
    // Undo is the only command here that asks a question; after Yes the entry is blanked rather
    // than any record being written.
    const QString undoQuestion = S(
        "Undo will Erase all of the changes you have made to this record.\r\n\r\nAre you sure this is what you want?");
    struct Case {
        const char* name;
        Command run;
        bool blanked = false;  // the entry starts again, empty
        QStringList messages = {};
    };
    // Each handler would move, write, delete, copy, filter or print if a record were shown; with a
    // new name on screen each must leave the file and counts unchanged.
    const Case cases[] = {
        {"next", mnuNextRecord_Click},
        {"previous", mnuPreviousRec_Click},
        {"button", [](App& a, MainScreen& f) { ChgRec_Click(a, f, 3); }},
        {"page down", [](App& a, MainScreen& f) { FieldKeyDown(a, f, S("FName"), vk::PageDown, 0); }},
        {"global", mnuGlobal_Click},
        {"fix", mnuFixFile_Click},
        {"go to", btnGoTo_Click},
        {"delete", mnuDeleteRecord_Click},
        {"delete button", btnDelete_Click},
        {"member delete", btnSDA_Click},
        {"copy", mnuCopy_Click},
        {"mark all", mnuMarkMarkers_Click},
        {"filter", mnuMailList_Click},
        {"activation", [](App& a, MainScreen& f) { Form_Activate(a, f, true); }},
        {"save", [](App& a, MainScreen& f) { EXPECT_FALSE(SaveCurrentRecord(a, f)); }},
        {"undo", mnuUndo_Click, true, {undoQuestion}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(People());
        bool previewShown = false;
        // The hook flags any print preview a command would open, so a command that reaches a
        // report is caught.
        app->hooks.showPrintReports = [&] { previewShown = true; };
        startAdding("5");
        type("RNum", "0300");
        type("FName", "Nora");
        type("LName", "Newman");
        dialogs().clear();
        // Only a case that expects a question gets a Yes queued, so any unexpected dialog in the
        // other cases has nothing to answer.
        if (!c.messages.isEmpty()) dialogs().answer(AnsYes);
        // The whole file is compared byte for byte, so even a rewrite of an existing record is
        // detected.
        const QByteArray before = fileBytes();
        c.run(*app, screen);

        EXPECT_EQ(fileBytes(), before);
        EXPECT_EQ(dialogs().messages(), c.messages);
        EXPECT_TRUE(inAddLayout());
        EXPECT_FALSE(previewShown);
        EXPECT_EQ(app->crusade.RecCount, 5);
        EXPECT_EQ(app->view.ReportCount, 5);
        EXPECT_EQ(text("LName"), c.blanked ? QString() : S("Newman"));
        EXPECT_EQ(text("FName"), c.blanked ? QString() : S("Nora"));
    }

    // The add-mode buttons append the entry's own record; the next entry is guarded again.
    type("LName", "Newman");
    btnSaveNew_Click(*app, screen);
    EXPECT_EQ(onDisk(6).LName.trimmed(), QByteArray("Newman"));
    EXPECT_EQ(onDisk(1).LName.trimmed(), QByteArray("Smith"));
    type("LName", "Other");
    // After the append, the next entry is guarded again: moving on writes nothing over record 6.
    mnuNextRecord_Click(*app, screen);
    EXPECT_EQ(recordsOnDisk(), 6);
    EXPECT_EQ(onDisk(6).LName.trimmed(), QByteArray("Newman"));
    // Leaving add mode shows a record, which can be saved as usual.
    mnuEditMode_Click(*app, screen);
    type("FName", "Nina");
    // In edit mode, moving away saves the shown record, so record 6 gets the new first name.
    mnuPreviousRec_Click(*app, screen);
    EXPECT_EQ(onDisk(6).FName.trimmed(), QByteArray("Nina"));
}

TEST_F(AddModeTest, SaveAndExitAndCancelQuestions) {
    struct Case {
        const char* lname;
        const char* rnum;
        QList<int> answers;
        QStringList questions;
        bool written;
        bool stays;  // still adding names
        const char* msgAnswer;
    };
    // "500" is stored as "0500". An empty last name is asked about: Yes saves it as "Unknown"; No
    // leads to the cancel question, where Yes drops the entry and No stays in add mode. MsgAnswer
    // shows how the exit ended.
    const Case cases[] = {
        {"Doe", "500", {}, {}, true, false, ""},
        {"", "0500", {AnsYes}, {kIncomplete}, true, false, "6"},
        {"", "0500", {AnsNo, AnsYes}, {kIncomplete, kCancelQuestion}, false, false, "6"},
        {"", "0500", {AnsNo, AnsNo}, {kIncomplete, kCancelQuestion}, false, true, "dontexit"},
        // A number already in use, typed with the checks skipped by the mouse-down.
        {"Doe", "0031", {}, {kDuplicate}, false, true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lname) + " " + c.rnum);
        open(People());
        startAdding("5");
        dialogs().clear();
        app->msg.MsgAnswer.clear();
        type("RNum", c.rnum);
        type("FName", "Jane");
        type("LName", c.lname);
        // The find box is blanked so the test can see it put back when the entry is dropped.
        type("FndNameBx", "   ");
        for (int a : c.answers) dialogs().answer(a);
        // The mouse-down sets MsgText before the click; the click must clear it again.
        btnSaveExit_MouseDown(*app);
        EXPECT_EQ(app->msg.MsgText, kStopImport);
        btnSaveExit_Click(*app, screen);

        EXPECT_NE(app->msg.MsgText, kStopImport);  // the flag does not outlive the click
        EXPECT_EQ(dialogs().messages(), c.questions);
        for (const auto& q : dialogs().shown()) {
            if (q.text != kCancelQuestion && q.text != kIncomplete) continue;
            EXPECT_EQ(q.title, S("Exit Add Mode"));
            EXPECT_EQ(q.icon, Icon::Question);
            // The incomplete question defaults to its first button and the cancel question to its
            // second.
            EXPECT_EQ(q.defaultButton, q.text == kCancelQuestion ? 2 : 1);
        }
        EXPECT_EQ(app->msg.MsgAnswer, S(c.msgAnswer));
        EXPECT_EQ(recordsOnDisk(), c.written ? 6 : 5);
        EXPECT_EQ(app->crusade.RecCount, c.written ? 6 : 5);
        EXPECT_EQ(app->view.ReportCount, c.written ? 6 : 5);
        // The last record on disk is the new 0500 when written, or the earlier last record, 0044,
        // when nothing was written.
        EXPECT_EQ(onDisk(recordsOnDisk()).RNum.bytes(), QByteArray(c.written ? "0500" : "0044"));
        if (c.stays) {
            EXPECT_TRUE(inAddLayout());
            continue;
        }
        // Back in edit mode on the last entry of the view.
        EXPECT_TRUE(inEditLayout());
        // Leaving add mode shows the view's last entry, the new record if one was written.
        EXPECT_EQ(app->view.CurIndexPos, app->view.ReportCount);
        // A dropped entry puts back the record shown before adding began, which is the first
        // record.
        EXPECT_EQ(text("LName"), c.written ? (*c.lname ? S(c.lname) : S("Unknown")) : S("Smith"));
        EXPECT_EQ(app->mainWindow.AddAnother, 0);
        if (c.written) continue;
        // The dropped entry: the marked name and the button captions are put back.
        EXPECT_EQ(text("FndNameBx"), S("Smith"));
        EXPECT_EQ(text("btnSaveNew") + text("btnCancelNew") + text("btnSaveExit"),
                  S("Save and NewCancel and ExitSave and Exit"));
    }
}

TEST_F(AddModeTest, DroppingTheEntryOfAnEmptyView) {
    // A crusade made in this run that never got a record: deleted, the program ends.
    open({});
    // A file made in this run with no records is deleted when its only entry is dropped, and the
    // program then ends by throwing ProgramEnd.
    app->crusade.NewEmptyFile = true;
    app->crusade.CreatedThisRun = true;
    app->crusade.FileIsOpen = false;
    mnuAddRecords_Click(*app, screen);
    dialogs().answer(AnsYes);
    EXPECT_THROW(btnCancelNew_Click(*app, screen), ProgramEnd);
    EXPECT_FALSE(QFileInfo::exists(app->program.DataFile));

    // An empty crusade kept from before: a fresh entry, which can then be saved.
    open({});
    app->crusade.FileIsOpen = false;
    mnuAddRecords_Click(*app, screen);
    EXPECT_EQ(text("RecordPos"), S("1"));
    type("LName", "Doe");
    dialogs().answer(AnsYes);
    btnCancelNew_Click(*app, screen);
    // The file's hold is still kept by this running copy after the entry is dropped.
    EXPECT_TRUE(app->crusade.hold.held()) << "still held by this copy";
    EXPECT_TRUE(inAddLayout());
    EXPECT_EQ(text("LName"), QString());
    EXPECT_EQ(text("MtgNum"), S("1"));
    type("RNum", "0500");
    type("LName", "Doe");
    btnSaveNew_Click(*app, screen);
    AttendeeRecord first = NewName("0500", "", "Doe", 1);
    // No record was shown before, so the mark box starts clear, unlike NewName's default.
    first.MarkToVisit = 0;
    EXPECT_EQ(onDisk(1).encode(), first.encode());

    // Records, but none in the view: all names are shown.
    open(People());
    // The file has records but the view is empty, so dropping the entry rebuilds an alphabetical
    // view of all five names.
    app->view.clear();
    startAdding("5");
    dialogs().answer(AnsYes);
    btnCancelNew_Click(*app, screen);
    EXPECT_TRUE(inEditLayout());
    EXPECT_EQ(app->view.ReportKind, S("alpha"));
    EXPECT_EQ(app->view.ReportCount, 5);
    EXPECT_EQ(text("LName"), S("Smith"));
}

TEST_F(AddModeTest, CopyCarriesTheSavedRecord) {
    // The typed address is saved to the first record before the copy, so both the original and the
    // copy carry it.
    type("Address", "99 New Rd");  // a correction typed before the copy
    dialogs().answer(AnsYes);
    mnuCopy_Click(*app, screen);

    const auto& q = dialogs().shown().at(0);
    EXPECT_EQ(q.text, S("This will copy the Current Record to a new record in the file.  You must supply a new "
                        "Record Number.  Is this what you want to do?"));
    EXPECT_EQ(q.title, QString());
    AttendeeRecord expected = onDisk(1);
    EXPECT_EQ(expected.Address.trimmed(), QByteArray("99 New Rd"));
    // The copy keeps the saved record but gets the next reserved number and loses its first name,
    // age and mail-list flag.
    expected.RNum = "0101";
    expected.FName = "";
    expected.Age = "";
    expected.MailList = 0;
    EXPECT_EQ(recordsOnDisk(), 6);
    EXPECT_EQ(onDisk(6).encode(), expected.encode());
    EXPECT_EQ(app->crusade.CurRecNo, 6);
    EXPECT_EQ(app->view.CurIndexPos, 6);
    // With an empty first name, the key's two first-name letters are blanks before the
    // right-aligned record number.
    EXPECT_EQ(app->view.ReportIndex[6], QByteArray("0101SMITH     6"));
    EXPECT_EQ(app->settings.ReservedNumber, 101);
    EXPECT_EQ(text("RNum"), S("0101"));
    EXPECT_EQ(screen.focused(), S("FName"));
    // A copy is edited in edit mode with focus on the first name; add mode is not entered.
    EXPECT_FALSE(app->crusade.AddMode);

    // No: nothing is copied, no number is drawn.
    dialogs().answer(AnsNo);
    // Answering No writes nothing and draws no reserved number.
    CopyCurrentRecord(*app, screen);
    EXPECT_EQ(recordsOnDisk(), 6);
    EXPECT_EQ(app->settings.ReservedNumber, 101);

    // No number left to issue: nothing is copied.
    app->settings.ReservedNumber = 9999;
    dialogs().answer(AnsYes);
    CopyCurrentRecord(*app, screen);
    EXPECT_EQ(recordsOnDisk(), 6);
    EXPECT_EQ(app->view.ReportCount, 6);
}

// A new name's number box, with Smith (0012) shown before: Esc, or a number refused, puts
// back the new name's own number (none yet, the one it was given, or the copy's), never the
// number of the record shown before.
TEST_F(AddModeTest, ANewNamesNumberBoxFallsBackOnItsOwnNumber) {
    // The two ways to put the number back are Esc in the box and leaving the box with a number
    // that is refused.
    const std::function<void()> esc = [this] { FieldKeyDown(*app, screen, S("RNum"), vk::Escape, 0); };
    const std::function<void()> refused = [this] {
        type("RNum", "12x");
        RNum_LostFocus(*app, screen);
    };
    // Each start gives the new name its own number: none yet, the reserved 0101 drawn when the box
    // is left empty, "77" padded to "0077", or the number drawn for a copy.
    const struct {
        const char* what;
        std::function<void()> begin;  // the new name on screen
        const char* own;              // its own number
    } starts[] = {
        {"a new name", [this] { startAdding("5"); }, ""},
        {"a new name given a number",
         [this] {
             startAdding("5");
             type("RNum", "");
             RNum_LostFocus(*app, screen);
         },
         "0101"},
        {"a new name given a typed number",
         [this] {
             startAdding("5");
             type("RNum", "77");
             RNum_LostFocus(*app, screen);
         },
         "0077"},
        {"a copy",
         [this] {
             dialogs().answer(AnsYes);
             mnuCopy_Click(*app, screen);
         },
         "0101"},
    };
    for (const auto& start : starts) {
        for (const auto& [how, back] : {std::pair{"Esc", esc}, std::pair{"a refused number", refused}}) {
            SCOPED_TRACE(std::string(start.what) + ", " + how);
            open(People());
            // The record shown before must be the first record with its number in the box, so
            // putting back its number would be detectable.
            ASSERT_EQ(text("RNum"), S("0012"));
            start.begin();
            type("FName", "Ned");
            // The box is emptied first so that whatever number comes back is visible.
            type("RNum", "");
            dialogs().clear();
            back();
            EXPECT_EQ(text("RNum").toStdString(), start.own);
            // No message about a duplicate may appear while the number is put back.
            EXPECT_TRUE(dialogs().messages().filter(S("duplicate")).isEmpty());
        }
    }
}

// Esc in any box of a new name that puts back its field, with a record shown before whose
// every field is filled: the box gets the new name's own value as the entry began, never
// the field of the record shown before.
TEST_F(AddModeTest, EscInAnyBoxOfANewNamePutsBackItsOwnValue) {
    // Every field of the first record is filled, so any box that falls back on it instead of the
    // new entry's value shows a non-empty value.
    QList<AttendeeRecord> people = People();
    people[0] = Rec("0012", "Mary", "Smith")
                    .nights("1-1-1")
                    .address("12 Oak St")
                    .zip("62702")
                    .religion("Methodist")
                    .advertising(".M.....")
                    .team("05")
                    .level("A")
                    .bapt("12/25/26")
                    .interview(1)
                    .with([](AttendeeRecord& r) {
                        r.City = "Chatham";
                        r.State = "IL";
                        r.Phone = "217-555-1234";
                        r.Email = "mary@example.org";
                        r.MapCode = "B7";
                        r.Visits = "A1";
                        r.MailList = 0;
                    });
    int restored = 0;
    for (const QString& box : EditFormControlNames()) {
        open(people);
        startAdding("5");
        const QString text = screen.text(box);
        const int value = screen.value(box);
        // Both the text and the check value are changed, so a restore of either kind can be
        // checked.
        screen.setText(box, S("zz"));
        screen.setValue(box, value == 0 ? 1 : 0);
        // FieldKeyDown returns false for boxes where Esc restores nothing; those are skipped.
        if (!FieldKeyDown(*app, screen, box, vk::Escape, 0)) continue;
        SCOPED_TRACE(box.toStdString());
        ++restored;
        // A text box gets its text back, a check box its value.
        EXPECT_TRUE(screen.text(box) == text || screen.value(box) == value)
            << screen.text(box).toStdString() << " / " << screen.value(box);
    }
    // Requiring more than ten restored boxes keeps the test from passing when Esc handles almost
    // none of them.
    EXPECT_GT(restored, 10);
}

// The data file gone, the crusade's files saved elsewhere hold what the user kept: a new
// name still on screen, not a copy reported as not made nor a name left or undone; the
// question counts what is saved.
TEST_F(AddModeTest, TheFilesSavedElsewhereHoldWhatTheUserKept) {
    // The count is the number of records expected in the saved copy: only "keep" leaves the
    // unsaved new name for that copy, while the copy command, leaving the entry and undoing it add
    // nothing.
    for (const auto& [what, records] : {std::pair("copy", 5), {"leave", 5}, {"undo", 5}, {"keep", 6}}) {
        SCOPED_TRACE(what);
        open(People());
        const QString lost = app->program.DataFile, elsewhere = fx->t.path(S("elsewhere"));
        // Removing the data file makes every write fail, which is the lost crusade SaveLostCrusade
        // then offers to save elsewhere.
        ASSERT_TRUE(QFile::remove(lost) && QDir().mkpath(elsewhere));
        const std::string act = what;
        if (act == "copy") {
            dialogs().answer(AnsYes);
            mnuCopy_Click(*app, screen);
        } else {
            startAdding("5");
            type("LName", "Stone");
            // The append fails with VbError because the file is gone, leaving the entry on screen.
            EXPECT_THROW(btnSaveNew_Click(*app, screen), VbError);
            dialogs().answer(AnsYes);
            if (act == "leave") btnCancelNew_Click(*app, screen);
            if (act == "undo") mnuUndo_Click(*app, screen);
        }
        dialogs().clear();
        // Yes to the save question, then the folder picked for the saved files.
        dialogs().answer(AnsYes).choose(elsewhere);
        ASSERT_TRUE(SaveLostCrusade(*app));
        EXPECT_TRUE(dialogs().shown().front().text.contains(QStringLiteral(" its %1 records are lost").arg(records)));
        const QByteArray saved = ReadFileBytes(QDir(elsewhere).filePath(QFileInfo(lost).fileName()));
        // The saved file holds exactly that many records, and its last record is the new name only
        // when it was kept.
        ASSERT_EQ(saved.size(), records * Crusade::RecLen);
        EXPECT_EQ(AttendeeRecord::decode(saved.right(Crusade::RecLen)).LName.trimmed(),
                  records == 6 ? "Stone" : "Brown");
    }
}

// --- Pre-registration ----------------------------------------------------------------------

struct PreRegistrationTest : AddModeTest {
    // The pre-registration file sits beside the data file, under the name PreRegistrationFileName
    // derives from it.
    QString preFile() const { return PreRegistrationFileName(app->program.DataFile); }
    // Every entry is numbered 0000, with an empty age, a shortened phone and an advertising code,
    // so the tests can check how each field is filled.
    static AttendeeRecord Entry(const char* first, const char* last, const char* address) {
        return Rec("0000", first, last)
            .address(address)
            .zip("62702")
            .age("")
            .religion("Methodist")
            .advertising(".M.....")
            .notes("Pre-registered")
            .with([](AttendeeRecord& r) {
                r.City = "Chatham";
                r.State = "IL";
                r.Phone = "2175551234";
                r.Email = "mary@example.org";
            });
    }
    // Leaving the last name box is what runs the pre-registration lookup.
    void leaveLastName(const char* first, const char* last) {
        type("FName", first);
        type("LName", last);
        LName_LostFocus(*app, screen);
    }
};

TEST_F(PreRegistrationTest, FillsTheEntryFromTheFile) {
    WriteDataFile(preFile(), {Entry("Ann", "Jones", "1 First St"), Entry("Mary", "Smith", "12 Oak St")});
    startAdding("5");
    // The match ignores case, yet the typed capitals stay in the last name box.
    leaveLastName("mary", "SMITH");

    EXPECT_EQ(text("LName"), S("SMITH"));
    EXPECT_EQ(text("Address"), S("12 Oak St"));
    EXPECT_EQ(Trim(text("City")), S("Chatham"));
    EXPECT_EQ(text("State"), S("IL"));
    EXPECT_EQ(Trim(text("Zip")), S("62702"));
    // The ten-digit phone from the file is shown with dashes, the age left empty in the file
    // becomes "NIF", and a 'P' is set at the fifth place of the advertising code.
    EXPECT_EQ(text("Phone"), S("217-555-1234"));
    EXPECT_EQ(Trim(text("txtEmail")), S("mary@example.org"));
    EXPECT_EQ(Trim(text("Advertising")), S(".M..P.."));
    EXPECT_EQ(text("Age"), S("NIF"));
    EXPECT_EQ(Trim(text("RelPref")), S("Methodist"));
    EXPECT_EQ(Trim(text("Notes")), S("Pre-registered"));
    EXPECT_EQ(screen.value(S("MailList")), 1);
    // After a match, focus moves to the save button, the box colour is reset and one sound plays.
    EXPECT_EQ(screen.focused(), S("btnSaveNew"));
    EXPECT_EQ(screen.get(S("LName")).back, kWindowBackground);
    ASSERT_EQ(fx->t.sound.played.size(), 1);
    EXPECT_TRUE(fx->t.sound.played[0].endsWith(S("S01.wav")));
    EXPECT_TRUE(dialogs().messages().isEmpty());
    // The lookup only reads the file: its two records and size are unchanged.
    EXPECT_EQ(ReadFileBytes(preFile()).size(), 2 * Crusade::RecLen);  // never written
}

TEST_F(PreRegistrationTest, MatchingRules) {
    struct Case {
        bool adding;
        const char* first;
        const char* last;
        const char* lastAfter;
        const char* address;  // the Address box afterwards
    };
    const Case cases[] = {
        {false, "mary", "smith", "Smith", ""},          // outside add mode only the capital letter
        {true, "Unknown", "Jones", "Jones", ""},        // "Unknown" never matches
        {true, "Ann", "", "Unknown", ""},               // an empty last name becomes "Unknown"
        {true, "Ann", "   ", "Unknown", ""},            // and so does one of blanks
        {false, "Ann", " doe  ", "Doe", ""},            // blanks around the name are dropped
        {true, "Mary", "Smith", "Smith", "2 Late St"},  // the later of two matches wins
        {true, "Mary", "Smithson", "Smithson", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.last);
        open(People());
        // The file holds two matching entries for the same name; the later one's address is the
        // one expected.
        WriteDataFile(preFile(), {Entry("Mary", "Smith", "12 Oak St"), Entry("Unknown", "Jones", "3 Elm St"),
                                  Entry("Ann", "", "4 Elm St"), Entry("Mary", "Smith", "2 Late St")});
        if (c.adding) startAdding("5");
        // The address is cleared first, so an empty address afterwards means no match was made.
        type("Address", "");
        leaveLastName(c.first, c.last);
        // "Smithson" does not match "Smith", so the whole last name must match, not its start.
        EXPECT_EQ(text("Address"), S(c.address));
        EXPECT_EQ(text("LName"), S(c.lastAfter));
    }
}

TEST_F(PreRegistrationTest, FileName) {
    // The derived name puts "pre_" in front of the file name in the same folder.
    EXPECT_EQ(PreRegistrationFileName(S("/crusades/spring.dta")), S("/crusades/pre_spring.dta"));
    // Found whatever the case of its name.
    WriteDataFile(fx->t.path(S("PRE_VIEWS.DTA")), {Entry("Mary", "Smith", "12 Oak St")});
    startAdding("5");
    leaveLastName("Mary", "Smith");
    EXPECT_EQ(text("Address"), S("12 Oak St"));
    EXPECT_EQ(app->msg.MsgText, S("PRE_VIEWS.DTA"));
}

TEST_F(PreRegistrationTest, UnreadableFileIsReportedOnce) {
    // A socket under the file's name: it is listed in the folder but cannot be opened.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(preFile());
    // The path must fit in sun_path with room for its terminating zero, which the zeroed address
    // supplies.
    ASSERT_LT(size_t(path.size()), sizeof(addr.sun_path));
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    // Binding creates the socket file at that path, where the lookup will find it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);

    startAdding("5");
    type("Address", "");
    leaveLastName("Mary", "Smith");
    ::close(fd);

    // Exactly one message names the file, and no entry is filled from it.
    ASSERT_EQ(dialogs().messages().size(), 1);
    EXPECT_TRUE(dialogs().messages()[0].startsWith(S("The pre-registration file ") + preFile()));
    EXPECT_EQ(text("Address"), QString());
}

}  // namespace
