/*
 * Prints the one-page statistical report. PrintStatisticsPage discards any unfinished document and
 * asks for a printer. It stores the header date in app.msg.MsgText, runs the draw callback and
 * finishes the document, killing it when drawing throws. PrintStatsReport supplies PrintStatsPage
 * as that callback. PrintStatsPage prints the title and date and a rule. It then prints the
 * summary and meeting table down the left column, then the category blocks down a right column
 * that restarts near the top, and the notes below whichever column ends lower. All placement goes
 * through LinePen: at sets the x position, on prints and stays on the line, and end prints and
 * closes it.
 */
#include "statistics/StatsPrintout.h"

#include "data/App.h"
#include "data/CrusadeSettings.h"
#include "data/Errors.h"
#include "data/Text.h"
#include "data/Utilities.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "printing/PrintCommons.h"
#include "statistics/CrusadeTallies.h"
#include "statistics/LinePen.h"
#include "statistics/NumberForms.h"
#include "statistics/StatsReport.h"

#include <algorithm>

namespace fennick {

namespace {

QString Rule(int n) {
    return QString(n, u'=');
}

// An empty share stays empty rather than printing "()".
QString InParentheses(const QString& share) {
    return share.isEmpty() ? QString() : u'(' + share + u')';
}

// The percentage cell of a category row with B baptisms among C names: empty when B is
// 0; otherwise the share of the category baptized and, in the two-percentage form, the
// category's share of all baptisms. A share whose divisor is 0 leaves the cell empty.
QString CategoryShares(qint16 bapt, qint16 count, qint16 baptisms, bool two) {
    // In the two-share form the cell reads "(share of category - share of all baptisms)". Either
    // division yielding nothing empties the whole cell.
    if (bapt == 0) return QString();
    const QString ofCategory = Ratio(bapt, count, u"#%");
    if (ofCategory.isEmpty()) return QString();
    if (!two) return InParentheses(ofCategory);
    const QString ofAll = Ratio(bapt, baptisms, u"#%");
    if (ofAll.isEmpty()) return QString();
    return u'(' + ofCategory + QStringLiteral(" - ") + ofAll + u')';
}

void SummaryBlock(LinePen& w, const CrusadeTallies& t) {
    // The summary labels stand at 1.5, the values at 5.0 and the shares at 6.0.
    w.out.setCurrentY(1.5);
    const auto label = [&w](const char* text) {
        w.at(1.5);
        w.on(QString::fromLatin1(text));
    };
    label("Total Names: ");
    w.on(Picture(t.TotalNames, u"####"));
    w.end(QStringLiteral("  (Mail List: ") + Picture(t.MailListNames, u"####") + u')');

    label("Total Current Names: ");
    w.at(5.0);
    w.end(Picture(t.CurrentNames, u"####"));

    label("Active Names: ");
    w.at(5.0);
    w.on(Picture(t.ActiveNames, u"####"));
    w.at(6.0);
    w.end(InParentheses(Ratio(t.ActiveNames, t.TotalNames, u"#%")));

    label("Percent Baptized: ");
    w.at(5.0);
    // Zero baptisms print "0%" directly instead of a ratio.
    w.end(t.Baptisms == 0 ? QStringLiteral("0%") : Ratio(t.Baptisms, t.ActiveNames, u"#%"));

    label("Baptisms:");
    w.at(5.0);
    w.on(Picture(t.Baptisms, u"####"));
    w.at(6.0);
    // Zero baptisms leave the share blank rather than printing "0%" as the line above does.
    w.end(t.Baptisms == 0 ? QString() : InParentheses(Ratio(t.Baptisms, t.TotalNames, u"#%")));

    // The last four rows share one pattern: a label and a four-digit count at 5.0.
    const struct {
        const char* label;
        qint16 value;
    } rows[] = {{"Baptism Date Set: ", t.BaptismDateSet},
                {"A Interests: ", t.InterestACount},
                {"B Interests:", t.InterestBCount},
                {"C Interests:", t.InterestCCount}};
    for (const auto& row : rows) {
        label(row.label);
        w.at(5.0);
        w.end(Picture(row.value, u"####"));
    }
    // An empty line separates the summary from the meeting table.
    w.end();
}

void MeetingTable(LinePen& w, const CrusadeSettings& settings, const CrusadeTallies& t) {
    const int last = ReportedMeetings(settings);
    // This first heading line puts "All" and "Avg" above the "Nites" and "Age" headings of the
    // next line.
    w.at(4.8);
    w.on(QStringLiteral("All"));
    w.at(9.0);
    w.end(QStringLiteral("Avg"));
    const struct {
        double x;
        const char* text;
    } heads[] = {{1.5, "Mtg."}, {2.5, "  Attendance"}, {4.8, "Nites"}, {6.3, "New"}, {7.3, "Losses"}};
    for (const auto& h : heads) {
        w.at(h.x);
        w.on(QString::fromLatin1(h.text));
    }
    w.at(9.0);
    w.end(QStringLiteral("Age"));
    w.at(1.5);
    w.end(Rule(42));

    // One row per reported meeting, 1 through last.
    for (int i = 1; i <= last; ++i) {
        w.at(1.5);
        w.on(u' ' + PadRight(SignBlank(i), 4));
        w.at(2.5);
        w.on(Right(QStringLiteral("    ") + SignBlank(t.MeetingAttendance[size_t(i)]), 5));
        // Each meeting's attendance is shown as a share of the first meeting's; nothing is added
        // when Ratio returns an empty share.
        const QString share = Ratio(t.MeetingAttendance[size_t(i)], t.MeetingAttendance[1], u"0%");
        if (!share.isEmpty()) w.on(QStringLiteral(" / ") + share);
        w.at(5.0);
        w.on(Picture(t.AllNightsCount[size_t(i)], u"####"));
        w.at(6.3);
        w.on(Picture(t.NewCount[size_t(i)], u"####"));
        // Losses print at 7.6, under the "Losses" heading at 7.3. The last meeting's row leaves
        // the cell blank.
        w.at(7.6);
        if (i != last) w.on(BareNumber(t.LossCount[size_t(i)]));
        w.at(9.0);
        w.end(AverageAgeCell(t, i));
    }

    w.end();
    w.end();
    w.at(1.5);
    w.end(Rule(24));
    // The spread lists night counts from last down to SpreadLow(last), with the count of names at
    // each.
    for (int n = last; n >= SpreadLow(last); --n) {
        w.at(1.5);
        w.on(SpreadLabel(last, n));
        w.at(5.5);
        w.end(BareNumber(t.NightsAttendedCount[size_t(n)]));
    }
}

// A block of the right column: heading, rule and one row per category.
struct Category {
    QString name;
    qint16 count;
    qint16 bapt;
};

// Names are fitted as one column between 12.5 and 16.4, and fitted[r] matches rows[r]. Counts
// print at 16.4–17.4, baptisms at 17.4–18.1, and the shares run to the printable right edge.
void CategoryBlock(LinePen& w, const QString& heading, int rule, const QList<Category>& rows, bool plainCount,
                   bool twoShares, qint16 baptisms) {
    w.at(12.5);
    w.on(heading);
    w.at(17.4);
    w.end(QStringLiteral("Baptisms"));
    w.at(12.5);
    w.end(Rule(rule));
    QList<Printer::ColumnName> names;
    for (const Category& c : rows) names.append({c.name, QString(), 12.5, 16.4});
    const QList<Printer::Fitted> fitted = w.out.fitColumn(names);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const Category& c = rows[r];
        w.at(12.5);
        w.out.printFitted(fitted[r]);
        // plainCount prints the bare number; otherwise the count is pictured in three digits.
        w.cell(16.4, 17.4, plainCount ? BareNumber(c.count) : Picture(c.count, u"###"));
        w.cell(17.4, 18.1, Picture(c.bapt, u"###"));
        w.cell(18.1, w.out.printableRight(), CategoryShares(c.bapt, c.count, baptisms, twoShares));
        w.end();
    }
}

// A church or advertising name padded with blanks to 15 characters; a longer one is cut
// only as its column cuts it, so that names alike in their first 15 print apart.
QString Padded15(const QString& name) {
    // leftJustified keeps a longer name whole by default; only short names are padded.
    return name.leftJustified(15, u' ');
}

void BlankLines(LinePen& w, int n) {
    for (int i = 0; i < n; ++i) w.end();
}

void CategoryColumn(LinePen& w, const CrusadeSettings& s, const CrusadeTallies& t) {
    // The right column restarts at 2.5, whatever height the left column reached.
    w.out.setCurrentY(2.5);
    QList<Category> rows;
    // Age groups are indexed from 0, while religions, advertising sources and decisions below are
    // indexed from 1.
    for (int g = 0; g < kAgeGroups; ++g)
        rows.append({s.AgeGroupNames[size_t(g)], t.AgeGroupCount[size_t(g)], t.AgeGroupBaptisms[size_t(g)]});
    CategoryBlock(w, QStringLiteral("Age Groups"), 38, rows, false, true, t.Baptisms);
    // The average baptism age group is printed only when there are baptisms; its index selects the
    // group's name.
    if (t.Baptisms != 0) {
        w.at(12.5);
        w.on(QStringLiteral("Avg Baptism Age:"));
        w.at(17.4);
        const QStringList groups(s.AgeGroupNames.begin(), s.AgeGroupNames.end());
        w.out.print({NamePart(Picture(s.AgeGroupNames[size_t(t.AvgBaptismAgeGroup)], u"##"), groups)},
                    w.out.printableRight());
    }
    BlankLines(w, 3);

    rows.clear();
    for (int r = 1; r <= kReligionRows; ++r)
        rows.append({Padded15(s.ReligionNames[size_t(r)]), t.ReligionCount[size_t(r)], t.ReligionBaptisms[size_t(r)]});
    CategoryBlock(w, QStringLiteral("Religious Preference"), 38, rows, true, true, t.Baptisms);
    BlankLines(w, 3);

    rows.clear();
    for (int k = 1; k <= kAdvertisingSources; ++k)
        rows.append(
            {Padded15(t.AdvertisingNames[size_t(k)]), t.AdvertisingCount[size_t(k)], t.AdvertisingBaptisms[size_t(k)]});
    CategoryBlock(w, QStringLiteral("Advertising Information"), 37, rows, true, false, t.Baptisms);
    BlankLines(w, 3);

    rows.clear();
    // Exactly nine decision rows are printed.
    for (int d = 1; d <= 9; ++d)
        rows.append({s.DecisionNames[size_t(d)], t.DecisionCount[size_t(d)], t.DecisionBaptisms[size_t(d)]});
    CategoryBlock(w, QStringLiteral("Decisions"), 34, rows, false, false, t.Baptisms);
}

}  // namespace

