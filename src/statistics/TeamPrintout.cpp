/*
 * Draws the one-page team visitation report and prints it. PrintTeamPage writes each line through
 * a LinePen over the printer: the title and date, two heading rows, a row for each team with
 * names, the column rules, the totals and the notes. Positions are in centimetres. The title uses
 * the title font and everything after it the body font. The team names are fitted together as one
 * column before any row is printed, so the fitted names and the team rows are matched by position.
 * PrintTeamReport hands the drawing to PrintStatisticsPage, which runs the printer dialog and the
 * delivery.
 */
#include "statistics/TeamPrintout.h"

#include "data/App.h"
#include "data/CrusadeSettings.h"
#include "data/Text.h"
#include "platform/Printer.h"
#include "printing/PrintCommons.h"
#include "statistics/LinePen.h"
#include "statistics/NumberForms.h"
#include "statistics/StatsPrintout.h"
#include "statistics/TeamReport.h"
#include "statistics/TeamTallies.h"

#include <algorithm>

namespace fennick {

namespace {

// One heading cell: its left edge in centimetres and its text.
struct Heading {
    double x;
    const char* text;
};

// Every heading goes on the same printed line: the earlier ones through w.on and only the last
// through w.end, so one call makes exactly one line.
void HeadingRow(LinePen& w, std::initializer_list<Heading> heads) {
    const Heading* last = heads.end() - 1;
    for (const Heading* h = heads.begin(); h != heads.end(); ++h) {
        w.at(h->x);
        if (h == last)
            w.end(QString::fromLatin1(h->text));
        else
            w.on(QString::fromLatin1(h->text));
    }
}

// The name column: from its left edge to the rule that closes it (not the count beyond).
constexpr double kNameX = 1.8;
// The name column's right limit for fitting is also the first of the vertical rules drawn under
// the headings.
constexpr double kNameRule = 4.3;

// name must be the fitted entry for this team. The team number goes at 1.3 cm, the name at kNameX,
// then fourteen count cells, then the last-visit meeting at 18.9 cm.
void TeamRow(LinePen& w, const TeamTallies& t, int team, const Printer::Fitted& name) {
    const size_t i = size_t(team);
    w.at(1.3);
    w.on(TeamNumber2(team));
    w.at(kNameX);
    w.out.printFitted(name);
    // Each count ends before the next column or the rule between them, condensed when it
    // would reach it.
    const struct {
        // x is where the count starts and right is where it must have ended.
        double x, right;
        QString text;
    } cells[] = {{4.5, 5.3, BareNumber(t.TeamNameCount[i])},      {5.3, 6.1, BareNumber(t.TeamVisited[i])},
                 {6.5, 7.4, BareNumber(t.TeamActive[i])},         {7.4, 8.3, BareNumber(t.TeamActiveVisited[i])},
                 {8.6, 9.5, Picture(t.TeamCurrent[i], u"###")},   {9.5, 10.3, BareNumber(t.TeamCurrentVisited[i])},
                 {10.8, 11.7, BareNumber(t.TeamGospelNames[i])},  {11.7, 12.8, BareNumber(t.TeamGospelVisited[i])},
                 {13.3, 14.3, BareNumber(t.TeamSabbathNames[i])}, {14.3, 15.1, BareNumber(t.TeamSabbathVisited[i])},
                 {15.5, 16.3, BareNumber(t.TeamIntA[i])},         {16.3, 17.1, BareNumber(t.TeamIntB[i])},
                 {17.1, 18.0, BareNumber(t.TeamIntC[i])},         {18.0, 18.85, BareNumber(t.TeamBaptized[i])}};
    for (const auto& c : cells) w.cell(c.x, c.right, c.text);
    w.at(18.9);
    // A zero last-visit meeting prints nothing, but the line is still ended so the next team
    // starts on a new line.
    w.end(t.TeamLastVisitMtg[i] != 0 ? BareNumber(t.TeamLastVisitMtg[i]) : QString());
}

// "(<share>)" under "#%" when both are non-zero, else nothing.
QString Share(qint64 part, qint64 whole) {
    // A zero part or a zero whole gives an empty string, so Ratio is never asked to divide by
    // zero.
    if (part == 0 || whole == 0) return QString();
    return u'(' + Ratio(part, whole, u"#%") + u')';
}

// Prints one total line: the names part at 1.3 cm and the visits part at 6.5 cm.
void TotalLine(LinePen& w, const QString& left, const QString& right) {
    w.at(1.3);
    w.on(left);
    w.at(6.5);
    w.end(right);
}

// Each of the four total lines is built by this function. The visit percentage on the first line
// is added only when TotalLiveNames is non-zero.
void Totals(LinePen& w, const TeamTallies& t) {
    QString visits = QStringLiteral("  Total visits: ") + Digits(t.TotalVisited);
    if (t.TotalLiveNames != 0) visits += QStringLiteral("/ ") + Percent(t.TotalVisited, t.TotalLiveNames) + u'%';
    TotalLine(w, QStringLiteral("Total Names: ") + Digits(t.TotalLiveNames), visits);
    TotalLine(w, QStringLiteral("Total Active Names: ") + Digits(t.TotalActive),
              QStringLiteral("  Active visits: ") + Digits(t.TotalActiveVisited) +
                  Share(t.TotalActiveVisited, t.TotalActive));
    TotalLine(w, QStringLiteral("Total Current Names: ") + Digits(t.TotalCurrent),
              QStringLiteral("  Current visits: ") + Digits(t.TotalCurrentVisited) + u' ' +
                  Share(t.TotalCurrentVisited, t.TotalCurrent));
    // The Sabbath share is given whenever there are Sabbath names, visited or not.
    const int names = t.SabbathNames1To20();
    const int visited = t.SabbathVisited1To20();
    TotalLine(w, QStringLiteral("Total Sabbath Names: ") + Digits(names),
              QStringLiteral("  Sabbath Visits: ") + Digits(visited) +
                  (names != 0 ? u'(' + Ratio(visited, names, u"#%") + u')' : QString()));
}

}  // namespace

void PrintTeamPage(Printer& printer, const CrusadeSettings& settings, const TeamTallies& t, const QString& dateText) {
    LinePen w{printer};
    w.on(QString());  // begins the document
    // The title font is set before the date is measured, because textWidth measures in the current
    // font.
    printer.setFont(StatsTitleFont());
    // The date ends near 20 cm: its start is 20 less its width in whole centimetres, or
    // further left where it would run past the printable area. The
    // title stops where it begins.
    const double dateX = std::min(20.0 - RoundHalfEven(printer.textWidth(dateText)),
                                  printer.printableRight() - printer.textWidth(dateText));
    // Example: a date 3.4 cm wide gives 20 − 3 = 17.0, but with a printable right edge of 19.5 the
    // limit 16.1 is smaller and is used.
    w.at(1.0);
    // The title is printed on the same line as the date and is limited to dateX, so the two never
    // overlap.
    printer.printOnLine(CrusadeTitle(settings, QStringLiteral(" Visitation Report")), dateX);
    w.at(dateX);
    w.end(dateText);

    // The two bare ends leave two empty lines between the title and the headings.
    printer.setFont(StatsBodyFont());
    w.end();
    w.end();
    // This is the upper row of the two-line headings. The second row continues each column's words
    // below it.
    HeadingRow(w, {{4.8, "Total"},
                   {6.3, "Active Visits"},
                   {8.7, "Current"},
                   {11, "Gospel"},
                   {16, "Interest Level"},
                   {18.9, "Last"}});
    HeadingRow(w, {{1.3, "Team"},
                   {2.7, "Name    "},
                   {4.4, "Names/"},
                   {5.5, "Vis"},
                   {6.3, "Names/ Vis"},
                   {8.5, "Names/ Vis"},
                   {10.6, "Names/ Visits"},
                   {13.15, "Sab. / Visits"},
                   {15.5, "A"},
                   {16.3, "B"},
                   {17.1, "C"},
                   {17.9, "Bapt."},
                   {18.9, "Report"}});

    // The rule under the headings runs at 2.2 cm. The rows then start at 2.4 cm whatever height
    // the headings reached.
    printer.setDrawWidth(6);
    printer.line(1.4, 2.2, 19.9, 2.2);
    printer.setCurrentY(2.4);

    // Teams with no names are skipped. The teams and names lists grow together, so fitted[r]
    // belongs to teams[r].
    QList<int> teams;
    QList<Printer::ColumnName> names;
    for (int team = 0; team < kTeamCount; ++team) {
        if (t.TeamNameCount[size_t(team)] == 0) continue;
        teams << team;
        names.append({TeamDisplayName(settings, team), QString(), kNameX, kNameRule});
    }
    // The whole name column is fitted in one call, before any team row is printed.
    const QList<Printer::Fitted> fitted = printer.fitColumn(names);
    // An empty line after every third row printed.
    int row = 1;
    for (qsizetype r = 0; r < teams.size(); ++r) {
        TeamRow(w, t, teams[r], fitted[r]);
        if (++row == 4) {
            w.end();
            row = 1;
        }
    }

    // The vertical rules start at 1.5 cm, above the heading rule, and end at the line after the
    // last row. That line includes the empty line when the team count is a multiple of three.
    const double bottom = printer.currentY();
    for (const double x : {kNameRule, 6.1, 8.3, 10.3, 12.8, 15.1, 18.85}) printer.line(x, 1.5, x, bottom);

    // Two empty lines separate the table from the totals.
    w.end();
    w.end();
    Totals(w, t);

    // The notes stand at the foot, below the totals (41 teams reach past the foot's usual
    // place).
    printer.setCurrentY(std::max(AtTheFoot(printer, 25.0, 2), printer.currentY()));
    w.at(1);
    w.end(QStringLiteral("NOTE: Active Names are those who have attended 4 or more meetings."));
    w.at(2);
    w.end(QStringLiteral("Current Names are those who have attended one of the last 3 meetings."));
}

// The lambda holds app and t by reference. Those references stay valid because the drawing runs
// inside this call. The delivered-or-not result is passed straight back.
bool PrintTeamReport(App& app, const TeamTallies& t) {
    return PrintStatisticsPage(app, [&app, &t](Printer& printer, const QString& date) {
        PrintTeamPage(printer, app.settings, t, date);
    });
}

}  // namespace fennick
