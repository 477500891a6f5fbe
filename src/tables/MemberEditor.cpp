/*
 * Runs the church member list window over a MemberForm and app.crusade's MemberNames, a 1-based
 * list whose slot 0 is unused. Each entry is a fixed-width byte string: the number in columns 1–4,
 * the last name in 5–19 and the first name in 20–34. Before a procedure moves to another entry, it
 * calls KeepShown, which either stores the shown entry or drops it when it is an empty new one.
 * SaveMemChanges rebuilds the entry from the boxes and compares it with OldEntry. It writes the
 * whole member file only when the entry changed and the window belongs to the loaded crusade.
 */
#include "tables/MemberEditor.h"

#include "data/App.h"
#include "data/CrusadeFiles.h"
#include "data/DataStore.h"
#include "data/SideFiles.h"
#include "data/Text.h"
#include "data/Utilities.h"
#include "mainwindow/SaveRecord.h"
#include "platform/Dialogs.h"
#include "tables/MemberPrintout.h"

namespace fennick {

namespace {

// These box names serve both as Focus requests to the window and as the boxes listed in
// kEntryBoxes.
const QString kRNum = QStringLiteral("RNum");
const QString kFName = QStringLiteral("FName");
const QString kLName = QStringLiteral("LName");
// The boxes that show the member a question is about, with its place in the list.
const QStringList kEntryBoxes = {kRNum, kLName, kFName, QStringLiteral("RCounter")};

// This check compares the window's DataFile with the loaded one. SaveMemChanges, RNum_LostFocus
// and btnDeleteSDA_Click do nothing when it fails.
bool SameCrusade(const App& app, const MemberForm& form) {
    return form.DataFile == app.program.DataFile;
}

// The number is padded on the left to four characters before the entry is laid out. The result is
// compared byte for byte with OldEntry.
QByteArray EntryFromBoxes(const MemberForm& form) {
    return MemberEntry(PadLeft(Ansi(form.RNum), 4), Ansi(form.LName), Ansi(form.FName));
}

// The entry being added that was never stored.
bool IsNewEntry(const App& app, const MemberForm& form) {
    // An entry counts as new only while Adding, at the last slot, with OldEntry empty. Once
    // stored, OldEntry is filled, so the entry is no longer new.
    return form.Adding && form.CurIdx == app.crusade.MemberCount && form.OldEntry.isEmpty();
}

// A new entry with no last name and neither a number nor a first name holds nothing worth
// keeping.
bool BoxesEmpty(const MemberForm& form) {
    // Example: LName empty, RNum "12" and FName empty gives true. A number alone, which
    // RNum_LostFocus fills in, is not enough to keep a new entry.
    return Trim(form.LName).isEmpty() && (Trim(form.RNum).isEmpty() || Trim(form.FName).isEmpty());
}

void EmptyBoxes(MemberForm& form) {
    form.RNum.clear();
    form.LName.clear();
    form.FName.clear();
}

// Drops the last entry of the list.
void DropLast(App& app, MemberForm& form) {
    Crusade& c = app.crusade;
    c.MemberNames.resize(c.MemberCount);
    c.MemberCount = qint16(c.MemberCount - 1);
    form.CurIdx = qint16(qMax(1, int(c.MemberCount)));
    form.OldEntry.clear();
}

// A new slot at the end of the list, shown empty.
void StartNewEntry(App& app, MemberForm& form) {
    Crusade& c = app.crusade;
    c.MemberCount = qint16(c.MemberCount + 1);
    c.MemberNames.resize(c.MemberCount + 1);
    c.MemberNames[c.MemberCount].clear();
    form.CurIdx = c.MemberCount;
    form.OldEntry.clear();
    EmptyBoxes(form);
    UpdateMemCaption(app, form);
    form.Focus = kRNum;
}

// Adding is set before the new slot is made, so the caption already reads "Adding Record Number".
void StartAdding(App& app, MemberForm& form) {
    form.MemTitleBox = QStringLiteral("Add SDA Members");
    form.Adding = true;
    StartNewEntry(app, form);
}

// The caption is not refreshed here. Callers then either show an entry or call UpdateMemCaption.
void EndAdding(MemberForm& form) {
    form.Adding = false;
    form.MemTitleBox = QStringLiteral("Edit SDA Members");
}

// Keeps what the boxes show before another entry is shown: an empty new entry goes, any
// other is stored; adding ends.
void KeepShown(App& app, MemberForm& form) {
    // The store-or-drop decision must run before EndAdding, because IsNewEntry needs Adding to
    // still be true.
    if (IsNewEntry(app, form) && BoxesEmpty(form))
        DropLast(app, form);
    else
        SaveMemChanges(app, form);
    if (form.Adding) EndAdding(form);
}

// CurIdx is set first because ShowMemRecord reads the entry at CurIdx. For an index out of range,
// only the caption changes.
void ShowEntry(App& app, MemberForm& form, int index) {
    form.CurIdx = qint16(index);
    ShowMemRecord(app, form);
}

// The count is read after KeepShown, which may have dropped the last slot. Example: with n = 5 and
// CurIdx 5, a step of +1 gives 6 > 5, so "clunk" plays and entry 5 is shown again.
void Move(App& app, MemberForm& form, int step) {
    KeepShown(app, form);
    const int n = app.crusade.MemberCount;
    const int to = form.CurIdx + step;
    if (to < 1 || to > n) {
        PlaySound(app, QStringLiteral("clunk"));
        ShowEntry(app, form, qBound(1, int(form.CurIdx), qMax(1, n)));
        return;
    }
    ShowEntry(app, form, to);
}

}  // namespace

// The record on the main screen is saved only when there are reports. A failed save keeps the
// member window from opening, and an unset hook opens nothing.
void mnuMembers_Click(App& app, MainScreen& form) {
    if (app.view.ReportCount != 0 && !SaveCurrentRecord(app, form)) return;
    if (app.hooks.showMembers) app.hooks.showMembers();
}

// DataFile is recorded so that later writes can be checked against the loaded crusade. EndAdding
// resets the title in case the form is reused.
void Members_Load(App& app, MemberForm& form) {
    form.DataFile = app.program.DataFile;
    EndAdding(form);
    form.CurIdx = 1;
    if (app.crusade.MemberCount == 0) {
        StartAdding(app, form);
        return;
    }
    ShowMemRecord(app, form);
}

void Members_Activate(App& app) {
    PlaySound(app, QStringLiteral("laser"));
}

// Only an index in range loads the boxes and OldEntry. Otherwise the boxes keep what they held,
// and the caption is updated in either case.
void ShowMemRecord(App& app, MemberForm& form) {
    const Crusade& c = app.crusade;
    if (c.MemberCount != 0 && form.CurIdx >= 1 && form.CurIdx <= c.MemberCount) {
        const QByteArray& e = c.MemberNames[form.CurIdx];
        form.RNum = FromAnsi(Trim(Mid(e, 1, 4)));
        form.LName = FromAnsi(Trim(Mid(e, 5, 15)));
        form.FName = FromAnsi(Trim(Mid(e, 20, 15)));
        form.OldEntry = e;
    }
    UpdateMemCaption(app, form);
}

// The function stops when the window belongs to another crusade, the index is out of range, the
// entry is new and empty, or nothing changed. Only after all four checks is the whole member file
// written.
void SaveMemChanges(App& app, MemberForm& form) {
    Crusade& c = app.crusade;
    if (!SameCrusade(app, form) || form.CurIdx < 1 || form.CurIdx > c.MemberCount) return;
    if (IsNewEntry(app, form) && BoxesEmpty(form)) return;
    const QByteArray entry = EntryFromBoxes(form);
    if (entry == form.OldEntry) return;
    c.MemberNames[form.CurIdx] = entry;
    form.OldEntry = entry;
    SaveMembers(app, Emptied::Yes);
}

// While adding, the new slot is the last one, so the counter reads n of n, for example "7 of 7".
// Otherwise the caption is the counter, seven spaces and the crusade name.
void UpdateMemCaption(App& app, MemberForm& form) {
    const int n = app.crusade.MemberCount;
    if (form.Adding) {
        form.RCounter = QString::number(n) + QStringLiteral(" of ") + QString::number(n);
        form.Caption = QStringLiteral("Adding Record Number ") + QString::number(n) + QStringLiteral(" to ") +
                       app.settings.CrusadeName;
    } else {
        form.RCounter = Str(qint64(form.CurIdx)) + QStringLiteral(" of ") + Str(qint64(n));
        form.Caption = form.RCounter + QString(7, u' ') + app.settings.CrusadeName;
    }
}

// KeepShown may drop an empty new entry first. With an empty list, entry 1 is out of range and
// only the caption changes.
void FirstRecordButton_Click(App& app, MemberForm& form) {
    KeepShown(app, form);
    ShowEntry(app, form, 1);
}

void PreviousRecord_Click(App& app, MemberForm& form) {
    Move(app, form, -1);
}

void NextRecord_Button_Click(App& app, MemberForm& form) {
    Move(app, form, +1);
}

// qMax keeps the index at 1 or more when the list is empty.
void LastRecordButton_Click(App& app, MemberForm& form) {
    KeepShown(app, form);
    ShowEntry(app, form, qMax(1, int(app.crusade.MemberCount)));
}

// On an empty new entry, only the focus moves, so a second empty slot is never added. Otherwise
// the shown entry is stored before a new slot is started.
void AddMem_Click(App& app, MemberForm& form) {
    if (IsNewEntry(app, form) && BoxesEmpty(form)) {
        // Already on an empty new entry.
        form.Focus = kRNum;
        return;
    }
    SaveMemChanges(app, form);
    StartAdding(app, form);
}

// Adding ends with the entry kept. CurIdx is clamped because dropping the new slot may leave it
// past the count.
void Edit_Click(App& app, MemberForm& form) {
    KeepShown(app, form);
    ShowEntry(app, form, qMax(1, qMin(int(form.CurIdx), int(app.crusade.MemberCount))));
}

// Any other box name leaves Focus unchanged.
void MemberBox_Enter(MemberForm& form, const QString& box) {
    if (box == kRNum)
        form.Focus = kFName;
    else if (box == kFName)
        form.Focus = kLName;
    else if (box == kLName)
        form.Focus = kRNum;
}

// Only an empty number, or one holding only spaces, is filled, and only for the loaded crusade's
// window.
void RNum_LostFocus(App& app, MemberForm& form) {
    if (!Trim(form.RNum).isEmpty() || !SameCrusade(app, form)) return;
    form.RNum = FromAnsi(NextRegNumber(app));
}

void FName_LostFocus(App& app, MemberForm& form) {
    ProperFirst(app, form.FName);
}

// Outside adding, only the name case is corrected. While adding, the entry is stored, and any
// answer other than No starts another new slot.
void LName_LostFocus(App& app, MemberForm& form) {
    ProperFirst(app, form.LName);
    if (!form.Adding) return;
    SaveMemChanges(app, form);
    const int answer = app.dialogs().msgBox(QStringLiteral("Add Another Record?"), Buttons::YesNo, Icon::Question);
    if (answer != AnsNo) {
        StartNewEntry(app, form);
        return;
    }
    EndAdding(form);
    UpdateMemCaption(app, form);
}

// An empty answer returns before KeepShown, so nothing is stored or dropped. The match is a
// case-ignoring search over the whole entry, number included. No moves on to the next match; Yes
// or Cancel stops with that match shown. When no match is accepted, the last one shown stays in
// the boxes.
void Search_Click(App& app, MemberForm& form) {
    const QString answer = app.dialogs().input(QStringLiteral("Enter the Name or Number to Search for"));
    if (answer.isEmpty()) return;
    KeepShown(app, form);
    const Crusade& c = app.crusade;
    const QByteArray wanted = Ansi(answer);
    for (int i = 1; i <= c.MemberCount; ++i) {
        if (InStrNoCase(c.MemberNames[i], wanted) == 0) continue;
        ShowEntry(app, form, i);
        // The window shows the matched entry before the question, so the user sees what is being
        // asked about.
        if (form.ShowNow) form.ShowNow();
        const int reply = app.dialogs().askAbout(kEntryBoxes, QStringLiteral("Correct Record?"), Buttons::YesNoCancel,
                                                 Icon::Question);
        if (reply == AnsYes || reply == AnsCancel) return;
    }
    app.dialogs().msgBox(QStringLiteral("Record Not Found."));
}

// Nothing happens when the list is empty or the window belongs to another crusade. The question
// names the member from the boxes, and a refusal sends the focus to Command4.
void btnDeleteSDA_Click(App& app, MemberForm& form) {
    Crusade& c = app.crusade;
    if (c.MemberCount <= 0 || !SameCrusade(app, form)) return;
    const QString text = QStringLiteral("This Will Remove the information for:") + NewLine + QString(9, u' ') +
                         form.RNum + QStringLiteral("  ") + form.FName + u' ' + form.LName + NewLine +
                         QStringLiteral("from the SDA Member File.") + NewLine +
                         QStringLiteral("Is this what you want to do?") + NewLine;
    if (app.dialogs().askAbout(kEntryBoxes, text, Buttons::YesNo, Icon::Critical, QStringLiteral("Remove SDA Names"),
                               OnYes::Loses) != AnsYes) {
        form.Focus = QStringLiteral("Command4");
        return;
    }
    // Example: with a count of 5, deleting entry 3 shifts entries 4 and 5 down and makes the count
    // 4. The resize keeps the size at count + 1, and entry 3, formerly 4, is shown. Deleting entry
    // 5 shows entry 4.
    const int at = qBound(1, int(form.CurIdx), int(c.MemberCount));
    c.MemberNames.removeAt(at);
    c.MemberCount = qint16(c.MemberCount - 1);
    c.MemberNames.resize(c.MemberCount + 1);
    // Adding ends before the file is written, so a deleted new slot leaves nothing behind.
    if (form.Adding) EndAdding(form);
    SaveMembers(app, Emptied::Yes);
    if (c.MemberCount == 0) {
        StartAdding(app, form);
        return;
    }
    ShowEntry(app, form, qMin(at, int(c.MemberCount)));
    form.Focus = kRNum;
}

void btnPrintMem_Click(App& app, MemberForm& form) {
    KeepShown(app, form);
    // The sort moves the entries: the one shown is found again, even when printing failed,
    // so that the boxes are never stored into another member's place.
    const QByteArray shown = form.OldEntry;
    auto showAgain = [&app, &form, &shown] {
        const Crusade& c = app.crusade;
        if (c.MemberCount == 0) {
            StartAdding(app, form);
            return;
        }
        // The search starts at 1 to skip slot 0. When the entry is not found, CurIdx clamped to
        // the count is shown instead.
        const int at = int(c.MemberNames.indexOf(shown, 1));
        ShowEntry(app, form, at >= 1 && at <= c.MemberCount ? at : qMin(int(form.CurIdx), int(c.MemberCount)));
    };
    // When printing throws, the shown entry is found again and the error is rethrown to the
    // caller.
    try {
        PrintMembers(app);
    } catch (...) {
        showAgain();
        throw;
    }
    showAgain();
}

// Close: an empty new entry is dropped without writing the file. Any other entry is stored when it
// changed.
void Command4_Click(App& app, MemberForm& form) {
    if (IsNewEntry(app, form) && BoxesEmpty(form)) {
        DropLast(app, form);
        return;
    }
    SaveMemChanges(app, form);
}

}  // namespace fennick
