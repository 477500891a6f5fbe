#include "data/FileUtil.h"

#include "data/CrusadeSet.h"
#include "data/Errors.h"
#include "data/Messages.h"
#include "platform/FileLock.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace fennick {

namespace {

const QLatin1String kKeptSuffix(".unfinished");

bool AllDigits(QStringView s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Whether name is one of names, whatever its case: side files copied from other systems
// may differ in case.
bool NamedIn(QStringView name, const QStringList& names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& n) { return name.compare(n, Qt::CaseInsensitive) == 0; });
}

// A file that a replacement left beside a file of its set: a copy (or the temporary file
// of one being made), an old file kept until the set was in place, or a file an earlier
// ending kept aside ("<file>.unfinished").
struct LeftOver {
    enum Kind { Copy, CopyTemporary, Old, Kept } kind;
    QString name;  // its own, in the folder
    QString file;  // the name of the file of the set it was left beside
};

// A file of the set as the names left beside it are made of it.
struct SetFile {
    QString name, copyPath;
    QString shortCopy, shortOld;  // the short names made where a suffix does not fit; else empty
};

// The short name NameBeside makes for path and suffix where the suffix does not fit; empty
// where it does.
QString ShortName(const QString& path, QLatin1String suffix) {
    const QString beside = NameBeside(path, suffix);
    return beside == path + suffix ? QString() : QFileInfo(beside).fileName();
}

std::optional<LeftOver> LeftOverOf(const QString& name, const QList<SetFile>& set, const QStringList& setNames) {
    // "<file>.fennick-new" and "<file>.fennick-old", a number or none.
    const std::pair<QLatin1String, LeftOver::Kind> suffixes[] = {{QLatin1String(kNewCopySuffix), LeftOver::Copy},
                                                                 {QLatin1String(kOldFileSuffix), LeftOver::Old}};
    for (const auto& [suffix, kind] : suffixes) {
        const qsizetype at = name.lastIndexOf(suffix);
        if (at >= 0 && AllDigits(QStringView(name).mid(at + suffix.size())) &&
            NamedIn(QStringView(name).left(at), setNames))
            return LeftOver{kind, name, name.left(at)};
    }
    // "<file>.unfinished", ".1", ".2" ... or, a name cut short to fit, "<its start>~.unfinished".
    if (const qsizetype at = name.lastIndexOf(kKeptSuffix); at > 0) {
        const QStringView tail = QStringView(name).mid(at + kKeptSuffix.size());
        const QStringView file = QStringView(name).left(at);
        if (tail.isEmpty() || (tail.size() > 1 && tail[0] == u'.' && AllDigits(tail.mid(1)))) {
            if (NamedIn(file, setNames)) return LeftOver{LeftOver::Kept, name, file.toString()};
            for (const QString& n : setNames)
                if (file.endsWith(u'~') && file.size() > 1 && n.size() >= file.size() &&
                    n.startsWith(file.chopped(1), Qt::CaseInsensitive))
                    return LeftOver{LeftOver::Kept, name, n};
        }
    }
    for (const SetFile& f : set) {
        if (IsTemporaryFileOf(name, f.copyPath)) return LeftOver{LeftOver::CopyTemporary, name, f.name};
        for (const auto& [shortName, kind] : {std::pair(f.shortCopy, LeftOver::Copy), std::pair(f.shortOld, LeftOver::Old)})
            if (!shortName.isEmpty() && name.startsWith(shortName) && AllDigits(QStringView(name).mid(shortName.size())))
                return LeftOver{kind, name, f.name};
    }
    return std::nullopt;
}

// The one look at the folder of dataFile: what replacements of its set left there. The
// set's files are those the set names (CrusadeFilePath) and any there whose name differs
// from one of them in case only; those of another crusade (of a base name that begins
// with this one's) are not its own.
QList<LeftOver> LeftOversOf(const Files& files, const QString& dataFile) {
    const QString folder = QFileInfo(dataFile).path();
    const QStringList names = files.list(folder);
    QStringList setNames;
    for (const CrusadeFile& f : CrusadeFilesOf(dataFile)) setNames << QFileInfo(f.path).fileName();
    const QStringList named = setNames;
    for (const QString& n : names)
        if (!setNames.contains(n) && NamedIn(n, named)) setNames << n;
    QList<SetFile> set;
    for (const QString& n : setNames) {
        const QString path = QDir(folder).filePath(n);
        set.append({n, NameBeside(path, QLatin1String(kNewCopySuffix)), ShortName(path, QLatin1String(kNewCopySuffix)),
                    ShortName(path, QLatin1String(kOldFileSuffix))});
    }
    QList<LeftOver> found;
    for (const QString& name : names)
        if (const std::optional<LeftOver> left = LeftOverOf(name, set, setNames)) found.append(*left);
    return found;
}

