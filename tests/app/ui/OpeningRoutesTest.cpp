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
#include "data/CrusadeHold.h"
#include "data/FileUtil.h"
#include "data/SideFiles.h"
#include "data/frmSplashControls.h"
#include "data/ui/frmSplash.h"
#include "mainwindow/ui/EditForm.h"
#include "views/Indexes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>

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

// Runs the command in its own window: the start screen's, or the main window's over autumn;
// meanwhile runs as the window is there, before it loads a crusade or shows its menus.
// Whether the start screen was left for the main window (the main window's: true).
bool RunOpeningCommand(TestApp& t, const QString& command, const QString& autumn,
                       const std::function<void()>& meanwhile = [] {}) {
    App& app = t.app;
    if (frmSplashControlNames().contains(command)) {
        meanwhile();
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
    meanwhile();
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
// and leaves it alone: not even the restore cut off in it is ended, whatever the letter
// case by which that copy named it. Once that copy is killed, the same route opens it.
TEST(OpeningRoutes, EachLeavesACrusadeOpenInAnotherCopyAlone) {
    for (const QString& command : CrusadeOpeningCommands()) {
        SCOPED_TRACE(command.toStdString());
        TestApp t;
        const KilledRestores world(t);
        {
            const QFileInfo summerFile(world.summer.dataFile);
            const HeldInAnotherCopy spring(world.spring.dataFile),
                summer(QDir(summerFile.path()).filePath(summerFile.fileName().toUpper()));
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

// Every route holds the crusade it opens, or makes, so that another copy of the program
// (a process of its own) cannot have it until it is closed, and holds it from the moment
// it looks for it: a question asked before a new crusade is made finds it held already.
// Where no hold can be had (its file cannot be made), the route asks first, Enter leaves
// the crusade closed, and Yes opens it.
TEST(OpeningRoutes, EachHoldsWhatItOpensOrMakesUntilItIsClosed) {
    for (const QString& command : CrusadeOpeningCommands()) {
        SCOPED_TRACE(command.toStdString());
        TestApp t;
        CrusadeSpec spec;
        spec.records = {Person("0012", "Mary", "Smith")};
        const QString spring = WriteCrusade(t, t.path("data"), QStringLiteral("spring"), spec);
        const QString autumn = WriteCrusade(t, t.path("data"), QStringLiteral("autumn"), CrusadeSpec{});
        WriteIni(t, spring);
        for (int i = 1; i <= 4; ++i)
            t.store.save(QStringLiteral("MDINote"), QStringLiteral("Recent Files"),
                         QStringLiteral("RecentFile%1").arg(i), spring);
        QString chosen = spring;
        bool dialog = false;  // the route lets the user choose
        QStringList heldWhileAsked;
        t.dialogs.onShow = [&](const FakeDialogs::Shown& shown) {
            if (shown.kind == FakeDialogs::Kind::Open) {
                dialog = true;
                t.dialogs.choose(chosen);
            } else if (shown.buttons != Buttons::OK && chosen != spring && !AnotherCopyCanHold(chosen)) {
                heldWhileAsked << shown.text;
            }
        };
        bool yes = false;  // Yes to going on without a hold, where Enter answers No
        const QString unheld = "Fennick cannot hold the crusade \"spring\" in " + t.path("data") +
                               " for this copy alone: its file .spring.open-in-fennick cannot be made there: " +
                               qt_error_string(EISDIR);
        t.dialogs.answerBy([&](const FakeDialogs::Shown& shown) {
            return (yes && shown.text.startsWith(unheld)) || shown.defaultButton == 1 ? AnsYes : AnsNo;
        });

        // The hold's file cannot be made: a folder stands in its place.
        ASSERT_TRUE(QDir().mkpath(CrusadeHoldPath(spring)));
        for (const bool answer : {false, true}) {
            yes = answer;
            t.dialogs.clear();
            RunOpeningCommand(t, command, autumn);
            EXPECT_TRUE(std::any_of(t.dialogs.shown().begin(), t.dialogs.shown().end(), [&](const auto& s) {
                return s.text.startsWith(unheld) && s.defaultButton == 2;
            })) << t.dialogs.messages().join(" / ").toStdString();
            EXPECT_EQ(t.app.program.DataFile == spring && t.app.crusade.file.isOpen(), yes);
        }
        CloseCrusade(t.app);
        ForgetCrusade(t.app);
        ASSERT_TRUE(QDir().rmdir(CrusadeHoldPath(spring)));

        yes = false;
        RunOpeningCommand(t, command, autumn);
        ASSERT_TRUE(t.app.program.DataFile == spring && t.app.crusade.file.isOpen())
            << t.dialogs.messages().join(" / ").toStdString();
        EXPECT_FALSE(AnotherCopyCanHold(spring));
        CloseCrusade(t.app);
        EXPECT_TRUE(AnotherCopyCanHold(spring));
        ForgetCrusade(t.app);
        if (!dialog) continue;

        chosen = t.path("data/winter.dta");
        RunOpeningCommand(t, command, autumn);
        ASSERT_TRUE(t.app.program.DataFile == chosen && t.app.crusade.file.isOpen())
            << t.dialogs.messages().join(" / ").toStdString();
        EXPECT_FALSE(heldWhileAsked.isEmpty()) << "no question found the new crusade held";
        EXPECT_FALSE(AnotherCopyCanHold(chosen));
    }
}

// Every route given a crusade whose data file is missing or is a folder, by a user who
// presses Enter at each question: a folder is refused in words before anything is written,
// and no route writes the crusade's files left there without a question that names them,
// whose default keeps them.
TEST(OpeningRoutes, EachKeepsTheFilesOfACrusadeWithoutItsDataFile) {
    for (const bool folder : {false, true})
        for (const QString& command : CrusadeOpeningCommands()) {
            SCOPED_TRACE(command.toStdString() + (folder ? ": a folder" : ": missing"));
            TestApp t;
            CrusadeSpec spec;
            spec.members = {MemberEntry("0040", "Brown", "Ann")};
            const QString summer = WriteCrusade(t, t.path("data"), QStringLiteral("summer"), spec);
            const QString autumn = WriteCrusade(t, t.path("data"), QStringLiteral("autumn"), CrusadeSpec{});
            const QStringList kept = {t.path("data/summer.inf"), t.path("data/summer.mem")};
            QList<QByteArray> before;
            for (const QString& file : kept) before << ReadFileBytes(file);
            WriteIni(t, summer);
            for (int i = 1; i <= 4; ++i)
                t.store.save(QStringLiteral("MDINote"), QStringLiteral("Recent Files"),
                             QStringLiteral("RecentFile%1").arg(i), summer);
            t.dialogs.onShow = [&](const FakeDialogs::Shown& shown) {
                if (shown.kind == FakeDialogs::Kind::Open) t.dialogs.choose(summer);
            };
            t.dialogs.answerBy([](const FakeDialogs::Shown& shown) {
                const bool first = shown.defaultButton == 1;
                if (shown.buttons == Buttons::OKCancel) return first ? AnsOK : AnsCancel;
                return first ? AnsYes : AnsNo;
            });

            // The data file goes while the program runs, after the recent files were listed.
            RunOpeningCommand(t, command, autumn, [&] {
                ASSERT_TRUE(QFile::remove(summer));
                if (folder) {
                    ASSERT_TRUE(QDir().mkdir(summer));
                }
            });

            const QString told = t.dialogs.messages().join(" / ");
            for (qsizetype i = 0; i < kept.size(); ++i) EXPECT_EQ(ReadFileBytes(kept[i]), before[i]) << told.toStdString();
            EXPECT_FALSE(told.contains("Error #")) << told.toStdString();
            // The start-up's Last File looks for no crusade whose data file is not there, and
            // makes none.
            if (command == "btnLastCrusade") continue;
            if (folder) {
                EXPECT_TRUE(told.contains(summer + " is a folder, not a crusade's data file.")) << told.toStdString();
                continue;
            }
            const auto asked = std::find_if(t.dialogs.shown().begin(), t.dialogs.shown().end(),
                                            [](const auto& shown) { return shown.text.contains("has no data file"); });
            ASSERT_NE(asked, t.dialogs.shown().end()) << told.toStdString();
            EXPECT_TRUE(asked->text.startsWith("The crusade \"summer\" in " + t.path("data")));
            EXPECT_TRUE(asked->text.contains("summer.inf (its settings file), summer.mem (its church member list)"));
            EXPECT_EQ(asked->defaultButton, 2);
        }
}

}  // namespace
