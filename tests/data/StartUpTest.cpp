/*
 * Drives the start screen and the start-up steps against a fake platform. It covers loading the
 * crusade named in the ini file, and the messages shown when there is no file, no printer or an
 * out-of-range label offset. It also covers choosing or creating a crusade, exiting, preparing the
 * program folder, and keeping registration numbers when the settings file is lost. The fixture
 * owns a TestApp, a FakeStartScreen and a printer flag, and counts calls to the repair hook.
 * Dialog answers and file choices are queued on t.dialogs before the call that asks for them, and
 * tests check that none are left pending afterwards.
 */
#include "CrusadeOnDisk.h"
#include "FakePlatform.h"
#include "FakeScreen.h"
#include "FakeStartScreen.h"
#include "RecordBuilder.h"
#include "data/CrusadeFiles.h"
#include "data/DataStore.h"
#include "data/Errors.h"
#include "data/FixFiles.h"
#include "data/IniFile.h"
#include "data/SideFiles.h"
#include "data/StartUp.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fennick;
using namespace fennick::test;

namespace {

// The expected text when no crusade can be opened; it must match the shown message exactly,
// including the two blanks and the CR LF.
const QString kNoFile = QStringLiteral(
    "Fennick could not find a Meeting data file.  \r\nYou must select 'New' to either create a new meeting file "
    "or search for an existing file.");
// Shown only when the printer check passed to frmSplash_Load returns false.
const QString kNoPrinter = QStringLiteral(
    "There is no printer attached to your computer\r\nUntil a printer is set up, reports can be printed to PDF files.");

class StartUpTest : public ::testing::Test {
protected:
    TestApp t;
    App& app = t.app;
    FakeStartScreen screen;
    bool printer = true;
    int repairs = 0;

    StartUpTest() {
        // Stands in for the repair pass so that tests can count when it runs; returning true lets
        // start-up go on.
        app.hooks.fixFiles = [this] {
            ++repairs;
            return true;
        };
    }
    void load() {
        // The lambda reads printer on each call, so a test may change it between loads.
        frmSplash_Load(app, screen, [this] { return printer; });
    }
    // The state left when no crusade is open: the "Last File" button and its two lines are hidden,
    // no data file is open, a key press is refused, and no repair has run.
    void expectNoFileState() {
        EXPECT_TRUE(screen.hidden.value("btnLastCrusade"));
        EXPECT_TRUE(screen.hidden.value("LineLastCrusadeTop"));
        EXPECT_TRUE(screen.hidden.value("LineLastCrusadeLeft"));
        EXPECT_FALSE(app.crusade.FileIsOpen);
        EXPECT_FALSE(app.crusade.file.isOpen());
        // A key (or a click on a label) does nothing then.
        EXPECT_FALSE(frmSplash_KeyPress(app, screen));
        EXPECT_EQ(repairs, 0);
    }
    // A settings file of an old version asks to convert the data file; the conversion
    // cannot keep the old file under its backup name, so the crusade is not opened.
    void makeUnconvertible(const QString& dataFile) {
        // Replacing the last three characters turns spring.dta into spring.inf.
        const QString infoFile = dataFile.chopped(3) + QStringLiteral("inf");
        QList<QByteArray> inf = FileLines(infoFile);
        // Index 8 holds the version line; an older version there makes the load ask to convert.
        inf[8] = "version 2.3.0";
        QByteArray bytes;
        for (const QByteArray& l : inf) bytes += l + "\r\n";
        WriteFileBytes(infoFile, bytes);
        WriteFileBytes(dataFile, QByteArray(371, 'x'));
        t.files.failAt(1, err::PathFileAccess, FakeFiles::Op::Copy);
    }
    QString springFile() {
        CrusadeSpec s;
        s.records = {Person("0012", "Mary", "Smith"), Person("0013", "John", "Adams")};
        s.members = {MemberEntry("0040", "Brown", "Ann")};
        s.zips = {ZipEntry("62701", "IL", "03", "Springfield", 2), ZipEntry("62702", "IL", "04", "Springfield", 1)};
        s.lastMeeting = 5;
        // Two records, one member and two zips, so a load must give counts of 2, 1 and 2; meeting
        // 5 shows up in the label text.
        return WriteCrusade(t, t.path("data"), QStringLiteral("spring"), s);
    }
};

TEST_F(StartUpTest, WithoutAnIniFileTheStartScreenOffersOnlyNewAndExit) {
    load();
    EXPECT_EQ(screen.texts.value("lblVersion"), QStringLiteral("Version 2.5.86"));
    EXPECT_EQ(screen.texts.value("lblProductName"), QStringLiteral("Fennick"));
    ASSERT_EQ(t.dialogs.messages(), QStringList{kNoFile});
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("No File Present"));
    EXPECT_EQ(t.dialogs.last().icon, Icon::Information);
    EXPECT_EQ(app.program.ShowButtonLabels, -1);
    EXPECT_TRUE(t.sound.played.isEmpty()) << "the greeting needs the ini file";
    expectNoFileState();
}

