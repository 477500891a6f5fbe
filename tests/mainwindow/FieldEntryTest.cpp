/*
 * Exercises the edit screen's box handlers: key-down, key-press, got-focus and lost-focus rules,
 * and the click handlers for dates, decisions, visits, notes and menus. Each test runs against a
 * ViewFixture holding three attendee records and a FakeScreen whose text, focus, highlights and
 * check values the handlers read and write. Dialogs, sounds and shell opens are recorded on fx.t,
 * so a test queues answers before a call and inspects what was shown after it. SetUp installs
 * FieldLostFocus as the screen's leave rule, and the zip tests seed app.crusade.ZipTable directly
 * from slot 1 before checking both the boxes and the table.
 */
#include "FakePlatform.h"
#include "FakeScreen.h"
#include "ViewFixture.h"
#include "data/DataStore.h"
#include "data/RecordDisplay.h"
#include "data/Text.h"
#include "mainwindow/FieldEntry.h"
#include "mainwindow/SaveRecord.h"
#include "views/Indexes.h"

#include <gtest/gtest.h>

using namespace fennick;
using namespace fennick::test;

namespace {

// Tail of the refusal shown for a registration number; the full expected text is "You entered <<
// ", then the typed value, then this.
const QString kRefusedNumber = QStringLiteral(" >> for the Registration Number.") + NewLine +
                               QStringLiteral(
                                   "The Registration Number cannot have any letters in it, it must be all "
                                   "numbers.");

// In alphabetical order: Adams (record 1), Allen (record 2), Smith (record 3).
QList<AttendeeRecord> People() {
    // Record numbers are disk positions, so onDisk(1) is the first name here and the alphabetical
    // index shows the records in the same order.
    return {Rec("0007", "Al", "Adams").team("03"), Rec("0020", "Ann", "Allen"),
            Rec("0012", "Mary", "Smith").address("9 Elm St")};
}

// Each test gets a fresh fixture and screen, so table edits and settings changed by one test do
// not reach the next.
struct FieldEntryTest : ::testing::Test {
    ViewFixture fx{People()};
    App& app = fx.app;
    FakeScreen s;