const char* const kKindWords[] = {"", "backup", "restore", "rescue"};

struct Target {
    QString to, copy, old;
};

// A journal as its one reading finds it.
struct Journal {
    SetKind kind = SetKind::Unknown;
    QString source;
    QList<Target> targets;  // in the order they were put in place
    bool whole = false;     // it ends in its closing line: every target is listed
};

Journal ReadJournal(const QByteArray& bytes) {
    Journal j;
    for (const QByteArray& line : bytes.split('\n')) {
        const QList<QByteArray> part = line.split('\t');
        if (part.size() == 3 && !part[0].isEmpty()) {
            j.targets.append({QString::fromUtf8(part[0]), QString::fromUtf8(part[1]), QString::fromUtf8(part[2])});
        } else if (part.size() == 2 && j.kind == SetKind::Unknown) {
            for (int kind = 1; kind < int(std::size(kKindWords)); ++kind)
                if (part[0] == kKindWords[kind]) {
                    j.kind = SetKind(kind);
                    j.source = QString::fromUtf8(QByteArray::fromPercentEncoding(part[1]));
                }
        }
    }
    j.whole = bytes.endsWith('\n' + JournalEnd());
    return j;
}

// "a, b and c"
QString Listed(const QStringList& items) {
    if (items.size() < 2) return items.value(0);
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

// The replacement a journal names, as the subject of a sentence, and what its targets are
// once it is undone.
std::pair<QString, QString> CutOffReplacement(SetKind kind, const QString& source, const QString& folder,
                                              const QString& base) {
    switch (kind) {
        case SetKind::Restore:
            return {QStringLiteral("The restore from ") + FolderOf(source),
                    QStringLiteral("the crusade is as it was before it")};
        case SetKind::Backup:
            return {QStringLiteral("The backup of ") + source + QStringLiteral(" to ") + folder,
                    QStringLiteral("the files there are as they were before it")};
        case SetKind::Rescue:
            return {QStringLiteral("The saving of the crusade ") + source + QStringLiteral(" in ") + folder,
                    QStringLiteral("the files there are as they were before it")};
        case SetKind::Unknown:
            break;
    }
    return {QStringLiteral("A backup, restore or save of the files of ") + base + QStringLiteral(" in ") + folder,
            QStringLiteral("they are as they were before it")};
}

// Why a file operation failed, without the name of the file.
QString WhyNot(const FileResult& r) {
    return r.reason.isEmpty() ? r.description : r.reason;
}

// Whether what a replacement was putting in place is found nowhere but in its copies: a
// rescue writes records the program held, and a backup or restore whose source was
// removed since has nothing left to copy again.
bool OnlyCopy(const Files& files, const Journal& j) {
    return j.kind == SetKind::Rescue || (j.kind != SetKind::Unknown && !j.source.isEmpty() && !files.exists(j.source));
}

// Undoes a replacement cut off: back to front, as the targets were put in place front to
// back, each listed target gets its old file back, or, where it had none, the new file put
// there is removed. Nothing is told for a list naming no target: the set was all in place.
SetRepair UndoSet(Files& files, const Journal& j, const QString& subject, const QString& undone) {
    QStringList putBack, removed, failed;
    for (auto it = j.targets.rbegin(); it != j.targets.rend(); ++it) {
        const Target& t = *it;
        if (!t.old.isEmpty() && files.exists(t.old)) {
            FileResult r = files.exists(t.to) ? files.remove(t.to) : FileResult();
            if (r.ok()) r = files.rename(t.old, t.to);
            if (r.ok())
                putBack.prepend(t.to);
            else
                failed.prepend(t.to + QStringLiteral(" could not be put back from ") + t.old + QStringLiteral(": ") +
                               WhyNot(r));
        } else if (t.old.isEmpty() && !files.exists(t.copy) && files.exists(t.to)) {
            if (const FileResult r = files.remove(t.to); r.ok())
                removed.prepend(t.to);
            else
                failed.prepend(t.to + QStringLiteral(" could not be removed: ") + WhyNot(r));
        }
    }
    SetRepair repair;
    if (j.targets.isEmpty()) return repair;
    if (!failed.isEmpty()) {
        // The list stays for the next attempt, and the old files with it.
        repair.whole = false;
        repair.told = subject + QStringLiteral(" was not finished, and not every file could be put back:") + NewLine +
                      failed.join(NewLine) + NewLine +
                      QStringLiteral("Fennick does not use these files until they are put back.");
        return repair;
    }
    repair.told = subject + QStringLiteral(" was not finished; ") + undone + u'.';
    if (!putBack.isEmpty()) repair.told += NewLine + QStringLiteral("Put back as they were: ") + Listed(putBack) + u'.';
    if (!removed.isEmpty())
        repair.told += NewLine + QStringLiteral("Removed, as they were not there before: ") + Listed(removed) + u'.';
    return repair;
}

// Ends a replacement cut off whose copies are the only copy of what it put in place
// (OnlyCopy), removing none of them: a set whose list is whole and whose copies were all
// made is put in place as the replacement would have; otherwise each copy made, even one a
// save was still naming (left: what the folder held), is kept as "<file>.unfinished", each
// target already put in place keeps its new file so too and gets the file it replaced
// back, and it is told.
SetRepair EndOnlyCopy(Files& files, const Journal& j, const QList<LeftOver>& left, const QString& subject,
                      const QString& folder) {
    // Each copy still beside its target or already in its place; a target without a copy
    // is one to drop.
    const auto made = [&](const Target& t) { return t.copy.isEmpty() || files.exists(t.copy) || files.exists(t.to); };
    SetRepair repair;
    QStringList done, failed;
    if (j.whole && !j.targets.isEmpty() && std::all_of(j.targets.begin(), j.targets.end(), made)) {
        for (const Target& t : j.targets) {
            const bool pending = !t.copy.isEmpty() && files.exists(t.copy);
            if (!pending && !t.copy.isEmpty()) continue;  // in place already
            FileResult r;
            if (files.exists(t.to))
                r = t.old.isEmpty() || files.exists(t.old)
                        ? FileResult{err::FileExists, t.to + QStringLiteral(" is in the way")}
                        : files.rename(t.to, t.old);
            if (r.ok() && pending) r = files.rename(t.copy, t.to);
            if (!r.ok()) failed << t.to + QStringLiteral(" could not be put in place: ") + WhyNot(r);
        }
        for (const Target& t : j.targets)
            if (!t.copy.isEmpty()) done << t.to;
        if (failed.isEmpty()) {
            repair.told = subject + QStringLiteral(
                                        " was not finished, and what it saved is found nowhere else, so it has been "
                                        "finished now: ") +
                          Listed(done) + QStringLiteral(" hold what it saved.");
            return repair;
        }
    } else {
        QStringList back;
        for (const Target& t : j.targets) {
            if (t.old.isEmpty() || !files.exists(t.old)) continue;
            const QString kept = KeptAsideName(t.to, kKeptSuffix);
            FileResult r = files.exists(t.to) ? files.rename(t.to, kept) : FileResult();
            if (r.ok() && files.exists(kept)) done << kept;
            if (r.ok()) r = files.rename(t.old, t.to);
            if (r.ok())
                back << t.to;
            else
                failed << t.to + QStringLiteral(" could not be put back from ") + t.old + QStringLiteral(": ") + WhyNot(r);
        }
        for (const LeftOver& l : left) {
            if (l.kind != LeftOver::Copy && l.kind != LeftOver::CopyTemporary) continue;
            const QString kept = KeptAsideName(QDir(folder).filePath(l.file), kKeptSuffix);
            if (const FileResult r = files.rename(QDir(folder).filePath(l.name), kept); r.ok())
                done << kept;
            else
                failed << l.name + QStringLiteral(" could not be kept as ") + kept + QStringLiteral(": ") + WhyNot(r);
        }
        if (failed.isEmpty()) {
            if (!done.isEmpty())
                repair.told = subject +
                              QStringLiteral(
                                  " was not finished before it had made all its files, and what it saved is found "
                                  "nowhere else: the files it made are kept as ") +
                              Listed(done) + u'.';
            if (!back.isEmpty())
                repair.told += (done.isEmpty() ? subject + QStringLiteral(" was not finished.") : QString()) +
                               NewLine + QStringLiteral("Put back as they were: ") + Listed(back) + u'.';
            return repair;
        }
    }
    repair.whole = false;
    repair.told = subject + QStringLiteral(" was not finished, and what it saved is found nowhere else:") + NewLine +
                  failed.join(NewLine) + NewLine +
                  QStringLiteral("Fennick does not use these files until this is mended.");
    return repair;
}

}  // namespace

