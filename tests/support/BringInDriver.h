#pragma once
// A crusade on disk and a user of the commands that bring records in (BringInCommands):
// each command's source written from records, and the command run as the main window runs
// it, by a user who adds every record offered and takes none for another person whose
// number it holds.

#include "FakePlatform.h"
#include "FakeScreen.h"
#include "filetools/AppendedRecords.h"

#include <QList>
#include <QString>

namespace fennick::test {

class BringInDriver {
public:
    // The meeting the other computer took its attendance at, and the crusade's last one.
    static constexpr qint16 kMeeting = 12;

    // here: the crusade's records, with a church member list, loaded; its registration
    // numbers count down from reserved, as its settings file says.
    explicit BringInDriver(const QList<AttendeeRecord>& here, qint16 reserved = 9990);

    // Writes command's source holding incoming and queues its choice in the file dialog.
    // Every record there attended meeting, the other computer's last, and no other night,
    // unless nightsAsGiven.
    void prepare(const BringInCommand& command, const QList<AttendeeRecord>& incoming, qint16 meeting = kMeeting,
                 bool nightsAsGiven = false);
    // Runs command from its menu item's function.
    void run(const BringInCommand& command);
    void bringIn(const BringInCommand& command, const QList<AttendeeRecord>& incoming, qint16 meeting = kMeeting,
                 bool nightsAsGiven = false) {
        prepare(command, incoming, meeting, nightsAsGiven);
        run(command);
    }
    // Closes the crusade and opens it again from its files, as the next start does.
    void reopen();
    // The live records of the data file as the program holds them.
    QList<AttendeeRecord> live();

    TestApp t;
    App& app;
    FakeScreen screen;
    QString dataFile;
    QString source;  // the file the command reads
};

}  // namespace fennick::test
