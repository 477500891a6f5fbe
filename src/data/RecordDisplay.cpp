/*
 * Fills a record screen's controls from the current record and sets the list captions around it.
 * ShowRecord runs FillRecordControls through a ScreenTransaction, so a control that throws
 * part-way puts the changed texts and values back; only a full fill goes on to set OrigRecord,
 * play the ring and call the recordShown hook. ShowListCaption splits the view's ReportKind and
 * looks its kind up in kCaptionRows for the title and the controls to highlight, and MoveToRecord
 * steps CurIndexPos, reads the record and runs both. The nine Dec boxes mirror positions 1 to 9 of
 * the Decisions field, and EnterVisitCode adds one three-character code to a visits string.
 */
#include "data/RecordDisplay.h"

#include "data/App.h"
#include "data/DataStore.h"
#include "data/Errors.h"
#include "data/RecordScreen.h"
#include "data/Text.h"
#include "data/Utilities.h"
#include "mainwindow/MainScreen.h"
#include "platform/Dialogs.h"

#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QStringList>

#include <exception>

namespace fennick {

namespace {

const QString kAttendForm = QStringLiteral("AttendF");
const QString kNotFound = QStringLiteral("NotFound");
const QString kRingWave = QStringLiteral("ring.wav");
// Width of the Visits field in characters; EnterVisitCode keeps only its rightmost 12 after adding
// a code.
constexpr int kVisitsWidth = 12;
// The input box for visit codes stands near the screen's top left (100 twips).
constexpr QPoint kVisitInputPos{7, 7};

// Decision check boxes are numbered from zero: decision 1 is Dec(0) and decision 9 is Dec(8).
QString DecName(int i) {
    return QStringLiteral("Dec(%1)").arg(i);
}

// Each Put helper does nothing for a control the screen lacks, so one fill serves screens that
// carry different sets of controls.
void PutText(RecordScreen& s, const QString& name, const QString& text) {
    if (s.has(name)) s.setText(name, text);
}
// Record fields are raw bytes, turned into text by FromAnsi before they reach the control.
void PutText(RecordScreen& s, const QString& name, const QByteArray& bytes) {
    PutText(s, name, FromAnsi(bytes));
}
void PutValue(RecordScreen& s, const QString& name, int value) {
    if (s.has(name)) s.setValue(name, value);
}
void PutBack(RecordScreen& s, const QString& name, BgrColor color) {
    if (s.has(name)) s.setBackColor(name, color);
}
void PutStyle(RecordScreen& s, const QString& name, BgrColor fore, bool bold) {
    if (!s.has(name)) return;
    s.setForeColor(name, fore);
    s.setBold(name, bold);
}

// A check box holds 0, 1 or 2; any other stored non-zero value (True is -1) shows ticked.
int CheckValue(qint16 v) {
    // Example: 0, 1 and 2 pass through unchanged, while -1 or 5 become 1.
    return (v >= 0 && v <= 2) ? v : 1;
}

// Forwards to a screen and remembers the text and value each control had before its
// first change, so that a display that fails part-way can be taken back.
class ScreenTransaction : public RecordScreen {
public:
    // Holds form by reference, so the form must outlive the transaction and its rollback.
    explicit ScreenTransaction(RecordScreen& form) : form_(form) {}

    QString formName() const override { return form_.formName(); }
    bool has(const QString& c) const override { return form_.has(c); }
    QString text(const QString& c) const override { return form_.text(c); }
    int value(const QString& c) const override { return form_.value(c); }
    // Every change appends the control's text from just before it, so a control set twice has two
    // entries; rollback walks them newest first, so the last one written back is the text from
    // before the display.
    void setText(const QString& c, const QString& t) override {
        texts_.append({c, form_.text(c)});
        form_.setText(c, t);
    }
    void setValue(const QString& c, int v) override {
        values_.append({c, form_.value(c)});
        form_.setValue(c, v);
    }
    // Colours, boldness and the caption are passed on without being recorded, so a rollback leaves
    // them as the failed display set them.
    void setBackColor(const QString& c, BgrColor col) override { form_.setBackColor(c, col); }
    void setForeColor(const QString& c, BgrColor col) override { form_.setForeColor(c, col); }
    void setBold(const QString& c, bool b) override { form_.setBold(c, b); }
    void setCaption(const QString& caption) override { form_.setCaption(caption); }

