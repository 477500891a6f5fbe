// The attendance of a second desk merged into the open crusade: the data file and member
// list against golden dumps after both kinds of run, every refusal leaving all files as
// they were, and a failing step that is reported instead of success.

#include "AttendFixture.h"
#include "CrusadeOnDisk.h"
#include "FakeFiles.h"
#include "RecordBuilder.h"
#include "attendance/AttendanceMerge.h"
#include "data/BulkWrite.h"
#include "data/CrusadeFiles.h"
#include "data/CrusadeSet.h"
#include "data/Errors.h"
#include "data/FileUtil.h"
#include "data/FixFiles.h"
#include "data/SideFiles.h"
#include "data/Text.h"
#include "filetools/AppendedRecords.h"
#include "platform/ErrorNumbers.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>

#include <cstring>

using namespace fennick;
using namespace fennick::test;

namespace {

const QString kMerged = QStringLiteral("Attendance has been updated Successfully.");
const QString kSafe = QStringLiteral(
    "Running Merge Attendance Updates again is safe: the records merged are merged the same way again, and those "
    "added are found as the same people on file.");
// After kSafe, where a name without a number was added.
const QString kAskedAgain = QStringLiteral(
    "\r\nA name added that had no number is asked about when it is brought in again: only its likeness tells that it "
    "is the one added now.");

class AttendanceMergeTest : public ::testing::Test {
protected:
    TestApp t;
    App& app = t.app;
    FakeScreen main;
    QString here, there;  // the loaded data file, the other desk's

    void SetUp() override {
        if (app.crusade.FileIsOpen) CloseCrusade(app);  // a table's next case
        CrusadeSpec local;
        local.lastMeeting = 13;
        local.records = {Rec("0101", "John", "Smith").nights("11111111111-3").team("03"),
                         Rec("0102", "Mary", "Jones").nights("11"), Rec("0103", "Ruth", "Baker").nights("1"),
                         Rec("0104", "Paul", "Gray").deleted()};
        local.members = {MemberEntry("0040", "Brown", "Ann")};
        here = WriteCrusade(t, t.path("here"), QStringLiteral("spring"), local);

        CrusadeSpec other;
        other.lastMeeting = 12;
        other.records = {Rec("0101", "John", "Smith").nights("11111111111V").team("05").address("9 New Rd"),
                         Rec("0102", "Mary", "Jones").nights("11--------1"),  // not at meeting 12
                         Rec("0103", "Ruth", "Baker").nights("1----------2"),
                         Rec("0104", "Paul", "Gray").nights("------------"),  // deleted here: missing
                         Rec("0105", "Anna", "Lee").nights("-----------2"),
                         Rec("0106", "Carl", "Hill").nights("-----------2"),
                         Rec("0107", "Gone", "Away").nights("-----------2").deleted()};
        other.members = {MemberEntry("0040", "Brown", "Ann"), MemberEntry("0041", "Green", "Tom"),
                         MemberEntry("0041", "Green", "Tom")};
        there = WriteCrusade(t, t.path("desk2"), QStringLiteral("spring"), other);

        ASSERT_TRUE(OpenCrusade(app, here));
        IndexAlpha(app);
        app.hooks.editForm = &main;
        app.hooks.fixFiles = [this] { return FixFiles(app); };
        app.settings.BackupPath = t.path("desk2");
        ASSERT_TRUE(ShowCurrentRecord(app, main));
        t.dialogs.clear();
    }

    // Chooses path and answers the three questions (the second: whole records).
    void merge(const std::optional<QString>& path, bool whole, std::initializer_list<int> more = {}) {
        t.dialogs.choose(path).answer(AnsYes).answer(whole ? AnsYes : AnsNo).answer(AnsYes);
        for (int a : more) t.dialogs.answer(a);
        mnuMergeAttendance_Click(app, main);
    }

