/*
 * Builds a vocabulary of long names that nearly match other names of their kind, attendee records
 * and crusade settings that use those names, and a checker that tests printed text against them. A
 * test calls AlikeNames first and passes its result to AlikePeople for the data file and to
 * UseAlikeNames for the settings. After printing, it hands the recorded documents and the same
 * vocabulary to MisprintedNames. That checker splits each printed text item into readings, kind by
 * kind, with ReadingsOf. ReadingsOf relies on CanBeCutOf to decide whether a stretch of text is a
 * name shortened with the ellipsis mark. Each reading must match exactly one name and keep that
 * name's digits whole.
 */
#include "AlikeNames.h"

#include "DocumentDump.h"
#include "ViewFixture.h"
#include "data/SideFiles.h"
#include "data/Text.h"

#include <QRegularExpression>

#include <algorithm>

namespace fennick::test {

namespace {

// A last name that fills its field, and the first names of a married couple and their
// daughters: the first names alike in their first four letters, two of them in nine.
const char* const kLastName = "Fitzgerald-Montgomer";
// This order sets both the order of the person names in the vocabulary and the record numbers 0341
// to 0344 that AlikePeople gives the family.
const char* const kFirstNames[] = {"Mark", "Mary", "Mary-Elizabeth", "Mary-Katherine"};

}  // namespace

// The list sizes match the settings slots that UseAlikeNames fills: 40 teams, 15 churches, 9
// decisions, 8 age groups and 40 sermons.
Vocabulary AlikeNames() {
    Vocabulary v;
    QStringList teams{"Riverside Visitation Team North", "Riverside Visitation Team South",
                      "Pathfinder Outreach and Community Services Volunteers"};
    // Starts at 4 because the three named teams above take teams 1 to 3.
    for (int i = 4; i <= 40; ++i) teams << QStringLiteral("Westfield Wide Visitation Team %1").arg(i);
    v["team"] = teams;
    QStringList churches;
    // Twelve generated churches numbered 01 to 12, which are the ones AlikePeople gives to
    // records, followed by three long names, for 15 in all.
    for (int i = 1; i <= 12; ++i) churches << QStringLiteral("MWMWMWMWMWMWMWMWMW%1").arg(i, 2, 10, QChar(u'0'));
    churches << "Calvary Baptist Church of Central Lakeview North"
             << "Calvary Baptist Church of Central Lakeview South"
             << "Lighthouse Fellowship of the Nazarene";
    v["church"] = churches;
    v["decision"] = QStringList{"Rededication to the Lord at the Crusade Meetings, First Week",
                                "Rededication to the Lord at the Crusade Meetings, Second Week",
                                "Rededication to the Lord at the Crusade Meetings, Week 3",
                                "Rededication to the Lord at the Crusade Meetings, Week 4",
                                "Observe the Seventh-day Sabbath as a Family, Each Friday Evening",
                                "Observe the Seventh-day Sabbath as a Family, Each Saturday Morning",
                                "Immersion Baptism at the Close of the Series",
                                "Immersion Baptism at the Close of the Meetings",
                                "Tithing and Systematic Benevolence in Every Household"};
    v["age group"] = QStringList{"Young Adults of Ages 18 to 25",
                                 "Young Adults of Ages 26 to 35",
                                 "Middle-aged Adults of Ages 36 to 45",
                                 "Middle-aged Adults of Ages 46 to 55",
                                 "Retired Grandparents Sixty-five and Older",
                                 "Children and Teenagers Younger than 18",
                                 "Unknown",
                                 "Adults Whose Age Was Not Given at Registration"};
    QStringList sermons;
    for (int i = 1; i <= 40; ++i) sermons << QStringLiteral("Prophecies Unsealed and Explained, Night %1").arg(i);
    v["sermon"] = sermons;
    v["crusade"] = QStringList{"Greater Peoria Evangelistic Meetings with Pastor Johnson in the Spring of 2026"};
    QStringList media;
    // The suffixes 01 to 05 are zero-padded to two digits, as for the churches.
    for (int i = 1; i <= 5; ++i) media << QStringLiteral("NMRTPOI-WMWMWMWMWM%1").arg(i, 2, 10, QChar(u'0'));
    v["media"] = media;
    QStringList people;
    // Each person appears twice, first as "Last, First" and then as "First Last", giving eight
    // names in all.
    for (const char* first : kFirstNames) people << QStringLiteral("%1, %2").arg(kLastName, first);
    for (const char* first : kFirstNames) people << QStringLiteral("%1 %2").arg(first, kLastName);
    v["person"] = people;
    return v;
}

// Builds forty records, one in each team, followed by the four records of the family.
QList<AttendeeRecord> AlikePeople(const Vocabulary& v) {
    QList<AttendeeRecord> out;
    const QStringList& churches = v.at("church");
    const QStringList& media = v.at("media");
    static const char* const last[] = {"Baker", "Carter", "Davis", "Evans", "Foster", "Garcia", "Hughes", "Irwin"};
    static const char* const levels[] = {"G", "A", "B"};
    for (int i = 1; i <= 40; ++i) {
        // Registration numbers run from 0301 to 0340, zero-padded to four digits.
        const QByteArray rnum = QByteArray::number(300 + i).rightJustified(4, '0');
        QByteArray nights(40, '1');
        // Dashes out the tail of the 40 nights, so the last night attended is 41 - (i % 12), or
        // night 40 when i % 12 is 0. For i = 5, indexes 36 to 39 (nights 37 to 40) become '-', and
        // night 36 is the last one attended.
        for (int k = 41 - (i % 12); k < 40; ++k) nights[k] = '-';
        const QByteArray team = QByteArray::number(i).rightJustified(2, '0');
        Rec r(rnum.constData(), "Pat", last[i % 8]);
        // Every tenth record gets "SDA" as its religion, and the rest cycle by i % 12 through
        // churches[0..11], the twelve generated names. Media cycles by i % 5, marks alternate with
        // i % 2, and every fourth record also gets an interview and a baptism date.
        r.nights(nights.constData())
            .team(team.constData())
            .level(levels[i % 3])
            .zip(QByteArray::number(62700 + i % 4).constData())
            .address(QByteArray::number(100 + i).append(" Main St").constData())
            .religion(i % 10 == 0 ? "SDA" : Ansi(churches[i % 12]).constData())
            .mark(i % 2)
            .advertising(Ansi(media[i % media.size()]).constData())
            .decisions("CSKPBTADU");
        if (i % 4 == 0) r.interview(1).bapt("12/25/26");
        out.append(r);
    }
    // The family continues the numbering after 0340. All four are in team 01, attend all 40
    // nights, and have an interview and a baptism date.
    int n = 341;
    for (const char* first : kFirstNames)
        out.append(Rec(QByteArray::number(n++).rightJustified(4, '0').constData(), first, kLastName)
                       .nights(QByteArray(40, '1').constData())
                       .team("01")
                       .level("G")
                       .zip("62701")
                       .address("1 Main St")
                       .decisions("CSKPBTADU")
                       .interview(1)
                       .bapt("12/25/26"));
    return out;
}

// Fills 1-based settings slots from 0-based lists, so slot i takes list entry i - 1. Age groups
// alone start at slot 0.
void UseAlikeNames(App& app, const Vocabulary& v) {
    CrusadeSettings& s = app.settings;
    s.CrusadeName = v.at("crusade").front();
    const QStringList& teams = v.at("team");
    // Each team name gets a colon suffix that ends in 100 + i, for example 101 for team 1.
    for (int i = 1; i <= 40; ++i) s.TeamNames[size_t(i)] = teams[i - 1] + QStringLiteral(":217-555-%1").arg(100 + i);
    for (int i = 1; i <= 15; ++i) s.ReligionNames[size_t(i)] = v.at("church")[i - 1];
    for (int d = 1; d <= 9; ++d) s.DecisionNames[size_t(d)] = v.at("decision")[d - 1];
    for (int g = 0; g < 8; ++g) s.AgeGroupNames[size_t(g)] = v.at("age group")[g];
    for (int n = 1; n <= 40; ++n) s.SermonTitles[size_t(n)] = v.at("sermon")[n - 1];
    Crusade& c = app.crusade;
    // Writes zip entries 1 to 40. Each is a byte string that begins with zip 62700 + i and carries
    // i as two digits among fixed-width fields. ZipCount then matches the number of entries
    // written.
    for (int i = 1; i <= 40; ++i)
        c.ZipTable[i] = QByteArray::number(62700 + i) + "     IL" + QByteArray::number(i).rightJustified(2, '0') +
                        "Springfield    " + "0004";
    c.ZipCount = 40;
    // Index 0 holds an empty entry, so the twenty members sit at 1 to 20, and MemberCount (size
    // minus one) comes to 20.
    c.MemberNames = {QByteArray()};
    for (int i = 1; i <= 20; ++i) c.MemberNames << MemberEntry(QByteArray::number(2000 + i), "Stone", "Sam");
    c.MemberCount = qint16(c.MemberNames.size() - 1);
}

namespace {

// U+2026, the horizontal ellipsis, is the mark a cut name shows in place of the text left out.
const QString kMark(QChar(0x2026));

// Returns every run of digits, in order; "Night 12" gives ["12"]. A cut that splits or drops the
// digits of a name therefore no longer compares equal.
QStringList NumbersOf(const QString& text) {
    QStringList out;
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    for (auto m = digits.globalMatch(text); m.hasNext();) out << m.next().captured();
    return out;
}

// Only letters and digits count, so spaces, hyphens, commas, colons and the mark all end a word.
bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber();
}

// Where a name of the kind begins in text, the longest stretch that can be read as one of
// its names, and every name that stretch can be read as (none: a name cut without the
// mark, or run into what follows it).
struct Reading {
    // The text from the reading's start to its end, or to the end of the whole text when no name
    // fits.
    QString printed;
    // Every name of the kind that printed can be read as; only exactly one makes a good reading.
    QStringList names;
};

// Scans text from left to right. At each word start that looks like the beginning of a name, it
// takes the farthest end at which any name can be read. It keeps every name readable to that same
// end, then continues after it.
QList<Reading> ReadingsOf(const QString& text, const QStringList& names) {
    // A name begins with its first word, or with its first letters and the mark.
    QStringList words;
    for (const QString& n : names) words << n.section(u' ', 0, 0);
    words.removeDuplicates();
    // Quick reject: if not even the first three letters of any first word occur in text, no name
    // of this kind can start there.
    if (!std::any_of(words.begin(), words.end(), [&text](const QString& w) { return text.contains(w.left(3)); }))
        return {};
    const auto begins = [&text, &words](qsizetype s) {
        const QStringView at = QStringView(text).mid(s);
        for (const QString& word : words) {
            // A whole first word counts only where the text ends or a non-word character follows,
            // so "Mark" does not begin "Markham". A prefix of three or more letters, shorter than
            // the word, counts only when the mark follows it, as in "Riv…".
            if (at.startsWith(word) && (at.size() == word.size() || !IsWordCharacter(at[word.size()]))) return true;
            for (qsizetype k = 3; k < word.size(); ++k)
                if (at.startsWith(word.left(k) + kMark)) return true;
        }
        return false;
    };
    QList<Reading> out;
    for (qsizetype s = 0; s < text.size(); ++s) {
        // Names start only at word boundaries, so a first word that appears inside another word is
        // skipped.
        if (s > 0 && IsWordCharacter(text.at(s - 1))) continue;
        if (!begins(s)) continue;
        qsizetype longest = -1;
        QStringList readAs;
        for (const QString& n : names) {
            // A cut is no longer than its name: each mark leaves a character out at least.
            if (n.at(0) != text.at(s)) continue;
            // Tries ends from the farthest a cut of n could reach, moving down, and stops once
            // below the farthest end found so far, since a shorter reading cannot win. Note that
            // longest is an index into text, not a length. For example, with the North and South
            // team names and the text "Riverside Visitation Te…North", only North can be read to
            // the end.
            for (qsizetype e = std::min(text.size(), s + n.size()); e > s && e >= longest; --e) {
                // Skips ends that split a word, so a name cannot be read as stopping in the middle
                // of the word that follows it.
                if (e < text.size() && IsWordCharacter(text.at(e)) && IsWordCharacter(text.at(e - 1))) continue;
                if (!CanBeCutOf(text.mid(s, e - s), n)) continue;
                // A farther end replaces the names kept so far. An equal end adds n, which makes
                // the reading ambiguous.
                if (e > longest) readAs.clear();
                longest = e;
                readAs << n;
                break;
            }
        }
        // The start looked like a name, but no name fits. The rest of the text becomes one reading
        // with no names, and scanning stops.
        if (longest < 0) {
            out.append({text.mid(s), {}});
            break;
        }
        out.append({text.mid(s, longest - s), readAs});
        // The loop's ++s then resumes exactly at longest.
        s = longest - 1;
    }
    return out;
}

}  // namespace

