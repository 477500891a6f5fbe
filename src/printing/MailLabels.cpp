#include "printing/MailLabels.h"

#include "data/App.h"
#include "data/DataStore.h"
#include "data/RecordDisplay.h"
#include "data/Text.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "printing/PrintCommons.h"
#include "views/MailViews.h"

#include <algorithm>

namespace fennick {

namespace {

constexpr int kAcross = 3;
constexpr int kPerSheet = 30;
constexpr double kRowPitch = 2.52;
// The labels across the sheet: a text stops where the next label begins.
const QList<SheetColumn> kColumns{{0.5, 7.5}, {7.5, 14.5}, {14.5, 21.5}};
constexpr double kFirstRow = 1.0;

// The decision's title for a decision view, by the number its kind ends with.
QString DecisionTitle(const App& app, const QString& number) {
    const int n = int(Val(number));
    return n >= 1 && n <= kDecisionCount ? app.settings.DecisionNames[size_t(n)] : QString();
}

}  // namespace

MailLabel MailLabelOf(const AttendeeRecord& rec) {
    const QString city = FromAnsi(rec.City.trimmed());
    return {
        PersonNameOf(rec), FromAnsi(rec.Address.bytes()),
        city + QStringLiteral(", ") + FromAnsi(rec.State.bytes()) + QStringLiteral("  ") + FromAnsi(rec.Zip.bytes()),
        city};
}

QString MailLabelNoticeLine(const App& app) {
    const auto [kind, number] = SplitViewKind(app.view.ReportKind);
    const QString night = Right(app.view.ReportKind, 2);
    const QString selected = QStringLiteral("You have selected the ");
    if (kind == QLatin1String("alphafilter"))
        return QStringLiteral("You have selected to ELIMINATE those who have not attended since meeting ") +
               Plain(app.settings.PrintCutOff) + QStringLiteral(".") + NewLine;
    if (kind == QLatin1String("interest")) return selected + QStringLiteral("PRIORITY INTEREST LIST filter") + NewLine;
    if (kind == QLatin1String("baptism")) return selected + QStringLiteral("BAPTISM LIST filter") + NewLine;
    if (kind == QLatin1String("marked")) return selected + QStringLiteral("MARKED NAMES  filter") + NewLine;
    if (kind == QLatin1String("attend")) return selected + QStringLiteral("ATTENDANCE filter") + NewLine;
    if (kind == QLatin1String("attendnight"))
        return selected + QStringLiteral("ATTEND A NIGHT filter for those who attended meeting: ") + night +
               QStringLiteral(" .");
    if (kind == QLatin1String("missednight"))
        return selected + QStringLiteral("MISSED MEETINGS  filter for those who have missed the last") + night +
               QStringLiteral(" meetings.");
    if (kind == QLatin1String("TotalAttend")) return selected + QStringLiteral("TOTAL ATTENDANCE Filter.");
    if (kind == QLatin1String("SelWCAttend")) return selected + QStringLiteral("NAMES ASSIGNED TO TEAM ") + number + NewLine;
    if (kind == QLatin1String("decisions"))
        return selected + QStringLiteral("DECISION: ") + DecisionTitle(app, number).toUpper() + NewLine;
    if (kind == QLatin1String("PreCrusade")) return selected + QStringLiteral("PreCrusade List.") + NewLine;
    return QString();
}

namespace {

// The labels of the view on the sheets chosen, one sheet a page.
void DrawLabels(App& app, const PrinterChoice& chosen) {
    Printer& p = app.printer();
    const CurrentView& v = app.view;
    const QList<SheetColumn> columns = OffsetColumns(app, kColumns);
    const double top = kFirstRow + LabelOffsetDown(app);
    p.setFont(ReportFont(1));

    // The labels of the sheets not chosen are skipped, not read. Every sheet but the view's
    // last is full, so the labels read follow each other a sheet at a time.
    const int sheets = int((qint64(v.ReportCount) + kPerSheet - 1) / kPerSheet);
    QList<MailLabel> labels;
    for (int sheet = std::max(1, chosen.fromPage); sheet <= std::min(sheets, chosen.toPage); ++sheet) {
        if (!chosen.printsPage(sheet)) continue;
        const int end = int(std::min<qint64>(v.ReportCount, qint64(sheet) * kPerSheet));
        for (int i = (sheet - 1) * kPerSheet + 1; i <= end; ++i)
            labels << MailLabelOf(ReadRecord(app, v.recordNumberAt(i)));
    }
    PrintedPeople people;
    for (const MailLabel& label : labels) people.add(label.name);

    double y = top;
    for (qsizetype at = 0; at < labels.size(); at += kAcross) {
        if (at > 0 && at % kPerSheet == 0) {
            // A full sheet: the next begins only now that a label follows.
            p.newPage();
            p.print();
            p.setFont(ReportFont(1));
            y = top;
        }
        const QList<MailLabel> row = labels.mid(at, kAcross);
        // A row moved up past the printable area starts at its top.
        p.setCurrentY(std::max(0.0, y));
        y += kRowPitch;
        for (int line = 1; line <= 3; ++line) {
            for (qsizetype c = 0; c < row.size(); ++c) {
                const MailLabel& label = row[c];
                const SheetColumn& column = columns[c];
                p.setCurrentX(column.left);
                // The state and zip of the last line are whole.
                if (line == 1)
                    p.printOnLine(people.firstLast(label.name), column.right);
                else if (line == 2)
                    p.printOnLine(label.address, column.right, Printer::Fit::Cut);
                else
                    p.printOnLine(label.city, label.cityLine.mid(label.city.size()), column.right);
            }
            p.print();
        }
    }
}

}  // namespace

void prnMailLabels(App& app, bool mailListOnly, const std::function<void()>& previewReport) {
    CurrentView& v = app.view;
    QString notice = MailLabelNoticeLine(app);
    const bool mailList = notice.isNull();
    if (mailList) {
        BusyGuard busy(app.platform.busy);
        IndexMailList(app);
        notice = QStringLiteral("You have selected ALL NAMES ON THE MAIL LIST.") + NewLine;
    }
    const int sheets = (v.ReportCount + kPerSheet - 1) / kPerSheet;
    if (mailListOnly) notice += QStringLiteral("All names not on the mail list have been removed.") + NewLine;
    notice += Plain(v.ReportCount) + QStringLiteral(" Mail Labels are being sent to the printer.") + NewLine +
              QStringLiteral("You will need ") + Plain(sheets) + QStringLiteral(" pages of labels.") + NewLine + NewLine +
              QStringLiteral("Make sure the lables are loaded in the printer and the printer is on.") + NewLine +
              NewLine;
    // The cut-off is named only when the list printed left out the names before it.
    if (v.CutOffApplied)
        notice += QStringLiteral("Labels will not be printed for those who have not attended since meeting number: ") +
                  Plain(app.settings.PrintCutOff) + NewLine + NewLine;
    notice += QStringLiteral("Is this what you want to do?");
    app.msg.MsgText = notice;
    app.msg.ScratchVar = Plain(sheets);

    // The page shows the view it came from until the labels are printed; a view replaced
    // by the mail list is shown whatever the answers.
    auto redrawIfReplaced = [&] {
        if (mailList && previewReport) previewReport();
    };
    const int answer = app.dialogs().msgBox(notice, Buttons::YesNo);
    app.msg.MsgAnswer = QString::number(answer);
    if (answer != AnsYes) return redrawIfReplaced();

    int fromPage = 1;
    int toPage = 1000;
    int copies = 1;
    if (!SelPrinter(app, fromPage, toPage, copies)) return redrawIfReplaced();
    // Only the sheets chosen are drawn; the document they make prints whole.
    Printer& p = app.printer();
    const PrinterChoice chosen = p.job();
    PrinterChoice job = chosen;
    job.printEveryPage();
    p.setJob(job);

    p.killDoc();  // nothing left over from an earlier report
    // A first sheet past the last of a view with labels is told, as the other lists tell it.
    if (sheets > 0 && sheets < chosen.fromPage) {
        DiscardPastTheLastPage(app);
        if (previewReport) previewReport();
        return;
    }
    try {
        BusyGuard busy(app.platform.busy);
        DrawLabels(app, chosen);
        p.endDoc();
    } catch (...) {
        p.killDoc();
        throw;
    }
    if (previewReport) previewReport();
}

}  // namespace fennick
