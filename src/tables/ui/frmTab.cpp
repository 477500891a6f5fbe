/*
 * Builds the preferences dialog's six tabs of text boxes, option buttons and check boxes, each
 * registered by object name so handlers and form_ can find it. Every user action goes through
 * run(): collect() copies the widgets into form_, the form procedure runs guarded, and present()
 * writes form_ back to the widgets. running_ stops a second run from starting inside the first and
 * stops the signals that present's own changes raise. Most text boxes mark a change at each user
 * edit, three mark it when left, and eventFilter routes clicks, double-clicks and keys for locked
 * decisions, team names, sermon titles and one-key boxes.
 */
#include "tables/ui/frmTab.h"

#include "data/App.h"
#include "data/CommandGuard.h"
#include "data/Errors.h"
#include "platform/CommandWindow.h"
#include "platform/OneKeyBox.h"
#include "tables/TeamListPrintout.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace fennick {

namespace {

// Tab i shows caption i; form_.Tab and tabPref_Click count the same tabs from 1.
const char* const kTabCaptions[] = {" General ", "  Decisions ", "  Religion ", "  Sermon Titles ", "  Team Names ",
                                    "Teams 21-40"};
// Captions for the group boxes fraTab(1) to fraTab(6), in tab order.
const char* const kFrameCaptions[] = {"General", "Decsisons", "Church", "Sermons", "Teams", "Teams2"};

// Shown beside the decision boxes, one element per line, joined with line breaks.
const char* const kWarning[] = {"WARNING!  ",
                                "Changes to decisions will be ",
                                "reflected  on all records which ",
                                "had previous decisions entered.   ",
                                "For example:",
                                "If you change Baptism to Tithe, all ",
                                "names previously marked as a ",
                                "decision for baptism will be shown ",
                                "as a decision to Tithe.",
                                "Make changes before you begin ",
                                "entering decisions.",
                                "Due to the way Fennick tracks statistics, you cannot change items 1,2 or 9."};

// Builds control-array names, e.g. "prefDec" and 3 give "prefDec(3)", which IndexOf reads back.
QString Indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// "prefDec(3)" -> 3; -1 for a name without an index.
int IndexOf(const QString& name) {
    const qsizetype open = name.indexOf(u'(');
    // Takes what lies between "(" and the last character, so "Team(21)" gives 21.
    return open < 0 ? -1 : name.mid(open + 1, name.size() - open - 2).toInt();
}

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont bold = l->font();
    bold.setBold(true);
    // Headings are bold and 15 percent larger than the label's own font.
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    l->setFont(bold);
    return l;
}

// Decisions 1, 2 and 9, whose boxes are read-only and whose clicks run their own procedures.
bool IsLocked(int decision) {
    return decision == 1 || decision == 2 || decision == 9;
}

// The boxes whose change is marked when they are left, not at every keystroke: a change
// typed and taken back again marks nothing.
bool MarkedOnLeaving(const QString& name) {
    return name == QLatin1String("CrNameM_Box") || name == QLatin1String("CrDateM_Box") ||
           name == QLatin1String("LastMeetingBox");
}

}  // namespace

