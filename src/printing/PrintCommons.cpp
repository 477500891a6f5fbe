/*
 * Shared helpers for the printed reports: choosing a printer and page range, picking report fonts,
 * building text parts for crusade, team, sermon, decision and person names, fitting names into
 * fixed widths, and laying out headers, footers and page breaks. PrintedPeople collects names with
 * add and, on first use after a change, builds a sorted index that the name-part methods consult.
 * Page layout runs through one Printer: PrintFirstPageHeader starts a document, BreakPageIfFull is
 * called as lines are printed, and PrintLastPageFooter then EndListDocument finish it.
 */
#include "printing/PrintCommons.h"

#include "data/App.h"
#include "data/Errors.h"
#include "data/FileToWrite.h"
#include "data/ReportFonts.h"
#include "data/Text.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace fennick {

namespace {
// Errors of the printer dialog that end it without a message: a cancel, and a dialog
// with no printer to offer.
constexpr int kNoPrinterDialog = 394;
}  // namespace

std::optional<PrinterChoice> AskPrinter(App& app, PrinterDialogSpec spec) {
    std::optional<PrinterChoice> choice;
    // Each run hands the dialog the refusal callback and gives back the PDF path when printing to
    // a file, an empty string for a printer, and no value when the dialog closed without a choice.
    const FileDialogRun run = [&](const QString&, const std::function<QString(const QString&)>& refusal) {
        spec.refusal = refusal;
        choice = app.dialogs().selectPrinter(spec);
        if (!choice) return std::optional<QString>();
        return std::optional<QString>(choice->toPdf ? choice->pdfPath : QString());
    };
    // A false result from AskUntilAllowed discards any choice made, so the caller sees no printer.
    if (!AskUntilAllowed(app, run)) return std::nullopt;
    return choice;
}

bool SelPrinter(App& app, int& fromPage, int& toPage, int& copies) {
    PrinterDialogSpec spec;
    spec.copies = 1;
    spec.minPage = 1;
    // The dialog offers pages 1 to 1000 and one copy to start with.
    spec.maxPage = 1000;
    std::optional<PrinterChoice> choice;
    try {
        choice = AskPrinter(app, spec);
    } catch (const VbError& e) {
        // Any dialog error abandons the document; a cancel or error 394 ends it quietly, other
        // errors are shown as number and description.
        app.printer().killDoc();
        if (e.number() != err::Cancelled && e.number() != kNoPrinterDialog)
            app.dialogs().msgBox(Plain(e.number()) + e.description());
        return false;
    }
    // A choice with a starting page of 0 is treated like a cancel.
    if (!choice || choice->fromPage == 0) {
        app.printer().killDoc();
        return false;
    }
    // Values are forced into range before the job is set: copies 0, pages 3 to 2 become 1 copy,
    // pages 3 to 3.
    copies = std::max(1, choice->copies);
    fromPage = std::max(1, choice->fromPage);
    toPage = std::max(fromPage, choice->toPage);
    PrinterChoice job = *choice;
    job.copies = copies;
    job.fromPage = fromPage;
    job.toPage = toPage;
    app.printer().setJob(job);
    return true;
}

const PrinterFont& ReportFont(int n) {
    const ReportFonts& f = TheReportFonts();
    // Fonts are numbered from 1 in this order, so ReportFont(3) is FontTimes8, 6 is FontArial14
    // and 7 is FontArial28B.
    static const std::array<const PrinterFont*, 11> order{
        &f.FontTimes12,  &f.FontCourier7B, &f.FontTimes8,   &f.FontTimes8B,    &f.FontTimes10, &f.FontArial14,
        &f.FontArial28B, &f.FontArial10U,  &f.FontArial13U, &f.FontArial13BU, &f.FontCourier8,
    };
    // Numbers outside 1 to 11 raise the same error as an out-of-range array index.
    if (n < 1 || n > int(order.size())) throw VbError(err::SubscriptRange, QStringLiteral("Subscript out of range"));
    return *order[size_t(n - 1)];
}

QString HeaderDate(const QDate& date) {
    // Day and month names in English whatever the desktop's language, as the reports
    // are written in English.
    return QLocale::c().toString(date, QStringLiteral("dddd, MMMM d, yyyy"));
}

