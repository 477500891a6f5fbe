// The window-test setup itself, and the Qt dialogs' translation of the program's requests.

#include "FakePlatform.h"
#include "ModalGuard.h"
#include "platform/CommandWindow.h"
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace fennick {
namespace {

// A small window that asks a question through the application's dialogs.
class AskingWindow : public QWidget {
public:
    // The click handler holds app by reference, so app must outlive the window. Only AnsYes writes
    // "deleted"; every other answer, including whatever a fake gives for an unscripted box, reads
    // as "kept".
    explicit AskingWindow(App& app) {
        auto* layout = new QVBoxLayout(this);
        button = new QPushButton(QStringLiteral("Delete"), this);
        answer = new QLabel(this);
        layout->addWidget(button);
        layout->addWidget(answer);
        QObject::connect(button, &QPushButton::clicked, this, [this, &app] {
            // OnYes::Loses marks Yes as the answer that loses data. The test below expects the
            // recorded default button to be 2, the No, although no default is passed here.
            const int a = app.dialogs().msgBox(QStringLiteral("Delete this record?"), Buttons::YesNo, Icon::Question,
                                               std::nullopt, OnYes::Loses);
            answer->setText(a == AnsYes ? QStringLiteral("deleted") : QStringLiteral("kept"));
        });
    }
    // Public so the test can click the button and read the label directly.
    QPushButton* button;
    QLabel* answer;
};

// Drives the window through the fake dialogs: scripted answers, an unscripted message box and an
// unexpected real modal dialog.
TEST(WindowSetup, FakesAnswerAndAnUnexpectedModalDialogFailsInsteadOfHanging) {
    test::TestApp t;
    AskingWindow w(t.app);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // Answers are queued and used in order: the first click gets AnsNo ("kept"), the second AnsYes
    // ("deleted").
    t.dialogs.answer(AnsNo).answer(AnsYes);
    QTest::mouseClick(w.button, Qt::LeftButton);
    EXPECT_EQ(w.answer->text(), QStringLiteral("kept"));
    QTest::mouseClick(w.button, Qt::LeftButton);
    EXPECT_EQ(w.answer->text(), QStringLiteral("deleted"));
    // The fake records every text it was asked with, one entry per box, so two clicks give two
    // copies.
    ASSERT_EQ(t.dialogs.messages(), QStringList(2, QStringLiteral("Delete this record?")));
    EXPECT_EQ(t.dialogs.last().buttons, Buttons::YesNo);
    EXPECT_EQ(t.dialogs.last().defaultButton, 2) << "No: its Yes deletes";
    // No title was passed (std::nullopt), so the box takes kAppTitle.
    EXPECT_EQ(t.dialogs.last().title, kAppTitle);

    // A click nobody scripted fails the test and the fake gives the safe answer.
    EXPECT_NONFATAL_FAILURE(QTest::mouseClick(w.button, Qt::LeftButton), "Unexpected message box");
    // The fallback answer is not Yes, so the label still reads "kept".
    EXPECT_EQ(w.answer->text(), QStringLiteral("kept"));

    // A real modal dialog is closed at once and fails the test.
    int result = -1;
    // Without the guard, exec() would block the test forever. The guard closes the dialog, so
    // exec() returns and result changes from -1.
    EXPECT_NONFATAL_FAILURE(
        {
            QDialog d(&w);
            d.setWindowTitle(QStringLiteral("Surprise"));
            result = d.exec();
        },
        "An unexpected modal window appeared");
    // A dialog closed without a button comes back as Rejected.
    EXPECT_EQ(result, QDialog::Rejected);
}

// Each description|pattern pair becomes one Qt filter, and each pattern gains an upper-case twin.
// "*.*" becomes "*", ";" separates patterns, and a trailing description with no pattern is
// dropped. For example, "Text Files|*.txt|All Files|*.*" gives "Text Files (*.txt *.TXT)" and "All
// Files (*)".
TEST(QtDialogs, TurnsFilterListsIntoQtFilters) {
    struct Case {
        const char* filter;
        QStringList expected;
    } const cases[] = {
        {"Crusade Files (*.dta)|*.dta", {QStringLiteral("Crusade Files (*.dta) (*.dta *.DTA)")}},
        {"Text Files|*.txt|All Files|*.*",
         {QStringLiteral("Text Files (*.txt *.TXT)"), QStringLiteral("All Files (*)")}},
        {"Lists|*.txt;*.csv", {QStringLiteral("Lists (*.txt *.TXT *.csv *.CSV)")}},
        {"Crusade Files (*.inf)|*.inf|Crusade Files", {QStringLiteral("Crusade Files (*.inf) (*.inf *.INF)")}},
        {"", {}},
    };
    // QtFileFilters returns one entry per pair, and an empty filter string gives an empty list.
    for (const Case& c : cases) EXPECT_EQ(QtFileFilters(QString::fromLatin1(c.filter)), c.expected) << c.filter;
}

// defaultButton counts buttons from 1 and past the last means the last. Escape is Cancel where
// there is one, else No, else Ok. With OnYes::Loses the default becomes the escape button,
// whatever index was named.
TEST(QtDialogs, SetsUpMessageBoxesAsAsked) {
    using SB = QMessageBox::StandardButton;
    struct Case {
        Buttons buttons;
        int defaultButton;
        QList<SB> shown;
        SB def;
        SB escape;
        OnYes onYes = OnYes::Unsaid;
    } const cases[] = {
        {Buttons::OK, 1, {SB::Ok}, SB::Ok, SB::Ok},
        {Buttons::OKCancel, 2, {SB::Ok, SB::Cancel}, SB::Cancel, SB::Cancel},
        {Buttons::YesNo, 2, {SB::Yes, SB::No}, SB::No, SB::No},
        {Buttons::YesNoCancel, 3, {SB::Yes, SB::No, SB::Cancel}, SB::Cancel, SB::Cancel},
        {Buttons::YesNoCancel, 1, {SB::Yes, SB::No, SB::Cancel}, SB::Yes, SB::Cancel},
        {Buttons::RetryCancel, 1, {SB::Retry, SB::Cancel}, SB::Retry, SB::Cancel},
        {Buttons::YesNo, 3, {SB::Yes, SB::No}, SB::No, SB::No},  // past the last button: the last
        // A question whose Yes loses: Enter keeps, whichever default was named.
        {Buttons::YesNo, 1, {SB::Yes, SB::No}, SB::No, SB::No, OnYes::Loses},
        {Buttons::OKCancel, 1, {SB::Ok, SB::Cancel}, SB::Cancel, SB::Cancel, OnYes::Loses},
        {Buttons::YesNoCancel, 2, {SB::Yes, SB::No, SB::Cancel}, SB::Cancel, SB::Cancel, OnYes::Loses},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        QMessageBox box;
        // The text's CRLF must come out as a single LF, and "<b>" must show literally because the
        // box uses plain text.
        MessageBoxSpec spec{QStringLiteral("Line one\r\nLine <b>two</b>"), c.buttons, Icon::Question, std::nullopt,
                            c.defaultButton};
        spec.onYes = c.onYes;
        PrepareMessageBox(box, spec);
        // Sorted on both sides, so only which buttons appear is checked, not their order.
        QList<SB> shown;
        for (QAbstractButton* b : box.buttons()) shown << box.standardButton(b);
        std::sort(shown.begin(), shown.end());
        QList<SB> expected = c.shown;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << "case " << n;
        EXPECT_EQ(box.standardButton(box.defaultButton()), c.def) << "case " << n;
        EXPECT_EQ(box.standardButton(box.escapeButton()), c.escape) << "case " << n;
        EXPECT_EQ(box.text(), QStringLiteral("Line one\nLine <b>two</b>"));
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.windowTitle(), kAppTitle);
        EXPECT_EQ(box.icon(), QMessageBox::Question);
    }
}

// A box with little text is still as wide as its title with the frame's buttons beside
// it, so the title bar does not cut the title ("File I...ation").
TEST(QtDialogs, AMessageBoxIsAsWideAsItsTitle) {
    // A few short lines, so the text alone would make a narrow box and only the title can widen
    // it.
    const QString text = QStringLiteral("fall\r\n/d/fall.dta\r\nMail List-------- 3\r\n");
    for (const char* title : {"File Information", "Worker Information", "A title much longer than the text below it"}) {
        SCOPED_TRACE(title);
        QMessageBox box;
        PrepareMessageBox(box, {text, Buttons::OK, Icon::None, QString::fromLatin1(title)});
        // A non-modal box lets show() return at once, and the modal guard does not close it.
        box.setModal(false);  // shown for measuring, not answered
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        // The 120 pixels leave room for the frame's buttons beside the title in the title bar.
        EXPECT_GE(box.width(), QFontMetrics(QApplication::font()).horizontalAdvance(box.windowTitle()) + 120);
        // However long the title, the whole frame must still fit 1366 pixels across.
        EXPECT_LE(box.frameGeometry().width(), 1366);
    }
}

// Each button clicked must give its numeric answer constant through QtDialogs::msgBox.
TEST(QtDialogs, AMessageBoxAnswersWithTheClassicValues) {
    using SB = QMessageBox::StandardButton;
    struct Case {
        Buttons buttons;
        SB click;
        int answer;
    } const cases[] = {
        {Buttons::YesNoCancel, SB::Yes, AnsYes},       {Buttons::YesNoCancel, SB::No, AnsNo},
        {Buttons::YesNoCancel, SB::Cancel, AnsCancel}, {Buttons::OKCancel, SB::Ok, AnsOK},
        {Buttons::RetryCancel, SB::Retry, AnsRetry},   {Buttons::YesNo, SB::No, AnsNo},
    };
    QtDialogs dialogs;
    // Lets real modal boxes open here. It must be switched back afterwards, or later tests would
    // no longer fail on an unexpected modal window.
    test::ModalGuard::allow(true);
    for (const Case& c : cases) {
        // A zero-delay timer fires inside msgBox's own modal event loop, once the box is the
        // active modal widget, and clicks the chosen button.
        QTimer::singleShot(0, [click = c.click] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(click)->click();
        });
        EXPECT_EQ(dialogs.msgBox(QStringLiteral("Go on?"), c.buttons, Icon::Question, QStringLiteral("Fix")), c.answer)
            << int(c.click);
    }
    test::ModalGuard::allow(false);
    // A box closed without a button gives Cancel, or No where there is no Cancel.
    const auto closed = [](Buttons b) {
        MessageBoxSpec spec;
        spec.buttons = b;
        return MessageBoxAnswer(spec, QMessageBox::NoButton);
    };
    EXPECT_EQ(closed(Buttons::YesNo), AnsNo);
    EXPECT_EQ(closed(Buttons::YesNoCancel), AnsCancel);
    EXPECT_EQ(closed(Buttons::OK), AnsOK);
}