    // The order matters: the settings and the screen hook must be in place before MoveToRecord
    // fills the boxes, because moving reads them.
    void SetUp() override {
        app.hooks.editForm = &s;
        // With this rule, a handler that moves the focus away from a box makes the screen run that
        // box's lost-focus checks. This is how the page-key tests see a refused entry block the
        // save.
        s.leaveRule = [this](const QString& box) { return FieldLostFocus(app, s, box); };
        app.settings.SoundOn = true;
        // Age boxes index this list by the digit typed: "3" picks entry 3, "30-39", because entry
        // 0 is the first name.
        app.settings.AgeGroupNames = {"NIF", "10-19", "20-29", "30-39", "40-49", "50-59", "60-70", "70+"};
        // Blank registration numbers in add mode are taken from here and counted upward: 100 with
        // "UP" gives "0101" and leaves 101 stored.
        app.settings.ReservedNumber = 100;
        app.settings.ReservedDirection = QStringLiteral("UP");
        // Hidden, the screen behaves as a normal edit. The preview tests show it to make page keys
        // stay on the record.
        s.setVisible(QStringLiteral("ReturnToPreviewMsg"), false);
        IndexAlpha(app);
        MoveToRecord(app, 0);
    }
    // Returns whether FieldKeyDown took the key; false means the key is left to the box or to the
    // menus.
    bool key(const char* box, int code, int shift = 0) { return FieldKeyDown(app, s, QLatin1String(box), code, shift); }
    void type(const char* box, const QString& text) { s.setText(QLatin1String(box), text); }
    QString text(const char* box) const { return s.text(QLatin1String(box)); }
    void leave(const char* box) { FieldLostFocus(app, s, QLatin1String(box)); }
    // Counts every recorded sound whose path ends with the given file name, so repeated plays each
    // count.
    int played(const char* file) const {
        int n = 0;
        for (const QString& p : fx.t.sound.played) n += p.endsWith(QLatin1String(file)) ? 1 : 0;
        return n;
    }
    int clunks() const { return played("S02.wav"); }
    FakeDialogs& dialogs() { return fx.t.dialogs; }
    // Reads the record as stored, so a test can tell a save from a change that only reached the
    // screen.
    AttendeeRecord onDisk(int n) { return ReadRecord(app, n); }
    // A zip-table entry: key, state, team, city, address count.
    static QByteArray Z(const char* zip, const char* state, const char* team, const char* city, int count) {
        // The count is right-justified in four characters, so a count of 2 ends the entry with
        // three spaces and "2". Tests compare whole entries built this way with the table.
        return Pad(zip, 10) + state + team + Pad(city, 15) + QByteArray::number(count).rightJustified(4);
    }
    // A zip table of the given entries.
    void zips(const QList<QByteArray>& entries) {
        // Slot 0 is left alone because the table is read from 1. Slots after the last entry are
        // not cleared, which the tests rely on when they expect an empty slot.
        for (int i = 0; i < entries.size(); ++i) app.crusade.ZipTable[i + 1] = entries[i];
        app.crusade.ZipCount = qint16(entries.size());
    }
};

// Each step sets the focus on a box, presses Enter and expects either a move to the named box or
// no move at all. The add mode flag is reset on every step, so only the step that sets it sees the
// add-mode target.
TEST_F(FieldEntryTest, EnterWalksTheScreenInOrder) {
    struct Step {
        const char* box;
        bool addMode;
        const char* next;  // nullptr: Enter is not taken and the focus stays
    };
    // Team moves to the save button only in add mode. Age, church, birth date and the visit mark
    // do not take Enter, so it reaches the box itself.
    const Step steps[] = {
        {"RNum", false, "FName"},          {"FName", false, "LName"},
        {"LName", false, "Address"},       {"Address", false, "Zip"},
        {"Zip", false, "State"},           {"State", false, "City"},
        {"City", false, "MailList"},       {"MailList", false, "Phone"},
        {"Phone", false, "txtEmail"},      {"txtEmail", false, "Age"},
        {"MapCode", false, "RelPref"},     {"Advertising", false, "WorkerCode"},
        {"WorkerCode", false, "IntLevel"}, {"IntLevel", false, "Visits"},
        {"Visits", false, "BaptDate"},     {"BaptDate", false, "Class"},
        {"Class", false, "Baptized"},      {"WorkerCode", true, "btnSaveNew"},
        {"Age", false, nullptr},           {"RelPref", false, nullptr},
        {"BirthDate", false, nullptr},     {"chkMarkToVisit", false, nullptr},
    };
    for (const Step& st : steps) {
        app.crusade.AddMode = st.addMode;
        s.setFocus(QLatin1String(st.box));
        // key() must report true exactly when a target exists, so a box that swallowed Enter
        // without moving the focus would fail here.
        EXPECT_EQ(key(st.box, vk::Enter), st.next != nullptr) << st.box;
        EXPECT_EQ(s.focused(), QLatin1String(st.next ? st.next : st.box)) << st.box;
    }
    // In add mode Enter in the advertising box is taken and goes nowhere.
    app.crusade.AddMode = true;
    s.setFocus(QStringLiteral("Advertising"));
    EXPECT_TRUE(key("Advertising", vk::Enter));
    EXPECT_EQ(s.focused(), QStringLiteral("Advertising"));
}

// F2 is checked for every box twice: outside add mode nothing is copied and the key is not taken,
// while in add mode the box gets the previous record's value and the focus moves on.
TEST_F(FieldEntryTest, F2CopiesThePreviousNameInAddModeOnly) {
    AttendeeRecord& prev = app.crusade.PrevRecord;
    prev = Person("0042", "Joe", "Brown");
    prev.Zip = "12345";
    prev.WorkerCode = "07";
    prev.Advertising = ".M.....";
    prev.MailList = 0;
    struct Case {
        const char* box;
        const char* copied;  // nullptr: the box does not copy
        const char* focus;
    };
    // Advertising copies but keeps the focus. First name and age never copy, so "typed" must
    // survive in them even in add mode.
    const Case cases[] = {{"LName", "Brown", "Address"},    {"Address", "1 Main St", "Zip"},
                          {"Zip", "12345", "State"},        {"Phone", "555-1234", "txtEmail"},
                          {"WorkerCode", "07", "IntLevel"}, {"Advertising", ".M.....", "Advertising"},
                          {"FName", nullptr, "FName"},      {"Age", nullptr, "Age"}};
    for (bool addMode : {false, true}) {
        app.crusade.AddMode = addMode;
        for (const Case& c : cases) {
            type(c.box, QStringLiteral("typed"));
            s.setFocus(QLatin1String(c.box));
            const bool copies = addMode && c.copied;
            EXPECT_EQ(key(c.box, vk::F2), copies) << c.box;
            EXPECT_EQ(text(c.box), copies ? QLatin1String(c.copied) : QLatin1String("typed")) << c.box;
            EXPECT_EQ(s.focused(), QLatin1String(copies ? c.focus : c.box)) << c.box;
        }
    }
    // AddMode is still true from the last loop pass. The unchecked mail list of the previous
    // record clears the box, and the focus goes to phone.
    s.setValue(QStringLiteral("MailList"), 1);
    key("MailList", vk::F2);
    EXPECT_EQ(s.value(QStringLiteral("MailList")), 0);
    EXPECT_EQ(s.focused(), QStringLiteral("Phone"));

    // In the registration-number box F2 is taken but copies nothing; it shows one dialog, whose
    // message is compared here.
    EXPECT_TRUE(key("RNum", vk::F2));
    EXPECT_EQ(dialogs().messages(), QStringList{QStringLiteral("Copy Info. to a New Record")});
}

TEST_F(FieldEntryTest, F3FillsTheAddressBlockInAddModeOnly) {
    app.crusade.PrevRecord = Rec("0042", "Joe", "Brown").address("5 Oak Ave").zip("12345");
    s.setValue(QStringLiteral("MailList"), 1);
    // Outside add mode F3 is not taken and the address stays as the current record shows it.
    EXPECT_FALSE(key("LName", vk::F3));
    EXPECT_EQ(text("Address"), QStringLiteral("1 Main St"));

    app.crusade.AddMode = true;
    // F3 works from the last-name box only; from address it is not taken even in add mode.
    EXPECT_FALSE(key("Address", vk::F3));
    // One press fills last name, address, zip and city, clears the mail-list check, jumps to age
    // and plays S01.wav once.
    EXPECT_TRUE(key("LName", vk::F3));
    EXPECT_EQ(text("LName"), QStringLiteral("Brown"));
    EXPECT_EQ(text("Address"), QStringLiteral("5 Oak Ave"));
    EXPECT_EQ(text("Zip"), QStringLiteral("12345"));
    EXPECT_EQ(text("City"), QStringLiteral("Springfield"));
    EXPECT_EQ(s.value(QStringLiteral("MailList")), 0);
    EXPECT_EQ(s.focused(), QStringLiteral("Age"));
    EXPECT_EQ(played("S01.wav"), 1);
}

TEST_F(FieldEntryTest, EscPutsBackTheFieldAsShown) {
    // Each box gets a changed value and Escape, which must restore what was on screen before and
    // keep the focus in that box.
    for (const char* box : {"RNum", "FName", "Address", "Zip", "WorkerCode", "Advertising", "BaptDate"}) {
        const QString shown = text(box);
        type(box, QStringLiteral("changed"));
        s.setFocus(QLatin1String(box));
        EXPECT_TRUE(key(box, vk::Escape)) << box;
        EXPECT_EQ(text(box), shown) << box;
        EXPECT_EQ(s.focused(), QLatin1String(box)) << box;
    }
    // Escape in the number box also resets CurRecord.RNum to the number of the record shown, not
    // only the box text.
    app.crusade.CurRecord.RNum = "9999";
    key("RNum", vk::Escape);
    EXPECT_EQ(app.crusade.CurRecord.RNum.bytes(), QByteArray("0007"));
    s.setValue(QStringLiteral("Class"), 1);
    key("Class", vk::Escape);
    EXPECT_EQ(s.value(QStringLiteral("Class")), 0);
    // Age does not take Escape.
    EXPECT_FALSE(key("Age", vk::Escape));
}

TEST_F(FieldEntryTest, PageKeysSaveAndMove) {
    // PageDown saves the edited first name to disk before it moves to the next alphabetical
    // record, so the write is seen even though the screen has moved on.
    type("FName", QStringLiteral("Albert"));
    EXPECT_TRUE(key("FName", vk::PageDown));
    EXPECT_EQ(onDisk(1).FName.trimmed(), QByteArray("Albert"));
    EXPECT_EQ(text("LName"), QStringLiteral("Allen"));
    // The notes box also takes page keys, and PageUp from age goes back a record. The church box
    // does not take PageUp, so the current record stays.
    EXPECT_TRUE(key("Notes", vk::PageDown));
    EXPECT_EQ(text("LName"), QStringLiteral("Smith"));
    EXPECT_TRUE(key("Age", vk::PageUp));
    EXPECT_EQ(text("LName"), QStringLiteral("Allen"));
    EXPECT_FALSE(key("RelPref", vk::PageUp));
    // A plain edit screen plays no refusal sound for page moves.
    EXPECT_EQ(clunks(), 0);

    // The registration-number box moves like the navigation buttons.
    EXPECT_TRUE(key("RNum", vk::PageDown));
    EXPECT_EQ(text("LName"), QStringLiteral("Smith"));
    // The number box also stores the newly shown record's number as the one entered, as focus on
    // that box would.
    EXPECT_EQ(app.mainWindow.EnteredRNum, QStringLiteral("0012"));
}

// A page key first runs the focused box's leave rule. A refusal shows one dialog, keeps the record
// unsaved and on screen, and leaves the focus in the box with its corrected text.
TEST_F(FieldEntryTest, PageKeysRunTheBoxsLeaveRuleBeforeTheSave) {
    struct Case {
        const char* box;
        const char* typed;
        const char* kept;  // the box afterwards
        bool moves;
    };
    // "##" and "99" are refused as teams, while "7" becomes "07". For the number box, "1e3" is
    // refused as not all digits, "0020" already belongs to the second record, and "42" becomes
    // "0042". Age "x" is cleared.
    const Case cases[] = {
        {"WorkerCode", "##", "03", false}, {"WorkerCode", "99", "03", false}, {"WorkerCode", "7", "07", true},
        {"RNum", "1e3", "0007", false},    {"RNum", "0020", "0007", false},   {"RNum", "42", "0042", true},
        {"Age", "x", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        // Re-indexing and moving back each pass undoes the move made by a passing case.
        // RNum_GotFocus records the starting number, so an unchanged number is not taken for a
        // duplicate.
        IndexAlpha(app);
        MoveToRecord(app, 0);  // Adams
        RNum_GotFocus(app, s);
        dialogs().clear();
        const AttendeeRecord adams = onDisk(1);
        type("FName", QStringLiteral("Alfred"));
        type(c.box, QLatin1String(c.typed));
        s.setFocus(QLatin1String(c.box));
        EXPECT_TRUE(key(c.box, vk::PageDown));
        EXPECT_EQ(dialogs().shown().size(), c.moves ? 0u : 1u);
        if (!c.moves) {
            EXPECT_EQ(onDisk(1), adams);
            EXPECT_EQ(text("LName"), QStringLiteral("Adams"));
            EXPECT_EQ(text(c.box), QLatin1String(c.kept));
            EXPECT_EQ(s.focused(), QLatin1String(c.box));
            continue;
        }
        EXPECT_EQ(onDisk(1).FName.trimmed(), QByteArray("Alfred"));
        EXPECT_EQ(QLatin1String(c.box) == QLatin1String("RNum") ? onDisk(1).RNum.bytes() : onDisk(1).WorkerCode.bytes(),
                  QByteArray(c.kept));
        EXPECT_EQ(text("LName"), QStringLiteral("Allen"));
        // Puts the first record back as it was, so the next case starts from the same disk
        // contents.
        WriteRecord(app, 1, adams);
    }
}

// While the return-to-preview message is visible, page keys do not move or save. They play the
// refusal sound and put the focus on the team box.
TEST_F(FieldEntryTest, PageKeysOnlyClunkWhileEditingFromThePreviewOrAddingNames) {
    s.setVisible(QStringLiteral("ReturnToPreviewMsg"), true);
    type("FName", QStringLiteral("Albert"));
    EXPECT_TRUE(key("FName", vk::PageDown));
    for (const char* box : {"WorkerCode", "Notes", "chkMarkToVisit"}) {
        s.setFocus(QStringLiteral("Address"));
        EXPECT_TRUE(key(box, vk::PageUp));
        EXPECT_EQ(s.focused(), QStringLiteral("WorkerCode")) << box;
    }
    // One sound for the PageDown and one for each of the three PageUp presses: four in all.
    EXPECT_EQ(clunks(), 4);
    EXPECT_EQ(text("LName"), QStringLiteral("Adams"));
    EXPECT_EQ(onDisk(1).FName.trimmed(), QByteArray("Al"));

    // A new name on screen is not written over the record shown before.
    s.setVisible(QStringLiteral("ReturnToPreviewMsg"), false);
    // In add mode the screen holds a new name, so both page keys sound instead of saving over the
    // record shown before. Two more sounds make six.
    app.crusade.AddMode = true;
    EXPECT_TRUE(key("Address", vk::PageDown));
    EXPECT_TRUE(key("RNum", vk::PageUp));
    EXPECT_EQ(clunks(), 6);
    EXPECT_EQ(onDisk(1).FName.trimmed(), QByteArray("Al"));
}

TEST_F(FieldEntryTest, ShortcutKeysAreLeftToTheMenus) {
    // Ctrl+Z, Ctrl+P and the bare Control and Shift keys are not taken by any of these boxes, so
    // menu shortcuts still reach the menus.
    for (const char* box : {"FName", "Visits", "BaptDate", "MailList", "Notes"}) {
        s.setFocus(QLatin1String(box));
        EXPECT_FALSE(key(box, 'Z', vk::CtrlMask)) << box;
        EXPECT_FALSE(key(box, 'P', vk::CtrlMask)) << box;
        EXPECT_FALSE(key(box, vk::Control)) << box;
        EXPECT_EQ(s.focused(), QLatin1String(box)) << box;
    }
    EXPECT_FALSE(key("Visits", vk::Shift));
    EXPECT_TRUE(dialogs().shown().empty());
}

TEST_F(FieldEntryTest, FocusSelectsAndHighlightsInAddMode) {
    app.crusade.AddMode = true;
    // Got-focus runs on each box in turn without any lost-focus between them, so all the
    // highlights build up.
    for (const char* box : {"FName", "Address", "WorkerCode", "MapCode", "IntLevel", "RelPref", "RNum", "MailList"})
        FieldGotFocus(app, s, QLatin1String(box));
    // The expected lists are in alphabetical order, not the order the boxes got the focus. Team,
    // map code and interest level are never highlighted.
    EXPECT_EQ(s.highlighted(), (QStringList{"Address", "FName", "MailList", "RNum", "RelPref"}));
    // Address has its whole text selected (9 characters), the team box its two, and the number box
    // nothing.
    EXPECT_EQ(s.get(QStringLiteral("Address")).selLength, 9);
    EXPECT_EQ(s.get(QStringLiteral("WorkerCode")).selLength, 2);
    EXPECT_EQ(s.get(QStringLiteral("RNum")).selLength, 0);
    EXPECT_EQ(app.mainWindow.EnteredRNum, QStringLiteral("0007"));
    EXPECT_TRUE(s.isVisible(QStringLiteral("Label_MailListFocus")));
    // Leaving a box removes its highlight. Leaving the mail list also hides its focus label.
    for (const char* box : {"FName", "Address", "MailList"}) leave(box);
    EXPECT_EQ(s.highlighted(), (QStringList{"RNum", "RelPref"}));
    EXPECT_FALSE(s.isVisible(QStringLiteral("Label_MailListFocus")));
}

// --- Zip, city, state -------------------------------------------------------------------------

TEST_F(FieldEntryTest, KnownZipFillsTheEmptyBoxes) {
    // Slot 1 holds the first entry and slot 2 the second, which is why the hit index for "12345"
    // is 2.
    zips({Z("62701", "IL", "07", "Springfield", 4), Z("12345", "TX", "05", "Dover", 2)});
    app.crusade.AddMode = true;
    type("City", QString());
    type("State", QString());
    // A team of "00" counts as unset, so the zip's team replaces it.
    type("WorkerCode", QStringLiteral("00"));
    type("Zip", QStringLiteral("12345"));
    leave("Zip");
    EXPECT_EQ(text("City"), QStringLiteral("Dover"));
    EXPECT_EQ(text("State"), QStringLiteral("TX"));
    EXPECT_EQ(text("WorkerCode"), QStringLiteral("05"));
    // With city and state filled from the table, the focus skips ahead to the phone box.
    EXPECT_EQ(s.focused(), QStringLiteral("Phone"));
    EXPECT_EQ(app.mainWindow.ZipHitIndex, 2);

    // Outside add mode only the team is filled; a state already there stays.
    app.crusade.AddMode = false;
    // Outside add mode the empty city stays empty and only the empty team is filled.
    type("City", QString());
    type("State", QStringLiteral("OK"));
    type("WorkerCode", QString());
    leave("Zip");
    EXPECT_EQ(text("City"), QString());
    EXPECT_EQ(text("State"), QStringLiteral("OK"));
    EXPECT_EQ(text("WorkerCode"), QStringLiteral("05"));

    // An empty state takes the found zip's state, else that of the table's first entry.
    type("State", QString());
    leave("Zip");
    EXPECT_EQ(text("State"), QStringLiteral("TX"));
    type("State", QString());
    type("Zip", QStringLiteral("55555"));
    leave("Zip");
    EXPECT_EQ(text("State"), QStringLiteral("IL"));
}

TEST_F(FieldEntryTest, ZipTeamOfDeletedMarkIsNotCopied) {
    // A team of "##" in the table is not copied, so the team box keeps what it had.
    zips({Z("12345", "TX", "##", "Dover", 2)});
    type("WorkerCode", QStringLiteral("00"));
    type("Zip", QStringLiteral("12345"));
    leave("Zip");
    EXPECT_EQ(text("WorkerCode"), QStringLiteral("00"));
}

TEST_F(FieldEntryTest, UnknownZipBecomesAnEntryWhenTheCityIsLeft) {
    zips({Z("62701", "IL", "07", "Springfield", 4)});
    // An empty zip becomes "NoZip" when left.
    type("Zip", QString());
    leave("Zip");
    EXPECT_EQ(text("Zip"), QStringLiteral("NoZip"));
    // An unknown zip marks the next slot "NotSaved" without counting it; the entry is written only
    // when the city is left.
    type("Zip", QStringLiteral("99999"));
    leave("Zip");
    EXPECT_EQ(app.crusade.ZipTable[2], QByteArray("NotSaved"));
    EXPECT_EQ(app.crusade.ZipCount, 1);

    type("State", QString());
    type("City", QStringLiteral("dover"));
    // Two answers are queued for the state prompts. The second, with spaces and lower case, ends
    // as "TX" in the box and in the new entry.
    dialogs().type(QString()).type(QStringLiteral(" tx "));
    leave("City");
    ASSERT_EQ(dialogs().shown().size(), 2u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Error- You must enter a State."));
    EXPECT_EQ(text("State"), QStringLiteral("TX"));
    EXPECT_EQ(text("City"), QStringLiteral("Dover"));
    EXPECT_EQ(app.crusade.ZipCount, 2);
    // A new entry takes team "00" and an address count of 1, and the city is capitalized.
    EXPECT_EQ(app.crusade.ZipTable[2], Z("99999", "TX", "00", "Dover", 1));
    // Slot 3 stays empty: the entry replaced the "NotSaved" mark in slot 2.
    EXPECT_TRUE(app.crusade.ZipTable[3].isEmpty());
}

TEST_F(FieldEntryTest, KnownZipWithAnotherCityOffersToReassign) {
    zips({Z("12345", "TX", "05", "Dover", 2)});
    type("Zip", QStringLiteral("12345"));
    type("City", QStringLiteral("Austin"));
    // Answering No keeps the table entry untouched, count included.
    dialogs().answer(AnsNo);
    leave("City");
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Check Assigned City"));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Zipcode: 12345") + NewLine +
                                         QStringLiteral(" Has already been assigned to a different city-- Dover") +
                                         NewLine + NewLine +
                                         QStringLiteral("Do you want to reassign 12345 to Austin?"));
    EXPECT_EQ(app.crusade.ZipTable[1], Z("12345", "TX", "05", "Dover", 2));

    app.crusade.AddMode = true;
    // Yes rewrites the city and adds one to the count (2 to 3). A second leave with the same city
    // asks nothing and counts once more (3 to 4).
    dialogs().answer(AnsYes);
    leave("City");
    EXPECT_EQ(app.crusade.ZipTable[1], Z("12345", "TX", "05", "Austin", 3));
    leave("City");  // the same city again: no question, one more address
    EXPECT_EQ(app.crusade.ZipTable[1], Z("12345", "TX", "05", "Austin", 4));
    // Only the two reassign questions were shown.
    EXPECT_EQ(dialogs().shown().size(), 2u);
}

TEST_F(FieldEntryTest, CityOfAZipMissingFromTheTableMakesItsEntry) {
    // The record's zip is not in the table and the zip box was never left: the city box
    // adds the zip instead of comparing with whatever entry was found before.
    zips({Z("12345", "TX", "05", "Dover", 2)});
    // The stale hit index points at a real entry. The city box must still search by the record's
    // zip and append a new entry, asking nothing.
    app.mainWindow.ZipHitIndex = 1;
    type("City", QStringLiteral("Austin"));
    leave("City");
    EXPECT_EQ(app.crusade.ZipCount, 2);
    EXPECT_EQ(app.crusade.ZipTable[1], Z("12345", "TX", "05", "Dover", 2));
    EXPECT_EQ(app.crusade.ZipTable[2], Z("62701", "IL", "00", "Austin", 1));
    EXPECT_TRUE(dialogs().shown().empty());
}

TEST_F(FieldEntryTest, FullZipTableRefusesANewZip) {
    QList<QByteArray> full;
    // Fills every slot up to kMaxZips with distinct keys, so any further zip is new.
    for (int i = 1; i <= kMaxZips; ++i) full << Z(qPrintable(ZeroPad(i, 5)), "IL", "00", "Town", 1);
    zips(full);
    type("Zip", QStringLiteral("99999"));
    leave("Zip");
    // The full table is reported once when the zip is left. Leaving the city afterwards adds
    // nothing and shows nothing more.
    ASSERT_EQ(dialogs().messages().size(), 1);
    EXPECT_TRUE(dialogs().messages()[0].startsWith(QStringLiteral("The zip code table is full")));
    leave("City");
    EXPECT_EQ(app.crusade.ZipCount, kMaxZips);
    // The slot array keeps its fixed size rather than growing.
    EXPECT_EQ(app.crusade.ZipTable.size(), kZipSlots);
    EXPECT_EQ(dialogs().shown().size(), 1u);
}

TEST_F(FieldEntryTest, CanadianQuestionComesOncePerRun) {
    // AskCanada arms a one-time question, which a Canadian-style zip brings up.
    app.program.AskCanada = true;
    type("Zip", QStringLiteral("k1a0b1"));
    dialogs().answer(AnsNo);
    leave("Zip");
    // The zip is upper-cased and split with a space after the third character.
    EXPECT_EQ(text("Zip"), QStringLiteral("K1A 0B1"));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Select Canadian Zip Code Sorter"));
    EXPECT_FALSE(app.settings.CanadianZip);
    // After the answer, neither another Canadian zip nor a US one asks again: only one dialog was
    // shown in all.
    type("Zip", QStringLiteral("h0h0h0"));
    leave("Zip");
    type("Zip", QStringLiteral("12345"));
    leave("Zip");
    EXPECT_EQ(dialogs().shown().size(), 1u);

    // Re-arming and answering Yes turns on the Canadian sorter and clears the flag, and "nozip" is
    // still normalized to "NoZip".
    app.program.AskCanada = true;
    dialogs().answer(AnsYes);
    type("Zip", QStringLiteral("nozip"));
    leave("Zip");
    EXPECT_EQ(text("Zip"), QStringLiteral("NoZip"));
    EXPECT_TRUE(app.settings.CanadianZip);
    EXPECT_FALSE(app.program.AskCanada);
}

// --- Registration number, team, categories ----------------------------------------------------

TEST_F(FieldEntryTest, RegistrationNumberChecks) {
    struct Case {
        bool addMode;
        const char* typed;
        const char* box;  // the box afterwards
        bool refused;     // the letters message
        bool duplicate;   // the duplicate message
    };
    // A refused or duplicate number sends the focus back to the box and shows one dialog. Non-add
    // refusals restore the shown number. An add-mode duplicate clears the box, while an empty
    // add-mode box takes the next reserved number.
    const Case cases[] = {
        {false, "0007", "0007", false, false},  // unchanged since it got the focus
        {false, "12", "0007", false, true},     // Smith has 0012
        {false, "42", "0042", false, false},   {false, "-5", "0007", true, false},
        {false, "1.5", "0007", true, false},   {false, "1e3", "0007", true, false},
        {false, "12345", "0007", true, false}, {false, "12a", "0007", true, false},
        {true, "20", "", false, true},         {true, "", "0101", false, false},
    };
    for (const Case& c : cases) {
        app.crusade.AddMode = c.addMode;
        IndexAlpha(app);
        MoveToRecord(app, 0);
        // Records the number at focus time, so typing it back unchanged is not counted as a
        // duplicate of itself.
        RNum_GotFocus(app, s);
        dialogs().clear();
        type("RNum", QLatin1String(c.typed));
        s.setFocus(QStringLiteral("FName"));
        RNum_LostFocus(app, s);
        EXPECT_EQ(text("RNum"), QLatin1String(c.box)) << c.typed;
        const bool back = c.refused || c.duplicate;
        EXPECT_EQ(s.focused(), back ? QStringLiteral("RNum") : QStringLiteral("FName")) << c.typed;
        ASSERT_EQ(dialogs().shown().size(), back ? 1u : 0u) << c.typed;
        if (c.refused) {
            EXPECT_EQ(dialogs().last().text, "You entered << " + QLatin1String(c.typed) + kRefusedNumber);
        }
        if (!c.addMode) {
            // Outside add mode an accepted number is written into the report index, whose entries
            // start with the four-character number.
            EXPECT_EQ(app.view.ReportIndex[1].left(4), Ansi(text("RNum"))) << c.typed;
        }
    }
    // Only the one blank add-mode case drew a reserved number, so it moved from 100 to 101.
    EXPECT_EQ(app.settings.ReservedNumber, 101);

    MoveToRecord(app, 0);
    // While MsgText is "StopImport" the number is not checked at all: "x" stays and the marker is
    // cleared.
    app.msg.MsgText = QStringLiteral("StopImport");
    type("RNum", QStringLiteral("x"));
    RNum_LostFocus(app, s);
    EXPECT_EQ(text("RNum"), QStringLiteral("x"));
    EXPECT_TRUE(app.msg.MsgText.isEmpty());
}

TEST_F(FieldEntryTest, TeamAndInterestLevel) {
    // A one-digit team is padded to two digits.
    type("WorkerCode", QStringLiteral("7"));
    WorkerCode_LostFocus(app, s);
    EXPECT_EQ(text("WorkerCode"), QStringLiteral("07"));
    // Each bad team restores the record's "03", keeps the focus and shows one message: three in
    // all.
    for (const char* bad : {"41", "3a", "##"}) {
        type("WorkerCode", QLatin1String(bad));
        WorkerCode_LostFocus(app, s);
        EXPECT_EQ(text("WorkerCode"), QStringLiteral("03")) << bad;
        EXPECT_EQ(s.focused(), QStringLiteral("WorkerCode"));
    }
    ASSERT_EQ(dialogs().messages().size(), 3);

    // IntLevel_Change upper-cases an allowed letter and reverts anything else to
    // CurRecord.IntLevel, here "C". The revert shows a dialog with the title as spelled.
    app.crusade.CurRecord.IntLevel = "C";
    type("IntLevel", QStringLiteral("b"));
    IntLevel_Change(app, s);
    EXPECT_EQ(text("IntLevel"), QStringLiteral("B"));
    type("IntLevel", QStringLiteral("h"));
    IntLevel_Change(app, s);
    EXPECT_EQ(text("IntLevel"), QStringLiteral("C"));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Incorret Interest Level"));
}

// A deleted name shown for restoring keeps its mark when its team box is left, and the
// save that follows leaves it deleted.
TEST_F(FieldEntryTest, TheTeamBoxOfADeletedNameKeepsItsMark) {
    // Marking the second record deleted and indexing deleted names puts it first on screen, with
    // "##" in its team box.
    AttendeeRecord gone = onDisk(2);
    gone.WorkerCode = "##";
    WriteRecord(app, 2, gone);
    IndexDeleted(app);
    MoveToRecord(app, 0);
    ASSERT_EQ(text("WorkerCode"), QStringLiteral("##"));
    // Here "##" passes the team rule without a message, unlike in TeamAndInterestLevel, and the
    // save keeps it on disk.
    EXPECT_TRUE(FieldLostFocus(app, s, QStringLiteral("WorkerCode")));
    EXPECT_TRUE(dialogs().messages().isEmpty());
    EXPECT_TRUE(SaveCurrentRecord(app, s));
    EXPECT_EQ(onDisk(2).WorkerCode.bytes(), QByteArray("##"));
}

TEST_F(FieldEntryTest, ChurchBoxCompletesFromItsList) {
    s.setItems(QStringLiteral("RelPref"), {"Catholic", "Baptist", "Bible Church"});
    // Delete is taken and empties the church box.
    EXPECT_TRUE(FieldKeyDown(app, s, QStringLiteral("RelPref"), vk::Delete, 0));
    EXPECT_EQ(text("RelPref"), QString());
    // Letter key-downs are not taken, so completion happens on key-press. "b" completes to the
    // first list item starting with it and selects the untyped rest: start 1, length 6.
    EXPECT_FALSE(FieldKeyDown(app, s, QStringLiteral("RelPref"), 'B', 0));
    EXPECT_TRUE(FieldKeyPress(app, s, QStringLiteral("RelPref"), u'b'));
    EXPECT_EQ(text("RelPref"), QStringLiteral("Baptist"));
    EXPECT_EQ(s.get(QStringLiteral("RelPref")).selStart, 1);
    EXPECT_EQ(s.get(QStringLiteral("RelPref")).selLength, 6);
    FieldKeyDown(app, s, QStringLiteral("RelPref"), 'I', 0);
    FieldKeyPress(app, s, QStringLiteral("RelPref"), u'i');
    EXPECT_EQ(text("RelPref"), QStringLiteral("Bible Church"));
    // "bix" matches no item, so the text stays on the last match.
    FieldKeyDown(app, s, QStringLiteral("RelPref"), 'X', 0);
    FieldKeyPress(app, s, QStringLiteral("RelPref"), u'x');
    EXPECT_EQ(text("RelPref"), QStringLiteral("Bible Church"));

    // Leaving with free text runs the box's rule, which puts a list name in place of this text and
    // moves on to age.
    type("RelPref", QStringLiteral("assembly of god"));
    leave("RelPref");
    EXPECT_EQ(text("RelPref"), QStringLiteral("Pentecostal"));
    EXPECT_EQ(s.focused(), QStringLiteral("Age"));
}

TEST_F(FieldEntryTest, AgeMailListAndEmail) {
    // A digit in the age box is not taken as a key-press but moves the focus: to map code outside
    // add mode, to church in add mode.
    EXPECT_FALSE(FieldKeyPress(app, s, QStringLiteral("Age"), u'3'));
    EXPECT_EQ(s.focused(), QStringLiteral("MapCode"));
    app.crusade.AddMode = true;
    FieldKeyPress(app, s, QStringLiteral("Age"), u'3');
    EXPECT_EQ(s.focused(), QStringLiteral("RelPref"));
    type("Age", QStringLiteral("3"));
    leave("Age");
    EXPECT_EQ(text("Age"), QStringLiteral("30-39"));
    // A value that is not a group number is cleared, the focus stays, and one message gives the
    // allowed range.
    type("Age", QStringLiteral("x"));
    leave("Age");
    EXPECT_EQ(text("Age"), QString());
    EXPECT_EQ(s.focused(), QStringLiteral("Age"));
    EXPECT_EQ(dialogs().messages(), QStringList{"You must enter a number between 1 and 7.  Try again"});

    s.setValue(QStringLiteral("MailList"), 1);
    leave("MailList");
    EXPECT_EQ(s.value(QStringLiteral("MailList")), 1);
    // The mail-list check survives leaving unless the address box says the address is unknown,
    // which unchecks it.
    type("Address", QStringLiteral("Address Unknown"));
    leave("MailList");
    EXPECT_EQ(s.value(QStringLiteral("MailList")), 0);

    // Leaving the email box puts "@" in place of " at ".
    type("txtEmail", QStringLiteral("mary at example.com"));
    leave("txtEmail");
    EXPECT_EQ(text("txtEmail"), QStringLiteral("mary@example.com"));
}

// --- Dates, decisions, visits, advertising, notes ------------------------------------------------

TEST_F(FieldEntryTest, BaptismDateKeys) {
    // Plus and minus step the date by one day and carry across a year end, without setting
    // MsgText.
    type("BaptDate", QStringLiteral("12/31/09"));
    EXPECT_TRUE(key("BaptDate", vk::Plus));
    EXPECT_EQ(text("BaptDate"), QStringLiteral("01/01/10"));
    EXPECT_TRUE(app.msg.MsgText.isEmpty());
    EXPECT_TRUE(key("BaptDate", vk::Minus));
    EXPECT_EQ(text("BaptDate"), QStringLiteral("12/31/09"));
    // Without a valid date the stepping keys do nothing: they are taken, not typed.
    for (const char* bad : {"", "5", "13/45/09"}) {
        // Empty, partial and impossible dates leave the text unchanged, yet each of these three
        // codes is still taken so nothing is typed.
        for (int code : {vk::Plus, 43, vk::Minus}) {
            type("BaptDate", QLatin1String(bad));
            EXPECT_TRUE(key("BaptDate", code)) << bad << " " << code;
            EXPECT_EQ(text("BaptDate"), QLatin1String(bad));
        }
    }
    EXPECT_TRUE(app.msg.MsgText.isEmpty());
    // 'P' fills a date and sets interest level "A".
    EXPECT_TRUE(key("BaptDate", 'P'));
    EXPECT_EQ(text("BaptDate"), QStringLiteral("05/23/09"));
    EXPECT_EQ(text("IntLevel"), QStringLiteral("A"));
    // A one-digit month or day is zero-padded on leaving.
    type("BaptDate", QStringLiteral("5/3/09"));
    leave("BaptDate");
    EXPECT_EQ(text("BaptDate"), QStringLiteral("05/03/09"));

    // Double-click with Yes fills the same date that Baptized_Click gives, sets level "G" and
    // checks Baptized.
    dialogs().answer(AnsYes);
    BaptDate_DblClick(app, s);
    EXPECT_EQ(text("BaptDate"), QStringLiteral("03/09/26"));
    EXPECT_EQ(text("IntLevel"), QStringLiteral("G"));
    EXPECT_EQ(s.value(QStringLiteral("Baptized")), 1);
}

TEST_F(FieldEntryTest, BaptizedAndDecisionNine) {
    type("BaptDate", QString());
    // Checking Baptized with no date sets level "G" and fills the date. Unchecking clears the
    // level and puts the focus on it for re-entry.
    s.setValue(QStringLiteral("Baptized"), 1);
    Baptized_Click(app, s);
    EXPECT_EQ(text("IntLevel"), QStringLiteral("G"));
    EXPECT_EQ(text("BaptDate"), QStringLiteral("03/09/26"));
    s.setValue(QStringLiteral("Baptized"), 0);
    Baptized_Click(app, s);
    EXPECT_EQ(text("IntLevel"), QString());
    EXPECT_EQ(s.focused(), QStringLiteral("IntLevel"));

    // Check box Dec(8) sets position 9 of the record's decisions to DecisionCodes[9].
    app.settings.DecisionCodes[9] = QStringLiteral("U");
    for (const char* level : {"C", "A", "G"}) {
        type("IntLevel", QLatin1String(level));
        s.setValue(QStringLiteral("Dec(8)"), 1);
        Dec_MouseUp(app, s, 8);
        // Level "C" rises to "B", while "A" and "G" are kept.
        EXPECT_EQ(text("IntLevel"), QLatin1String(level[0] == 'C' ? "B" : level));
    }
    EXPECT_EQ(app.crusade.CurRecord.Decisions.at(9), 'U');
    // Unchecking puts "-" back at position 9 and warns about the removal.
    s.setValue(QStringLiteral("Dec(8)"), 0);
    Dec_MouseUp(app, s, 8);
    EXPECT_EQ(app.crusade.CurRecord.Decisions.at(9), '-');
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("You have removed the Decision")));
}