QString SabbathSuffix(const App& app, int night) {
    // The suffix is added when the night appears anywhere among the Sabbath meetings.
    for (qint16 s : app.settings.SabbathMeetings)
        if (s == night) return QStringLiteral(" (Sab. AM)");
    return QString();
}

QString SermonTitle(const App& app, qint64 night) {
    const auto& titles = app.settings.SermonTitles;
    // A night outside the title list gives an empty title rather than an error.
    return night >= 0 && night < qint64(titles.size()) ? titles[size_t(night)] : QString();
}

QString Joined(const TextParts& parts) {
    QString s;
    for (const Printer::Part& part : parts) s += part.text;
    return s;
}

TextParts CrusadeTitle(const CrusadeSettings& settings, const QString& caption) {
    return {NamePart(settings.CrusadeName), WholePart(caption)};
}

TextParts CrusadeTitle(const App& app, const QString& caption) {
    return CrusadeTitle(app.settings, caption);
}

QStringList TeamNameList(const CrusadeSettings& settings) {
    QStringList names;
    // Only the text before the first colon is kept; an entry without a colon is kept whole.
    for (const QString& entry : settings.TeamNames) names << entry.section(u':', 0, 0);
    return names;
}

Printer::Part TeamNamePart(const CrusadeSettings& settings, const QString& name) {
    return NamePart(name, TeamNameList(settings));
}

Printer::Part SermonTitlePart(const App& app, qint64 night) {
    const auto& titles = app.settings.SermonTitles;
    return NamePart(SermonTitle(app, night), QStringList(titles.begin(), titles.end()));
}

Printer::Part DecisionTitlePart(const App& app, int decision) {
    const auto& titles = app.settings.DecisionNames;
    // Decision titles are numbered from 1, so slot 0 is left out of the list of names and an
    // out-of-range decision gives an empty title.
    const QString title = decision >= 1 && decision <= kDecisionCount ? titles[size_t(decision)] : QString();
    return NamePart(title, QStringList(titles.begin() + 1, titles.end()));
}

PersonName PersonNameOf(const AttendeeRecord& r) {
    return {FromAnsi(r.FName.trimmed()), FromAnsi(r.LName.trimmed())};
}

void PrintedPeople::add(const PersonName& name) {
    names_ << name;
    // Dropping the cached order makes the next ordered call rebuild it with the new name.
    ordered_.reset();
}

// Builds the order lazily and keeps it until add is called again. Example: Smith Ann, Lee Bo,
// Smith Al sort to Lee Bo, Smith Al, Smith Ann, giving lasts [Lee, Smith], groupOf [1, 0, 1], and
// first names kept only for the Smith group, which has two different ones.
const PrintedPeople::Ordered& PrintedPeople::ordered() const {
    if (ordered_) return *ordered_;
    QList<qsizetype> order(names_.size());
    std::iota(order.begin(), order.end(), 0);
    // Indexes are sorted instead of names so groupOf can map each name back to its place in
    // names_.
    std::sort(order.begin(), order.end(), [this](qsizetype a, qsizetype b) {
        const int last = QString::compare(names_[a].last, names_[b].last);
        return last != 0 ? last < 0 : names_[a].first < names_[b].first;
    });
    auto o = std::make_unique<Ordered>();
    o->groupOf.resize(names_.size());
    for (qsizetype i = 0; i < order.size();) {
        const PersonName& name = names_[order[i]];
        QStringList firsts{name.first};
        qsizetype j = i;
        // Equal last names sit next to each other after sorting, so each group is one run and
        // lasts holds every last name once, in sorted order.
        for (; j < order.size() && names_[order[j]].last == name.last; ++j) {
            const QString& first = names_[order[j]].first;
            // Sorted runs put repeated first names together, so comparing with the previous one is
            // enough to keep them distinct.
            if (first != firsts.back()) firsts << first;
            o->groupOf[order[j]] = o->lasts.size();
        }
        o->lasts << name.last;
        // A group with a single distinct first name gets an empty NameKind.
        o->firstNames << (firsts.size() > 1 ? NameKind(firsts) : NameKind());
        i = j;
    }
    o->lastNames = NameKind(o->lasts);
    ordered_ = std::move(o);
    return *ordered_;
}

Printer::Part PrintedPeople::lastPart(const PersonName& name) const {
    return NamePart(name.last, ordered().lastNames);
}

