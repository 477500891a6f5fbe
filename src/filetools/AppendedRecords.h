#pragma once
// What the commands that bring records in from elsewhere (Merge Attendance Updates, Merge
// Files, Compare, Import from Text File) share: the one list of them, the one rule of who a
// record brought in is, the records on file they match against, the numbers they give and
// the record they keep of them, their writes, the account of what became of each record
// for their one closing message, and the repair pass after them.

#include "data/AttendeeRecord.h"
#include "data/NumbersGiven.h"
#include "filetools/CrusadeFileCommands.h"
#include "platform/Dialogs.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace fennick {

class App;
class BulkWrite;
class MainScreen;

// A command that brings records in, as the main window's menu runs it: a row of
// CrusadeFileCommands() that takes records from somewhere.
struct BringInCommand {
    using Source = RecordSource;
    const char* item;  // the menu item ("mnuMerge")
    QString name;      // as the menu and its closing message name it ("Merge Files")
    Source source;
    void (*run)(App& app, MainScreen& form);
};

// Why a record is left out: the same person is on file, or the data file is full.
inline const QString kAlreadyOnFile = QStringLiteral("the same person is already on file");
QString FullFileWhy();

// Every command that brings records in, in the order of the menus.
const QList<BringInCommand>& BringInCommands();

// Whether a and b hold the same first and last names, blanks around them and case aside
// (Windows-1252 letters included).
bool SameNames(const AttendeeRecord& a, const AttendeeRecord& b);
// Whether a and b are one person: the same registration number, not blank (case aside),
// and the same names (SameNames).
bool SamePerson(const AttendeeRecord& a, const AttendeeRecord& b);

// Whether two records are alike: the same names, address, city, state, zip, telephone and
// e-mail, and the same age group and birth date where both give them (blanks around them
// and case aside). Alike records may be one person, or a father and his son, or two walk-ins
// who gave only their names: likeness alone never takes one for the other.
bool Alike(const AttendeeRecord& a, const AttendeeRecord& b);

// The work of one command that brings records in. A record brought in is matched with the
// live records on file when the command began and those the command added (samePerson); a
// record the command added is never asked about or written over by a later one. A number
// the command gives is free here and carried by no record it still has to bring in, and is
// kept in the crusade's record of numbers given (NumbersGiven.h) before the record is
// written.
class BringingIn {
public:
    // incoming: every record the command is to bring in, in its order (deleted ones are
    // never brought in), from source. Reads the data file's records as the program holds
    // them, and the crusade's record of numbers given (VbError when it cannot be read).
    BringingIn(App& app, BulkWrite& writes, const QList<AttendeeRecord>& incoming, RecordSource source);

    // Called as the command comes to each record of incoming, in order: its number is no
    // longer one still to come.
    void reach(const AttendeeRecord& rec);

    // The one rule of the person a record brought in is, for every command that brings
    // records in: the live record, on file when the command began or added by it, that is
    // rec's person (SamePerson), wherever it stands among the records holding rec's number.
    // Failing that, the one a command of this crusade (an earlier run, or this one a line
    // before) gave a new number when it brought in rec's number and names, as long as that
    // number here still holds those names. A record without a number is nobody's. 0 when
    // none is.
    qint32 samePerson(const AttendeeRecord& rec) const;
    // For rec, whom samePerson found nowhere: asks about each live record on file when the
    // command began that is alike to rec (Alike) under another number or none, naming both
    // records and both numbers; No, the default, keeps them two people. yesDoes says what
    // Yes does with the record here, as named ("Yes leaves it out as 0100."); onYes marks
    // it. The record answered Yes for, or 0.
    qint32 askAlike(const AttendeeRecord& rec, const std::function<QString(const QString& here)>& yesDoes, OnYes onYes);
    // Whether record n is one the command added.
    bool addedByThisRun(qint32 n) const { return n > onFileAtStart_; }
    // Why rec, found as record n (samePerson), is not added: the same person is already on
    // file (as the number it holds there, when that is another), or is the record n the
    // command added before it.
    QString sameAs(const AttendeeRecord& rec, qint32 n) const;
    // Record n as messages name it: its number, or its place when it has none.
    QString named(qint32 n) const;

    // What records would come to, room allowing, when every question about a likeness is
    // answered No: those added (alike of them alike to a record on file, asked about),
    // those left out as the same people as records on file, as records before them there,
    // and as deleted.
    struct Plan {
        qint64 added = 0, alike = 0, onFile = 0, twice = 0, deleted = 0;
    };
    Plan plan(const QList<AttendeeRecord>& records) const;

    // The first live record on file when the command began that holds rec's number; 0
    // when none does or rec has none.
    qint32 holder(const AttendeeRecord& rec) const;
    // Record n of the file as the command found it, or as it updated it.
    const AttendeeRecord& record(qint32 n) const { return people_.records[n - 1]; }
    // Whether rec takes a new number when it is added: it has none, or a live record
    // holds its number (one on file, one added by the command, one kept while the
    // crusade's folder is gone).
    bool needsNumber(const AttendeeRecord& rec) const;
    // The number rec is added under (append), drawn from nothing yet: its own, the number
    // a run gave him before that nobody holds (a run cut off before his record was
    // written), or the next free one. Empty when no number is left to give it.
    QByteArray numberFor(const AttendeeRecord& rec);
    // The data file holds the most records a view can address.
    bool full() const;

