#pragma once
// Reading back a printed PDF file: its page count (pdfinfo) and the text of one page
// (pdftotext), for the smoke tests that print reports through the Qt printer.

#include "platform/Printer.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace fennick::test {

inline QString RunTool(const QString& program, const QStringList& args) {
    QProcess proc;
    proc.start(program, args);
    EXPECT_TRUE(proc.waitForFinished(30000)) << program.toStdString() << " did not finish";
    return QString::fromUtf8(proc.readAllStandardOutput());
}

inline int PdfPages(const QString& path) {
    const auto m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                       .match(RunTool(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of one page, with runs of blanks made single.
inline QString PdfPageText(const QString& path, int page) {
    const QString p = QString::number(page);
    QString text = RunTool(QStringLiteral("pdftotext"),
                           {QStringLiteral("-f"), p, QStringLiteral("-l"), p, path, QStringLiteral("-")});
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// Success when the PDF file has pages and every word lies within the sheet's printable
// area (a quarter inch in from each edge); else each word outside it as "page N: word
// at X Y - X2 Y2 cm", from pdftotext's word boxes (in points).
inline ::testing::AssertionResult StaysInThePrintableArea(const QString& path) {
    if (PdfPages(path) < 1) return ::testing::AssertionFailure() << "no pages in " << path.toStdString();
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const PrintableArea area = Printer::AreaWithin({});
    QStringList past;
    int page = 0;
    const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    for (const QString& line : html.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("<page "))) ++page;
        const QRegularExpressionMatch m = word.match(line);
        if (!m.hasMatch()) continue;
        const auto cm = [&m](int n) { return m.captured(n).toDouble() * 2.54 / 72.0; };
        // A hundredth of a centimetre for the rounding of the boxes; the box of a line of
        // text reaches above its letters by a little more.
        if (cm(1) < area.left - 0.01 || cm(2) < area.top - 0.1 || cm(3) > area.left + area.width + 0.01 ||
            cm(4) > area.top + area.height + 0.01)
            past << QStringLiteral("page %1: %2 at %3 %4 - %5 %6 cm")
                        .arg(page)
                        .arg(m.captured(5))
                        .arg(cm(1), 0, 'f', 2)
                        .arg(cm(2), 0, 'f', 2)
                        .arg(cm(3), 0, 'f', 2)
                        .arg(cm(4), 0, 'f', 2);
    }
    if (past.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << past.join(QLatin1Char('\n')).toStdString();
}

}  // namespace fennick::test
