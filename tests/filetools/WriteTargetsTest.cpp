// Files the user names for a command to write: none of the open crusade's or the program's
// files is written over, however the name is spelled; the user is told which file it is and
// offered the dialog again. Writes that skip the dialogs are refused where they pass.

#include "ExportFixture.h"
#include "RecordBuilder.h"
#include "data/CrusadeHold.h"
#include "data/Errors.h"
#include "data/FileUtil.h"
#include "data/IniFile.h"
#include "data/ProtectedFiles.h"
#include "data/RecentFiles.h"
#include "filetools/ExportCommands.h"
#include "printing/OneLineReports.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <map>
#include <optional>
#include <tuple>

namespace fennick::test {
namespace {

// The export fixture with every protected file in place but the zip table, which the
// crusade has none of yet, and a link to the data file beside it.
struct Guarded {
    Guarded() : app(f.app) {
        // The program folder and a config folder for the store are made before any file is written
        // into them.
        QDir().mkpath(app.program.ProgramDir);
        f.view.t.store.folder = f.view.t.path(QStringLiteral("config"));
        QDir().mkpath(f.view.t.store.folder);
        // Each file holds a line naming itself, so writing one over, or putting another file's
        // bytes in its place, shows in disk() as changed bytes.
        for (const QString& path :
             {path("views.inf"), path("views.mem"), path("views_prayer.txt"), path("views_numbers.txt"),
              IniFilePath(app), RecentFilesPath(app), StatDataPath(app)})
            WriteFileBytes(path, "kept: " + QFileInfo(path).fileName().toUtf8() + "\r\n");
        // The link is made before the snapshot, so before records its target too.
        QFile::link(app.program.DataFile, path("link.txt"));
        // The snapshot is taken last, once every file and the link exist; each test compares
        // disk() against it.
        before = disk();
    }
    QString path(const char* name) const { return f.view.t.path(QLatin1String(name)); }
    // Every protected file, the missing ones and the link as they are now.
    std::map<QString, std::optional<QByteArray>> disk() const {
        // A missing file maps to nullopt, so creating views.zps, VIEWS.DTA, the hold or the
        // journal counts as a change, just as altering an existing file does.
        std::map<QString, std::optional<QByteArray>> out;
        for (const QString& p : {app.program.DataFile, path("views.inf"), path("views.mem"), path("views.zps"),
                                 path("views_prayer.txt"), path("views_numbers.txt"), IniFilePath(app),
                                 RecentFilesPath(app), StatDataPath(app), path("VIEWS.DTA"),
                                 CrusadeHoldPath(app.program.DataFile), ReplaceJournalPath(app.program.DataFile)})
            out[p] = QFileInfo::exists(p) ? std::optional(ReadFileBytes(p)) : std::nullopt;
        // QFile::symLinkTarget gives an empty string for a path that is not a link, so replacing
        // link.txt with a plain file or pointing it elsewhere changes this entry.
        out[QStringLiteral("link")] = QFile::symLinkTarget(path("link.txt")).toUtf8();
        return out;
    }

