#include "data/CrusadeFiles.h"

#include "data/App.h"
#include "data/CrusadeHold.h"
#include "data/CrusadeSet.h"
#include "data/DataStore.h"
#include "data/Errors.h"
#include "data/FileUtil.h"
#include "data/InfoFile.h"
#include "data/IniFile.h"
#include "data/LostCrusade.h"
#include "data/RecentFiles.h"
#include "data/SequentialText.h"
#include "data/SideFiles.h"
#include "data/StartScreen.h"
#include "data/Utilities.h"
#include "platform/Busy.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "views/Indexes.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace fennick {

namespace {

const QString kCrusadeExtension = QStringLiteral("dta");
const QString kNotOpened = QStringLiteral("The crusade was not opened.");

FileDialogSpec CrusadeDialog(const App& app, const QString& filter) {
    FileDialogSpec spec;
    spec.title = kAppTitle + QStringLiteral(": Create a New Crusade or Select an Existing Crusade");
    spec.filter = filter;
    spec.filterIndex = 1;
    spec.initialDir = DataFolder(app);
    spec.hideReadOnly = true;
    return spec;
}

// The data folder must exist before the dialog opens in it; it is made when missing.
bool PrepareDataFolder(App& app) {
    if (QFileInfo(DataFolder(app)).isDir() || app.files().makeFolder(DataFolder(app)).ok()) return true;
    app.dialogs().msgBox(
        CommonErrorText(VbError(err::PathNotFound, QStringLiteral("Path not found: ") + DataFolder(app)),
                        kSourceFennick3),
        Buttons::OK, Icon::None, QStringLiteral("Error"));
    return false;
}

// The loaded crusade, if any, is closed completely before another one is opened, so
// that none of its tables can reach the other crusade's files.
void CloseLoadedCrusade(App& app) {
    if (app.crusade.FileIsOpen || app.crusade.file.isOpen()) CloseCrusade(app);
    app.crusade.FileIsOpen = false;
}

void EmptyTables(Crusade& c) {
    c.ZipTable = QList<QByteArray>(kZipSlots);
    c.ZipCount = 0;
    c.ZipFileUnreadable = false;
    c.MemberNames = QList<QByteArray>(1);
    c.MemberCount = 0;
    c.MemberFileUnreadable = false;
}

void CloseCrusadeWindows(App& app) {
    if (app.hooks.closeCrusadeWindows) app.hooks.closeCrusadeWindows();
}

// Removes the temporary files that a save or a copy of one of the crusade's files left in
// its folder when the program was stopped before they took their names, and tells which.
// Only names such a save or copy makes are taken, and only while the crusade is held:
// none is then another copy's save under way.
void RemoveCrusadeTemporaries(App& app, const QString& dataFile) {
    QStringList targets;
    for (const CrusadeFile& f : CrusadeFilesOf(dataFile))
        targets << f.path << NameBeside(f.path, QLatin1String(kNewCopySuffix));
    const QString told = RemoveLeftTemporaries(app.files(), QFileInfo(dataFile).absolutePath(), targets,
                                               QStringLiteral("the crusade's files"));
    if (!told.isEmpty()) app.dialogs().msgBox(told, Buttons::OK, Icon::Information);
}

// Takes the hold of the crusade of dataFile for an opening or a making (exists: the data
// file is there): false after telling when another copy holds it, or when no hold can be
// had and the user chose not to go on without one.
bool HoldToOpen(App& app, CrusadeHold& hold, const QString& dataFile, bool exists) {
    if (!hold.take(dataFile)) {
        app.dialogs().msgBox(HeldElsewhereText(dataFile) + NewLine + kNotOpened, Buttons::OK, Icon::Exclamation);
        return false;
    }
    if (hold.unavailable().isEmpty()) return true;
    if (app.dialogs().msgBox(OpenUnheldQuestion(dataFile, hold.unavailable(), exists), Buttons::YesNo,
                             Icon::Exclamation, std::nullopt, 2) == AnsYes)
        return true;
    hold.release();
    return false;
}

// Ends a replacement of the files of the crusade of dataFile cut off earlier and tells
// what it found, with notDone after it when it could not be ended; an opening also names
// the files kept aside earlier that are still there.
bool EndAndTell(App& app, const QString& dataFile, const QString& notDone, bool opening) {
    SetRepair repair;
    {
        BusyGuard busy(app.platform.busy);
        repair = RecoverReplacedSet(app.files(), dataFile);
    }
    QStringList told;
    if (!repair.told.isEmpty()) told << repair.told;
    if (!repair.whole && !notDone.isEmpty()) told << notDone;
    if (opening && !repair.kept.isEmpty()) told << repair.kept;
    if (!told.isEmpty())
        app.dialogs().msgBox(told.join(NewLine), Buttons::OK, repair.whole ? Icon::Exclamation : Icon::Critical);
    return repair.whole;
}

}  // namespace

