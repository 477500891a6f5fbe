// Printing to a real print queue: a scheduler of the test's own (cupsd, its settings, spool
// and socket in a temporary folder) with one queue that takes any document and keeps it in
// its spool. Interest cards printed from the main window are marked only once the queue
// took them, and a queue that takes no jobs is told; the printer dialog gives the pages
// listed in it; a queue's reported border bounds the printable area. Where no scheduler can
// be started here, the tests say so and why, and are skipped.

#include "../ReportFixture.h"

#include "CrusadeOnDisk.h"
#include "FakePlatform.h"
#include "ModalGuard.h"
#include "PdfText.h"
#include "RecordBuilder.h"
#include "app/ui/ProgramWindows.h"
#include "data/CrusadeFiles.h"
#include "data/DataStore.h"
#include "data/Errors.h"
#include "mainwindow/ui/EditForm.h"
#include "platform/ui/CupsPrintSystem.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/QtPrinter.h"
#include "views/Indexes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace fennick::test {
namespace {

const QString kQueue = QStringLiteral("Fennick");

// cupsd with its settings, spool and socket in a temporary folder, and kQueue.
class PrivateScheduler {
public:
    PrivateScheduler() {
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/sbin"});
        if (cupsd.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("lpadmin")).isEmpty()) {
            skipped_ = QStringLiteral("no print scheduler here (cups-daemon, cups-client: scripts/setup installs them)");
            return;
        }
        // The scheduler's helpers run as another user and read its folders.
        QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        for (const char* sub : {"spool/tmp", "cache", "state", "log"}) QDir(dir_.path()).mkpath(QString::fromLatin1(sub));
        WriteFileBytes(path("cups-files.conf"),
                       QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                                      "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                      "PageLog %1/log/page_log\nFileDevice Yes\nSystemGroup root\n")
                           .arg(dir_.path())
                           .toUtf8());
        // On its own socket alone, open to every request, keeping each job's document.
        WriteFileBytes(path("cupsd.conf"),
                       QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                      "PreserveJobFiles Yes\n<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                      "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
                           .arg(socket())
                           .toUtf8());
        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.start(cupsd, {"-f", "-c", path("cupsd.conf"), "-s", path("cups-files.conf")});
        cupsd_.waitForStarted(10000);
        for (int i = 0; i < 100 && !QFile::exists(socket()) && cupsd_.state() == QProcess::Running; ++i) QTest::qWait(100);
        QString out;
        if (!QFile::exists(socket())) {
            QFile log(path("log/error_log"));
            log.open(QIODevice::ReadOnly);
            skipped_ = "the print scheduler did not start: " + QString::fromUtf8(cupsd_.readAll() + log.readAll());
        } else if (!run("lpadmin", {"-p", kQueue, "-E", "-v", "file:///dev/null"}, &out)) {
            // A queue whose printouts go nowhere; their documents stay in the spool.
            skipped_ = "the print scheduler refused a queue: " + out;
        }
    }
    ~PrivateScheduler() {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) cupsd_.kill();
        cupsd_.waitForFinished(5000);
    }

    // Why the scheduler cannot be used here; empty while it runs.
    const QString& skipped() const { return skipped_; }
    QString socket() const { return path("cups.sock"); }
    // Runs one of the scheduler's commands (lpadmin, cupsreject, cupsaccept) on it.
    bool run(const QString& program, const QStringList& args, QString* output = nullptr) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, QStringList{"-h", socket()} + args);
        const bool ok = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (output) *output = QString::fromUtf8(p.readAll()).trimmed();
        return ok;
    }
    // The documents of the jobs taken, oldest first.
    QStringList documents() const {
        QStringList out;
        for (const QString& name : QDir(path("spool")).entryList({"d*-001"}, QDir::Files, QDir::Name))
            out << path("spool/" + name);
        return out;
    }

private:
    QString path(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    QProcess cupsd_;
    QString skipped_;
};

class PrintQueueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scheduler_ = new PrivateScheduler;
        if (!scheduler_->skipped().isEmpty())
            std::cerr << "PrintQueueTest skipped: " << scheduler_->skipped().toStdString() << std::endl;
        // Qt's printer dialog asks the same scheduler.
        qputenv("CUPS_SERVER", scheduler_->socket().toUtf8());
    }
    static void TearDownTestSuite() {
        delete scheduler_;
        scheduler_ = nullptr;
        qunsetenv("CUPS_SERVER");
    }
    void SetUp() override {
        if (!scheduler_->skipped().isEmpty()) GTEST_SKIP() << scheduler_->skipped().toStdString();
        ASSERT_TRUE(scheduler_->run("cupsaccept", {kQueue}));
    }

    static inline PrivateScheduler* scheduler_ = nullptr;
    CupsPrintSystem system_{scheduler_ ? scheduler_->socket() : QString()};
};

