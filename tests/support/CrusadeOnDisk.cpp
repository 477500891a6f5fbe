#include "CrusadeOnDisk.h"

#include "RecordBuilder.h"
#include "data/CrusadeFiles.h"
#include "data/CrusadeHold.h"
#include "data/InfoFile.h"
#include "data/IniFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fennick::test {

namespace {
void WriteLines(const QString& path, const QList<QByteArray>& lines) {
    QByteArray all;
    for (const QByteArray& l : lines) all += l + "\r\n";
    WriteFileBytes(path, all);
}
}  // namespace

QString WriteCrusade(TestApp& t, const QString& folder, const QString& name, const CrusadeSpec& spec) {
    QDir().mkpath(folder);
    const QString dataFile = QDir(folder).filePath(name + QStringLiteral(".dta"));
    WriteDataFile(dataFile, spec.records);

    const CrusadeSettings kept = t.app.settings;
    const QString keptFile = t.app.program.DataFile;
    SetDataFile(t.app, dataFile);
    SetDefaultInfo(t.app);
    t.app.settings.CrusadeName = name;
    t.app.settings.LastMeeting = spec.lastMeeting;
    t.app.settings.ReservedDirection = QStringLiteral("UP");
    t.app.settings.TeamNames[1] = spec.team1;
    SaveHeldFile(t.app, OwnFile::InfoFile);
    t.app.settings = kept;
    SetDataFile(t.app, keptFile);

    const QString base = QDir(folder).filePath(name);
    if (!spec.members.isEmpty()) WriteLines(base + QStringLiteral(".mem"), spec.members);
    if (!spec.zips.isEmpty()) WriteLines(base + QStringLiteral(".zps"), spec.zips);
    return dataFile;
}

void WriteIni(TestApp& t, const QString& dataFile) {
    WriteLines(IniFilePath(t.app), {dataFile.toUtf8(), "Available", "-1 ", " 0 ", " 0 "});
}

QList<QByteArray> FileLines(const QString& path) {
    QList<QByteArray> lines = ReadFileBytes(path).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QByteArray& l : lines)
        if (l.endsWith('\r')) l.chop(1);
    return lines;
}

HeldInAnotherCopy::HeldInAnotherCopy(const QString& dataFile) {
    const QByteArray path = QFile::encodeName(CrusadeHoldPath(dataFile));
    int ready[2];
    if (::pipe(ready) != 0) {
        ADD_FAILURE() << "no pipe";
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        // Only calls a child of a threaded program may make. The parent's files close, so
        // that no lock of the parent stays with the child.
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != ready[1]) ::close(fd);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that ends part way leaves no copy

        const int fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        const char held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
        [[maybe_unused]] const ssize_t told = ::write(ready[1], &held, 1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char held = 0;
    const bool told = pid_ > 0 && ::read(ready[0], &held, 1) == 1;
    ::close(ready[0]);
    EXPECT_TRUE(told && held == 'y') << "the other copy does not hold " << path.constData();
}

void HeldInAnotherCopy::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace fennick::test
