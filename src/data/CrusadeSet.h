#pragma once
// The files of one crusade, in the one list that everything taking a crusade's files as a
// set reads: the backup, the restore, the rescue in another folder, the erase, the guard of
// the open crusade's files and the check of the names the program makes itself or the user
// chooses. They are the data file and, beside it, the files named by the data file's name
// less ".dta" followed by each one's ending.

#include "data/ProtectedFiles.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace fennick {

struct CrusadeFileKind {
    OwnFile kind;
    const char* ending;  // after the data file's name less ".dta"
    const char* what;    // as messages name it: "settings file"
    bool always;         // every crusade has one; the others once they hold something
    bool appended;       // only ever added to, never written whole: the closing writes none
};

// In the order a set is put in place.
inline constexpr CrusadeFileKind kCrusadeSet[] = {
    {OwnFile::DataFile, ".dta", "data file", true, false},
    {OwnFile::InfoFile, ".inf", "settings file", true, false},
    {OwnFile::MemberFile, ".mem", "church member list", false, false},
    {OwnFile::ZipFile, ".zps", "zip code table", false, false},
    {OwnFile::PrayerJournal, "_prayer.txt", "prayer request journal", false, true},
    {OwnFile::NumbersGiven, "_numbers.txt", "record of the registration numbers given", false, true},
};

// The kinds of the list, in its order.
QList<OwnFile> CrusadeSetKinds();
// The list's entry of a kind of crusade file; null for a file of the program.
const CrusadeFileKind* CrusadeFileKindOf(OwnFile kind);

struct CrusadeFile {
    OwnFile kind;
    QString path;
};

// The file of kind for the crusade of dataFile: the data file itself, or beside it the file
// of that ending as found without regard to case, else named with the ending as it stands.
// Every name of a file of a crusade's set is made here.
QString CrusadeFilePath(const QString& dataFile, OwnFile kind);
// Every file of the crusade of dataFile, in the list's order, whether it exists or not.
QList<CrusadeFile> CrusadeFilesOf(const QString& dataFile);
// Those of them that exist.
QList<CrusadeFile> ExistingCrusadeFiles(const QString& dataFile);

// What a crusade's set written over the files there (ExistingCrusadeFiles) does to them,
// after "Backing up there ": "puts this crusade's files in place of its settings file
// spring.inf, and removes its prayer request journal spring_prayer.txt, which this crusade
// has none of". writes: whether the set has a file of that kind; one it has not is removed.
QString SetOverFilesText(const QList<CrusadeFile>& there, const std::function<bool(OwnFile)>& writes);

// The crusade other than that of ownDataFile whose file path names in its folder, by its
// name alone (its letter case aside), whether that file exists yet or not. A crusade is
// there while its data file is; without it, its settings file, member list, zip table and
// journal are still known as its own by their names: path when it is such a file
// (ByName::Itself), or any name of its set while another of those files is there.
// kind: which of its files; dataFile: its data file, or the name it had.
enum class ByName { Itself, OtherFiles };
struct AnotherCrusadesFile {
    OwnFile kind;
    QString dataFile;
    bool dataFileThere = true;
};
std::optional<AnotherCrusadesFile> FileOfAnotherCrusade(const QString& path, const QString& ownDataFile,
                                                        ByName byName = ByName::Itself);

// Why the program may not write a file it names itself (no dialog asks the user for it):
// path is a file of another crusade in its folder, which such a file never replaces, nor
// takes the place of. what names the file written ("The text file"). Empty when it may.
// A file named like a journal with no other file of its crusade there is taken for the
// program's own earlier file of that name (the crusade "spring_prayer"'s text export is
// spring_prayer.txt).
QString MadeNameRefusal(const QString& path, const QString& ownDataFile, const QString& what);

// Why a file the user chose for a command that writes no crusade (an export, a printout
// to a file) is not written there: path is a file of another crusade, named with its
// records. Empty when it may be written.
QString AnotherCrusadeRefusal(const QString& path, const QString& ownDataFile);

// How many records a data file holds, as the screens count them: "56 records", and the
// deleted ones it keeps besides ("56 records (and 2 deleted ones)").
QString RecordsText(const QByteArray& records);
// The same of the data file at path, read now.
QString DataFileRecordsText(const QString& dataFile);

}  // namespace fennick
