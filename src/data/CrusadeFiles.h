#pragma once
// Choosing, opening and closing a crusade: the set of files that share one base name in
// one folder (the data file ".dta" and its "inf", "mem" and "zps" side files).

#include "data/ProtectedFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace fennick {

class App;
class CrusadeHold;
class StartScreen;
struct CrusadeSettings;

enum class CrusadeChoice {
    Cancelled,  // nothing was chosen ("NoFileSelected" in MsgText)
    Existing,   // an existing crusade was opened ("oldfileselected")
    Created,    // a new crusade was created; NewEmptyFile and AddMode are set
};

// The file filter of the dialogs that open a crusade: its data files, and those a backup,
// restore or save cut off kept aside ("spring.dta.fennick-old"), each of which stands for
// its crusade until an opening puts it back.
extern const QString kOpenCrusadeFilter;
// The data file a name those dialogs list stands for: a data file kept aside names its
// crusade's data file; any other name stands for itself.
QString ListedDataFile(const QString& name);

// The commands that open a crusade, by the names of their controls: the start screen's
// "Last File" (with the crusade its loading finds) and "New File", the main window's New
// Meeting, Change Meeting and recent files. Each looks for its crusade through
// FindCrusadeToOpen, and none needs a crusade loaded.
const QStringList& CrusadeOpeningCommands();

// What a command that opens a crusade found for the name it was given.
struct CrusadeToOpen {
    // Its data file, as it is on the disk (in any case), or as a new crusade of that name
    // is named; empty when the name names no crusade ("A crusade file must be named ...").
    QString dataFile;
    bool exists = false;  // the data file is there, to be opened
    // false: another copy holds it, the user chose not to go on without a hold, or a
    // replacement cut off there could not be ended (each told)
    bool usable = true;
    // The crusade's hold, taken once for the opening or the making that follows, which
    // keeps it; let go with the last copy of this otherwise.
    std::shared_ptr<CrusadeHold> hold;
};

// Looks for the crusade of name for a command that opens one: name is a data file, or a
// data file kept aside (as the crusade dialogs list them), which stands for the data file.
// The crusade's hold is taken first: one that another copy has is refused, and where no
// hold can be had the user is asked whether to go on without it (No, the default, leaves
// it). A backup, restore or save cut off in its folder is then ended and told
// (EndCutOffReplacement), with the files kept aside earlier that are still there, and only
// then is the data file looked for: one it had moved aside is back in place by then.
CrusadeToOpen FindCrusadeToOpen(App& app, const QString& name);

// The start screen's "New File": the file dialog opens in the program's data folder; the
// crusade chosen is looked for through FindCrusadeToOpen, an existing one is opened
// (closing the loaded crusade first), a new name creates a crusade, optionally with the
// settings of a prior one. A new name without an extension gets ".dta"; any other
// extension is refused. start shows "Loading ..." when given.
CrusadeChoice SelectCrusade(App& app, StartScreen* start = nullptr);

// Asks before a new crusade is made under dataFile's name where that crusade has files but
// no data file (its settings, members, zips or prayer journal): the question names the
// crusade and its files, that the new crusade's settings file replaces its settings and
// that its lists and journal stay as the new crusade's, and stay there if it is closed
// before its first record, with No as its default. Whether to make it; nullopt when the
// crusade has no such file.
std::optional<bool> AskToCreateOverCrusade(App& app, const QString& dataFile);

// Loads the crusade of dataFile: settings, data file, zip table, member list, in this
// order, over fresh settings, an emptied view and emptied tables; a replacement of its
// files cut off earlier is ended first, and what it found told, with the files kept aside
// earlier that are still there. The crusade is held from here (the hold this copy has of
// it already is kept; where none can be had the user is asked, as FindCrusadeToOpen
// asks) until it is closed. Returns false, with
// nothing loaded and the data file closed, when another copy of the program holds the
// crusade (told), when such a replacement could not be ended (told), when the settings
// reader refused the crusade or a file could not be opened (VbError passes to the caller
// after the data file is closed). When unusable
// is given, a settings file that cannot be read refuses the crusade too, and a member or
// zip file that cannot be used is marked so, each without a message: why is left there.
struct UnusableFiles {
    QString settings;  // the reader's description
    QString members;   // why, after the file's name
    QString zips;
};
bool OpenCrusade(App& app, const QString& dataFile, UnusableFiles* unusable = nullptr);
// The same for the crusade FindCrusadeToOpen found, which keeps the hold it took and
// ended what was cut off there.
bool OpenCrusade(App& app, const CrusadeToOpen& found);

