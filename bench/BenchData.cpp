/*
 * Builds the benchmark data and fixtures. Generate draws each field of one record from a seeded
 * Mersenne twister in a fixed order. BenchRecords can then overwrite the last names from a second
 * generator. WriteBenchDataFile encodes the records back to back into a file. BenchApp writes that
 * file into its temporary folder and opens it through an App wired to its own quiet services.
 * PrintOver runs a report repeatedly on such an App and records the names and pages.
 */
#include "BenchData.h"

#include "data/DataStore.h"
#include "data/InfoFile.h"

#include <QFile>

#include <random>
#include <stdexcept>

namespace fennick::bench {

namespace {

const char* const kLastNames[] = {
    "Smith",    "Johnson",   "Williams", "Brown",      "Jones",      "Garcia",   "Miller",  "Davis",       "Rodriguez",
    "Martinez", "Hernandez", "Lopez",    "Gonzalez",   "Wilson",     "Anderson", "Thomas",  "Taylor",      "Moore",
    "Jackson",  "Martin",    "Lee",      "Perez",      "Thompson",   "White",    "Harris",  "Sanchez",     "Clark",
    "Ramirez",  "Lewis",     "Robinson", "Walker",     "Young",      "Allen",    "King",    "Wright",      "Scott",
    "Torres",   "Nguyen",    "Hill",     "de la Cruz", "\xC1lvarez", "van Dyke", "O'Brien", "Johnsonville"};
const char* const kFirstNames[] = {"James",   "Mary",    "John",      "Patricia", "Robert",  "Jennifer", "Michael",
                                   "Linda",   "William", "Elizabeth", "David",    "Barbara", "Richard",  "Susan",
                                   "Joseph",  "Jessica", "Thomas",    "Sarah",    "Charles", "Karen",    "Maria",
                                   "Jos\xE9", "ana",     "Ed",        "Lee",      "Kim"};
const char* const kStreets[] = {"Oak St", "Elm St", "Pine Rd", "Maple Ave", "Cedar Ln", "Main St", "Hill Ct", "Bay Rd"};
const char* const kChurches[] = {"Baptist", "Catholic", "Methodist", "SDA", "Lutheran", "None", "", "Pentecostal"};
const char* const kAges[] = {"NIF", "Under 18", "18-29", "30-39", "40-49", "50-59", "60-69", "70+"};
const char* const kDates[] = {"1/5/98", "12/25/03", "3/1/26", "5/4/26", "10/9/26", "12:00AM", "0/0/00", "6/15/26"};
const char kLevels[] = " ABCDEFG";
const char kVisitLetters[] = "HPVTA";
const char kTimes[] = "abcd0123456789";

// Every field takes its draws from rng in the order written, so adding, removing or reordering a
// pick changes every later field and every later record.
AttendeeRecord Generate(std::mt19937& rng, int i) {
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    AttendeeRecord r;
    ClearRecord(r);
    r.RNum = QByteArray::number(i).rightJustified(4, '0');
    r.FName = kFirstNames[pick(std::size(kFirstNames))];
    r.LName = kLastNames[pick(std::size(kLastNames))];
    r.Address = QByteArray::number(1 + pick(3000)) + ' ' + kStreets[pick(std::size(kStreets))];
    // One address in forty becomes "Address Unknown" or empty.
    if (pick(40) == 0) r.Address = pick(2) ? "Address Unknown" : "";
    r.City = "Springfield";
    r.State = "IL";
    r.Zip = QByteArray::number(62700 + pick(200));
    r.Phone = "555-" + QByteArray::number(1000 + pick(9000));
    r.Age = kAges[pick(std::size(kAges))];
    QByteArray adv(".......");
    // Each of the seven positions independently gets the letter at the same index, one time in
    // five; otherwise it stays '.'.
    for (int k = 0; k < 7; ++k)
        if (pick(5) == 0) adv[k] = "NMRTPOI"[k];
    r.Advertising = adv;
    r.RelPref = kChurches[pick(std::size(kChurches))];
    r.IntLevel = QByteArray(1, kLevels[pick(8)]);
    QByteArray visits;
    // Zero to four codes of three characters each: a letter and a two-digit meeting 01 to 30, or
    // 'A' with a digit from 1 to 6 and one character of kTimes. Four codes make 12 characters, so
    // right(12) keeps them all.
    for (int k = pick(5); k > 0; --k) {
        const char letter = kVisitLetters[pick(5)];
        visits += letter;
        visits += letter == 'A' ? QByteArray(1, char('1' + pick(6))) + kTimes[pick(14)]
                                : QByteArray::number(1 + pick(kBenchLastMeeting)).rightJustified(2, '0');
    }
    r.Visits = visits.right(12);
    r.WorkerCode = QByteArray::number(pick(41)).rightJustified(2, '0');
    if (pick(3) == 0) r.Notes = "Called on " + QByteArray::number(1 + pick(28)) + " March; asked for literature";
    // Forty night slots; from a random start up to meeting 30, each night is marked '1' two times
    // in three, at index night minus one.
    QByteArray nights(40, '-');
    const int from = 1 + pick(kBenchLastMeeting);
    for (int n = from; n <= kBenchLastMeeting; ++n)
        if (pick(3) != 0) nights[n - 1] = '1';
    r.Attendance = nights;
    // Runs only once Attendance holds its final string.
    RecountAttendance(r);
    r.MailList = qint16(pick(4) == 0 ? 0 : 1);
    QByteArray decisions("---------");
    for (int k = 0; k < 9; ++k)
        if (pick(10) == 0) decisions[k] = char('1' + k);
    r.Decisions = decisions;
    r.Class = qint16(pick(4) == 0 ? 1 : 0);
    r.MapCode = "M" + QByteArray::number(pick(50));
    if (pick(5) == 0) r.BaptDate = kDates[pick(std::size(kDates))];
    r.CardPrinted = qint16(pick(3) == 0 ? -1 : 0);
    r.MarkToVisit = qint16(pick(10) == 0 ? 1 : 0);
    // Drawn last, so this one-in-fifty code replaces the worker code drawn above.
    if (pick(50) == 0) r.WorkerCode = "##";
    return r;
}

}  // namespace

int ScriptedDialogs::messageBox(const MessageBoxSpec& spec) {
    // A box with only an OK button answers OK before the script, so answerFor sees only boxes that
    // have other buttons.
    if (spec.buttons == Buttons::OK) return AnsOK;
    return answerFor ? answerFor(spec) : questionAnswer;
}

QList<AttendeeRecord> BenchRecords(int n, LastNames names) {
    // Fixed seeds give the same records on every call. Record numbers are 1 to n, zero-padded to
    // four digits, so record 7 gets "0007".
    std::mt19937 rng(2026);
    // Drawing alike names from a separate generator leaves rng's sequence untouched, so Alike
    // records differ from Varied ones only in LName.
    std::mt19937 alike(1999);  // apart, so that the other fields come out as with varied names
    QList<AttendeeRecord> out;
    out.reserve(n);
    for (int i = 1; i <= n; ++i) {
        out.append(Generate(rng, i));
        if (names != LastNames::Alike) continue;
        // The family name after the hyphen from the first three letters of three common
        // names: 44 x 44 x 44 of them, so few people share one.
        QByteArray last = "Vanderbilt-";
        // Three indexes such as Smith, Johnson and Garcia give "Vanderbilt-SmiJohGar"; a name
        // shorter than three letters, such as "Lee", goes in whole.
        for (int k = 0; k < 3; ++k) last += QByteArray(kLastNames[alike() % std::size(kLastNames)]).left(3);
        out.back().LName = last;
    }
    return out;
}

void WriteBenchDataFile(const QString& path, int n, LastNames names) {
    QByteArray all;
    all.reserve(qsizetype(n) * AttendeeRecord::Size);
    for (const AttendeeRecord& r : BenchRecords(n, names)) all.append(r.encode());
    QFile f(path);
    // Throws if the file cannot be opened or if fewer bytes are written than were encoded.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(all) != all.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

BenchApp::BenchApp(int n, Printer* otherPrinter, LastNames names)
    : app(Platform{dialogs, otherPrinter ? *otherPrinter : printer, sound, help, shell, store, clock, busy, files, network}) {
    if (!dir.isValid()) throw std::runtime_error("no temporary folder");
    app.program.ProgramDir = dir.path();
    app.program.DataFile = dir.filePath(QStringLiteral("bench.dta"));
    // The settings are set before the file is written and opened.
    app.settings.LastMeeting = kBenchLastMeeting;
    app.settings.PrintCutOff = 3;
    app.settings.TotalAttendNum = 5;
    WriteBenchDataFile(app.program.DataFile, n, names);
    OpenDataFile(app);
}

void PrintOver(benchmark::State& state, void (*print)(App&, int&), int type, LastNames names) {
    BenchApp b(kBenchRecords, nullptr, names);
    SetDefaultInfo(b.app);
    b.app.settings.CrusadeName = QStringLiteral("Bench Crusade");
    b.dialogs.printerChoice = PrinterChoice();
    int pages = 0;
    for (auto _ : state) {
        b.printer.clearDocuments();
        // A fresh copy each run, since print takes the type by reference and may change it.
        int t = type;
        print(b.app, t);
        // Only the first recorded document's pages count; none recorded gives 0, and the run is
        // then skipped with an error.
        pages = b.printer.documents().isEmpty() ? 0 : b.printer.documents().front().pageCount;
    }
    if (pages == 0) state.SkipWithError("nothing printed");
    state.counters["names"] = b.app.view.ReportCount;
    state.counters["pages"] = pages;
}

}  // namespace fennick::bench
