#include "tables/MemberPrintout.h"

#include "data/App.h"
#include "data/Errors.h"
#include "data/Text.h"
#include "platform/Busy.h"
#include "platform/Printer.h"
#include "printing/PrintCommons.h"
#include "views/Indexes.h"

#include <cmath>

namespace fennick {

namespace {

constexpr int kSecondColumn = 71;
constexpr int kThirdColumn = 141;
constexpr int kNextPage = 211;
// The columns' left edges.
constexpr double kColumn1X = 2;
constexpr double kColumn2X = 9;
constexpr double kColumn3X = 15;

// The names of a member line.
PersonName MemberName(const QByteArray& entry) {
    return {FromAnsi(Trim(Mid(entry, 20, 15))), FromAnsi(Trim(Mid(entry, 5, 15)))};
}

// A member line as printed: the number, two blanks and the name.
TextParts PrintedLine(const QByteArray& entry, const PrintedPeople& people) {
    return TextParts{WholePart(FromAnsi(Trim(Mid(entry, 1, 4))) + QStringLiteral("  "))}
           << people.lastFirst(MemberName(entry));
}

// Arial 9, whatever the report printed before left set, or smaller by tenths of a point
// where 71 lines of it do not fit between 1 cm and the foot of the printable area.
PrinterFont MemberFont(Printer& p) {
    PrinterFont font{QStringLiteral("Arial"), 9};
    for (;;) {
        p.setFont(font);
        if (1 + kSecondColumn * p.textHeight() <= p.printableBottom() + 1e-9 || font.size <= 6) return font;
        font.size = std::round(font.size * 10 - 1) / 10;
    }
}

void PrintList(App& app, Printer& p) {
    p.setFont(MemberFont(p));
    p.print();
    p.setCurrentX(0.7);
    p.print(QStringLiteral("SDA Members"));
    p.setCurrentY(1);

    const Crusade& c = app.crusade;
    PrintedPeople people;
    for (int i = 1; i <= c.MemberCount; ++i) people.add(MemberName(c.MemberNames[i]));
    int line = 0;
    double column = kColumn1X;
    int page = 1;
    for (int i = 1; i <= c.MemberCount; ++i) {
        ++line;
        if (line == kSecondColumn || line == kThirdColumn) {
            column = line == kSecondColumn ? kColumn2X : kColumn3X;
            p.setCurrentY(1);
        }
        const TextParts text = PrintedLine(c.MemberNames[i], people);
        p.setCurrentX(column);
        if (line == kNextPage) {
            ++page;
            p.newPage();
            p.setCurrentX(18);
            p.print(QStringLiteral("SDA's Page ") + QString::number(page), p.printableRight(), Printer::Fit::Whole);
            p.setCurrentY(1);
            line = 0;
            column = kColumn1X;
            p.setCurrentX(column);
        }
        // A line stops where the next column begins: the number whole, the name condensed,
        // then cut as the printouts cut people's names.
        const double right = column == kColumn1X   ? kColumn2X
                             : column == kColumn2X ? kColumn3X
                                                   : p.printableRight();
        p.print(text, right);
    }
    p.endDoc();
}

}  // namespace

void SortMembers(App& app) {
    BusyGuard hourglass(app.platform.busy);
    Crusade& c = app.crusade;
    QList<QByteArray>& list = c.MemberNames;
    CombSort(
        c.MemberCount, [&](int i, int j) { return CompareBytes(Mid(list[i], 5), Mid(list[j], 5)) > 0; },
        [&](int i, int j) { list[i].swap(list[j]); });
}

void PrintMembers(App& app) {
    SortMembers(app);
    Printer& p = app.printer();
    int fromPage = 1, toPage = 1000, copies = 1;
    if (!SelPrinter(app, fromPage, toPage, copies)) return;
    try {
        PrintList(app, p);
    } catch (const VbError&) {
        p.killDoc();
        throw;
    }
}

}  // namespace fennick
