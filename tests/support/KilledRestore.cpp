/*
 * Both functions write crusades to disk through the test app. They then run the program's restore
 * or close in a child process, which ends itself with _exit(0) at a chosen file operation so the
 * parent can check what was left. The child's work returns a marker text when it gets past that
 * point. The code treats an empty result as a child that ended by _exit and a missing one as a
 * crash.
 */
#include "KilledRestore.h"

#include "CrusadeOnDisk.h"
#include "FakePlatform.h"
#include "FakeScreen.h"
#include "FileSizeLimit.h"
#include "RecordBuilder.h"
#include "data/CrusadeFiles.h"
#include "data/FileUtil.h"
#include "filetools/BackupRestore.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace fennick::test {

KilledRestore KillRestore(TestApp& t, const QString& name) {
    CrusadeSpec s;
    s.records = {Person("0012", "Mary", "Smith")};
    KilledRestore k;
    k.dataFile = WriteCrusade(t, t.path("data"), name, s);
    // The backup gets one more record, so its bytes differ from the data file's.
    s.records << Person("0013", "John", "Adams");
    k.backup = WriteCrusade(t, t.path("backup"), name, s);
    k.before = ReadFileBytes(k.dataFile);
    k.told = "The restore from " + FolderOf(k.backup) +
             " was not finished; the crusade is as it was before it.\r\nPut back as they were: " + k.dataFile + ".";
    const auto left = InChildWithFileSizeLimit(qint64(1) << 40, [&] {
        if (!OpenCrusade(t.app, k.dataFile)) return QByteArray("not opened");
        t.app.settings.BackupPath = k.backup;
        t.files.afterCall = [&](const QString& call) {
            // Ends the child at the moment the data file is renamed aside, before the backup's
            // file takes its place.
            if (call.startsWith("rename " + k.dataFile + " > ")) ::_exit(0);
        };
        // The backup folder is chosen first, then the two questions that follow are answered Yes.
        t.dialogs.choose(k.backup).answer(AnsYes).answer(AnsYes);  // this backup; restore it
        FakeScreen form;
        RestoreCrusade(t.app, form);
        return QByteArray("not killed");
    });
    EXPECT_EQ(left.value_or("crashed"), QByteArray());
    // What the kill leaves behind is the data file gone and its copy with kOldFileSuffix in place.
    EXPECT_TRUE(!QFileInfo::exists(k.dataFile) && QFileInfo::exists(k.dataFile + kOldFileSuffix));
    return k;
}

KilledRescue KillRescue(TestApp& t, bool over, int call) {
    CrusadeSpec s;
    s.records = {Person("0012", "Mary", "Smith"), Person("0013", "John", "Adams")};
    KilledRescue k;
    const QString dataFile = WriteCrusade(t, t.path("data"), QStringLiteral("spring"), s);
    k.records = ReadFileBytes(dataFile);
    const QString folder = t.path("rescued");
    QDir().mkpath(folder);
    k.target = QDir(folder).filePath(QStringLiteral("spring.dta"));
    CrusadeSpec other;
    other.records = {Person("0020", "Other", "Person")};
    // With over, a different crusade of the same name already stands where the rescue will write.
    if (over) WriteCrusade(t, folder, QStringLiteral("spring"), other);
    const auto left = InChildWithFileSizeLimit(qint64(1) << 40, [&] {
        if (!OpenCrusade(t.app, dataFile)) return QByteArray("not opened");
        // The open crusade's folder disappears, so closing it has to save it elsewhere.
        QDir(t.path("data")).removeRecursively();
        int calls = 0;
        t.files.afterCall = [&](const QString&) {
            // Counts every file operation in the child and exits on the call-th one; a call beyond
            // the last never fires.
            if (++calls == call) ::_exit(0);
        };
        // Yes to the first question, then the rescue folder; any further message box is answered
        // OK.
        t.dialogs.answer(AnsYes).choose(folder).otherwise(AnsOK);
        CloseCrusade(t.app);
        return QByteArray("not killed");
    });
    k.killed = left == QByteArray();
    // A child that finished without being killed is accepted, but a crash or a failed opening is
    // not.
    EXPECT_TRUE(k.killed || left == QByteArray("not killed")) << left.value_or("crashed").constData();
    return k;
}

}  // namespace fennick::test
