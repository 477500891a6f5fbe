// The record merge of a second desk's 9,999 records into the 9,999 of the loaded file,
// everybody there marked at its last meeting, so that every record is looked up and
// written (the repair pass not included), with varied last names (argument 0) and with
// last names alike in their first eleven letters (1). Should take under 1 s.

#include "BenchData.h"
#include "attendance/AttendanceMarks.h"
#include "attendance/AttendanceMerge.h"
#include "data/BulkWrite.h"
#include "data/Errors.h"
#include "filetools/AppendedRecords.h"

#include <benchmark/benchmark.h>

namespace fennick::bench {
namespace {

void BM_MergeAttendance(benchmark::State& state) {
    const LastNames names = state.range(0) ? LastNames::Alike : LastNames::Varied;
    BenchApp b(kBenchRecords, nullptr, names);
    const int night = kBenchLastMeeting + 1;
    // Two marks in turn, so that every run changes every record it finds.
    QList<AttendeeRecord> marked[2] = {BenchRecords(kBenchRecords, names), BenchRecords(kBenchRecords, names)};
    for (int i = 0; i < 2; ++i)
        for (AttendeeRecord& r : marked[i]) {
            QByteArray a = NormalisedAttendance(r.Attendance.bytes());
            MarkNight(a, night, i == 0 ? 'V' : char('0' + night % 10));
            SetAttendance(r, a);
        }
    int updated = 0, run = 0;
    for (auto _ : state) {
        const QList<AttendeeRecord>& other = marked[run++ % 2];
        BulkWrite writes(b.app, QStringLiteral("Merge Attendance Updates"), kSourceFennick3);
        BringingIn in(b.app, writes, other, RecordSource::OtherComputer);
        MergeRecords(b.app, other, night, true, in);
        updated = in.updated();
    }
    if (updated < kBenchRecords * 9 / 10) state.SkipWithError("records were not found");
    state.counters["updated"] = updated;
}
BENCHMARK(BM_MergeAttendance)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fennick::bench