void ForgetCrusade(App& app) {
    CloseCrusadeWindows(app);
    Crusade& c = app.crusade;
    CloseDataFile(app);
    ResetCrusadeSettings(app);
    EmptyTables(c);
    EmptyView(app.view);
    app.view.ReportKind.clear();
    app.view.IncludeF = false;
    c.RecCount = 0;
    c.CurRecNo = 0;
    c.FileIsOpen = false;
    c.NewEmptyFile = false;
    c.AddMode = false;
    c.CreatedThisRun = false;
    c.FoundWhenCreated.clear();
    c.KeepEmptyEntries = false;
    c.hold.release();
}

namespace {

CrusadeChoice OpenChosenCrusade(App& app, const CrusadeToOpen& found, StartScreen* start) {
    CloseLoadedCrusade(app);
    BusyGuard busy(app.platform.busy);
    if (!OpenCrusade(app, found)) {
        app.msg.MsgText = QStringLiteral("NoFileSelected");
        return CrusadeChoice::Cancelled;
    }
    if (start) {
        start->setText(QStringLiteral("lblLastCrusadeName"), QStringLiteral("Loading ") + app.settings.CrusadeName);
        start->repaint();
    }
    RepairCrusade(app);
    SaveIniFile(app);
    app.msg.MsgText = QStringLiteral("oldfileselected");
    return CrusadeChoice::Existing;
}

// Takes the settings body of a prior crusade's settings file: its teams, Sabbath
// meetings, decisions, churches, sermons and sound switch, none of its header values.
// An empty or unreadable file gives the defaults, and the user is told.
void ImportPriorSettings(App& app, const QString& chosen) {
    SetDefaultInfo(app);
    const QString path = CrusadeFilePath(chosen, OwnFile::InfoFile);
    if (!QFileInfo(path).isFile()) return;
    try {
        SequentialTextReader in = ReadSettingsFile(path);
        QString versionLine;
        for (int line = 1; line <= 9 && !in.atEnd(); ++line) versionLine = in.readItem();
        ReadInfoBody(app, in, InfoTeamLines(InfoVersionValue(versionLine)));
    } catch (const VbError& e) {
        SetDefaultInfo(app);
        app.msg.MsgText = QStringLiteral("The crusade settings file ") + path + QStringLiteral(" could not be read:") +
                          NewLine + e.description() + NewLine + NewLine +
                          QStringLiteral("The new crusade takes the default settings.");
        app.dialogs().msgBox(app.msg.MsgText, Buttons::OK, Icon::Exclamation);
    }
}

void AskForPriorSettings(App& app) {
    app.msg.MsgText = QStringLiteral("You can choose to use the Infomation settings from a prior meeting for:") +
                      NewLine + QStringLiteral("Decisions, Churches, Sermons and etc.") + NewLine +
                      QStringLiteral("Or you can choose to use the default settings.") + NewLine + NewLine +
                      QStringLiteral("Would you like to import the information from a prior meeting?");
    const int answer =
        app.dialogs().msgBox(app.msg.MsgText, Buttons::YesNo, Icon::None, QStringLiteral("Select Preferences Option"));
    if (answer != AnsYes) {
        SetDefaultInfo(app);
        return;
    }
    const auto prior =
        app.dialogs().openFile(CrusadeDialog(app, QStringLiteral("Crusade Files (*.inf)|*.inf|Crusade Files")));
    if (prior)
        ImportPriorSettings(app, *prior);
    else
        SetDefaultInfo(app);
}

// The settings of a new crusade that are its own, set over whatever vocabularies it took.
// The crusade keeps the hold taken when it was looked for (taken), else takes it now.
void NewCrusadeHeader(App& app, const QString& path, CrusadeHold& taken) {
    CrusadeHold& hold = app.crusade.hold;
    if (taken.isFor(path))
        hold = std::move(taken);
    else if (!hold.take(path))
        throw VbError(err::PathFileAccess, HeldElsewhereText(path));
    CrusadeSettings& s = app.settings;
    s.CrusadeName = CrusadeNameOf(path);
    s.CrusadeDate = ShortDate(app.clock().today());
    SetDataFile(app, path);
    s.ReservedDirection = QStringLiteral("DOWN");
    s.ReservedNumber = 9999;
    s.BackupPath.clear();
    SaveIniFile(app);
}

// The new crusade's settings file and its empty data file, in add mode.
void StartNewCrusade(App& app) {
    CrusadeSettings& s = app.settings;
    s.LastMeeting = 1;
    s.TotalAttendNum = 1;
    s.PrintCutOff = 0;
    SaveInfoFile(app);
    app.view.ReportKind = QStringLiteral("unsorted");

    OpenDataFile(app);
    // A member list or zip table that a crusade of that name left beside it is the new
    // crusade's, as it will be at its next opening.
    LoadZips(app);
    LoadMembers(app);
    app.crusade.CreatedThisRun = true;
    app.crusade.AddMode = true;
    if (s.ReligionNames[1].isEmpty()) SetDefaultInfo(app);
    app.crusade.NewEmptyFile = true;
    app.msg.MsgText.clear();
}

// Makes the crusade found: its header, then what settle sets, then its files. A failure
// part way leaves nothing of it loaded, nor held.
void MakeCrusade(App& app, const CrusadeToOpen& found, const std::function<void()>& settle) {
    CrusadeHold none;
    QStringList there;
    for (const CrusadeFile& f : ExistingCrusadeFiles(found.dataFile)) there << f.path;
    try {
        NewCrusadeHeader(app, found.dataFile, found.hold ? *found.hold : none);
        settle();
        StartNewCrusade(app);
    } catch (const VbError&) {
        ForgetCrusade(app);
        throw;
    }
    app.crusade.FoundWhenCreated = there;
}

CrusadeChoice CreateCrusade(App& app, const CrusadeToOpen& found) {
    CloseLoadedCrusade(app);
    ForgetCrusade(app);
    MakeCrusade(app, found, [&app] { AskForPriorSettings(app); });
    return CrusadeChoice::Created;
}

}  // namespace