// The repair pass over the opened crusade; it leaves the alphabetical view built. While
// the repair pass is not installed, or when it failed, the alphabetical view is built
// directly.
void RepairCrusade(App& app);

// Closes the crusade. A crusade created in this run that never received a record is
// deleted (the files it made itself, not those it found where it was made, and the ini
// file) after a warning, and true is returned:
// the exit paths then end the program, the commands that load another crusade go on.
// Otherwise a loaded crusade has its files written as SaveCrusadeFiles writes them and
// false is returned. A crusade whose folder went away while it was open is offered to be
// saved in another folder (SaveLostCrusade); declined, only the ini file is written. When
// a file cannot be written, VbError passes to the caller with the crusade still loaded and
// its data file open.
bool CloseCrusade(App& app);

// What the program holds in memory of a file of the crusade that it writes whole, as that
// file's bytes: the settings, the member list and the zip table (empty when the list has no
// entries). nullopt for a list whose file could not be read, which is left as it is, and
// for the data file and the journal, which the program does not hold whole.
std::optional<QByteArray> HeldFileBytes(App& app, OwnFile kind);
// Writes the file of kind beside DataFile from what the program holds of it: the one save
// of the settings, member and zip files. A list without entries writes nothing (the file
// there is left as it is) unless emptied says the user removed every entry: the file is
// then written empty. Throws VbError when it cannot be written.
enum class Emptied { No, Yes };
void SaveHeldFile(App& app, OwnFile kind, Emptied emptied = Emptied::No);
// The one save's entry points by the names its callers know them: the settings file, the
// church member list, the zip table.
void SaveInfoFile(App& app);
// For a set of a crusade's files written where that crusade cannot be held
// (FileSetReplace::setGoOnUnheld): asks whether to write them all the same; Enter answers No.
std::function<bool(const QString& held, const QString& why)> AskToWriteUnheld(App& app);
void SaveMembers(App& app, Emptied emptied = Emptied::No);
void SaveZips(App& app);

// Writes the loaded crusade's files as closing does, with the table windows closed first
// so that what they show is kept, but leaves the crusade open and never deletes it: the
// records kept while the data file was gone, each file SaveHeldFile writes, and then the
// ini file, last, so that a failure of the program's own file is told apart.
void SaveCrusadeFiles(App& app);

// Ends a replacement of the files of the crusade of dataFile cut off earlier (a backup,
// restore or save in its folder), telling what it found, before a command reads them:
// another crusade to merge, a backup to compare or restore. False, after a message ending
// in notDone, when it cannot be ended; the command then reads nothing. The guard on the
// open crusade's files stands meanwhile: a list naming them is never followed onto them.
bool EndCutOffReplacement(App& app, const QString& dataFile, const QString& notDone);

// Closes the loaded crusade with no other to follow: its ini, settings, member and zip
// files are written as closing writes them (never deleted), and nothing of it stays
// loaded. Throws VbError when a file cannot be written; the crusade is unloaded all the
// same.
void UnloadCrusade(App& app);

// Drops the loaded crusade without writing any of its files: its windows close, its data
// file closes, and its settings, tables and view are emptied.
void ForgetCrusade(App& app);

// Creates an empty crusade at found's data file (as FindCrusadeToOpen found it, keeping
// the hold it took) in place of the loaded one, which is closed first. The new crusade
// takes the vocabularies of the
// settings given (teams, Sabbath meetings, decisions, churches, sermons, sound, Canadian
// codes) but its own name, today's date, meeting 1, numbers counting down from 9999 and
// no backup path. The data file is created empty and add mode is set, as after the start
// screen's creation. Throws VbError when a file cannot be written.
void CreateCrusadeLike(App& app, const CrusadeToOpen& found, const CrusadeSettings& vocabularies);

// Tells that a name chosen for a new crusade cannot be used (NewCrusadeFileName gave
// none), and the text it tells.
void RefuseCrusadeName(App& app, const QString& chosen);
QString CrusadeNameRefusal(const QString& chosen);

// The program's folder of crusade files ("data" in the program folder).
QString DataFolder(const App& app);

// The crusade name of a data file: its file name less the last four characters.
QString CrusadeNameOf(const QString& dataFile);

// The data file name a new crusade gets for the name chosen: ".dta" appended to a name
// without an extension; empty when the name has another extension or no base name.
QString NewCrusadeFileName(const QString& chosen);

// Whether path names a data file: a base name followed by ".dta" in any case.
bool IsCrusadeFileName(const QString& path);

}  // namespace fennick
