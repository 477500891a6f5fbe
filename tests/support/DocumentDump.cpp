/*
 * Turns what a RecordingPrinter recorded into text and checks its layout. DumpDocuments and
 * DumpDocument write one line per item, page by page and copy by copy. MatchesGolden compares that
 * text with a file and, on a mismatch, leaves the actual text beside it. Overruns and
 * OverlappingLines measure text with the Printer they are given, whose font they change.
 * OutsideThePrintableArea uses the table metrics instead, and all three list every collision or
 * overflow they find. CanBeCutOf decides whether a text shortened with the ellipsis mark can stand
 * for a name.
 */
#include "DocumentDump.h"

#include "data/Text.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace fennick::test {

namespace {

QString Cm(double v) {
    // Values are fixed at two decimals, so values that round to the same two decimals dump alike.
    return QString::number(v, 'f', 2);
}

// Writes one line per item. A rule gives both endpoints and its width. A text item gives its
// position, its font and its text between bars, so leading and trailing spaces show.
QString ItemLine(const PrintedItem& it) {
    if (it.kind == PrintedItem::Kind::Line)
        return QStringLiteral("rule  %1 %2 - %3 %4  width %5")
            .arg(Cm(it.x), Cm(it.y), Cm(it.x2), Cm(it.y2))
            .arg(it.drawWidth);
    QString font = it.font.face + QLatin1Char(' ') + QString::number(it.font.size);
    if (it.font.bold) font += QStringLiteral(" bold");
    if (it.font.underline) font += QStringLiteral(" underline");
    if (it.font.italic) font += QStringLiteral(" italic");
    // Stretch is shown only when it differs from 100.
    if (it.font.stretch != 100) font += QStringLiteral(" stretch %1").arg(it.font.stretch);
    return QStringLiteral("text  %1 %2  %3  |%4|").arg(Cm(it.x), Cm(it.y), font, it.text);
}

}  // namespace

QString DumpDocument(const PrintedDocument& doc, const PrinterChoice& job) {
    // Clamps the page range to the document: fromPage at least 1 and toPage at most pageCount.
    // fromPage 0 with toPage 9 on a 3-page document dumps pages 1 to 3, and a range starting past
    // the end dumps nothing.
    const int first = std::max(1, job.fromPage);
    const int last = std::min(doc.pageCount, job.toPage);
    // Zero or negative copies count as one. The copy number appears in the page header only when
    // there are several copies.
    const int copies = std::max(1, job.copies);
    QStringList out;
    for (int c = 1; c <= copies; ++c) {
        for (int p = first; p <= last; ++p) {
            out << (copies > 1 ? QStringLiteral("copy %1 page %2").arg(c).arg(p) : QStringLiteral("page %1").arg(p));
            for (const PrintedItem& it : doc.items)
                if (it.page == p) out << ItemLine(it);
        }
    }
    // Output that is not empty ends in one newline; no pages give an empty string.
    return out.join(QLatin1Char('\n')) + (out.isEmpty() ? QString() : QStringLiteral("\n"));
}

QString DumpDocuments(const RecordingPrinter& printer) {
    QString out;
    for (qsizetype i = 0; i < printer.documents().size(); ++i) {
        const PrintedDocument& doc = printer.documents()[i];
        // Documents and jobs are paired by index, and a document without a job uses a default
        // PrinterChoice. The header shows the job's values as given, before DumpDocument clamps
        // them.
        const PrinterChoice job = i < printer.jobs().size() ? printer.jobs()[i] : PrinterChoice();
        out += QStringLiteral("document %1: pages %2-%3 of %4, %5 copies\n")
                   .arg(i + 1)
                   .arg(job.fromPage)
                   .arg(job.toPage)
                   .arg(doc.pageCount)
                   .arg(job.copies);
        out += DumpDocument(doc, job);
    }
    return out;
}

