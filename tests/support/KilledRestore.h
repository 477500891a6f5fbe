#pragma once
// A crusade whose restore from a backup was killed once it had moved the data file aside,
// before the backup's took its place: what a kill or a power cut may leave for the next
// opening to put back.

#include <QByteArray>
#include <QString>

namespace fennick::test {

struct TestApp;

struct KilledRestore {
    QString dataFile, backup;
    QByteArray before;  // the data file's bytes before the restore
    QString told;       // what an opening that ends the restore tells
};

// Writes the crusade name in t's "data" folder, and a backup of it with one more record
// in "backup", then restores it in a child process that ends at that moment.
KilledRestore KillRestore(TestApp& t, const QString& name);

// A crusade whose folder was removed while it was open, saved by its closing in the folder
// "rescued" (over a crusade of its name there, when over), in a child process that ends
// after the rescue's call-th file operation.
struct KilledRescue {
    QString target;           // the data file the rescue writes
    QByteArray records;       // what it writes there
    bool killed = false;  // false: the rescue ended before that call
};
KilledRescue KillRescue(TestApp& t, bool over, int call);

}  // namespace fennick::test
