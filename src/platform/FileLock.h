#pragma once
// An exclusive advisory lock on a file (flock), which tells whether the program that took
// it still runs: the system drops the lock when that program ends, however it ends (a kill
// included), and a process number, which the system gives again to a later program, plays
// no part. The lock is the file's own, whatever name it comes to have, and is held for as
// long as its FileLock stands.

#include <QString>

#include <sys/types.h>

namespace fennick {

class FileLock {
public:
    enum class Outcome {
        Taken,          // this FileLock holds it now
        HeldHere,       // another FileLock of this program holds it
        HeldElsewhere,  // another program that still runs holds it
        NoFile,         // path names no file
        NoLocks,        // the file's system takes no locks; nothing can tell who uses it
        Unreadable,     // the file cannot be opened (error() says why)
    };

    FileLock() = default;
    ~FileLock() { release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // The lock goes with the FileLock it is moved to; the one moved from holds none.
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;

    // Takes the lock of the file path names, without waiting; a FileLock holding another
    // file lets it go first. Taken only while path still names the file locked: a file
    // that was removed or replaced meanwhile is looked at again. With create, a missing
    // file is made (empty) rather than NoFile.
    enum class Create { No, Yes };
    Outcome take(const QString& path, Create create = Create::No);
    bool held() const { return fd_ >= 0; }
    // The system's reason when take gave Unreadable.
    const QString& error() const { return error_; }
    // Lets the lock go; nothing when none is held.
    void release();
    // Removes the file while path still names the file locked, then lets the lock go: a
    // program that takes it meanwhile finds it removed and makes another.
    void releaseRemoving();

private:
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    QString path_;  // the name the lock was taken by
    QString error_;
};

}  // namespace fennick
