// Every command that brings records in, taken from the program's own list of them: the
// numbers it gives, the one rule of who a record is, its one closing message, a stop part
// way that leaves no number held for the next run, and a kill part way after which a rerun
// adds nobody twice. The crusade holds Lucy Local 9973, David Taylor and Richard Nguyen
// both 9995, Nina Zorn without a number and Ann Here 0100 (shown); its numbers count down
// from 9974, and the other side drew 9973 to 9971 as well.

#include "BringInDriver.h"
#include "FakeFiles.h"
#include "FileSizeLimit.h"
#include "RecordBuilder.h"
#include "ViewFixture.h"
#include "data/CrusadeFiles.h"
#include "data/CrusadeSet.h"
#include "data/DataStore.h"
#include "data/ListedEntries.h"
#include "data/Text.h"
#include "filetools/AppendedRecords.h"
#include "platform/ErrorNumbers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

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
// is written otherwise; Nora has no number. Bob comes twice, and so does a Nora: the
// second Bob is the first, found by the number he was given; the second Nora, whom only
// her likeness ties to the first, is another.
QList<AttendeeRecord> Incoming() {
    return {Person("9973", "Bob", "Door"),   Person("9972", "Fay", "Door"), Person("9995", "  RICHARD", "nguyen "),
            Person("    ", "Nora", "Blank"), Person("9971", "Gus", "Door"), Person("9973", "Bob", "Door"),
            Person("    ", "Nora", "Blank")};
}

// The crusade after Incoming() was brought in once.
const QStringList kAfterIncoming = {
    "9973 Local, Lucy", "9995 Taylor, David", "9995 Nguyen, Richard", "     Zorn, Nina", "0100 Here, Ann",
    "9970 Door, Bob",   "9972 Door, Fay",     "9969 Blank, Nora",     "9971 Door, Gus",  "9968 Blank, Nora"};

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

    // Only Bob and the Noras take a new number: one no record here or still to come carries.
    // Bob is added once.
    EXPECT_EQ(Numbers(d.live()), kAfterIncoming);
    EXPECT_EQ(d.app.settings.ReservedNumber, 9968);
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
        EXPECT_TRUE(asked.startsWith(QStringLiteral("You will merge 5 of the 7 records")) &&
                    asked.contains(QStringLiteral("2 of them are left out: 1 already on file, 1 a second time in that "
                                                  "file.")) &&
                    asked.contains(QStringLiteral("The Merged file will contain 10 records.")))
            << asked.toStdString();
    // A question before a record is added names the number it is added under.
    for (const QString& asked : d.t.dialogs.messages().filter(QStringLiteral("Found Missing Record"))) {
        const QString as = QRegularExpression(QStringLiteral("it is added as (\\d{4})\\.")).match(asked).captured(1);
        const QStringList added = kAfterIncoming.mid(5);
        EXPECT_TRUE(as.isEmpty() ||
                    std::any_of(added.begin(), added.end(),
                                [&](const QString& a) { return a.startsWith(as + u' ') && asked.contains(a.mid(5)); }))
            << asked.toStdString();
    }

    const QStringList told = Told(d.t.dialogs);
    ASSERT_EQ(told.size(), 1) << told.join("\n---\n").toStdString();
    EXPECT_EQ(told[0], d.t.dialogs.messages().last());
    const QStringList lines = told[0].split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.contains(QStringLiteral("5 records were added:"))) << told[0].toStdString();
    for (const char* added :
         {"9970  Door, Bob: ", "9972  Door, Fay", "9969  Blank, Nora: ", "9971  Door, Gus", "9968  Blank, Nora: "})
        EXPECT_EQ(lines.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(added))).size(), 1)
            << added << "\n"
            << told[0].toStdString();
    // The second Bob is named as the person added before him, by the number he holds there.
    EXPECT_EQ(lines
                  .filter(QRegularExpression(QStringLiteral("^Door, Bob \\(9973 [^)]+\\): .*the same person as "
                                                            "9970, added before it$")))
                  .size(),
              1)
        << told[0].toStdString();
    // Running it again asks about the Noras, whom only their likeness would find.
    EXPECT_TRUE(told[0].contains(QLatin1String("Running ")) && told[0].contains(QLatin1String(" again ")));
    EXPECT_TRUE(told[0].contains(QLatin1String("A name added that had no number is asked about")));
}

