// A backup or restore cut off while putting its files in place: opening the crusade
// brings back the old files at every point the replacement may have stopped, and leaves
// alone one whose writer still runs.

#include "CrusadeOnDisk.h"
#include "FakePlatform.h"
#include "FileSizeLimit.h"
#include "KilledRestore.h"
#include "RecordBuilder.h"
#include "data/CrusadeFiles.h"
#include "data/CrusadeHold.h"
#include "data/CrusadeSet.h"
#include "data/FileUtil.h"
#include "data/IniFile.h"
#include "data/ProtectedFiles.h"
#include "data/SideFiles.h"
#include "data/StartUp.h"
#include "platform/ErrorNumbers.h"
#include "platform/FileLock.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace fennick;
using namespace fennick::test;

TEST(ReplacedSet, EveryCutOffPointComesBackToTheOldFiles) {
    struct Case {
        const char* name;
        const char* target;  // what the target, its copy beside it and its old file kept
        const char* copy;    // aside held when the program was killed ("-": no file)
        const char* old;
        bool journal;       // the list of the set was written
        const char* after;  // the target afterwards ("-": none)
    };
    const Case cases[] = {
        {"copies being made", "old", "ne", "-", false, "old"},
        {"old file moved aside", "-", "new", "old", true, "old"},
        {"new file in place", "new", "-", "old", true, "old"},
        {"new file where there was none", "new", "-", "-", true, "-"},
        {"list removed, old file not yet", "new", "-", "old", false, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        const QString to = t.path("spring.dta");
        const auto put = [](const QString& path, const char* what) {
            if (QByteArray(what) != "-") WriteFileBytes(path, what);
        };
        put(to, c.target);
        put(to + kNewCopySuffix, c.copy);
        put(to + kOldFileSuffix, c.old);
        WriteFileBytes(t.path("spring.inf"), "settings");
        if (c.journal) {
            const QString old = QByteArray(c.old) == "-" ? QString() : to + kOldFileSuffix;
            WriteFileBytes(ReplaceJournalPath(to),
                           "pid 1\n" + (to + u'\t' + to + kNewCopySuffix + u'\t' + old).toUtf8() + '\n');
        }

        RecoverReplacedSet(t.files, to);
        EXPECT_EQ(QFileInfo::exists(to) ? ReadFileBytes(to) : QByteArray("-"), QByteArray(c.after));
        EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files),
                  QByteArray(c.after) == "-" ? QStringList{"spring.inf"} : QStringList({"spring.dta", "spring.inf"}));
    }
}

// A journal is begun before the first copy; cut off while its first lines were being
// written, it lists nothing, and the opening removes it with the copies.
TEST(ReplacedSet, AJournalCutOffInItsFirstLinesGoesWithTheCopies) {
    for (const QByteArray& head : {QByteArray(), QByteArray("lo"), JournalHeader() + "\nresto"}) {
        SCOPED_TRACE(head.constData());
        TestApp t;
        const QString to = t.path("spring.dta");
        WriteFileBytes(to, "old");
        WriteFileBytes(to + kNewCopySuffix, "ne");
        WriteFileBytes(ReplaceJournalPath(to), head);
        EXPECT_TRUE(RecoverReplacedSet(t.files, to).whole);
        EXPECT_EQ(ReadFileBytes(to), "old");
        EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"spring.dta"});
    }
}

TEST(ReplacedSet, AReplacementThisProgramIsMakingIsLeftToIt) {
    TestApp t;
    const QString to = t.path("spring.dta");
    WriteFileBytes(to, "new");
    WriteFileBytes(to + kOldFileSuffix, "old");
    const QByteArray journal =
        JournalHeader() + '\n' + (to + u'\t' + to + kNewCopySuffix + u'\t' + to + kOldFileSuffix).toUtf8() + '\n';
    WriteFileBytes(ReplaceJournalPath(to), journal);
    FileLock own;
    ASSERT_EQ(own.take(ReplaceJournalPath(to)), FileLock::Outcome::Taken);

    EXPECT_EQ(RecoverReplacedSet(t.files, to).told, QString());
    EXPECT_EQ(ReadFileBytes(to), "new");
    EXPECT_EQ(ReadFileBytes(to + kOldFileSuffix), "old");
    EXPECT_EQ(ReadFileBytes(ReplaceJournalPath(to)), journal);
    // Once its lock goes, the replacement is one cut off.
    own.release();
    RecoverReplacedSet(t.files, to);
    EXPECT_EQ(ReadFileBytes(to), "old");
    EXPECT_FALSE(QFileInfo::exists(ReplaceJournalPath(to)));
}