void WriteWholeFile(Files& files, const QString& path, const QByteArray& bytes) {
    const FileResult r = files.save(path, bytes);
    if (!r.ok()) throw VbError(r.error, r.description);
}

QString FindFileNoCase(const QString& path) {
    if (path.isEmpty()) return QString();
    if (QFileInfo(path).isFile()) return path;
    const QFileInfo fi(path);
    const QDir dir = fi.dir();
    if (!dir.exists()) return QString();
    const QString want = fi.fileName();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& n : names)
        if (n.compare(want, Qt::CaseInsensitive) == 0) return dir.filePath(n);
    return QString();
}

QString FolderOf(const QString& path) {
    const auto p = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return p < 0 ? QString() : path.left(p + 1);
}

QString ExistingFolderOf(const QString& path) {
    if (!QDir::isAbsolutePath(path)) return QString();
    const QFileInfo fi(path);
    const QString folder = fi.isDir() ? fi.absoluteFilePath() : fi.absolutePath();
    return QFileInfo(folder).isDir() ? folder : QString();
}

bool OnRemovableMedia(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    return full.startsWith(QLatin1String("/media/")) || full.startsWith(QLatin1String("/run/media/"));
}

QStringList FilesWithBaseName(const QString& folder, const QString& base) {
    QStringList out;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QString prefix = base + u'.';
    for (const QString& n : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (n.startsWith(prefix) && n.size() > prefix.size() && !n.mid(prefix.size()).contains(u'.'))
            out << dir.filePath(n);
    }
    return out;
}