// Checks each kind's readings in every text item. A reading with no name or with several names is
// a fault. A reading of a single name is counted and its digits are compared. count is added to,
// not reset.
QStringList MisprintedNames(const QList<PrintedDocument>& docs, const Vocabulary& v, NamesRead& count) {
    QStringList faults;
    for (const PrintedDocument& doc : docs) {
        for (const PrintedItem& it : doc.items) {
            if (it.kind != PrintedItem::Kind::Text) continue;
            for (const auto& [kind, names] : v) {
                for (const Reading& r : ReadingsOf(it.text, names)) {
                    // where names the kind, the reading and the whole item text, with bars marking
                    // their edges.
                    const QString where = kind + QStringLiteral(" |") + r.printed + QStringLiteral("| in |") + it.text +
                                          QStringLiteral("|: ");
                    if (r.names.size() != 1) {
                        faults << where + (r.names.isEmpty() ? QStringLiteral("cut without the mark")
                                                             : QStringLiteral("reads as ") + r.names.join(" or "));
                        continue;
                    }
                    ++count.read[kind];
                    // cut counts the readings that show the mark, so it never exceeds read.
                    if (r.printed.contains(kMark)) ++count.cut[kind];
                    // For example, "Westfield…Team 4…" can be read only as "Westfield Wide
                    // Visitation Team 40", because "Team 4" itself has no character left for the
                    // trailing mark. Its digits ["4"] differ from ["40"], which is a fault.
                    if (NumbersOf(r.printed) != NumbersOf(r.names.front()))
                        faults << where + QStringLiteral("numbers not whole in ") + r.names.front();
                }
            }
        }
    }
    return faults;
}

}  // namespace fennick::test
