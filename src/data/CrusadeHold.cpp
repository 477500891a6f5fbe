/*
 * Builds the name of a crusade's hidden hold file and the messages about holds, and runs a
 * CrusadeHold that owns a FileLock on that file. take derives the hold path from the data file and
 * keeps a hold it already has on that path; otherwise it lets go of what it had and asks the lock.
 * Each lock outcome becomes a refusal, a hold, or a state without a hold whose reason goes in
 * why_. path_ records which crusade this stands for, so isFor matches even without a lock, and
 * release clears the lock, path and reason together.
 */
#include "data/CrusadeHold.h"

#include "data/Messages.h"
#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <utility>

namespace fennick {

QString CrusadeHoldPath(const QString& dataFile) {
    const QFileInfo info(dataFile);
    // The base name is lower-cased so data files differing only in case share one hold file:
    // /c/SPRING.DTA and /c/spring.dta both give .spring.open-in-fennick in /c.
    return NameBeside(QDir(info.absolutePath()).filePath(u'.' + info.completeBaseName().toLower()),
                      QLatin1String(kHoldSuffix));
}

QString HeldElsewhereText(const QString& dataFile) {
    const QFileInfo info(dataFile);
    return QStringLiteral("The crusade \"") + info.completeBaseName() + QStringLiteral("\" in ") + info.absolutePath() +
           QStringLiteral(" is open in another copy of Fennick.") + NewLine +
           QStringLiteral("A crusade is open in one copy of Fennick at a time: close it there first.");
}

QString UnheldQuestion(const QString& dataFile, const QString& why, const QString& question) {
    const QFileInfo info(dataFile);
    return QStringLiteral("Fennick cannot hold the crusade \"") + info.completeBaseName() + QStringLiteral("\" in ") +
           info.absolutePath() + QStringLiteral(" for this copy alone: ") + why + u'.' + NewLine +
           QStringLiteral("Another copy of Fennick could have it open without being told, and the two copies "
                          "would write over each other's records.") +
           NewLine + NewLine + question;
}

// exists only picks the open or create wording; the rest is UnheldQuestion's.
QString OpenUnheldQuestion(const QString& dataFile, const QString& why, bool exists) {
    return UnheldQuestion(dataFile, why,
                          exists ? QStringLiteral("Do you want to open it all the same?")
                                 : QStringLiteral("Do you want to create it all the same?"));
}

CrusadeHold::CrusadeHold(CrusadeHold&& other) noexcept
    : lock_(std::move(other.lock_)),
      path_(std::exchange(other.path_, QString())),
      why_(std::exchange(other.why_, QString())) {}

CrusadeHold& CrusadeHold::operator=(CrusadeHold&& other) noexcept {
    if (this == &other) return *this;
    // The hold this object has is let go, and its file removed, before another's is taken over, so
    // its lock is not lost unreleased.
    release();
    lock_ = std::move(other.lock_);
    path_ = std::exchange(other.path_, QString());
    why_ = std::exchange(other.why_, QString());
    return *this;
}

bool CrusadeHold::take(const QString& dataFile) {
    const QString path = CrusadeHoldPath(dataFile);
    // The same hold path means the same crusade whatever the data file's case, so the lock is kept
    // rather than dropped and taken again.
    if (held() && path == path_) return true;
    // Any earlier hold or reason is dropped first, so path_ and why_ start empty for each outcome
    // below.
    release();
    const QString name = QFileInfo(path).fileName();
    switch (lock_.take(path, FileLock::Create::Yes)) {
        case FileLock::Outcome::HeldElsewhere:
            // Refusal: path_ stays empty, so isFor is false for this crusade.
            return false;
        case FileLock::Outcome::Taken:
            path_ = path;
            return true;
        case FileLock::Outcome::HeldHere:
            // Not a refusal; path_ and why_ stay empty.
            return true;
        case FileLock::Outcome::NoLocks:
            why_ = QStringLiteral("the file system there does not lock files");
            break;
        case FileLock::Outcome::Unreadable:
            why_ = QStringLiteral("its file ") + name + QStringLiteral(" cannot be made there: ") + lock_.error();
            break;
        case FileLock::Outcome::NoFile:
            // A folder that is not there has no crusade to hold.
            if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) return true;
            // The folder exists yet the file could not be made; the system's text for ENOENT gives
            // the reason.
            why_ = QStringLiteral("its file ") + name + QStringLiteral(" cannot be made there: ") +
                   qt_error_string(ENOENT);
            break;
    }
    // States without a hold keep path_ with a non-empty why_, so isFor still matches and
    // unavailable() tells why.
    path_ = path;
    return true;
}

void CrusadeHold::release() {
    lock_.releaseRemoving();
    path_.clear();
    why_.clear();
}

bool CrusadeHold::isFor(const QString& dataFile) const {
    // An empty path_ (refused, never taken, or released) matches no data file.
    return !path_.isEmpty() && path_ == CrusadeHoldPath(dataFile);
}

}  // namespace fennick