// Twenty-five new names, three sheets of cards; sheets 1 and 3 are listed in the dialog.
TEST_F(PrintQueueTest, InterestCardsAreMarkedOnlyOnceTheQueueTookThem) {
    QtPrinter printer;
    printer.setPrintSystem(system_);
    TestApp t(&printer);
    CrusadeSpec spec;
    spec.records = MorePeople(25);
    const QString file = WriteCrusade(t, t.path("data"), QStringLiteral("spring"), spec);
    ASSERT_TRUE(OpenCrusade(t.app, file));
    IndexAlpha(t.app);
    ProgramWindows windows(t.app);
    EditForm& form = windows.main();
    form.load();
    form.show();
    QCoreApplication::processEvents();
    PrinterChoice chosen;
    chosen.printerName = kQueue;
    chosen.toPage = 3;
    chosen.pageList = {{1, 1}, {3, 3}};
    const auto printCards = [&] {
        t.dialogs.clear();
        t.dialogs.answer(AnsNo).answer(AnsNo).print(chosen).answer(AnsYes);
        form.action(QStringLiteral("mnuICard"))->trigger();
        EXPECT_FALSE(t.dialogs.pending());
    };

    QString out;
    ASSERT_TRUE(scheduler_->run("cupsreject", {"-r", "Out for repair", kQueue}, &out)) << out.toStdString();
    const QByteArray before = ReadFileBytes(file);
    printCards();
    ASSERT_FALSE(t.dialogs.messages().isEmpty());
    EXPECT_EQ(t.dialogs.messages().last(),
              CommonErrorText(VbError(err::PrinterError, QStringLiteral("The printer \"Fennick\" does not accept jobs: "
                                                                        "Out for repair. Nothing was printed.")),
                              kSourceFennick95));
    EXPECT_EQ(ReadFileBytes(file), before);
    EXPECT_TRUE(scheduler_->documents().isEmpty());
    // A job handed to the queue all the same is refused in the scheduler's words.
    EXPECT_EQ(system_.submit(kQueue, QStringLiteral("Fennick"), "%PDF-1.4\n"),
              QStringLiteral("Destination \"Fennick\" is not accepting jobs."));

    ASSERT_TRUE(scheduler_->run("cupsaccept", {kQueue}));
    printCards();
    const QStringList documents = scheduler_->documents();
    ASSERT_EQ(documents.size(), 1);
    EXPECT_EQ(PdfPages(documents.front()), 2);
    const QList<AttendeeRecord> records = ReadAllRecords(t.app);
    // The ten cards of sheet 1 and the five of sheet 3.
    EXPECT_EQ(std::count_if(records.begin(), records.end(), [](const AttendeeRecord& r) { return r.CardPrinted == -1; }),
              15);
    EXPECT_FALSE(t.dialogs.messages().last().startsWith(QLatin1String("Error #")));
}

// The pages listed are given; the page set, two-sided printing, reverse order, pages per
// side and collation, which the printout does not follow, stay disabled for a printer.
TEST_F(PrintQueueTest, ThePrinterDialogGivesThePagesListedForAPrinter) {
    ASSERT_EQ(system_.queue(kQueue).name, kQueue);  // the dialog's printers come from this scheduler
    QtDialogs dialogs;
    ModalGuard::allow(true);
    QStringList offered;
    int found = 0;
    QTimer::singleShot(0, [&offered, &found] {
        auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        // A message the dialog shows instead of closing is closed, and so is the dialog.
        QTimer::singleShot(2000, dlg, [] {
            for (int i = 0; i < 3; ++i)
                if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        auto* printers = dlg->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        printers->setCurrentIndex(printers->findText(kQueue));
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->text().contains(QLatin1String("Options"))) b->click();
        for (const char* name : {"pageSetCombo", "duplexLong", "duplexShort", "reverse", "pagesPerSheetCombo",
                                 "pagesPerSheetLayoutCombo", "collate"}) {
            const QWidget* w = dlg->findChild<QWidget*>(QLatin1String(name));
            found += w != nullptr;
            if (w && w->isEnabled()) offered << QLatin1String(name);
        }
        auto* listed = dlg->findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
        ASSERT_TRUE(listed && listed->isEnabled());
        listed->click();
        QTest::keyClicks(dlg->findChild<QLineEdit*>(QStringLiteral("pagesLineEdit")), QStringLiteral("1,3,5-6"));
        dlg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    const std::optional<PrinterChoice> choice = dialogs.selectPrinter(PrinterDialogSpec());
    ModalGuard::allow(false);
    EXPECT_GT(found, 0);  // this Qt's dialog has them
    EXPECT_EQ(offered, QStringList());
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->printerName, kQueue);
    EXPECT_FALSE(choice->toPdf);
    EXPECT_EQ(QList<int>({choice->fromPage, choice->toPage}), QList<int>({1, 6}));
    EXPECT_EQ(choice->pageList, (QList<PageSpan>{{1, 1}, {3, 3}, {5, 6}}));
}

// A letter sheet whose printer cannot print 24 pt at the left and right, 36 pt at the top
// and 30 pt at the bottom.
constexpr char kBorderPpd[] = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "BORDER.PPD"
*Manufacturer: "Test"
*Product: "(Test)"
*ModelName: "Test Border"
*ShortNickName: "Test Border"
*NickName: "Test Border"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "24 30 588 756"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
)PPD";

// The border that a queue's printer description reports is left out of the area the
// documents for it are laid out in.
TEST_F(PrintQueueTest, TheBorderAQueueReportsBoundsThePrintableArea) {
    QTemporaryDir dir;
    const QString ppd = dir.filePath(QStringLiteral("border.ppd"));
    WriteFileBytes(ppd, kBorderPpd);
    QString out;
    ASSERT_TRUE(scheduler_->run("lpadmin", {"-p", "Border", "-E", "-v", "file:///dev/null", "-P", ppd}, &out))
        << out.toStdString();
    QtPrinter printer;
    PrinterChoice job;
    job.printerName = QStringLiteral("Border");
    printer.setJob(job);
    constexpr double kCmPerPoint = 2.54 / 72;
    const PrintableArea& area = printer.printableArea();
    EXPECT_NEAR(area.left, 24 * kCmPerPoint, 0.02);
    EXPECT_NEAR(area.top, 36 * kCmPerPoint, 0.02);
    EXPECT_NEAR(area.width, (612 - 48) * kCmPerPoint, 0.02);
    EXPECT_NEAR(area.height, (792 - 66) * kCmPerPoint, 0.02);
}

}  // namespace
}  // namespace fennick::test
