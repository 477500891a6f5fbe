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
// file, of the same base name): ".<base name>.open-in-fennick" beside it.
QString CrusadeHoldPath(const QString& dataFile);

// The sentences telling that the crusade of dataFile (or of a side file) is open in another
// copy, naming it and its folder.
QString HeldElsewhereText(const QString& dataFile);

class CrusadeHold {
public:
    CrusadeHold() = default;
    ~CrusadeHold() { release(); }
    CrusadeHold(const CrusadeHold&) = delete;
    CrusadeHold& operator=(const CrusadeHold&) = delete;

    // Takes the hold of the crusade of dataFile, letting go of another it has; false when
    // another copy of the program holds it. A crusade this program holds already, and one
    // where no hold can be had (a file system without locks, a folder where the file
    // cannot be made), is no refusal: nothing tells of another user there.
    bool take(const QString& dataFile);
    // Lets the hold go and removes its file; nothing when none is held.
    void release();
    bool held() const { return lock_.held(); }

private:
    FileLock lock_;
    QString path_;
};

}  // namespace fennick