const PrinterFont& StatsTitleFont() {
    // Each font is built once, on first use, and shared afterwards.
    static const PrinterFont f{QStringLiteral("Arial"), 16};
    return f;
}

const PrinterFont& StatsBodyFont() {
    static const PrinterFont f{QStringLiteral("Times New Roman"), 10};
    return f;
}

void PrintStatsPage(Printer& printer, const CrusadeSettings& settings, const CrusadeTallies& t,
                    const QString& dateText) {
    LinePen w{printer};
    w.on(QString());  // begins the document
    printer.setFont(StatsTitleFont());
    w.on(QString());

    // The date ends near 20 cm: its start is 20 less its width in whole centimetres, or
    // further left where it would run past the printable area. The
    // title stops where it begins.
    const double dateX = std::min(20.0 - RoundHalfEven(printer.textWidth(dateText)),
                                  printer.printableRight() - printer.textWidth(dateText));
    // Worked example: a date 4.3 wide gives 20 − 4 = 16; with a printable right edge of 19.5, 19.5
    // − 4.3 = 15.2 is smaller and is used. printOnLine stops the title at dateX.
    w.at(1.0);
    printer.printOnLine(CrusadeTitle(settings, QStringLiteral(" Statistical Report")), dateX);
    w.at(dateX);
    w.end(dateText);

    // A heavy rule across the page at 0.8, from 1.0 to 19.9.
    printer.setDrawWidth(6);
    printer.line(1.0, 0.8, 19.9, 0.8);

    printer.setFont(StatsBodyFont());
    SummaryBlock(w, t);
    MeetingTable(w, settings, t);
    // The left column's end is kept before CategoryColumn moves the current y back up.
    const double leftColumnEnd = printer.currentY();
    CategoryColumn(w, settings, t);

    // The notes stand at the foot, below the lowest line of both columns (40 meetings
    // reach past the foot's usual place).
    printer.setCurrentY(std::max({AtTheFoot(printer, 26.2, 2), leftColumnEnd, printer.currentY()}));
    w.at(1.0);
    w.end(QStringLiteral("NOTES: Active Names are those who have attended 4 or more meetings."));
    w.at(1.0);
    printer.print(QStringLiteral("The first percent is the % of those in that categeory that were baptized, the second "
                                 "is % of all baptisms coming from that categeory."),
                  printer.printableRight(), Printer::Fit::Whole);
}