// Closing the dialog deletes it; loading runs through run() so present() shows what frmTab_Load
// put in form_.
frmTab::frmTab(App& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("frmTab"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Fennick Preferences"));
    build();
    run([this] { frmTab_Load(app_, form_); });
}

template <typename T>
T* frmTab::add(T* widget, const QString& name) {
    widget->setObjectName(name);
    controls_.insert(name, widget);
    return widget;
}

// textEdited fires only on user edits, not on setText, so present() filling a box marks nothing.
QWidget* frmTab::textBox(const QString& name, QWidget* parent) {
    auto* box = add(new QLineEdit(parent), name);
    if (MarkedOnLeaving(name))
        box->installEventFilter(this);
    else
        connect(box, &QLineEdit::textEdited, this, [this, name] { run([this, name] { MarkChange(form_, name); }); });
    // One-key boxes also get their key presses through eventFilter.
    if (PreferenceOneKeyBoxes().contains(name)) box->installEventFilter(this);
    return box;
}

void frmTab::build() {
    tabs_ = add(new QTabWidget(this), QStringLiteral("tabPref"));
    const std::function<QWidget*()> pages[] = {[this] { return generalTab(); },  [this] { return decisionsTab(); },
                                               [this] { return churchesTab(); }, [this] { return sermonsTab(); },
                                               [this] { return teamsTab(1); },   [this] { return teamsTab(21); }};
    // Pages are built in caption order, so tab i holds fraTab(i + 1).
    for (int i = 0; i < 6; ++i) {
        // Each frame scrolls within its tab, so the dialog fits a small screen.
        auto* scroll = new QScrollArea(tabs_);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(pages[i]());
        tabs_->addTab(scroll, QString::fromLatin1(kTabCaptions[i]));
    }
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        // present() sets the current tab while running_ is true, so that change is not reported
        // back as a click.
        if (!running_) run([this, index] { tabPref_Click(form_, index + 1); });
    });

    auto button = [this](const char* name, const QString& caption) {
        auto* b = add(new QPushButton(caption, this), QLatin1String(name));
        // Without this, Enter in a text box would press a dialog button.
        b->setAutoDefault(false);
        return b;
    };
    auto* save = button("btnSave", QStringLiteral("Save Changes"));
    auto* cancel = button("btnCancel", QStringLiteral("Cancel"));
    auto* help = button("HelpButton", QString());
    help->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    help->setToolTip(QStringLiteral("Help"));
    auto* print = button("btnPrintTeams", QString());
    print->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), style()->standardIcon(QStyle::SP_FileIcon)));
    print->setToolTip(QStringLiteral("Print the Team Names"));
    connect(save, &QPushButton::clicked, this, [this] {
        bool close = false;
        // close is only read after run() returns, so present() and the running_ reset finish
        // before the window closes.
        run([this, &close] {
            // A change still unmarked in a box that marks on leaving counts before the save.
            markFocusedBox();
            close = btnSave_Click(app_, form_);
        });
        if (close) this->close();
    });
    // Cancel and Esc both end in reject(), so both go through btnCancel_Click.
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(help, &QPushButton::clicked, this, [this] { run([this] { HelpButton_Click(app_, form_); }); });
    connect(print, &QPushButton::clicked, this, [this] { run([this] { btnPrintTeams_Click(app_); }); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addWidget(print);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(tabs_, 1);
    column->addLayout(buttons);

    // Room for the largest frame without scrolling, within the screen whatever the font.
    QSize largest;
    // Each tab page is a scroll area holding its frame; the frames' size hints give the room
    // wanted.
    for (int i = 0; i < tabs_->count(); ++i)
        largest = largest.expandedTo(static_cast<QScrollArea*>(tabs_->widget(i))->widget()->sizeHint());
    // Width adds 48 to the largest frame; height adds the tab bar, a button and 56.
    QSize size = largest + QSize(48, tabs_->tabBar()->sizeHint().height() + save->sizeHint().height() + 56);
    // The size is bounded by the screen first, then widened to at least 560 by 400, so the minimum
    // wins on a very small screen.
    if (const QScreen* s = screen()) size = size.boundedTo(s->availableGeometry().size() - QSize(40, 80));
    resize(size.expandedTo(QSize(560, 400)));
}

QWidget* frmTab::generalTab() {
    auto* frame = add(new QGroupBox(QString::fromLatin1(kFrameCaptions[0])), Indexed("fraTab", 1));
    auto* grid = new QGridLayout(frame);
    int row = 0;
    grid->addWidget(Heading(QStringLiteral("General Preferences"), frame), row++, 0, 1, 4);
    // Number boxes are as wide as a few digits.
    const int narrow = fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16;
    // Caption in column 0; a number box takes one column, any other box spans three.
    auto labelled = [&](const char* caption, const char* name, bool number) {
        grid->addWidget(new QLabel(QLatin1String(caption), frame), row, 0);
        QWidget* box = textBox(QLatin1String(name), frame);
        if (number) box->setFixedWidth(narrow);
        grid->addWidget(box, row++, 1, 1, number ? 1 : 3);
    };
    labelled("Crusade Name:", "CrNameM_Box", false);
    labelled("Crusade Date:", "CrDateM_Box", false);
    labelled("Last Meeting:", "LastMeetingBox", true);
    labelled("Print Cut Off", "PrintCutOffBox", true);
    grid->addWidget(new QLabel(QStringLiteral("Sabbath AM Meetings"), frame), row, 0);
    auto* sabbath = new QHBoxLayout;
    for (int i = 1; i <= 4; ++i) {
        // These four boxes are named bxSabAM1 to bxSabAM4, without parentheses.
        QWidget* box = textBox(QStringLiteral("bxSabAM%1").arg(i), frame);
        box->setFixedWidth(narrow);
        sabbath->addWidget(box);
    }
    sabbath->addStretch(1);
    grid->addLayout(sabbath, row++, 1, 1, 3);
    labelled("Reserved Number", "ResNumMM", true);

    auto* direction = new QGroupBox(QStringLiteral("Direction for Reserved Numbers"), frame);
    auto* options = new QHBoxLayout(direction);
    const char* const captions[] = {"Up", "Down"};
    for (int i = 0; i < 2; ++i) {
        // ResDirMM(0) is Up and ResDirMM(1) is Down; the index goes to ResDirMM_Click.
        auto* o = add(new QRadioButton(QLatin1String(captions[i]), direction), Indexed("ResDirMM", i));
        options->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, i] { run([this, i] { ResDirMM_Click(app_, form_, i); }); });
    }
    grid->addWidget(direction, row++, 0, 1, 4);

    const QPair<const char*, const char*> checks[] = {{"ckSoundOff", "Turn Sound off"},
                                                      {"ckCanada", "Use Canadian Zip Codes"},
                                                      {"boxShowButtonLabels", "Show Toolbar Button Labels "}};
    for (const auto& [name, caption] : checks) {
        auto* c = add(new QCheckBox(QLatin1String(caption), frame), QLatin1String(name));
        grid->addWidget(c, row++, 0, 1, 4);
        const QString n = QLatin1String(name);
        // clicked fires only on user clicks, not on setChecked from present(), so only the user's
        // changes are marked.
        connect(c, &QCheckBox::clicked, this, [this, n] { run([this, n] { MarkChange(form_, n); }); });
    }
    control(QStringLiteral("boxShowButtonLabels"))
        ->setToolTip(QStringLiteral("Checking this box will show the labels for theToolbar Buttons on the Edit Screen.  "
                                    "Unchecking it will remove them."));

    auto* note = new QLabel(QStringLiteral("You can adjust the position of Mail labels.  Enter the number of "
                                           "milimeters to move down or right."),
                            frame);
    note->setWordWrap(true);
    grid->addWidget(note, row++, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Move Down (mm)"), frame), row, 0);
    grid->addWidget(textBox(QStringLiteral("bxLabelTop"), frame), row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Move Right (mm)"), frame), row, 2);
    grid->addWidget(textBox(QStringLiteral("bxLabelRight"), frame), row++, 3);
    // The label-offset boxes take the narrow number width too.
    for (const char* name : {"bxLabelTop", "bxLabelRight"}) control(QLatin1String(name))->setFixedWidth(narrow);
    grid->setColumnStretch(3, 1);
    // The empty row below takes the spare height, keeping the rows at the top.
    grid->setRowStretch(row, 1);
    return frame;
}

QWidget* frmTab::decisionsTab() {
    auto* frame = add(new QGroupBox(QString::fromLatin1(kFrameCaptions[1])), Indexed("fraTab", 2));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(Heading(QStringLiteral("Decision Titles and Codes"), frame), 0, 0, 1, 3);
    // Decision i is on row i, its title box in column 1 and its code in column 2.
    for (int i = 1; i <= 9; ++i) {
        grid->addWidget(add(new QLabel(QString::number(i), frame), Indexed("lblNightNo", i)), i, 0);
        for (const char* array : {"prefDec", "prefDecCode"}) {
            auto* box = static_cast<QLineEdit*>(textBox(Indexed(array, i), frame));
            if (IsLocked(i)) {
                // Decisions 1, 2 and 9 keep their titles and letters; a click says why.
                box->setReadOnly(true);
                box->installEventFilter(this);
            }
            // array[7] is 'C' only for "prefDecCode"; in "prefDec" it is the terminating zero.
            if (array[7] == 'C') {
                // A decision code is one character.
                box->setMaxLength(1);
                box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 16);
            }
            grid->addWidget(box, i, array[7] == 'C' ? 2 : 1);
        }
    }
    QStringList lines;
    for (const char* line : kWarning) lines << QLatin1String(line);
    auto* warning = add(new QLabel(lines.join(u'\n'), frame), QStringLiteral("PrefWarning"));
    warning->setFrameShape(QFrame::Box);
    warning->setWordWrap(true);
    // The warning spans rows 1 to 9 in column 3, beside all nine decisions.
    grid->addWidget(warning, 1, 3, 9, 1, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(10, 1);
    return frame;
}

QWidget* frmTab::churchesTab() {
    auto* frame = add(new QGroupBox(QString::fromLatin1(kFrameCaptions[2])), Indexed("fraTab", 3));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(Heading(QStringLiteral("Church Preferences"), frame), 0, 0, 1, 4);
    for (int i = 1; i <= 14; ++i) {
        // Two columns of seven: church 8 goes to row 1, column 2.
        const int row = 1 + (i - 1) % 7, col = (i - 1) / 7 * 2;
        grid->addWidget(add(new QLabel(QString::number(i), frame), Indexed("lblReligionNo", i)), row, col);
        grid->addWidget(textBox(Indexed("prefReligion", i), frame), row, col + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(8, 1);
    return frame;
}

QWidget* frmTab::sermonsTab() {
    auto* frame = add(new QGroupBox(QString::fromLatin1(kFrameCaptions[3])), Indexed("fraTab", 4));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(Heading(QStringLiteral("Sermon Titles"), frame), 0, 0, 1, 4);
    for (int i = 1; i <= 40; ++i) {
        // Two columns of twenty: sermon 21 goes to row 1, column 2.
        const int row = 1 + (i - 1) % 20, col = (i - 1) / 20 * 2;
        grid->addWidget(add(new QLabel(QString::number(i), frame), Indexed("lblNightNo2", i)), row, col);
        QWidget* box = textBox(Indexed("prefSerm", i), frame);
        // Enter in a sermon box is caught in eventFilter.
        box->installEventFilter(this);
        grid->addWidget(box, row, col + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return frame;
}

QWidget* frmTab::teamsTab(int first) {
    // Teams from 1 are on tab 5, teams from 21 on tab 6.
    const int tab = first == 1 ? 5 : 6;
    auto* frame = add(new QGroupBox(QString::fromLatin1(kFrameCaptions[tab - 1])), Indexed("fraTab", tab));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(Heading(QStringLiteral("T E A M"), frame), 0, 0, 1, 2);
    grid->addWidget(Heading(QStringLiteral("N A M E S"), frame), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Name"), frame), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Phone"), frame), 1, 2);
    // Team i is on row 2 + i - first, below the two heading rows.
    for (int i = first; i < first + 20; ++i) {
        const int row = 2 + i - first;
        grid->addWidget(add(new QLabel(QString::number(i), frame), Indexed("lblTeam", i)), row, 0);
        auto* name = static_cast<QLineEdit*>(textBox(Indexed("Team", i), frame));
        // Double-clicks on a team name reach Team_DblClick through eventFilter.
        name->installEventFilter(this);
        name->setToolTip(QStringLiteral("Double-click for the name \"Team #%1\"").arg(i));
        // present() may raise this limit to show a longer stored name whole.
        name->setMaxLength(kTeamNameLength);
        grid->addWidget(name, row, 1);
        auto* phone = static_cast<QLineEdit*>(textBox(Indexed("TmPhone", i), frame));
        phone->setMaxLength(kTeamPhoneLength);
        grid->addWidget(phone, row, 2);
    }
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    return frame;
}

bool frmTab::eventFilter(QObject* watched, QEvent* event) {
    const QString name = watched->objectName();
    // -1 for names without an index, which IsLocked rejects.
    const int i = IndexOf(name);
    // The key press is not consumed here; the checks below still see it.
    if (event->type() == QEvent::KeyPress && PreferenceOneKeyBoxes().contains(name))
        SelectForOneKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    // Skipped while running_, so focus moves made by present() mark nothing.
    if (event->type() == QEvent::FocusOut && MarkedOnLeaving(name) && !running_) {
        // Only the mark: the focus may be leaving because another tab is coming to the front.
        *form_.text(name) = static_cast<QLineEdit*>(watched)->text();
        MarkChange(form_, name);
    }
    // The press is consumed, so the cursor never enters a locked box; the matching click procedure
    // runs instead.
    if (event->type() == QEvent::MouseButtonPress && IsLocked(i)) {
        if (name.startsWith(QLatin1String("prefDecCode(")))
            run([this, i] { prefDecCode_Click(app_, form_, i); });
        else if (name.startsWith(QLatin1String("prefDec(")))
            run([this, i] { prefDec_Click(app_, form_, i); });
        return true;
    }
    // The double-click is consumed after Team_DblClick has run for that team.
    if (event->type() == QEvent::MouseButtonDblClick && name.startsWith(QLatin1String("Team("))) {
        run([this, i] { Team_DblClick(form_, i); });
        return true;
    }
    if (event->type() == QEvent::KeyPress && name.startsWith(QLatin1String("prefSerm("))) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter are consumed so they do not reach the dialog; other keys pass on.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            run([this, i] { prefSerm_KeyDown(form_, i); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmTab::showAgain() {
    // Reshowing goes through run(), so form_ is refreshed from the widgets and shown again
    // afterwards.
    run([this] { ShowPreferencesAgain(app_, form_); });
}

// Esc and Cancel both come here; the dialog closes only when btnCancel_Click returns true.
void frmTab::reject() {
    bool close = false;
    run([this, &close] {
        markFocusedBox();
        close = btnCancel_Click(app_, form_);
    });
    if (close) this->close();
}

void frmTab::closeEvent(QCloseEvent* event) {
    // Every close is accepted; the decision to close is made before close() is called.
    event->accept();
}

void frmTab::markFocusedBox() {
    // Esc leaves the box that holds the focus without a focus change.
    if (const QWidget* w = focusWidget(); w && MarkedOnLeaving(w->objectName())) MarkChange(form_, w->objectName());
}

void frmTab::run(const std::function<void()>& procedure) {
    // A call made while another runs is dropped, not queued.
    if (running_) return;
    // The command window stays set for the whole procedure and is released when run returns.
    const CommandWindow command(this);
    running_ = true;
    // form_ holds the widgets' current values before the procedure reads it.
    collect();
    RunGuarded(app_, kSourceFennick95, procedure);
    // Whatever the procedure changed in form_ is shown before running_ is cleared.
    present();
    running_ = false;
}

void frmTab::collect() {
    for (const QString& name : PreferenceTextBoxes())
        *form_.text(name) = static_cast<QLineEdit*>(control(name))->text();
    auto checked = [this](const char* name) { return static_cast<QAbstractButton*>(control(QLatin1String(name)))->isChecked(); };
    // -1 when neither option is checked; present() then clears both.
    form_.ResDirMM = checked("ResDirMM(1)") ? 1 : checked("ResDirMM(0)") ? 0 : -1;
    form_.ckSoundOff = checked("ckSoundOff");
    form_.ckCanada = checked("ckCanada");
    form_.boxShowButtonLabels = checked("boxShowButtonLabels");
}

void frmTab::present() {
    for (const QString& name : PreferenceTextBoxes()) {
        auto* box = static_cast<QLineEdit*>(control(name));
        // Unchanged boxes are skipped, so their cursor and selection stay as the user left them.
        if (box->text() == *form_.text(name)) continue;
        // A text longer than its box takes (a team name kept before the box had its limit)
        // is shown whole, never cut.
        box->setMaxLength(std::max(box->maxLength(), int(form_.text(name)->size())));
        box->setText(*form_.text(name));
    }
    auto check = [this](const char* name, bool on) {
        static_cast<QAbstractButton*>(control(QLatin1String(name)))->setChecked(on);
    };
    // Neither option chosen: both are cleared.
    for (int i = 0; i < 2; ++i) {
        auto* o = static_cast<QRadioButton*>(control(Indexed("ResDirMM", i)));
        // An auto-exclusive button that is checked cannot be unchecked by setChecked(false), so
        // exclusivity is off while both are cleared and back on after.
        o->setAutoExclusive(form_.ResDirMM >= 0);
        o->setChecked(form_.ResDirMM == i);
        o->setAutoExclusive(true);
    }
    check("ckSoundOff", form_.ckSoundOff);
    check("ckCanada", form_.ckCanada);
    check("boxShowButtonLabels", form_.boxShowButtonLabels);
    // form_.Tab counts from 1.
    tabs_->setCurrentIndex(form_.Tab - 1);
    control(QStringLiteral("btnPrintTeams"))->setVisible(form_.btnPrintTeams);

    // Focus and SelectFocus are one-time requests, cleared once read so a later present() does not
    // move the focus again.
    const QString focus = std::exchange(form_.Focus, QString());
    const bool select = std::exchange(form_.SelectFocus, false);
    // A name without a control gives no widget, and the focus stays where it is.
    if (QWidget* w = control(focus)) {
        w->setFocus(Qt::OtherFocusReason);
        if (auto* box = qobject_cast<QLineEdit*>(w); box && select) box->selectAll();
    }
}

}  // namespace fennick