    // f is declared before app, so it is constructed before app binds to f.app; reordering these
    // members would bind app to an unbuilt fixture.
    ExportFixture f;
    App& app;
    std::map<QString, std::optional<QByteArray>> before;
};

struct TargetRow {
    const char* name;
    std::function<QString(const Guarded&)> target;  // the name given
    // Rows that spell the data file another way (through a link, in upper case, relative) set file
    // to DataFileOf, because the refusal must name the file it resolves to.
    std::function<QString(const Guarded&)> file;    // the file it is; null: the one named
    // The phrase the refusal must give after " is ".
    const char* what;
};

// The name is captured as a pointer, so it must outlive the function; every call here passes a
// string literal.
std::function<QString(const Guarded&)> Beside(const char* name) {
    return [name](const Guarded& g) { return g.path(name); };
}
QString DataFileOf(const Guarded& g) {
    return g.app.program.DataFile;
}

// The two WINTER and winter rows name files of a crusade that is not open; the expected text takes
// the crusade's name from the file name, keeping its case.
const TargetRow kTargets[] = {
    {"DataFile", DataFileOf, nullptr, "the open crusade's data file"},
    {"Settings", Beside("views.inf"), nullptr, "the open crusade's settings file"},
    {"Members", Beside("views.mem"), nullptr, "the open crusade's church member list"},
    {"ZipsNotMadeYet", Beside("views.zps"), nullptr, "the open crusade's zip code table"},
    {"PrayerJournal", Beside("views_prayer.txt"), nullptr, "the open crusade's prayer request journal"},
    {"NumbersGiven", Beside("views_numbers.txt"), nullptr,
     "the open crusade's record of the registration numbers given"},
    {"Hold", [](const Guarded& g) { return CrusadeHoldPath(g.app.program.DataFile); }, nullptr,
     "the file by which Fennick holds the crusade \"views\""},
    {"ReplaceJournal", [](const Guarded& g) { return ReplaceJournalPath(g.app.program.DataFile); }, nullptr,
     "the list by which Fennick puts the files of the crusade \"views\" back after a backup, restore or save cut off"},
    {"AnotherCrusadesList", Beside("WINTER.Fennick-Set"), nullptr,
     "the list by which Fennick puts the files of the crusade \"WINTER\" back after a backup, restore or save cut "
     "off"},
    {"AnotherCrusadesHold", Beside(".winter.open-in-fennick"), nullptr,
     "the file by which Fennick holds the crusade \"winter\""},
    {"IniFile", [](const Guarded& g) { return IniFilePath(g.app); }, nullptr, "Fennick's own settings file"},
    {"RecentFiles", [](const Guarded& g) { return RecentFilesPath(g.app); }, nullptr,
     "Fennick's list of recently used files"},
    {"StatData", [](const Guarded& g) { return StatDataPath(g.app); }, nullptr, "Fennick's statistics data file"},
    {"LinkToDataFile", Beside("link.txt"), DataFileOf, "the open crusade's data file"},
    {"UpperCase", Beside("VIEWS.DTA"), DataFileOf, "the open crusade's data file"},
    {"Relative", [](const Guarded& g) { return QDir::current().relativeFilePath(g.app.program.DataFile); }, DataFileOf,
     "the open crusade's data file"},
};

struct CommandRow {
    const char* name;
    std::function<void(Guarded&)> run;
    // When set, the answer is queued before the dialog's, and the expected dialogs begin with one
    // more Message.
    int question;  // the answer to its question before the dialog; 0: none
    bool printer;  // its dialog is the printer dialog's Print to File, not a save dialog
};

const CommandRow kCommands[] = {
    {"Email", [](Guarded& g) { mnuEmail_Click(g.app, g.f.screen); }, 0, false},
    {"Map", [](Guarded& g) { mnuExpMap_Click(g.app, g.f.screen); }, AnsYes, false},
    {"MailMerge", [](Guarded& g) { MailMerge(g.app); }, AnsNo, false},
    {"NameAndNumber", [](Guarded& g) { mnuNamAndNum_Click(g.app, g.f.screen); }, 0, false},
    {"RepeatedNames", [](Guarded& g) { mnuMMDupIntMemNam_Click(g.app, g.f.screen); }, 0, false},
    {"PrintToFile",
     [](Guarded& g) {
         int type = 1;
         PrintOneLineReport(g.app, type);
     },
     0, true},
};

// GoogleTest uses these overloads to print a parameter in failure output; only the name is
// printed, since the function members have nothing readable to show.
void PrintTo(const CommandRow& row, std::ostream* os) {
    *os << row.name;
}
void PrintTo(const TargetRow& row, std::ostream* os) {
    *os << row.name;
}

class WriteTargets : public ::testing::TestWithParam<std::tuple<CommandRow, TargetRow>> {};

TEST_P(WriteTargets, AreRefusedBeforeAnythingIsWrittenAndTheDialogIsOfferedAgain) {
    const auto& [command, target] = GetParam();
    Guarded g;
    FakeDialogs& dialogs = g.f.view.t.dialogs;
    // The question comes before the dialog, so its answer must be queued first.
    if (command.question) dialogs.answer(command.question);
    if (command.printer) {
        PrinterChoice pdf;
        pdf.toPdf = true;
        pdf.pdfPath = target.target(g);
        // The second, empty choice cancels the dialog offered again, which ends the command.
        dialogs.print(pdf).print(std::nullopt);
    } else {
        dialogs.choose(target.target(g)).choose(std::nullopt);
    }
    command.run(g);

    // Nothing was created, changed or relinked.
    EXPECT_EQ(g.disk(), g.before) << "every file as it was";
    EXPECT_TRUE(g.f.view.t.printer.documents().isEmpty());
    // Every queued answer was used, so the dialog was offered again exactly once.
    EXPECT_FALSE(dialogs.pending());
    using Kind = FakeDialogs::Kind;
    const Kind asked = command.printer ? Kind::Printer : Kind::Save;
    std::vector<Kind> expected{asked, Kind::Message, asked};
    // For Map this gives Message, Save, Message, Save; for Email it gives Save, Message, Save.
    if (command.question) expected.insert(expected.begin(), Kind::Message);
    std::vector<Kind> kinds;
    for (const auto& shown : dialogs.shown()) kinds.push_back(shown.kind);
    ASSERT_EQ(kinds, expected);
    // The refusal is the second-to-last item shown: index 2 of 4 for Map, index 1 of 3 for Email.
    const auto& refusal = dialogs.shown()[expected.size() - 2];
    // A null file falls back to the name given.
    const QString file = (target.file ? target.file : target.target)(g);
    // The absolute path turns the Relative row's name back into the data file's full path.
    EXPECT_EQ(refusal.text, QFileInfo(file).absoluteFilePath() + QStringLiteral(" is ") + QLatin1String(target.what) +
                                QStringLiteral(". Choose another name."));
    // The dialog itself is handed the same refusal, to tell it before a question of its own.
    const auto& dialog = dialogs.shown()[expected.size() - 3];
    const auto& inDialog = command.printer ? dialog.printer.refusal : dialog.file.refusal;
    ASSERT_TRUE(inDialog);
    // Called with the name the user gave, the dialog's check must produce the very text the
    // message box showed.
    EXPECT_EQ(inDialog(target.target(g)), refusal.text);
}

// 6 commands by 16 targets make 96 cases.
INSTANTIATE_TEST_SUITE_P(EachCommandAndFile, WriteTargets,
                         ::testing::Combine(::testing::ValuesIn(kCommands), ::testing::ValuesIn(kTargets)),
                         [](const auto& info) {
                             // A name such as Email_DataFile; every row name is letters only, so
                             // it is valid as a test name.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// Writes that no dialog checked are refused where every write passes, and change nothing.
TEST(WriteTargets, WritesPastTheDialogsAreRefusedWhereTheyPass) {
    struct Row {
        const char* name;
        std::function<FileResult(Guarded&)> write;
        std::function<QString(const Guarded&)> file;
        const char* what;
    } const rows[] = {
        {"save", [](Guarded& g) { return g.app.files().save(g.app.program.DataFile, "x"); }, DataFileOf,
         "the open crusade's data file"},
        {"append through a link", [](Guarded& g) { return g.app.files().append(g.path("link.txt"), "x"); }, DataFileOf,
         "the open crusade's data file"},
        {"append through a link that names no file yet",
         [](Guarded& g) {
             // The link points at views.zps, which does not exist yet, so the check must follow a
             // link even to a missing file.
             QFile::link(g.path("views.zps"), g.path("dangling.txt"));
             return g.app.files().append(g.path("dangling.txt"), "x");
         },
         Beside("views.zps"), "the open crusade's zip code table"},
        {"copy onto a missing file in another case",
         [](Guarded& g) { return g.app.files().copy(g.path("views.inf"), g.path("VIEWS.ZPS")); }, Beside("views.zps"),
         "the open crusade's zip code table"},
        {"a printed PDF file",
         [](Guarded& g) {
             // The job's file is the program's ini file, the file this row expects the refusal to
             // name.
             g.app.printer().setJob({1, 1, 1000, true, IniFilePath(g.app), {}, {}});
             g.app.printer().print(QStringLiteral("a page"));
             try {
                 // Here a refusal arrives as a thrown VbError, not a return value; it is turned
                 // into a FileResult so this row is checked like the others.
                 g.app.printer().endDoc();
             } catch (const VbError& e) {
                 return FileResult{e.number(), e.description()};
             }
             // An empty result, returned when nothing was thrown, fails the error check below.
             return FileResult{};
         },
         [](const Guarded& g) { return IniFilePath(g.app); }, "Fennick's own settings file"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh fixture, so a write made by one row cannot hide or cause a change
        // in the next.
        Guarded g;
        const FileResult r = row.write(g);
        EXPECT_EQ(r.error, err::PathFileAccess);
        // Unlike the dialog refusal, this text gives the path as returned by row.file and ends
        // after the phrase, with no offer to choose again.
        EXPECT_EQ(r.description, row.file(g) + QStringLiteral(" is ") + QLatin1String(row.what) + u'.');
        EXPECT_EQ(g.disk(), g.before);
        EXPECT_TRUE(g.f.view.t.printer.documents().isEmpty());
    }
}

// A crusade kept in the program folder as "StatData.dta": its text export, which asks no
// name, would be the statistics data file.
TEST(WriteTargets, ATextExportBesideTheDataFileIsRefusedToo) {
    Guarded g;
    // The crusade moves to StatData.dta in the program folder, so the export's file, made beside
    // it with no name asked, is the statistics data file.
    SetDataFile(g.app, QDir(g.app.program.ProgramDir).filePath(QStringLiteral("StatData.dta")));
    mnuExportText_Click(g.app, g.f.screen);
    // The data file is set back before checking, so disk() reads the same paths as the snapshot,
    // whose keys include the data file and the hold and journal derived from it.
    SetDataFile(g.app, g.path("views.dta"));
    EXPECT_EQ(g.f.view.t.dialogs.messages(),
              QStringList{QStringLiteral("Error #  75 was generated by Fennick95 Error: \r\n") + StatDataPath(g.app) +
                          QStringLiteral(" is Fennick's statistics data file.")});
    EXPECT_EQ(g.disk(), g.before);
}

// The replace question is the program's own, after the check: No offers the dialog again.
TEST(WriteTargets, AnExistingFileIsAskedAboutAndNoOffersTheDialogAgain) {
    Guarded g;
    const QString other = g.path("earlier.csv");
    WriteFileBytes(other, "earlier");
    FakeDialogs& dialogs = g.f.view.t.dialogs;
    // Choose an existing file, answer No to the replace question, then cancel the dialog offered
    // again.
    dialogs.choose(other).answer(AnsNo).choose(std::nullopt);
    mnuEmail_Click(g.app, g.f.screen);

    EXPECT_EQ(ReadFileBytes(other), "earlier");
    // Save, the replace question, then Save again.
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("earlier.csv already exists.\r\nDo you want to replace it?"));
    EXPECT_EQ(dialogs.shown()[1].buttons, Buttons::YesNo);
    EXPECT_EQ(dialogs.shown()[2].kind, FakeDialogs::Kind::Save);
    // The dialog is offered again with the refused file's name already in place.
    EXPECT_EQ(dialogs.shown()[2].file.fileName, QStringLiteral("earlier.csv"));
}

}  // namespace
}  // namespace fennick::test