bool PrintStatisticsPage(App& app, const std::function<void(Printer&, const QString&)>& draw) {
    Printer& printer = app.printer();
    // Nothing of an earlier, unfinished document may go out with this page.
    printer.killDoc();
    // The defaults offered to SelPrinter; fromPage is later handed to EndListDocument.
    int fromPage = 1;
    int toPage = 1000;
    int copies = 1;
    // The job of the dialog stays: its pages and copies print.
    if (!SelPrinter(app, fromPage, toPage, copies)) return false;

    try {
        // The date is kept in app.msg.MsgText and also handed to draw for the header.
        app.msg.MsgText = HeaderDate(app.clock().today());
        draw(printer, app.msg.MsgText);
        // A false from EndListDocument returns false without killing the document.
        if (!EndListDocument(app, fromPage)) return false;
    } catch (const VbError&) {
        printer.killDoc();
        return false;
    } catch (...) {
        printer.killDoc();
        throw;
    }
    return true;
}

bool PrintStatsReport(App& app, const CrusadeTallies& t) {
    // The lambda captures by reference; that holds because draw runs before PrintStatisticsPage
    // returns.
    return PrintStatisticsPage(app, [&app, &t](Printer& printer, const QString& date) {
        PrintStatsPage(printer, app.settings, t, date);
    });
}

}  // namespace fennick