Printer::Part PrintedPeople::firstPart(const PersonName& name) const {
    const Ordered& o = ordered();
    // A printout mostly asks in the order of its names: the last name asked before and the
    // one after it are looked at first.
    qsizetype at = o.lastAsked;
    // Tries the cached group and then the next one before falling back to a binary search of the
    // sorted last names.
    if (at < o.lasts.size() && o.lasts[at] != name.last) ++at;
    if (at >= o.lasts.size() || o.lasts[at] != name.last)
        at = std::lower_bound(o.lasts.begin(), o.lasts.end(), name.last) - o.lasts.begin();
    // A name that was never added is printed with no list of other first names.
    if (at >= o.lasts.size() || o.lasts[at] != name.last) return NamePart(name.first);
    o.lastAsked = at;
    return NamePart(name.first, o.firstNames[at]);
}

TextParts PrintedPeople::lastFirst(const PersonName& name) const {
    return {lastPart(name), WholePart(QStringLiteral(", ")), firstPart(name)};
}

// Takes a position in the added names and finds its group through groupOf, so no search is needed.
TextParts PrintedPeople::lastFirst(qsizetype i) const {
    const Ordered& o = ordered();
    const PersonName& name = names_[i];
    return {NamePart(name.last, o.lastNames), WholePart(QStringLiteral(", ")),
            NamePart(name.first, o.firstNames[o.groupOf[i]])};
}

TextParts PrintedPeople::firstLast(const PersonName& name) const {
    constexpr int kLastNameField = decltype(AttendeeRecord::LName)::Width;
    // Pads the line by the width of the stored last-name field less the name's length, and by
    // nothing when the name is longer.
    const QString blanks(std::max<qsizetype>(0, kLastNameField - name.last.size()), u' ');
    return {firstPart(name), WholePart(QStringLiteral(" ")), lastPart(name), WholePart(blanks)};
}

TextParts PrintedPeople::listField(qsizetype i, const QString& before, const QString& after) const {
    constexpr int kField = 30;
    TextParts parts = TextParts{WholePart(before)} << lastFirst(i) << WholePart(after);
    // The whole entry is padded out to 30 characters; a longer entry is left as it is.
    const qsizetype blanks = kField - Joined(parts).size();
    if (blanks > 0) parts << WholePart(QString(blanks, u' '));
    return parts;
}

QByteArray InRoom(const QByteArray& text, int room) {
    if (text.size() <= room) return text;
    // Text cut to room 5 keeps 4 characters followed by the cut mark; a room of 0 or less gives
    // nothing.
    return room > 0 ? text.left(room - 1) + kAnsiCutMark : QByteArray();
}

QByteArray LastFirstInRoom(const QByteArray& last, const QByteArray& first, const QByteArray& after, int room) {
    const QByteArray comma = ", ";
    int lastRoom = int(last.size());
    int firstRoom = int(first.size());
    // Shortens the longer of the two allowances one step at a time, the last name on a tie.
    // Example: Montgomery and Elizabeth with room 14 and no text after share 12 characters, ending
    // at 6 each.
    while (lastRoom + firstRoom > room - comma.size() - after.size() && lastRoom + firstRoom > 0)
        --(lastRoom >= firstRoom ? lastRoom : firstRoom);
    return InRoom(last, lastRoom) + comma + InRoom(first, firstRoom) + after;
}

QList<SheetColumn> OffsetColumns(const App& app, const QList<SheetColumn>& layout) {
    // The stored offset is divided by ten and held within plus or minus kLargestLabelOffsetCm.
    const double offset =
        std::clamp(app.program.LabelOffsetRight / 10.0, -kLargestLabelOffsetCm, kLargestLabelOffsetCm);
    const double right = app.platform.printer.printableRight();
    QList<SheetColumn> out;
    for (const SheetColumn& c : layout)
        out.append({std::max(0.0, c.left + offset), std::min(right, c.right + offset)});
    return out;
}

double LabelOffsetDown(const App& app) {
    return std::clamp(app.program.LabelOffsetDown / 10.0, -kLargestLabelOffsetCm, kLargestLabelOffsetCm);
}

double EndingNear(const Printer& printer, double end, const QString& text) {
    const double width = printer.textWidth(text);
    // The text's right edge lands at end, with its width rounded, unless that would run past the
    // printable right.
    return std::min(end - std::nearbyint(width), printer.printableRight() - width);
}

