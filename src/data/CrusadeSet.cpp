/*
 * Derives the names of a crusade's files from its data file through the kCrusadeSet table, and
 * tells whether a path names a file of another crusade. CrusadeFilePath builds every side file's
 * name; CrusadeFilesOf and ExistingCrusadeFiles walk the table through it, and SetOverFilesText
 * describes a set written over existing files. FileOfAnotherCrusade matches a name's ending
 * against each kind and rebuilds that crusade's data file name; the two refusal builders turn its
 * result into messages, counting records with RecordsText.
 */
#include "data/CrusadeSet.h"

#include "data/AttendeeRecord.h"
#include "data/Crusade.h"
#include "data/FileUtil.h"
#include "data/Messages.h"
#include "data/Text.h"
#include "data/Utilities.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace fennick {

QList<OwnFile> CrusadeSetKinds() {
    QList<OwnFile> kinds;
    for (const CrusadeFileKind& k : kCrusadeSet) kinds.append(k.kind);
    return kinds;
}

// Linear search; a kind outside the table gives null, which CrusadeFilePath answers with an empty
// path.
const CrusadeFileKind* CrusadeFileKindOf(OwnFile kind) {
    for (const CrusadeFileKind& k : kCrusadeSet)
        if (k.kind == kind) return &k;
    return nullptr;
}

QString CrusadeFilePath(const QString& dataFile, OwnFile kind) {
    const CrusadeFileKind* k = CrusadeFileKindOf(kind);
    if (!k) return QString();
    // The data file is returned as given, with no lookup regardless of case.
    if (kind == OwnFile::DataFile) return dataFile;
    // A side file takes the place of the data file's last three letters ("dta"); the journal
    // follows the name less its three-letter extension, a name without one kept whole.
    QString wanted;
    if (k->appended) {
        // A three-letter suffix is dropped only when the name is longer than it: spring.dta gives
        // spring_prayer.txt, while spring.data keeps its suffix and gives spring.data_prayer.txt.
        const bool extension = QFileInfo(dataFile).suffix().size() == 3 && dataFile.size() > 4;
        wanted = (extension ? dataFile.chopped(4) : dataFile) + QLatin1String(k->ending);
    } else {
        // ending + 1 skips the ending's dot, as only the last three characters are replaced:
        // spring.dta gives spring.inf; a name shorter than three characters is replaced whole.
        wanted = dataFile.left(std::max<qsizetype>(0, dataFile.size() - 3)) + QLatin1String(k->ending + 1);
    }
    const QString found = FindFileNoCase(wanted);
    // An existing file in any case is preferred (SPRING.INF stays so); otherwise the built name is
    // used, for a file yet to be made.
    return found.isEmpty() ? wanted : found;
}

QList<CrusadeFile> CrusadeFilesOf(const QString& dataFile) {
    QList<CrusadeFile> files;
    for (const CrusadeFileKind& k : kCrusadeSet) files.append({k.kind, CrusadeFilePath(dataFile, k.kind)});
    return files;
}

QList<CrusadeFile> ExistingCrusadeFiles(const QString& dataFile) {
    QList<CrusadeFile> files;
    for (const CrusadeFile& f : CrusadeFilesOf(dataFile))
        if (QFileInfo(f.path).isFile()) files.append(f);
    return files;
}

QString SetOverFilesText(const QList<CrusadeFile>& there, const std::function<bool(OwnFile)>& writes) {
    QStringList replaced, removed;
    // A file goes to replaced when the set has its kind, else to removed; its kind must be in the
    // table, as the entry found is dereferenced.
    for (const CrusadeFile& f : there)
        (writes(f.kind) ? replaced : removed)
            << QLatin1String(CrusadeFileKindOf(f.kind)->what) + u' ' + FileTitle(f.path);
    QString text;
    if (!replaced.isEmpty())
        text += QStringLiteral("puts this crusade's files in place of its ") + replaced.join(QStringLiteral(", "));
    // With both lists the parts are joined by ", and "; with neither the text is empty.
    if (!removed.isEmpty())
        text += (replaced.isEmpty() ? QString() : QStringLiteral(", and ")) + QStringLiteral("removes its ") +
                removed.join(QStringLiteral(", ")) + QStringLiteral(", which this crusade has none of");
    return text;
}