// A box belongs to the window whose command asks (an editor's search, the statistics
// window's printer dialog), whichever window is active: the innermost command's window that
// still stands, or a modal dialog opened over it; else the main window the dialogs serve.
TEST(QtDialogs, ABoxBelongsToTheWindowWhoseCommandAsks) {
    // Three top-level windows, plus prefs, an application-modal dialog over the editor.
    QWidget main, editor, other;
    QDialog prefs(&editor);
    prefs.setWindowModality(Qt::ApplicationModal);
    QtDialogs dialogs(&main);
    for (QWidget* w : {&main, &editor, &other}) w->show();
    test::ModalGuard::allow(true);
    // Opens a box, records its parent from inside the modal loop and closes it without a button,
    // so msgBox returns.
    const auto ownerOfNextBox = [&] {
        QWidget* owner = nullptr;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            owner = box->parentWidget();
            box->close();
        });
        dialogs.msgBox(QStringLiteral("Correct Record?"), Buttons::YesNo, Icon::Question);
        return owner;
    };
    const struct {
        QWidget* inner;   // the window whose command runs within the main window's; null: none
        QWidget* hidden;  // hidden, or a modal dialog shown, while it asks
        QWidget* owner;
    } cases[] = {
        {&editor, nullptr, &editor}, {&editor, &editor, &main}, {&editor, &prefs, &prefs}, {nullptr, nullptr, &main}};
    for (const auto& c : cases) {
        // Another window active, as the window manager may leave it when a box goes.
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        // Both CommandWindow objects live for one iteration only, so each case starts with just
        // the main window's command.
        const CommandWindow outer(&main);
        std::optional<CommandWindow> inner;
        if (c.inner) inner.emplace(c.inner);
        // Toggling shows the hidden prefs dialog or hides the visible editor for the box. The
        // toggle after the box restores it for the next case.
        if (c.hidden) c.hidden->setVisible(!c.hidden->isVisible());
        EXPECT_EQ(ownerOfNextBox(), c.owner);
        if (c.hidden) c.hidden->setVisible(!c.hidden->isVisible());
        if (c.owner == &editor) {
            // The window the box belonged to must come back in front once the box is answered.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&editor)) << "in front after the answer";
        }
    }
    test::ModalGuard::allow(false);
}

