#include "attendance/AttendanceMerge.h"

#include "attendance/AttendanceMarks.h"
#include "data/App.h"
#include "data/BulkWrite.h"
#include "data/CrusadeFiles.h"
#include "data/CrusadeSet.h"
#include "data/DataStore.h"
#include "data/Errors.h"
#include "data/FileUtil.h"
#include "data/InfoFile.h"
#include "data/OtherDataFile.h"
#include "data/SequentialText.h"
#include "data/SideFiles.h"
#include "data/Text.h"
#include "data/Utilities.h"
#include "filetools/AppendedRecords.h"
#include "filetools/BackupRestore.h"
#include "mainwindow/MainScreen.h"
#include "mainwindow/SaveRecord.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <optional>

namespace fennick {

namespace {

const QString kTitle = QStringLiteral("Fennick Attendance Update from Remote Computer");
const QString kNothingMerged = QStringLiteral("Nothing has been merged.");

// The other computer's crusade, read and checked before anything is written.
struct OtherCrusade {
    QString dataFile;
    QList<AttendeeRecord> records;
    int lastMeeting = 0;
};

void Refuse(App& app, const QString& why) {
    app.dialogs().msgBox(why + NewLine + NewLine + kNothingMerged, Buttons::OK, Icon::Exclamation, kTitle);
}

// The backup path names where the other computer's file is usually found; false when the
// user is sent away or cancels.
bool BackupPathReady(App& app) {
    const QString path = app.settings.BackupPath;
    if (path.isEmpty()) {
        app.dialogs().msgBox(NotBackedUpText());
        return false;
    }
    const QString drive = path.left(3).toUpper();
    if (drive == QLatin1String("A:\\") || drive == QLatin1String("B:\\")) {
        const int answer = app.dialogs().msgBox(
            QStringLiteral("Make sure a backup diskette is in place and the drive is ready before proceeding."),
            Buttons::OKCancel, Icon::None, QStringLiteral("Restore files from Backup"));
        if (answer == AnsCancel) return false;
    }
    // A replacement cut off there may have moved the data file aside: it is put back before
    // the file is looked for.
    if (!EndCutOffReplacement(app, path, kNothingMerged)) return false;
    // A directory look-up finds a file, or a folder only by the files in it.
    const QFileInfo fi(path);
    const bool found = fi.isFile() || (fi.isDir() && !app.files().list(path).isEmpty());
    if (!found)
        app.dialogs().msgBox(QStringLiteral("Unable to find ") + path +
                             QStringLiteral(" on Flopy Drive.  Insert Diskette and try again."));
    return true;
}

// A meeting number as the settings file holds it: a whole number 1..40, blanks around it
// allowed.
std::optional<int> MeetingNumber(const QString& item) {
    const QString t = Trim(item);
    if (t.isEmpty() || t.size() > 2 || !std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    const int n = t.toInt();
    if (!IsNight(n)) return std::nullopt;
    return n;
}

// Reads the chosen data file and the last meeting of its settings file (line 3, read as a
// whole line so that a comma in the crusade name shifts nothing). Refuses, after a
// message, what is not a crusade data file or has no usable last meeting.
std::optional<OtherCrusade> ReadOtherCrusade(App& app, const QString& chosen) {
    OtherCrusade other;
    other.dataFile = chosen;
    if (!EndCutOffReplacement(app, chosen, QStringLiteral("Nothing has been merged."))) return std::nullopt;
    OtherDataFile file = ReadOtherDataFile(chosen);
    if (file.ok() && file.records.isEmpty())
        file.refusal = chosen + NewLine + QStringLiteral("is not a crusade data file: it holds no records.");
    if (!file.ok()) {
        Refuse(app, file.refusal);
        return std::nullopt;
    }
    other.records = std::move(file.records);

    const QString settings = CrusadeFilePath(chosen, OwnFile::InfoFile);
    QString item;
    try {
        SequentialTextReader in = ReadSettingsFile(settings);
        for (int line = 1; line <= 3 && !in.atEnd(); ++line) item = in.readItem();
        if (in.lineCount() < 3) item.clear();
    } catch (const VbError& e) {
        Refuse(app, QStringLiteral("The other computer's settings file ") + settings + NewLine +
                        QStringLiteral("could not be read: ") + e.description());
        return std::nullopt;
    }
    const std::optional<int> meeting = MeetingNumber(item);
    if (!meeting) {
        Refuse(app, QStringLiteral("The other computer's settings file ") + settings + NewLine +
                        QStringLiteral("does not give its last meeting as a number from 1 to 40 (line 3: \"") + item +
                        QStringLiteral("\")."));
        return std::nullopt;
    }
    other.lastMeeting = *meeting;
    return other;
}

// The three questions; false when the user stops. attendanceOnly is set from the second.
bool Confirmed(App& app, const OtherCrusade& other, bool& attendanceOnly) {
    const QString meeting = Plain(other.lastMeeting);
    const QString what = QStringLiteral("You will update the Attendance records in:") + NewLine +
                         QStringLiteral("      ") + app.program.DataFile + NewLine + NewLine +
                         QStringLiteral("with the Attendance records in the file in Drive: ") + other.dataFile +
                         NewLine + NewLine + QStringLiteral("For Meeting Number: ") + meeting + NewLine +
                         QStringLiteral("The last Meeting Number for the Current Database is: ") +
                         Plain(app.settings.LastMeeting) + NewLine + NewLine +
                         QStringLiteral("Is this what you want to do?");
    if (app.dialogs().msgBox(what, Buttons::YesNo, Icon::Critical, kTitle) != AnsYes) return false;

    const QString whole =
        QStringLiteral("This will only update the Attendance record for those attending Meeting ") + meeting + NewLine +
        QStringLiteral("You can choose 'Yes' to update the entire record for those attending Meeting: ") + meeting +
        NewLine + NewLine + QStringLiteral("Do You want to update the entire record?");
    attendanceOnly = app.dialogs().msgBox(whole, Buttons::YesNo, Icon::Critical, kTitle, OnYes::Loses) != AnsYes;

    const QString last = QStringLiteral("Last Chance!") + NewLine + NewLine + QStringLiteral("Are you sure?");
    return app.dialogs().msgBox(last, Buttons::YesNo, Icon::Critical, kTitle,
                                attendanceOnly ? OnYes::Keeps : OnYes::Loses) == AnsYes;
}

// A record as the question about a number held under another name shows it: team,
// number, names.
QString MissingName(const AttendeeRecord& rec) {
    return FromAnsi(rec.WorkerCode.bytes()) + QStringLiteral("  ") + FromAnsi(rec.RNum.bytes()) + QStringLiteral("  ") +
           FromAnsi(rec.LName.trimmed()) + QStringLiteral(", ") + FromAnsi(rec.FName.bytes());
}

// Asked when a local record holds the other record's number under other names.
QString SamePersonQuestion(const AttendeeRecord& theirs, const AttendeeRecord& here) {
    return QStringLiteral("Found Record Number ") + FromAnsi(theirs.RNum.bytes()) +
           QStringLiteral(" Under Another Name: ") + NewLine + QStringLiteral("Other computer:  ") +
           MissingName(theirs) + NewLine + QStringLiteral("This computer:  ") + MissingName(here) + NewLine + NewLine +
           QStringLiteral("Is this the same person?");
}

// Whether running the merge again is safe, after it stopped (stopped) or not.
QString MergeRerun(bool stopped) {
    QString text = QStringLiteral(
        "Running Merge Attendance Updates again is safe: the records merged are merged the same way again, and those "
        "added are found as the same people on file.");
    if (stopped) text += NewLine + QStringLiteral("The church members were not merged: running it again merges them.");
    return text;
}

// Merges the other computer's member list; returns a note for the final message when it
// has none. Throws VbError when it cannot be read or the list cannot be written.
QString MergeMemberFile(App& app, const QString& otherDataFile) {
    const QString path = CrusadeFilePath(otherDataFile, OwnFile::MemberFile);
    QList<QByteArray> entries;
    try {
        entries = ReadEntries(path);
    } catch (const VbError& e) {
        if (e.number() != err::FileNotFound) throw;
        return QStringLiteral("The other computer has no church member list (") + path +
               QStringLiteral("); the church members were not merged.");
    }
    MergeMembers(app, entries);
    return QString();
}

}  // namespace

void MergeRecords(App& app, const QList<AttendeeRecord>& other, int night, bool attendanceOnly, BringingIn& in) {
    if (!IsNight(night)) return;
    // The other record merged into local record n, when it attended night. Record n keeps
    // its number: a person found under another number is not given the other's.
    const auto merge = [&](qint32 n, const AttendeeRecord& theirs) {
        if (theirs.Last != night) return;
        const AttendeeRecord& here = in.record(n);
        AttendeeRecord rec = theirs;
        QString how = QStringLiteral("the other computer's copy replaced it");
        if (attendanceOnly) {
            rec = here;
            QByteArray attendance = NormalisedAttendance(rec.Attendance.bytes());
            attendance[night - 1] = theirs.Attendance.at(night);
            SetAttendance(rec, attendance);
            how = QStringLiteral("the mark of night %1").arg(night);
            if (!SameNames(theirs, here))
                how += QStringLiteral(" of ") + FromAnsi(theirs.LName.trimmed()) + QStringLiteral(", ") +
                       FromAnsi(theirs.FName.trimmed());
        }
        rec.RNum = here.RNum;
        in.update(n, rec, how);
    };
    for (const AttendeeRecord& theirs : other) {
        if (theirs.isDeleted()) continue;
        in.reach(theirs);
        const qint32 same = in.samePerson(theirs);
        // The same person as a record added before it: that record is not written over.
        if (same && in.addedByThisRun(same)) {
            in.leaveOut(theirs, in.sameAs(theirs, same));
            continue;
        }
        if (in.stopped()) {
            // What would have been written or offered.
            if (!same || theirs.Last == night) in.notReached(theirs);
            continue;
        }
        if (same) {
            merge(same, theirs);
            continue;
        }
        // Taken for a person here, it is written over him only where it attended the night
        // and whole records are merged; otherwise it marks him, or leaves him as he is.
        const bool writesOver = !attendanceOnly && theirs.Last == night;
        const OnYes onYes = writesOver ? OnYes::Loses : OnYes::Keeps;
        const qint32 holder = in.holder(theirs);
        if (holder) {
            const MessageBoxSpec asked{
                SamePersonQuestion(theirs, in.record(holder)), Buttons::YesNo, Icon::None, std::nullopt, 2, {}, onYes};
            if (app.dialogs().messageBox(asked) == AnsYes) {
                merge(holder, theirs);
                continue;
            }
        }
        const qint32 alike = in.askAlike(
            theirs,
            [&](const QString& number) {
                if (theirs.Last != night)
                    return QStringLiteral("Yes takes it as ") + number +
                           QStringLiteral(", who is left as he is: it did not attend night %1.").arg(night);
                return attendanceOnly ? QStringLiteral("Yes marks night %1 on ").arg(night) + number + u'.'
                                      : QStringLiteral("Yes replaces ") + number +
                                            QStringLiteral(" with the other computer's copy.");
            },
            onYes);
        if (alike) {
            merge(alike, theirs);
            continue;
        }
        const QString another = holder ? QStringLiteral("its number is held here by ") +
                                             FromAnsi(in.record(holder).LName.trimmed()) + QStringLiteral(", ") +
                                             FromAnsi(in.record(holder).FName.trimmed()) + QStringLiteral(", ")
                                       : QString();
        if (in.full()) {
            in.leaveOut(theirs, another + FullFileWhy());
            continue;
        }
        // With no number left to give it, the merge stops there and says why.
        const QByteArray number = in.numberFor(theirs);
        if (!number.isEmpty() &&
            app.dialogs().msgBox(MissingRecordQuestion(in, theirs, number), Buttons::YesNo, Icon::None) != AnsYes) {
            in.leaveOut(theirs, another + QStringLiteral("not added, as answered"));
            continue;
        }
        in.append(theirs, false);
    }
    in.finish();
}

int MergeMembers(App& app, const QList<QByteArray>& entries) {
    // A member editor keeps what it holds in the list and closes before the list changes.
    if (app.hooks.closeTableWindows) app.hooks.closeTableWindows();
    Crusade& c = app.crusade;
    if (c.MemberNames.isEmpty()) c.MemberNames.resize(1);
    QSet<QByteArray> numbers;
    for (qint32 i = 1; i <= c.MemberCount && i < c.MemberNames.size(); ++i) numbers.insert(Left(c.MemberNames[i], 4));
    int added = 0;
    for (const QByteArray& entry : entries) {
        if (c.MemberCount >= 32767 || numbers.contains(Left(entry, 4))) continue;
        numbers.insert(Left(entry, 4));
        c.MemberNames.resize(c.MemberCount + 1);
        c.MemberNames.append(entry);
        ++c.MemberCount;
        ++added;
    }
    SaveMembers(app);
    return added;
}

void MergeAttendanceUpdates(App& app, MainScreen& editForm) {
    if (app.view.ReportCount > 0 && !SaveCurrentRecord(app, editForm)) return;
    if (!BackupPathReady(app)) return;

    FileDialogSpec spec;
    spec.title = QStringLiteral("Merge Attendance Records from Remote Computer");
    spec.filter = kOpenCrusadeFilter;
    spec.filterIndex = 1;
    // The last backup while its folder is on this machine, the home folder otherwise.
    if (ExistingFolderOf(app.settings.BackupPath).isEmpty())
        spec.initialDir = QDir::homePath();
    else
        spec.fileName = app.settings.BackupPath;
    std::optional<QString> chosen = app.dialogs().openFile(spec);
    if (!chosen || chosen->isEmpty()) return;
    chosen = ListedDataFile(*chosen);
    if (SameFile(*chosen, app.program.DataFile)) {
        app.dialogs().msgBox(QStringLiteral("You Cannot Update the Currently Loaded File to itself.") + NewLine +
                             QStringLiteral("You must must select a different File Name to merge."));
        return;
    }
    const std::optional<OtherCrusade> other = ReadOtherCrusade(app, *chosen);
    if (!other) return;
    PlaySound(app, QStringLiteral("carbrake"));
    bool attendanceOnly = false;
    if (!Confirmed(app, *other, attendanceOnly)) return;

    // The loaded crusade's last meeting never goes back; the night merged is the other's.
    app.settings.LastMeeting = qint16(std::max<int>(app.settings.LastMeeting, other->lastMeeting));
    // One closing message, whatever stopped the merge or failed after it.
    BulkWrite writes(app, QStringLiteral("Merge Attendance Updates"), kSourceFennick3);
    std::optional<BringingIn> in;
    QString note;
    bool recordsMerged = false;
    try {
        in.emplace(app, writes, other->records, RecordSource::OtherComputer);
        MergeRecords(app, other->records, other->lastMeeting, attendanceOnly, *in);
        recordsMerged = !writes.stopped();
    } catch (const VbError& e) {
        writes.stepFailed(QStringLiteral("The merge stopped: the crusade's records, or its record of the numbers it "
                                         "gave, could not be read. The church members were not merged."),
                          e);
    }
    if (recordsMerged)
        writes.step(QStringLiteral("The church members were not merged."),
                    [&] { note = MergeMemberFile(app, other->dataFile); });

    const bool repaired = RepairAndShowAlphabetical(app, writes, editForm);
    const bool success = !writes.failed() && repaired && in && !in->full();
    if (writes.failed()) app.msg.ScratchVar = QStringLiteral("cancel");
    // Success is told only where attendance was updated.
    const QString opening = !writes.failed() && repaired && in && in->updated() > 0
                                ? QStringLiteral("Attendance has been updated Successfully.")
                                : QString();
    // A data file whose records could not be read was not merged at all.
    const QString text = in ? in->closing(opening, true, {note}, MergeRerun(writes.stopped()))
                            : writes.report(QString()) + NewLine + NewLine +
                                  QStringLiteral("Running Merge Attendance Updates again is safe: nothing was merged.");
    app.msg.MsgAnswer =
        QString::number(app.dialogs().msgBox(text, Buttons::OK, success ? Icon::Information : Icon::Exclamation,
                                             success ? std::nullopt : std::optional<QString>(kTitle)));
}

void mnuMergeAttendance_Click(App& app, MainScreen& editForm) {
    // The merge saves the shown record first itself.
    MergeAttendanceUpdates(app, editForm);
}

}  // namespace fennick