QString DataFolder(const App& app) {
    return QDir(app.program.ProgramDir).filePath(QStringLiteral("data"));
}

QString CrusadeNameRefusal(const QString& chosen) {
    return QStringLiteral("A crusade file must be named with the extension \".dta\".") + NewLine +
           QStringLiteral("\"") + FileTitle(chosen) + QStringLiteral("\" cannot be used as a crusade file.");
}

void RefuseCrusadeName(App& app, const QString& chosen) {
    app.dialogs().msgBox(CrusadeNameRefusal(chosen), Buttons::OK, Icon::Exclamation);
}

QString CrusadeNameOf(const QString& dataFile) {
    const QString title = FileTitle(dataFile);
    return title.left(std::max<qsizetype>(0, title.size() - 4));
}

QString NewCrusadeFileName(const QString& chosen) {
    const QString title = FileTitle(chosen);
    const qsizetype dot = title.lastIndexOf(u'.');
    if (dot < 0) return title.isEmpty() ? QString() : chosen + u'.' + kCrusadeExtension;
    if (dot == 0) return QString();  // ".dta" alone names no crusade
    const QString ext = title.mid(dot + 1);
    if (ext.isEmpty()) return chosen + kCrusadeExtension;
    return ext.compare(kCrusadeExtension, Qt::CaseInsensitive) == 0 ? chosen : QString();
}

bool IsCrusadeFileName(const QString& path) {
    return !path.isEmpty() && NewCrusadeFileName(path) == path;
}

CrusadeChoice SelectCrusade(App& app, StartScreen* start) {
    app.msg.MsgText = QStringLiteral("NoFileSelected");
    if (!PrepareDataFolder(app)) return CrusadeChoice::Cancelled;

    FileDialogSpec spec = CrusadeDialog(app, kOpenCrusadeFilter);
    spec.mayCreate = true;  // a new crusade is made by typing its name
    const auto chosen = app.dialogs().openFile(spec);
    if (!chosen || chosen->isEmpty()) return CrusadeChoice::Cancelled;

    const CrusadeToOpen found = FindCrusadeToOpen(app, *chosen);
    if (found.dataFile.isEmpty()) RefuseCrusadeName(app, *chosen);
    if (found.dataFile.isEmpty() || !found.usable) {
        app.msg.MsgText = QStringLiteral("NoFileSelected");
        return CrusadeChoice::Cancelled;
    }
    if (found.exists) return OpenChosenCrusade(app, found, start);
    if (!AskToCreateOverCrusade(app, found.dataFile).value_or(true)) {
        app.msg.MsgText = QStringLiteral("NoFileSelected");
        return CrusadeChoice::Cancelled;
    }
    return CreateCrusade(app, found);
}

