/*
 * Writes crusade files for the tests and runs a second copy of the program that holds a crusade.
 * WriteCrusade points the application at the new data file only long enough to save its info file
 * with the program's own code, then puts the settings and data file back. HeldInAnotherCopy starts
 * a helper process whose first line of output says whether it got the hold, and keeps the process
 * running until close or kill.
 */
#include "CrusadeOnDisk.h"

#include "RecordBuilder.h"
#include "data/CrusadeFiles.h"
#include "data/InfoFile.h"
#include "data/IniFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace fennick::test {

namespace {
void WriteLines(const QString& path, const QList<QByteArray>& lines) {
    QByteArray all;
    // Every line, the last one included, ends in CR LF.
    for (const QByteArray& l : lines) all += l + "\r\n";
    WriteFileBytes(path, all);
}
}  // namespace

QString WriteCrusade(TestApp& t, const QString& folder, const QString& name, const CrusadeSpec& spec) {
    QDir().mkpath(folder);
    const QString dataFile = QDir(folder).filePath(name + QStringLiteral(".dta"));
    WriteDataFile(dataFile, spec.records);

    // The settings and DataFile are kept here and restored below, so the caller's application is
    // unchanged after the info file is saved.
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
    // An empty list writes no file at all.
    if (!spec.members.isEmpty()) WriteLines(base + QStringLiteral(".mem"), spec.members);
    if (!spec.zips.isEmpty()) WriteLines(base + QStringLiteral(".zps"), spec.zips);
    return dataFile;
}

void WriteIni(TestApp& t, const QString& dataFile) {
    WriteLines(IniFilePath(t.app), {dataFile.toUtf8(), "Available", "-1 ", " 0 ", " 0 "});
}

QList<QByteArray> FileLines(const QString& path) {
    QList<QByteArray> lines = ReadFileBytes(path).split('\n');
    // A final line break leaves an empty last piece, which is dropped here. "a\r\nb\r\n" gives "a"
    // and "b", and an empty file gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QByteArray& l : lines)
        if (l.endsWith('\r')) l.chop(1);
    return lines;
}

HeldInAnotherCopy::HeldInAnotherCopy(const QString& dataFile, bool expectHeld)
    : process_(std::make_unique<QProcess>()) {
    process_->start(QStringLiteral(FENNICK_OTHER_COPY), {dataFile});
    // Reads until a full line has arrived, or until 20 seconds pass with no new output.
    QByteArray said;
    while (!said.contains('\n') && process_->waitForReadyRead(20000)) said += process_->readAllStandardOutput();
    // Only the exact line "held" counts. Anything else, including no output at all, means not
    // held.
    held_ = said == "held\n";
    if (expectHeld) {
        EXPECT_TRUE(held_) << "the other copy does not hold " << dataFile.toStdString() << ": " << said.constData();
    }
}

HeldInAnotherCopy::~HeldInAnotherCopy() {
    kill();
}

void HeldInAnotherCopy::kill() {
    // Returns at once if the process has already ended, so the destructor does nothing after a
    // close.
    if (process_->state() == QProcess::NotRunning) return;
    process_->kill();
    process_->waitForFinished();
}

void HeldInAnotherCopy::close() {
    // Closing the helper's input tells it to let the hold go. If it does not end within the
    // default wait, it is killed.
    process_->closeWriteChannel();
    if (!process_->waitForFinished()) kill();
}

bool AnotherCopyCanHold(const QString& dataFile) {
    // expectHeld is false here, so failing to get the hold is a result, not a test failure.
    HeldInAnotherCopy other(dataFile, false);
    other.close();
    return other.held();
}

}  // namespace fennick::test
