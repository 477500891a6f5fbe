// The printed statistics page for real: through the Qt printer to a PDF file, read back
// with pdfinfo and pdftotext.

#include "../StatsFixture.h"
#include "data/DataStore.h"
#include "platform/ui/QtPrinter.h"
#include "statistics/Stats.h"
#include "statistics/TeamStats.h"

#include <QProcess>
#include <QRegularExpression>

namespace fennick::test {
namespace {

// Runs program with args and waits up to 30 seconds, then returns only its standard output,
// decoded as UTF-8. A tool that does not finish adds a failure, and the test goes on with whatever
// output was read.
QString RunTool(const QString& program, const QStringList& args) {
    QProcess proc;
    proc.start(program, args);
    EXPECT_TRUE(proc.waitForFinished(30000)) << program.toStdString() << " did not finish";
    return QString::fromUtf8(proc.readAllStandardOutput());
}

// Prints the statistics page through the real Qt printer into a PDF file, then checks the file's
// page count and the text pdftotext extracts from it.
TEST(StatsPrintoutPdf, TheStatisticsPagePrintsToAPdfFile) {
    QtPrinter printer;
    TestApp t(&printer);
    App& app = t.app;
    app.program.DataFile = t.path(QStringLiteral("stats.dta"));
    WriteDataFile(app.program.DataFile, StatsRecords());
    OpenDataFile(app);
    SetStatsVocabulary(app, 12);
    PrinterChoice pdf;
    pdf.toPdf = true;
    pdf.pdfPath = t.path(QStringLiteral("stats.pdf"));
    pdf.copies = 2;  // two copies of the one page
    // This is set before Stats runs, so the print choice the command asks for is this PDF file
    // with two copies.
    t.dialogs.print(pdf);

    Stats(app, kStatsPrinted);

    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf.pdfPath});
    const auto pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    // Two copies of a one-page report give two pages in the file.
    EXPECT_EQ(pages.captured(1).toInt(), 2);
    QString text = RunTool(QStringLiteral("pdftotext"), {pdf.pdfPath, QStringLiteral("-")});
    // pdftotext splits the page into lines and columns. Folding every run of whitespace into one
    // space lets each phrase below match across those breaks.
    text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const char* expected : {"Spring Statistical Report", "Monday, March 9, 2026", "Total Names: 15",
                                 "Religious Preference", "Advertising Information", "Avg Baptism Age:",
                                 "NOTES: Active Names are those who have attended 4 or more meetings."})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << " not in " << text.toStdString();
    // Printing must not have shown any message to the user.
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

// The visitation report must fit on one page, even with a long crusade name and two long team
// names that differ only near their ends.
TEST(StatsPrintoutPdf, TheVisitationPagePrintsToAPdfFile) {
    QtPrinter printer;
    TestApp t(&printer);
    App& app = t.app;
    app.program.DataFile = t.path(QStringLiteral("teams.dta"));
    WriteDataFile(app.program.DataFile, TeamRecords());
    OpenDataFile(app);
    SetStatsVocabulary(app, 5);
    SetTeamVocabulary(app);
    // A title condensed to end before the date; two long names cut alike but for their end.
    app.settings.CrusadeName = QStringLiteral("Springfield Seventh-day Adventist Spring Crusade");
    app.settings.TeamNames[20] = QStringLiteral("Springfield Seventh-day Adventist Church Team 20:555-0120");
    app.settings.TeamNames[21] = QStringLiteral("Springfield Seventh-day Adventist Church Team 21:555-0121");
    PrinterChoice pdf;
    pdf.toPdf = true;
    pdf.pdfPath = t.path(QStringLiteral("teams.pdf"));
    t.dialogs.print(pdf);

    TeamStats(app, kStatsPrinted);

    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf.pdfPath});
    // The $ anchor requires a count of exactly 1, not a number that merely starts with 1.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"), QRegularExpression::MultilineOption)))
        << info.toStdString();
    QString text = RunTool(QStringLiteral("pdftotext"), {pdf.pdfPath, QStringLiteral("-")});
    text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    // The two team names print cut at their start, and the kept ends still tell team 20 from team
    // 21. These phrases hold the ellipsis, so they are read with fromUtf8 below, not with
    // fromLatin1 as in the first test.
    for (const char* expected : {"Springfield Seventh-day Adventist Spring Crusade Visitation Report", "Smith Team",
                                 "\u2026Team 20", "\u2026Team 21", "Total Names: 10", "Total visits: 7/ 70%",
                                 "Current Names are those who have attended one of the last 3 meetings."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " not in " << text.toStdString();
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

}  // namespace
}  // namespace fennick::test