    // Every record of the data file as a line: number, team, names, address, attendance,
    // Attend and Last.
    QByteArray dump() {
        QByteArray out;
        for (const AttendeeRecord& r : ReadAllRecords(app))
            out += r.RNum.bytes() + '|' + r.WorkerCode.bytes() + '|' + r.FName.trimmed() + ' ' + r.LName.trimmed() +
                   '|' + r.Address.trimmed() + '|' + r.Attendance.bytes() + '|' + r.Attend.bytes() + '|' +
                   QByteArray::number(r.Last) + "\r\n";
        return out;
    }

    // The bytes of every file of the test's folder.
    QMap<QString, QByteArray> files() const {
        QMap<QString, QByteArray> all;
        QDirIterator it(t.dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            all.insert(path, ReadFileBytes(path));
        }
        return all;
    }
};

TEST_F(AttendanceMergeTest, AttendanceOnlyAndWholeRecordRunsEndAsTheGoldenFiles) {
    struct Case {
        const char* name;
        bool whole;
        const char* golden;
        int lastMeeting;  // as the repair pass recounts it: Smith's 13 goes with his whole record
        const char* how;  // as the closing message names each record updated
    } const cases[] = {{"attendance only", false, "merge_attendance.txt", 13, "the mark of night 12"},
                       {"whole record", true, "merge_whole.txt", 12, "the other computer's copy replaced it"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // A filtered view of Smith alone: Baker and Jones are found, not offered as missing.
        std::swap(app.view.ReportIndex[1], app.view.ReportIndex[3]);
        app.view.ReportCount = 1;
        ASSERT_TRUE(ShowCurrentRecord(app, main));
        merge(there, c.whole, {AnsYes /* 0104 Gray */, AnsYes /* 0105 Lee */, AnsNo /* 0106 Hill */});

        EXPECT_EQ(dump(), ReadFileBytes(QStringLiteral(FENNICK_TEST_DATA "/") + QLatin1String(c.golden)));
        EXPECT_EQ(ReadFileBytes(CrusadeFilePath(here, OwnFile::MemberFile)),
                  ReadFileBytes(QStringLiteral(FENNICK_TEST_DATA "/merged.mem")));
        const QStringList shown = t.dialogs.messages();
        ASSERT_EQ(shown.size(), 7);
        EXPECT_TRUE(shown[3].startsWith(QStringLiteral("Found Missing Record: \r\n00  0104  Gray, Paul")))
            << shown[3].toStdString();
        EXPECT_EQ(
            shown.last().toStdString(),
            (kMerged +
             QStringLiteral(
                 "\r\n\r\n2 records were updated:\r\n0101  Smith, John: %1\r\n0103  Baker, "
                 "Ruth: %1\r\n2 records were added:\r\n0104  Gray, Paul\r\n0105  Lee, Anna\r\n\r\n1 "
                 "record was left out:\r\nHill, Carl (0106 on the other computer): not added, as answered\r\n\r\n")
                 .arg(QLatin1String(c.how)) +
             kSafe)
                .toStdString());
        EXPECT_FALSE(t.dialogs.pending());
        EXPECT_EQ(app.settings.LastMeeting, c.lastMeeting);
        EXPECT_EQ(app.view.ReportKind, QStringLiteral("alpha"));
        EXPECT_EQ(main.text(QStringLiteral("RNum")), QStringLiteral("0103"));  // Baker, first of all names
        EXPECT_EQ(app.mainWindow.EnteredRNum, QStringLiteral("0103"));
    }
}

TEST_F(AttendanceMergeTest, EveryRefusalLeavesAllFilesAsTheyWere) {
    const QString otherInf = CrusadeFilePath(there, OwnFile::InfoFile);
    const auto setLine3 = [&](const QByteArray& value) {
        QList<QByteArray> lines = FileLines(otherInf);
        lines[2] = value;
        WriteFileBytes(otherInf, lines.join("\r\n") + "\r\n");
    };
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> run;
        const char* message;
    } const cases[] = {
        {"the loaded file by another path", [] {}, [&] { t.dialogs.choose(t.path("desk2/../here/./spring.dta")); },
         "You Cannot Update the Currently Loaded File to itself."},
        {"a length not of whole records", [&] { WriteFileBytes(there, ReadFileBytes(there) + "xx"); },
         [&] { t.dialogs.choose(there); }, "is not a crusade data file"},
        {"an empty file", [&] { WriteFileBytes(there, {}); }, [&] { t.dialogs.choose(there); },
         "is not a crusade data file"},
        {"last meeting 0", [&] { setLine3("0"); }, [&] { t.dialogs.choose(there); }, "(line 3: \"0\")"},
        {"last meeting 41", [&] { setLine3("41"); }, [&] { t.dialogs.choose(there); }, "(line 3: \"41\")"},
        {"no settings file", [&] { QFile::remove(otherInf); }, [&] { t.dialogs.choose(there); }, "could not be read"},
        // As a write cut off by a full disk leaves it; said as the crusade's own loading says it.
        {"an empty settings file", [&] { WriteFileBytes(otherInf, {}); }, [&] { t.dialogs.choose(there); },
         "The other computer's settings file <inf>\r\ncould not be read: The file is empty.\r\n\r\n"
         "Nothing has been merged."},
        {"no to the first question", [] {}, [&] { t.dialogs.choose(there).answer(AnsNo); }, nullptr},
        {"no at the last chance", [] {}, [&] { t.dialogs.choose(there).answer(AnsYes).answer(AnsYes).answer(AnsNo); },
         nullptr},
        {"the file dialog cancelled", [] {}, [&] { t.dialogs.choose(std::nullopt); }, nullptr},
        {"no backup path", [&] { app.settings.BackupPath.clear(); }, [] {}, "These files have not been backed up."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.prepare();
        const QMap<QString, QByteArray> before = files();
        c.run();
        mnuMergeAttendance_Click(app, main);
        EXPECT_EQ(files(), before);
        EXPECT_FALSE(t.dialogs.pending());
        const QStringList shown = t.dialogs.messages();
        EXPECT_FALSE(shown.contains(kMerged));
        if (c.message) {
            const QString message = QLatin1String(c.message).toString().replace(QStringLiteral("<inf>"), otherInf);
            EXPECT_TRUE(shown.filter(message).size() == 1) << shown.join(" / ").toStdString();
        }
        EXPECT_EQ(app.settings.LastMeeting, 13);
    }
}

TEST_F(AttendanceMergeTest, TheDialogOpensAtTheLastBackupOnlyWhileItsFolderIsHere) {
    struct Case {
        const char* name;
        QString remembered;    // BackupPath
        QString folder, file;  // what the dialog proposes
    } const cases[] = {
        {"the other desk's folder", t.path("desk2"), QString(), t.path("desk2")},
        {"a path from Windows", QStringLiteral("c:\\backup\\"), QDir::homePath(), QString()},
        {"a folder that is gone", QStringLiteral("/earlier/spring.dta"), QDir::homePath(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        app.settings.BackupPath = c.remembered;
        t.dialogs.choose(std::nullopt);
        mnuMergeAttendance_Click(app, main);
        EXPECT_EQ(t.dialogs.last().file.initialDir.toStdString(), c.folder.toStdString());
        EXPECT_EQ(t.dialogs.last().file.fileName.toStdString(), c.file.toStdString());
        EXPECT_EQ(app.settings.BackupPath, c.remembered);
    }
}

TEST_F(AttendanceMergeTest, ACommaInTheOtherCrusadesNameStillGivesItsLastMeeting) {
    // The other desk went on to meeting 14; its crusade name holds a comma, it kept no
    // member list, and it holds Mary twice: she is updated once, and not again by a second run.
    CrusadeSpec other;
    other.lastMeeting = 14;
    other.records = {Rec("0102", "Mary", "Jones").nights("11-----------4"),
                     Rec("0102", "Mary", "Jones").nights("11-----------4")};
    const QString desk3 = WriteCrusade(t, t.path("desk3"), QStringLiteral("Smith, Jones Crusade"), other);
    const QByteArray members = ReadFileBytes(CrusadeFilePath(here, OwnFile::MemberFile));
    merge(desk3, false);
    EXPECT_EQ(app.settings.LastMeeting, 14);
    EXPECT_EQ(ReadRecord(app, 2).Attendance.bytes(), QByteArray("11-----------4").leftJustified(40, '-'));
    EXPECT_EQ(ReadFileBytes(CrusadeFilePath(here, OwnFile::MemberFile)), members);
    EXPECT_TRUE(t.dialogs.messages().last().startsWith(
        kMerged +
        QStringLiteral("\r\n\r\n1 record was updated:\r\n0102  Jones, Mary: the mark of night 14\r\nNo record was added")));
    EXPECT_TRUE(
        t.dialogs.messages().last().contains(QStringLiteral("\r\n\r\nThe other computer has no church member list")));
    // Merged again, Mary has that mark already: nothing is written or counted as updated.
    t.dialogs.clear();
    const QByteArray data = ReadFileBytes(here);
    merge(desk3, false);
    EXPECT_EQ(ReadFileBytes(here), data);
    EXPECT_TRUE(
        t.dialogs.messages().last().startsWith(QStringLiteral("No record was updated.\r\nNo record was added.")))
        << t.dialogs.messages().last().toStdString();
}

TEST_F(AttendanceMergeTest, AFailingStepIsShownAndTheRepairPassStillRuns) {
    t.files.failAt(1, err::DiskFull, FakeFiles::Op::Save);  // the member list
    merge(there, false, {AnsNo, AnsNo, AnsNo});
    const QStringList shown = t.dialogs.messages();
    EXPECT_FALSE(shown.contains(kMerged));
    EXPECT_EQ(shown.filter(QStringLiteral("Error #  61 was generated by Fennick3")).size(), 1);
    EXPECT_EQ(ReadRecord(app, 1).Attendance.bytes().left(13), QByteArray("11111111111V3")) << "merged before the error";
    EXPECT_EQ(app.view.ReportKind, QStringLiteral("alpha"));
    EXPECT_EQ(main.text(QStringLiteral("RNum")), QStringLiteral("0103"));
}

TEST_F(AttendanceMergeTest, NoRecordIsAddedPastTheLastAddressableOne) {
    QList<AttendeeRecord> full;
    for (int i = 1; i < kMaxRecords; ++i) full.append(Person(ZeroPad(i, 4).toLatin1().constData(), "A", "B"));
    WriteDataFile(here, full);
    ASSERT_TRUE(OpenCrusade(app, here));
    const QList<AttendeeRecord> other = {Person("A001", "First", "Extra"), Person("A002", "Second", "Extra"),
                                         Person("A003", "Third", "Extra")};
    t.dialogs.answer(AnsYes);
    BulkWrite writes(app, QStringLiteral("Merge Attendance Updates"), kSourceFennick3);
    BringingIn in(app, writes, other, RecordSource::OtherComputer);
    MergeRecords(app, other, 1, true, in);
    EXPECT_EQ(in.added(), 1);
    const QString why = QStringLiteral("the data file holds 9999 records, the most Fennick can keep");
    EXPECT_EQ(in.closing(QString(), true, {}, QString()).toStdString(),
              (QStringLiteral("No record was updated.\r\n1 record was added:\r\nA001  Extra, First\r\n\r\n2 records "
                              "were left out:\r\nExtra, Second (A002 on the other computer): ") +
               why + QStringLiteral("\r\nExtra, Third (A003 on the other computer): ") + why +
               QStringLiteral("\r\n\r\nUntil the data file has room, running it again adds none of the records left "
                              "out because it is full."))
                  .toStdString());
    EXPECT_EQ(app.crusade.RecCount, kMaxRecords);
    EXPECT_EQ(QFileInfo(here).size(), qint64(kMaxRecords) * AttendeeRecord::Size);
}

// A record of the other computer is the same person as a local record holding its number
// only when the names agree too (blanks and case aside, the number's case too), whichever
// of the records holding the number it is; a blank number is nobody's. One an earlier run
// added under a new number is found by the number it was given, and keeps it here.
// Otherwise, where a local record holds the number, or one alike holds another, the user is
// asked. Yes merges as ever; No offers it as a missing record, added under the next free
// number when its own is held, as is a record without a number. The closing message names each record updated, and how
// (<how>: the night's mark, or the whole record and the names it held before), and each added.
TEST_F(AttendanceMergeTest, ANumberHeldHereUnderAnotherNameIsAskedAbout) {
    const QString updated = QStringLiteral("\r\n\r\n1 record was updated:\r\n<how>\r\nNo record was added.\r\n\r\n");
    // Nothing updated: no success of updating is told.
    const QString added = QStringLiteral("No record was updated.\r\n1 record was added:\r\n");
    const AttendeeRecord david = Rec("9995", "David", "Taylor").nights("1");
    const AttendeeRecord bob = Rec("9995", "Bob", "Doorman").nights("-----------2");
    const struct {
        const char* what;
        AttendeeRecord here, there;
        std::initializer_list<int> answers;  // after the three questions
        bool asked;                          // whether "Is this the same person?" is asked, about here
        QByteArray attendanceOnly, whole;    // the data file afterwards
        QString message;
        QList<AttendeeRecord> later = {};  // local records after here
        qint16 reserved = 41;              // the last registration number issued, counting up
        QStringList how = {};              // the record updated, attendance only and whole
        QByteArray given = {};             // the crusade's record of numbers given, after its heading
    } cases[] = {
        {"the same name",
         david,
         Rec("9995", " DAVID ", "taylor").nights("-----------2"),
         {},
         false,
         "9995|00|David Taylor|1----------2|12\r\n",
         "9995|00|DAVID taylor|-----------2|12\r\n",
         kMerged + updated + kSafe,
         {},
         41,
         {"9995  Taylor, David: the mark of night 12", "9995  taylor, DAVID: the other computer's copy replaced it"}},
        {"the same name, the number in another case, another address",
         Rec("AB12", "David", "Taylor").nights("1"),
         Rec("ab12", "David", "Taylor").nights("-----------2").address("9 New Rd"),
         {},
         false,
         "AB12|00|David Taylor|1----------2|12\r\n",
         "AB12|00|David Taylor|-----------2|12\r\n",
         kMerged + updated + kSafe,
         {},
         41,
         {"AB12  Taylor, David: the mark of night 12", "AB12  Taylor, David: the other computer's copy replaced it"}},
        {"added by an earlier run under a new number, its own held by another",
         Rec("9973", "Lucy", "Local").nights("1"),
         Rec("9973", "Bob", "Door").nights("-----------2"),
         {},
         false,
         "9973|00|Lucy Local|1-----------|1\r\n9972|00|Bob Door|1----------2|12\r\n",
         "9973|00|Lucy Local|1-----------|1\r\n9972|00|Bob Door|-----------2|12\r\n",
         kMerged + updated + kSafe,
         {Rec("9972", "Bob", "Door").nights("1")},
         41,
         {"9972  Door, Bob: the mark of night 12", "9972  Door, Bob: the other computer's copy replaced it"},
         "9972\t9973\tDoor\tBob\r\n"},
        {"alike under another number, the same person",
         david,
         Rec("0077", "David", "Taylor").nights("-----------2"),
         {AnsYes},
         false,
         "9995|00|David Taylor|1----------2|12\r\n",
         "9995|00|David Taylor|-----------2|12\r\n",
         kMerged + updated + kSafe,
         {},
         41,
         {"9995  Taylor, David: the mark of night 12", "9995  Taylor, David: the other computer's copy replaced it"}},
        {"another name, the same person",
         david,
         bob,
         {AnsYes},
         true,
         "9995|00|David Taylor|1----------2|12\r\n",
         "9995|00|Bob Doorman|-----------2|12\r\n",
         kMerged + updated + kSafe,
         {},
         41,
         {"9995  Taylor, David: the mark of night 12 of Doorman, Bob",
          "9995  Doorman, Bob: the other computer's copy replaced it; it held Taylor, David before"}},
        {"another name, another person",
         david,
         bob,
         {AnsNo, AnsYes},
         true,
         "9995|00|David Taylor|1-----------|1\r\n0042|00|Bob Doorman|-----------2|12\r\n",
         "9995|00|David Taylor|1-----------|1\r\n0042|00|Bob Doorman|-----------2|12\r\n",
         added + QStringLiteral("0042  Doorman, Bob: its own number\u00A09995 is held by Taylor, David\r\n\r\n") +
             kSafe},
        {"a corrected spelling",
         Rec("9995", "Davd", "Taylor").nights("1"),
         Rec("9995", "David", "Taylor").nights("-----------2"),
         {AnsYes},
         true,
         "9995|00|Davd Taylor|1----------2|12\r\n",
         "9995|00|David Taylor|-----------2|12\r\n",
         kMerged + updated + kSafe,
         {},
         41,
         {"9995  Taylor, Davd: the mark of night 12 of Taylor, David",
          "9995  Taylor, David: the other computer's copy replaced it; it held Taylor, Davd before"}},
        {"a deleted local record",
         Rec("9995", "David", "Taylor").nights("1").deleted(),
         bob,
         {AnsYes},
         false,
         "9995|##|David Taylor|1-----------|1\r\n9995|00|Bob Doorman|-----------2|12\r\n",
         "9995|##|David Taylor|1-----------|1\r\n9995|00|Bob Doorman|-----------2|12\r\n",
         added + QStringLiteral("9995  Doorman, Bob\r\n\r\n") + kSafe},
        {"the number held twice here: the first record is the one",
         david,
         Rec("9995", "David", "Taylor").nights("-----------2"),
         {AnsOK},  // the repair pass tells the number held twice
         false,
         "9995|00|David Taylor|1----------2|12\r\n9995|00|Bob Doorman|1-----------|1\r\n",
         "9995|00|David Taylor|-----------2|12\r\n9995|00|Bob Doorman|1-----------|1\r\n",
         kMerged + updated + kSafe,
         {Rec("9995", "Bob", "Doorman").nights("1")},
         41,
         {"9995  Taylor, David: the mark of night 12", "9995  Taylor, David: the other computer's copy replaced it"}},
        {"the number held twice here: the second record is the one",
         david,
         Rec("9995", "bob ", " DOORMAN").nights("-----------2"),
         {AnsOK},
         false,
         "9995|00|David Taylor|1-----------|1\r\n9995|00|Bob Doorman|1----------2|12\r\n",
         "9995|00|David Taylor|1-----------|1\r\n9995|00|bob DOORMAN|-----------2|12\r\n",
         kMerged + updated + kSafe,
         {Rec("9995", "Bob", "Doorman").nights("1")},
         41,
         {"9995  Doorman, Bob: the mark of night 12", "9995  DOORMAN, bob: the other computer's copy replaced it"}},
        {"no number",
         david,
         Rec("    ", "Eve", "Blank").nights("-----------2"),
         {AnsYes},
         false,
         "9995|00|David Taylor|1-----------|1\r\n0042|00|Eve Blank|-----------2|12\r\n",
         "9995|00|David Taylor|1-----------|1\r\n0042|00|Eve Blank|-----------2|12\r\n",
         added + QStringLiteral("0042  Blank, Eve: it had no number\r\n\r\n") + kSafe + kAskedAgain},
        {"no number on either side",
         Rec("    ", "Nina", "Blank").nights("1"),
         Rec("    ", "Nora", "Blank").nights("-----------2"),
         {AnsYes},
         false,
         "    |00|Nina Blank|1-----------|1\r\n0042|00|Nora Blank|-----------2|12\r\n",
         "    |00|Nina Blank|1-----------|1\r\n0042|00|Nora Blank|-----------2|12\r\n",
         added + QStringLiteral("0042  Blank, Nora: it had no number\r\n\r\n") + kSafe + kAskedAgain},
        {"another person, and no number left to give",
         david,
         bob,
         {AnsNo},
         true,
         "9995|00|David Taylor|1-----------|1\r\n",
         "9995|00|David Taylor|1-----------|1\r\n",
         "No record was updated.\r\nNo record was added.\r\n\r\nMerge Attendance Updates stopped part way: 0 records "
         "were written and 1 was not:\r\n9995  Doorman, Bob: No more registration numbers can be issued counting UP "
         "from 9999. Registration numbers run from 0001 to 9999.\r\n\r\n" +
             kSafe + "\r\nThe church members were not merged: running it again merges them.",
         {},
         9999},
    };
    for (const auto& c : cases) {
        for (const bool whole : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (whole ? ", whole record" : ", attendance only"));
            SetUp();
            CloseCrusade(app);
            CrusadeSpec local, other;
            local.lastMeeting = other.lastMeeting = 12;
            local.records = QList<AttendeeRecord>{c.here} + c.later;
            other.records = {c.there};
            WriteCrusade(t, t.path("here"), QStringLiteral("spring"), local);
            WriteCrusade(t, t.path("desk2"), QStringLiteral("spring"), other);
            QFile::remove(CrusadeFilePath(here, OwnFile::NumbersGiven));
            if (!c.given.isEmpty())
                WriteFileBytes(CrusadeFilePath(here, OwnFile::NumbersGiven),
                               QByteArray(kNumbersGivenHeading) + "\r\n" + c.given);
            ASSERT_TRUE(OpenCrusade(app, here));
            IndexAlpha(app);
            app.settings.BackupPath = t.path("desk2");
            app.settings.ReservedNumber = c.reserved;
            app.settings.ReservedDirection = QStringLiteral("UP");
            t.dialogs.clear();
            merge(there, whole, c.answers);

            QByteArray records;
            for (const AttendeeRecord& r : ReadAllRecords(app))
                records += r.RNum.bytes() + '|' + r.WorkerCode.bytes() + '|' + r.FName.trimmed() + ' ' +
                           r.LName.trimmed() + '|' + r.Attendance.bytes().left(12) + '|' + QByteArray::number(r.Last) +
                           "\r\n";
            EXPECT_EQ(records, whole ? c.whole : c.attendanceOnly);
            const QStringList shown = t.dialogs.messages();
            ASSERT_EQ(shown.size(), 3 + int(c.answers.size()) + 1);
            if (c.asked) {
                EXPECT_EQ(shown[3], QStringLiteral("Found Record Number 9995 Under Another Name: \r\nOther computer:  "
                                                   "00  9995  ") +
                                        FromAnsi(c.there.LName.trimmed() + ", " + c.there.FName.bytes()) +
                                        QStringLiteral("\r\nThis computer:  00  9995  ") +
                                        FromAnsi(c.here.LName.trimmed() + ", " + c.here.FName.bytes()) +
                                        QStringLiteral("\r\n\r\nIs this the same person?"));
            } else {
                EXPECT_TRUE(shown.filter(QStringLiteral("Under Another Name")).isEmpty());
            }
            EXPECT_EQ(shown.last().toStdString(),
                      QString(c.message).replace(QStringLiteral("<how>"), c.how.value(whole)).toStdString());
            // The missing-record question names the number the record is added under.
            for (const QString& asked : shown.filter(QStringLiteral("Found Missing Record")))
                EXPECT_EQ(asked.contains(QStringLiteral("it is added as 0042.")), c.message.contains("0042  "))
                    << asked.toStdString();
            EXPECT_FALSE(t.dialogs.pending());
        }
    }
}

// A record not written stops the merge: those written before keep their change, and the one
// closing message names the record and those not reached, says that a rerun is safe, and
// that the church members were not merged. A number held by a record that the data file
// could not take while it was gone refuses the record that would take it.
TEST_F(AttendanceMergeTest, AStopPartWayIsToldInTheOneClosingMessage) {
    const QString stopped = QStringLiteral("Merge Attendance Updates stopped part way: ");
    const QString rest = "\r\n0106  Hill, Carl: not reached\r\n\r\n" + kSafe +
                         "\r\nThe church members were not merged: running it again merges them.";
    const struct {
        const char* what;
        int failAt;  // the record write that fails; 0: none
        int merged;  // of Smith and Baker, the records written
        QString message;
        std::initializer_list<int> answers = {};  // to the missing-record questions of 0104 Gray and 0105 Lee
    } cases[] = {
        {"the disk full at the second record", 2, 1,
         "1 record was updated:\r\n0101  Smith, John: the mark of night 12\r\nNo record was added.\r\n\r\n" + stopped +
             "1 record was written and 4 were not:\r\n0103  Baker, Ruth: <failed>\r\n0104  Gray, Paul: not "
             "reached\r\n0105  Lee, Anna: not reached" +
             rest},
        {"the next record held by a name added while the folder was gone",
         0,
         2,
         "2 records were updated:\r\n0101  Smith, John: the mark of night 12\r\n0103  Baker, Ruth: the mark of "
         "night 12\r\nNo record was added.\r\n\r\n1 record was left out:\r\nGray, Paul (0104 on the other computer): "
         "not "
         "added, as answered\r\n\r\n" +
             stopped +
             "2 records were written and 2 were not:\r\n0105  Lee, Anna: record 5, after the last, holds a name not "
             "written while the crusade's folder was gone: save that name first" +
             rest,
         {AnsNo, AnsYes}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        QList<AttendeeRecord> expected = ReadAllRecords(app);
        const char night12[] = {'V', '2'};  // Smith's and Baker's marks on the other computer
        for (int i = 0; i < c.merged; ++i) {
            QByteArray a = expected[2 * i].Attendance.bytes();
            a[11] = night12[i];
            expected[2 * i].Attendance = a;
            RecountAttendance(expected[2 * i]);
        }
        if (c.failAt == 0) {
            // The data file went away while a record was added, and came back.
            ASSERT_TRUE(QFile::rename(here, here + QStringLiteral(".away")));
            EXPECT_THROW(WriteRecord(app, 5, Person("0107", "Kept", "Aside")), VbError);
            ASSERT_TRUE(QFile::rename(here + QStringLiteral(".away"), here));
        }
        const QByteArray members = ReadFileBytes(CrusadeFilePath(here, OwnFile::MemberFile));
        if (c.failAt) app.crusade.file.setWriteCall(FailingWriteAt(c.failAt, ENOSPC));
        merge(there, false, c.answers);

        QByteArray bytes;
        for (const AttendeeRecord& r : expected) bytes += r.encode();
        EXPECT_EQ(ReadFileBytes(here), bytes);
        EXPECT_EQ(ReadFileBytes(CrusadeFilePath(here, OwnFile::MemberFile)), members);
        const QStringList shown = t.dialogs.messages();
        ASSERT_EQ(shown.size(), 3 + int(c.answers.size()) + 1);
        const QString failed = QStringLiteral("Disk full or write error: record 3 of %1 was not written: %2")
                                   .arg(here, QString::fromLocal8Bit(std::strerror(ENOSPC)));
        EXPECT_EQ(shown.last().toStdString(),
                  QString(c.message).replace(QStringLiteral("<failed>"), failed).toStdString());
        if (c.failAt == 0) {
            EXPECT_EQ(app.crusade.file.kept(5), Person("0107", "Kept", "Aside").encode()) << "still held";
            DiscardChanges(app, 5);
        }
    }
}

}  // namespace
