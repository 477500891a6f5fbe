/*
 * Implements the preferences dialog's procedures over a PreferencesForm. Loading copies the
 * crusade and program settings into the boxes and snapshots them in form.loaded, and each edit is
 * compared against that snapshot to set PrefsChanged. SavePreferences validates every number box
 * (CheckNumbers) and each changed team (CheckTeams) before touching any setting. It then snapshots
 * memory (SettingsBefore), copies the boxes in (CopyBoxes), asks about a changed last meeting,
 * writes the settings file, and only after that erases attendance past a lowered last meeting.
 * Boxes are addressed by control name through PreferenceBoxes::text, which the checks, focus
 * requests and change marking share.
 */
#include "tables/Preferences.h"

#include "data/App.h"
#include "data/AttendeeRecord.h"
#include "data/BulkWrite.h"
#include "data/CrusadeFiles.h"
#include "data/Errors.h"
#include "data/RecordDisplay.h"
#include "data/Text.h"
#include "mainwindow/MainScreen.h"
#include "mainwindow/SaveRecord.h"
#include "platform/Dialogs.h"
#include "printing/PrintCommons.h"
#include "tables/AttendanceErase.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace fennick {

namespace {

// Counts of the indexed boxes: decisions 1..9, churches 1..14, sermons 1..40. Every loop runs from
// 1 to its count, so index 0 of each array is never read or written.
constexpr int kDecisions = 9;
constexpr int kChurches = 14;
constexpr int kSermons = 40;
// Tab numbers as PreferencesForm::Tab holds them; the team boxes span this tab and the next one,
// kTeamTab + 1, as CheckTeams chooses.
constexpr int kTeamTab = 5;
constexpr int kGeneralTab = 1;
constexpr int kSermonTab = 4;

// Put in app.msg.MsgText by the team-names menu and read back by frmTab_Load or
// ShowPreferencesAgain to bring the team tab forward.
const QString kTeamWord = QStringLiteral("team");

// "prefSerm(7)" -> ("prefSerm", 7); a name without an index gives -1.
std::pair<QString, int> SplitIndexed(const QString& name) {
    const qsizetype open = name.indexOf(u'(');
    if (open < 0 || !name.endsWith(u')')) return {name, -1};
    bool ok = false;
    // For "prefSerm(7)", open is 8 and the size 11, so mid(9, 1) takes "7". A non-number between
    // the brackets leaves ok false and gives -1, which Element then refuses.
    const int i = name.mid(open + 1, name.size() - open - 2).toInt(&ok);
    return {name.left(open), ok ? i : -1};
}

QString Indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Bounds the index by the array's meaning, not its storage: index 0 exists in every array but lies
// below first, so "prefDec(0)" maps to null.
template <size_t N>
const QString* Element(const std::array<QString, N>& a, int i, int first, int last) {
    return i >= first && i <= last ? &a[size_t(i)] : nullptr;
}

// Decisions 1, 2 and 9 are refused by prefDec_Click and prefDecCode_Click and left out of
// PreferenceOneKeyBoxes.
bool IsLocked(int decision) {
    return decision == 1 || decision == 2 || decision == 9;
}

QString Number(qint64 n) {
    return QString::number(n);
}

// Seven significant digits in 'g' form, so 0.1f shows as "0.1" rather than with the digits its
// widening to double adds.
QString Decimal(float value) {
    return QString::number(double(value), 'g', 7);
}

// A whole number from lo to hi as typed (blanks around it allowed), or nullopt.
std::optional<int> WholeNumber(const QString& text, int lo, int hi) {
    // At most six digits keeps toInt within int before the range test. A sign and surrounding
    // blanks are allowed, but a decimal point is not: " 12 " gives 12 when lo is 1 and hi 40,
    // while "41" and "1.0" give nullopt.
    static const QRegularExpression digits(QStringLiteral("^\\s*-?\\d{1,6}\\s*$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    const int n = text.trimmed().toInt();
    if (n < lo || n > hi) return std::nullopt;
    return n;
}

// Millimetres as the ini file takes them, from -limit to limit.
std::optional<float> Millimetres(const QString& text, int limit) {
    // A value Val reads as infinite or NaN is refused like one beyond the limit in size; the
    // result is narrowed to float, the type LabelOffsetDown and LabelOffsetRight have.
    if (!IsNumeric(text)) return std::nullopt;
    const double v = Val(text);
    if (!std::isfinite(v) || std::fabs(v) > limit) return std::nullopt;
    return float(v);
}

// The numbers parsed once by CheckNumbers and then handed to CopyBoxes and SaveLastMeeting.
// sabbath is indexed 1..4 like bxSabAM, and an entry stays 0 when its box is blank.
struct CheckedNumbers {
    int last = 0;
    int cutOff = 0;
    std::array<int, 5> sabbath{};
    int reserved = 0;
    float down = 0;
    float right = 0;
};

// The refusal of a box: its message, then its tab (the General tab's for a number box)
// with the box focused.
bool Refuse(App& app, PreferencesForm& form, const QString& box, const QString& text, int tab = kGeneralTab) {
    app.dialogs().msgBox(text, Buttons::OK, Icon::Exclamation);
    tabPref_Click(form, tab);
    form.Focus = box;
    form.SelectFocus = true;
    // Always false, so a check can return the refusal as its own failed result.
    return false;
}

bool CheckWhole(App& app, PreferencesForm& form, const QString& box, const QString& label, int lo, int hi, int& out) {
    // The text pointer is dereferenced without a test, so box must be one of the names
    // PreferenceBoxes::text maps.
    const QString* text = form.text(box);
    if (const auto n = WholeNumber(*text, lo, hi)) {
        out = *n;
        return true;
    }
    return Refuse(app, form, box,
                  QStringLiteral("%1 must be a whole number from %2 to %3.").arg(label).arg(lo).arg(hi));
}

bool CheckMillimetres(App& app, PreferencesForm& form, const QString& box, const QString& label, int limit,
                      float& out) {
    if (const auto mm = Millimetres(*form.text(box), limit)) {
        out = *mm;
        return true;
    }
    return Refuse(app, form, box,
                  QStringLiteral("%1 must be a number of millimetres from -%2 to %2.").arg(label).arg(limit));
}

// Every number box, checked before anything is copied. An empty Sabbath box counts as 0.
std::optional<CheckedNumbers> CheckNumbers(App& app, PreferencesForm& form) {
    CheckedNumbers n;
    // The boxes are checked in the order PreferenceTextBoxes lists them; only the first failing
    // box is refused, and the ones after it are not looked at.
    if (!CheckWhole(app, form, QStringLiteral("LastMeetingBox"), QStringLiteral("The Last Meeting"), 1, 40, n.last))
        return std::nullopt;
    if (!CheckWhole(app, form, QStringLiteral("PrintCutOffBox"), QStringLiteral("The Print Cut Off"), 0, 39, n.cutOff))
        return std::nullopt;
    for (int i = 1; i <= 4; ++i) {
        const QString box = QStringLiteral("bxSabAM%1").arg(i);
        // A blank Sabbath box is skipped and keeps its 0; CopyBoxes later writes "0" into the box
        // itself.
        if (Trim(*form.text(box)).isEmpty()) continue;
        if (!CheckWhole(app, form, box, QStringLiteral("Each Sabbath AM Meeting"), 0, 40, n.sabbath[size_t(i)]))
            return std::nullopt;
    }
    if (!CheckWhole(app, form, QStringLiteral("ResNumMM"), QStringLiteral("The Reserved Number"), 0, 9999, n.reserved))
        return std::nullopt;
    // The label sheets move no further than the printouts let them (a larger offset would
    // print as this one, without a word).
    if (!CheckMillimetres(app, form, QStringLiteral("bxLabelTop"), kMoveDownSetting, kLargestLabelOffsetMm, n.down))
        return std::nullopt;
    if (!CheckMillimetres(app, form, QStringLiteral("bxLabelRight"), kMoveRightSetting, kLargestLabelOffsetMm, n.right))
        return std::nullopt;
    return n;
}

// The teams whose boxes changed since loading, checked before anything is copied. The
// settings file keeps a team as its name and telephone joined by ":" and split again at
// the first one: a name holding one would come back cut there.
bool CheckTeams(App& app, PreferencesForm& form) {
    for (int i = 1; i <= kTeams; ++i) {
        const QString& name = form.Team[size_t(i)];
        const QString& phone = form.TmPhone[size_t(i)];
        // Teams left as loaded are skipped, so an entry already breaking a limit in the file
        // passes until someone edits it.
        if (name == form.loaded.Team[size_t(i)] && phone == form.loaded.TmPhone[size_t(i)]) continue;
        // The first half of the teams sits on the team tab and the rest on the tab after it, and
        // the refusal brings forward the tab holding the box.
        const int tab = i <= kTeams / 2 ? kTeamTab : kTeamTab + 1;
        const QString team = QStringLiteral("Team %1").arg(i);
        const auto tooLong = [&](const char* box, const QString& what, qsizetype length, int most) {
            return Refuse(app, form, Indexed(box, i),
                          QStringLiteral("%1's %2 is %3 characters long: it can have at most %4, as many as the "
                                         "printouts have room for.")
                              .arg(team, what)
                              .arg(length)
                              .arg(most),
                          tab);
        };
        // The length tests come before the colon test, so an over-long name that also holds a
        // colon is refused for its length.
        if (name.size() > kTeamNameLength) return tooLong("Team", QStringLiteral("name"), name.size(), kTeamNameLength);
        if (phone.size() > kTeamPhoneLength)
            return tooLong("TmPhone", QStringLiteral("telephone"), phone.size(), kTeamPhoneLength);
        if (name.contains(u':'))
            return Refuse(app, form, Indexed("Team", i),
                          team + QStringLiteral("'s name \"") + name +
                              QStringLiteral("\" holds a colon (:). The crusade's settings file keeps a team's name "
                                             "and telephone joined by a colon, so a name cannot hold one: type it "
                                             "without."),
                          tab);
    }
    return true;
}

// Text of the critical question for lowering the last meeting; lowering from 12 to 8 warns that
// the attendance past meeting 8 will be erased for each name.
QString EraseQuestion(int newLast, int oldLast) {
    return QStringLiteral("You have changed the Last Meeting to (") + Number(newLast) +
           QStringLiteral(") which is less than the current last meeting (") + Number(oldLast) + QStringLiteral(").") +
           NewLine + QStringLiteral("The Attendance Record past Meeting Number: ") + Number(newLast) +
           QStringLiteral(" will be erased for each name.") + NewLine + NewLine +
           QStringLiteral("Is this what you want to do?") + NewLine + NewLine +
           QStringLiteral("It is highly recommended that you back up your file first.") + NewLine +
           QStringLiteral("If you wish to make a backup then click NO and proceed.");
}

// Asked when the new number jumps past the next meeting: with a last meeting of 5 and 8 typed, it
// says the next should be 6.
QString SkipQuestion(int newLast, int lastMeeting) {
    return QStringLiteral("The last meeting was: ") + Number(lastMeeting) + NewLine +
           QStringLiteral("The next meeting should be Meeting Number: ") + Number(lastMeeting + 1) + NewLine +
           QStringLiteral("You have entered Meeting Number: ") + Number(newLast) + QStringLiteral(".") + NewLine +
           NewLine + QStringLiteral("Is this what you want to do?");
}

// The last meeting step: the question a lowered or skipping number asks, and the new
// number taken after a Yes. False when the user refused the change.
bool SaveLastMeeting(App& app, PreferencesForm& form, int newLast) {
    CrusadeSettings& s = app.settings;
    // The number as loaded into the box, not the current setting, is the base of the comparison,
    // since the setting may have moved while the dialog was open.
    const int oldLast = int(Val(form.loaded.LastMeetingBox));
    // MsgAnswer starts as Yes, so the unchanged path and the paths that ask nothing report Yes.
    app.msg.MsgAnswer = QString::number(AnsYes);
    // A box left as loaded leaves the setting as it now is: the attendance screen may have
    // raised it while the dialog was open.
    if (form.LastMeetingBox == form.loaded.LastMeetingBox) return true;
    int answer = AnsYes;
    // Lowering asks about erasing; raising by exactly one, as from 5 to 6, asks nothing; a larger
    // jump asks whether meetings are being skipped.
    if (newLast < oldLast) {
        answer =
            app.dialogs().msgBox(EraseQuestion(newLast, oldLast), Buttons::YesNo, Icon::Critical,
                                 QStringLiteral("Erase Attendance After Meeting ") + Number(newLast), OnYes::Loses);
    } else if (newLast > oldLast + 1) {
        answer = app.dialogs().msgBox(SkipQuestion(newLast, s.LastMeeting), Buttons::YesNo, Icon::Question);
    }
    app.msg.MsgAnswer = QString::number(answer);
    // On any answer but Yes, the box goes back to its loaded text and the setting to the loaded
    // number, and the General tab comes forward with the focus in the box. CopyBoxes has already
    // taken the other boxes, so only this change is dropped.
    if (answer != AnsYes) {
        form.LastMeetingBox = form.loaded.LastMeetingBox;
        s.LastMeeting = qint16(oldLast);
        form.Tab = kGeneralTab;
        form.btnPrintTeams = false;
        form.Focus = QStringLiteral("LastMeetingBox");
        return false;
    }
    s.LastMeeting = qint16(newLast);
    return true;
}

// The erase pass after a Yes to lowering the last meeting from oldLast to newLast, with one
// message after it. False when it stopped part way.
bool EraseLaterAttendance(App& app, int newLast, int oldLast) {
    // BulkWrite collects the outcome of the record writes EraseAttendanceAfter makes. One combined
    // message follows the pass, and none is shown when no record was adjusted and no write failed.
    BulkWrite writes(app, QStringLiteral("Erasing the attendance after meeting %1").arg(newLast), kSourceFennick95);
    const QList<AdjustedRecord> adjusted = EraseAttendanceAfter(app, newLast, writes);
    QStringList parts;
    if (!adjusted.isEmpty()) parts << AdjustedRecordsMessage(adjusted, oldLast, newLast);
    if (writes.failed())
        parts << writes.report(QStringLiteral(
            "Running it again is safe: saving the preferences again erases the nights of the records not written and "
            "leaves the others as they are."));
    if (!parts.isEmpty())
        app.dialogs().msgBox(parts.join(NewLine + NewLine), Buttons::OK,
                             writes.failed() ? Icon::Exclamation : Icon::None);
    return !writes.failed();
}

// What a Save changes in memory, kept so that a settings file that cannot be written
// leaves memory as it was.
struct SettingsBefore {
    // Copies the whole CrusadeSettings plus the three program settings CopyBoxes writes. restore
    // puts back exactly these and leaves any other program setting as it is.
    explicit SettingsBefore(const App& app)
        : crusade(app.settings),
          ShowButtonLabels(app.program.ShowButtonLabels),
          LabelOffsetDown(app.program.LabelOffsetDown),
          LabelOffsetRight(app.program.LabelOffsetRight) {}
    void restore(App& app) const {
        app.settings = crusade;
        app.program.ShowButtonLabels = ShowButtonLabels;
        app.program.LabelOffsetDown = LabelOffsetDown;
        app.program.LabelOffsetRight = LabelOffsetRight;
    }

    CrusadeSettings crusade;
    qint16 ShowButtonLabels;
    float LabelOffsetDown;
    float LabelOffsetRight;
};

// Writes every box into app.settings, and the button-label and label-offset boxes into
// app.program. The last meeting is not set here; SaveLastMeeting sets it afterwards.
void CopyBoxes(App& app, PreferencesForm& form, const CheckedNumbers& n) {
    CrusadeSettings& s = app.settings;
    s.CrusadeName = form.CrNameM_Box;
    s.CrusadeDate = form.CrDateM_Box;
    for (int i = 1; i <= 4; ++i) {
        // A blank Sabbath box becomes "0" in the form too, so after the save the box and the
        // refreshed snapshot both show the 0 that was stored.
        if (Trim(form.bxSabAM[size_t(i)]).isEmpty()) form.bxSabAM[size_t(i)] = QStringLiteral("0");
        s.SabbathMeetings[size_t(i - 1)] = qint16(n.sabbath[size_t(i)]);
    }
    s.PrintCutOff = qint16(n.cutOff);
    // A ResDirMM of -1 (neither option) leaves ReservedDirection as it was.
    if (form.ResDirMM == 1)
        s.ReservedDirection = QStringLiteral("DOWN");
    else if (form.ResDirMM == 0)
        s.ReservedDirection = QStringLiteral("UP");
    // A number left as loaded stays as it now is: registration numbers issued meanwhile
    // have moved it on, and none may be issued twice.
    if (form.ResNumMM != form.loaded.ResNumMM) s.ReservedNumber = qint16(n.reserved);
    // Stored as -1 for on and 0 for off; frmTab_Load reads any non-zero value as on.
    app.program.ShowButtonLabels = form.boxShowButtonLabels ? -1 : 0;
    s.SoundOn = !form.ckSoundOff;
    s.CanadianZip = form.ckCanada;
    for (int i = 1; i <= kDecisions; ++i) {
        s.DecisionNames[size_t(i)] = form.prefDec[size_t(i)];
        s.DecisionCodes[size_t(i)] = form.prefDecCode[size_t(i)];
    }
    for (int i = 1; i <= kChurches; ++i) s.ReligionNames[size_t(i)] = form.prefReligion[size_t(i)];
    for (int i = 1; i <= kSermons; ++i) s.SermonTitles[size_t(i)] = form.prefSerm[size_t(i)];
    // Name and telephone are joined at a colon. frmTab_Load and the team printout split at the
    // first colon, which is why CheckTeams refuses a name holding one.
    for (int i = 1; i <= kTeams; ++i) s.TeamNames[size_t(i)] = form.Team[size_t(i)] + u':' + form.TmPhone[size_t(i)];
    app.program.LabelOffsetRight = n.right;
    app.program.LabelOffsetDown = n.down;
}

}  // namespace

QString* PreferenceBoxes::text(const QString& name) {
    // The non-const lookup reuses the const one; the pointer returned is to a member of this
    // non-const object, so dropping the const matches the object.
    return const_cast<QString*>(std::as_const(*this).text(name));
}

const QString* PreferenceBoxes::text(const QString& name) const {
    // Names mapped straight to a member, tried before the indexed forms.
    static const QList<std::pair<QString, QString PreferenceBoxes::*>> plain = {
        {QStringLiteral("CrNameM_Box"), &PreferenceBoxes::CrNameM_Box},
        {QStringLiteral("CrDateM_Box"), &PreferenceBoxes::CrDateM_Box},
        {QStringLiteral("LastMeetingBox"), &PreferenceBoxes::LastMeetingBox},
        {QStringLiteral("PrintCutOffBox"), &PreferenceBoxes::PrintCutOffBox},
        {QStringLiteral("ResNumMM"), &PreferenceBoxes::ResNumMM},
        {QStringLiteral("bxLabelTop"), &PreferenceBoxes::bxLabelTop},
        {QStringLiteral("bxLabelRight"), &PreferenceBoxes::bxLabelRight},
    };
    for (const auto& [box, member] : plain)
        if (name == box) return &(this->*member);
    // Sabbath boxes are named without brackets, "bxSabAM1" to "bxSabAM4", so the eighth character
    // is the index. digitValue gives -1 for a non-digit, which Element refuses.
    if (name.startsWith(QLatin1String("bxSabAM")) && name.size() == 8) {
        const int i = name.at(7).digitValue();
        return Element(bxSabAM, i, 1, 4);
    }
    // Any other name is split as "array(index)". An unknown array, an index outside 1..count, or a
    // non-text control such as "ckCanada" gives null.
    const auto [array, i] = SplitIndexed(name);
    if (array == QLatin1String("prefDec")) return Element(prefDec, i, 1, kDecisions);
    if (array == QLatin1String("prefDecCode")) return Element(prefDecCode, i, 1, kDecisions);
    if (array == QLatin1String("prefReligion")) return Element(prefReligion, i, 1, kChurches);
    if (array == QLatin1String("prefSerm")) return Element(prefSerm, i, 1, kSermons);
    if (array == QLatin1String("Team")) return Element(Team, i, 1, kTeams);
    if (array == QLatin1String("TmPhone")) return Element(TmPhone, i, 1, kTeams);
    return nullptr;
}

const QStringList& PreferenceTextBoxes() {
    // Built once on first use, with each decision title followed by its code and each team by its
    // telephone.
    static const QStringList names = [] {
        QStringList n = {QStringLiteral("CrNameM_Box"), QStringLiteral("CrDateM_Box"), QStringLiteral("LastMeetingBox"),
                         QStringLiteral("PrintCutOffBox")};
        for (int i = 1; i <= 4; ++i) n << QStringLiteral("bxSabAM%1").arg(i);
        n << QStringLiteral("ResNumMM") << QStringLiteral("bxLabelTop") << QStringLiteral("bxLabelRight");
        for (int i = 1; i <= kDecisions; ++i) n << Indexed("prefDec", i) << Indexed("prefDecCode", i);
        for (int i = 1; i <= kChurches; ++i) n << Indexed("prefReligion", i);
        for (int i = 1; i <= kSermons; ++i) n << Indexed("prefSerm", i);
        for (int i = 1; i <= kTeams; ++i) n << Indexed("Team", i) << Indexed("TmPhone", i);
        return n;
    }();
    return names;
}

const QStringList& PreferenceOneKeyBoxes() {
    // Only the unlocked decision codes, 3 to 8, take a single key; codes 1, 2 and 9 are left out.
    static const QStringList names = [] {
        QStringList n;
        for (int i = 1; i <= kDecisions; ++i)
            if (!IsLocked(i)) n << Indexed("prefDecCode", i);
        return n;
    }();
    return names;
}

void mnuPref_Click(App& app, MainScreen& form) {
    // When ReportCount is not 0 the current record is saved first, and a refused save stops the
    // menu here.
    if (app.view.ReportCount != 0 && !SaveCurrentRecord(app, form)) return;
    // The dialog is shown through a hook; with none set the menu does nothing.
    if (app.hooks.showPreferences) app.hooks.showPreferences();
}

void mnuEditTeamNames_Click(App& app, MainScreen&) {
    // The word reaches frmTab_Load or ShowPreferencesAgain, and each clears it after reading.
    app.msg.MsgText = kTeamWord;
    if (app.hooks.showPreferences) app.hooks.showPreferences();
}

void frmTab_Load(App& app, PreferencesForm& form) {
    const CrusadeSettings& s = app.settings;
    const ProgramSettings& p = app.program;
    // MsgText is read and then cleared, so only the load that follows the team menu opens on the
    // team tab.
    form.Tab = app.msg.MsgText == kTeamWord ? kTeamTab : kGeneralTab;
    app.msg.MsgText.clear();
    form.btnPrintTeams = form.Tab == kTeamTab;
    // Recorded so SavePreferences can tell whether another crusade was opened under the dialog.
    form.DataFile = p.DataFile;

    form.CrNameM_Box = s.CrusadeName;
    form.CrDateM_Box = s.CrusadeDate;
    form.LastMeetingBox = Number(s.LastMeeting);
    for (int i = 1; i <= 4; ++i) form.bxSabAM[size_t(i)] = Number(s.SabbathMeetings[size_t(i - 1)]);
    form.PrintCutOffBox = Number(s.PrintCutOff);
    form.ResNumMM = Number(s.ReservedNumber);
    // Any direction other than "UP" or "DOWN" selects neither option (-1), and CopyBoxes then
    // leaves that setting untouched.
    form.ResDirMM = s.ReservedDirection == QLatin1String("UP")     ? 0
                    : s.ReservedDirection == QLatin1String("DOWN") ? 1
                                                                   : -1;
    form.boxShowButtonLabels = p.ShowButtonLabels != 0;
    form.bxLabelTop = Decimal(p.LabelOffsetDown);
    form.bxLabelRight = Decimal(p.LabelOffsetRight);
    form.ckSoundOff = !s.SoundOn;
    form.ckCanada = s.CanadianZip;
    for (int i = 1; i <= kDecisions; ++i) {
        form.prefDec[size_t(i)] = s.DecisionNames[size_t(i)];
        form.prefDecCode[size_t(i)] = s.DecisionCodes[size_t(i)];
    }
    for (int i = 1; i <= kChurches; ++i) form.prefReligion[size_t(i)] = s.ReligionNames[size_t(i)];
    for (int i = 1; i <= kSermons; ++i) form.prefSerm[size_t(i)] = s.SermonTitles[size_t(i)];
    // The entry is split at the first colon, so a telephone may itself hold colons; an entry
    // without one is a name with no telephone.
    for (int i = 1; i <= kTeams; ++i) {
        const QString& entry = s.TeamNames[size_t(i)];
        const qsizetype colon = entry.indexOf(u':');
        form.Team[size_t(i)] = colon < 0 ? entry : entry.left(colon);
        form.TmPhone[size_t(i)] = colon < 0 ? QString() : entry.mid(colon + 1);
    }
    // The snapshot is the PreferenceBoxes base alone, taken after every box is filled, so
    // MarkChange compares against exactly what was shown.
    form.loaded = static_cast<const PreferenceBoxes&>(form);
    form.PrefsChanged = false;
}

void ShowPreferencesAgain(App& app, PreferencesForm& form) {
    if (app.msg.MsgText == kTeamWord) tabPref_Click(form, kTeamTab);
    app.msg.MsgText.clear();
}

void tabPref_Click(PreferencesForm& form, int tab) {
    form.Tab = tab;
    form.btnPrintTeams = tab == kTeamTab;
    if (tab == kSermonTab) {
        form.Focus = Indexed("prefSerm", 1);
        form.SelectFocus = true;
    }
}

void MarkChange(PreferencesForm& form, const QString& name) {
    const PreferenceBoxes& was = form.loaded;
    bool changed = false;
    // The sound box marks a change on any click, even one that puts it back; the other check boxes
    // and the options compare with the snapshot.
    if (name == QLatin1String("ckSoundOff")) {
        changed = true;
    } else if (name == QLatin1String("ckCanada")) {
        changed = form.ckCanada != was.ckCanada;
    } else if (name == QLatin1String("boxShowButtonLabels")) {
        changed = form.boxShowButtonLabels != was.boxShowButtonLabels;
    } else if (name.startsWith(QLatin1String("ResDirMM"))) {
        changed = form.ResDirMM != was.ResDirMM;
    } else if (name == QLatin1String("PrintCutOffBox")) {
        // The cut-off compares by the values Val reads, so retyping the same number marks nothing.
        // Text that is not numeric always marks a change, so Save reaches CheckNumbers and refuses
        // it.
        changed = Val(form.PrintCutOffBox) != Val(was.PrintCutOffBox) || !IsNumeric(form.PrintCutOffBox);
    } else if (name.startsWith(QLatin1String("Team(")) || name.startsWith(QLatin1String("TmPhone("))) {
        changed = true;
    } else if (const QString* box = form.text(name)) {
        // A name that is not null for the form is not null for the snapshot either, since both are
        // PreferenceBoxes.
        changed = *box != *was.text(name);
    }
    if (changed) form.PrefsChanged = true;
}

void ResDirMM_Click(App& app, PreferencesForm& form, int index) {
    form.ResDirMM = index;
    // The setting changes at once, before any Save, and stays even if the dialog is then
    // cancelled; any index other than 1 stores "UP".
    app.settings.ReservedDirection = index == 1 ? QStringLiteral("DOWN") : QStringLiteral("UP");
    MarkChange(form, Indexed("ResDirMM", index));
}

bool prefDec_Click(App& app, PreferencesForm& form, int i) {
    // Not refused (false) for decisions 3 to 8 and for any index outside 1..9, none of which
    // IsLocked counts.
    if (!IsLocked(i)) return false;
    app.dialogs().msgBox(
        QStringLiteral("Due to the way Fennick tracks statistics, You cannot change Decision numbers 1, 2 or 9."));
    form.Focus = QStringLiteral("HelpButton");
    return true;
}

bool prefDecCode_Click(App& app, PreferencesForm& form, int i) {
    if (!IsLocked(i)) return false;
    app.dialogs().msgBox(QStringLiteral("You cannot change this field."));
    form.Focus = QStringLiteral("HelpButton");
    return true;
}

void prefSerm_KeyDown(PreferencesForm& form, int i) {
    // Wraps around: Enter in box 39 goes to box 40, and Enter in box 40 goes to box 1.
    form.Focus = Indexed("prefSerm", i < kSermons ? i + 1 : 1);
    form.SelectFocus = true;
}

void Team_DblClick(PreferencesForm& form, int i) {
    // Out-of-range indexes are ignored. A default such as "Team #7" begins with "Team", so
    // IsPrintedTeam leaves that team off the printout.
    if (i < 1 || i > kTeams) return;
    form.Team[size_t(i)] = QStringLiteral("Team #") + Number(i);
    form.PrefsChanged = true;
}

void HelpButton_Click(App& app, PreferencesForm&) {
    const QString paragraphs[] = {
        QStringLiteral("Last Meeting: Last crusade meeting held.  It will update automatically but if you choose to "
                       "reset it you can do so here."),
        QStringLiteral("Last Int. Card:  Will Print Interest card labels for new people attending for the first time "
                       "after this meeting number"),
        QStringLiteral("The meeting numbers for your sabbath morning meetings.  This will indicate on the printouts, "
                       "which meetings are Sabbath morning.  This is especially helpfull for visitation teams."),
        QStringLiteral("Print Cut Off:  Reports will not show the names of those who stop attending before this "
                       "meeting.  For example, if the number is 5, those who stopped attending before the 6th meeting "
                       "will not be printed.  This prevents printing duplicate labels."),
        QStringLiteral("Reserved Numbers are automatically assigned when you leave the Reg. Number blank. The next "
                       "assigned number will count up or down from this number, depending on the direction chosen "
                       "below."),
        QStringLiteral("Show Decisions on Attendance Record: will put the decision made in place of the night number "
                       "on the nightly attendance record.  Ex: 12-4C6S-90-B345K7U901234"),
    };
    // The help text is built in MsgText, cleared first, and is still there after the message.
    app.msg.MsgText.clear();
    for (const QString& p : paragraphs) app.msg.MsgText += p + NewLine + NewLine;
    app.dialogs().msgBox(app.msg.MsgText);
}

bool btnCancel_Click(App& app, PreferencesForm& form) {
    // With nothing changed the dialog closes at once; otherwise any answer but No closes it.
    if (!form.PrefsChanged) return true;
    return app.dialogs().msgBox(QStringLiteral("Are you sure you want to leave without saving your changes?"),
                                Buttons::YesNo, Icon::None, std::nullopt, OnYes::Loses) != AnsNo;
}

bool btnSave_Click(App& app, PreferencesForm& form) {
    const bool saved = SavePreferences(app, form);
    // The flag is cleared only on true; SavePreferences clears it itself when the change of the
    // last meeting was refused.
    if (saved) form.PrefsChanged = false;
    return saved;
}

bool SavePreferences(App& app, PreferencesForm& form) {
    // Nothing changed counts as a successful save that writes nothing.
    if (!form.PrefsChanged) return true;
    // The dialog belongs to the crusade it was loaded from; it never writes another one's.
    if (form.DataFile != app.program.DataFile) return true;
    const auto numbers = CheckNumbers(app, form);
    // Both checks run before the snapshot and the copy, so a refusal leaves the settings and the
    // file as they were.
    if (!numbers || !CheckTeams(app, form)) return false;
    // Taken after the checks and before CopyBoxes and SaveLastMeeting, the two steps that change
    // memory.
    const SettingsBefore before(app);
    // Read before SaveLastMeeting, which may put the box back, to tell afterwards whether the last
    // meeting was lowered.
    const int oldLast = int(Val(form.loaded.LastMeetingBox));
    CopyBoxes(app, form, *numbers);
    // Runs after CopyBoxes, so a refused last meeting still leaves the other settings copied and
    // then written.
    const bool lastMeetingTaken = SaveLastMeeting(app, form, numbers->last);
    // The file first: when it cannot be written the settings are put back, the boxes stay
    // marked unsaved (a Cancel then drops them) and no attendance has been erased.
    try {
        SaveInfoFile(app);
    } catch (...) {
        before.restore(app);
        // Rethrown so the caller sees the failure; PrefsChanged stays set and the snapshot keeps
        // its loaded values.
        throw;
    }
    // The main window's caption names the crusade and its last meeting.
    if (MainScreen* mainWindow = app.hooks.editForm) mainWindow->setCaption(ScreenCaption(app, app.crusade.AddMode));
    // An erase that stopped part way leaves the boxes unsaved: saving again erases the rest.
    if (lastMeetingTaken && numbers->last < oldLast && !EraseLaterAttendance(app, numbers->last, oldLast)) return false;
    // What was written is what the boxes are now compared against.
    form.loaded = static_cast<const PreferenceBoxes&>(form);
    // A refused last meeting returns false with nothing left unsaved, so the dialog stays open and
    // a Cancel then closes without asking.
    if (!lastMeetingTaken) form.PrefsChanged = false;
    return lastMeetingTaken;
}

}  // namespace fennick
