// Printouts of 9,999 names on the recording printer, once with varied last names and once
// with last names alike in their first eleven letters ("Vanderbilt-…"), which a printout
// keeps apart wherever it cuts one: the team reports (Alphabetical by Team, Attendance by
// Team, Master List by Teams) and the master lists, each with its view built. The second
// argument is 0 for varied names, 1 for alike ones. Each report should take well under a
// second, alike names not half as long again as varied ones.

#include "BenchData.h"
#include "printing/OneLineReports.h"
#include "printing/TeamReports.h"

#include <benchmark/benchmark.h>

namespace fennick::bench {
namespace {

LastNames NamesOf(const benchmark::State& state) {
    return state.range(1) ? LastNames::Alike : LastNames::Varied;
}

// Types 1, 2 and 4: Alphabetical by Team, Attendance by Team, Master List by Teams.
void BM_TeamReport(benchmark::State& state) {
    PrintOver(state, PrintWCReport, int(state.range(0)), NamesOf(state));
}
BENCHMARK(BM_TeamReport)->ArgsProduct({{1, 2, 4}, {0, 1}})->Apply([](auto* b) { Timed(b); });

// Types 1 and 2: the master alphabetical and attendance lists.
void BM_MasterListPrinted(benchmark::State& state) {
    PrintOver(state, PrintOneLineReport, int(state.range(0)), NamesOf(state));
}
BENCHMARK(BM_MasterListPrinted)->ArgsProduct({{1, 2}, {0, 1}})->Apply([](auto* b) { Timed(b); });

}  // namespace
}  // namespace fennick::bench