TEST_F(FieldEntryTest, VisitKeysAndFrame) {
    type("Visits", QStringLiteral("h03"));
    // 'H' asks for a number and appends it zero-padded to two digits after an "h".
    dialogs().type(QStringLiteral("7"));
    EXPECT_TRUE(key("Visits", 'H'));
    EXPECT_EQ(text("Visits"), QStringLiteral("h03h07"));
    dialogs().answer(AnsOK);
    // A digit key asks for a visitation code with OK and Cancel buttons. Backspace is not taken.
    EXPECT_TRUE(key("Visits", '5'));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Enter Visitation Code"));
    EXPECT_EQ(dialogs().last().buttons, Buttons::OKCancel);
    EXPECT_FALSE(key("Visits", vk::Back));

    // Leaving visits keeps a move to the baptism date, but a move to notes is sent to the search
    // box.
    s.setFocus(QStringLiteral("BaptDate"));
    leave("Visits");
    EXPECT_EQ(s.focused(), QStringLiteral("BaptDate"));
    s.setFocus(QStringLiteral("Notes"));
    leave("Visits");
    EXPECT_EQ(s.focused(), QStringLiteral("SearchBox"));

    // The visit box normalizes "H5" to "h05". "h123" is cleared with one refusal sound, the only
    // one in this test.
    type("boxVisitVisits", QStringLiteral("H5"));
    leave("boxVisitVisits");
    EXPECT_EQ(text("boxVisitVisits"), QStringLiteral("h05"));
    type("boxVisitVisits", QStringLiteral("h123"));
    leave("boxVisitVisits");
    EXPECT_EQ(text("boxVisitVisits"), QString());
    EXPECT_EQ(clunks(), 1);
}