    // Puts back the earlier texts and values, latest change first.
    void rollback() {
        // All texts are restored before any value.
        for (auto it = texts_.crbegin(); it != texts_.crend(); ++it)
            Restore([&] { form_.setText(it->first, it->second); });
        for (auto it = values_.crbegin(); it != values_.crend(); ++it)
            Restore([&] { form_.setValue(it->first, it->second); });
    }

private:
    template <typename F>
    static void Restore(F f) {
        // Only a std::exception is swallowed, so one control that fails to restore does not stop
        // the others from being put back.
        try {
            f();
        } catch (const std::exception&) {
            // A control that cannot be set back keeps what it shows.
        }
    }

    RecordScreen& form_;
    QList<QPair<QString, QString>> texts_;
    QList<QPair<QString, int>> values_;
};

// The telephone box: red and bold for an unknown number (white on red on the attendance
// screen, which also rings); otherwise plain. Returns whether the ring is due.
bool MarkPhone(RecordScreen& s, const QByteArray& phone) {
    const QString name = QStringLiteral("Phone");
    if (!s.has(name)) return false;
    // A known number resets the box to plain window text on white, clearing the marks an earlier
    // unknown number left.
    if (phone != "Unknown") {
        PutStyle(s, name, kWindowText, false);
        s.setBackColor(name, kWhite);
        return false;
    }
    // Off the attendance screen an unknown number gets red bold text with the background
    // untouched, and no ring.
    if (s.formName() != kAttendForm) {
        PutStyle(s, name, kRed, true);
        return false;
    }
    PutStyle(s, name, kWhite, true);
    s.setBackColor(name, kRed);
    return true;
}

// Every control of the record, in the order the screen has always been filled.
// Returns whether the attendance screen's ring is due.
bool FillRecordControls(App& app, RecordScreen& s) {
    const AttendeeRecord& r = app.crusade.CurRecord;
    PutText(s, QStringLiteral("FName"), r.FName.trimmed());
    PutText(s, QStringLiteral("LName"), r.LName.trimmed());
    PutText(s, QStringLiteral("RNum"), r.RNum.trimmed());

    const QByteArray address = r.Address.trimmed();
    // The trimmed address also goes to ScratchVar; ShowRecord replaces it with "1" or "0" when the
    // ring is due.
    app.msg.ScratchVar = FromAnsi(address);
    PutText(s, QStringLiteral("Address"), address);
    // Example: "12 PO Box" and the exact text "Address Unknown" show red and bold; "Po Box 3" does
    // not, as the match is case-sensitive.
    const bool warnAddress = address.contains("PO ") || address == "Address Unknown";
    PutStyle(s, QStringLiteral("Address"), warnAddress ? kRed : kWindowText, warnAddress);

    PutText(s, QStringLiteral("City"), r.City.trimmed());
    PutText(s, QStringLiteral("State"), r.State.trimmed());
    PutText(s, QStringLiteral("Zip"), r.Zip.trimmed());
    PutText(s, QStringLiteral("Phone"), r.Phone.trimmed());
    // When MsgText is the not-found marker MarkPhone is skipped entirely: the box keeps whatever
    // styling it had and no ring is due.
    const bool ring = app.msg.MsgText != kNotFound && MarkPhone(s, r.Phone.trimmed());

    const QByteArray level = r.IntLevel.trimmed();
    PutText(s, QStringLiteral("IntLevel"), level);
    // Only an interest level of exactly "G" ticks Baptized.
    PutValue(s, QStringLiteral("Baptized"), level == "G" ? 1 : 0);

    PutValue(s, QStringLiteral("MailList"), CheckValue(r.MailList));
    PutText(s, QStringLiteral("Age"), r.Age.trimmed());
    PutText(s, QStringLiteral("RelPref"), r.RelPref.trimmed());
    PutText(s, QStringLiteral("Visits"), r.Visits.trimmed());
    PutText(s, QStringLiteral("Advertising"), r.Advertising.trimmed());
    PutText(s, QStringLiteral("WorkerCode"), r.WorkerCode.trimmed());
    PutText(s, QStringLiteral("Attend"), r.Attend.bytes());
    PutText(s, QStringLiteral("Attendance"), r.Attendance.bytes());
    PutText(s, QStringLiteral("Last"), Plain(r.Last));
    PutText(s, QStringLiteral("Notes"), r.Notes.trimmed());

    // The nine decision boxes are set from the record before its Decisions text is shown.
    ShowDecisions(app, s);
    PutText(s, QStringLiteral("Decisions"), r.Decisions.trimmed());

    PutText(s, QStringLiteral("txtEmail"), r.Email.trimmed());
    PutText(s, QStringLiteral("MapCode"), r.MapCode.trimmed());
    PutValue(s, QStringLiteral("Class"), CheckValue(r.Class));
    PutText(s, QStringLiteral("BirthDate"), r.BirthDate.trimmed());
    // Any non-zero MarkToVisit shows ticked, unlike the three-state boxes above.
    PutValue(s, QStringLiteral("chkMarkToVisit"), r.MarkToVisit != 0 ? 1 : 0);
    // The stored baptism date is shown only when HasBaptismDate accepts its untrimmed bytes;
    // otherwise the box is cleared.
    PutText(s, QStringLiteral("BaptDate"), HasBaptismDate(r.BaptDate.bytes()) ? r.BaptDate.trimmed() : QByteArray());
    PutText(s, QStringLiteral("RecordPos"), Plain(app.crusade.CurRecNo));
    return ring;
}

// --- List titles ------------------------------------------------------------------------

QString CutOffLine(const App& app) {
    // Example: PrintCutOff 3 gives a line break and "Last Mtg >3"; 0 gives a line break and "All
    // Names".
    const qint16 cut = app.settings.PrintCutOff;
    return NewLine + (cut != 0 ? QStringLiteral("Last Mtg >") + Plain(cut) : QStringLiteral("All Names"));
}

// The visitation team's name: its entry up to the first ":".
QString TeamName(const App& app, const QString& code) {
    // The code's numeric value, truncated toward zero, picks the entry; an entry "North: east
    // side" yields "North", and one without a colon is returned whole.
    const double t = Val(code);
    if (t < 0 || t > 40) return QString();
    const QString& entry = app.settings.TeamNames[size_t(t)];
    const auto colon = entry.indexOf(u':');
    return colon < 0 ? entry : entry.left(colon);
}

// Decision number 1..9 of a decision view's kind, 0 when there is none.
int DecisionNumber(const QString& arg) {
    // Example: "3" gives 3; "0" and "12" give 0 as out of range.
    const double n = Val(arg);
    return (n >= 1 && n <= 9) ? int(n) : 0;
}

using TitleFn = QString (*)(const App&, const QString& arg);

// One list view kind: the title shown above the list and the controls it highlights.
struct CaptionRow {
    QLatin1String kind;
    const char* title;  // fixed title; nullptr with no make: the caller's title is kept
    // Builds the title from the app and the view kind's argument; when set it wins over title.
    TitleFn make;
    const char* highlights;  // control names separated by blanks
};

// ShowListCaption uses the row whose kind equals the view kind exactly; a kind not listed keeps
// the caller's title and highlights nothing, and rows such as "wcattend" and "notes" only
// highlight.
const CaptionRow kCaptionRows[] = {
    {QLatin1String("age"), nullptr, nullptr, "Age"},
    {QLatin1String("Advertising"), nullptr, nullptr, "Advertising"},
    {QLatin1String("alpha"), "All Names Sorted Alphabetially", nullptr, ""},
    {QLatin1String("alphafilter"), nullptr,
     [](const App& a, const QString&) { return QStringLiteral("Alphabetical List") + CutOffLine(a); }, ""},
    {QLatin1String("wcalpha"), nullptr,
     [](const App& a, const QString&) { return QStringLiteral("Team Codes") + CutOffLine(a); }, "Last WorkerCode"},
    {QLatin1String("interest"), "Priority List", nullptr, "IntLevel"},
    {QLatin1String("baptism"), "Baptisms List", nullptr, "IntLevel"},
    {QLatin1String("date"), "Baptism Dates", nullptr, "BaptDate"},
    {QLatin1String("FutureBapDateSet"), "Future Baptism Dates Set", nullptr, "BaptDate"},
    {QLatin1String("attend"), nullptr,
     [](const App& a, const QString&) {
         // Unlike CutOffLine, this line shows the cut-off number even when it is 0.
         return QStringLiteral("Attendance ") + NewLine + QStringLiteral("Last Mtg >") + Plain(a.settings.PrintCutOff);
     },
     "Last Attendance"},
    {QLatin1String("zip"), "Zip Code Filter", nullptr, "Zip"},
    {QLatin1String("religion"), nullptr,
     [](const App& a, const QString&) {
         return QStringLiteral("Religion") + NewLine + QStringLiteral("Last Mtg >") + Plain(a.settings.PrintCutOff);
     },
     ""},
    {QLatin1String("attendnight"), nullptr,
     [](const App&, const QString& night) {
         // night is the argument SplitViewKind cut from the view kind, e.g. "07" from
         // "attendnight07".
         return QStringLiteral("Attendance for ") + NewLine + QStringLiteral("Mtg: ") + night;
     },
     "Last"},
    {QLatin1String("mail"), "Mail List", nullptr, ""},
    {QLatin1String("DupAddress"), "Duplicate\r\nAddresses", nullptr, "Address"},
    {QLatin1String("NDupAddress"), "Dup Address\r\nDifferent Name", nullptr, "Address LName"},
    {QLatin1String("TDupAddress"), "Duplicate Address\r\nDifferent Team", nullptr, "Address WorkerCode"},
    {QLatin1String("CleanMailList"), "Clean up Mail List", nullptr, "Address WorkerCode"},
    {QLatin1String("PreCrusade"), "Pre-Crusade\r\nGuests", nullptr, ""},
    {QLatin1String("marked"), "Marked Names", nullptr, "chkMarkToVisit"},
    {QLatin1String("SelWCAttend"), nullptr,
     [](const App& a, const QString& team) {
         // The second line is the team's name from TeamName, empty when the code is out of range.
         return QStringLiteral("Team Code: ") + team + NewLine + TeamName(a, team);
     },
     "WorkerCode Attendance"},
    {QLatin1String("TotalAttend"), nullptr,
     [](const App& a, const QString&) {
         return QStringLiteral("Total Meetings") + NewLine + QStringLiteral("Attended =") +
                Plain(a.settings.TotalAttendNum);
     },
     "Attendance"},
    {QLatin1String("wcattend"), nullptr, nullptr, "WorkerCode Attendance"},
    {QLatin1String("decisions"), nullptr,
     [](const App& a, const QString& d) {
         const int n = DecisionNumber(d);
         // A number outside 1 to 9 gives the heading with an empty second line.
         return QStringLiteral("Decision:") + NewLine + (n > 0 ? a.settings.DecisionNames[size_t(n)] : QString());
     },
     ""},
    {QLatin1String("missednight"), nullptr,
     [](const App&, const QString& count) {
         return QStringLiteral("Missed ") + NewLine + count + QStringLiteral(" night(s).");
     },
     ""},
    {QLatin1String(""), "", nullptr, ""},
    {QLatin1String("notes"), nullptr, nullptr, "Notes"},
};

}  // namespace

ViewKindParts SplitViewKind(const QString& reportKind) {
    // All three words are eleven characters long, so left(11) compares the whole word and the last
    // two characters become the argument: "SelWCAttend12" gives ("SelWCAttend", "12").
    for (const char* word : {"attendnight", "missednight", "SelWCAttend"})
        if (reportKind.left(11) == QLatin1String(word)) return {QLatin1String(word), Right(reportKind, 2)};
    // Any kind starting with "decision", "decisions" included, maps to the kind "decisions" with
    // its last character as the argument: "decision4" gives ("decisions", "4").
    if (reportKind.left(8) == QLatin1String("decision")) return {QStringLiteral("decisions"), Right(reportKind, 1)};
    // Other kinds get a null argument, which tells ShowListCaption to leave ScratchVar alone.
    return {reportKind, QString()};
}

bool ShowRecord(App& app, RecordScreen& form) {
    ScreenTransaction screen(form);
    bool ring = false;
    try {
        // The fill writes through the transaction, which records each text and value change on its
        // way to form.
        ring = FillRecordControls(app, screen);
    } catch (const std::exception&) {
        // On a throw the changed texts and values are put back, and OrigRecord, the ring and the
        // hook are left untouched.
        screen.rollback();
        return false;
    }
    Crusade& c = app.crusade;
    // OrigRecord is the copy later edits are compared against.
    c.OrigRecord = c.CurRecord;
    // A record whose refused write is kept shows that change; it is told from, and put
    // back as, the data file's copy.
    if (c.file.kept(c.CurRecNo)) {
        try {
            // If the file copy cannot be read, OrigRecord stays the in-memory record.
            c.OrigRecord = ReadFileCopy(app, c.CurRecNo);
        } catch (const VbError&) {
        }
    }
    // A record on the main window replaces any new name of add mode that was on it.
    if (&form == app.hooks.editForm) app.mainWindow.NewEntryOnScreen = false;
    // ScratchVar reports the ring: "1" when PlayWave succeeded, "0" when not.
    if (ring) app.msg.ScratchVar = PlayWave(app, kRingWave) ? QStringLiteral("1") : QStringLiteral("0");
    // The hook runs only after a complete display.
    if (app.hooks.recordShown) app.hooks.recordShown(form, app.crusade.CurRecNo);
    return true;
}

QString CrusadeWordAfter(const QString& name) {
    // Built once; matches "crusade" as a whole word in any case, so "Spring Crusade" gets no
    // suffix while "Crusaders" still gets " Crusade".
    static const QRegularExpression word(QStringLiteral("\\bcrusade\\b"), QRegularExpression::CaseInsensitiveOption);
    return word.match(name).hasMatch() ? QString() : QStringLiteral(" Crusade");
}

// Example: name "Spring " with LastMeeting 4 gives an edit caption ending "Spring Crusade (Meeting
// # 4)".
QString ScreenCaption(const App& app, bool addName) {
    const QString name = RTrim(app.settings.CrusadeName);
    return (addName ? QStringLiteral("Fennick Add Name Screen: ") : QStringLiteral("Fennick Edit Screen: ")) + name +
           CrusadeWordAfter(name) + QStringLiteral(" (Meeting # ") + Plain(app.settings.LastMeeting) + u')';
}

// title is passed in and out: a kind whose row has neither make nor title, or that has no row,
// keeps the text the caller passed.
void ShowListCaption(App& app, RecordScreen& form, QString& title) {
    const auto [kind, arg] = SplitViewKind(app.view.ReportKind);
    // Only kinds split by SplitViewKind pass their argument on through ScratchVar.
    if (!arg.isNull()) app.msg.ScratchVar = arg;

    for (const CaptionRow& row : kCaptionRows) {
        if (kind != row.kind) continue;
        if (row.make)
            title = row.make(app, arg);
        else if (row.title)
            title = QString::fromLatin1(row.title);
        for (const QString& name : QString::fromLatin1(row.highlights).split(u' ', Qt::SkipEmptyParts))
            PutBack(form, name, kHighlightColour);
        // Only the first matching row is used.
        break;
    }
    if (kind == QLatin1String("decisions")) {
        const int n = DecisionNumber(arg);
        // Decision n lights box Dec(n-1): "decision4" highlights Dec(3).
        if (n > 0) PutBack(form, DecName(n - 1), kHighlightColour);
    }

    // The label is written even when no row matched, so it always shows title.
    PutText(form, QStringLiteral("EditLabel"), title);
    // Example: the third of 20 entries shows "3 of 20".
    PutText(form, QStringLiteral("RecordCounter"),
            Plain(app.view.CurIndexPos) + QStringLiteral(" of ") + Plain(app.view.ReportCount));
    // The caption is always the edit screen's, never the add-name one.
    form.setCaption(ScreenCaption(app, false));
}

// Every row's kind in table order, the empty one included.
QStringList CaptionedViewKinds() {
    QStringList kinds;
    for (const CaptionRow& row : kCaptionRows) kinds << QString(row.kind);
    return kinds;
}

// Covers every control a kCaptionRows entry highlights, so a new list view starts from plain white
// fields.
void ResetFieldColors(RecordScreen& form) {
    static const char* const kFields[] = {
        "WorkerCode", "Zip", "BaptDate", "RelPref",    "IntLevel", "Last",  "LName", "Advertising",
        "Address",    "Age", "MailList", "Attendance", "Attend",   "Notes", "Class", "chkMarkToVisit"};
    for (const char* name : kFields) PutBack(form, QString::fromLatin1(name), kWhite);
    // Dec(0) to Dec(8), the boxes a "decisions" view may have lit.
    for (int i = 0; i <= 8; ++i) PutBack(form, DecName(i), kWhite);
}

// direction 0 goes to the first entry, 1 back one, 2 forward one and 3 to the last; any other
// value keeps the position but still rereads and shows the record.
void MoveToRecord(App& app, int direction) {
    CurrentView& v = app.view;
    if (v.ReportCount <= 0) {
        // Nothing to step through: the read takes the empty-view path (add mode).
        v.CurIndexPos = 0;
        ReadCurrentRecord(app);
        return;
    }
    const qint16 before = v.CurIndexPos;
    switch (direction) {
        case 0:
            v.CurIndexPos = 1;
            break;
        case 1:
            // Stepping past either end plays the clunk and keeps the position.
            if (v.CurIndexPos <= 1)
                PlaySound(app, QStringLiteral("clunk"));
            else
                --v.CurIndexPos;
            break;
        case 2:
            if (v.CurIndexPos >= v.ReportCount)
                PlaySound(app, QStringLiteral("clunk"));
            else
                ++v.CurIndexPos;
            break;
        case 3:
            v.CurIndexPos = v.ReportCount;
            break;
        default:
            break;
    }
    // Position 0 of a view that holds entries names no record (reading it would start
    // add mode): the first entry is read instead.
    if (v.CurIndexPos < 1) v.CurIndexPos = 1;
    if (!ReadCurrentRecord(app)) {
        // The screen still shows the record it showed; keep the position that names it.
        v.CurIndexPos = before;
        return;
    }
    // Without an edit form the record is read but nothing is shown.
    MainScreen* form = app.hooks.editForm;
    if (!form) return;
    ShowRecord(app, *form);
    QString title;
    // The title starts empty, so kinds without a fixed or built title clear the label.
    ShowListCaption(app, *form, title);
    const QString findBox = QStringLiteral("FndNameBx");
    // The find box gets the record's last name only while it is blank, so text the user typed
    // there stays.
    if (form->has(findBox) && Trim(form->text(findBox)).isEmpty())
        form->setText(findBox, FromAnsi(app.crusade.CurRecord.LName.bytes()));
}

void ShowDecisions(App& app, RecordScreen& form) {
    const auto& decisions = app.crusade.CurRecord.Decisions;
    // '-' at a position leaves its box unticked; any other character ticks it.
    for (int i = 1; i <= 9; ++i) PutValue(form, DecName(i - 1), decisions.at(i) != '-' ? 1 : 0);
}

void SetDecision(App& app, int index, RecordScreen& form) {
    // Only 0 to 8 name a decision box; index i is position i+1 of the field.
    if (index < 0 || index > 8) throw VbError(err::SubscriptRange, QStringLiteral("Subscript out of range"));
    auto& decisions = app.crusade.CurRecord.Decisions;
    const QString box = DecName(index);
    // Without the box the field is left as it was.
    if (!form.has(box)) return;
    if (form.value(box) == 1) {
        // A ticked box writes the first character of the decision's code; an empty code leaves the
        // position unchanged.
        const QByteArray code = Ansi(app.settings.DecisionCodes[size_t(index + 1)]);
        if (!code.isEmpty()) decisions.setAt(index + 1, code.at(0));
    } else {
        decisions.setAt(index + 1, '-');
    }
    // The Decisions box shows the whole field after the change.
    PutText(form, QStringLiteral("Decisions"), decisions.bytes());
}

// visits is a copy; the returned string is the caller's new value, unchanged when the entry is
// refused.
QString EnterVisitCode(App& app, QString visits, const QString& kind) {
    Messages& m = app.msg;
    // Only a kind starting with "a" in any case gets the appointment prompt; its first letter,
    // lowercased, also becomes the first character of the answer.
    const QString k = kind.left(1).toLower();
    InputBoxSpec box;
    box.position = kVisitInputPos;
    if (k != QLatin1String("a")) {
        m.MsgText = QStringList{QStringLiteral("Enter: "),
                                QStringLiteral("   'L' for Left Sermon or Message"),
                                QStringLiteral("   'H' for Home visit"),
                                QStringLiteral("   'P' for Phone visit"),
                                QStringLiteral("   'M' for Meeting visit"),
                                QStringLiteral("   'A' for Appointment"),
                                QStringLiteral("Followed by the number of the last meeting"),
                                QString(),
                                QStringLiteral("For Example:"),
                                QStringLiteral("H07 Would be a visit in the home following the seventh meeting."),
                                QString(),
                                QStringLiteral("Or press Delete and Enter to Remove the last visit entry.")}
                        .join(NewLine);
        m.MsgTitle = QStringLiteral("Enter Visitation Code");
        // The visit prompt offers the last meeting number as its default text; the appointment
        // prompt offers none.
        box.defaultText = Plain(app.settings.LastMeeting);
    } else {
        m.MsgText = QStringList{QStringLiteral("Enter: "),
                                QStringLiteral("   'A' for Appointment"),
                                QStringLiteral("Followed by the number of the day of the week"),
                                QStringLiteral("Followed by a number for the hour"),
                                QString(),
                                QStringLiteral("For Example:"),
                                QStringLiteral("A24 Would show an appointment (A) on Monday (2) at 4:00 (4)"),
                                QString(),
                                QStringLiteral("Or press Delete and Enter to Remove the last visit entry.")}
                        .join(NewLine);
        m.MsgTitle = QStringLiteral("Enter Appointment Code");
    }
    box.prompt = m.MsgText;
    box.title = m.MsgTitle;

    m.MsgAnswer = app.dialogs().inputBox(box);
    // Example: kind "Appointment" and typed "24" give "a24", which becomes "A24" below.
    if (!m.MsgAnswer.isEmpty()) m.MsgAnswer = k + m.MsgAnswer;
    // ScratchVar gets the answer's first character, empty when nothing was typed.
    m.ScratchVar = m.MsgAnswer.left(1);

    // A blank answer with at least one code asks to drop the last one; Yes cuts its three
    // characters, and either way nothing is added.
    if (m.MsgAnswer.isEmpty() && visits.size() >= 3) {
        const int answer = app.dialogs().msgBox(QStringLiteral("Do you want to delete the last visit?"), Buttons::YesNo,
                                                Icon::Exclamation, QStringLiteral("Delete Visit"), OnYes::Loses);
        if (answer == AnsYes) visits.chop(3);
        return visits;
    }
    // The first character must be A, L, H, M or P in either case, else the answer is cleared and
    // refused below.
    if (m.MsgAnswer.isEmpty() || !QStringLiteral("ALHMPalhmp").contains(m.MsgAnswer.at(0))) m.MsgAnswer.clear();
    if (m.MsgAnswer.startsWith(u'a')) m.MsgAnswer[0] = u'A';
    // A single digit after the letter is padded: "a5" becomes "A5" above and then "A05".
    if (m.MsgAnswer.size() == 2) m.MsgAnswer.insert(1, u'0');
    // Any length but three, a blank answer included, clunks and leaves visits as it was.
    if (m.MsgAnswer.size() != 3) {
        PlaySound(app, QStringLiteral("clunk"));
        return visits;
    }
    visits += m.MsgAnswer;
    // The field holds four codes: the oldest drop off.
    if (visits.size() > kVisitsWidth) visits = Right(visits, kVisitsWidth);
    return visits;
}

}  // namespace fennick