// A message naming a long path (a crusade name of 248 characters) shows all of it, wrapped
// within the box: no line wider than the box, and the box within the screen.
TEST(QtDialogs, ALongPathWrapsWithinTheBox) {
    // "Springfield" repeated 23 times is 253 characters, cut to 248, followed by ".dta".
    const QString path = QStringLiteral("/home/office/.local/share/Fennick/data/") +
                         QStringLiteral("Springfield").repeated(23).left(248) + QStringLiteral(".dta");
    const QString cases[] = {
        QStringLiteral("The data file %1 ends in 7 bytes that are not a whole record, as a write cut off leaves "
                       "them.\r\nThey have been kept aside, with the whole file, as %1.tail."),
        QStringLiteral("Backing up \r\n          %1\r\n  to:\r\n          /media/usb/spring.dta\r\n\r\nDo You "
                       "want to Continue?"),
        QStringLiteral("The prayer request was not saved.\r\n\r\nError # 75 was generated \r\nCould not write "
                       "%1.prayer: Read-only file system"),
    };
    for (const QString& c : cases) {
        const QString text = c.arg(path);
        QMessageBox box;
        PrepareMessageBox(box, {text, Buttons::YesNo, Icon::Exclamation, std::nullopt});
        box.setModal(false);  // shown for measuring, not answered
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        // The label may hold zero-width spaces as break points. Without them its text must equal
        // ShownText(text), so nothing is cut.
        EXPECT_EQ(QString(label->text()).remove(QChar(0x200B)), ShownText(text)) << "the whole text";
        // Newlines become line separators so QTextLayout breaks there, as the label does, within
        // one paragraph.
        QTextLayout layout(QString(label->text()).replace(u'\n', QChar::LineSeparator), label->font());
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrap);
        layout.beginLayout();
        // Each line is laid out at the label's content width. A word that cannot be broken would
        // show a natural width greater than that width.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            EXPECT_LE(line.naturalTextWidth(), label->contentsRect().width()) << text.left(30).toStdString();
        }
        layout.endLayout();
        // The wrapped text's height must also fit the label, so no line is hidden below it.
        EXPECT_LE(label->heightForWidth(label->contentsRect().width()), label->contentsRect().height());
        EXPECT_LE(box.frameGeometry().width(), 1366);
        EXPECT_LE(box.frameGeometry().height(), 768);
    }
}