// Killed as it writes a record, the command leaves the crusade as far as it came, the
// number it gave Bob kept in its record of numbers given: held by nobody when killed at
// Bob's write, or by Bob, with Fay on file, when killed at the third (9970 not kept in the
// settings file). Run again at the next meeting, it finds Bob on file by that number, or
// gives it to him anew, and adds the rest once; the night's mark reaches Bob.
TEST_P(BringInCommandsTest, ARunKilledPartWayThenRunAgainAddsNobodyTwice) {
    const BringInCommand& c = GetParam();
    const struct {
        const char* what;
        int write;  // the record write killed
        QStringList onFile;
    } kills[] = {{"at Bob's write", 1, {}}, {"at the third write", 3, {"9970 Door, Bob", "9972 Door, Fay"}}};
    for (const auto& kill : kills) {
        SCOPED_TRACE(kill.what);
        BringInDriver d(Here(), 9974);
        d.prepare(c, Incoming());
        const std::optional<QByteArray> killed = InChildWithFileSizeLimit(qint64(1) << 40, [&] {
            int written = 0;
            d.app.crusade.file.setWriteCall([&](int fd, const char* data, qint64 size, qint64 offset) -> qint64 {
                if (size == AttendeeRecord::Size && ++written == kill.write) ::_exit(0);
                return ::pwrite(fd, data, size_t(size), off_t(offset));
            });
            d.run(c);
            return QByteArray("not killed");
        });
        ASSERT_EQ(killed.value_or("crashed"), QByteArray());
        d.reopen();
        ASSERT_EQ(Numbers(d.live()), Numbers(Here()) + kill.onFile);
        EXPECT_TRUE(ReadFileBytes(CrusadeFilePath(d.dataFile, OwnFile::NumbersGiven))
                        .startsWith(QByteArray(kNumbersGivenHeading) + "\r\n9970\t9973\tDoor\tBob\r\n"));

        d.t.dialogs.clear();
        d.bringIn(c, Incoming(), BringInDriver::kMeeting + 1);
        // Everybody once, as one run leaves them; but a name brought in without a number
        // may take another one: the number a kill left to nobody in the record of numbers
        // given is not given again, as it cannot be told which Nora it was drawn for.
        const QStringList after = Numbers(d.live());
        ASSERT_EQ(after.size(), kAfterIncoming.size());
        for (qsizetype i = 0; i < after.size(); ++i) {
            if (!kAfterIncoming[i].endsWith(QStringLiteral("Blank, Nora"))) {
                EXPECT_EQ(after[i], kAfterIncoming[i]);
                continue;
            }
            EXPECT_TRUE(after[i].endsWith(QStringLiteral(" Blank, Nora"))) << after[i].toStdString();
            for (qsizetype k = 0; k < after.size(); ++k)
                EXPECT_TRUE(k == i || after[k].left(4) != after[i].left(4)) << after.join(" / ").toStdString();
        }
        if (c.source == BringInCommand::Source::OtherComputer) {
            EXPECT_EQ(d.live()[5].Attendance.at(BringInDriver::kMeeting + 1), '1');
        }
    }
}

// A copy of the crusade's own records adds nobody: each is found by its number and names,
// and Nina, who has none, is asked about, naming her record here, and taken for it.
TEST_P(BringInCommandsTest, ACopyOfTheCrusadesOwnRecordsAddsNobody) {
    BringInDriver d(Here(), 9974);
    d.t.dialogs.answerBy([](const FakeDialogs::Shown& s) {
        if (s.text.contains(QStringLiteral("Do You want to update the entire record?"))) return int(AnsNo);
        return s.buttons == Buttons::OKCancel ? int(AnsOK) : int(AnsYes);
    });
    d.bringIn(GetParam(), Here());
    EXPECT_EQ(Numbers(d.live()), Numbers(Here()));
    const QStringList asked = d.t.dialogs.messages().filter(QStringLiteral("Is this the same person?"));
    ASSERT_EQ(asked.size(), 1) << asked.join("\n---\n").toStdString();
    EXPECT_EQ(asked[0].count(QStringLiteral("(no number)  Zorn, Nina")), 2) << asked[0].toStdString();
    EXPECT_TRUE(d.t.dialogs.messages().last().contains(QStringLiteral("No record was added.")))
        << d.t.dialogs.messages().last().toStdString();
}

