/*
 * Builds the name lists that the attendance screen and the main window are known by. Each list is
 * made on its first call as a function-local static and then returned by reference, so callers
 * share one copy. Indexed expands a base name into numbered entries such as "Dec(0)".."Dec(8)".
 */
#include "attendance/AttendFControls.h"

namespace fennick {

namespace {

QStringList Indexed(const char* name, int count) {
    QStringList out;
    // The index runs from 0 to count - 1, so Indexed("optVid", 2) gives optVid(0) and optVid(1).
    for (int i = 0; i < count; ++i) out << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
    return out;
}

}  // namespace

const QStringList& AttendFControlNames() {
    // The lambda runs once, on the first call, and C++ makes that initialisation thread-safe.
    static const QStringList names = [] {
        QStringList n = {
            // Menu.
            "mnuAtTools", "mnuAtPrayerReq",
            // The nightly entry.
            "SearchBox", "lblSearchBox", "EntInd", "SDAIdent", "MtgNum", "lblMtgNum", "btnVscrollUp",
            "btnVScrollDn", "LiveTV", "lblTotalAttending", "RecordCounter", "lblDecInAtt", "lblDecInstruct",
            "frmDecisionsMade", "frmEnterDecisions",
            // The record.
            "RNum", "lblRNum", "FName", "lblFName", "LName", "lblLName", "Address", "lblAddress", "City", "lblCity",
            "State", "lblState", "Zip", "lblZip", "Phone", "lblPhone", "txtEmail", "lbltxtEmail", "IntLevel",
            "lblIntLevel", "WorkerCode", "lblWorkerCode", "Visits", "lblVisits", "BaptDate", "lblBaptDate",
            "Birthdate", "lblBirthdate", "Baptized", "Class", "Notes", "lblNotes", "Attendance", "lblAttendance",
            // Commands.
            "FirstRecordButton", "PreviousRecord", "NextRecord_Button", "LastRecordButton", "Undo", "btnGlobal",
            "MoveToSDA", "btnPrayerRequest", "Exit",
            // Variables.
            "Attend", "Decisions", "Last"};
        // Adds the two video options, then nine each of the decision boxes, the decision tick
        // boxes and the DecA options, in that order.
        n << Indexed("optVid", 2) << Indexed("Dec", 9) << Indexed("ED", 9) << Indexed("DecA", 9);
        return n;
    }();
    return names;
}

const QStringList& AttendFOneKeyBoxes() {
    static const QStringList names = {"IntLevel"};
    return names;
}

const QStringList& MainWindowOnlyControls() {
    static const QStringList names = {"MailList", "Age",       "RelPref",  "Advertising", "MapCode",
                                      "chkMarkToVisit", "RecordPos", "EditLabel", "FndNameBx"};
    return names;
}

}  // namespace fennick
