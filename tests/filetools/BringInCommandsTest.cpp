// Every command that brings records in, taken from the program's own list of them: the
// numbers it gives, the one test of the same person, its one closing message, a stop part
// way that leaves no number held for the next run, and a kill part way after which a rerun
// adds nobody twice. The crusade holds Lucy Local 9973, David Taylor and Richard Nguyen
// both 9995, Nina Zorn without a number and Ann Here 0100 (shown); its numbers count down
// from 9974, and the other side drew 9973 to 9971 as well.

#include "BringInDriver.h"
#include "FakeFiles.h"
#include "FileSizeLimit.h"
#include "RecordBuilder.h"
#include "data/DataStore.h"
#include "data/ListedEntries.h"
#include "data/Text.h"
#include "filetools/AppendedRecords.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <ostream>

namespace fennick {
// A command of the list as a test names it.
void PrintTo(const BringInCommand& c, std::ostream* os) {
    *os << c.name.toStdString();
}
}  // namespace fennick

using namespace fennick;
using namespace fennick::test;

namespace {

QList<AttendeeRecord> Here() {
    return {Person("9973", "Lucy", "Local"), Person("9995", "David", "Taylor"), Person("9995", "Richard", "Nguyen"),
            Person("    ", "Nina", "Zorn"), Person("0100", "Ann", "Here")};
}

// Bob's number is Lucy's here; Fay's and Gus's are free here but come after Bob; Richard
// is written otherwise; Nora has no number. Bob and Nora come twice.
QList<AttendeeRecord> Incoming() {
    return {Person("9973", "Bob", "Door"),   Person("9972", "Fay", "Door"), Person("9995", "  RICHARD", "nguyen "),
            Person("    ", "Nora", "Blank"), Person("9971", "Gus", "Door"), Person("9973", "Bob", "Door"),
            Person("    ", "Nora", "Blank")};
}

// The crusade after Incoming() was brought in once.
const QStringList kAfterIncoming = {"9973 Local, Lucy", "9995 Taylor, David", "9995 Nguyen, Richard",
                                    "     Zorn, Nina",  "0100 Here, Ann",     "9970 Door, Bob",
                                    "9972 Door, Fay",   "9969 Blank, Nora",   "9971 Door, Gus"};

// "9970 Door, Bob" for every live record, in file order.
QStringList Numbers(const QList<AttendeeRecord>& records) {
    QStringList out;
    for (const AttendeeRecord& r : records)
        out << FromAnsi(r.RNum.bytes() + ' ' + r.LName.trimmed() + ", " + r.FName.trimmed());
    return out;
}

// The message boxes that only tell (an OK button alone).
QStringList Told(const FakeDialogs& dialogs) {
    QStringList out;
    for (const FakeDialogs::Shown& s : dialogs.shown())
        if (s.kind == FakeDialogs::Kind::Message && s.buttons == Buttons::OK) out << s.text;
    return out;
}

class BringInCommandsTest : public ::testing::TestWithParam<BringInCommand> {};

TEST_P(BringInCommandsTest, GivesFreeNumbersMatchesOnlyThePersonOnFileAndTellsItOnce) {
    const BringInCommand& c = GetParam();
    BringInDriver d(Here(), 9974);
    const QList<AttendeeRecord> before = ReadAllRecords(d.app);
    d.bringIn(c, Incoming());

    // Only Bob and Nora take a new number: one no record here or still to come carries.
    // Each is added once.
    EXPECT_EQ(Numbers(d.live()), kAfterIncoming);
    EXPECT_EQ(d.app.settings.ReservedNumber, 9969);
    // Richard is found as the second holder of 9995; nobody else of the crusade changes.
    const QList<AttendeeRecord> after = ReadAllRecords(d.app);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(after[i], before[i]) << i;
    EXPECT_EQ(after[2].Last, c.source == BringInCommand::Source::OtherComputer ? BringInDriver::kMeeting : 1);

    // The only question about another name of a number is Bob's, about Lucy, on file before.
    for (const QString& asked : d.t.dialogs.messages().filter(QStringLiteral("Under Another Name")))
        EXPECT_TRUE(asked.contains(QStringLiteral("Door, Bob")) && asked.contains(QStringLiteral("Local, Lucy")))
            << asked.toStdString();
    // Merge Files' first question counts what the merge then does.
    for (const QString& asked : d.t.dialogs.messages().filter(QStringLiteral("You will merge")))
        EXPECT_TRUE(asked.startsWith(QStringLiteral("You will merge 4 of the 7 records")) &&
                    asked.contains(QStringLiteral("3 of them are left out: 1 already on file, 2 a second time in that "
                                                  "file.")) &&
                    asked.contains(QStringLiteral("The Merged file will contain 9 records.")))
            << asked.toStdString();
    // A question before a record is added names the number it is added under.
    for (const QString& asked : d.t.dialogs.messages().filter(QStringLiteral("Found Missing Record")))
        for (const QString& added : kAfterIncoming.mid(5))
            if (asked.contains(added.mid(5))) {
                EXPECT_TRUE(asked.contains(added.left(4))) << added.toStdString() << "\n" << asked.toStdString();
            }

    const QStringList told = Told(d.t.dialogs);
    ASSERT_EQ(told.size(), 1) << told.join("\n---\n").toStdString();
    EXPECT_EQ(told[0], d.t.dialogs.messages().last());
    const QStringList lines = told[0].split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.contains(QStringLiteral("4 records were added:"))) << told[0].toStdString();
    for (const char* added : {"9970  Door, Bob: ", "9972  Door, Fay", "9969  Blank, Nora: ", "9971  Door, Gus"})
        EXPECT_EQ(lines.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(added))).size(), 1)
            << added << "\n"
            << told[0].toStdString();
    // The second Bob and the second Nora are named as the people added before them.
    for (const char* twice : {"^9973  Door, Bob: .*the same person as 9970, added before it$",
                              "^      Blank, Nora: .*the same person as 9969, added before it$"})
        EXPECT_EQ(lines.filter(QRegularExpression(QLatin1String(twice))).size(), 1) << twice << "\n"
                                                                                    << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QLatin1String("Running ")) && told[0].contains(QLatin1String(" again ")));
}