TEST_F(StartUpTest, AnIniNamingADeletedCrusadeTakesTheNoFilePath) {
    const QString file = springFile();
    WriteIni(t, file);
    // The ini file survives while its data file is gone, so the greeting is still played but the
    // load falls back to the no-file state.
    QFile::remove(file);
    load();
    EXPECT_EQ(t.dialogs.messages(), QStringList{kNoFile});
    ASSERT_EQ(t.sound.played.size(), 1);
    EXPECT_TRUE(t.sound.played[0].endsWith(QStringLiteral("S06.wav")));
    expectNoFileState();
}

TEST_F(StartUpTest, TheLastCrusadeIsLoadedAndAKeyOpensIt) {
    const QString file = springFile();
    WriteIni(t, file);
    // The same fixture loads twice, so the dialogs and the repair count are reset each round and
    // each round is checked on its own.
    for (bool printerInstalled : {true, false}) {
        SCOPED_TRACE(printerInstalled);
        t.dialogs.clear();
        repairs = 0;
        printer = printerInstalled;
        load();
        EXPECT_EQ(app.program.DataFile, file);
        EXPECT_EQ(app.settings.CrusadeName, QStringLiteral("spring"));
        EXPECT_EQ(app.crusade.RecCount, 2);
        EXPECT_EQ(app.crusade.ZipCount, 2);
        EXPECT_EQ(app.crusade.MemberCount, 1);
        EXPECT_TRUE(app.crusade.FileIsOpen);
        EXPECT_FALSE(screen.hidden.value("btnLastCrusade"));
        // The label joins the crusade name and the last meeting number with a colon and two
        // blanks.
        EXPECT_EQ(screen.texts.value("lblLastCrusadeName"), QStringLiteral("spring:  Meeting #5"));
        EXPECT_EQ(t.dialogs.messages(), printerInstalled ? QStringList{} : QStringList{kNoPrinter});
        EXPECT_EQ(repairs, 0) << "the repair pass waits for the user's choice";

        // The key press opens the crusade: it runs the repair hook once, paints the loading text,
        // and sets up an alphabetic report view of both records.
        ASSERT_TRUE(frmSplash_KeyPress(app, screen));
        EXPECT_EQ(repairs, 1);
        EXPECT_EQ(screen.paintedTexts.last(), QStringLiteral("Loading spring:  Meeting #5"));
        EXPECT_EQ(app.view.ReportKind, QStringLiteral("alpha"));
        EXPECT_EQ(app.view.ReportCount, 2);
    }
}

