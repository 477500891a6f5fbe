#include "filetools/BackupCompare.h"

#include "data/App.h"
#include "data/BulkWrite.h"
#include "data/CrusadeFiles.h"
#include "data/DataStore.h"
#include "data/Errors.h"
#include "data/FileUtil.h"
#include "data/OtherDataFile.h"
#include "data/Text.h"
#include "data/Utilities.h"
#include "filetools/AppendedRecords.h"
#include "filetools/BackupRestore.h"
#include "mainwindow/SaveRecord.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <QFileInfo>

namespace fennick {

namespace {

// A backup on a diskette or a memory stick is to be in place; false when the user cancels.
bool MediumReady(App& app, const QString& path) {
    const QString drive = path.left(3).toUpper();
    const bool diskette = drive == QLatin1String("A:\\") || drive == QLatin1String("B:\\");
    if (!diskette && !OnRemovableMedia(path)) return true;
    return app.dialogs().msgBox(
               QStringLiteral("Make sure a backup diskette is in place and the drive is ready before proceeding."),
               Buttons::OKCancel, Icon::None, QStringLiteral("Restore files from Backup")) != AnsCancel;
}

// Running the comparison again offers none of the records added: each is a person on file
// then.
const QString kCompareRerun = QStringLiteral(
    "Running Compare again is safe: the records added are found as the same people on file and not offered again.");

// The headline of the closing message: the repair pass ran to its end and every record
// missing from the crusade was added, or what of that did not happen.
QString CompareHeadline(bool repaired, bool allAdded) {
    if (!repaired) return QStringLiteral("Files have not been repaired.");
    if (!allAdded) return QStringLiteral("Files have been repaired, but not every record missing from them was added.");
    return QStringLiteral("Files have been repaired Successfully.");
}

}  // namespace

int AddMissingRecords(App& app, const QList<AttendeeRecord>& backup, BringingIn& in) {
    int notAdded = 0;
    for (const AttendeeRecord& r : backup) {
        if (r.isDeleted()) continue;
        in.reach(r);
        // A person on file is not offered; one this comparison added is named as such.
        if (const qint32 same = in.samePerson(r)) {
            if (in.addedByThisRun(same)) in.leaveOut(r, in.sameAs(r, same));
            continue;
        }
        if (in.stopped()) {
            in.notReached(r);
            continue;
        }
        // One alike to a person on file is that person only where the user says so.
        if (const qint32 alike = in.askAlike(
                r,
                [](const QString& here) {
                    return QStringLiteral("Yes leaves it out as ") + here +
                           QStringLiteral("; it is offered to be added as another person otherwise.");
                },
                OnYes::Keeps)) {
            in.leaveOut(r, in.sameAs(r, alike) + QStringLiteral(", as answered"));
            continue;
        }
        if (in.full()) {
            in.leaveOut(r, FullFileWhy());
            ++notAdded;
            continue;
        }
        const QByteArray number = in.numberFor(r);
        if (!number.isEmpty()) {
            const int answer = app.dialogs().msgBox(MissingRecordQuestion(in, r, number), Buttons::YesNo);
            app.msg.MsgAnswer = QString::number(answer);
            if (answer != AnsYes) {
                in.leaveOut(r, QStringLiteral("declined"));
                ++notAdded;
                continue;
            }
        }
        // With no number left to give it, the comparison stops there and says why.
        in.append(r, false);
    }
    in.finish();
    return notAdded;
}

void CompareWithBackup(App& app, MainScreen& form) {
    if (!app.crusade.file.isOpen()) return;
    if (app.view.ReportCount > 0 && !SaveCurrentRecord(app, form)) return;
    const QString backup = app.settings.BackupPath;
    const QString& dataFile = app.program.DataFile;
    if (backup.isEmpty()) {
        app.dialogs().msgBox(NotBackedUpText());
        return;
    }
    if (!MediumReady(app, backup)) return;
    // A replacement cut off there may have moved the backup's data file aside: it is put
    // back before the file is looked for.
    if (!EndCutOffReplacement(app, backup, QStringLiteral("Nothing has been compared."))) return;
    if (!QFileInfo(backup).isFile()) {
        app.dialogs().msgBox(QStringLiteral("Unable to find ") + backup +
                             QStringLiteral(" on Flopy Drive.  Insert Diskette and try again."));
        return;
    }
    if (SameFile(backup, dataFile)) {
        app.dialogs().msgBox(QStringLiteral("You Cannot Compare the Currently Loaded File to itself.") + NewLine +
                             QStringLiteral("You must must select a different File Name to merge."));
        return;
    }
    OtherDataFile other = ReadOtherDataFile(backup);
    if (!other.ok()) {
        app.dialogs().msgBox(other.refusal + NewLine + NewLine + QStringLiteral("Nothing has been compared."),
                             Buttons::OK, Icon::Exclamation);
        return;
    }
    PlaySound(app, QStringLiteral("carbrake"));
    const QString six = QStringLiteral("      ");
    app.msg.MsgText = QStringLiteral("You will compare ") + Plain(app.crusade.RecCount) +
                      QStringLiteral(" records in:") + NewLine + six + dataFile + NewLine + NewLine +
                      QStringLiteral("with: ") + Plain(other.records.size()) +
                      QStringLiteral(" records in the backup file:") + NewLine + six + backup + NewLine + NewLine +
                      NewLine + QStringLiteral("Is this what you want to do?");
    if (app.dialogs().msgBox(app.msg.MsgText, Buttons::YesNo, Icon::Critical) != AnsYes) return;

    BulkWrite writes(app, QStringLiteral("Compare"), kSourceFennick3);
    BringingIn in(app, writes, other.records, RecordSource::Backup);
    const int notAdded = AddMissingRecords(app, other.records, in);
    const bool repaired = RepairAndShowAlphabetical(app, writes, form);
    if (writes.failed()) app.msg.ScratchVar = QStringLiteral("cancel");
    // Every record of the backup missing here was added: none declined, none stopped.
    const bool allAdded = notAdded == 0 && !writes.stopped();
    const bool success = allAdded && !writes.failed() && repaired;
    app.msg.MsgAnswer =
        QString::number(app.dialogs().msgBox(in.closing(CompareHeadline(repaired, allAdded), false, {}, kCompareRerun),
                                             Buttons::OK, success ? Icon::Information : Icon::Critical));
}

void mnuCompare_Click(App& app, MainScreen& form) {
    CompareWithBackup(app, form);
}

}  // namespace fennick