TEST_F(FieldEntryTest, AdvertisingQuestion) {
    type("Attendance", QStringLiteral("1-------"));
    // The three queued answers are the advertising letters, a name too long for the box, and the
    // retry. The long one is refused with one message before the retry is used.
    dialogs().type(QStringLiteral("I")).type(QStringLiteral("Throckmortonson")).type(QStringLiteral("Smith"));
    FieldGotFocus(app, s, QStringLiteral("Advertising"));
    // The result keeps seven mark positions followed by "-" and the name, and the focus moves on
    // to team.
    EXPECT_EQ(text("Advertising"), QStringLiteral("....P.I-Smith"));
    EXPECT_EQ(s.focused(), QStringLiteral("WorkerCode"));
    EXPECT_EQ(dialogs().messages(), QStringList{QStringLiteral("The Persons name is too long.") + NewLine +
                                                QStringLiteral("Retype it with less than 13 Characters")});

    // More letters add marks to the existing ones. A lone "i" leaves ".M.T..." with no name part
    // and no P mark.
    dialogs().type(QStringLiteral("mt"));
    FieldGotFocus(app, s, QStringLiteral("Advertising"));
    EXPECT_EQ(text("Advertising"), QStringLiteral(".M.TP.I-Smith"));
    dialogs().type(QStringLiteral("i"));
    FieldGotFocus(app, s, QStringLiteral("Advertising"));
    EXPECT_EQ(text("Advertising"), QStringLiteral(".M.T..."));
    // An empty box and an empty answer give seven dots.
    type("Advertising", QString());
    dialogs().type(QString());
    FieldGotFocus(app, s, QStringLiteral("Advertising"));
    EXPECT_EQ(text("Advertising"), QStringLiteral("......."));
}