// The folder the dialog shows and the file it proposes, for names that do or do not match the
// filter and for a full path given without a folder.
TEST(QtDialogs, AFileDialogOpensAtTheFolderAndNameProposed) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString other = QDir(folder).filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkpath(other));
    const QString docs = QStringLiteral("Crusade Files (*.doc)|*.doc|Crusade Files");
    struct Case {
        const char* what;
        bool save;
        QString filter, initialDir, fileName;
        QString shownFolder, shownFile;  // empty shownFile: no file proposed
    } const cases[] = {
        {"a name its filter does not match", true, docs, folder, QStringLiteral("FennickMapFile.txt"), folder,
         QDir(folder).filePath(QStringLiteral("FennickMapFile.txt"))},
        {"an extension spelled otherwise", true, docs, folder, QStringLiteral("FennickMerg.Doc"), folder,
         QDir(folder).filePath(QStringLiteral("FennickMerg.Doc"))},
        {"a full path alone", true, QStringLiteral("Crusade Files (*.dta)|*.dta|Crusade Files"), QString(),
         QDir(other).filePath(QStringLiteral("spring.dta")), other, QDir(other).filePath(QStringLiteral("spring.dta"))},
        {"a folder alone", false, QStringLiteral("Text Files (*.csv)|*.csv|Text Files"), other, QString(), other, {}},
    };
    QtDialogs dialogs;
    test::ModalGuard::allow(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString shownFolder, shownFile;
        // Reads the open file dialog and rejects it, so saveFile or openFile returns std::nullopt.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            shownFolder = dlg->directory().absolutePath();
            const QString file = dlg->selectedFiles().value(0);
            // With no file proposed, selectedFiles can give the folder itself, and that is not
            // counted as a file.
            if (!QFileInfo(file).isDir()) shownFile = file;
            dlg->reject();
        });
        FileDialogSpec spec;
        spec.filter = c.filter;
        spec.initialDir = c.initialDir;
        spec.fileName = c.fileName;
        EXPECT_EQ(c.save ? dialogs.saveFile(spec) : dialogs.openFile(spec), std::nullopt);
        // Compared as std::string so a failure prints both paths readably.
        EXPECT_EQ(shownFolder.toStdString(), c.shownFolder.toStdString());
        EXPECT_EQ(shownFile.toStdString(), c.shownFile.toStdString());
    }
    test::ModalGuard::allow(false);
}