    // Writes rec over record n, counted as updated and listed with how it was ("the other
    // computer's copy replaced it"), and the names record n held before when rec bears
    // others; a record that rec leaves as it was is neither written nor counted. False when
    // it was not written (writes tells why).
    bool update(qint32 n, const AttendeeRecord& rec, const QString& how);
    // Appends rec as the new last record, with its entry after the current view's last
    // one when withEntry, under the next number (GiveNextNumber) when it needs one, which
    // is first kept in the record of numbers given. Counted as added; false when it was not
    // written, no number was left to give it or the number could not be kept (writes tells
    // why), the number drawn for it then not kept.
    bool append(const AttendeeRecord& rec, bool withEntry);
    // The next record of incoming, for a command that offers none: reached, then left out
    // as the same person as one on file (or, as answered, as one alike to it), told as not
    // reached once the command stopped, left out when the data file is full, or else
    // appended with its entry. where comes before why it was left out ("line 4, ").
    void addUnlessOnFile(const AttendeeRecord& rec, const QString& where = QString());
    // Whether the command stopped (BulkWrite::stopped), and a record it did not reach.
    bool stopped() const;
    void notReached(const AttendeeRecord& rec);
    // A record left out, and why ("deleted"), named by the number it holds in its source;
    // an entry of the list as it stands.
    void leaveOut(const AttendeeRecord& rec, const QString& why);
    void leaveOut(const QString& entry);
    // After the last record: the numbers drawn are written to the settings file (a
    // failure kept by writes).
    void finish();

    int updated() const { return int(updated_.size()); }
    int added() const { return int(added_.size()); }

    // Why rec takes a new number when it is added: "it had no number", "its own number
    // 0042 is held by Door, Bob"; empty when it keeps its own.
    QString whyNewNumber(const AttendeeRecord& rec) const;
    // Where the records come from, as messages place a number ("on the other computer"),
    // and how a question names that side and this one ("Other computer", "This crusade").
    QString from() const;
    QString theirSide() const;
    QString ourSide() const;

    // The one closing message: opening (may be empty), how many records were updated
    // (when countUpdates) and added, each with its number, those left out with why, each
    // of notes, then what writes tells of a stop and of the later steps that failed, and
    // rerun (whether running the command again is safe). Every record is named: a box
    // shows the first of a long list and the whole of it in its details.
    QString closing(const QString& opening, bool countUpdates, const QStringList& notes, const QString& rerun) const;

private:
    // A number given to a record brought in: its names as the record of numbers given keeps
    // them, upper-cased, and the number here, or the record that stands for it (only in a
    // plan, where no number is drawn).
    struct Given {
        QByteArray names;
        QByteArray number;
        qint32 n = 0;
    };
    // The live records matched against: those on file, then those the command added.
    struct People {
        QList<AttendeeRecord> records;  // the data file's, then those appended
        // A number's key -> the live records that hold it, in file order.
        QHash<quint64, QList<qint32>> byNumber;
        // Names, upper-cased without the blanks around them -> the live records that hold them.
        QHash<QByteArray, QList<qint32>> byNames;
        // The key of a number in the source -> the numbers given to records of that number.
        QHash<quint64, QList<Given>> given;
        void index(qint32 n);
        void unindexNames(qint32 n);
        bool holds(const AttendeeRecord& rec) const;
        qint32 find(const AttendeeRecord& rec) const;
        // The number given to rec's number and names before that no live record holds.
        QByteArray givenToNobody(const AttendeeRecord& rec) const;
        // The live records on file when the command began (1..onFile) alike to rec.
        QList<qint32> alike(const AttendeeRecord& rec, qint32 onFile) const;
    };
    bool needsNumber(const People& people, const AttendeeRecord& rec) const;
    // A number that the next free one passes over: a record still to come holds it, or the
    // record of numbers given names it (it stands for that person, written or not).
    bool numberKept(const QByteArray& number) const;
    // The number given to rec before, where it is still his to take.
    QByteArray numberGivenBefore(const AttendeeRecord& rec) const;

    App& app_;
    BulkWrite& writes_;
    RecordSource source_;
    NumbersGivenFile numbers_;
    People people_;
    qint32 onFileAtStart_ = 0;
    QHash<quint64, int> toCome_;  // numbers of the records still to come, and how many carry each
    QSet<quint64> given_;         // every number the record of numbers given names
    qint16 reservedBefore_ = 0;
    QStringList updated_;
    QHash<qint32, qsizetype> updatedAt_;  // a record updated -> its entry in updated_
    QStringList added_;
    int addedWithoutNumber_ = 0;  // of them, records that had no number in their source
    QStringList leftOut_;
};

// The question asked before rec, a record found nowhere on file, is added under number
// (BringingIn::numberFor): the record as its source holds it (team, number, names,
// attendance), then, when it takes a new number, why and which.
QString MissingRecordQuestion(const BringingIn& in, const AttendeeRecord& rec, const QByteArray& number);

// Gives rec the next free registration number, stepped in memory (StepRegNumber), passing
// over the numbers kept says are taken. When no number is left the command stops at rec
// through writes, with why, and false is returned.
bool GiveNextNumber(App& app, BulkWrite& writes, AttendeeRecord& rec,
                    const std::function<bool(const QByteArray&)>& kept);

// After records were added: the repair pass (app.hooks.fixFiles when set), then the
// alphabetical view with its current record shown on form, under the hourglass; a failure
// of either is kept by writes, the pass's own account of it included. True when the
// repair pass ran to its end.
bool RepairAndShowAlphabetical(App& app, BulkWrite& writes, MainScreen& form);

}  // namespace fennick