std::optional<bool> AskToCreateOverCrusade(App& app, const QString& dataFile) {
    QStringList there, stay;
    bool settings = false;
    for (const CrusadeFile& f : ExistingCrusadeFiles(dataFile)) {
        const QLatin1String what(CrusadeFileKindOf(f.kind)->what);
        there << FileTitle(f.path) + QStringLiteral(" (its ") + what + u')';
        if (f.kind == OwnFile::InfoFile)
            settings = true;
        else
            stay << what;
    }
    if (there.isEmpty()) return std::nullopt;
    // Only the settings file is written anew; the lists and the journal are the new
    // crusade's as they stand.
    QString fate;
    if (settings)
        fate += QStringLiteral(" Its settings file is written anew, and the settings it holds are lost (the next "
                               "number, the last meeting, the backup path).");
    if (!stay.isEmpty())
        fate += QStringLiteral(" Its ") + stay.join(QStringLiteral(", ")) +
                QStringLiteral(
                    " stay as they are and become the new crusade's; should it be closed before its first "
                    "record is added, they stay here.");
    const QFileInfo info(dataFile);
    app.msg.MsgText = QStringLiteral("The crusade \"") + CrusadeNameOf(dataFile) + QStringLiteral("\" in ") +
                      info.absolutePath() + QStringLiteral(" has no data file ") + info.fileName() +
                      QStringLiteral(", but these files of it are there: ") + there.join(QStringLiteral(", ")) +
                      u'.' + NewLine + QStringLiteral("A new crusade of that name takes their place.") + fate +
                      NewLine + NewLine + QStringLiteral("Do you want to create a new crusade over them?");
    const int answer = app.dialogs().msgBox(app.msg.MsgText, Buttons::YesNo, Icon::Exclamation,
                                            QStringLiteral("Create a New Crusade"), OnYes::Loses);
    return answer == AnsYes;
}

const QString kOpenCrusadeFilter = QStringLiteral("Crusade Files (*.dta)|*.dta;*.dta") + QLatin1String(kOldFileSuffix) +
                                   QStringLiteral("*;*.DTA") + QLatin1String(kOldFileSuffix) +
                                   QStringLiteral("*|Crusade Files");

const QStringList& CrusadeOpeningCommands() {
    static const QStringList commands = [] {
        QStringList names = {QStringLiteral("btnLastCrusade"), QStringLiteral("btSelect"), QStringLiteral("mnuNewCr"),
                             QStringLiteral("mnuChgCr")};
        for (int i = 1; i <= kRecentFiles; ++i) names << QStringLiteral("mnuRecentFile(%1)").arg(i);
        return names;
    }();
    return commands;
}

QString ListedDataFile(const QString& name) {
    // A data file kept aside is "<data file>.fennick-old" and a number or none.
    const qsizetype at = name.lastIndexOf(QLatin1String(kOldFileSuffix));
    if (at > 0 && std::all_of(name.begin() + at + qsizetype(qstrlen(kOldFileSuffix)), name.end(),
                              [](QChar c) { return c.isDigit(); }))
        return name.left(at);
    return name;
}

CrusadeToOpen FindCrusadeToOpen(App& app, const QString& name) {
    CrusadeToOpen found;
    found.dataFile = NewCrusadeFileName(ListedDataFile(name));
    if (found.dataFile.isEmpty()) return found;
    // Nothing is ended, made or opened over a folder of that name, nor in a crusade that
    // another copy of the program has open; the crusade is held from here, while a
    // replacement cut off is ended, to its opening or making.
    if (QFileInfo(found.dataFile).isDir()) {
        app.dialogs().msgBox(found.dataFile + QStringLiteral(" is a folder, not a crusade's data file.") + NewLine +
                                 kNotOpened,
                             Buttons::OK, Icon::Exclamation);
        found.usable = false;
        return found;
    }
    const QString onDisk = FindFileNoCase(found.dataFile);
    found.hold = std::make_shared<CrusadeHold>();
    if (!HoldToOpen(app, *found.hold, onDisk.isEmpty() ? found.dataFile : onDisk, !onDisk.isEmpty())) {
        found.usable = false;
        return found;
    }
    found.usable = EndAndTell(app, found.dataFile, kNotOpened, true);
    // A crusade copied from another system may carry an upper-case name.
    if (const QString existing = FindFileNoCase(found.dataFile); found.usable && !existing.isEmpty()) {
        found.dataFile = existing;
        found.exists = true;
    }
    return found;
}