// A label offset in the ini file beyond what printouts move is read as the limit (the one
// value that printouts and Preferences both use), and the start screen says so.
TEST_F(StartUpTest, ALabelOffsetBeyondTheLimitIsToldAndLimited) {
    const QString file = springFile();
    struct Case {
        int line;  // 3: Move Down, 4: Move Right
        QByteArray written;
        float used;
        const char* told;  // nullptr: nothing to tell
    };
    // 15 is the limit either way: 20 and 2500 become 15, -15.5 and -40 become -15, and 7.5 is kept
    // with nothing shown.
    const Case cases[] = {
        {3, " 20 ", 15, "Move Down (mm): 20 found, 15 used"},
        {3, "-15.5 ", -15, "Move Down (mm): -15.5 found, -15 used"},
        {4, " 2500 ", 15, "Move Right (mm): 2500 found, 15 used"},
        {4, "-40 ", -15, "Move Right (mm): -40 found, -15 used"},
        {4, " 7.5 ", 7.5f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        // Ini lines are the data file, "Available" and "-1 ", then the down and right offsets at
        // indexes 3 and 4.
        QList<QByteArray> lines = {file.toUtf8(), "Available", "-1 ", " 0 ", " 0 "};
        lines[c.line] = c.written;
        WriteFileBytes(IniFilePath(app), lines.join("\r\n") + "\r\n");
        // Reset so that a value left by the previous case cannot pass for this one.
        app.program.LabelOffsetDown = app.program.LabelOffsetRight = 0;
        t.dialogs.clear();
        load();
        // A reference, so the check reads whichever offset this case wrote.
        const float& offset = c.line == 3 ? app.program.LabelOffsetDown : app.program.LabelOffsetRight;
        EXPECT_FLOAT_EQ(offset, c.used);
        // An offset out of range is limited, not refused, and the crusade still opens.
        EXPECT_TRUE(app.crusade.FileIsOpen);
        ASSERT_EQ(t.dialogs.messages().size(), c.told ? 1 : 0);
        if (c.told) {
            // The message may hold more lines; only one of them has to equal the expected text.
            EXPECT_TRUE(t.dialogs.messages()[0].split(QStringLiteral("\r\n")).contains(QLatin1String(c.told)));
        }
    }
}

TEST_F(StartUpTest, ACrusadeThatCannotBeLoadedLeavesTheNoFileState) {
    const QString file = springFile();
    makeUnconvertible(file);
    WriteIni(t, file);
    // OK answers the conversion prompt, and pending() being false below shows that the prompt was
    // asked.
    t.dialogs.answer(AnsOK);

    load();
    EXPECT_FALSE(t.dialogs.pending());
    // At least the prompt and the failure are reported.
    EXPECT_GE(t.dialogs.messages().size(), 2);
    expectNoFileState();

    // A data file that cannot be opened for writing, as on a disk that takes no writes
    // (here: a program running from it), is named apart from the words after it.
    const QString winter = WriteCrusade(t, t.path("data"), QStringLiteral("winter"), CrusadeSpec{});
    QFile::remove(winter);
    // Copying an executable over the data file and running it keeps the file from being opened for
    // writing, because Linux refuses to open a running program's file for writing.
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), winter));
    QProcess running;
    running.start(winter, {QStringLiteral("30")});
    ASSERT_TRUE(running.waitForStarted());
    WriteIni(t, winter);
    t.dialogs.clear();
    load();
    // The process is stopped only after the load, so the file stays busy throughout.
    running.kill();
    running.waitForFinished();
    // The last message puts the data file on its own line, with the words after it on the next.
    EXPECT_EQ(t.dialogs.messages().value(t.dialogs.messages().size() - 1).toStdString(),
              ("Database: " + winter + "\r\nInfo --Not Available- select another crusade").toStdString());
    expectNoFileState();
}

TEST_F(StartUpTest, ANewFileThatCannotBeOpenedLeavesTheNoFileState) {
    const QString spring = springFile();
    const QString autumn = WriteCrusade(t, t.path("data"), QStringLiteral("autumn"), CrusadeSpec{});
    makeUnconvertible(autumn);
    // winter's data file leads nowhere: opening it fails with an error.
    const QString winter = WriteCrusade(t, t.path("data"), QStringLiteral("winter"), CrusadeSpec{});
    QFile::remove(winter);
    // A link to a path that does not exist, so opening this data file fails.
    ASSERT_TRUE(QFile::link(t.path("missing/winter.dta"), winter));
    WriteIni(t, spring);

    // Each round first loads spring so that a crusade is open, then picks the broken one; the
    // failure must close spring too.
    for (const QString& chosen : {autumn, winter}) {
        SCOPED_TRACE(chosen.toStdString());
        load();
        ASSERT_TRUE(app.crusade.FileIsOpen);
        ASSERT_FALSE(screen.hidden.value("btnLastCrusade"));
        t.dialogs.clear();
        t.dialogs.choose(chosen);
        if (chosen == autumn) {
            t.dialogs.answer(AnsOK);
            // The conversion of autumn fails after OK, so the choice ends as Cancelled.
            EXPECT_EQ(btSelect_Click(app, screen), CrusadeChoice::Cancelled);
        } else {
            // Opening winter raises the error from the file layer instead of returning a value.
            EXPECT_THROW(btSelect_Click(app, screen), VbError);
        }
        EXPECT_FALSE(t.dialogs.pending());
        expectNoFileState();
        // The label no longer names the closed crusade.
        EXPECT_TRUE(screen.texts.value("lblLastCrusadeName").isEmpty());
        // "Last File" opens nothing over the closed crusade.
        EXPECT_FALSE(btnLastCrusade_Click(app, screen));
        EXPECT_EQ(repairs, 0);
        EXPECT_FALSE(app.crusade.FileIsOpen);
    }
}