// A stop at the first record not written, Fay's after the crusade's folder went away and
// came back, or Bob's on a full disk, or when the number he was to be given could not be
// kept: the record refused holds no number, the number drawn for it is given back, and the
// command run again adds each person once, Fay under her own number.
TEST_P(BringInCommandsTest, AStopPartWayHoldsNoNumberForTheNextRun) {
    const BringInCommand& c = GetParam();
    enum class Stop { FolderAway, DiskFull, NumberNotKept };
    const struct {
        const char* what;
        Stop stop;
        const char* written;
        qint16 reserved;
        const char* why = "";  // why Bob was not written
    } stops[] = {{"the folder gone after Bob", Stop::FolderAway, " stopped part way: 1 record was written", 9970},
                 {"the disk full at Bob", Stop::DiskFull, " stopped part way: 0 records were written", 9974},
                 {"Bob's number not kept", Stop::NumberNotKept, " stopped part way: 0 records were written", 9974,
                  "\r\n9973  Door, Bob: the number it was to be given could not be kept: Failed on purpose: append "}};
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.what);
        BringInDriver d(Here(), 9974);
        const QString folder = d.t.path(QStringLiteral("data")), away = d.t.path(QStringLiteral("away"));
        int writes = 0;
        if (stop.stop == Stop::FolderAway) {
            d.app.crusade.file.setWriteCall([&](int fd, const char* data, qint64 size, qint64 offset) {
                const qint64 n = ::pwrite(fd, data, size_t(size), off_t(offset));
                if (++writes == 1) QDir().rename(folder, away);
                return n;
            });
        } else if (stop.stop == Stop::DiskFull) {
            d.app.crusade.file.setWriteCall(FailingWriteAt(1, ENOSPC));
        } else {
            d.t.files.failAt(1, err::DiskFull, FakeFiles::Op::Append);
        }
        d.bringIn(c, Incoming());
        d.app.crusade.file.setWriteCall({});
        if (stop.stop == Stop::FolderAway) {
            ASSERT_TRUE(QDir().rename(away, folder));
        }

        const QStringList told = Told(d.t.dialogs);
        ASSERT_EQ(told.size(), 1) << told.join("\n---\n").toStdString();
        EXPECT_TRUE(told[0].contains(QLatin1String(stop.written)) && told[0].contains(QLatin1String(stop.why)))
            << told[0].toStdString();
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
    for (const char* name : {"Extra, Second \\(0001 [^)]+\\): ", "Extra, Third \\(0001 [^)]+\\): "})
        EXPECT_TRUE(told.contains(QRegularExpression(
            QLatin1Char('^') + QLatin1String(name) + QStringLiteral(".*") + full, QRegularExpression::MultilineOption)))
            << name << "\n"
            << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String("Running ")) && told.contains(QLatin1String(" again ")));
    for (const QString& shown : d.t.dialogs.messages())
        EXPECT_FALSE(shown.contains(QRegularExpression(QStringLiteral("\\d{5,} records")))) << shown.toStdString();
}

// How the user answers each question about a record: Yes, No, or Enter (its default).
enum class Reply { Yes, No, Enter };

// The user of the table below: goes ahead at the command's own questions, merges whole
// records or not as whole says, and answers the questions about a record as reply says,
// but for whether it is the same person as another: he knows the people of the table
// apart, none of whom is another, and says so unless he only presses Enter.
int Answer(const FakeDialogs::Shown& s, Reply reply, bool whole) {
    if (s.buttons == Buttons::OKCancel) return AnsOK;
    if (s.text.contains(QStringLiteral("Do You want to update the entire record?"))) return whole ? AnsYes : AnsNo;
    const bool samePerson = s.text.contains(QStringLiteral("Is this the same person?"));
    if (!samePerson && !s.text.contains(QStringLiteral("Found Missing Record"))) return AnsYes;
    if (reply == Reply::Enter) return s.defaultButton == 1 ? AnsYes : AnsNo;
    return reply == Reply::Yes && !samePerson ? AnsYes : AnsNo;
}

// A record at night alone, with address and telephone ("" for none).
AttendeeRecord At(int night, const char* number, const char* first, const char* last, const char* address,
                  const char* phone, const char* age = "30-39") {
    return Rec(number, first, last).nights((QByteArray(night - 1, '-') + '1').constData()).age(age).with([&](auto& r) {
        r.Address = address;
        r.Phone = phone;
        if (!*address) r.City = r.State = r.Zip = QByteArray();
    });
}

// The people of a row: those on file, those an earlier run brought in at meeting 12 (none:
// no earlier run), what changed since, and those the row's run brought in, at 12, or 13
// after an earlier run. Ann is on file and at the door each time; newcomers names the
// people brought in who are not on file, once for each.
struct PeopleCase {
    const char* what;
    QList<AttendeeRecord> here, earlier;
    std::function<void(App&)> since;
    QList<AttendeeRecord> source;
    QStringList newcomers;
};