// Reports text that runs past the right edge of the printable area, starts left of it, or runs
// into another text item on the same page. Positions are relative to the printable area, so x = 0
// is its left edge.
QStringList Overruns(const PrintedDocument& doc, Printer& measure) {
    struct Box {
        const PrintedItem* item;
        double right;   // where its visible text ends
        double bottom;  // the upper part of its line, where the letters stand
    };
    QList<Box> boxes;
    for (const PrintedItem& it : doc.items) {
        if (it.kind != PrintedItem::Kind::Text) continue;
        // Trailing spaces are trimmed, so padding alone never counts as an overrun.
        QString visible = it.text;
        while (visible.endsWith(QLatin1Char(' '))) visible.chop(1);
        if (visible.isEmpty()) continue;
        measure.setFont(it.font);
        // Only the upper 0.7 of the line height is used, so items on adjacent lines whose lower
        // parts merely touch are not reported.
        boxes.append({&it, it.x + measure.textWidth(visible), it.y + 0.7 * measure.textHeight()});
    }
    // A tolerance for floating-point sums, so an item ending exactly at the edge passes.
    constexpr double kSlack = 1e-6;
    QStringList out;
    for (const Box& a : boxes) {
        const PrintedItem& ai = *a.item;
        const QString where = QStringLiteral("page %1 at %2 %3: |%4|").arg(ai.page).arg(Cm(ai.x), Cm(ai.y), ai.text);
        if (a.right > doc.area.width + kSlack)
            out << where + QStringLiteral(" ends at ") + Cm(a.right) + QStringLiteral(", past the printable area");
        if (ai.x < -kSlack) out << where + QStringLiteral(" begins left of the printable area");
        for (const Box& b : boxes) {
            const PrintedItem& bi = *b.item;
            // Only items starting right of a's start and before a's visible end are checked.
            // Together with the vertical test below, this means each collision is reported from
            // the left-hand item.
            if (bi.page != ai.page || bi.x <= ai.x || bi.x >= a.right - kSlack) continue;
            if (ai.y < b.bottom && bi.y < a.bottom)
                out << where + QStringLiteral(" runs into |") + bi.text + QStringLiteral("| at ") + Cm(bi.x);
        }
    }
    return out;
}

// Converts each item to sheet coordinates by adding the area's left and top, then reports any item
// whose extent leaves the margins the printer reported. Text extents come from TableTextWidth and
// TableLineHeight, not from a measuring Printer. Rules are measured from their two endpoints in
// either order.
QStringList OutsideThePrintableArea(const PrintedDocument& doc, const PageMargins& reported) {
    const double right = Printer::kPageWidthCm - reported.right;
    const double bottom = Printer::kPageHeightCm - reported.bottom;
    constexpr double kSlack = 1e-6;
    QStringList out;
    for (const PrintedItem& it : doc.items) {
        const bool rule = it.kind == PrintedItem::Kind::Line;
        if (!rule && RTrim(it.text).isEmpty()) continue;
        const double x1 = doc.area.left + (rule ? std::min(it.x, it.x2) : it.x);
        const double y1 = doc.area.top + (rule ? std::min(it.y, it.y2) : it.y);
        const double x2 = rule ? doc.area.left + std::max(it.x, it.x2) : x1 + TableTextWidth(RTrim(it.text), it.font);
        const double y2 = rule ? doc.area.top + std::max(it.y, it.y2) : y1 + TableLineHeight(it.font);
        if (x1 < reported.left - kSlack || y1 < reported.top - kSlack || x2 > right + kSlack || y2 > bottom + kSlack)
            out << QStringLiteral("page %1: |%2| at %3 %4 - %5 %6 on the sheet")
                       .arg(it.page)
                       .arg(rule ? QStringLiteral("rule") : it.text)
                       .arg(Cm(x1), Cm(y1), Cm(x2), Cm(y2));
    }
    return out;
}

// Reports text items that overlap both vertically and horizontally. b must begin below a's top and
// above a's bottom, so items on the same line are left to Overruns, and each pair can be reported
// only from the upper item.
QStringList OverlappingLines(const PrintedDocument& doc, Printer& measure) {
    QList<const PrintedItem*> texts;
    for (const PrintedItem& it : doc.items)
        if (it.kind == PrintedItem::Kind::Text && !RTrim(it.text).isEmpty()) texts << &it;
    const auto right = [&measure](const PrintedItem& it) {
        measure.setFont(it.font);
        // The small subtraction stops items that only touch at an edge from counting as
        // overlapping.
        return it.x + measure.textWidth(RTrim(it.text)) - 1e-6;
    };
    QStringList out;
    for (const PrintedItem* a : texts) {
        measure.setFont(a->font);
        const double bottom = a->y + measure.textHeight() - 1e-6;
        for (const PrintedItem* b : texts)
            if (b->page == a->page && b->y > a->y && b->y < bottom && b->x < right(*a) && a->x < right(*b))
                out << QStringLiteral("page %1 at %2 %3: |%4| runs into |%5| at %6 %7")
                           .arg(a->page)
                           .arg(Cm(a->x), Cm(a->y), a->text, b->text, Cm(b->x), Cm(b->y));
    }
    return out;
}