namespace {

// Opens the crusade of dataFile (OpenCrusade). taken: the hold its finding took, after it
// ended what was cut off there; null for an opening that was not looked for so.
bool OpenHeld(App& app, const QString& dataFile, UnusableFiles* unusable, CrusadeHold* taken) {
    // No table window may stay open over the tables of another crusade.
    if (app.hooks.closeTableWindows) app.hooks.closeTableWindows();
    // The hold is taken once an opening: the one its finding took, or the one this copy
    // has of the crusade it opens again (a restore loading what it put in place), is kept.
    CrusadeHold hold;
    if (taken && taken->isFor(dataFile))
        hold = std::move(*taken);
    else if (app.crusade.hold.isFor(dataFile))
        hold = std::move(app.crusade.hold);
    ForgetCrusade(app);
    if (!hold.isFor(dataFile) && !HoldToOpen(app, hold, dataFile, true)) return false;
    app.crusade.hold = std::move(hold);
    SetDataFile(app, dataFile);
    try {
        // A backup, restore or save elsewhere cut off while putting its files in place is
        // ended (RecoverReplacedSet), and the user told: who restored takes the backup to
        // be in place. A set not wholly ended is not used.
        if (!taken) {
            const GuardedFiles::OwnSave own(app, CrusadeSetKinds());
            if (!EndAndTell(app, dataFile, QString(), true)) {
                ForgetCrusade(app);
                return false;
            }
        }
        // Where no hold could be had, a temporary file there may be another copy's save.
        if (app.crusade.hold.held()) RemoveCrusadeTemporaries(app, dataFile);
        if (!LoadInfoFile(app, unusable ? &unusable->settings : nullptr)) {
            ForgetCrusade(app);
            return false;
        }
        OpenDataFile(app);
        LoadZips(app, unusable ? &unusable->zips : nullptr);
        LoadMembers(app, unusable ? &unusable->members : nullptr);
    } catch (const VbError&) {
        ForgetCrusade(app);
        throw;
    }
    app.crusade.FileIsOpen = true;
    return true;
}

}  // namespace

bool OpenCrusade(App& app, const QString& dataFile, UnusableFiles* unusable) {
    return OpenHeld(app, dataFile, unusable, nullptr);
}

bool OpenCrusade(App& app, const CrusadeToOpen& found) {
    return OpenHeld(app, found.dataFile, nullptr, found.hold.get());
}

void RepairCrusade(App& app) {
    // A pass that failed part way leaves a partial view: the whole one is built instead.
    const bool repaired = app.hooks.fixFiles && app.hooks.fixFiles();
    if (!repaired || app.view.ReportKind != QStringLiteral("alpha")) IndexAlpha(app);
}

bool EndCutOffReplacement(App& app, const QString& dataFile, const QString& notDone) {
    return EndAndTell(app, dataFile, notDone, false);
}

std::optional<QByteArray> HeldFileBytes(App& app, OwnFile kind) {
    const Crusade& c = app.crusade;
    switch (kind) {
        case OwnFile::InfoFile:
            return InfoFileBytes(app);
        case OwnFile::MemberFile:
            if (c.MemberFileUnreadable) return std::nullopt;
            return EntriesFile(c.MemberNames, c.MemberCount);
        case OwnFile::ZipFile:
            if (c.ZipFileUnreadable) return std::nullopt;
            return EntriesFile(c.ZipTable, c.ZipCount);
        default:
            return std::nullopt;
    }
}

void SaveHeldFile(App& app, OwnFile kind, Emptied emptied) {
    const std::optional<QByteArray> bytes = HeldFileBytes(app, kind);
    const CrusadeFileKind* k = CrusadeFileKindOf(kind);
    if (!bytes || !k) return;
    if (bytes->isEmpty() && !k->always && emptied == Emptied::No) return;
    const GuardedFiles::OwnSave own(app, {kind});
    const QString path = kind == OwnFile::InfoFile ? InfoFileName(app) : CrusadeFilePath(app.program.DataFile, kind);
    if (kind == OwnFile::InfoFile) KeepUnreadableInfoFile(app, path);
    WriteWholeFile(app.files(), path, *bytes);
}

