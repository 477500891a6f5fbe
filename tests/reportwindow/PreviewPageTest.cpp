// The report window's page: golden pages of every line layout, the marks, the columns a
// click aims at, the page bounds, and the working record left alone.

#include "PreviewFixture.h"
#include "data/DataStore.h"
#include "reportwindow/PreviewPage.h"
#include "views/AttendanceViews.h"
#include "views/Indexes.h"
#include "views/MailViews.h"
#include "views/PersonViews.h"
#include "views/VisitationViews.h"

#include <functional>

namespace fennick::test {
namespace {

// Joins the lines with a bare '\n' after each, so the golden files hold the page's raw bytes
// rather than the CRLF and converted text that page.text() gives; a page with no lines gives an
// empty array.
QByteArray PageText(const PreviewPage& page) {
    QByteArray all;
    for (const PreviewLine& l : page.lines) all += l.text + '\n';
    return all;
}

using Build = std::function<void(PreviewFixture&)>;

// Wraps an index builder that takes App& as a Build on the fixture, so the table below can list
// plain builders beside lambdas that need extra arguments.
Build Builder(void (*build)(App&)) {
    return [build](PreviewFixture& f) { build(f.app); };
}

// The decision-9 list, arranged alphabetically.
void Decision9(PreviewFixture& f) {
    // The report kind is set before indexing, so the index and the page both read it as "decision
    // 9".
    f.app.view.ReportKind = QStringLiteral("decision 9");
    // Queues a No answer for the fixture's dialogs, to be given if the indexing asks a question.
    f.fx.t.dialogs.answer(AnsNo);
    // A fatal assertion in this void helper returns only from the helper; the test body then goes
    // on to its own ReportCount check.
    ASSERT_TRUE(IndexDecisions(f.app, false));
}

// One golden case: the name of the file holding the expected page, and the steps that fill the
// view before the page is built.
struct GoldenPage {
    const char* file;
    Build build;
};

class GoldenPages : public ::testing::TestWithParam<GoldenPage> {};

// Requiring at least one entry keeps a golden file from ever recording an empty page; the page is
// built with default options, so it starts at the first entry.
TEST_P(GoldenPages, MatchTheirGoldenText) {
    PreviewFixture f;
    GetParam().build(f);
    ASSERT_GT(f.app.view.ReportCount, 0);
    ExpectGolden(QString::fromLatin1(GetParam().file), PageText(showScrollInfo(f.app, PageOptions{})));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, GoldenPages,
    ::testing::Values(GoldenPage{"page-master.txt", Builder(IndexAttend)},
                      GoldenPage{"page-mail.txt", Builder(IndexMailList)},
                      GoldenPage{"page-dupaddress.txt",
                                 [](PreviewFixture& f) { IndexDuplicateAddresses(f.app, QStringLiteral("All")); }},
                      GoldenPage{"page-notes.txt", Builder(IndexNotes)},
                      GoldenPage{"page-precrusade.txt", Builder(IndexPreMeeting)},
                      GoldenPage{"page-zip.txt", Builder(IndexZip)},
                      GoldenPage{"page-baptclass.txt", Builder(IndexBaptismClass)},
                      GoldenPage{"page-date.txt", Builder(IndexBaptismDate)},
                      GoldenPage{"page-religion.txt", [](PreviewFixture& f) { IndexReligion(f.app, QString()); }},
                      GoldenPage{"page-decisions9.txt", Decision9}),
    [](const auto& info) {
        // Test names must be letters, digits or underscores, so "page-decisions9.txt" is cut at
        // its first dot and loses its hyphens, giving "pagedecisions9".
        return QString::fromLatin1(info.param.file).section(u'.', 0, 0).remove(u'-').toStdString();
    });

// --- Marks ---------------------------------------------------------------------------------

struct MarkRow {
    const char* name;
    const char* bapt;
    const char* level;
    qint16 interview;
    const char* decisions;
    // m is the single character MarkM must give; b is the bytes MarkB must give, empty for no
    // mark.
    char m;
    const char* b;
};

class Marks : public ::testing::TestWithParam<MarkRow> {};

TEST_P(Marks, FollowDateLevelInterviewAndDecisions) {
    const MarkRow& row = GetParam();
    CrusadeSettings s;
    // Slots 1 to 9 are named first, then 4 and 8 are renamed, so the asserts below pin the baptism
    // and unite slots the decisions strings are written against.
    for (int i = 1; i <= 9; ++i) s.DecisionNames[size_t(i)] = QStringLiteral("Decision %1").arg(i);
    s.DecisionNames[4] = QStringLiteral("Baptism");
    s.DecisionNames[8] = QStringLiteral("Unite with Church");
    const AttendeeRecord r =
        Rec("0001", "Ann", "Lee").bapt(row.bapt).level(row.level).interview(row.interview).decisions(row.decisions);
    const BaptismDecisions d = FindBaptismDecisions(s);
    ASSERT_EQ(d.baptism, 4);
    ASSERT_EQ(d.unite, 8);
    // In this table a baptism date gives '#', an interview without a date gives '@', "12:00AM"
    // counts as no date, and nothing gives a space.
    EXPECT_EQ(MarkM(r), row.m);
    // Traced from the table: B in slot 4 with U in slot 8 gives no mark; B with any other letter
    // in slot 8 gives "(r)"; no B, but a date or level G, gives "*".
    EXPECT_EQ(MarkB(r, d), QByteArray(row.b));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Marks,
    ::testing::Values(MarkRow{"nothing", "", "A", 0, "---------", ' ', ""},
                      MarkRow{"dateBeforeBaptism", "6/1/26", "B", 0, "---------", '#', "*"},
                      MarkRow{"dateAndInterview", "6/1/26", "B", 1, "---B-----", '#', "(r)"},
                      MarkRow{"interviewNoDate", "", "C", 1, "---------", '@', ""},
                      MarkRow{"midnightIsNoDate", "12:00AM", "C", 1, "---------", '@', ""},
                      MarkRow{"baptizedUnmarked", "", "G", 0, "---------", ' ', "*"},
                      MarkRow{"baptizedNotUnited", "", "G", 1, "---B-----", '@', "(r)"},
                      MarkRow{"baptizedAndUnited", "5/5/25", "G", 0, "---B---U-", ' ', ""},
                      MarkRow{"unitedWithOtherLetter", "", "G", 0, "---B---X-", ' ', "(r)"}),
    [](const auto& info) { return std::string(info.param.name); });

// "baptism class" (2) and "Rebaptism" (6) both match baptism, and the later slot, 6, is chosen;
// "Unite" (3) and "REUNITE" (7) give 7 the same way, whatever the case.
TEST(BaptismDecisionsTest, LastTitleOfEachWinsAndNoneGivesNoMark) {
    CrusadeSettings s;
    s.DecisionNames[2] = QStringLiteral("baptism class");
    s.DecisionNames[6] = QStringLiteral("Rebaptism");
    s.DecisionNames[3] = QStringLiteral("Unite");
    s.DecisionNames[7] = QStringLiteral("REUNITE");
    EXPECT_EQ(FindBaptismDecisions(s).baptism, 6);
    EXPECT_EQ(FindBaptismDecisions(s).unite, 7);

    // No decision mentions baptism: baptized people carry no mark at all.
    CrusadeSettings none;
    const AttendeeRecord r = Rec("0001", "Ann", "Lee").level("G").decisions("---------");
    const BaptismDecisions d = FindBaptismDecisions(none);
    EXPECT_EQ(d.baptism, 0);
    EXPECT_EQ(MarkB(r, d), QByteArray());
    // With no baptism slot the part is team "00", a space, number "0001", two spaces, then "Lee,
    // Ann" padded to 30 with no mark.
    EXPECT_EQ(NamePart(r, d), Pad("00 0001  Lee, Ann", 30));
}

// The name in the 21 characters after team, number and mark: the longer of the two names
// gives way first, each cut ending in the mark (Windows-1252), and the baptism mark stays.
// The mail list shows the mark and the names in one character less.
TEST(NamePartTest, FitsTheNameInThirtyCharactersAndMarksEachCut) {
    PreviewFixture f;
    CrusadeSettings& s = f.app.settings;
    // Naming slot 5 "Baptism" gives the level G rows below their "*" mark.
    s.DecisionNames[5] = QStringLiteral("Baptism");
    const struct {
        const char* first;
        const char* last;
        const char* level;  // G: the baptism mark "*"
        const char* part;
        const char* mail;
    } rows[] = {
        {"Mark", "Fitzgerald-Montgomer", "A", "00 0001  Fitzgerald-Mon\x85, Mark", " Fitzgerald-Mo\x85, Mark"},
        {"Mary", "Fitzgerald-Montgomer", "A", "00 0001  Fitzgerald-Mon\x85, Mary", " Fitzgerald-Mo\x85, Mary"},
        {"Bartholomew", "Featherstonehaugh", "G", "00 0001  Feathers\x85, Bartholo\x85*", " Feather\x85, Bartholo\x85*"},
        {"Ann", "Lee", "G", "00 0001  Lee, Ann*            ", " Lee, Ann*           "},
    };
    // Worked case: "Fitzgerald-Montgomer, Mark" is 26 characters, so the last name is cut to 14
    // plus the \x85 mark, giving 15 + ", Mark" = 21.
    for (const auto& row : rows) {
        const AttendeeRecord r = Rec("0001", row.first, row.last).level(row.level).decisions("---------");
        EXPECT_EQ(NamePart(r, FindBaptismDecisions(s)), QByteArray(row.part)) << row.first;
        // The mail layout is built from an empty index entry; only the record and the baptism
        // slots feed the name.
        const QByteArray mail = BuildPreviewLine(f.app, QStringLiteral("mail"), {}, r, FindBaptismDecisions(s)).text;
        // mid(5, 21) takes a leading space and then the 20-character mail name field; the bytes
        // before offset 5 are not checked here.
        EXPECT_EQ(mail.mid(5, 21), QByteArray(row.mail)) << row.first;
    }
}

// --- Attendance window and page bounds -----------------------------------------------------

TEST(AttendanceWindowTest, EndsAtTheLastMeetingFromMeeting25) {
    // Forty distinct characters, so every slice shows exactly which nights it covers.
    const QByteArray marks = "1234567890abcdefghijklmnopqrstuvwxyzABCD";
    const AttendeeRecord r = Rec("0001", "Ann", "Lee").with([&](AttendeeRecord& x) { x.Attendance = marks; });
    // Up to meeting 24 the window is the first 24 nights; after that it ends at the meeting, e.g.
    // meeting 40 starts at index 40 - 24 = 16, nights 17..40.
    EXPECT_EQ(AttendanceWindow(r, 10), marks.left(24));
    EXPECT_EQ(AttendanceWindow(r, 24), marks.left(24));
    EXPECT_EQ(AttendanceWindow(r, 30), marks.mid(6, 24));  // nights 7..30
    EXPECT_EQ(AttendanceWindow(r, 40), marks.mid(16, 24));
}

// Thirty records numbered 1001 to 1030, each with its own last name, so the alphabetical order
// gives thirty distinct entries.
QList<AttendeeRecord> Thirty() {
    QList<AttendeeRecord> out;
    for (int i = 1; i <= 30; ++i) {
        const QByteArray n = QByteArray::number(1000 + i);
        out << Rec(n.constData(), "Ann", ("Name" + n).constData()).nights("1111");
    }
    return out;
}

// top is the scroll position asked for; firstEntry is the entry the page must start at; lines is
// how many rows it must hold.
struct BoundsRow {
    int top;
    int firstEntry;
    int lines;
};

class PageBounds : public ::testing::TestWithParam<BoundsRow> {};

TEST_P(PageBounds, ShowTheEntryAtTheScrollPositionAndTwentyFiveMore) {
    PreviewFixture f(Thirty());
    IndexAlpha(f.app);
    const PreviewPage page = showScrollInfo(f.app, PageOptions{GetParam().top});
    EXPECT_EQ(page.top, GetParam().firstEntry);
    ASSERT_EQ(page.lines.size(), GetParam().lines);
    for (int i = 0; i < page.lines.size(); ++i) {
        const PreviewLine& l = page.lines[i];
        EXPECT_EQ(l.entry, page.top + i);
        // Each line carries its 1-based entry and the data-file record behind it, and they must
        // agree with the view.
        EXPECT_EQ(l.record, f.app.view.recordNumberAt(l.entry));
        // Offsets 3..6 hold the record number after the two-character team and a space, which must
        // match the first four bytes of the index entry.
        EXPECT_EQ(l.text.mid(3, 4), f.app.view.ReportIndex[l.entry].left(4));
    }
}

// With 30 entries: top 0 starts at 1; top 5 shows entries 5..30, 26 lines; top 6 runs out at 25
// lines; top 99 is held at 30, one line.
INSTANTIATE_TEST_SUITE_P(Thirty, PageBounds,
                         ::testing::Values(BoundsRow{1, 1, 26}, BoundsRow{0, 1, 26}, BoundsRow{5, 5, 26},
                                           BoundsRow{6, 6, 25}, BoundsRow{30, 30, 1}, BoundsRow{99, 30, 1}));

TEST(PageTest, EmptyViewSaysSoAndHasNoLines) {
    PreviewFixture f;
    IndexMarked(f.app);
    // The view is emptied after indexing, so the page is built from a view that has no entries.
    EmptyView(f.app.view);
    const PreviewPage page = showScrollInfo(f.app, PageOptions{});
    EXPECT_TRUE(page.lines.isEmpty());
    EXPECT_EQ(page.top, 0);
    EXPECT_EQ(page.text(), QStringLiteral("There are no names to display with this filter.\r\n"));
}

TEST(PageTest, LeavesTheWorkingRecordAlone) {
    PreviewFixture f;
    IndexAttend(f.app);
    Crusade& c = f.app.crusade;
    // The working record is set to number 2 before the page is built. The page must cover more
    // than one entry, and afterwards both the number and the record's content must be as set.
    c.CurRecNo = 2;
    c.CurRecord = ReadRecord(f.app, 2);
    const AttendeeRecord shown = c.CurRecord;
    const PreviewPage page = showScrollInfo(f.app, PageOptions{});
    ASSERT_GT(page.lines.size(), 1);
    EXPECT_EQ(c.CurRecNo, 2);
    EXPECT_TRUE(c.CurRecord == shown);
}

TEST(PageTest, TextEndsEveryLineWithCrLf) {
    PreviewFixture f;
    IndexNotes(f.app);
    const PreviewPage page = showScrollInfo(f.app, PageOptions{});
    ASSERT_EQ(page.lines.size(), 2);
    // text() converts each line with FromAnsi and ends it with CRLF, including the last.
    EXPECT_EQ(page.text(), FromAnsi(page.lines[0].text + "\r\n" + page.lines[1].text + "\r\n"));
    // lineOf takes an entry number: with the page starting at entry 1, entry 2 is the second line,
    // and entry 3, past the last line, gives nullptr.
    EXPECT_EQ(page.lineOf(2), &page.lines[1]);
    EXPECT_EQ(page.lineOf(3), nullptr);
}

// --- What a click means ------------------------------------------------------------------

struct ClickRow {
    LeftButton button;
    bool labels;
    const char* kind;
    const char* expected;
};

class ClickSwitch : public ::testing::TestWithParam<ClickRow> {};

TEST_P(ClickSwitch, FollowsOptionLabelsAndKind) {
    PreviewFixture f;
    IndexAlpha(f.app);
    f.app.view.ReportKind = QString::fromLatin1(GetParam().kind);
    PageOptions o;
    o.leftButton = GetParam().button;
    o.mailLabels = GetParam().labels;
    EXPECT_EQ(showScrollInfo(f.app, o).clickSwitch, QString::fromLatin1(GetParam().expected));
}

// Edit and Visit both give "E", Attend "A", Interest "I"; with mail labels on, any button gives
// "E"; the CleanMailList kind gives "M" whatever the button or the labels.
INSTANTIATE_TEST_SUITE_P(Table, ClickSwitch,
                         ::testing::Values(ClickRow{LeftButton::Edit, false, "alpha", "E"},
                                           ClickRow{LeftButton::Attend, false, "alpha", "A"},
                                           ClickRow{LeftButton::Interest, false, "alpha", "I"},
                                           ClickRow{LeftButton::Visit, false, "alpha", "E"},
                                           ClickRow{LeftButton::Interest, true, "alpha", "E"},
                                           ClickRow{LeftButton::Attend, true, "alpha", "E"},
                                           ClickRow{LeftButton::Attend, false, "CleanMailList", "M"},
                                           ClickRow{LeftButton::Edit, true, "CleanMailList", "M"}));

// --- Layout choice and columns ---------------------------------------------------------

TEST(LayoutTest, MailOptionsGiveTheMailLayoutForEveryKind) {
    // With default options the layout is the kind itself; either of the two flags after the top
    // position turns every kind into the "mail" layout.
    for (const char* kind : {"attend", "zip", "decisions9", "DupAddress"}) {
        const QString k = QString::fromLatin1(kind);
        EXPECT_EQ(LineLayout(k, PageOptions{}), k);
        EXPECT_EQ(LineLayout(k, PageOptions{1, true, false}), QStringLiteral("mail")) << kind;
        EXPECT_EQ(LineLayout(k, PageOptions{1, false, true}), QStringLiteral("mail")) << kind;
    }
}

// From offset 58 a BaptClass line ends in "  (day padded to 11, time)", the character after "A" in
// the entry giving the day and the next two the time.
TEST(LayoutTest, AppointmentOutsideTheTablesReadsEmpty) {
    PreviewFixture f;
    const AttendeeRecord r = Rec("0001", "Ann", "Lee").level("B");
    const BaptismDecisions d = FindBaptismDecisions(f.app.settings);
    auto tail = [&](const char* entry) {
        return BuildPreviewLine(f.app, QStringLiteral("BaptClass"), QByteArray(entry), r, d).text.mid(58);
    };
    auto appointment = [](const char* day, const char* time) { return "  (" + Pad(day, 11) + time + ")"; };
    EXPECT_EQ(tail("0001A204LEE   "), appointment("Monday: ", "12:00"));
    EXPECT_EQ(tail("0001A613LEE   "), appointment("Friday: ", "09:00pm"));
    // As the cases show, a value outside its table (7, N or 0 for the day; 14 or -1 for the time)
    // gives an empty part, while ": " and the padding stay.
    EXPECT_EQ(tail("0001A714LEE   "), appointment(": ", ""));
    EXPECT_EQ(tail("0001AN04LEE   "), appointment(": ", "12:00"));
    EXPECT_EQ(tail("0001A0-1LEE   "), appointment(": ", ""));
}

// The text under each column range is the field a click there acts on.
struct ColumnRow {
    const char* kind;
    bool team;
    // Each flag says whether the layout must give that field a column range a click can hit.
    bool attendance;
    bool interest;
    bool visits;
    int windowLength;  // 24 nights, or the first 10
    // When set, the visits column holds only the last three characters of the trimmed visits, or
    // three spaces if there are none.
    bool lastVisitOnly;
};

class Columns : public ::testing::TestWithParam<ColumnRow> {};

TEST_P(Columns, StandOverTheirFields) {
    const ColumnRow& row = GetParam();
    PreviewFixture f;
    IndexAlpha(f.app);
    const QString layout = QString::fromLatin1(row.kind);
    const BaptismDecisions d = FindBaptismDecisions(f.app.settings);
    // Every entry of the alphabetical view is laid out in the given kind, so each record of the
    // fixture is checked.
    for (int p = 1; p <= f.app.view.ReportCount; ++p) {
        const AttendeeRecord rec = ReadRecord(f.app, f.app.view.recordNumberAt(p));
        const PreviewLine l = BuildPreviewLine(f.app, layout, f.app.view.ReportIndex[p], rec, d);
        // Ranges are 1-based and inclusive, so range 4..7 reads mid(3, 4).
        auto under = [&](const ColumnRange& c) { return l.text.mid(c.first - 1, c.last - c.first + 1); };
        const std::string who = rec.RNum.bytes().toStdString();
        // An empty range means the layout gives no click target for that field.
        EXPECT_EQ(!l.team.empty(), row.team) << who;
        EXPECT_EQ(!l.attendance.empty(), row.attendance) << who;
        EXPECT_EQ(!l.interest.empty(), row.interest) << who;
        EXPECT_EQ(!l.visits.empty(), row.visits) << who;
        if (row.team) {
            EXPECT_EQ(under(l.team), rec.WorkerCode.bytes()) << who;
        }
        if (row.attendance) {
            // With meeting 12, below 24, the window is the first 24 nights; layouts that show 10
            // nights show its first 10.
            EXPECT_EQ(under(l.attendance), AttendanceWindow(rec, 12).left(row.windowLength)) << who;
        }
        if (row.interest) {
            EXPECT_EQ(under(l.interest), rec.IntLevel.bytes()) << who;
        }
        if (row.visits) {
            const QByteArray v = rec.Visits.trimmed();
            const QByteArray want = row.lastVisitOnly ? (v.isEmpty() ? QByteArray("   ") : v.right(3))
                                                      : rec.Visits.bytes();
            EXPECT_EQ(under(l.visits), want) << who;
            if (!row.lastVisitOnly) {
                // The full visits column runs to the end of the line, so its inclusive last column
                // equals the line's length.
                EXPECT_EQ(l.visits.last, l.text.size()) << who;
            }
        }
    }
}

// Only "mail" has no team range; DupAddress and CleanMailList have the team alone; notes and zip
// show ten nights and no interest level; decisions9 shows only the last visit.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Columns,
    ::testing::Values(ColumnRow{"attend", true, true, true, true, 24, false},
                      ColumnRow{"decisions3", true, true, true, true, 24, false},
                      ColumnRow{"decisions9", true, true, true, true, 24, true},
                      ColumnRow{"BaptClass", true, true, true, false, 24, false},
                      ColumnRow{"date", true, true, true, false, 24, false},
                      ColumnRow{"religion", true, true, true, false, 24, false},
                      ColumnRow{"PreCrusade", true, true, true, false, 24, false},
                      ColumnRow{"notes", true, true, false, false, 10, false},
                      ColumnRow{"zip", true, true, false, false, 10, false},
                      ColumnRow{"DupAddress", true, false, false, false, 0, false},
                      ColumnRow{"CleanMailList", true, false, false, false, 0, false},
                      ColumnRow{"mail", false, false, false, false, 0, false}),
    [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace fennick::test
