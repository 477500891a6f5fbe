/*
 * Builds the report window's page. showScrollInfo clamps the scroll position into the view, reads
 * the record of each entry on the page and hands it to BuildPreviewLine, which writes the line
 * piece by piece through LineWriter and records the columns of the team, attendance, interest and
 * visits fields. The page also carries the click meaning chosen from the left-button and
 * mail-label options. text joins the lines for the text box. lineOf lets a click find its line by
 * view entry.
 */
#include "reportwindow/PreviewPage.h"

#include "attendance/VisitCodes.h"
#include "data/App.h"
#include "data/DataStore.h"
#include "data/Messages.h"
#include "data/Text.h"
#include "data/Utilities.h"
#include "printing/PrintCommons.h"

#include <algorithm>

namespace fennick {

namespace {

// A line put together piece by piece, noting where the pieces a click aims at stand.
class LineWriter {
public:
    // The range starts one past the text written so far, counted from 1: after 30 characters,
    // putting "  " returns {31, 32}. An empty piece returns {n+1, n}, which is an empty range.
    ColumnRange put(const QByteArray& piece) {
        const int first = int(text_.size()) + 1;
        text_ += piece;
        return {first, int(text_.size())};
    }
    QByteArray text() const { return text_; }

private:
    QByteArray text_;
};

QString Layout(const char* word) {
    return QString::fromLatin1(word);
}

// Exact, case-sensitive comparison against each word.
bool IsOneOf(const QString& kind, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return kind == QLatin1String(w); });
}

// The last two digits of the last night attended ("05", "12").
QByteArray LastTwo(const AttendeeRecord& rec) {
    // The prepended "0" pads a single digit: Last 5 gives "05"; 12 gives "012", cut to "12". Only
    // the last two digits survive, so 105 gives "05".
    return Right(QByteArray("0") + QByteArray::number(rec.Last), 2);
}

// Who invited a pre-meeting guest: the advertising text after its first "-".
QByteArray Inviter(const AttendeeRecord& rec) {
    const QByteArray a = rec.Advertising.trimmed();
    // With no dash, or a dash in the first place, the whole trimmed text is returned.
    const int dash = InStr(a, "-");
    return dash > 0 ? Mid(a, dash + 1) : a;
}

// "(Spr) " or, for a name on the mail list, "*Spr* ".
QByteArray CityMark(const AttendeeRecord& rec) {
    const QByteArray city = Left(rec.City.bytes(), 3);
    return rec.MailList != 0 ? "*" + city + "* " : "(" + city + ") ";
}

// Nights attended and the last night: "T=5  LM=05/  30-39".
QByteArray Totals(const AttendeeRecord& rec) {
    return "T=" + rec.Attend.bytes() + " LM=" + LastTwo(rec) + "/  " + rec.Age.trimmed();
}

// The appointment of an interview view's entry: weekday and time, each empty when the
// entry's digits name none.
QByteArray Appointment(const App& app, const QByteArray& entry) {
    const CrusadeSettings& s = app.settings;
    // The entry's weekday digit and its two time digits; a non-numeric piece leaves that part
    // blank, and the day and ": " are padded to 11 characters either way.
    const QByteArray w = Mid(entry, 6, 1);
    const QByteArray h = Mid(entry, 7, 2);
    const QString day = IsNumeric(w) ? WeekDayName(s, int(Val(w))) : QString();
    const QString time = IsNumeric(h) ? MeetingTimeText(s, int(Val(h))) : QString();
    return PadRight(Ansi(day) + ": ", 11) + Ansi(time);
}

}  // namespace

QString PreviewPage::text() const {
    // top stays 0 only when showScrollInfo found no entries.
    if (top == 0) return kNoNamesToDisplay + NewLine;
    QByteArray all;
    // Each line ends with CR LF before the whole page is converted from Windows-1252.
    for (const PreviewLine& l : lines) all += l.text + "\r\n";
    return FromAnsi(all);
}

const PreviewLine* PreviewPage::lineOf(int p) const {
    // Linear search of the page's lines, at most kPageLines.
    for (const PreviewLine& l : lines)
        if (l.entry == p) return &l;
    return nullptr;
}

