/*
 * Tests FixFiles, the repair pass over the attendee data file, its alphabetical view and the
 * crusade member list. Each test calls open() to build a fresh ViewFixture from a list of records,
 * then changes settings, member names, hooks, fake files or queued dialog answers. It then runs
 * FixFiles and reads the records back by position with ReadRecord. open() replaces fx, so every
 * case in a loop starts from a new App, and app always points into the current fixture. Dialog
 * answers must be queued before FixFiles runs, because the fake dialogs consume them in order.
 */
#include "FakePlatform.h"
#include "FakeScreen.h"
#include "RecordBuilder.h"
#include "ViewFixture.h"
#include "data/CrusadeFiles.h"
#include "data/CrusadeSet.h"
#include "data/DataStore.h"
#include "data/FileUtil.h"
#include "data/FixFiles.h"
#include "data/RecordFile.h"
#include "data/SideFiles.h"
#include "data/Text.h"
#include "platform/ErrorNumbers.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace fennick;
using namespace fennick::test;

namespace {

// A record left behind by an abandoned new entry: no names, no address.
Rec EmptyEntry(const char* rnum) {
    return Rec(rnum, "", "Unknown").address("");
}

struct FixFilesTest : ::testing::Test {
    std::unique_ptr<ViewFixture> fx;
    App* app = nullptr;

