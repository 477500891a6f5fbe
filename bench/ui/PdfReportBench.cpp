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

// A report of the given type printed over and over to a PDF file, on a crusade of names.
void PrintToPdf(benchmark::State& state, void (*print)(App&, int&), int type, LastNames names) {
    QtPrinter printer;
    BenchApp b(kBenchRecords, &printer, names);
    SetDefaultInfo(b.app);
    b.app.settings.CrusadeName = QStringLiteral("Bench Crusade");
    PrinterChoice pdf;
    pdf.toPdf = true;
    pdf.pdfPath = b.dir.filePath(QStringLiteral("report.pdf"));
    b.dialogs.printerChoice = pdf;
    for (auto _ : state) {
        int t = type;
        print(b.app, t);
    }
    state.counters["names"] = b.app.view.ReportCount;
    state.counters["kB"] = double(QFileInfo(pdf.pdfPath).size()) / 1024;
}

void BM_AttendanceListToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintOneLineReport, 2, LastNames::Varied);
}
BENCHMARK(BM_AttendanceListToPdf)->Unit(benchmark::kMillisecond);

void BM_TeamAlphabeticalToPdf(benchmark::State& state) {
    PrintToPdf(state, PrintWCReport, 1, state.range(0) ? LastNames::Alike : LastNames::Varied);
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