// Enter at every question writes nobody over another person: Lucy keeps her record, her
// night included, whatever the other side's Bob, who holds her number there, brings.
TEST_P(BringInCommandsTest, EnterAtEveryQuestionWritesNobodyOverAnother) {
    BringInDriver d(Here(), 9974);
    d.t.dialogs.answerBy([](const FakeDialogs::Shown& s) { return s.defaultButton == 1 ? int(AnsYes) : int(AnsNo); });
    const QList<AttendeeRecord> before = ReadAllRecords(d.app);
    d.bringIn(GetParam(), Incoming());
    const QList<AttendeeRecord> after = ReadAllRecords(d.app);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(after[i], before[i]) << i;
}

// Killed as it writes its third record, the command leaves Bob, given 9970, and Fay on
// file, 9970 not kept in the settings file. Run again at the next meeting, it finds both,
// Bob by his names and address, and adds the rest once; the night's mark reaches Bob.
// A copy of the crusade's own records, that without a number too, adds nobody.
TEST_P(BringInCommandsTest, ARunKilledPartWayThenRunAgainAddsNobodyTwice) {
    const BringInCommand& c = GetParam();
    {
        BringInDriver d(Here(), 9974);
        d.bringIn(c, Here());
        EXPECT_EQ(Numbers(d.live()), Numbers(Here()));
        EXPECT_TRUE(d.t.dialogs.messages().last().contains(QStringLiteral("No record was added.")))
            << d.t.dialogs.messages().last().toStdString();
    }
    BringInDriver d(Here(), 9974);
    d.prepare(c, Incoming());
    const std::optional<QByteArray> killed = InChildWithFileSizeLimit(qint64(1) << 40, [&] {
        int written = 0;
        d.app.crusade.file.setWriteCall([&](int fd, const char* data, qint64 size, qint64 offset) -> qint64 {
            if (size == AttendeeRecord::Size && ++written == 3) ::_exit(0);
            return ::pwrite(fd, data, size_t(size), off_t(offset));
        });
        d.run(c);
        return QByteArray("not killed");
    });
    ASSERT_EQ(killed.value_or("crashed"), QByteArray());
    d.reopen();
    ASSERT_EQ(Numbers(d.live()), Numbers(Here()) + QStringList({"9970 Door, Bob", "9972 Door, Fay"}));

    d.t.dialogs.clear();
    d.bringIn(c, Incoming(), BringInDriver::kMeeting + 1);
    EXPECT_EQ(Numbers(d.live()), kAfterIncoming);
    if (c.source == BringInCommand::Source::OtherComputer) {
        EXPECT_EQ(d.live()[5].Attendance.at(BringInDriver::kMeeting + 1), '1');
    }
}