// The printer dialog proposes the PDF file printed to last, in its folder, each time after.
TEST(QtDialogs, ThePrinterDialogProposesThePdfFilePrintedToLast) {
    // Three runs: the first must not propose the chosen file; each later run must propose the file
    // printed to before it.
    QTemporaryDir dir;
    const QString chosen = QDir(dir.path()).filePath(QStringLiteral("teams.pdf"));
    QtDialogs dialogs;
    QStringList proposed;
    test::ModalGuard::allow(true);
    for (int run = 0; run < 3; ++run) {
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            // "filename" is the QPrintDialog's output-file field. If it is missing nothing is
            // recorded, and the size check below fails.
            auto* file = dlg ? dlg->findChild<QLineEdit*>(QStringLiteral("filename")) : nullptr;
            if (!file) return;
            proposed << file->text();
            file->setText(chosen);  // printed to there each time
            // Accepting with OK makes the run count as printed to that file.
            dlg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        dialogs.selectPrinter(PrinterDialogSpec());
    }
    test::ModalGuard::allow(false);
    ASSERT_EQ(proposed.size(), 3);
    EXPECT_NE(proposed[0], chosen);
    // Runs 2 and 3 both propose the file chosen on the run before.
    EXPECT_EQ(proposed.mid(1), QStringList({chosen, chosen}));
}

}  // namespace
}  // namespace fennick