// Whether a journal's writer still runs is told by its lock, never by the process number
// a journal of an earlier version names: the system gives that number again, to this
// program too (a container starts every program as the same number).
TEST(ReplacedSet, AJournalWhoseWriterIsGoneIsEndedAtTheOpeningWhateverNumberItNames) {
    const QByteArray headers[] = {"", "pid " + QByteArray::number(QCoreApplication::applicationPid()), "pid 1"};
    for (const QByteArray& header : headers) {
        SCOPED_TRACE(header.isEmpty() ? "as written" : header.constData());
        TestApp t;
        const KilledRestore k = KillRestore(t, QStringLiteral("spring"));
        const QString journal = ReplaceJournalPath(k.dataFile);
        if (!header.isEmpty()) {
            const QByteArray bytes = ReadFileBytes(journal);
            WriteFileBytes(journal, header + bytes.mid(bytes.indexOf('\n')));
        }
        ASSERT_TRUE(OpenCrusade(t.app, k.dataFile));
        EXPECT_EQ(t.dialogs.messages(), QStringList{k.told});
        EXPECT_EQ(ReadFileBytes(k.dataFile), k.before);
        EXPECT_EQ(QDir(t.path("data")).entryList({"*.fennick-*"}, QDir::Files | QDir::Hidden).join(' ').toStdString(),
                  "");
    }
}

// A journal whose writer still runs (here: another opening of it holds its lock) is left
// alone, and the set not used, until the lock goes.
TEST(ReplacedSet, AJournalWhoseWriterStillRunsIsLeftToIt) {
    TestApp t;
    const KilledRestore k = KillRestore(t, QStringLiteral("spring"));
    const int writer = ::open(QFile::encodeName(ReplaceJournalPath(k.dataFile)).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
    // The crusade's files, without the hold of the opening that the kill left.
    const auto files = [&] {
        QStringList names = QDir(t.path("data")).entryList(QDir::Files | QDir::Hidden);
        names.removeOne(QFileInfo(CrusadeHoldPath(k.dataFile)).fileName());
        return names;
    };
    const QStringList asLeft = files();

    EXPECT_FALSE(OpenCrusade(t.app, k.dataFile));
    EXPECT_EQ(t.dialogs.messages(), QStringList{"The restore from " + t.path("backup/") +
                                                " is still running in another copy of Fennick.\r\nFennick does not "
                                                "use these files until it has finished."});
    EXPECT_EQ(files(), asLeft);

    ::close(writer);  // as the writer ends, killed
    t.dialogs.clear();
    ASSERT_TRUE(OpenCrusade(t.app, k.dataFile));
    EXPECT_EQ(t.dialogs.messages(), QStringList{k.told});
    EXPECT_EQ(ReadFileBytes(k.dataFile), k.before);
    EXPECT_EQ(QDir(t.path("data")).entryList({"*.fennick-*"}, QDir::Files | QDir::Hidden).join(' ').toStdString(), "");
}

TEST(ReplacedSet, LeftoversWithoutAListGoForTheirOwnCrusadeOnly) {
    // Copies and old files a replacement cut off may leave beside each file of a set.
    const QMap<QString, QStringList> leftovers = {
        {"x.dta",
         {"x.dta.fennick-new", "x.inf.fennick-old", "X.ZPS.fennick-new2", "x.mem.fennick-old1",
          "x_prayer.txt.fennick-new", "x_prayer.txt.fennick-old"}},
        {"x_prayer.dta", {"x_prayer.dta.fennick-new", "x_prayer.inf.fennick-old", "x_prayer_prayer.txt.fennick-new"}},
        {"x.y.dta", {"x.y.dta.fennick-new", "x.y.inf.fennick-old", "x.y_prayer.txt.fennick-old"}},
    };
    // Files that are no replacement's leftovers.
    const QStringList others = {"x.dta",   "x_prayer.dta",      "x_prayer.txt",
                                "x.y.dta", "x.txt.fennick-new", "x.dta.fennick-newer"};
    for (auto crusade = leftovers.begin(); crusade != leftovers.end(); ++crusade) {
        SCOPED_TRACE(crusade.key().toStdString());
        TestApp t;
        QStringList all = others;
        for (const QStringList& names : leftovers) all += names;
        for (const QString& name : all) WriteFileBytes(t.path(name), name.toUtf8());

        RecoverReplacedSet(t.files, t.path(crusade.key()));
        for (const QString& name : crusade.value()) all.removeOne(name);
        all.sort();
        EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files, QDir::Name).join(u' ').toStdString(),
                  all.join(u' ').toStdString());
    }
}