BaptismDecisions FindBaptismDecisions(const CrusadeSettings& settings) {
    BaptismDecisions d;
    // Later titles overwrite earlier ones, so the last match wins; a title holding both words sets
    // both fields.
    for (int i = 1; i <= kDecisionCount; ++i) {
        const QString title = settings.DecisionNames[size_t(i)].toUpper();
        if (title.contains(QLatin1String("BAPT"))) d.baptism = i;
        if (title.contains(QLatin1String("UNITE"))) d.unite = i;
    }
    return d;
}

char MarkM(const AttendeeRecord& rec) {
    const bool dated = HasBaptismDate(rec.BaptDate.bytes());
    // '#' needs a baptism date with a level other than G; '@' needs a nonzero Class and no date.
    if (dated && rec.IntLevel.at(1) != 'G') return '#';
    if (!dated && rec.Class != 0) return '@';
    return ' ';
}

QByteArray MarkB(const AttendeeRecord& rec, const BaptismDecisions& d) {
    // Checked in order: no baptism decision, then neither a date nor level G, then the baptism
    // decision unmarked ('-'), then the unite check.
    if (d.baptism == 0) return {};
    if (!HasBaptismDate(rec.BaptDate.bytes()) && rec.IntLevel.at(1) != 'G') return {};
    if (rec.Decisions.at(d.baptism) == '-') return "*";
    const bool united = d.unite != 0 && rec.Decisions.at(d.unite) == 'U';
    return united ? QByteArray() : QByteArray("(r)");
}

// The names after before, fitted with the baptism mark to a field of width.
QByteArray NameField(const QByteArray& before, const AttendeeRecord& rec, const BaptismDecisions& d, int width) {
    // The names are fitted into whatever width is left after before, then the whole field is
    // padded to width.
    return PadRight(
        before + LastFirstInRoom(rec.LName.trimmed(), rec.FName.trimmed(), MarkB(rec, d), width - int(before.size())),
        width);
}

// Team code, number, mark and names: the 30 characters most layouts begin with.
QByteArray NamePart(const AttendeeRecord& rec, const BaptismDecisions& d) {
    return NameField(rec.WorkerCode.bytes() + " " + rec.RNum.bytes() + " " + MarkM(rec), rec, d, 30);
}

QByteArray AttendanceWindow(const AttendeeRecord& rec, int lastMeeting) {
    const QByteArray a = rec.Attendance.bytes();
    // Up to meeting 24 the first 24 nights are shown; at meeting 30 the window starts at night 7
    // and runs 24 nights to night 30.
    return lastMeeting > 24 ? Mid(a, lastMeeting - 23, 24) : Left(a, 24);
}

QString LineLayout(const QString& reportKind, const PageOptions& options) {
    // Either mail option overrides the view's kind.
    return options.mailListOnly || options.mailLabels ? Layout("mail") : reportKind;
}