QList<PeopleCase> PeopleCases() {
    const AttendeeRecord ann = Rec("0010", "Ann", "Here").nights("1"), lucy = Rec("0042", "Lucy", "Local");
    const auto annAt = [](int night) { return At(night, "0010", "Ann", "Here", "1 Main St", "555-1234"); };
    // John Smith, a father (on file, and at the door at an earlier meeting) and his son.
    const auto smith = [](int night, const char* number, const char* age) {
        return At(night, number, "John", "Smith", "12 Oak St", "217-555-1111", age);
    };
    QList<PeopleCase> cases;
    for (const char* age : {"NIF", "30-39"}) {
        AttendeeRecord father = smith(3, "0100", age);
        father.Notes = "the father's notes";
        cases.append({"father and son of one age group or none",
                      {ann, father},
                      {},
                      {},
                      {annAt(12), smith(3, "0100", age), smith(12, "0200", age)},
                      {"Smith, John"}});
    }
    cases.append({"two women of one name who gave only their names",
                  {ann, At(1, "0300", "Maria", "Garcia", "", "", "NIF")},
                  {},
                  {},
                  {annAt(12), At(12, "0301", "Maria", "Garcia", "", "", "NIF")},
                  {"Garcia, Maria"}});
    cases.append(
        {"father and son both new",
         {ann},
         {},
         {},
         {annAt(12), At(12, "0400", "John", "Brown", "5 Elm", ""), At(12, "0401", "John", "Brown", "5 Elm", "")},
         {"Brown, John", "Brown, John"}});
    // Pete Park, registered at the door under 0042, which Lucy holds here.
    const AttendeeRecord pete = At(12, "0042", "Pete", "Park", "", "555-0001");
    cases.append({"given a new number, his address filled in at the door since",
                  {ann, lucy},
                  {annAt(12), pete},
                  {},
                  {annAt(13), At(13, "0042", "Pete", "Park", "7 Elm St", "555-0001")},
                  {"Park, Pete"}});
    cases.append({"given a new number, his telephone corrected here since",
                  {ann, lucy},
                  {annAt(12), pete},
                  [](App& app) {
                      const qint32 n = app.crusade.RecCount;
                      AttendeeRecord r = ReadRecord(app, n);
                      r.Phone = "555-0002";
                      if (r.FName.trimmed() == "Pete") WriteRecord(app, n, r);
                  },
                  {annAt(13), At(13, "0042", "Pete", "Park", "", "555-0001")},
                  {"Park, Pete"}});
    return cases;
}

// Who a record brought in is, for every command, whatever the user answers, whole records
// or attendance only, and in either order of the source's lines: nobody on file is lost or
// written over by another, nobody is on file twice, people only likeness ties to one on
// file stay two, a person given a new number is found by it however his copies have come
// to differ, and a question whose Yes loses something loses it when answered Yes.
TEST_P(BringInCommandsTest, WhoARecordBroughtInIs) {
    const BringInCommand& c = GetParam();
    const bool merge = c.source == BringInCommand::Source::OtherComputer;
    // A command that offers each newcomer adds him unless answered No.
    const bool offers = merge || c.source == BringInCommand::Source::Backup;
    for (const Reply reply : {Reply::Yes, Reply::No, Reply::Enter})
        for (const bool whole : merge ? QList<bool>{false, true} : QList<bool>{false})
            for (const PeopleCase& pc : PeopleCases()) {
                SCOPED_TRACE(std::string(pc.what) + ", answered " + "YNE"[int(reply)] + (whole ? ", whole" : ""));
                QStringList outcome[2];  // the live records, sorted, after the lines in order and reversed
                for (const bool reversed : {false, true}) {
                    BringInDriver d(pc.here, 9990);
                    d.t.dialogs.answerBy([&](const FakeDialogs::Shown& s) { return Answer(s, reply, whole); });
                    // Each question whose Yes loses, and the records on file when it was asked:
                    // its Yes changes or removes one of them (a record only added loses nothing).
                    QList<std::pair<size_t, QList<AttendeeRecord>>> loses;
                    d.t.dialogs.onShow = [&](const FakeDialogs::Shown& s) {
                        if (s.onYes == OnYes::Loses)
                            loses.append({d.t.dialogs.shown().size() - 1, ReadAllRecords(d.app)});
                    };
                    const auto lines = [&](QList<AttendeeRecord> l) {
                        if (reversed) std::reverse(l.begin(), l.end());
                        return l;
                    };
                    int night = 12;
                    if (!pc.earlier.isEmpty()) {
                        d.bringIn(c, lines(pc.earlier), night++, true);
                        if (pc.since) pc.since(d.app);
                    }
                    const QList<AttendeeRecord> before = ReadAllRecords(d.app);
                    d.bringIn(c, lines(pc.source), night, true);
                    const QList<AttendeeRecord> after = ReadAllRecords(d.app);

                    // Nobody on file is lost: each keeps his record, marked where the other
                    // computer had him at its meeting.
                    for (qsizetype i = 0; i < pc.here.size(); ++i) {
                        const bool marked = merge && SamePerson(pc.here[i], pc.source[0]);  // Ann
                        EXPECT_TRUE(marked ? SamePerson(after[i], before[i]) && after[i].Attendance.at(night) != '-'
                                           : after[i] == before[i])
                            << Numbers({before[i]})[0].toStdString();
                    }
                    // Nobody is on file twice: a newcomer is added once, unless answered No,
                    // and with the other computer's mark.
                    QStringList names = Numbers(after);
                    for (QString& n : names) n = n.mid(5);
                    for (const QString& person : pc.newcomers) {
                        const qsizetype onFile = Numbers(pc.here).filter(person).size();
                        EXPECT_EQ(names.count(person),
                                  onFile + (!offers || reply != Reply::No ? pc.newcomers.count(person) : 0))
                            << person.toStdString() << "\n"
                            << names.join(" / ").toStdString();
                    }
                    for (qsizetype i = pc.here.size(); merge && i < after.size(); ++i)
                        EXPECT_NE(after[i].Attendance.at(night), '-') << names[i].toStdString();
                    const QList<AttendeeRecord> now = ReadAllRecords(d.app);
                    for (const auto& [at, then] : loses)
                        EXPECT_TRUE(d.t.dialogs.shown()[at].answer != AnsYes || now.mid(0, then.size()) != then)
                            << "answered Yes, and nothing lost:\n"
                            << d.t.dialogs.shown()[at].text.toStdString();
                    for (const AttendeeRecord& r : d.live())
                        outcome[reversed]
                            << Numbers({r})[0] + FromAnsi(r.Address.bytes() + r.Phone.bytes() + r.Attendance.bytes());
                    outcome[reversed].sort();
                }
                // The order of the source's lines changes nothing.
                EXPECT_EQ(outcome[0], outcome[1]);
            }
}

