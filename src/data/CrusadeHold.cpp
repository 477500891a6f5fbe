#include "data/CrusadeHold.h"

#include "data/Messages.h"
#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>

namespace fennick {

QString CrusadeHoldPath(const QString& dataFile) {
    const QFileInfo info(dataFile);
    return NameBeside(QDir(info.absolutePath()).filePath(u'.' + info.completeBaseName()), QStringLiteral(".open-in-fennick"));
}

QString HeldElsewhereText(const QString& dataFile) {
    const QFileInfo info(dataFile);
    return QStringLiteral("The crusade \"") + info.completeBaseName() + QStringLiteral("\" in ") + info.absolutePath() +
           QStringLiteral(" is open in another copy of Fennick.") + NewLine +
           QStringLiteral("A crusade is open in one copy of Fennick at a time: close it there first.");
}

bool CrusadeHold::take(const QString& dataFile) {
    const QString path = CrusadeHoldPath(dataFile);
    if (held() && path == path_) return true;
    release();
    switch (lock_.take(path, FileLock::Create::Yes)) {
        case FileLock::Outcome::HeldElsewhere:
            return false;
        case FileLock::Outcome::Taken:
            path_ = path;
            return true;
        default:
            return true;
    }
}

void CrusadeHold::release() {
    lock_.releaseRemoving();
    path_.clear();
}

}  // namespace fennick