std::optional<AnotherCrusadesFile> FileOfAnotherCrusade(const QString& path, const QString& ownDataFile,
                                                        ByName byName) {
    const QFileInfo fi(LandingPath(path));
    const QString name = fi.fileName();
    const QDir folder(fi.absolutePath());
    for (const CrusadeFileKind& k : kCrusadeSet) {
        const QLatin1String ending(k.ending);
        // A name that is only the ending, or lacks it, does not match this kind.
        if (name.size() <= ending.size() || !name.endsWith(ending, Qt::CaseInsensitive)) continue;
        // The other crusade's data file is rebuilt as the stem plus .dta: autumn_prayer.txt gives
        // autumn.dta in the same folder.
        const QString named = folder.filePath(name.chopped(ending.size()) + QStringLiteral(".dta"));
        if (const QString dataFile = FindFileNoCase(named); !dataFile.isEmpty()) {
            // The open crusade's own file is passed over, yet the remaining kinds are still tried.
            if (SameFile(dataFile, ownDataFile)) continue;
            return AnotherCrusadesFile{k.kind, dataFile, true};
        }
        // A data file that is not there makes no crusade; nor do the names of the open
        // crusade's own files, while its data file is away.
        if (k.kind == OwnFile::DataFile) continue;
        const QFileInfo own(ownDataFile);
        // A stem naming the open data file in its own folder stays that crusade's, even while its
        // data file is away.
        if (SameFile(folder.absolutePath(), own.absolutePath()) &&
            FileTitle(named).compare(own.fileName(), Qt::CaseInsensitive) == 0)
            continue;
        // Another side file of the same stem, neither this kind nor the data file, shows that
        // crusade is there.
        const auto otherFileThere = [&](const CrusadeFileKind& other) {
            return other.kind != k.kind && other.kind != OwnFile::DataFile &&
                   QFileInfo(CrusadeFilePath(named, other.kind)).isFile();
        };
        // Itself accepts the path's own existing file; OtherFiles needs a sibling, so a lone
        // journal-named file is not taken for another crusade's.
        if ((byName == ByName::Itself && fi.isFile()) ||
            std::any_of(std::begin(kCrusadeSet), std::end(kCrusadeSet), otherFileThere))
            return AnotherCrusadesFile{k.kind, named, false};
    }
    return std::nullopt;
}

namespace {

// "<path> is the settings file of another crusade, "autumn", whose data file <data file>
// holds 12 records."
QString AnotherCrusadesFileText(const QString& path, const AnotherCrusadesFile& other) {
    const QString full = QFileInfo(path).absoluteFilePath();
    QString text = full + QStringLiteral(" is the ") + QLatin1String(CrusadeFileKindOf(other.kind)->what) +
                   QStringLiteral(" of another crusade, \"") + QFileInfo(other.dataFile).completeBaseName() +
                   QStringLiteral("\"");
    if (other.kind == OwnFile::DataFile) return text + QStringLiteral(", with ") + DataFileRecordsText(full) + u'.';
    // Without its data file there is nothing to count, so no records are read.
    if (!other.dataFileThere) return text + QStringLiteral(", whose data file is missing.");
    return text + QStringLiteral(", whose data file ") + other.dataFile + QStringLiteral(" holds ") +
           DataFileRecordsText(other.dataFile) + u'.';
}

}  // namespace

QString MadeNameRefusal(const QString& path, const QString& ownDataFile, const QString& what) {
    const std::optional<AnotherCrusadesFile> other = FileOfAnotherCrusade(path, ownDataFile, ByName::OtherFiles);
    if (!other) return QString();
    return what + QStringLiteral(" was not written: ") + AnotherCrusadesFileText(path, *other) + NewLine +
           QStringLiteral("A file Fennick names itself never takes the place of another crusade's file.");
}

QString AnotherCrusadeRefusal(const QString& path, const QString& ownDataFile) {
    const std::optional<AnotherCrusadesFile> other = FileOfAnotherCrusade(path, ownDataFile);
    if (!other) return QString();
    return AnotherCrusadesFileText(path, *other) + NewLine +
           QStringLiteral("A file chosen is never written in place of another crusade's file. Choose another name.");
}

QString RecordsText(const QByteArray& records) {
    qsizetype live = 0, deleted = 0;
    // Only whole records are counted; a shorter tail is ignored. Three records with one deleted
    // plus ten stray bytes give "2 records (and 1 deleted one)".
    for (qsizetype at = 0; at + Crusade::RecLen <= records.size(); at += Crusade::RecLen)
        ++(AttendeeRecord::decode(records.constData() + at).isDeleted() ? deleted : live);
    QString text = Plain(live) + (live == 1 ? QStringLiteral(" record") : QStringLiteral(" records"));
    if (deleted > 0)
        text += QStringLiteral(" (and ") + Plain(deleted) +
                (deleted == 1 ? QStringLiteral(" deleted one)") : QStringLiteral(" deleted ones)"));
    return text;
}

QString DataFileRecordsText(const QString& dataFile) {
    QFile data(dataFile);
    // An unreadable file gives its error text in place of a count, so the message still reads
    // whole.
    if (!data.open(QIODevice::ReadOnly)) return QStringLiteral("records that cannot be read: ") + data.errorString();
    return RecordsText(data.readAll());
}

}  // namespace fennick