void SaveInfoFile(App& app) {
    SaveHeldFile(app, OwnFile::InfoFile);
}

void SaveMembers(App& app, Emptied emptied) {
    SaveHeldFile(app, OwnFile::MemberFile, emptied);
}

void SaveZips(App& app) {
    SaveHeldFile(app, OwnFile::ZipFile);
}

void SaveCrusadeFiles(App& app) {
    // The table windows keep what they show before the tables are written.
    if (app.hooks.closeTableWindows) app.hooks.closeTableWindows();
    // A data file back at its path takes the records kept while it was gone, before a
    // backup or restore copies it.
    if (app.crusade.file.isOpen()) app.crusade.file.writeKept();
    // The files the program holds in memory; the data file is written as records change,
    // and the journal and the record of numbers given only ever added to.
    SaveInfoFile(app);
    SaveMembers(app);
    SaveZips(app);
    // The program's own file last: its failure is told apart from the crusade's.
    SaveIniFile(app);
}

void UnloadCrusade(App& app) {
    try {
        SaveCrusadeFiles(app);
    } catch (const VbError&) {
        ForgetCrusade(app);
        throw;
    }
    ForgetCrusade(app);
}

void CreateCrusadeLike(App& app, const CrusadeToOpen& found, const CrusadeSettings& vocabularies) {
    CloseLoadedCrusade(app);
    ForgetCrusade(app);
    app.settings = vocabularies;
    MakeCrusade(app, found, [] {});
}

bool CloseCrusade(App& app) {
    // The table windows keep what they show before the tables are written.
    if (app.hooks.closeTableWindows) app.hooks.closeTableWindows();
    // The crusade's windows close while its files are still open.
    CloseCrusadeWindows(app);
    Crusade& c = app.crusade;
    const bool loaded = c.FileIsOpen || c.file.isOpen();
    // The data file is closed only once everything else is written: a crusade whose files
    // cannot be written (a full disk) stays loaded and usable, and is closed again later.
    // The crusade's folder went away while it was open: its files can only be saved in
    // another one, from the records the open data file still holds.
    if (DataFileLost(app)) {
        const bool saved = SaveLostCrusade(app);
        if (!saved) SaveIniFile(app);
        CloseDataFile(app);
        c.hold.release();
        return false;
    }

    const QString dataFile = app.program.DataFile;
    const bool neverUsed = app.view.ReportCount == 0 && c.NewEmptyFile && c.CreatedThisRun &&
                           QFileInfo(dataFile).isFile() && QFileInfo(dataFile).size() == 0;
    if (neverUsed) {
        CloseDataFile(app);
        app.dialogs().msgBox(QStringLiteral("There are no records in the file.") + NewLine +
                                 QStringLiteral("This file will be deleted and you must start over with another new "
                                                "file next time you start Fennick"),
                             Buttons::OK, Icon::Critical, QStringLiteral("Exit Fennick"));
        Files& files = app.files();
        QList<OwnFile> own = CrusadeSetKinds();
        own.append(OwnFile::IniFile);
        const GuardedFiles::OwnSave removal(app, own);
        // Only the files it made: its data and settings files, and a member list or zip
        // table that no crusade of its name had left there. A journal of that name, which
        // only prayer requests add to, is another time's.
        for (const CrusadeFileKind& k : kCrusadeSet) {
            const QString path = CrusadeFilePath(dataFile, k.kind);
            if (!k.appended && (k.always || !c.FoundWhenCreated.contains(path))) files.remove(path);
        }
        files.remove(IniFilePath(app));
        c.FileIsOpen = false;
        c.NewEmptyFile = false;
        c.CreatedThisRun = false;
        c.FoundWhenCreated.clear();
        c.hold.release();
        return true;
    }
    if (loaded) SaveCrusadeFiles(app);
    CloseDataFile(app);
    c.hold.release();
    return false;
}

std::function<bool(const QString&, const QString&)> AskToWriteUnheld(App& app) {
    return [&app](const QString& held, const QString& why) {
        const QString question =
            UnheldQuestion(held, why, QStringLiteral("Do you want to write its files all the same?"));
        return app.dialogs().msgBox(question, Buttons::YesNo, Icon::Exclamation, std::nullopt, OnYes::Loses) == AnsYes;
    };
}

}  // namespace fennick