TEST_F(StartUpTest, NewFileAndExitFromTheStartScreen) {
    // "New File" cancelled: the start screen stays.
    t.dialogs.choose(std::nullopt);
    // With nullopt queued, the file dialog closes without a choice.
    EXPECT_EQ(btSelect_Click(app, screen), CrusadeChoice::Cancelled);

    // A new crusade, then its first record is begun on the main window.
    t.dialogs.choose(t.path("data/autumn")).answer(AnsNo);
    // choose returns the dialog fake, so the answer to the question that follows was queued in the
    // same statement.
    ASSERT_EQ(btSelect_Click(app, screen), CrusadeChoice::Created);
    FakeScreen main;
    int addCommands = 0;
    app.hooks.startAddMode = [&] { ++addCommands; };
    // A leftover name shows that BeginFirstRecord clears the record.
    app.crusade.CurRecord.FName = "Left over";
    BeginFirstRecord(app, main);
    // Attendance is 40 characters: "1" in the first place, then 39 dashes.
    EXPECT_EQ(main.text("Attendance"), QStringLiteral("1") + QString(39, u'-'));
    EXPECT_EQ(app.crusade.CurRecord.Attendance.bytes(), "1" + QByteArray(39, '-'));
    EXPECT_TRUE(app.crusade.CurRecord.FName.isBlank());
    // Both copies match, so the new record starts out unchanged.
    EXPECT_TRUE(app.crusade.OrigRecord == app.crusade.CurRecord);
    EXPECT_EQ(addCommands, 1);

    // "Exit" closes the crusade (the new one is removed) and ends the program.
    EXPECT_THROW(btnExitFennick_Click(app), ProgramEnd);
    EXPECT_FALSE(QFileInfo::exists(t.path("data/autumn.dta")));
}

TEST_F(StartUpTest, ExitWritesTheLoadedCrusade) {
    const QString file = springFile();
    WriteIni(t, file);
    load();
    // Changed after the load, so this value reaches the file only if exit writes the settings.
    app.settings.LastMeeting = 7;
    EXPECT_THROW(btnExitFennick_Click(app), ProgramEnd);
    // Index 2 of the settings file holds the last meeting, written with a leading blank.
    EXPECT_EQ(FileLines(t.path("data/spring.inf")).value(2), " 7");
}

TEST_F(StartUpTest, ThePreparedProgramFolder) {
    // A folder outside the program folder, holding files with the same names as the ones the
    // preparation removes, so it can be shown to stay untouched.
    QTemporaryDir outside;
    WriteFileBytes(QDir(outside.path()).filePath("keep.ex_"), "outside");
    WriteFileBytes(QDir(outside.path()).filePath("setup.exe"), "outside");

    struct Case {
        const char* name;
        bool tempFiles;   // a temp folder with files
        bool linkedTemp;  // temp is a link to a folder outside
        bool dataFolder;  // the data folder exists already
        int messages;
    };
    // Expected message counts: one for a fresh folder and one when temp holds files, none when the
    // data folder exists and temp is absent or only a link.
    const Case cases[] = {
        {"fresh", false, false, false, 1},
        {"ready", false, false, true, 0},
        {"temp files", true, false, true, 1},
        {"temp link", false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp f;
        const QDir program(f.path("Fennick"));
        f.app.program.ProgramDir = program.path();
        QDir().mkpath(program.path());
        if (c.dataFolder) program.mkpath("data");
        if (c.tempFiles) {
            program.mkpath("temp");
            WriteFileBytes(program.filePath("temp/a.tmp"), "x");
        }
        // A link, not a folder: the preparation must remove neither the link nor the files it
        // points to.
        if (c.linkedTemp) QFile::link(outside.path(), program.filePath("temp"));
        WriteFileBytes(program.filePath("fennick.ex_"), "leftover");
        WriteFileBytes(program.filePath("setup.exe"), "leftover");
        WriteFileBytes(program.filePath("notes.txt"), "mine");

        PrepareProgramFolder(f.app);
        EXPECT_EQ(QDir::currentPath(), program.path());
        ASSERT_EQ(f.dialogs.messages().size(), c.messages);
        if (c.messages) {
            EXPECT_TRUE(f.dialogs.messages()[0].startsWith(
                QStringLiteral("Fennick has created a folder named 'Data' in the 'Fennick' program folder.")));
        }
        EXPECT_TRUE(QFileInfo(program.filePath("data")).isDir());
        // temp is removed when it is a real folder and kept when it is a link.
        EXPECT_EQ(QFileInfo::exists(program.filePath("temp")), c.linkedTemp);
        EXPECT_FALSE(QFileInfo::exists(program.filePath("fennick.ex_")));
        EXPECT_FALSE(QFileInfo::exists(program.filePath("setup.exe")));
        EXPECT_TRUE(QFileInfo::exists(program.filePath("notes.txt")));
        EXPECT_TRUE(f.app.program.AskCanada);
        EXPECT_TRUE(f.app.program.DropFilterOnExit);
        // Nothing outside the program folder was touched.
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files).size(), 2);
    }
}

}  // namespace