::testing::AssertionResult StaysInItsColumns(const RecordingPrinter& printer, Printer& measure) {
    // An empty recording fails outright, rather than passing with nothing checked.
    if (printer.documents().isEmpty()) return ::testing::AssertionFailure() << "nothing printed";
    QStringList out;
    for (const PrintedDocument& doc : printer.documents()) out << Overruns(doc, measure);
    if (out.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << out.join(QLatin1Char('\n')).toStdString();
}

::testing::AssertionResult PrintsWhole(const RecordingPrinter& printer, const QStringList& texts) {
    QStringList missing;
    for (const QString& text : texts) {
        bool found = false;
        // Each text must lie inside a single item; a text split across two items counts as
        // missing.
        for (const PrintedDocument& doc : printer.documents())
            for (const PrintedItem& it : doc.items) found = found || it.text.contains(text);
        if (!found) missing << text;
    }
    if (printer.documents().isEmpty()) return ::testing::AssertionFailure() << "nothing printed";
    if (missing.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not printed whole: |" << missing.join(QStringLiteral("|, |")).toStdString()
                                         << "|";
}

// A cut is a name with pieces left out where the mark stands. The first piece must begin the name,
// later pieces must follow in order, each mark must hide at least one character, and the last
// piece must end the name. Without a mark, only the exact name matches.
bool CanBeCutOf(const QString& cut, const QString& name) {
    const QStringList pieces = cut.split(QChar(0x2026));
    if (pieces.size() == 1) return cut == name;
    // Piece `piece` and the ones after it, found in name past `at`.
    std::function<bool(qsizetype, qsizetype)> from = [&](qsizetype piece, qsizetype at) {
        const QString& p = pieces[piece];
        const bool last = piece + 1 == pieces.size();
        // A trailing mark needs at least one character left after the previous piece, so
        // "Riverside…" is not a cut of "Riverside".
        if (last && p.isEmpty()) return at < name.size();
        // The search starts at at + 1, so the mark before this piece hides a character. Every
        // occurrence is tried, backtracking when the later pieces fail. For example, "Riv…South"
        // against "Riverside Visitation Team South" finds "South" at 26, ending at 31, which is
        // the name's end.
        for (qsizetype found = name.indexOf(p, at + 1); found >= 0; found = name.indexOf(p, found + 1)) {
            const qsizetype end = found + p.size();
            if (last ? end == name.size() : from(piece + 1, end)) return true;
        }
        return false;
    };
    // A leading mark gives an empty first piece, which every name starts with. from(1, 0) then
    // requires a character left out before the next piece, as in "…Team 20".
    return name.startsWith(pieces.front()) && from(1, pieces.front().size());
}

::testing::AssertionResult MatchesGolden(const QString& actual, const QString& goldenPath) {
    QFile golden(goldenPath);
    QString expected;
    const bool found = golden.open(QIODevice::ReadOnly);
    if (found) expected = QString::fromUtf8(golden.readAll());
    if (found && expected == actual) {
        // On a match, a stale .actual file from an earlier failure is removed.
        QFile::remove(goldenPath + QStringLiteral(".actual"));
        return ::testing::AssertionSuccess();
    }
    QFile out(goldenPath + QStringLiteral(".actual"));
    // The actual text is written even when the golden file is missing, so it can serve as the
    // first golden file.
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(actual.toUtf8());
    if (!found) return ::testing::AssertionFailure() << "no golden file " << goldenPath.toStdString();
    const QStringList a = actual.split(QLatin1Char('\n'));
    const QStringList e = expected.split(QLatin1Char('\n'));
    // Finds the first line that differs. If one text is a prefix of the other, this points one
    // line past the shorter text, which is shown as <end>.
    qsizetype line = 0;
    while (line < a.size() && line < e.size() && a[line] == e[line]) ++line;
    return ::testing::AssertionFailure() << goldenPath.toStdString() << " differs at line " << (line + 1)
                                         << "\n  expected: " << (line < e.size() ? e[line].toStdString() : "<end>")
                                         << "\n  actual:   " << (line < a.size() ? a[line].toStdString() : "<end>")
                                         << "\n  actual text written to " << goldenPath.toStdString() << ".actual";
}

}  // namespace fennick::test