TEST_F(FieldEntryTest, NotesLimitsAndCaution) {
    // Near the limit, letters are not taken while comma and Enter are. Text past 150 characters is
    // cut to 150.
    type("Notes", QString(140, u'x'));
    EXPECT_FALSE(key("Notes", 'A'));
    EXPECT_TRUE(key("Notes", vk::Comma));
    EXPECT_TRUE(key("Notes", vk::Enter));
    type("Notes", QString(155, u'x'));
    EXPECT_FALSE(key("Notes", 'A'));
    EXPECT_EQ(text("Notes").size(), 150);
    // Six messages in all, and the focus is left on no box.
    EXPECT_EQ(dialogs().messages().size(), 6);
    EXPECT_EQ(s.focused(), QString());

    // A pending caution is shown on the first mouse-down only, so the second adds no dialog.
    app.mainWindow.NotesCautionPending = true;
    Notes_MouseDown(app);
    Notes_MouseDown(app);
    ASSERT_EQ(dialogs().shown().size(), 7u);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Note Box Caution!"));
}

TEST_F(FieldEntryTest, MeetingNumberBox) {
    app.crusade.AddMode = true;
    // Meeting 14 is stored as the last meeting and marks the attendance string, 40 characters
    // long, at index 13 with the last digit: 13 dashes, then "4", then 26 dashes.
    type("MtgNum", QStringLiteral("14"));
    leave("MtgNum");
    EXPECT_EQ(app.settings.LastMeeting, 14);
    EXPECT_EQ(text("Attendance"), QString(13, u'-') + u'4' + QString(26, u'-'));
    EXPECT_EQ(text("Last"), QStringLiteral("14"));
    // 0, 41 and "x" are each refused with one message and leave the last meeting at 14.
    for (const char* bad : {"0", "41", "x"}) {
        type("MtgNum", QLatin1String(bad));
        leave("MtgNum");
    }
    EXPECT_EQ(dialogs().messages().size(), 3);
    EXPECT_EQ(app.settings.LastMeeting, 14);
    // Enter as a key-press is taken and moves the focus to the registration-number box.
    EXPECT_TRUE(FieldKeyPress(app, s, QStringLiteral("MtgNum"), QChar(vk::Enter)));
    EXPECT_EQ(s.focused(), QStringLiteral("RNum"));
}

