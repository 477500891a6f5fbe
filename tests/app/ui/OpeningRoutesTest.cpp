// Every command that opens a crusade, as the program lists them, run in its own window
// after a restore was killed with the crusade's data file moved aside: the command ends
// the restore and tells it before it looks for the data file, and opens the crusade as
// it was; the crusade dialogs list the data file kept aside.

#include "CrusadeOnDisk.h"
#include "FakePlatform.h"
#include "KilledRestore.h"
#include "RecordBuilder.h"
#include "app/ui/ProgramWindows.h"
#include "data/CrusadeFiles.h"
#include "data/FileUtil.h"
#include "data/frmSplashControls.h"
#include "data/ui/frmSplash.h"
#include "mainwindow/ui/EditForm.h"
#include "views/Indexes.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace fennick;
using namespace fennick::test;

namespace {

// The world every route is run in: the program was killed restoring spring, the crusade
// it opens first, and another copy of it restoring summer, which the recent files and the
// dialogs lead to; autumn is the crusade the main window has open.
struct KilledRestores {
    explicit KilledRestores(TestApp& t)
        : spring(KillRestore(t, QStringLiteral("spring"))),
          summer(KillRestore(t, QStringLiteral("summer"))),
          autumn(WriteCrusade(t, t.path("data"), QStringLiteral("autumn"), CrusadeSpec{})) {
        t.dialogs.clear();
        WriteIni(t, spring.dataFile);
        for (int i = 1; i <= 4; ++i)
            t.store.save(QStringLiteral("MDINote"), QStringLiteral("Recent Files"),
                         QStringLiteral("RecentFile%1").arg(i), summer.dataFile);
        // A dialog chooses the file of summer that its filter lists.
        t.dialogs.onShow = [&t](const FakeDialogs::Shown& shown) {
            if (shown.kind != FakeDialogs::Kind::Open) return;
            const QDir folder(shown.file.initialDir);
            const QStringList listed =
                folder.entryList(shown.file.filter.split(u'|').value(1).split(u';'), QDir::Files);
            EXPECT_EQ(listed.filter(QRegularExpression("^summer\\.")).size(), 1) << listed.join(' ').toStdString();
            t.dialogs.choose(folder.filePath(listed.filter(QRegularExpression("^summer\\.")).value(0)));
        };
    }
    KilledRestore spring, summer;
    QString autumn;
};

// Runs the command in its own window: the start screen's, or the main window's over autumn.
// Whether the start screen was left for the main window (the main window's: true).
bool RunOpeningCommand(TestApp& t, const QString& command, const QString& autumn) {
    App& app = t.app;
    if (frmSplashControlNames().contains(command)) {
        frmSplash screen(app, [] { return true; });
        screen.load();
        QTest::mouseClick(screen.findChild<QLabel*>(command), Qt::LeftButton);
        return screen.result() == QDialog::Accepted;
    }
    if (!app.crusade.FileIsOpen) {
        EXPECT_TRUE(OpenCrusade(app, autumn));
        IndexAlpha(app);
    }
    ProgramWindows windows(app);
    windows.main().load();
    QAction* item = windows.main().action(command);
    EXPECT_TRUE(item && item->isEnabled());
    if (item) item->trigger();
    return true;
}

// The crusade opened is one of those cut off, ended and told before its opening went on,
// as it was before the restore, with nothing of the restore left.
void ExpectOpenedAsBeforeTheRestore(TestApp& t, const KilledRestores& world) {
    App& app = t.app;
    const KilledRestore& opened = app.program.DataFile == world.spring.dataFile ? world.spring : world.summer;
    ASSERT_EQ(app.program.DataFile, opened.dataFile) << t.dialogs.messages().join(" / ").toStdString();
    EXPECT_TRUE(app.crusade.file.isOpen());
    EXPECT_EQ(ReadFileBytes(opened.dataFile), opened.before);
    const QStringList shown = t.dialogs.messages();
    const qsizetype at = shown.indexOf(opened.told);
    EXPECT_GE(at, 0) << shown.join(" / ").toStdString();
    EXPECT_FALSE(shown.mid(0, at).join(u'|').contains("loaded successfully"));
    const QString left = QFileInfo(opened.dataFile).completeBaseName() + ".*fennick-*";
    EXPECT_EQ(QDir(t.path("data")).entryList({left}, QDir::Files | QDir::Hidden).join(' ').toStdString(), "");
}

TEST(OpeningRoutes, EachEndsARestoreCutOffBeforeItLooksForTheDataFile) {
    ASSERT_FALSE(CrusadeOpeningCommands().isEmpty());
    for (const QString& command : CrusadeOpeningCommands()) {
        SCOPED_TRACE(command.toStdString());
        TestApp t;
        const KilledRestores world(t);
        EXPECT_TRUE(RunOpeningCommand(t, command, world.autumn)) << t.dialogs.messages().join(" / ").toStdString();
        ExpectOpenedAsBeforeTheRestore(t, world);
    }
}

// While another copy of the program has the crusade open, every route tells so in words
// and leaves it alone: not even the restore cut off in it is ended. Once that copy is
// killed, the same route opens it.
TEST(OpeningRoutes, EachLeavesACrusadeOpenInAnotherCopyAlone) {
    for (const QString& command : CrusadeOpeningCommands()) {
        SCOPED_TRACE(command.toStdString());
        TestApp t;
        const KilledRestores world(t);
        {
            const HeldInAnotherCopy spring(world.spring.dataFile), summer(world.summer.dataFile);
            RunOpeningCommand(t, command, world.autumn);
            EXPECT_FALSE(t.dialogs.messages().filter("is open in another copy of Fennick.").isEmpty())
                << t.dialogs.messages().join(" / ").toStdString();
            for (const KilledRestore* held : {&world.spring, &world.summer}) {
                EXPECT_NE(t.app.program.DataFile.toStdString(), held->dataFile.toStdString());
                EXPECT_FALSE(QFileInfo::exists(held->dataFile)) << "the restore cut off there was ended";
                EXPECT_EQ(ReadFileBytes(held->dataFile + kOldFileSuffix), held->before);
            }
        }
        t.dialogs.clear();
        EXPECT_TRUE(RunOpeningCommand(t, command, world.autumn)) << t.dialogs.messages().join(" / ").toStdString();
        ExpectOpenedAsBeforeTheRestore(t, world);
    }
}

}  // namespace
