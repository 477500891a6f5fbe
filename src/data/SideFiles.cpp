/*
 * Reads the crusade's member and zip side files into its tables and builds the bytes that write a
 * table back. ReadEntries gives a file's non-empty items; LoadEntries adds the size limit, the
 * report and the unreadable mark, which LoadMembers and LoadZips keep in the crusade. Both loaders
 * put entries from slot 1 on, leaving slot 0 empty. EntriesToWrite and EntriesFile go the other
 * way, taking slots 1..count and passing each through WriteValue.
 */
#include "data/SideFiles.h"

#include "data/App.h"
#include "data/CrusadeSet.h"
#include "data/Errors.h"
#include "data/FileUtil.h"
#include "data/SequentialText.h"
#include "data/Text.h"
#include "data/Utilities.h"
#include "platform/Dialogs.h"

namespace fennick {

QList<QByteArray> ReadEntries(const QString& path) {
    SequentialTextReader in = SequentialTextReader::fromFile(path);
    QList<QByteArray> entries;
    while (!in.atEnd()) {
        QByteArray entry = in.readItemBytes();
        // Empty items are dropped, so blank lines never become entries and the count holds only
        // real ones.
        if (!entry.isEmpty()) entries.append(std::move(entry));
    }
    return entries;
}

namespace {

// What a side file holds, for its messages: "church member" and "names", "zip code" and
// "zip codes".
struct SideFileKind {
    QString list;
    QString entries;
    qsizetype most;
};

// The entries of a side file. A missing file gives none; a file that cannot be read or
// holds more entries than the table takes is reported, gives none and is marked
// unreadable so that it is never replaced by a shorter table; when unusable is given, the
// report is left there instead.
QList<QByteArray> LoadEntries(App& app, const QString& path, const SideFileKind& kind, bool& unreadable,
                              QString* unusable) {
    unreadable = false;
    QString why;
    try {
        QList<QByteArray> entries = ReadEntries(path);
        // A file with exactly most entries is accepted; one more (32768 names) is refused as a
        // whole, not cut.
        if (entries.size() <= kind.most) return entries;
        why = QStringLiteral("holds %1 %2; Fennick can keep at most %3.")
                  .arg(entries.size())
                  .arg(kind.entries)
                  .arg(kind.most);
    } catch (const VbError& e) {
        // Only a missing file is quiet: it returns no entries and leaves unreadable false, so the
        // file may be written later.
        if (e.number() == err::FileNotFound) return {};
        why = QStringLiteral("could not be read:") + NewLine + e.description();
    }
    unreadable = true;
    // With unusable given, the reason goes to the caller and no dialog is shown; the entries are
    // still none and the mark still set.
    if (unusable) {
        *unusable = why;
        return {};
    }
    app.msg.MsgText = QStringLiteral("The ") + kind.list + QStringLiteral(" file ") + path + u' ' + why + NewLine +
                      NewLine + QStringLiteral("Fennick starts with an empty ") + kind.list +
                      QStringLiteral(" list and leaves the file as it is.");
    app.dialogs().msgBox(app.msg.MsgText, Buttons::OK, Icon::Exclamation);
    return {};
}

}  // namespace

QList<QByteArray> EntriesToWrite(const QList<QByteArray>& table, int count) {
    QList<QByteArray> entries;
    // Slot 0 is never written; the loop stops at count or the table's end, whichever comes first:
    // count 5 with a table of 3 slots gives slots 1 and 2 only.
    for (int i = 1; i <= count && i < table.size(); ++i)
        if (!table[i].isEmpty()) entries.append(table[i]);
    return entries;
}

QByteArray EntriesFile(const QList<QByteArray>& table, int count) {
    SequentialTextWriter out;
    for (const QByteArray& entry : EntriesToWrite(table, count)) WriteValue(out, entry);
    return out.data();
}

QByteArray MemberEntry(const QByteArray& rnum, const QByteArray& lastName, const QByteArray& firstName) {
    // Each part is fixed width, so an entry is always 4 + 15 + 15 = 34 bytes.
    return Fixed(rnum, 4) + Fixed(lastName, 15) + Fixed(firstName, 15);
}

QByteArray ZipEntry(const QByteArray& zipKey, const QByteArray& state, const QByteArray& team, const QByteArray& city,
                    int count) {
    return Fixed(zipKey, 10) + Fixed(state, 2) + Fixed(team, 2) + Fixed(city, 15) + Ansi(RightJust4(count));
}

void WriteValue(SequentialTextWriter& out, const QByteArray& value) {
    const bool quoted = value.startsWith(' ') || value.startsWith('\t') || value.startsWith('"');
    out.bytes(quoted ? '"' + value + '"' : value);
}

void WriteValue(SequentialTextWriter& out, const QString& value) {
    WriteValue(out, Ansi(value));
}

void LoadMembers(App& app, QString* unusable) {
    Crusade& c = app.crusade;
    const QString path = CrusadeFilePath(app.program.DataFile, OwnFile::MemberFile);
    const SideFileKind kind{QStringLiteral("church member"), QStringLiteral("names"), 32767};
    const QList<QByteArray> entries = LoadEntries(app, path, kind, c.MemberFileUnreadable, unusable);
    // The empty first element fills slot 0, so name i sits at index i and the list holds
    // MemberCount + 1 elements.
    c.MemberNames = QList<QByteArray>(1) + entries;
    c.MemberCount = qint16(entries.size());
}

void LoadZips(App& app, QString* unusable) {
    Crusade& c = app.crusade;
    const QString path = CrusadeFilePath(app.program.DataFile, OwnFile::ZipFile);
    const SideFileKind kind{QStringLiteral("zip code"), QStringLiteral("zip codes"), kMaxZips};
    const QList<QByteArray> entries = LoadEntries(app, path, kind, c.ZipFileUnreadable, unusable);
    // The table always has kZipSlots slots, whatever the count; entry i goes to slot i + 1 and the
    // rest stay empty.
    c.ZipTable = QList<QByteArray>(kZipSlots);
    for (qsizetype i = 0; i < entries.size(); ++i) c.ZipTable[i + 1] = entries[i];
    c.ZipCount = qint16(entries.size());
}

}  // namespace fennick