TEST_F(FieldEntryTest, PrayerListAndSubsystemHooks) {
    // The prayer journal path is the data file's path with its extension replaced by
    // "_prayer.txt".
    app.program.DataFile = QStringLiteral("/data/spring.dta");
    // No journal yet; a journal the desktop has no program for; a journal opened.
    const struct {
        int result;
        QStringList messages;
    } opens[] = {
        {kShellFileNotFound, {"There are no Prayer Requests to view."}},
        {kShellNoAssociation,
         {"Could not open /data/spring_prayer.txt.\r\nNo program to show text files was found on this computer."}},
        {kShellOk, {}},
    };
    // Each shell result picks the message shown: none found, no program for text files, or nothing
    // when the open succeeds. The open is attempted in every case.
    for (const auto& o : opens) {
        SCOPED_TRACE(o.result);
        dialogs().clear();
        fx.t.shell.result = o.result;
        mnuViewPrayerList_Click(app);
        EXPECT_EQ(fx.t.shell.opened.last(), QStringLiteral("/data/spring_prayer.txt"));
        EXPECT_EQ(dialogs().messages(), o.messages);
    }

    int appointments = 0;
    // With no appointment hook set, the class click does nothing; once the hook is set, the click
    // calls it once.
    Class_MouseUp(app);
    app.hooks.showAppointment = [&] { ++appointments; };
    Class_MouseUp(app);
    EXPECT_EQ(appointments, 1);
    // Clicking attendance moves the focus to the search box and switches the screen mode to
    // "edit".
    Attendance_Click(app, s);
    EXPECT_EQ(s.focused(), QStringLiteral("SearchBox"));
    EXPECT_EQ(app.program.ScreenMode, QStringLiteral("edit"));
}

}  // namespace
