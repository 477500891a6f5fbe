// The master attendance list over 9,999 names printed for real: through the Qt printer
// to a PDF file, on the offscreen platform. It should take under three seconds. So should
// Alphabetical by Team, with varied last names (argument 0) and with last names alike in
// their first eleven letters (1), which the report keeps apart where it cuts them.

#include "../BenchData.h"
#include "data/InfoFile.h"
#include "platform/ui/QtPrinter.h"
#include "printing/OneLineReports.h"
#include "printing/TeamReports.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace fennick::bench {
namespace {

void BM_AttendanceListToPdf(benchmark::State& state) {
    QtPrinter printer;
    BenchApp b(kBenchRecords, &printer);
    SetDefaultInfo(b.app);
    b.app.settings.CrusadeName = QStringLiteral("Bench Crusade");
    PrinterChoice pdf;
    pdf.toPdf = true;
    pdf.pdfPath = b.dir.filePath(QStringLiteral("attendance.pdf"));
    b.dialogs.printerChoice = pdf;
    for (auto _ : state) {
        int type = 2;
        PrintOneLineReport(b.app, type);
    }
    state.counters["names"] = b.app.view.ReportCount;
    state.counters["kB"] = double(QFileInfo(pdf.pdfPath).size()) / 1024;
}
BENCHMARK(BM_AttendanceListToPdf)->Unit(benchmark::kMillisecond);

void BM_TeamAlphabeticalToPdf(benchmark::State& state) {
    QtPrinter printer;
    BenchApp b(kBenchRecords, &printer, state.range(0) ? LastNames::Alike : LastNames::Varied);
    SetDefaultInfo(b.app);
    b.app.settings.CrusadeName = QStringLiteral("Bench Crusade");
    PrinterChoice pdf;
    pdf.toPdf = true;
    pdf.pdfPath = b.dir.filePath(QStringLiteral("team.pdf"));
    b.dialogs.printerChoice = pdf;
    for (auto _ : state) {
        int type = 1;
        PrintWCReport(b.app, type);
    }
    state.counters["kB"] = double(QFileInfo(pdf.pdfPath).size()) / 1024;
}
BENCHMARK(BM_TeamAlphabeticalToPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fennick::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