double AtTheFoot(const Printer& printer, double y, int lines) {
    // Raises y when needed so the given number of lines still fit above the printable bottom.
    return std::min(y, printer.printableBottom() - lines * printer.textHeight());
}

void PrintHeaderMeeting(App& app, double x) {
    Printer& p = app.printer();
    p.setFont(ReportFont(7));
    p.setCurrentX(x);
    p.print(Plain(app.settings.LastMeeting), p.printableRight(), Printer::Fit::Whole);
}

void PrintFirstPageHeader(App& app, const TextParts& title) {
    Printer& p = app.printer();
    p.setFont(ReportFont(6));
    p.setCurrentX(0.6);
    p.setCurrentY(0.3);
    p.printOnLine(title, kHeaderMeetingX);
    // The meeting number starts in the column after the title, at the top edge.
    const double meetingX = p.nextColumn(kHeaderMeetingX);

    p.setCurrentY(0);
    PrintHeaderMeeting(app, meetingX);

    p.setCurrentX(1.0);
    // The date is set slightly above where the meeting number left the cursor, ending near x = 20.
    p.setCurrentY(p.currentY() - 0.05);
    p.setFont(ReportFont(3));
    const QString date = HeaderDate(app.clock().today());
    p.setCurrentX(EndingNear(p, 20, date));
    p.print(date);

    p.setDrawWidth(6);
    p.line(0.6, 1.0, 19.99, 1.0);
    // Leaves the cursor below the rule, where the report's first line begins.
    p.setCurrentY(1.8);
    p.setCurrentX(0);
}

bool PageIsFull(const Printer& printer, const PageRules& rules) {
    // A line exactly at breakAfter still fits; only going past it fills the page.
    return printer.currentY() > rules.breakAfter;
}

void PrintPageNumber(Printer& printer, const TextParts& title, int pageNumber) {
    printer.print(title + TextParts{WholePart(QStringLiteral(": Page ") + Plain(pageNumber))},
                  printer.printableRight());
}

void PrintPageFooter(Printer& printer, const TextParts& title, int pageNumber, const PageRules& rules) {
    printer.setCurrentX(rules.footerX);
    printer.setCurrentY(AtTheFoot(printer, rules.footerY));
    PrintPageNumber(printer, title, pageNumber);
}

void BreakPage(Printer& printer, const TextParts& title, PageCount& count, const PageRules& rules) {
    // After the increment, breaks is the number of the page being closed.
    ++count.breaks;
    // The first page goes without a footer: a two-page list carries none at all.
    if (count.breaks > 1) PrintPageFooter(printer, title, count.breaks, rules);
    printer.newPage();
    printer.setCurrentX(0);
    printer.setCurrentY(rules.nextPageTop);
}

bool BreakPageIfFull(Printer& printer, const TextParts& title, PageCount& count, const PageRules& rules) {
    if (!PageIsFull(printer, rules)) return false;
    BreakPage(printer, title, count, rules);
    return true;
}

void PrintLastPageFooter(Printer& printer, const TextParts& title, const PageCount& count, const PageRules& rules) {
    // The last page is numbered one past the breaks, and gets a footer only when earlier pages got
    // one.
    if (count.breaks > 1) PrintPageFooter(printer, title, count.breaks + 1, rules);
}

void DiscardPastTheLastPage(App& app) {
    app.printer().killDoc();
    app.dialogs().msgBox(
        QStringLiteral("The page you selected to begin with was greater than the total number of pages available "
                       "to print."),
        Buttons::OK, Icon::Critical, QStringLiteral("Print Error"));
    // Records the answer for code that reads MsgAnswer after the print is abandoned.
    app.msg.MsgAnswer = QStringLiteral("3");
}

bool EndListDocument(App& app, int fromPage) {
    Printer& p = app.printer();
    // A starting page beyond the pages produced leaves nothing to print, so the document is
    // discarded instead of ended.
    if (p.document().pageCount < fromPage) {
        DiscardPastTheLastPage(app);
        return false;
    }
    p.endDoc();
    return true;
}

void ShowNoNamesMessage(App& app) {
    app.dialogs().msgBox(QStringLiteral("There were no names in the file that match your search criteria."));
    // After the message, the optional hook is called when it has been set.
    if (app.hooks.showAll) app.hooks.showAll();
}

}  // namespace fennick