QByteArray JournalHeader() {
    return "locked";
}

bool CrusadeIsOnDisk(const QString& dataFile) {
    return QFileInfo(dataFile).isFile() || !FindFileNoCase(ReplaceJournalPath(dataFile)).isEmpty();
}

QString ReplaceJournalPath(const QString& target) {
    const QFileInfo info(target);
    return NameBeside(QDir(info.path()).filePath(info.completeBaseName()), QLatin1String(kJournalSuffix));
}

QString KeptAsideName(const QString& path, const QString& suffix) {
    const QFileInfo info(path);
    const QDir folder(info.path());
    const QString name = info.fileName();
    for (int i = 0;; ++i) {
        const QString tail = suffix + (i > 0 ? u'.' + QString::number(i) : QString());
        QString candidate = folder.filePath(name + tail);
        // A name too long for the suffix is cut short, and marked as cut so that it names
        // no crusade file.
        for (qsizetype keep = name.size(); !NameFits(candidate) && keep > 1;) {
            --keep;
            if (name[keep].isLowSurrogate()) --keep;
            candidate = folder.filePath(name.left(keep) + u'~' + tail);
        }
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

QByteArray JournalOrigin(SetKind kind, const QString& source) {
    return QByteArray(kKindWords[int(kind)]) + '\t' + source.toUtf8().toPercentEncoding("/");
}

QByteArray JournalEnd() {
    return "end\n";
}

QString RemoveLeftTemporaries(Files& files, const QString& folder, const QStringList& targets, const QString& whose) {
    QStringList removed, left;
    for (const QString& name : files.list(folder)) {
        if (std::none_of(targets.begin(), targets.end(), [&](const QString& t) { return IsTemporaryFileOf(name, t); }))
            continue;
        if (const FileResult r = files.remove(QDir(folder).filePath(name)); r.ok())
            removed << name;
        else
            left << r.description;
    }
    QStringList told;
    if (!removed.isEmpty())
        told << QStringLiteral("Fennick was stopped while it wrote ") + whose +
                    QStringLiteral(", and left temporary files in ") + folder + QStringLiteral("; they were removed: ") +
                    removed.join(QStringLiteral(", ")) + u'.';
    if (!left.isEmpty())
        told << QStringLiteral("These temporary files that Fennick left could not be removed:") + NewLine +
                    left.join(NewLine);
    return told.join(NewLine);
}

SetRepair RecoverReplacedSet(Files& files, const QString& dataFile) {
    const QFileInfo info(dataFile);
    const QString folder = FolderOf(info.absoluteFilePath());
    const QString base = info.completeBaseName();
    // A set copied from another system may carry upper-case names, its journal with them.
    const QString found = FindFileNoCase(ReplaceJournalPath(dataFile));
    const QString journal = found.isEmpty() ? ReplaceJournalPath(dataFile) : found;
    SetRepair repair;
    // The journal's writer runs for as long as it holds the journal's lock; the lock is
    // held here while the replacement is ended, so that no other program ends it too.
    FileLock lock;
    FileLock::Outcome owner = FileLock::Outcome::NoFile;
    if (files.exists(journal)) owner = lock.take(journal);
    // A replacement this program is making now (a restore loading the set it put in
    // place) is its own to finish or undo.
    if (owner == FileLock::Outcome::HeldHere) return repair;
    // The one reading of the journal.
    std::optional<Journal> list;
    QString unreadable;
    if (owner != FileLock::Outcome::NoFile) {
        QFile f(journal);
        if (owner == FileLock::Outcome::Unreadable)
            unreadable = lock.error();
        else if (!f.open(QIODevice::ReadOnly))
            unreadable = f.errorString();
        else
            list = ReadJournal(f.readAll());
    }
    if (owner == FileLock::Outcome::HeldElsewhere) {
        const Journal j = list.value_or(Journal());
        repair.whole = false;
        repair.told = CutOffReplacement(j.kind, j.source, folder, base).first +
                      QStringLiteral(" is still running in another copy of Fennick.") + NewLine +
                      QStringLiteral("Fennick does not use these files until it has finished.");
        return repair;
    }
    if (!unreadable.isEmpty()) {
        repair.whole = false;
        repair.told = QStringLiteral("The list of the files of ") + base + QStringLiteral(" in ") + folder +
                      QStringLiteral(" that a backup, restore or save was replacing could not be read: ") + unreadable +
                      NewLine + QStringLiteral("Fennick does not use these files until it can be read.");
        return repair;
    }
    // The one look at the folder, before anything is moved.
    const QList<LeftOver> left = LeftOversOf(files, dataFile);
    QStringList told;
    if (list) {
        const auto [subject, undone] = CutOffReplacement(list->kind, list->source, folder, base);
        const SetRepair ended =
            OnlyCopy(files, *list) ? EndOnlyCopy(files, *list, left, subject, info.path()) : UndoSet(files, *list, subject, undone);
        if (!ended.whole) return ended;
        if (!ended.told.isEmpty()) told << ended.told;
        // A list that cannot be removed is emptied, which leaves nothing to put back; one
        // left as it is would undo a later replacement.
        if (const FileResult r = files.remove(journal); !r.ok() && !files.save(journal, QByteArray()).ok()) {
            repair.whole = false;
            told << QStringLiteral("The list of replaced files ") + journal +
                        QStringLiteral(" could not be removed: ") + WhyNot(r) + NewLine +
                        QStringLiteral("Fennick does not use these files until it is removed.");
            repair.told = told.join(NewLine);
            return repair;
        }
    }
    // Copies not put in place and old files not yet removed are of no use now: those the
    // folder held, and those a set just finished replaced.
    QList<LeftOver> useless;
    QStringList kept;
    for (const LeftOver& l : left) {
        if (l.kind == LeftOver::Kept) kept << QDir(info.path()).filePath(l.name);
        if (l.kind == LeftOver::Copy || l.kind == LeftOver::Old) useless << l;
    }
    for (const Target& t : list ? list->targets : QList<Target>())
        if (!t.old.isEmpty() && QFileInfo(t.old).absolutePath() == info.absolutePath())
            useless << LeftOver{LeftOver::Old, QFileInfo(t.old).fileName(), QFileInfo(t.to).fileName()};
    QStringList copies, olds, notDone;  // notDone: sentences naming what could not be removed
    for (const LeftOver& l : useless) {
        const QString path = QDir(info.path()).filePath(l.name);
        if (!files.exists(path)) continue;
        if (const FileResult r = files.remove(path); !r.ok())
            notDone << path + QStringLiteral(" could not be removed: ") + WhyNot(r);
        else if (!(l.kind == LeftOver::Copy ? copies : olds).contains(l.file))
            (l.kind == LeftOver::Copy ? copies : olds) << l.file;
    }
    // Without a list the set was either not yet being put in place (copies only) or all
    // in place (old files only): what is left is told, as the user may take a replacement
    // that never ended for one that did, or the other way round.
    const QString subject = CutOffReplacement(SetKind::Unknown, QString(), folder, base).first;
    const bool unlisted = told.isEmpty();
    if (unlisted && !copies.isEmpty())
        told << subject + QStringLiteral(" was not finished: none of them was replaced. The copies made of ") +
                    Listed(copies) + QStringLiteral(" were removed.");
    if (unlisted && !olds.isEmpty())
        told << subject + QStringLiteral(" had replaced them all; the old files of ") + Listed(olds) +
                    QStringLiteral(" that it kept until then were removed.");
    told += notDone;
    repair.told = told.join(NewLine);
    if (!kept.isEmpty())
        repair.kept = QStringLiteral("Kept aside when a backup, restore or save of the files of ") + base +
                      QStringLiteral(" in ") + folder + QStringLiteral(" was not finished, and still there: ") +
                      Listed(kept) + u'.' + NewLine +
                      QStringLiteral("What they hold may be found nowhere else: Fennick neither uses nor removes them.");
    return repair;
}

}  // namespace fennick
