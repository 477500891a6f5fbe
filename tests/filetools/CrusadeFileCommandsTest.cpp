// The commands over the crusade's files as a whole, taken from the program's own list: none
// runs over files that lack what the program holds, none takes a hard link to the open data
// file for another file, the backup's dialog refuses before it asks, and the text export
// never takes the name of another crusade's file, nor does any command that asks for a file
// to write but after a question that names it.

#include "CrusadeOnDisk.h"
#include "CrusadeToolsFixture.h"
#include "RecordBuilder.h"
#include "data/CrusadeHold.h"
#include "data/CrusadeSet.h"
#include "data/DataStore.h"
#include "data/Errors.h"
#include "data/SideFiles.h"
#include "data/Utilities.h"
#include "filetools/CrusadeFileCommands.h"
#include "filetools/ExportCommands.h"
#include "filetools/TextExportFile.h"
#include "reportwindow/ReportMenus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <utility>

using namespace fennick;
using namespace fennick::test;

namespace {

const CrusadeFileCommand& Command(const char* item) {
    for (const CrusadeFileCommand& c : CrusadeFileCommands())
        if (QLatin1String(c.item) == QLatin1String(item)) return c;
    throw std::runtime_error(item);
}

// Every file under the test's folder, by path.
FolderFiles EveryFile(const CrusadeToolsWorld& w) {
    FolderFiles out;
    for (const char* folder : {"", "data", "moved", "backup"})
        for (const auto& [name, bytes] : FilesIn(w.t.path(QLatin1String(folder))).asKeyValueRange())
            out.insert(QLatin1String(folder) + u'/' + name, bytes);
    return out;
}

TEST(CrusadeFileCommands, RefuseWhileTheProgramHoldsWhatTheDataFileLacks) {
    for (const CrusadeFileCommand& command : CrusadeFileCommands())
        for (const bool folderGone : {true, false}) {
            SCOPED_TRACE(std::string(command.item) + (folderGone ? " folder gone" : " data file replaced"));
            CrusadeToolsWorld w;
            WriteFileBytes(w.backup(QStringLiteral("spring.dta")), ReadFileBytes(w.spring));
            w.app.settings.BackupPath = w.backup(QStringLiteral("spring.dta"));
            if (folderGone) {
                ASSERT_TRUE(QDir().rename(w.t.path(QStringLiteral("data")), w.t.path(QStringLiteral("moved"))));
            } else {
                // A copy of the data file put in its place.
                ASSERT_TRUE(QFile::copy(w.spring, w.spring + QStringLiteral(".copy")));
                ASSERT_TRUE(QFile::remove(w.spring));
                ASSERT_TRUE(QFile::rename(w.spring + QStringLiteral(".copy"), w.spring));
            }
            AttendeeRecord maria = ReadRecord(w.app, 1);
            maria.FName = "Maria";
            EXPECT_THROW(WriteRecord(w.app, 1, maria), VbError);
            const FolderFiles before = EveryFile(w);

            RunCrusadeFileCommand(w.app, w.screen, command);

            ASSERT_EQ(w.t.dialogs.shown().size(), 1u) << "the refusal, before anything else";
            const QString told = w.t.dialogs.shown()[0].text;
            EXPECT_TRUE(told.startsWith(w.app.crusade.file.whatWasLost())) << told.toStdString();
            EXPECT_TRUE(told.contains(CommandCaption(command) + QStringLiteral(" was not run: ")));
            EXPECT_TRUE(told.contains(QStringLiteral("which include a record whose writing was refused")));
            EXPECT_TRUE(told.contains(QStringLiteral("close the crusade (File, Change Meeting, or Exit)")));
            EXPECT_EQ(EveryFile(w), before);
            EXPECT_EQ(w.app.crusade.file.kept(1), maria.encode()) << "the change is still held";
        }
}

// The same commands with the crusade in its place go on to their own questions.
TEST(CrusadeFileCommands, RunWhileTheDataFileIsInItsPlace) {
    for (const CrusadeFileCommand& command : CrusadeFileCommands()) {
        SCOPED_TRACE(command.item);
        CrusadeToolsWorld w;
        w.t.dialogs.otherwise(AnsNo);
        w.app.hooks.mailMerge = [&w] { MailMerge(w.app); };
        RunCrusadeFileCommand(w.app, w.screen, command);
        EXPECT_FALSE(w.t.dialogs.shown().empty());
        EXPECT_TRUE(w.t.dialogs.messages().filter(QStringLiteral(" was not run: ")).isEmpty());
    }
}

// Each command run while another copy of the program has the crusade of the backup folder
// open, by its data file's name in capitals, by a user who takes what every file dialog
// proposes, the backup there for a file to read, and answers Yes or OK (a dialog offered
// again is cancelled): none writes that crusade's files, and one that would tells why.
TEST(CrusadeFileCommands, LeaveACrusadeOpenInAnotherCopyAlone) {
    for (const CrusadeFileCommand& command : CrusadeFileCommands()) {
        SCOPED_TRACE(command.item);
        CrusadeToolsWorld w;
        const QString held = w.backup(QStringLiteral("spring.dta"));
        WriteFileBytes(held, ReadFileBytes(w.spring));
        w.app.settings.BackupPath = held;
        w.app.hooks.mailMerge = [&w] { MailMerge(w.app); };
        w.t.dialogs.answerBy(
            [](const FakeDialogs::Shown& shown) { return shown.buttons == Buttons::OKCancel ? AnsOK : AnsYes; });
        int fileDialogs = 0;
        w.t.dialogs.onShow = [&](const FakeDialogs::Shown& shown) {
            if (shown.kind != FakeDialogs::Kind::Open && shown.kind != FakeDialogs::Kind::Save) return;
            if (++fileDialogs > 1)
                w.t.dialogs.choose(std::nullopt);
            else
                w.t.dialogs.choose(shown.kind == FakeDialogs::Kind::Open
                                       ? held
                                       : QDir(shown.file.initialDir).filePath(shown.file.fileName));
        };
        const FolderFiles before = FilesIn(w.t.path(QStringLiteral("backup")));
        const HeldInAnotherCopy other(w.backup(QStringLiteral("SPRING.DTA")));

        RunCrusadeFileCommand(w.app, w.screen, command);

        EXPECT_EQ(FilesIn(w.t.path(QStringLiteral("backup"))), before);
        if (QLatin1String(command.item) == QLatin1String("mnuBackup")) {
            EXPECT_FALSE(w.t.dialogs.messages().filter(HeldElsewhereText(held)).isEmpty())
                << w.t.dialogs.messages().join(" / ").toStdString();
        }
    }
}

// A hard link to the open data file, in another folder under the data file's name, is the
// open data file to every command that refuses it.
TEST(CrusadeFileCommands, AHardLinkToTheOpenDataFileIsThatFile) {
    const struct {
        const char* item;
        std::function<void(CrusadeToolsWorld&, const QString& link)> answer;
        const char* refusal;
    } rows[] = {
        {"mnuBackup", [](CrusadeToolsWorld& w, const QString& link) { w.t.dialogs.choose(link).choose(std::nullopt); },
         "<data> is the open crusade's data file."},
        {"mnuRestoreCr", [](CrusadeToolsWorld& w, const QString& link) { w.t.dialogs.choose(link).answer(AnsYes); },
         "You cannot restore a file from itself."},
        {"mnuMerge", [](CrusadeToolsWorld& w, const QString& link) { w.t.dialogs.choose(link); },
         "You Cannot Merge the Currently Loaded File into itself."},
        {"mnuMergeAttendance", [](CrusadeToolsWorld& w, const QString& link) { w.t.dialogs.choose(link); },
         "You Cannot Update the Currently Loaded File to itself."},
        {"mnuCompare", [](CrusadeToolsWorld&, const QString&) {},
         "You Cannot Compare the Currently Loaded File to itself."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        CrusadeToolsWorld w;
        const QString link = w.backup(QStringLiteral("spring.dta"));
        ASSERT_EQ(::link(QFile::encodeName(w.spring).constData(), QFile::encodeName(link).constData()), 0);
        w.app.settings.BackupPath = link;
        const FolderFiles before = EveryFile(w);
        row.answer(w, link);
        RunCrusadeFileCommand(w.app, w.screen, Command(row.item));
        EXPECT_FALSE(w.t.dialogs.pending());
        EXPECT_TRUE(
            w.t.dialogs.messages().last().startsWith(QString::fromLatin1(row.refusal).replace("<data>", w.spring)))
            << w.t.dialogs.messages().join(" / ").toStdString();
        EXPECT_EQ(EveryFile(w), before);
        EXPECT_EQ(w.app.crusade.RecCount, 4);
    }
}

// Backup File tells what it refuses before it asks anything, and offers the dialog again.
TEST(CrusadeFileCommands, TheBackupRefusesBeforeItAsksAndOffersTheDialogAgain) {
    using Kind = FakeDialogs::Kind;
    const struct {
        const char* name;
        const char* chosen;   // under the test's folder
        const char* refusal;  // the start of the message; null: none, the dialog comes back at once
        const char* offered;  // the name the dialog is offered again at
    } rows[] = {
        {"the crusade's own folder through a link to it", "alias/spring.dta", "You cannot backup the file to the same",
         "alias/spring.dta"},
        {"a name ending in a slash", "backup/spring.dta/", "\"", "backup/spring.dta/"},
        {"another name", "backup/autumn", "You are attempting to backup ", "backup/autumn"},
        {"a folder", "backup", nullptr, "backup/spring.dta"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CrusadeToolsWorld w;
        ASSERT_TRUE(QFile::link(w.t.path(QStringLiteral("data")), w.t.path(QStringLiteral("alias"))));
        const FolderFiles before = EveryFile(w);
        w.t.dialogs.choose(w.t.path(QLatin1String(row.chosen))).choose(std::nullopt);
        RunCrusadeFileCommand(w.app, w.screen, Command("mnuBackup"));

        std::vector<Kind> kinds;
        for (const auto& shown : w.t.dialogs.shown()) kinds.push_back(shown.kind);
        const std::vector<Kind> expected = row.refusal ? std::vector<Kind>{Kind::Save, Kind::Message, Kind::Save}
                                                       : std::vector<Kind>{Kind::Save, Kind::Save};
        ASSERT_EQ(kinds, expected);
        if (row.refusal) {
            const QString told = w.t.dialogs.shown()[1].text;
            EXPECT_TRUE(told.startsWith(QLatin1String(row.refusal))) << told.toStdString();
            EXPECT_FALSE(told.contains(QStringLiteral("Error #")));
        }
        const FileDialogSpec& again = w.t.dialogs.shown().back().file;
        EXPECT_EQ(QDir(again.initialDir).filePath(again.fileName),
                  QDir::cleanPath(w.t.path(QLatin1String(row.offered))));
        EXPECT_EQ(EveryFile(w), before);
    }
}

// A crusade "spring_prayer" beside the crusade "spring": its text export would be spring's
// prayer journal.
TEST(CrusadeFileCommands, TheTextExportNeverTakesTheNameOfAnotherCrusadesFile) {
    const struct {
        const char* name;
        bool journal;          // spring has its journal
        const char* springAs;  // spring's data file renamed so; null: spring's files gone
        bool written;
    } rows[] = {
        {"spring's journal", true, "spring.dta", false},
        {"the journal spring has not made yet, its data file in capitals", false, "SPRING.DTA", false},
        {"its own earlier export, with no crusade spring there", true, nullptr, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CrusadeToolsWorld w({true, true, row.journal});
        CrusadeSpec spec;
        spec.records = {Person("0020", "Paul", "Prayer")};
        const QString other =
            WriteCrusade(w.t, w.t.path(QStringLiteral("data")), QStringLiteral("spring_prayer"), spec);
        const QString path = w.data(QStringLiteral("spring_prayer.txt"));
        if (!row.springAs)
            for (const char* ext : {".dta", ".inf", ".mem", ".zps"})
                QFile::remove(w.data(QStringLiteral("spring") + ext));
        else
            QFile::rename(w.spring, w.data(QLatin1String(row.springAs)));
        w.load(other);
        const std::optional<QByteArray> earlier =
            QFileInfo::exists(path) ? std::optional(ReadFileBytes(path)) : std::nullopt;

        RunCrusadeFileCommand(w.app, w.screen, Command("mnuExportText"));

        ASSERT_EQ(w.t.dialogs.messages().size(), 1);
        if (row.written) {
            EXPECT_EQ(w.t.dialogs.messages()[0], QStringLiteral("The Text File has been Saved to: ") + path);
            EXPECT_EQ(ReadFileBytes(path), TextExportFile(w.app));
            continue;
        }
        EXPECT_EQ(w.t.dialogs.messages()[0].toStdString(),
                  (QStringLiteral("The text file was not written: ") + path +
                   QStringLiteral(" is the prayer request journal of another crusade, \"") +
                   QFileInfo(QLatin1String(row.springAs)).completeBaseName() + QStringLiteral("\", whose data file ") +
                   w.data(QLatin1String(row.springAs)) +
                   QStringLiteral(" holds 3 records (and 1 deleted one).\r\nA file Fennick names itself never takes "
                                  "the place of another crusade's file."))
                      .toStdString());
        EXPECT_EQ(QFileInfo::exists(path) ? std::optional(ReadFileBytes(path)) : std::nullopt, earlier);
    }
}

// Every command that asks for a file to write, as the program lists them (the commands over
// the crusade's files and the print commands), given each kind of file of another crusade
// "spring" (another date, 8 records), also with its data file gone, and every question
// answered Yes: that file goes only after a question that names it, that crusade and its
// records or their loss, and whose default keeps it. The user types the file's name; then,
// where the dialog comes back, picks its folder and takes the name the dialog offers there.
TEST(CrusadeFileCommands, AnotherCrusadesFileGoesOnlyAfterAQuestionThatNamesIt) {
    struct Run {
        std::string name;
        std::function<void(CrusadeToolsWorld&)> run;
    };
    QList<Run> runs;
    for (const CrusadeFileCommand& c : CrusadeFileCommands())
        runs.append({c.item, [&c](CrusadeToolsWorld& w) { RunCrusadeFileCommand(w.app, w.screen, c); }});
    // Each report generator once: they ask for the printer, and so for a file, the same way.
    QList<ReportGenerator> generators;
    for (const PrintCommand& c : PrintCommands())
        if (c.generator && !generators.contains(c.generator)) {
            generators << c.generator;
            runs.append({c.item, [&c](CrusadeToolsWorld& w) { RunPrintCommand(w.app, w.screen, c); }});
        }
    // Each file of spring, and each but the data file again once the data file is gone.
    QList<std::pair<bool, CrusadeFileKind>> targets;
    for (const bool dataGone : {false, true})
        for (const CrusadeFileKind& kind : kCrusadeSet)
            if (!dataGone || kind.kind != OwnFile::DataFile) targets.append({dataGone, kind});
    QStringList choosing;  // the commands that asked for a file to write
    for (const Run& command : runs)
        for (const auto& [dataGone, kind] : targets) {
            SCOPED_TRACE(command.name + ' ' + kind.ending + (dataGone ? " without its data file" : ""));
            // Spring has none of the files a backup would then remove there.
            CrusadeToolsWorld w({false, false, false});
            w.app.hooks.mailMerge = [&w] { MailMerge(w.app); };
            CrusadeSpec spec;
            for (const char* n : {"0101", "0102", "0103", "0104", "0105", "0106", "0107", "0108"})
                spec.records << Person(n, "Other", "Crusade");
            spec.members = {MemberEntry("0101", "Crusade", "Other")};
            spec.zips = {ZipEntry("62701", "IL", "03", "Springfield", 2)};
            const QString folder = w.t.path(QStringLiteral("other"));
            const QString date = std::exchange(w.app.settings.CrusadeDate, QStringLiteral("03/01/2025"));
            const QString other = WriteCrusade(w.t, folder, QStringLiteral("spring"), spec);
            w.app.settings.CrusadeDate = date;
            WriteFileBytes(CrusadeFilePath(other, OwnFile::PrayerJournal), "Pray for the other crusade\r\n");
            WriteFileBytes(CrusadeFilePath(other, OwnFile::NumbersGiven), "0107\t0042\tCrusade\tOther\r\n");
            const QString target = CrusadeFilePath(other, kind.kind);
            const QByteArray held = ReadFileBytes(target);
            if (dataGone) QFile::remove(other);

            int saves = 0, prints = 0;
            w.t.dialogs.otherwise(AnsYes).answerBy(
                [](const FakeDialogs::Shown& s) { return s.buttons == Buttons::OKCancel ? AnsOK : AnsYes; });
            w.t.dialogs.onShow = [&](const FakeDialogs::Shown& s) {
                if (s.kind == FakeDialogs::Kind::Save) {
                    const QString offered = QDir(s.file.initialDir).filePath(s.file.fileName);
                    if (saves == 0) w.t.dialogs.choose(target);
                    if (saves == 1) w.t.dialogs.choose(folder);
                    if (saves == 2 && !QFileInfo(offered).isDir()) w.t.dialogs.choose(offered);
                    ++saves;
                } else if (s.kind == FakeDialogs::Kind::Printer && prints++ == 0) {
                    PrinterChoice pdf;
                    pdf.toPdf = true;
                    pdf.pdfPath = target;
                    w.t.dialogs.print(pdf);
                }
            };
            command.run(w);
            w.t.dialogs.onShow = nullptr;
            if (saves + prints == 0) break;  // the command asks for no file to write
            choosing << QString::fromStdString(command.name);

            const QString records = dataGone ? QStringLiteral(" data file") : QStringLiteral(" 8 records");
            const auto names = [&](const FakeDialogs::Shown& s) {
                return s.kind == FakeDialogs::Kind::Message && s.text.contains(FileTitle(target)) &&
                       s.text.contains(QStringLiteral("another crusade, \"spring\"")) && s.text.contains(records);
            };
            const auto told = std::find_if(w.t.dialogs.shown().begin(), w.t.dialogs.shown().end(), names);
            if (told == w.t.dialogs.shown().end()) {
                ADD_FAILURE() << "nothing names it: " << w.t.dialogs.messages().join(" / ").toStdString();
                continue;
            }
            if (!QFileInfo::exists(target) || ReadFileBytes(target) != held) {
                EXPECT_NE(told->buttons, Buttons::OK) << "a question, not a message";
                EXPECT_EQ(told->defaultButton, 2) << told->text.toStdString();
            }
        }
    EXPECT_TRUE(choosing.contains(QStringLiteral("mnuBackup"))) << choosing.join(' ').toStdString();
    EXPECT_GT(choosing.size(), 1) << choosing.join(' ').toStdString();
}

}  // namespace