PreviewLine BuildPreviewLine(const App& app, const QString& layout, const QByteArray& entry,
                             const AttendeeRecord& rec, const BaptismDecisions& d) {
    PreviewLine line;
    LineWriter w;
    const QByteArray name = NamePart(rec, d);
    const QByteArray window = AttendanceWindow(rec, app.settings.LastMeeting);
    const QByteArray level = rec.IntLevel.bytes();
    // Every layout but the mail list's begins with the name part, team code first.
    auto putName = [&] {
        w.put(name);
        line.team = {1, 2};
    };

    if (IsOneOf(layout, {"DupAddress", "TDupAddress", "NDupAddress", "CleanMailList"})) {
        putName();
        w.put("  " + CityMark(rec) + Left(rec.Address.bytes(), 24) + "  " + Totals(rec));
    } else if (layout == QLatin1String("mail")) {
        // The mail layout records no click ranges at all.
        w.put(rec.MailList != 0 ? QByteArray("(ML) ") : QByteArray(5, ' '));
        w.put(NameField(QByteArray(1, MarkM(rec)), rec, d, 21) + "  " + "(" + Left(rec.City.bytes(), 3) + rec.Zip.trimmed() + ") " +
              Left(rec.Address.bytes(), 24) + "  " + Totals(rec));
    } else if (layout == QLatin1String("notes")) {
        putName();
        w.put("  " + Left(rec.Notes.bytes(), 34) + "    ");
        // Only the first ten nights of the window are shown, and the attendance range covers just
        // those ten columns.
        line.attendance = w.put(Left(window, 10));
    } else if (layout == QLatin1String("PreCrusade")) {
        putName();
        w.put("  (" + PadRight(Inviter(rec), 12) + ")    ");
        line.attendance = w.put(window);
        w.put(" /");
        line.interest = w.put(level);
    } else if (layout == QLatin1String("zip")) {
        putName();
        w.put("  (" + Left(rec.Zip.bytes(), 5) + Left(rec.City.bytes(), 5) + ") " + Left(rec.Address.bytes(), 24) +
              "    ");
        line.attendance = w.put(Left(window, 10));
    } else if (IsOneOf(layout, {"BaptClass", "date", "FutureBapDateSet", "religion"})) {
        putName();
        w.put("  ");
        line.attendance = w.put(window);
        w.put(" ");
        line.interest = w.put(level);
        if (layout == QLatin1String("BaptClass"))
            w.put("  (" + Appointment(app, entry) + ")");
        else if (layout == QLatin1String("religion"))
            w.put("  (" + rec.RelPref.trimmed() + ")");
        else
            w.put("  (" + rec.BaptDate.bytes() + ")");
    } else if (layout == QLatin1String("decisions9")) {
        putName();
        w.put("  ");
        line.attendance = w.put(window);
        w.put("/");
        line.interest = w.put(level);
        w.put("  " + rec.Decisions.trimmed() + "  ");
        const QByteArray visits = rec.Visits.trimmed();
        // Three blanks stand in for an empty Visits field, so the range still spans three columns
        // for a click to land on.
        line.visits = w.put(visits.isEmpty() ? QByteArray(3, ' ') : Right(visits, 3));
        if (HasBaptismDate(rec.BaptDate.bytes()))
            w.put("   Apt-CL");
        else if (rec.Class != 0)
            w.put("   Apt");
    } else {
        putName();
        w.put("  ");
        line.attendance = w.put(window);
        w.put("/");
        line.interest = w.put(level);
        w.put("  " + rec.Decisions.trimmed() + "/");
        line.visits = w.put(rec.Visits.bytes());
    }
    line.text = w.text();
    return line;
}

PreviewPage showScrollInfo(App& app, const PageOptions& options) {
    const CurrentView& v = app.view;
    PreviewPage page;
    const BaptismDecisions d = FindBaptismDecisions(app.settings);

    // The default is "E". Under Mail Labels the Attend and Interest buttons are ignored, and a
    // CleanMailList view turns any choice into "M".
    page.clickSwitch = QStringLiteral("E");
    if (!options.mailLabels) {
        if (options.leftButton == LeftButton::Attend) page.clickSwitch = QStringLiteral("A");
        if (options.leftButton == LeftButton::Interest) page.clickSwitch = QStringLiteral("I");
    }
    if (v.ReportKind == QLatin1String("CleanMailList")) page.clickSwitch = QStringLiteral("M");

    // Entries run from 1, so an index of size n holds at most n-1 entries; the smaller of that and
    // ReportCount bounds the page.
    const int count = std::min<int>(v.ReportCount, int(v.ReportIndex.size()) - 1);
    if (count <= 0) return page;
    // A scroll value of 0 becomes 1, and one past the last entry becomes the last entry.
    page.top = std::clamp(options.top, 1, count);

    const QString layout = LineLayout(v.ReportKind, options);
    // A page runs from top through top+25, e.g. entries 1..26, and is cut short at the view's end.
    const int end = std::min(count, page.top + kPageLines - 1);
    for (int j = page.top; j <= end; ++j) {
        const QByteArray& entry = v.ReportIndex[j];
        const qint32 r = v.recordNumberAt(j);
        PreviewLine line = BuildPreviewLine(app, layout, entry, ReadRecord(app, r), d);
        line.entry = j;
        line.record = r;
        page.lines.append(std::move(line));
    }
    return page;
}

}  // namespace fennick