// A save of each of the crusade's files, and a copy of each beside it as a replacement
// makes, killed between the new file's temporary name and its own, and a save of the
// program's own files so killed at Exit: the opening and the next start remove what they
// left and name it, and leave every other name alone. Until then a save of the same file
// (another copy's) goes on beside what was left.
TEST(ReplacedSet, TemporariesThatAKilledSaveLeftGoAtTheOpening) {
    TestApp t;
    CrusadeSpec spec;
    spec.records = {Person("0012", "Mary", "Smith")};
    const QString dataFile = WriteCrusade(t, t.path("data"), QStringLiteral("spring"), spec);
    const QStringList others = {"spring.dta.backup", "spring.inf.fennick-temp-AbCdE", "spring.inf.fennick-temp-my-cop",
                                "spring.mem.fennick-temp-Ab.dEf", "spring.zps.fennick-temp-AbCdEfG",
                                "autumn.inf.fennick-temp-AbCdEf",
                                "spring.txt.fennick-temp-AbCdEf", "../Fennick.ini.backup"};
    for (const QString& name : others) WriteFileBytes(t.path("data/" + name), "not a save's");
    WriteIni(t, dataFile);
    const auto listed = [&] { return QDir(t.path("")).entryList(QDir::Files) + QDir(t.path("data")).entryList(QDir::Files); };
    const QStringList before = listed();
    QStringList saved = {IniFilePath(t.app), StatDataPath(t.app)};  // the program's own, never copied
    for (const CrusadeFile& f : CrusadeFilesOf(dataFile)) saved << f.path;
    for (const QString& path : saved)
        for (const bool copy : {false, true}) {
            if (copy && saved.indexOf(path) < 2) continue;
            const auto left = InChildWithFileSizeLimit(qint64(1) << 40, [&] {
                QtFiles files;
                files.setFaults({[](QtFiles::Step step) { return step == QtFiles::Step::Rename ? (::_exit(0), 0) : 0; },
                                 true});
                if (copy)
                    files.copy(dataFile, NameBeside(path, QLatin1String(kNewCopySuffix)));
                else
                    files.save(path, "new");
                return QByteArray("not killed");
            });
            EXPECT_EQ(left.value_or("crashed"), QByteArray());
        }
    QStringList made = listed();
    for (const QString& name : before) made.removeOne(name);
    ASSERT_EQ(made.size(), 2 * std::size(kCrusadeSet) + 2);
    QtFiles named;
    named.setFaults({nullptr, true});
    EXPECT_TRUE(named.save(IniFilePath(t.app), "saved meanwhile").ok());

    ASSERT_TRUE(OpenCrusade(t.app, dataFile));
    PrepareProgramFolder(t.app);
    EXPECT_EQ(listed(), before);
    ASSERT_EQ(t.dialogs.messages().size(), 2);
    for (const QString& name : made) EXPECT_TRUE(t.dialogs.messages().join(u'|').contains(name)) << name.toStdString();
}

// An old file that cannot be put back stays, with the list naming it, for the next
// attempt; the opening tells it and does not use the crusade meanwhile.
TEST(ReplacedSet, AnOldFileThatCannotBePutBackIsKeptWithItsList) {
    TestApp t;
    const QString to = t.path("spring.dta"), old = to + kOldFileSuffix, journal = ReplaceJournalPath(to);
    WriteFileBytes(to, "new");
    WriteFileBytes(old, "old");
    WriteFileBytes(journal, "pid 1\n" + (to + u'\t' + to + kNewCopySuffix + u'\t' + old).toUtf8() + '\n');
    t.files.failAt(1, err::PermissionDenied, FakeFiles::Op::Rename);

    EXPECT_FALSE(OpenCrusade(t.app, to));
    EXPECT_EQ(t.dialogs.messages(),
              QStringList{"A backup, restore or save of the files of spring in " + t.path("") +
                          "/ was not finished, and not every file could be put back:\r\n" + to +
                          " could not be put back from " + old +
                          ": Failed on purpose\r\nFennick does not use these files until they are put back."});
    EXPECT_EQ(ReadFileBytes(old), "old");
    EXPECT_TRUE(QFileInfo::exists(journal));
    RecoverReplacedSet(t.files, to);  // the next attempt
    EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files), QStringList{"spring.dta"});
    EXPECT_EQ(ReadFileBytes(to), "old");
}

