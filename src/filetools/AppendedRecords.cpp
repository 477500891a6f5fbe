#include "filetools/AppendedRecords.h"

#include "data/App.h"
#include "data/BulkWrite.h"
#include "data/CrusadeFiles.h"
#include "data/DataStore.h"
#include "data/FixFiles.h"
#include "data/InfoFile.h"
#include "data/ListedEntries.h"
#include "data/Messages.h"
#include "data/Text.h"
#include "mainwindow/MainLifecycle.h"
#include "platform/Busy.h"
#include "platform/Files.h"
#include "views/Indexes.h"

#include <algorithm>

namespace fennick {

namespace {

// A registration number as records are matched by it: its four characters upper-cased,
// packed into a whole number (a cheap key for the tables of a command over thousands of
// records); 0 for a record without a number.
quint64 NumberKey(QByteArrayView number) {
    if (std::all_of(number.begin(), number.end(), [](char c) { return c == ' '; })) return 0;
    quint64 key = 1;
    for (const char c : number) key = key << 8 | static_cast<unsigned char>(AnsiUpper(c));
    return key;
}
quint64 NumberKey(const AttendeeRecord& r) {
    return NumberKey(r.RNum.view());
}

// A field's text without the blanks around it, not copied.
QByteArrayView Trimmed(QByteArrayView v) {
    while (!v.empty() && v.front() == ' ') v = v.sliced(1);
    while (!v.empty() && v.back() == ' ') v.chop(1);
    return v;
}

// Two texts alike letter for letter, case aside (Windows-1252 letters included). The
// same-person test runs for every record a command brings in, so nothing is copied.
bool SameLetters(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (AnsiUpper(a[i]) != AnsiUpper(b[i])) return false;
    return true;
}

// Upper-cased names without the blanks around them: the key of a person's names.
QByteArray NamesKey(const AttendeeRecord& r) {
    return AnsiUpper(r.LName.trimmed()) + '\0' + AnsiUpper(r.FName.trimmed());
}

// The same of names as the record of numbers given keeps them.
QByteArray GivenNamesKey(QByteArrayView last, QByteArrayView first) {
    return AnsiUpper(NumbersFileName(last)) + '\0' + AnsiUpper(NumbersFileName(first));
}
QByteArray GivenNamesKey(const AttendeeRecord& r) {
    return GivenNamesKey(r.LName.view(), r.FName.view());
}

// The key of the number a record holds in its source, as the record of numbers given
// keeps it.
quint64 SourceKey(const AttendeeRecord& r) {
    return NumberKey(NumbersFileText(r.RNum.view()));
}

// Whether two fields hold the same text, blanks around it and case aside.
template <int N>
bool Same(const FixedText<N>& a, const FixedText<N>& b) {
    return SameLetters(Trimmed(a.view()), Trimmed(b.view()));
}

// Whether a record gives its age group: not blank, "NIF" (not in file) or "Unknown".
bool AgeGiven(const FixedText<10>& age) {
    const QByteArrayView a = Trimmed(age.view());
    return !a.empty() && !SameLetters(a, "NIF") && !SameLetters(a, "Unknown");
}

QString Names(const AttendeeRecord& r) {
    return FromAnsi(r.LName.trimmed()) + QStringLiteral(", ") + FromAnsi(r.FName.trimmed());
}

// "0042  Door, Bob"
QString Listed(const QByteArray& number, const AttendeeRecord& r) {
    return FromAnsi(number) + QStringLiteral("  ") + Names(r);
}

// "No record was updated." / "1 record was added:" / "3 records were added:", with every
// entry of the list that follows.
QString Count(int n, const QString& done, const QStringList& list = {}) {
    if (n == 0) return QStringLiteral("No record was ") + done + QStringLiteral(".");
    return (n == 1 ? QStringLiteral("1 record was ") : QStringLiteral("%1 records were ").arg(n)) + done +
           (list.isEmpty() ? QStringLiteral(".") : QStringLiteral(":") + ListedEntries(list, list.size()));
}

// While it lives, the repair pass leaves how it failed in MsgText without a box of its own.
class KeptRepairFailure {
public:
    explicit KeptRepairFailure(Messages& msg) : msg_(msg), before_(msg.KeepRepairFailure) {
        msg_.KeepRepairFailure = true;
    }
    ~KeptRepairFailure() { msg_.KeepRepairFailure = before_; }
    KeptRepairFailure(const KeptRepairFailure&) = delete;
    KeptRepairFailure& operator=(const KeptRepairFailure&) = delete;

private:
    Messages& msg_;
    bool before_;
};

}  // namespace

const QList<BringInCommand>& BringInCommands() {
    static const QList<BringInCommand> commands = [] {
        QList<BringInCommand> list;
        for (const CrusadeFileCommand& c : CrusadeFileCommands())
            if (c.bringsIn != RecordSource::None) list.append({c.item, CommandCaption(c), c.bringsIn, c.run});
        return list;
    }();
    return commands;
}

QString FullFileWhy() {
    return QStringLiteral("the data file holds %1 records, the most Fennick can keep").arg(kMaxRecords);
}

bool SameNames(const AttendeeRecord& a, const AttendeeRecord& b) {
    return Same(a.FName, b.FName) && Same(a.LName, b.LName);
}

bool SamePerson(const AttendeeRecord& a, const AttendeeRecord& b) {
    return !a.RNum.isBlank() && SameLetters(a.RNum.view(), b.RNum.view()) && SameNames(a, b);
}

bool Alike(const AttendeeRecord& a, const AttendeeRecord& b) {
    return SameNames(a, b) && Same(a.Address, b.Address) && Same(a.City, b.City) && Same(a.State, b.State) &&
           Same(a.Zip, b.Zip) && Same(a.Phone, b.Phone) && Same(a.Email, b.Email) &&
           (!AgeGiven(a.Age) || !AgeGiven(b.Age) || Same(a.Age, b.Age)) &&
           (a.BirthDate.isBlank() || b.BirthDate.isBlank() || Same(a.BirthDate, b.BirthDate));
}

void BringingIn::People::index(qint32 n) {
    const AttendeeRecord& r = records[n - 1];
    if (r.isDeleted()) return;
    if (const quint64 number = NumberKey(r); number != 0) byNumber[number].append(n);
    byNames[NamesKey(r)].append(n);
}

void BringingIn::People::unindexNames(qint32 n) {
    const auto it = byNames.find(NamesKey(records[n - 1]));
    if (it != byNames.end()) it->removeOne(n);
}

bool BringingIn::People::holds(const AttendeeRecord& rec) const {
    return byNumber.contains(NumberKey(rec));
}

qint32 BringingIn::People::find(const AttendeeRecord& rec) const {
    const quint64 number = NumberKey(rec);
    if (number == 0) return 0;
    for (const qint32 n : byNumber.value(number))
        if (SamePerson(rec, records[n - 1])) return n;
    const auto it = given.constFind(SourceKey(rec));
    if (it == given.cend()) return 0;
    const QByteArray names = GivenNamesKey(rec);
    for (const Given& g : *it) {
        if (g.names != names) continue;
        if (g.n) return g.n;
        // The number given, as long as it still holds those names: a run cut off after the
        // line was kept and before the record was written gave it to nobody.
        for (const qint32 n : byNumber.value(NumberKey(g.number)))
            if (GivenNamesKey(records[n - 1]) == names) return n;
    }
    return 0;
}

QByteArray BringingIn::People::givenToNobody(const AttendeeRecord& rec) const {
    const auto it = given.constFind(SourceKey(rec));
    if (it == given.cend()) return {};
    const QByteArray names = GivenNamesKey(rec);
    for (const Given& g : *it)
        if (!g.number.isEmpty() && g.names == names && byNumber.value(NumberKey(g.number)).isEmpty()) return g.number;
    return {};
}

QList<qint32> BringingIn::People::alike(const AttendeeRecord& rec, qint32 onFile) const {
    QList<qint32> out;
    for (const qint32 n : byNames.value(NamesKey(rec)))
        if (n <= onFile && Alike(rec, records[n - 1])) out << n;
    return out;
}

BringingIn::BringingIn(App& app, BulkWrite& writes, const QList<AttendeeRecord>& incoming, RecordSource source)
    : app_(app),
      writes_(writes),
      source_(source),
      numbers_(app.program.DataFile),
      reservedBefore_(app.settings.ReservedNumber) {
    people_.records = ReadAllRecords(app);
    onFileAtStart_ = qint32(people_.records.size());
    people_.byNumber.reserve(onFileAtStart_);
    people_.byNames.reserve(onFileAtStart_ + incoming.size());
    for (qint32 n = 1; n <= onFileAtStart_; ++n) people_.index(n);
    for (const NumberGiven& g : numbers_.lines()) {
        given_.insert(NumberKey(g.here));
        if (const quint64 source = NumberKey(g.source); source != 0)
            people_.given[source].append({GivenNamesKey(g.lastName, g.firstName), g.here, 0});
    }
    toCome_.reserve(incoming.size());
    for (const AttendeeRecord& r : incoming)
        if (!r.isDeleted() && NumberKey(r) != 0) ++toCome_[NumberKey(r)];
}

void BringingIn::reach(const AttendeeRecord& rec) {
    const auto it = toCome_.find(NumberKey(rec));
    if (it != toCome_.end() && --*it == 0) toCome_.erase(it);
}

qint32 BringingIn::samePerson(const AttendeeRecord& rec) const {
    return people_.find(rec);
}

namespace {

// How messages name a source: where its records hold their numbers, and its side in a
// question that shows a record of it beside one here.
struct SourceWords {
    const char* where;
    const char* side;
};
SourceWords WordsFor(RecordSource source) {
    switch (source) {
        case RecordSource::OtherComputer:
            return {"on the other computer", "Other computer"};
        case RecordSource::OtherCrusade:
            return {"in the other crusade", "Other crusade"};
        case RecordSource::Backup:
            return {"in the backup", "Backup"};
        case RecordSource::TextFile:
            return {"in the text file", "Text file"};
        case RecordSource::None:
            break;
    }
    return {"where it came from", "Brought in"};
}

}  // namespace

QString BringingIn::from() const {
    return QLatin1String(WordsFor(source_).where);
}

QString BringingIn::theirSide() const {
    return QLatin1String(WordsFor(source_).side);
}

QString BringingIn::ourSide() const {
    return source_ == RecordSource::OtherComputer ? QStringLiteral("This computer") : QStringLiteral("This crusade");
}

namespace {

// A record as a question about it shows it: team, number (or that it has none), names,
// and what else tells who it is.
QString Shown(const AttendeeRecord& r) {
    QStringList details;
    for (const QByteArray& f :
         {r.Address.trimmed(), (r.City.trimmed() + ' ' + r.State.trimmed() + ' ' + r.Zip.trimmed()).trimmed(),
          r.Phone.trimmed(), r.Email.trimmed()})
        if (!f.isEmpty()) details << FromAnsi(f);
    return FromAnsi(r.WorkerCode.bytes()) + QStringLiteral("  ") +
           (r.RNum.isBlank() ? QStringLiteral("(no number)") : FromAnsi(r.RNum.bytes())) + QStringLiteral("  ") +
           Names(r) + (details.isEmpty() ? QString() : QStringLiteral("  ") + details.join(QStringLiteral(", ")));
}

}  // namespace

qint32 BringingIn::askAlike(const AttendeeRecord& rec, const std::function<QString(const QString& here)>& yesDoes,
                            OnYes onYes) {
    for (const qint32 n : people_.alike(rec, onFileAtStart_)) {
        const AttendeeRecord& here = record(n);
        const QString text = QStringLiteral("Found a Record Like One on File Under Another Number: ") + NewLine +
                             theirSide() + QStringLiteral(":  ") + Shown(rec) + NewLine + ourSide() +
                             QStringLiteral(":  ") + Shown(here) + NewLine + NewLine +
                             QStringLiteral("Is this the same person? ") + yesDoes(named(n)) +
                             QStringLiteral(" No keeps them two people.");
        if (app_.dialogs().messageBox({text, Buttons::YesNo, Icon::Question, std::nullopt, 2, {}, onYes}) == AnsYes)
            return n;
    }
    return 0;
}

QString BringingIn::named(qint32 n) const {
    // A record on file without a number is named by its place.
    const QByteArray number = record(n).RNum.bytes();
    return NumberKey(number) == 0 ? QStringLiteral("record %1, which has no number").arg(n) : FromAnsi(number);
}

QString BringingIn::sameAs(const AttendeeRecord& rec, qint32 n) const {
    if (addedByThisRun(n))
        return QStringLiteral("the same person as ") + named(n) + QStringLiteral(", added before it");
    if (NumberKey(record(n)) != 0 && NumberKey(record(n)) == NumberKey(rec)) return kAlreadyOnFile;
    return kAlreadyOnFile + QStringLiteral(" as ") + named(n);
}

BringingIn::Plan BringingIn::plan(const QList<AttendeeRecord>& records) const {
    Plan plan;
    People people = people_;
    for (const AttendeeRecord& r : records) {
        if (r.isDeleted()) {
            ++plan.deleted;
            continue;
        }
        const bool newNumber = needsNumber(people, r);
        if (const qint32 n = people.find(r)) {
            ++(n > onFileAtStart_ ? plan.twice : plan.onFile);
            continue;
        }
        ++plan.added;
        if (!people.alike(r, onFileAtStart_).isEmpty()) ++plan.alike;
        // The number it would be given is one no later record holds: it matters to none but
        // a later record of its number and names.
        people.records.append(r);
        const qint32 n = qint32(people.records.size());
        if (newNumber) {
            people.records.last().RNum = QByteArray();
            if (SourceKey(r) != 0) people.given[SourceKey(r)].append({GivenNamesKey(r), QByteArray(), n});
        }
        people.index(n);
    }
    return plan;
}

qint32 BringingIn::holder(const AttendeeRecord& rec) const {
    const qint32 n = people_.byNumber.value(NumberKey(rec)).value(0);
    return addedByThisRun(n) ? 0 : n;
}

bool BringingIn::needsNumber(const People& people, const AttendeeRecord& rec) const {
    return NumberKey(rec) == 0 || people.holds(rec) || RegNumberOnFile(app_, rec.RNum.bytes());
}

bool BringingIn::needsNumber(const AttendeeRecord& rec) const {
    return needsNumber(people_, rec);
}

bool BringingIn::numberKept(const QByteArray& number) const {
    const quint64 key = NumberKey(number);
    return toCome_.contains(key) || given_.contains(key);
}

QByteArray BringingIn::numberGivenBefore(const AttendeeRecord& rec) const {
    const QByteArray number = people_.givenToNobody(rec);
    if (number.isEmpty() || toCome_.contains(NumberKey(number)) || RegNumberOnFile(app_, number)) return {};
    return number;
}

QByteArray BringingIn::numberFor(const AttendeeRecord& rec) {
    if (!needsNumber(rec)) return rec.RNum.bytes();
    if (QByteArray before = numberGivenBefore(rec); !before.isEmpty()) return before;
    const qint16 reserved = app_.settings.ReservedNumber;
    const QByteArray number = StepRegNumber(app_, nullptr, [this](const QByteArray& n) { return numberKept(n); });
    app_.settings.ReservedNumber = reserved;
    return number;
}

bool BringingIn::full() const {
    return app_.crusade.RecCount >= kMaxRecords;
}

bool BringingIn::update(qint32 n, const AttendeeRecord& rec, const QString& how) {
    const AttendeeRecord& before = record(n);
    // A record already as rec has it (a run again) is not counted as updated.
    if (rec == before) return true;
    if (!writes_.write(n, rec)) return false;
    const bool renamed = !SameNames(before, rec);
    QString entry = Listed(rec.RNum.bytes(), rec) + QStringLiteral(": ") + how;
    if (renamed) entry += QStringLiteral("; it held ") + Names(before) + QStringLiteral(" before");
    // A person the source holds twice updates one record: it is counted and listed once.
    if (const auto at = updatedAt_.constFind(n); at != updatedAt_.cend()) {
        updated_[*at] = entry;
    } else {
        updatedAt_.insert(n, updated_.size());
        updated_ << entry;
    }
    // The names' index changes only with the names (most updates are a night's mark).
    if (renamed) people_.unindexNames(n);
    people_.records[n - 1] = rec;
    if (renamed) people_.byNames[NamesKey(rec)].append(n);
    return true;
}

QString BringingIn::whyNewNumber(const AttendeeRecord& rec) const {
    if (NumberKey(rec) == 0) return QStringLiteral("it had no number");
    if (!needsNumber(rec)) return QString();
    const qint32 at = people_.byNumber.value(NumberKey(rec)).value(0);
    return QStringLiteral("its own number\u00A0") + FromAnsi(rec.RNum.bytes()) + QStringLiteral(" is held by ") +
           (at ? Names(record(at)) : QStringLiteral("a name kept while the crusade's folder was gone"));
}

bool BringingIn::append(const AttendeeRecord& theirs, bool withEntry) {
    const qint32 n = app_.crusade.RecCount + 1;
    // A name added whose writing was refused while the crusade's folder was gone is kept
    // there: it is not written over.
    if (app_.crusade.file.kept(n)) {
        writes_.stopAt(theirs, QStringLiteral("record %1, after the last, holds a name not written while the crusade's "
                                              "folder was gone: save that name first")
                                   .arg(n));
        return false;
    }
    AttendeeRecord rec = theirs;
    const qint16 reserved = app_.settings.ReservedNumber;
    // Who holds its number, for the closing message, before it is given another.
    const QString why = whyNewNumber(theirs);
    if (const QByteArray before = why.isEmpty() ? QByteArray() : numberGivenBefore(theirs); !before.isEmpty()) {
        // A run cut off after it gave him this number and before it wrote him.
        rec.RNum = before;
    } else if (!why.isEmpty()) {
        if (!GiveNextNumber(app_, writes_, rec, [this](const QByteArray& n) { return numberKept(n); })) return false;
        // The number given is on the disk before the record is: a run cut off between the
        // two leaves a line whose number holds nobody of those names, which names nobody.
        const FileResult kept =
            numbers_.add(app_, {rec.RNum.bytes(), theirs.RNum.bytes(), theirs.LName.bytes(), theirs.FName.bytes()});
        if (!kept.ok()) {
            app_.settings.ReservedNumber = reserved;
            writes_.stopAt(theirs,
                           QStringLiteral("the number it was to be given could not be kept: ") + kept.description);
            return false;
        }
        given_.insert(NumberKey(rec));
    }
    if (!writes_.write(n, rec)) {
        // No record holds the number drawn: the next run may give it.
        app_.settings.ReservedNumber = reserved;
        return false;
    }
    if (withEntry) {
        CurrentView& v = app_.view;
        v.ReportIndex.resize(v.ReportCount + 1);
        AppendEntry(v, rec, LName5(rec) + FName2(rec), n);
        v.ReportCount = qint16(v.ReportIndex.size() - 1);
    }
    // Record n stands at place n of the list.
    people_.records.resize(n - 1);
    people_.records.append(rec);
    people_.index(n);
    if (!why.isEmpty() && SourceKey(theirs) != 0)
        people_.given[SourceKey(theirs)].append({GivenNamesKey(theirs), rec.RNum.bytes(), 0});
    if (NumberKey(theirs) == 0) ++addedWithoutNumber_;
    added_ << Listed(rec.RNum.bytes(), rec) + (why.isEmpty() ? QString() : QStringLiteral(": ") + why);
    return true;
}

void BringingIn::addUnlessOnFile(const AttendeeRecord& rec, const QString& where) {
    reach(rec);
    if (const qint32 same = samePerson(rec)) {
        leaveOut(rec, where + sameAs(rec, same));
    } else if (stopped()) {
        notReached(rec);
    } else if (const qint32 alike = askAlike(
                   rec,
                   [](const QString& here) {
                       return QStringLiteral("Yes leaves it out as ") + here +
                              QStringLiteral("; it is added as another person otherwise.");
                   },
                   OnYes::Keeps)) {
        leaveOut(rec, where + sameAs(rec, alike) + QStringLiteral(", as answered"));
    } else if (full()) {
        leaveOut(rec, where + FullFileWhy());
    } else {
        append(rec, true);
    }
}

bool BringingIn::stopped() const {
    return writes_.stopped();
}

void BringingIn::notReached(const AttendeeRecord& rec) {
    writes_.notReached(rec);
}

void BringingIn::leaveOut(const AttendeeRecord& rec, const QString& why) {
    // Its number is the source's: the number here of a record added may be the same.
    leaveOut(Names(rec) + QStringLiteral(" (") +
             (NumberKey(rec) == 0 ? QStringLiteral("no number") : FromAnsi(rec.RNum.bytes())) + u' ' + from() +
             QStringLiteral("): ") + why);
}

void BringingIn::leaveOut(const QString& entry) {
    leftOut_ << entry;
}

void BringingIn::finish() {
    writes_.step(QStringLiteral("The registration numbers given could not be kept in the settings file."), [&] {
        if (app_.settings.ReservedNumber != reservedBefore_) SaveInfoFile(app_);
    });
}

QString BringingIn::closing(const QString& opening, bool countUpdates, const QStringList& notes,
                            const QString& rerun) const {
    QStringList parts;
    if (!opening.isEmpty()) parts << opening;
    const QString added = Count(int(added_.size()), QStringLiteral("added"), added_);
    parts << (countUpdates ? Count(int(updated_.size()), QStringLiteral("updated"), updated_) + NewLine + added
                           : added);
    if (!leftOut_.isEmpty()) parts << Count(int(leftOut_.size()), QStringLiteral("left out"), leftOut_);
    parts << notes;
    if (const QString report = writes_.report(QString()); !report.isEmpty()) parts << report;
    QString advice = rerun;
    if (addedWithoutNumber_ > 0)
        advice += (advice.isEmpty() ? QString() : NewLine) +
                  QStringLiteral(
                      "A name added that had no number is asked about when it is brought in again: only "
                      "its likeness tells that it is the one added now.");
    if (full())
        advice += (advice.isEmpty() ? QString() : NewLine) +
                  QStringLiteral(
                      "Until the data file has room, running it again adds none of the records left out because it "
                      "is full.");
    parts << advice;
    parts.removeAll(QString());
    return parts.join(NewLine + NewLine);
}

QString MissingRecordQuestion(const BringingIn& in, const AttendeeRecord& rec, const QByteArray& number) {
    QString text = QStringLiteral("Found Missing Record: ") + NewLine + FromAnsi(rec.WorkerCode.bytes()) +
                   QStringLiteral("  ") + FromAnsi(rec.RNum.bytes()) + QStringLiteral("  ") +
                   FromAnsi(rec.LName.trimmed()) + QStringLiteral(", ") + FromAnsi(rec.FName.bytes()) + NewLine +
                   FromAnsi(rec.Attendance.bytes()) + NewLine + NewLine;
    if (QString why = in.whyNewNumber(rec); !why.isEmpty()) {
        why[0] = why[0].toUpper();
        text += why + QStringLiteral(": it is added as ") + FromAnsi(number) + QStringLiteral(".") + NewLine + NewLine;
    }
    return text + QStringLiteral("Add this record to the main file?");
}

bool GiveNextNumber(App& app, BulkWrite& writes, AttendeeRecord& rec,
                    const std::function<bool(const QByteArray&)>& kept) {
    QString why;
    const QByteArray number = StepRegNumber(app, &why, kept);
    if (number.isEmpty()) {
        writes.stopAt(rec, why.replace(NewLine, QStringLiteral(" ")));
        return false;
    }
    rec.RNum = number;
    return true;
}

bool RepairAndShowAlphabetical(App& app, BulkWrite& writes, MainScreen& form) {
    BusyGuard busy(app.platform.busy);
    bool repaired = false;
    // How the pass failed goes into the command's one closing message.
    app.msg.MsgText.clear();
    bool ran = false;
    {
        const KeptRepairFailure kept(app.msg);
        ran = writes.step(QStringLiteral("The repair pass did not run to its end."),
                          [&] { repaired = app.hooks.fixFiles ? app.hooks.fixFiles() : FixFiles(app); });
    }
    if (ran && !repaired)
        writes.stepFailed(app.msg.MsgText.isEmpty() ? QStringLiteral("The repair pass did not run to its end.")
                                                    : app.msg.MsgText);
    writes.step(QStringLiteral("The main window could not show the names."), [&] {
        IndexAlpha(app);
        ShowCurrentRecord(app, form);
    });
    return repaired;
}

}  // namespace fennick