namespace {

// A record with no names or address that holds what the team learned of the person.
AttendeeRecord Unnamed(const char* rnum) {
    AttendeeRecord r = Person(rnum, "", "Unknown");
    r.Address = "";
    // 40 attendance characters, as a record carries.
    r.Attendance = "1-3" + QByteArray(37, '-');
    r.Phone = "555-0102";
    r.Decisions = "C--------";
    r.Notes = "Asked for a visit";
    return r;
}

}  // namespace

// Each crusade loses its settings file, so the registration counter and its direction must be
// rebuilt from the records. Each run loads and opens the crusade, checks that no record was
// deleted and that the next registration number is unused, then closes.
TEST(StartUpRegistrationTest, ACrusadeWithoutItsSettingsFileKeepsItsEntriesWithoutNames) {
    struct Case {
        const char* what;
        QList<AttendeeRecord> records;
        const char* direction;  // of the counter taken from the records
        bool keptWhenReopened;  // the counter written at close keeps them in later runs too
    };
    const Case cases[] = {
        {"low numbers in use", {Person("0001", "Ann", "Able"), Unnamed("0002")}, "DOWN", true},
        {"high numbers in use", {Person("9998", "Ann", "Able"), Unnamed("9997")}, "UP", true},
        {"both ends in use", {Person("0001", "Ann", "Able"), Unnamed("9997"), Person("9998", "Bo", "Bee")}, "UP", true},
        {"unnamed at both ends", {Unnamed("0001"), Person("5000", "Ann", "Able"), Unnamed("9999")}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp t;
        App& app = t.app;
        // The real repair pass replaces the counting hook, so the key press below runs it.
        app.hooks.fixFiles = [&app] { return FixFiles(app); };
        CrusadeSpec spec;
        spec.records = c.records;
        const QString file = WriteCrusade(t, t.path("data"), QStringLiteral("spring"), spec);
        // Removing the settings file forces the counter to be rebuilt from the records.
        QFile::remove(t.path("data/spring.inf"));
        WriteIni(t, file);
        QSet<QByteArray> used;
        // The numbers already taken; the next number handed out must not be any of them.
        for (const AttendeeRecord& r : c.records) used.insert(r.RNum.bytes());

        // Two runs when the counter written at close should keep the entries on the next load as
        // well.
        const int runs = c.keptWhenReopened ? 2 : 1;
        for (int run = 1; run <= runs; ++run) {
            SCOPED_TRACE(run);
            FakeStartScreen screen;
            frmSplash_Load(app, screen, [] { return true; });
            ASSERT_TRUE(frmSplash_KeyPress(app, screen));
            if (run == 1 && c.direction) {
                // With 0001 and 0002 taken the counter goes DOWN; with 9997 and 9998 taken, or
                // both ends taken, it goes UP. The case with unnamed records at both ends checks
                // no direction.
                EXPECT_EQ(app.settings.ReservedDirection.toStdString(), c.direction);
            }
            // The repair command run later in the same session keeps them as well.
            if (run == runs) {
                ASSERT_TRUE(FixFiles(app));
            }
            // Every record must survive, the unnamed ones included.
            for (qint32 n = 1; n <= app.crusade.RecCount; ++n)
                EXPECT_FALSE(ReadRecord(app, n).isDeleted()) << ReadRecord(app, n).RNum.bytes().constData();
            // ReportCount must equal the number of records written, so a record left out of the
            // view would show up here.
            EXPECT_EQ(app.view.ReportCount, c.records.size());
            if (run == runs) {
                EXPECT_FALSE(used.contains(NextRegNumber(app)));
            }
            // Closing writes the settings file that the second run then loads.
            CloseCrusade(app);
        }
    }
}