// A stop at the first record not written, Fay's after the crusade's folder went away and
// came back, or Bob's on a full disk: the record refused holds no number, the number drawn
// for it is given back, and the command run again adds each person once, Fay under her own
// number.
TEST_P(BringInCommandsTest, AStopPartWayHoldsNoNumberForTheNextRun) {
    const BringInCommand& c = GetParam();
    const struct {
        const char* what;
        bool folderAway;  // after the first write; else that write fails
        const char* written;
        qint16 reserved;
    } stops[] = {{"the folder gone after Bob", true, " stopped part way: 1 record was written", 9970},
                 {"the disk full at Bob", false, " stopped part way: 0 records were written", 9974}};
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.what);
        BringInDriver d(Here(), 9974);
        const QString folder = d.t.path(QStringLiteral("data")), away = d.t.path(QStringLiteral("away"));
        int writes = 0;
        if (stop.folderAway) {
            d.app.crusade.file.setWriteCall([&](int fd, const char* data, qint64 size, qint64 offset) {
                const qint64 n = ::pwrite(fd, data, size_t(size), off_t(offset));
                if (++writes == 1) QDir().rename(folder, away);
                return n;
            });
        } else {
            d.app.crusade.file.setWriteCall(FailingWriteAt(1, ENOSPC));
        }
        d.bringIn(c, Incoming());
        d.app.crusade.file.setWriteCall({});
        if (stop.folderAway) {
            ASSERT_TRUE(QDir().rename(away, folder));
        }

        const QStringList told = Told(d.t.dialogs);
        ASSERT_EQ(told.size(), 1) << told.join("\n---\n").toStdString();
        EXPECT_TRUE(told[0].contains(QLatin1String(stop.written))) << told[0].toStdString();
        EXPECT_TRUE(d.app.crusade.file.unwritten().isEmpty());
        EXPECT_EQ(d.app.settings.ReservedNumber, stop.reserved) << "only the number of a record on disk is kept";

        d.t.dialogs.clear();
        d.bringIn(c, Incoming());
        EXPECT_EQ(Numbers(d.live()), kAfterIncoming);
        EXPECT_FALSE(d.t.dialogs.messages().last().contains(QLatin1String("held by a name kept")));
    }
}

// A data file one record short of the most it may hold takes the first new person; the
// rest are named as left out, after more people on file than a box shows, and no message
// counts more records than a file may hold.
TEST_P(BringInCommandsTest, AFullDataFileLeavesOutTheRestAndSaysSo) {
    const BringInCommand& c = GetParam();
    QList<AttendeeRecord> here;
    for (int i = 2; i <= kMaxRecords; ++i) here << Person(qPrintable(ZeroPad(i, 4)), "Some", "One");
    BringInDriver d(here, 1);
    // 0001, the one number free, for each: the first takes it, the others would need another.
    const QList<AttendeeRecord> onFile = here.mid(0, 2 * kListedEntries);
    d.bringIn(c, onFile + QList<AttendeeRecord>{Person("0001", "First", "Extra"), Person("0001", "Second", "Extra"),
                                                Person("0001", "Third", "Extra")});
    EXPECT_EQ(d.app.crusade.RecCount, kMaxRecords);
    const QString told = d.t.dialogs.messages().last();
    const QString full = QStringLiteral("the data file holds 9999 records, the most Fennick can keep");
    EXPECT_TRUE(told.contains(QStringLiteral("1 record was added:\r\n0001  Extra, First"))) << told.toStdString();
    for (const char* name : {"0001  Extra, Second: ", "0001  Extra, Third: "})
        EXPECT_TRUE(told.contains(QRegularExpression(
            QLatin1Char('^') + QLatin1String(name) + QStringLiteral(".*") + full, QRegularExpression::MultilineOption)))
            << name << "\n"
            << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String("Running ")) && told.contains(QLatin1String(" again ")));
    for (const QString& shown : d.t.dialogs.messages())
        EXPECT_FALSE(shown.contains(QRegularExpression(QStringLiteral("\\d{5,} records")))) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, BringInCommandsTest, ::testing::ValuesIn(BringInCommands()),
                         [](const ::testing::TestParamInfo<BringInCommand>& info) {
                             return std::string(info.param.item);
                         });

}  // namespace
