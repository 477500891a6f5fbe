/*
 * Tests for the compact and erase commands, each run in a fresh CrusadeToolsWorld whose fake
 * dialogs are primed with answers before the command is called and whose fake files can be told to
 * fail at a chosen call. The compaction tests write a crusade, run mnuCompact_Click, and then
 * compare the data file byte for byte with one written from the surviving records. They also check
 * what stays open, what the screen shows and which messages appear. The erase tests seed the data
 * folder with files that share or only resemble the base name autumn, run mnuErase_Click or
 * ErasableFiles, and check which files go, which remain and what is told last.
 */
#include "CrusadeOnDisk.h"
#include "CrusadeToolsFixture.h"
#include "RecordBuilder.h"
#include "platform/ErrorNumbers.h"
#include "data/CrusadeHold.h"
#include "data/DataStore.h"
#include "filetools/Compaction.h"
#include "data/IniFile.h"
#include "filetools/EraseCrusade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

using namespace fennick;
using namespace fennick::test;

namespace {

// The final message of a successful compaction; the failure tests check that it is absent rather
// than matching their own error text.
const QString kCompacted = QStringLiteral("File Compact Completed");

// Builds a record that compaction should drop: the same record Person makes, but with WorkerCode
// set to the "##" mark these tests treat as deleted.
AttendeeRecord Deleted(const char* rnum, const char* first, const char* last) {
    AttendeeRecord r = Person(rnum, first, last);
    r.WorkerCode = "##";
    return r;
}

// Each case compares the compacted file with expected.dta, written by WriteDataFile from only the
// kept records, so record order and encoding must match exactly.
TEST(CompactionTest, DropsTheDeletedRecordsAndLeavesEverythingElse) {
    const AttendeeRecord mary = Person("0012", "Mary", "Smith"), john = Person("0013", "John", "Adams");
    const struct {
        const char* what;
        // records is what the data file holds before compaction; after is what it must hold once
        // the deleted ones are gone, in the same order.
        QList<AttendeeRecord> records;
        QList<AttendeeRecord> after;
    } cases[] = {
        {"none deleted", {mary, john}, {mary, john}},
        {"some deleted", {Deleted("0001", "A", "Gone"), mary, Deleted("0002", "B", "Gone"), john}, {mary, john}},
        {"all deleted", {Deleted("0001", "A", "Gone"), Deleted("0002", "B", "Gone")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world per case keeps one case's files and dialog answers from reaching the next.
        CrusadeToolsWorld w;
        const QString file = w.data(QStringLiteral("autumn.dta"));
        WriteCrusade(w.t, w.t.path(QStringLiteral("data")), QStringLiteral("autumn"), CrusadeSpec{c.records, {}, {}});
        // A leftover autumn.new with junk in it must survive; the folder comparison below proves
        // compaction neither removes nor rewrites it.
        WriteFileBytes(w.data(QStringLiteral("autumn.new")), "stale records");
        w.load(file);
        // The snapshot is taken after loading, so only changes made by the command itself show up.
        const FolderFiles before = FilesIn(w.t.path(QStringLiteral("data")));
        // Written outside the data folder, so the expected file never appears in the folder
        // comparison.
        WriteDataFile(w.t.path(QStringLiteral("expected.dta")), c.after);

        w.t.dialogs.answer(AnsYes);
        mnuCompact_Click(w.app, w.screen);
        EXPECT_EQ(w.t.dialogs.messages().last(), kCompacted);
        // The command must close tables and then windows, in that order.
        EXPECT_EQ(w.closings, (QStringList{"tables", "windows"}));
        EXPECT_EQ(ReadFileBytes(file), ReadFileBytes(w.t.path(QStringLiteral("expected.dta"))));
        FolderFiles after = FilesIn(w.t.path(QStringLiteral("data")));
        after.remove(QStringLiteral("autumn.dta"));
        FolderFiles others = before;
        others.remove(QStringLiteral("autumn.dta"));
        EXPECT_EQ(after, others) << "no other file, the stale autumn.new included, changed or was added";
        // Both counts follow the surviving records: 0 in the all-deleted case and 2 otherwise.
        EXPECT_EQ(w.app.crusade.RecCount, c.after.size());
        EXPECT_EQ(w.app.view.ReportCount, c.after.size());
        EXPECT_TRUE(w.app.crusade.file.isOpen());
        // With records left, the screen must show 0013, the last kept record in each non-empty
        // case; with none left, the field goes unchecked.
        if (!c.after.isEmpty()) {
            EXPECT_EQ(w.screen.text(QStringLiteral("RNum")), QStringLiteral("0013"));
        }
    }
}

// Both paths must leave spring's bytes unchanged and the crusade still open on its original four
// records.
TEST(CompactionTest, AFailedWriteOrNoLeavesTheFileOpenAndAsItWas) {
    for (bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "answered No" : "the write fails");
        CrusadeToolsWorld w;
        const QByteArray before = ReadFileBytes(w.spring);
        if (refuse) {
            w.t.dialogs.answer(AnsNo);
        } else {
            w.t.dialogs.answer(AnsYes);
            // Makes the first Save call fail with DiskFull, so the compaction cannot finish.
            w.t.files.failAt(1, err::DiskFull, FakeFiles::Op::Save);
        }
        mnuCompact_Click(w.app, w.screen);
        EXPECT_EQ(ReadFileBytes(w.spring), before);
        EXPECT_EQ(w.app.crusade.RecCount, 4);
        // Reading Ruth at record 4 shows the open file is still the original and not a partly
        // written one.
        EXPECT_EQ(ReadRecord(w.app, 4).FName.trimmed(), "Ruth") << "still open on the original";
        EXPECT_FALSE(w.t.dialogs.messages().contains(kCompacted));
        if (!refuse) {
            // The failure message starts with an error-number line and must say the file was not
            // compacted.
            EXPECT_TRUE(w.t.dialogs.messages().last().startsWith(QStringLiteral(" 61\r\n")));
            EXPECT_TRUE(w.t.dialogs.messages().last().contains(QStringLiteral("not compacted")));
        }
    }
}

TEST(CompactionTest, ACompactedFileThatCannotBeOpenedAgainClosesTheCrusade) {
    const struct {
        const char* what;
        bool folderGone;  // the crusade's other files cannot be written either
    } cases[] = {{"the data file cannot be opened", false}, {"the folder has gone", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CrusadeToolsWorld w;
        const QString moved = w.t.path(QStringLiteral("moved"));
        // The expected result keeps records 1, 3 and 4 of spring, so record 2 is the one
        // compaction drops.
        const QByteArray compacted =
            ReadRecord(w.app, 1).encode() + ReadRecord(w.app, 3).encode() + ReadRecord(w.app, 4).encode();
        // Once the compacted file is in place it is taken away: a folder stands in its
        // place, or its whole folder goes.
        w.t.files.afterCall = [&](const QString& call) {
            // The hook runs after every fake file call; only the save of spring itself acts, so
            // the compacted file is complete before it is taken away.
            if (call != QStringLiteral("save ") + w.spring) return;
            if (c.folderGone) {
                QDir().rename(w.t.path(QStringLiteral("data")), moved);
            } else {
                QDir().mkpath(moved);
                QFile::rename(w.spring, QDir(moved).filePath(QStringLiteral("spring.dta")));
                // A folder made at spring's own path makes reopening the data file fail.
                QDir().mkpath(w.spring);
            }
        };
        w.t.dialogs.answer(AnsYes);
        mnuCompact_Click(w.app, w.screen);

        // The messages are joined so that each check looks across all of them.
        const QString told = w.t.dialogs.messages().join(NewLine);
        EXPECT_TRUE(told.contains(w.spring + QStringLiteral(" has been compacted, but it could not be opened again.")));
        EXPECT_FALSE(told.contains(QStringLiteral("not compacted")));
        EXPECT_FALSE(told.contains(kCompacted));
        // Only when the whole folder has gone are the crusade's other files also reported as
        // unwritable.
        EXPECT_EQ(told.contains(QStringLiteral("could not be written")), c.folderGone);
        // The compacted bytes are read at the moved place, proving the write finished before the
        // file was taken away.
        EXPECT_EQ(ReadFileBytes(QDir(moved).filePath(QStringLiteral("spring.dta"))), compacted);
        EXPECT_FALSE(w.app.crusade.FileIsOpen);
        EXPECT_FALSE(w.app.crusade.file.isOpen());
        EXPECT_EQ(w.app.view.ReportCount, 0) << "no view keeps the old record numbers";
        EXPECT_EQ(w.app.crusade.RecCount, 0);
    }
}

// Each test starts with seven autumn files plus two look-alikes, every file holding its own name,
// beside the fixture's spring crusade.
class EraseTest : public ::testing::Test {
protected:
    CrusadeToolsWorld w;
    const QStringList autumnFiles = {"autumn.bak", "autumn.dta",         "autumn.inf", "autumn.mem",
                                     "autumn.txt", "autumn_numbers.txt", "autumn.zps"};
    // Look-alikes that must never be erased: autumnal is another base name, and autumn_prayer.txt
    // is not among the files counted as autumn's.
    const QStringList others = {"autumn_prayer.txt", "autumnal.dta"};

    void SetUp() override {
        for (const QString& name : autumnFiles + others) WriteFileBytes(w.data(name), name.toLatin1());
    }
    QStringList dataFolder() const {
        return QDir(w.t.path(QStringLiteral("data"))).entryList(QDir::Files, QDir::Name);
    }
    // Spring's files belong to the loaded crusade, so erasing autumn must leave them in place.
    QStringList springFiles() const { return dataFolder().filter(QStringLiteral("spring")); }
};

TEST_F(EraseTest, ErasesEveryFileOfTheBaseNameAndListsThem) {
    const QStringList spring = springFiles();
    // Picks autumn.dta in the file dialog, then answers Yes to both confirmations.
    w.t.dialogs.choose(w.data(QStringLiteral("autumn.dta"))).answer(AnsYes).answer(AnsYes);
    mnuErase_Click(w.app);
    // shown()[0] is the file dialog, so [1] is the first question, which must list each file
    // indented by ten spaces.
    const QString first = w.t.dialogs.shown()[1].text;
    for (const QString& name : autumnFiles) EXPECT_TRUE(first.contains(QStringLiteral("          ") + name)) << name.toStdString();
    for (const QString& name : others) EXPECT_FALSE(first.contains(name)) << name.toStdString();
    EXPECT_EQ(w.t.dialogs.messages().last(), w.data(QStringLiteral("autumn.*")) + QStringLiteral(" Files have been erased."));
    // entryList sorts by name, so the look-alikes come before spring's files in the expected list.
    EXPECT_EQ(dataFolder(), others + spring);
}

TEST_F(EraseTest, RefusalsAndNoEraseNothing) {
    const struct {
        const char* what;
        QString chosen;
        QList<int> answers;
        const char* message;  // the start of the last message
        bool held = false;    // another copy of the program has it open
        bool unheld = false;  // no hold can be had: a folder stands where its file would be
    } cases[] = {
        {"the loaded crusade spelled otherwise", w.t.path(QStringLiteral("backup/../data/spring.dta")), {},
         "You Cannot Erase the Currently Loaded File."},
        {"not a crusade file", w.data(QStringLiteral("autumn.txt")), {}, "Only an existing crusade file"},
        {"no such file", w.data(QStringLiteral("winter.dta")), {}, "Only an existing crusade file"},
        {"No at first", w.data(QStringLiteral("autumn.dta")), {AnsNo}, "This will Erase the files"},
        {"No at last", w.data(QStringLiteral("autumn.dta")), {AnsYes, AnsNo}, "Last Chance!"},
        {"open in another copy", w.data(QStringLiteral("autumn.dta")), {}, "The crusade \"autumn\" in ", true},
        {"no hold to be had", w.data(QStringLiteral("autumn.dta")), {AnsNo}, "Fennick cannot hold the crusade", false,
         true},
    };
    // Every case must leave the folder as it is in this snapshot and make no fake file call.
    const QStringList before = dataFolder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that each case's last message is its own.
        w.t.dialogs.clear();
        w.t.dialogs.choose(c.chosen);
        for (int a : c.answers) w.t.dialogs.answer(a);
        std::optional<HeldInAnotherCopy> other;
        // Another copy's hold lasts only for this iteration and ends when the optional goes out of
        // scope.
        if (c.held) other.emplace(c.chosen);
        if (c.unheld) {
            QFile::remove(CrusadeHoldPath(c.chosen));  // as the copy before left it
            ASSERT_TRUE(QDir().mkpath(CrusadeHoldPath(c.chosen)));
        }
        mnuErase_Click(w.app);
        // Removed right after the command, so the folder snapshot comparison is unaffected.
        if (c.unheld) QDir(CrusadeHoldPath(c.chosen)).removeRecursively();
        EXPECT_TRUE(w.t.dialogs.last().text.startsWith(QLatin1String(c.message))) << w.t.dialogs.last().text.toStdString();
        EXPECT_EQ(dataFolder(), before);
        EXPECT_TRUE(w.t.files.calls.isEmpty());
    }
    // Nor does a file the loaded crusade uses ever reach the list, reached through a link.
    ASSERT_TRUE(QFile::link(w.t.path(QStringLiteral("data")), w.t.path(QStringLiteral("alias"))));
    // Through the alias link, autumn's list still has all seven files, while the loaded spring's
    // list is empty.
    EXPECT_EQ(ErasableFiles(w.app, w.t.path(QStringLiteral("alias/autumn.dta"))).size(), autumnFiles.size());
    EXPECT_TRUE(ErasableFiles(w.app, w.t.path(QStringLiteral("alias/spring.dta"))).isEmpty());
    // Nor a file of the program's own, beside a crusade named as it.
    const QString program = w.app.program.ProgramDir;
    for (const char* name : {"Fennick.dta", "Fennick.ini", "StatData.dta", "StatData.txt"})
        WriteFileBytes(QDir(program).filePath(QLatin1String(name)), "x");
    // Only the named file is listed; the program's own files beside it, such as Fennick.ini or
    // StatData.txt, are left off.
    EXPECT_EQ(ErasableFiles(w.app, QDir(program).filePath(QStringLiteral("Fennick.dta"))),
              QStringList{QDir(program).filePath(QStringLiteral("Fennick.dta"))});
    EXPECT_EQ(ErasableFiles(w.app, QDir(program).filePath(QStringLiteral("StatData.dta"))),
              QStringList{QDir(program).filePath(QStringLiteral("StatData.dta"))});
    // Even a direct remove through the app's files fails for the ini file, and the file stays.
    EXPECT_FALSE(w.app.files().remove(IniFilePath(w.app)).ok());
    EXPECT_TRUE(QFileInfo::exists(IniFilePath(w.app)));
}

TEST_F(EraseTest, AFailedDeletionIsNamedAndNoSuccessTold) {
    // The second remove call fails with PermissionDenied; the message below must name autumn.dta
    // as the file that could not be erased.
    w.t.files.failAt(2, err::PermissionDenied, FakeFiles::Op::Remove);
    w.t.dialogs.choose(w.data(QStringLiteral("autumn.dta"))).answer(AnsYes).answer(AnsYes);
    mnuErase_Click(w.app);
    const QString last = w.t.dialogs.messages().last();
    EXPECT_TRUE(last.startsWith(QStringLiteral("These files could not be erased:\r\nautumn.dta: "))) << last.toStdString();
    EXPECT_FALSE(w.t.dialogs.messages().join(u' ').contains(QStringLiteral("Files have been erased.")));
    // Every other autumn file is gone; only the one whose removal failed remains.
    EXPECT_EQ(dataFolder().filter(QStringLiteral("autumn.")), QStringList{"autumn.dta"});
}

}  // namespace
