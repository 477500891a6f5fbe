#include "data/ProtectedFiles.h"

#include "data/App.h"
#include "data/CrusadeHold.h"
#include "data/CrusadeSet.h"
#include "data/FileUtil.h"
#include "data/IniFile.h"
#include "data/RecentFiles.h"
#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>

namespace fennick {

namespace {

// One of the protected files: the same file on the disk, or, in the same folder, a name
// that differs from it in case only.
bool Same(const FileIdentity& a, const FileIdentity& b) {
    if (SameFile(a, b)) return true;
    return !a.name.isEmpty() && a.folder == b.folder && a.name.compare(b.name, Qt::CaseInsensitive) == 0;
}

// The files as they are named now: the crusade's while a data file is named, the program's
// always (the recent-files list where the settings are kept in a file).
QList<ProtectedFile> ProtectedFiles(const App& app) {
    QList<ProtectedFile> files;
    const QString& dataFile = app.program.DataFile;
    if (!dataFile.isEmpty()) {
        for (const CrusadeFile& file : CrusadeFilesOf(dataFile)) files.append({file.kind, file.path});
        // Written over or renamed onto, it would no longer be the file this copy holds locked.
        files.append({OwnFile::CrusadeHold, CrusadeHoldPath(dataFile)});
        // Written over, the next opening would follow what it lists onto the crusade's files.
        files.append({OwnFile::ReplaceJournal, ReplaceJournalPath(dataFile)});
    }
    files.append({OwnFile::IniFile, IniFilePath(app)});
    if (const QString recent = RecentFilesPath(app); !recent.isEmpty()) files.append({OwnFile::RecentFiles, recent});
    files.append({OwnFile::StatData, StatDataPath(app)});
    return files;
}

}  // namespace

QString StatDataPath(const App& app) {
    return QDir(app.program.ProgramDir).filePath(kStatDataFileName);
}

QList<ProtectedFile> ProtectedFilesAt(const App& app, const QString& target) {
    QList<ProtectedFile> found;
    if (target.isEmpty()) return found;
    const FileIdentity wanted = IdentityOf(target);
    for (const ProtectedFile& file : ProtectedFiles(app))
        if (Same(wanted, IdentityOf(file.path))) found.append(file);
    return found;
}

QString ProtectedFileText(const ProtectedFile& file) {
    const QString name = QFileInfo(file.path).fileName();
    QString what;
    if (const CrusadeFileKind* k = CrusadeFileKindOf(file.kind)) {
        what = QStringLiteral("the open crusade's ") + QLatin1String(k->what);
    } else {
        switch (file.kind) {
            case OwnFile::IniFile:
                what = QStringLiteral("Fennick's own settings file");
                break;
            case OwnFile::CrusadeHold:
                what = QStringLiteral("the file by which Fennick holds the crusade \"") +
                       name.mid(1).chopped(qsizetype(qstrlen(kHoldSuffix))) + u'"';
                break;
            case OwnFile::ReplaceJournal:
                what = QStringLiteral("the list by which Fennick puts the files of the crusade \"") +
                       name.chopped(qsizetype(qstrlen(kJournalSuffix))) +
                       QStringLiteral("\" back after a backup, restore or save cut off");
                break;
            case OwnFile::RecentFiles:
                what = QStringLiteral("Fennick's list of recently used files");
                break;
            case OwnFile::StatData:
                what = QStringLiteral("Fennick's statistics data file");
                break;
            default:
                break;
        }
    }
    return QFileInfo(file.path).absoluteFilePath() + QStringLiteral(" is ") + what + u'.';
}

QString WriteRefusal(const App& app, const QString& target) {
    QList<ProtectedFile> found = ProtectedFilesAt(app, target);
    // Nor is a file the user names the hold or the replacement's list of another crusade:
    // written over, the list would send its next opening's repair onto the wrong files.
    const QString name = QFileInfo(target).fileName();
    if (found.isEmpty() && name.endsWith(QLatin1String(kJournalSuffix), Qt::CaseInsensitive))
        found.append({OwnFile::ReplaceJournal, target});
    if (found.isEmpty() && name.startsWith(u'.') && name.endsWith(QLatin1String(kHoldSuffix), Qt::CaseInsensitive))
        found.append({OwnFile::CrusadeHold, target});
    if (found.isEmpty()) return QString();
    return ProtectedFileText(found.first()) + QStringLiteral(" Choose another name.");
}

}  // namespace fennick
