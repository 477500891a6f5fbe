#pragma once
// A crusade is open in one copy of the program at a time. The copy that opens it, or that
// replaces its files from another crusade, holds it meanwhile by the lock (platform/
// FileLock.h) of a hidden file beside its data file, made when the hold is taken and
// removed when it is let go. The system lets the lock go however the program ends (a kill
// included), so a file a copy left behind holds nobody; the data file itself could not
// serve, as compaction and restore put another file in its place.

#include "platform/FileLock.h"

#include <QString>

namespace fennick {

// The file whose lock holds the crusade of dataFile (or of its settings, member or zip
// file, of the same base name): ".<base name>.open-in-fennick" beside it, the base name in
// lower case, as the program finds a crusade's files whatever their case: SPRING.DTA and
// spring.dta are one crusade, held by ".spring.open-in-fennick".
QString CrusadeHoldPath(const QString& dataFile);
inline constexpr char kHoldSuffix[] = ".open-in-fennick";

// The sentences telling that the crusade of dataFile (or of a side file) is open in another
// copy, naming it and its folder.
QString HeldElsewhereText(const QString& dataFile);

// The question asked before a crusade is opened or made where no hold can be had (why:
// CrusadeHold::unavailable), naming it, its folder and why, and what may follow. Its No
// keeps the crusade closed.
QString OpenUnheldQuestion(const QString& dataFile, const QString& why, bool exists);
// The same before another command that writes or removes the crusade's files, ending in
// question.
QString UnheldQuestion(const QString& dataFile, const QString& why, const QString& question);

class CrusadeHold {
public:
    CrusadeHold() = default;
    ~CrusadeHold() { release(); }
    CrusadeHold(const CrusadeHold&) = delete;
    CrusadeHold& operator=(const CrusadeHold&) = delete;
    // The hold goes with the CrusadeHold it is moved to: an opening keeps the one its
    // finding took.
    CrusadeHold(CrusadeHold&& other) noexcept;
    CrusadeHold& operator=(CrusadeHold&& other) noexcept;

    // Takes the hold of the crusade of dataFile, letting go of another it has; false when
    // another copy of the program holds it. A crusade this program holds already (by
    // another CrusadeHold) is no refusal, nor is one where no hold can be had (a folder
    // where the file cannot be made, a file system without locks), which unavailable()
    // then tells, as nothing would tell of another copy there.
    bool take(const QString& dataFile);
    // Lets the hold go and removes its file; nothing when none is held.
    void release();
    bool held() const { return lock_.held(); }
    // Why the last take had no hold to be had: the hold's file cannot be made there and
    // the system's reason, or the file system takes no locks. Empty when it holds the
    // crusade or this program holds it elsewhere.
    const QString& unavailable() const { return why_; }
    // Whether this stands for the crusade of dataFile: it holds it, or found no hold to be
    // had there (unavailable), and the crusade goes on without one.
    bool isFor(const QString& dataFile) const;

private:
    FileLock lock_;
    QString path_;
    QString why_;
};

}  // namespace fennick
