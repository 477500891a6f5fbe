#pragma once
// Crusades written to disk for the tests of opening, closing and start-up: a data file of
// records beside its settings, member and zip files.

#include "FakePlatform.h"
#include "data/AttendeeRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QProcess;

namespace fennick::test {

struct CrusadeSpec {
    QList<AttendeeRecord> records;
    QList<QByteArray> members;  // member file lines; none: no member file
    QList<QByteArray> zips;     // zip file lines; none: no zip file
    qint16 lastMeeting = 5;
    QString team1 = QStringLiteral("Blue Team:555-0101");
};

// Writes name.dta, name.inf (default tables, the given last meeting and team 1) and the
// member and zip files into folder; returns the data file's path. The application's own
// settings and DataFile are left as they were.
QString WriteCrusade(TestApp& t, const QString& folder, const QString& name, const CrusadeSpec& spec);

// Writes Fennick.ini in the program folder naming dataFile.
void WriteIni(TestApp& t, const QString& dataFile);

// The lines of a text file (CR LF removed).
QList<QByteArray> FileLines(const QString& path);

}  // namespace fennick::test

namespace fennick::test {

// Another copy of the program with the crusade of dataFile open: a process of its own that
// takes the crusade's hold with the program's own CrusadeHold, as an opening does, and
// keeps it until it is killed (as the destructor does). Unless asked not to, the test
// fails when it does not get the hold.
class HeldInAnotherCopy {
public:
    explicit HeldInAnotherCopy(const QString& dataFile, bool expectHeld = true);
    ~HeldInAnotherCopy();
    HeldInAnotherCopy(const HeldInAnotherCopy&) = delete;
    HeldInAnotherCopy& operator=(const HeldInAnotherCopy&) = delete;
    bool held() const { return held_; }
    // Kills the process with SIGKILL and waits for its end.
    void kill();
    // Has the process let the hold go, as a copy closing the crusade does, and end.
    void close();

private:
    std::unique_ptr<QProcess> process_;
    bool held_ = false;
};

// Whether another copy of the program could hold the crusade of dataFile now; it lets the
// hold go again at once.
bool AnotherCopyCanHold(const QString& dataFile);

}  // namespace fennick::test
