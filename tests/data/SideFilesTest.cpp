/*
 * Checks the member (.mem) and zip (.zps) files that sit beside a crusade's data file: their
 * fixed-width entry layouts, a save followed by a load that returns the same entries, and what
 * happens with empty tables and with missing, upper-case, oversized or unreadable files. Each
 * fixture test points the app at spring.dta, so the paths of the other two files follow from that
 * name. Entries live in the 1-based tables MemberNames and ZipTable, with MemberCount and ZipCount
 * saying how many are in use. SaveHeldFile, LoadMembers and LoadZips move them between those
 * tables and disk.
 */
#include "FakePlatform.h"
#include "RecordBuilder.h"
#include "data/CrusadeFiles.h"
#include "data/IniFile.h"
#include "data/SequentialText.h"
#include "data/SideFiles.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace fennick;
using namespace fennick::test;

namespace {

class SideFilesTest : public ::testing::Test {
protected:
    TestApp t;
    // Declared after t, so this reference and the paths below are set up only once t exists, since
    // members are initialised in declaration order.
    App& app = t.app;
    const QString memFile = t.path("spring.mem");
    const QString zipFile = t.path("spring.zps");

    void SetUp() override { SetDataFile(app, t.path("spring.dta")); }
};

TEST_F(SideFilesTest, EntryLayouts) {
    // A member entry is 4 + 15 + 15 = 34 bytes: the number padded to 4, then the last and first
    // names each padded to 15.
    EXPECT_EQ(MemberEntry("0012", "Smith", "Mary"), "0012Smith          Mary           ");
    // Longer parts are cut, not widened: the 18-byte last name and the 17-byte first name each
    // keep their first 15 bytes, and "12" is padded to "12  ".
    EXPECT_EQ(MemberEntry("12", "Featherstonehaughs", "Bartholomew-James"), "12  FeatherstonehauBartholomew-Jam");
    // A zip entry is 10 + 2 + 2 + 15 + 4 = 33 bytes, with the count right-aligned in the last 4.
    EXPECT_EQ(ZipEntry("62701", "IL", "03", "Springfield", 12),
              QByteArray("62701     ") + "IL" + "03" + "Springfield    " + "  12");
    // The 17-byte city is cut so that the entry still has 33 bytes.
    EXPECT_EQ(ZipEntry("G1R", "QC", "00", "Quebec City North", 1).size(), 33);
}

TEST_F(SideFilesTest, MembersAndZipsRoundTrip) {
    // Leading blanks, a comma, and quotes after leading blanks.
    const QList<QByteArray> members = {MemberEntry("0012", "Smith", "Mary"),
                                       MemberEntry("  13", "O'Brien, Jr", "Se\xe1n"), MemberEntry("", "Unknown", "Ann"),
                                       MemberEntry("", "\"Doc\" Smith", "Al")};
    // Index 0 is a placeholder, so the four entries sit at 1 to 4.
    app.crusade.MemberNames = QList<QByteArray>{QByteArray()} + members;
    app.crusade.MemberCount = 4;
    const QList<QByteArray> zips = {ZipEntry("62701", "IL", "03", "Springfield", 12), ZipEntry("G1R", "QC", "00",
                                                                                               "Qu\xe9"
                                                                                               "bec, Ville",
                                                                                               1)};
    app.crusade.ZipTable[1] = zips[0];
    app.crusade.ZipTable[2] = zips[1];
    // Slot 3 lies past ZipCount, so it must not reach the file.
    app.crusade.ZipTable[3] = "NotSaved";
    app.crusade.ZipCount = 2;
    SaveHeldFile(app, OwnFile::MemberFile);
    SaveHeldFile(app, OwnFile::ZipFile);
    // Only the first entry, which has no leading blank and no comma, is written bare. The others
    // start with blanks or hold a comma or a quote, and are written in quotes so that they read
    // back whole.
    EXPECT_EQ(ReadFileBytes(memFile),
              members[0] + "\r\n\"" + members[1] + "\"\r\n\"" + members[2] + "\"\r\n\"" + members[3] + "\"\r\n");
    // Zip entries are written bare, even with a comma in the city.
    EXPECT_EQ(ReadFileBytes(zipFile), zips[0] + "\r\n" + zips[1] + "\r\n");

    // The tables are emptied or filled with junk first, so the checks below can pass only on what
    // the load put there.
    app.crusade.MemberNames.clear();
    app.crusade.ZipTable.fill("stale");
    LoadMembers(app);
    LoadZips(app);
    EXPECT_TRUE(t.dialogs.shown().empty());
    ASSERT_EQ(app.crusade.MemberCount, 4);
    EXPECT_EQ(app.crusade.MemberNames.mid(1), members);
    ASSERT_EQ(app.crusade.ZipCount, 2);
    EXPECT_EQ(app.crusade.ZipTable[1], zips[0]);
    EXPECT_EQ(app.crusade.ZipTable[2], zips[1]);
    // The load empties the slots past the entries it read.
    EXPECT_TRUE(app.crusade.ZipTable[3].isEmpty());
}

// Each value goes out through WriteValue and back through readItemBytes. The list covers leading
// blanks and tabs, quotes at either end or alone, an unclosed quote, trailing blanks, a comma and
// the empty value.
TEST(SequentialValues, EveryWrittenValueReadsBackUnchanged) {
    const QByteArray values[] = {
        "Spring",     "\"Fall\" Crusade", " \"Lead\" blank", "  two blanks", "\tTab",      "\"",   "\"\"",
        "\"quoted\"", "ends \"x\"",       "open \"only",     "\"open",       "trailing  ", "a, b", ""};
    for (const QByteArray& v : values) {
        SequentialTextWriter out;
        WriteValue(out, v);
        SequentialTextReader in = SequentialTextReader::fromBytes(out.data());
        EXPECT_EQ(in.readItemBytes(), v) << out.data().constData();
    }
    // Lines of older files: a quoted value with blanks around it, or not closed.
    struct Line {
        QByteArray line, value;
    };
    // A quoted value loses its quotes and the blanks around them, while an unclosed quote stays
    // part of the value.
    const Line lines[] = {{"  \"Spring\"  ", "Spring"}, {"\t\"a, b\"", "a, b"}, {"\"unclosed", "\"unclosed"}};
    for (const Line& l : lines) EXPECT_EQ(LineValue(l.line), l.value) << l.line.constData();
}

TEST_F(SideFilesTest, EmptyTablesWriteNothing) {
    // Files with other content show whether a save with no entries touches them.
    WriteFileBytes(memFile, "older member list\r\n");
    WriteFileBytes(zipFile, "older zip table\r\n");
    SaveHeldFile(app, OwnFile::MemberFile);
    SaveHeldFile(app, OwnFile::ZipFile);
    // -1 is a second way of holding no entries, and it too must leave the file alone.
    app.crusade.ZipCount = -1;  // no zip table at all
    SaveHeldFile(app, OwnFile::ZipFile);
    EXPECT_EQ(ReadFileBytes(memFile), "older member list\r\n");
    EXPECT_EQ(ReadFileBytes(zipFile), "older zip table\r\n");

    QFile::remove(memFile);
    QFile::remove(zipFile);
    // With no entries, no file is created either.
    SaveHeldFile(app, OwnFile::MemberFile);
    SaveHeldFile(app, OwnFile::ZipFile);
    EXPECT_FALSE(QFileInfo::exists(memFile));
    EXPECT_FALSE(QFileInfo::exists(zipFile));
}

TEST_F(SideFilesTest, MissingFilesLoadEmptyWithoutAMessage) {
    // Counts left over from before must be reset by a load that finds no file.
    app.crusade.MemberCount = 5;
    app.crusade.ZipCount = 5;
    LoadMembers(app);
    LoadZips(app);
    EXPECT_EQ(app.crusade.MemberCount, 0);
    EXPECT_EQ(app.crusade.ZipCount, 0);
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(SideFilesTest, UpperCaseSideFilesAreFound) {
    // Only an upper-case file exists, and the load must find it under the lower-case name that the
    // data file implies.
    WriteFileBytes(t.path("SPRING.ZPS"), "62701     IL03Springfield       12\r\n");
    LoadZips(app);
    EXPECT_EQ(app.crusade.ZipCount, 1);
    app.crusade.ZipTable[2] = ZipEntry("62702", "IL", "03", "Springfield", 1);
    app.crusade.ZipCount = 2;
    SaveHeldFile(app, OwnFile::ZipFile);
    // The save writes to the file the load found rather than creating a lower-case twin.
    EXPECT_EQ(QDir(t.dir.path()).entryList({"*.zps", "*.ZPS"}), QStringList{"SPRING.ZPS"});
}

TEST_F(SideFilesTest, TooLongOrUnreadableFilesAreReportedAndKept) {
    QByteArray tooMany;
    // 2001 entries, one more than the limit the message names.
    for (int i = 0; i < 2001; ++i) tooMany += ZipEntry(QByteArray::number(10000 + i), "IL", "00", "Town", 1) + "\r\n";
    WriteFileBytes(zipFile, tooMany);
    // A folder with the member file's name makes the read fail.
    ASSERT_TRUE(QDir(t.dir.path()).mkdir("spring.mem"));  // a member "file" that cannot be read

    LoadZips(app);
    LoadMembers(app);
    ASSERT_EQ(t.dialogs.messages().size(), 2);
    EXPECT_TRUE(t.dialogs.messages()[0].contains("holds 2001 zip codes; Fennick can keep at most 2000."));
    EXPECT_TRUE(t.dialogs.messages()[1].contains("could not be read"));
    EXPECT_EQ(app.crusade.ZipCount, 0);
    EXPECT_EQ(app.crusade.MemberCount, 0);

    // Entries added afterwards never replace the file that could not be loaded.
    app.crusade.ZipTable[1] = ZipEntry("62701", "IL", "03", "Springfield", 1);
    app.crusade.ZipCount = 1;
    app.crusade.MemberNames.append(MemberEntry("0001", "Able", "Ann"));
    app.crusade.MemberCount = 1;
    SaveHeldFile(app, OwnFile::ZipFile);
    SaveHeldFile(app, OwnFile::MemberFile);
    // The oversized file keeps its bytes, the folder stays a folder, and the skipped saves add no
    // message.
    EXPECT_EQ(ReadFileBytes(zipFile), tooMany);
    EXPECT_TRUE(QFileInfo(memFile).isDir());
    EXPECT_EQ(t.dialogs.messages().size(), 2);
}

}  // namespace