// A restore from a backup removed since, cut off with one file in place and another's copy
// gone (an undo that stopped part way): what it put in place is kept aside, as the only
// copy of it, and every file it replaced comes back.
TEST(ReplacedSet, AnOnlyCopyCutOffBeforeAllItsFilesKeepsTheFilesItReplaced) {
    TestApp t;
    const QString dta = t.path("spring.dta"), inf = t.path("spring.inf");
    WriteFileBytes(dta, "new");
    WriteFileBytes(dta + kOldFileSuffix, "old dta");
    WriteFileBytes(inf + kOldFileSuffix, "old inf");
    const QByteArray gone = QFile::encodeName(t.path("gone/spring.dta")).toPercentEncoding();
    WriteFileBytes(ReplaceJournalPath(dta),
                   "pid 1\nrestore\t" + gone + '\n' +
                       (dta + u'\t' + dta + kNewCopySuffix + u'\t' + dta + kOldFileSuffix).toUtf8() + '\n' +
                       (inf + u'\t' + inf + kNewCopySuffix + u'\t' + inf + kOldFileSuffix).toUtf8() + '\n');
    const SetRepair repair = RecoverReplacedSet(t.files, dta);
    EXPECT_TRUE(repair.whole);
    EXPECT_TRUE(repair.told.contains(QStringLiteral("Put back as they were: ") + dta + " and " + inf))
        << repair.told.toStdString();
    EXPECT_EQ(ReadFileBytes(dta), "old dta");
    EXPECT_EQ(ReadFileBytes(inf), "old inf");
    EXPECT_EQ(ReadFileBytes(dta + ".unfinished"), "new");
    EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"spring.dta", "spring.dta.unfinished", "spring.inf"}));
}

// A crusade saved by its closing over another crusade "spring", cut off: its copies are
// the only copy of what it saved. The opening puts them in place only from a list known
// whole; otherwise it keeps every copy, one still under its temporary name too, as
// ".unfinished", names each, and leaves the crusade there as it was.
TEST(ReplacedSet, AnOnlyCopyIsPutInPlaceFromAWholeListAndOtherwiseKept) {
    const struct {
        const char* name;
        int listed;      // target lines written
        bool whole;      // the closing line written
        bool temporary;  // the data file's copy still under its temporary name
    } rows[] = {
        {"list cut after two lines", 2, false, false},
        {"list whole", 4, true, false},
        {"copies being made", 0, false, true},
    };
    const OwnFile kinds[] = {OwnFile::DataFile, OwnFile::InfoFile, OwnFile::MemberFile, OwnFile::ZipFile};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TestApp t;
        CrusadeSpec there, saved;
        there.records = {Person("0020", "Other", "Person")};
        there.members = {MemberEntry("0050", "Stone", "Eve")};
        there.zips = {ZipEntry("62702", "IL", "04", "Springfield", 1)};
        saved.records = {Person("0012", "Mary", "Smith"), Person("0013", "John", "Adams")};
        saved.members = {MemberEntry("0040", "Brown", "Ann")};
        saved.zips = {ZipEntry("62701", "IL", "03", "Springfield", 2)};
        const QString dataFile = WriteCrusade(t, t.path("data"), QStringLiteral("spring"), there);
        const QString lost = WriteCrusade(t, t.path("lost"), QStringLiteral("spring"), saved);
        QByteArray list = JournalHeader() + '\n' + JournalOrigin(SetKind::Rescue, lost) + '\n';
        QMap<QString, QByteArray> after;  // each file of the folder afterwards
        for (int i = 0; i < 4; ++i) {
            const QString to = CrusadeFilePath(dataFile, kinds[i]), copy = to + kNewCopySuffix;
            const QByteArray bytes = ReadFileBytes(CrusadeFilePath(lost, kinds[i]));
            WriteFileBytes(row.temporary && i == 0 ? copy + ".fennick-temp-AbCdEf" : copy, bytes);
            if (i < row.listed) list += (to + u'\t' + copy + u'\t' + to + kOldFileSuffix).toUtf8() + '\n';
            after[QFileInfo(to).fileName()] = row.whole ? bytes : ReadFileBytes(to);
            if (!row.whole) after[QFileInfo(to).fileName() + ".unfinished"] = bytes;
        }
        if (row.whole) list += JournalEnd();
        WriteFileBytes(ReplaceJournalPath(dataFile), list);

        ASSERT_TRUE(OpenCrusade(t.app, dataFile)) << t.dialogs.messages().join(u'|').toStdString();
        const QDir folder(t.path("data"));
        for (const QString& name : folder.entryList(QDir::Files)) {
            EXPECT_EQ(ReadFileBytes(folder.filePath(name)), after.take(name)) << name.toStdString();
            if (name.endsWith(".unfinished")) {
                EXPECT_TRUE(t.dialogs.messages().join(u'|').contains(folder.filePath(name))) << name.toStdString();
            }
        }
        EXPECT_TRUE(after.isEmpty()) << after.keys().join(' ').toStdString();
    }
}