// Father and son John Smith at one address, both under numbers held here by others. A run
// killed as it writes the son's record leaves the number drawn for him his: no number issued
// here takes it, and run again in the other order the son is given it back and the father
// another, two people, where the father took it and the son was then taken for him.
TEST_P(BringInCommandsTest, ANumberAKillLeftToNobodyStaysHis) {
    const BringInCommand& c = GetParam();
    const QList<AttendeeRecord> here = {Person("0100", "Lucy", "Local"), Person("0200", "Bob", "Other")};
    AttendeeRecord son = Person("0200", "John", "Smith"), father = Person("0100", "John", "Smith");
    son.Address = father.Address = "12 Oak St";
    son.Phone = father.Phone = "217-555-1111";
    BringInDriver d(here, 9971);
    d.t.dialogs.answerBy([](const FakeDialogs::Shown& s) { return Answer(s, Reply::Yes, true); });
    d.prepare(c, {son, father});
    const std::optional<QByteArray> killed = InChildWithFileSizeLimit(qint64(1) << 40, [&] {
        d.app.crusade.file.setWriteCall([](int fd, const char* data, qint64 size, qint64 offset) -> qint64 {
            if (size == AttendeeRecord::Size) ::_exit(0);
            return ::pwrite(fd, data, size_t(size), off_t(offset));
        });
        d.run(c);
        return QByteArray("not killed");
    });
    ASSERT_EQ(killed.value_or("crashed"), QByteArray());
    d.reopen();
    ASSERT_EQ(Numbers(d.live()), Numbers(here));
    const QByteArray kept = ReadFileBytes(CrusadeFilePath(d.dataFile, OwnFile::NumbersGiven)).split('\n').value(1).left(4);
    ASSERT_EQ(kept.size(), 4);
    const qint16 reserved = d.app.settings.ReservedNumber;
    EXPECT_NE(NextRegNumber(d.app), kept) << "a name typed in here takes the son's number";
    d.app.settings.ReservedNumber = reserved;
    SaveInfoFile(d.app);

    d.t.dialogs.clear();
    d.bringIn(c, {father, son});
    const QStringList after = Numbers(d.live());
    EXPECT_EQ(after.filter(QStringLiteral("Smith, John")).size(), 2) << after.join(" / ").toStdString();
    EXPECT_TRUE(after.contains(FromAnsi(kept) + QStringLiteral(" Smith, John"))) << after.join(" / ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, BringInCommandsTest, ::testing::ValuesIn(BringInCommands()),
                         [](const ::testing::TestParamInfo<BringInCommand>& info) {
                             return std::string(info.param.item);
                         });

}  // namespace
