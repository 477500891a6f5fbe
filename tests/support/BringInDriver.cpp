/*
 * Drives the bring-in commands against a crusade written to a temporary folder. The constructor
 * writes and opens the crusade, saves its reserved numbering, shows the current record on a fake
 * screen and sets how every dialog is answered. prepare then writes the chosen command's source
 * file and queues the dialog answers that pick it. run executes the command, and live or reopen
 * read back what it left. The constructor comes first and prepare comes before run; bringIn joins
 * the two.
 */
#include "BringInDriver.h"

#include "CrusadeOnDisk.h"
#include "RecordBuilder.h"
#include "data/CrusadeFiles.h"
#include "data/DataStore.h"
#include "data/InfoFile.h"
#include "data/SideFiles.h"
#include "mainwindow/MainLifecycle.h"
#include "views/Indexes.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace fennick::test {

namespace {

// A field of a comma-separated line, quoted so that its blanks stay.
QByteArray Quoted(const QByteArray& field) {
    // Doubles each embedded quote and wraps the field in quotes, so 5" becomes "5""" and leading
    // or trailing blanks survive.
    return '"' + QByteArray(field).replace('"', "\"\"") + '"';
}

}  // namespace

// app binds to t.app. This works because t is declared before app in the class, so t is built
// first.
BringInDriver::BringInDriver(const QList<AttendeeRecord>& here, qint16 reserved) : app(t.app) {
    CrusadeSpec s;
    s.records = here;
    s.lastMeeting = kMeeting;
    s.members = {MemberEntry("0040", "Brown", "Ann")};
    dataFile = WriteCrusade(t, t.path(QStringLiteral("data")), QStringLiteral("spring"), s);
    // A constructor that cannot continue stops the test's setup with an exception.
    if (!OpenCrusade(app, dataFile)) throw std::runtime_error("the crusade did not open");
    // Saving the info file after this change makes the settings on disk match the reserved
    // numbering held in memory, so reopen sees the same values.
    app.settings.ReservedNumber = reserved;
    app.settings.ReservedDirection = QStringLiteral("DOWN");
    SaveHeldFile(app, OwnFile::InfoFile);
    // Edit forms that the commands open go to screen, the same FakeScreen the current record is
    // shown on.
    app.hooks.editForm = &screen;
    IndexAlpha(app);
    ShowCurrentRecord(app, screen);
    // Every record offered is added; no record is taken for another person of its number;
    // the attendance is merged, not whole records.
    t.dialogs.answerBy([](const FakeDialogs::Shown& shown) {
        if (shown.text.contains(QStringLiteral("Is this the same person?")) ||
            shown.text.contains(QStringLiteral("Do You want to update the entire record?")))
            return int(AnsNo);
        // Any other question gets OK where it offers OK and Cancel, and Yes otherwise.
        return shown.buttons == Buttons::OKCancel ? int(AnsOK) : int(AnsYes);
    });
}

void BringInDriver::prepare(const BringInCommand& command, const QList<AttendeeRecord>& incoming, qint16 meeting,
                            bool nightsAsGiven) {
    QList<AttendeeRecord> records = incoming;
    for (AttendeeRecord& r : records) {
        if (nightsAsGiven) continue;
        // With meeting 12, the string is eleven dashes followed by '1', meaning present at night
        // 12 only. The counts are then redone from that string.
        r.Attendance = QByteArray(meeting - 1, '-') + '1';
        RecountAttendance(r);
    }
    using S = BringInCommand::Source;
    switch (command.source) {
        case S::OtherComputer: {
            CrusadeSpec s;
            s.records = records;
            s.lastMeeting = meeting;
            source = WriteCrusade(t, t.path(QStringLiteral("desk2")), QStringLiteral("spring"), s);
            // The backup path points at the other computer's folder, while the file dialog is
            // queued to pick its data file.
            app.settings.BackupPath = QFileInfo(source).path();
            t.dialogs.choose(source);
            break;
        }
        case S::OtherCrusade: {
            CrusadeSpec s;
            s.records = records;
            // The fall crusade keeps CrusadeSpec's default last meeting, not meeting.
            source = WriteCrusade(t, t.path(QStringLiteral("fall")), QStringLiteral("fall"), s);
            t.dialogs.choose(source);
            break;
        }
        case S::Backup:
            QDir().mkpath(t.path(QStringLiteral("backup")));
            source = QDir(t.path(QStringLiteral("backup"))).filePath(QStringLiteral("spring.dta"));
            WriteDataFile(source, records);
            // For a backup, the path names the data file itself, and no file dialog choice is
            // queued.
            app.settings.BackupPath = source;
            break;
        case S::TextFile: {
            QByteArray text;
            for (const AttendeeRecord& r : records) {
                QList<QByteArray> items;
                // Each line holds nine quoted fields in this order, separated by commas and ended
                // by CR LF.
                for (const QByteArray& f :
                     {r.RNum.bytes(), r.FName.bytes(), r.LName.bytes(), r.Address.bytes(), r.City.bytes(),
                      r.State.bytes(), r.Zip.bytes(), r.Phone.bytes(), r.Email.bytes()})
                    items << Quoted(f);
                text += items.join(',') + "\r\n";
            }
            source = t.path(QStringLiteral("names.csv"));
            WriteFileBytes(source, text);
            t.dialogs.answer(AnsOK).choose(source);  // the notice before the file dialog
            break;
        }
        case S::None:
            // Records a failure without stopping the test; source is left as it was.
            ADD_FAILURE() << command.item << " brings no records in";
            break;
    }
}

void BringInDriver::run(const BringInCommand& command) {
    command.run(app, screen);
}

// The index and the current record are rebuilt, as after the constructor's opening.
void BringInDriver::reopen() {
    CloseCrusade(app);
    if (!OpenCrusade(app, dataFile)) throw std::runtime_error("the crusade did not open again");
    IndexAlpha(app);
    ShowCurrentRecord(app, screen);
}

QList<AttendeeRecord> BringInDriver::live() {
    QList<AttendeeRecord> out;
    // Deleted records are still read from the file but left out of the result.
    for (const AttendeeRecord& r : ReadAllRecords(app))
        if (!r.isDeleted()) out << r;
    return out;
}

}  // namespace fennick::test
