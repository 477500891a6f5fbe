/*
 * Reads, builds and sorts the crusade's zip table, whose entries run from 1 to ZipCount with slot
 * 0 unused. Each entry is fixed-width text: a lookup key, state and team in two characters each,
 * city in fifteen, and the count right-aligned in the last four.
 */
#include "tables/ZipTable.h"

#include "data/Crusade.h"
#include "data/Text.h"
#include "data/Utilities.h"
#include "mainwindow/FieldRules.h"
#include "views/Indexes.h"

#include <algorithm>
#include <vector>

namespace fennick {

// ZipCount is held between 0 and the last slot, so loops from 1 stay inside the table; a table of
// 101 slots with ZipCount 150 gives 100.
int ZipEntriesUsed(const Crusade& c) {
    return std::clamp<int>(c.ZipCount, 0, int(c.ZipTable.size()) - 1);
}

QByteArray ZipEntryZip(const QByteArray& entry) {
    return Left(entry, 10);
}

int ZipEntryCount(const QByteArray& entry) {
    // The count is read from the last four characters, so "  12" gives 12.
    return int(Val(Right(entry, 4)));
}

QByteArray ZipEntryFromBoxes(const QString& zip, const QString& state, const QString& team, const QString& city,
                             bool canadianZip, const QByteArray& countPart) {
    return ZipLookupKey(zip, canadianZip) + Fixed(Ansi(state), 2) + Fixed(Ansi(team), 2) + Fixed(Ansi(city), 15) +
           PadLeft(countPart, 4);
}

QByteArray ZipCountPart(const QByteArray& entry) {
    // An entry shorter than four characters still gives a four-character count part.
    return PadLeft(Right(entry, 4), 4);
}

void SortZipStrings(Crusade& c, int start, int len, bool ascending) {
    const int n = ZipEntriesUsed(c);
    if (n < 2) return;
    QByteArray* e = c.ZipTable.data();
    // The compared texts travel with their entries.
    std::vector<QByteArray> key(size_t(n) + 1);
    for (int i = 1; i <= n; ++i) key[size_t(i)] = Mid(e[i], start, len);
    // Flipping the comparison's sign turns the same comb sort descending.
    const int sign = ascending ? 1 : -1;
    CombSort(
        n, [&](int i, int j) { return sign * CompareBytes(key[size_t(i)], key[size_t(j)]) > 0; },
        [&](int i, int j) {
            e[i].swap(e[j]);
            key[size_t(i)].swap(key[size_t(j)]);
        });
}

// Finds text anywhere in an entry, ignoring case, from entry from (at least 1); 0 means no match
// or empty text.
int FindZipText(const Crusade& c, const QByteArray& text, int from) {
    if (text.isEmpty()) return 0;
    const int n = ZipEntriesUsed(c);
    for (int i = std::max(from, 1); i <= n; ++i)
        if (InStrNoCase(c.ZipTable[i], text) > 0) return i;
    return 0;
}

}  // namespace fennick