    // Builds the fixture and sets a known baseline: numbers issued DOWN from 9000, decision codes
    // 1 to 9 and age group names 0 to 7, so expected repaired values do not depend on defaults.
    void open(const QList<AttendeeRecord>& records) {
        fx = std::make_unique<ViewFixture>(records, 1, 0);
        app = &fx->app;
        app->settings.ReservedDirection = QStringLiteral("DOWN");
        app->settings.ReservedNumber = 9000;
        const char* codes = "CSBRPFTMU";
        // Code j takes letter j-1 of the string, so DecisionCodes[3] is "B" and DecisionCodes[9]
        // is "U"; slot 0 is left alone.
        for (int j = 1; j <= 9; ++j) app->settings.DecisionCodes[size_t(j)] = QString(QLatin1Char(codes[j - 1]));
        // Gives AgeGroupNames[0] to [7] the names "Age0" to "Age7", so a repaired age such as "25
        // to 34 yrs" can be recognised as "Age2" below.
        for (int d = 0; d <= 7; ++d) app->settings.AgeGroupNames[size_t(d)] = QStringLiteral("Age%1").arg(d);
    }
    AttendeeRecord record(qint32 n) { return ReadRecord(*app, n); }
    QString memPath() const { return CrusadeFilePath(app->program.DataFile, OwnFile::MemberFile); }
    FakeDialogs& dialogs() { return fx->t.dialogs; }
};

// With the counter at 5000, only entries with no names and no address next to the counter are
// removed: DOWN takes 5000 and 5001, UP takes 4999 and 5000, and any other direction takes none.
TEST_F(FixFilesTest, EmptyAutomaticEntriesAreDeletedAtBothEndsOfTheIssuedRange) {
    struct Case {
        const char* direction;
        QList<QByteArray> deleted;  // numbers of the entries that end deleted
    };
    for (const Case& c : {Case{"DOWN", {"5000", "5001"}}, Case{"UP", {"4999", "5000"}}, Case{"SIDEWAYS", {}}}) {
        // None of these is deleted in any case: 5002 has a first name, 5003 is built without the
        // address("") call, and 50x3 is not a number.
        open({EmptyEntry("4999"), EmptyEntry("5000"), EmptyEntry("5001"), Rec("5002", "Ann", "Unknown").address(""),
              Rec("5003", "", "Unknown"), EmptyEntry("50x3")});
        app->settings.ReservedDirection = QLatin1String(c.direction);
        app->settings.ReservedNumber = 5000;
        ASSERT_TRUE(FixFiles(*app));
        // Records are read by their position in the file (1 to 6), not by number, so each check
        // covers every record whether or not it was deleted.
        for (qint32 n = 1; n <= 6; ++n) {
            const AttendeeRecord r = record(n);
            EXPECT_EQ(r.isDeleted(), c.deleted.contains(r.RNum.bytes())) << c.direction << " " << r.RNum.bytes().data();
            // A record just marked deleted gets no entry of the view.
            EXPECT_EQ(fx->rnums().contains(r.RNum.bytes()), !r.isDeleted()) << c.direction;
        }
        // ReportCount counts only the live records, so with DOWN it is 6 - 2 = 4.
        EXPECT_EQ(app->view.ReportCount, 6 - c.deleted.size());
    }
}

TEST_F(FixFilesTest, AttendanceTeamAgeAndDecisionsAreRepaired) {
    // Records 5 to 11 exercise the team, age and decision repairs. Their nights come from the
    // builder's default, which the expectations show as night 1 only.
    open({Rec("0001", "Ann", "Able").nights("1234567"),
          Rec("0002", "Bob", "Baker").with([](AttendeeRecord& r) { r.Attendance = ""; }).attend("9").last(9),
          Rec("0003", "Cy", "Cole").with([](AttendeeRecord& r) { r.Attendance = " 2 4"; }).last(30),
          Rec("0004", "Di", "Dunn").nights("").last(12).attend("3"),
          Rec("0005", "Ed", "Eng").team("45").age("25 to 34 yrs").decisions(" S-------"),
          Rec("0006", "Flo", "Fay").team("AB").age("Unknown").decisions("XS BR-----YZ"),
          Rec("0007", "Gus", "Gray").team("07").age("70+").decisions("CSBRPFTMU"),
          Rec("0008", "Hal", "Hu").team("").age("85 and over"),
          Rec("0009", "Ivy", "Ito").age("").decisions("c--------"), Rec("0010", "Jo", "Jay").age("Adult women"),
          Rec("0011", "Kit", "Kay").deleted().nights("").age("Unknown").decisions("  X------")});
    ASSERT_TRUE(FixFiles(*app));

    struct Expect {
        qint32 n;
        const char* attendance;  // first 10 nights
        const char* attend;
        qint16 last;
        const char* team;
        const char* age;
        const char* decisions;
    };
    // Attend is the count of marked nights padded to two characters, and Last is the highest
    // marked night; both are recomputed, so record 2's attend "9" and last 9 become "1 " and 7.
    // Team "45", "AB" and "" become "00", while "07" stays. Unknown or empty ages become "NIF",
    // and "85 and over" is cut to 10 characters. Any letter in decision position j becomes code j,
    // so "XS BR" gives "CS-RP" and lowercase "c" gives "C". Blanks become '-', characters past the
    // ninth are dropped, and three blanks pad the field to 12.
    const Expect expected[] = {
        {1, "1234567---", "7 ", 7, "00", "30-39", "---------   "},
        // An empty string gets the last meeting so far (night 7) marked.
        {2, "------7---", "1 ", 7, "00", "30-39", "---------   "},
        // A leading blank shifts nothing: nights 2 and 4 stay where they were.
        {3, "-2-4------", "2 ", 4, "00", "30-39", "---------   "},
        // No night marked: Last 0, not the previous record's value.
        {4, "----------", "0 ", 0, "00", "30-39", "---------   "},
        {5, "1---------", "1 ", 1, "00", "Age2", "-S-------   "},
        {6, "1---------", "1 ", 1, "00", "NIF", "CS-RP----   "},
        {7, "1---------", "1 ", 1, "07", "70+", "CSBRPFTMU   "},
        {8, "1---------", "1 ", 1, "00", "85 and ove", "---------   "},
        {9, "1---------", "1 ", 1, "00", "NIF", "C--------   "},
        {10, "1---------", "1 ", 1, "00", "Adult wome", "---------   "},
        // A deleted record has its decisions repaired and nothing else.
        {11, "----------", "0 ", 0, "##", "Unknown", "--B------   "},
    };
    for (const Expect& e : expected) {
        const AttendeeRecord r = record(e.n);
        EXPECT_EQ(Left(r.Attendance.bytes(), 10), QByteArray(e.attendance)) << e.n;
        // Past the first ten nights, the remaining 30 night slots must all be dashes.
        EXPECT_EQ(Mid(r.Attendance.bytes(), 11), QByteArray(30, '-')) << e.n;
        EXPECT_EQ(r.Attend.bytes(), QByteArray(e.attend)) << e.n;
        EXPECT_EQ(r.Last, e.last) << e.n;
        EXPECT_EQ(r.WorkerCode.bytes(), QByteArray(e.team)) << e.n;
        EXPECT_EQ(r.Age.trimmed(), QByteArray(e.age)) << e.n;
        EXPECT_EQ(r.Decisions.bytes(), QByteArray(e.decisions)) << e.n;
    }
    // The crusade's last meeting is the highest night marked on any record, here 7 from record 1,
    // not the 9 or 30 stored on records 2 and 3.
    EXPECT_EQ(app->settings.LastMeeting, 7);
}

TEST_F(FixFilesTest, ViewIsTheSortedAlphabeticalViewOfTheLiveRecords) {
    // Al is deleted, so only Zoe (record 1) and Bea (record 3) get view entries.
    open({Rec("0003", "Zoe", "Young"), Rec("0001", "Al", "Adams").deleted(), Rec("0002", "Bea", "Brown")});
    app->view.MarkedIndexPos = 3;
    app->mainWindow.PrevIndexPos = 3;
    ASSERT_TRUE(FixFiles(*app));
    // Each entry is the number, the first five letters of the last name upper-cased and
    // blank-padded, the first two letters of the first name, and the record's file position
    // right-aligned. For example, Bea Brown at position 3 gives "0002BROWNBE   3".
    EXPECT_EQ(fx->entries(), (QList<QByteArray>{"0002BROWNBE   3", "0003YOUNGZO   1"}));
    EXPECT_EQ(app->view.ReportIndex[0], QByteArray("alpha"));
    EXPECT_EQ(app->view.ReportKind, QStringLiteral("alpha"));
    EXPECT_EQ(app->view.CurIndexPos, 1);
    // Positions remembered in the old view are forgotten.
    EXPECT_EQ(app->view.MarkedIndexPos, 0);
    EXPECT_EQ(app->mainWindow.PrevIndexPos, 1);
}

// Under the crusade name "Master", live records get new numbers 0001, 0002, ... in file order, so
// both 0500s and the 0300 are renumbered. The deleted 0777 keeps its number and takes no place in
// the sequence.
TEST_F(FixFilesTest, MasterFileIsRenumberedInFileOrder) {
    open({Rec("0500", "Ann", "Able"), Rec("0777", "Del", "Dee").deleted(), Rec("0300", "Bob", "Baker"),
          Rec("0500", "Cy", "Cole")});
    app->settings.CrusadeName = QStringLiteral("Master");
    ASSERT_TRUE(FixFiles(*app));
    const QList<QByteArray> numbers = {"0001", "0777", "0002", "0003"};
    for (qint32 n = 1; n <= 4; ++n) EXPECT_EQ(record(n).RNum.bytes(), numbers[n - 1]) << n;
    EXPECT_EQ(fx->rnums(), (QList<QByteArray>{"0001", "0002", "0003"}));

    // Any other crusade name keeps the numbers.
    open({Rec("0500", "Ann", "Able")});
    // The name match is case-sensitive: "master" leaves every number as it was.
    app->settings.CrusadeName = QStringLiteral("master");
    ASSERT_TRUE(FixFiles(*app));
    EXPECT_EQ(record(1).RNum.bytes(), QByteArray("0500"));
}

// Only the exact word "ClearFlag" in ScratchVar sets CardPrinted to 0 on every record, the deleted
// one included. The word is then cleared, so the next pass clears nothing; "clearflag" changes
// neither the records nor ScratchVar.
TEST_F(FixFilesTest, ClearFlagClearsEveryCardMarkOnce) {
    const QList<AttendeeRecord> records = {Rec("0001", "Ann", "Able").card(-1),
                                           Rec("0002", "Bob", "Baker").card(-1).deleted()};
    for (const bool flag : {false, true}) {
        open(records);
        app->msg.ScratchVar = flag ? QStringLiteral("ClearFlag") : QStringLiteral("clearflag");
        ASSERT_TRUE(FixFiles(*app));
        for (qint32 n = 1; n <= 2; ++n) EXPECT_EQ(record(n).CardPrinted, flag ? 0 : -1) << flag << n;
        EXPECT_EQ(app->msg.ScratchVar.isEmpty(), flag);
    }
}

// 0012 appears twice and 0013 three times, yet each number gets one message, in file order. OK
// goes on to the next report, while Cancel on the first stops the reports. MsgAnswer keeps the
// last answer as "1" for OK and "2" for Cancel.
TEST_F(FixFilesTest, EachDuplicatedNumberIsReportedOnce) {
    const QList<AttendeeRecord> records = {Rec("0012", "Ann", "Able"), Rec("0013", "Bob", "Baker"),
                                           Rec("0012", "Cy", "Cole"),  Rec("0014", "Di", "Dunn"),
                                           Rec("0013", "Ed", "Eng"),   Rec("0013", "Flo", "Fay")};
    const auto text = [](const char* n) {
        return QStringLiteral(
                   "The following record is duplicated: %1\r\nYou should manually remove one of these "
                   "records after 'Fix Files' is completed.")
            .arg(QLatin1String(n));
    };
    struct Case {
        QList<int> answers;
        QStringList shown;
        QString lastAnswer;
    };
    for (const Case& c : {Case{{AnsOK, AnsOK}, {text("0012"), text("0013")}, QStringLiteral("1")},
                          Case{{AnsCancel}, {text("0012")}, QStringLiteral("2")}}) {
        open(records);
        for (const int a : c.answers) dialogs().answer(a);
        ASSERT_TRUE(FixFiles(*app));
        EXPECT_EQ(dialogs().messages(), c.shown);
        EXPECT_EQ(dialogs().last().buttons, Buttons::OKCancel);
        EXPECT_EQ(app->msg.MsgAnswer, c.lastAnswer);
        // Nothing is changed in the file: every record keeps its number and its entry.
        EXPECT_EQ(app->view.ReportCount, 6);
    }
}

TEST_F(FixFilesTest, MemberListDuplicatesAreOfferedForRemoval) {
    // Member lines are a four-character number, a 15-character surname and a 15-character first
    // name. first and second share 0012.
    const QByteArray first = "0012Smith          John           ";
    const QByteArray other = "0013Jones          Mary           ";
    const QByteArray second = "0012Smythe         Jon            ";
    struct Case {
        int answer;
        QList<QByteArray> kept;
    };
    for (const Case& c : {Case{AnsYes, {first, other}}, Case{AnsNo, {first, other, second}}}) {
        open({Rec("0001", "Ann", "Able")});
        app->crusade.FileIsOpen = true;
        // MemberNames[0] is an empty placeholder; the members sit at 1 to MemberCount.
        app->crusade.MemberNames = {QByteArray(), first, other, second};
        app->crusade.MemberCount = 3;
        dialogs().answer(c.answer);
        ASSERT_TRUE(FixFiles(*app));

        ASSERT_EQ(dialogs().shown().size(), 1u);
        const auto& q = dialogs().last();
        EXPECT_EQ(q.title, QStringLiteral("Duplicate Chruch member Name"));
        EXPECT_EQ(q.buttons, Buttons::YesNo);
        EXPECT_EQ(q.icon, Icon::Question);
        // The question names the later line (second) first, then the earlier one, and offers to
        // remove the later one.
        EXPECT_EQ(q.text, QStringLiteral("The following number is in the SDA Member file two times:\r\n\r\n") +
                              FromAnsi(second) + QStringLiteral("\r\n") + FromAnsi(first) +
                              QStringLiteral("\r\n\r\nDo you want to remove ") + FromAnsi(second) +
                              QStringLiteral("?"));
        EXPECT_EQ(app->crusade.MemberCount, c.kept.size());
        EXPECT_EQ(app->crusade.MemberNames.mid(1), c.kept);
        // The member file is written either way, one CRLF-terminated line per kept member, so with
        // No it still holds all three lines.
        QByteArray file;
        for (const QByteArray& line : c.kept) file += line + "\r\n";
        EXPECT_EQ(ReadFileBytes(memPath()), file);
    }
}

// When saving the repaired member list fails, or leaves an empty file, FixFiles returns false and
// shows one message naming the member file. The count and names in memory stay as they were, so a
// later SaveHeldFile at close writes the full list again.
TEST_F(FixFilesTest, AMemberListSaveThatFailsLeavesTheListInMemoryForTheClose) {
    const QList<QByteArray> list = {"0012Smith          John           ", "0013Jones          Mary           "};
    const QByteArray file = list.join("\r\n") + "\r\n";
    struct Case {
        const char* what;
        std::function<void(FakeFiles&)> plan;
    } const cases[] = {
        {"the save fails", [](FakeFiles& f) { f.failAt(1, err::DiskFull, FakeFiles::Op::Save); }},
        {"the save leaves an empty file unnoticed", [](FakeFiles& f) { f.emptyAt(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open({Rec("0001", "Ann", "Able")});
        app->crusade.FileIsOpen = true;
        app->crusade.MemberNames = QList<QByteArray>{QByteArray()} + list;
        app->crusade.MemberCount = 2;
        // The file starts with the right bytes, so the final check shows that SaveHeldFile rewrote
        // it from memory after the fault.
        WriteFileBytes(memPath(), file);
        c.plan(fx->t.files);

        EXPECT_FALSE(FixFiles(*app));
        ASSERT_EQ(dialogs().messages().size(), 1);
        EXPECT_TRUE(dialogs().messages()[0].contains(memPath())) << dialogs().messages()[0].toStdString();
        EXPECT_EQ(app->crusade.MemberCount, 2);
        EXPECT_EQ(app->crusade.MemberNames.mid(1), list);
        // The close writes the list it still holds.
        SaveHeldFile(*app, OwnFile::MemberFile);
        EXPECT_EQ(ReadFileBytes(memPath()), file);
    }
}

TEST_F(FixFilesTest, ShowsTheFirstRecordAndReturnsToAllNamesWhenACrusadeIsLoaded) {
    open({Rec("0002", "Bea", "Brown"), Rec("0001", "Al", "Adams")});
    FakeScreen screen;
    int showAll = 0;
    app->hooks.editForm = &screen;
    // The hook counts its calls and checks that the "ShowAll" control is already hidden when the
    // hook runs.
    app->hooks.showAll = [&] {
        ++showAll;
        EXPECT_FALSE(screen.isVisible(QStringLiteral("ShowAll")));
    };
    app->crusade.FileIsOpen = false;
    // With no crusade file open, the showAll hook is not called.
    ASSERT_TRUE(FixFiles(*app));
    EXPECT_EQ(showAll, 0);
    app->crusade.FileIsOpen = true;
    ASSERT_TRUE(FixFiles(*app));
    EXPECT_EQ(showAll, 1);
    // The edit form shows the first record in view order, Adams (0001), though it is stored
    // second.
    EXPECT_EQ(screen.text(QStringLiteral("LName")), QStringLiteral("Adams"));
}

TEST_F(FixFilesTest, ReadFailurePartWayIsReportedAndLeavesAConsistentView) {
    open({Rec("0003", "Cy", "Cole"), Rec("0001", "Al", "Adams"), Rec("0002", "Bea", "Brown").card(-1)});
    app->crusade.FileIsOpen = true;
    app->crusade.MemberNames = {QByteArray(), "0012Smith          John           "};
    app->crusade.MemberCount = 1;
    // The file loses its last record after it was opened.
    QFile::resize(app->program.DataFile, 2 * AttendeeRecord::Size + 100);
    app->msg.ScratchVar = QStringLiteral("ClearFlag");
    app->settings.LastMeeting = 12;

    EXPECT_FALSE(FixFiles(*app));
    EXPECT_EQ(app->settings.LastMeeting, 12);  // not lowered to the records read before the failure
    ASSERT_EQ(dialogs().messages().size(), 1);
    EXPECT_TRUE(dialogs().messages()[0].startsWith(QStringLiteral("Error #  62 was generated by")));
    // The view holds only the two records read before the failure, and the current position is the
    // first entry.
    EXPECT_EQ(fx->entries(), (QList<QByteArray>{"0001ADAMSAL   2", "0003COLE CY   1"}));
    EXPECT_EQ(app->view.CurIndexPos, 1);
    // The crusade file's lock is released even though the pass failed.
    EXPECT_FALSE(app->crusade.file.isLocked());
    // The member list was not touched.
    EXPECT_EQ(app->crusade.MemberCount, 1);
    // The member list pass never ran, so no member file was written.
    EXPECT_FALSE(QFile::exists(memPath()));
}

// While another RecordFile holds the lock, FixFiles makes kFixAttempts tries. There are
// kFixAttempts - 1 pauses between them, which sets the lower bound; the upper bound leaves slack
// of a few extra pauses. The data file, the view and LastMeeting are left untouched.
TEST_F(FixFilesTest, LockHeldByAnotherProgramIsTriedABoundedTimeAndReported) {
    open({Rec("0001", "Ann", "Able").team("45")});
    const QByteArray before = ReadFileBytes(app->program.DataFile);
    RecordFile other;
    other.open(app->program.DataFile, AttendeeRecord::Size, false);
    ASSERT_TRUE(other.tryLock());
    app->settings.LastMeeting = 12;

    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(FixFiles(*app));
    const qint64 waited = clock.elapsed();
    EXPECT_GE(waited, (kFixAttempts - 1) * kFixRetryPauseMs);
    EXPECT_LT(waited, (kFixAttempts + 4) * kFixRetryPauseMs);
    ASSERT_EQ(dialogs().messages().size(), 1);
    EXPECT_TRUE(dialogs().messages()[0].contains(QStringLiteral("in use by another program")));
    EXPECT_EQ(ReadFileBytes(app->program.DataFile), before);
    EXPECT_EQ(app->view.ReportCount, 0);
    EXPECT_EQ(app->settings.LastMeeting, 12);

    // Once the other program lets go the pass runs, and releases the lock afterwards.
    other.unlock();
    EXPECT_TRUE(FixFiles(*app));
    // Team "45" is repaired to "00", which shows that the second pass ran over the records.
    EXPECT_EQ(record(1).WorkerCode.bytes(), QByteArray("00"));
    EXPECT_FALSE(app->crusade.file.isLocked());
    // The other handle can lock again only if FixFiles released its lock.
    EXPECT_TRUE(other.tryLock());
}

}  // namespace
