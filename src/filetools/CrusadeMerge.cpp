#include "filetools/CrusadeMerge.h"

#include "attendance/AttendanceMerge.h"
#include "data/App.h"
#include "data/BulkWrite.h"
#include "data/CrusadeFiles.h"
#include "data/CrusadeSet.h"
#include "data/DataStore.h"
#include "data/Errors.h"
#include "data/FileUtil.h"
#include "data/InfoFile.h"
#include "data/OtherDataFile.h"
#include "data/SequentialText.h"
#include "data/SideFiles.h"
#include "data/Text.h"
#include "data/Utilities.h"
#include "filetools/AppendedRecords.h"
#include "mainwindow/MainLifecycle.h"
#include "mainwindow/SaveRecord.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "statistics/Stats.h"
#include "views/Indexes.h"
#include "views/ZipRebuild.h"

#include <algorithm>
#include <optional>

namespace fennick {

namespace {

// Running the merge again adds none of those added: each is the same person on file then.
const QString kMergeRerun = QStringLiteral(
    "Running Merge Files again is safe: the records added are left out as the same people on file, and the rest are "
    "added.");

// The other crusade's member list merged into the open one by member number. A missing or
// unreadable list merges nothing, without a message. The open crusade's list is written in
// any case (a failure there is thrown).
void MergeMemberList(App& app, const QString& otherDataFile) {
    QList<QByteArray> entries;
    try {
        entries = ReadEntries(CrusadeFilePath(otherDataFile, OwnFile::MemberFile));
    } catch (const VbError&) {
    }
    MergeMembers(app, entries);
}

// The statistics data file of a master named "Master", from the merged file. The other
// crusade's name and date come from its settings file; without them nothing is written.
// Why the file was not written is kept by writes.
void MasterStatistics(App& app, BulkWrite& writes, const QString& otherDataFile, int n) {
    const QString settings = CrusadeFilePath(otherDataFile, OwnFile::InfoFile);
    try {
        SequentialTextReader in = ReadSettingsFile(settings);
        if (in.lineCount() < 2) throw VbError(err::PastEndOfFile, QStringLiteral("Input past end of file"));
        in.readItem();
        app.msg.MsgText = in.readItem();
    } catch (const VbError& e) {
        writes.stepFailed(QStringLiteral("The statistics data file was not written: the settings file ") + settings +
                              QStringLiteral(" could not be read."),
                          e);
        return;
    }
    app.msg.ScratchVar = QString::number(n);
    writes.step(QStringLiteral("The statistics data file was not written."), [&] { WriteStatsFile(app); });
}

// How many records the merged file holds, n of them added: at most what a data file may.
QString MergedCount(qint64 n, qint32 recCount) {
    if (n + recCount <= kMaxRecords)
        return QStringLiteral("The Merged file will contain ") + Plain(n + recCount) + QStringLiteral(" records.");
    return QStringLiteral("The Merged file can hold no more than ") + Plain(kMaxRecords) +
           QStringLiteral(" records: at most ") + Plain(std::max<qint64>(0, kMaxRecords - recCount)) +
           QStringLiteral(" of the ") + Plain(n) + QStringLiteral(" new names can be added.");
}

// "1 record" / "3 records"
QString Records(qint64 n) {
    return n == 1 ? QStringLiteral("1 record") : Plain(n) + QStringLiteral(" records");
}

// The first question: how many of the other crusade's n records the merge adds, and why
// the rest are left out.
QString MergeQuestion(const BringingIn::Plan& plan, qint64 n, const QString& chosen, const QString& dataFile,
                      qint32 recCount) {
    const QString six = QStringLiteral("      ");
    const qint64 left = n - plan.added;
    QString text = QStringLiteral("You will merge ") +
                   (left == 0 ? Records(n) : Plain(plan.added) + QStringLiteral(" of the ") + Records(n)) +
                   QStringLiteral(" from:") + NewLine + six + chosen + NewLine + QStringLiteral("into: ") + NewLine +
                   six + dataFile + NewLine + NewLine;
    if (left > 0) {
        QStringList why;
        if (plan.onFile) why << Plain(plan.onFile) + QStringLiteral(" already on file");
        if (plan.twice) why << Plain(plan.twice) + QStringLiteral(" a second time in that file");
        if (plan.deleted) why << Plain(plan.deleted) + QStringLiteral(" deleted");
        text += Plain(left) + (left == 1 ? QStringLiteral(" of them is") : QStringLiteral(" of them are")) +
                QStringLiteral(" left out: ") + why.join(QStringLiteral(", ")) + QStringLiteral(".") + NewLine +
                NewLine;
    }
    if (plan.alike > 0)
        text += (plan.alike == 1 ? QStringLiteral("1 of those added is")
                                 : Plain(plan.alike) + QStringLiteral(" of those added are")) +
                QStringLiteral(
                    " like a person on file under another number: you are asked about each, and one you "
                    "say is that person is left out.") +
                NewLine + NewLine;
    return text + MergedCount(plan.added, recCount) + NewLine + NewLine +
           QStringLiteral("Is this what you want to do?");
}

}  // namespace

void MergeCrusadeRecords(const QList<AttendeeRecord>& other, BringingIn& in) {
    for (const AttendeeRecord& theirs : other) {
        if (theirs.isDeleted()) {
            in.leaveOut(theirs, QStringLiteral("deleted"));
            continue;
        }
        in.addUnlessOnFile(theirs);
    }
    in.finish();
}

void mnuMerge_Click(App& app, MainScreen& form) {
    if (!app.crusade.file.isOpen()) return;
    if (app.view.ReportCount > 0 && !SaveCurrentRecord(app, form)) return;
    app.msg.ScratchVar.clear();

    FileDialogSpec spec;
    spec.title = QStringLiteral("Merge Files into the Master File");
    spec.filter = kOpenCrusadeFilter;
    spec.filterIndex = 1;
    spec.initialDir = app.program.DataDir;
    std::optional<QString> chosen = app.dialogs().openFile(spec);
    if (!chosen || chosen->isEmpty()) {
        app.msg.ScratchVar = QStringLiteral("cancel");
        return;
    }
    chosen = ListedDataFile(*chosen);
    const QString& dataFile = app.program.DataFile;
    if (SameFile(*chosen, dataFile)) {
        app.dialogs().msgBox(QStringLiteral("You Cannot Merge the Currently Loaded File into itself.") + NewLine +
                             QStringLiteral("You must must select a different File Name to merge."));
        return;
    }
    if (!EndCutOffReplacement(app, *chosen, QStringLiteral("Nothing has been merged."))) return;
    OtherDataFile other = ReadOtherDataFile(*chosen);
    if (!other.ok()) {
        app.dialogs().msgBox(other.refusal + NewLine + NewLine + QStringLiteral("Nothing has been merged."),
                             Buttons::OK, Icon::Exclamation);
        return;
    }
    const qint64 n = other.records.size();
    // One closing message, whatever stopped the merge or failed after it. The records on
    // file are those the question counts the merge's new names against.
    BulkWrite writes(app, QStringLiteral("Merge Files"), kSourceFennick3);
    BringingIn in(app, writes, other.records, RecordSource::OtherCrusade);
    PlaySound(app, QStringLiteral("carbrake"));
    app.msg.MsgText = MergeQuestion(in.plan(other.records), n, *chosen, dataFile, app.crusade.RecCount);
    if (app.dialogs().msgBox(app.msg.MsgText, Buttons::YesNo, Icon::Critical, std::nullopt, 2) != AnsYes) return;
    if (app.dialogs().msgBox(QStringLiteral("Last Chance! Are you sure?"), Buttons::YesNo, Icon::Critical) != AnsYes)
        return;
    {
        BusyGuard busy(app.platform.busy);
        MergeCrusadeRecords(other.records, in);
    }
    writes.step(QStringLiteral("The main window could not show the merged names."), [&] {
        if (app.view.CurIndexPos == 0 && app.view.ReportCount > 0) app.view.CurIndexPos = 1;
        SortIndex(app);
        ShowCurrentRecord(app, form);
    });
    writes.step(QStringLiteral("The church members were not merged."), [&] { MergeMemberList(app, *chosen); });
    if (app.settings.CrusadeName == QLatin1String("Master")) MasterStatistics(app, writes, *chosen, int(n));
    writes.step(QStringLiteral("The zip-code table was not rebuilt."), [&] { RebuildZipTable(app); });
    if (writes.failed()) app.msg.ScratchVar = QStringLiteral("cancel");
    app.dialogs().msgBox(in.closing(QString(), false, {}, kMergeRerun), Buttons::OK,
                         writes.failed() || in.full() ? Icon::Exclamation : Icon::Information);
}

}  // namespace fennick
