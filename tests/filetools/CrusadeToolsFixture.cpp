/*
 * Writes the spring crusade into a temporary data folder, adding the member list, zip table,
 * prayer journal and numbers record as SpringParts asks. It then loads the crusade through the
 * program's own open, index, show and save steps. The window-closing hooks log to closings. load
 * then clears that log, the file calls and the dialogs, so a test sees only its own command's
 * effects.
 */
#include "CrusadeToolsFixture.h"

#include "CrusadeOnDisk.h"
#include "RecordBuilder.h"
#include "data/CrusadeFiles.h"
#include "data/SideFiles.h"
#include "mainwindow/MainLifecycle.h"
#include "views/Indexes.h"

#include <QDir>

namespace fennick::test {

CrusadeToolsWorld::CrusadeToolsWorld(SpringParts parts) : app(t.app) {
    CrusadeSpec s;
    AttendeeRecord gone = Person("0015", "Gone", "Away");
    gone.WorkerCode = "##";
    // The deleted record sits second, between live ones.
    s.records = {Person("0012", "Mary", "Smith"), gone, Person("0013", "John", "Adams"),
                 Person("0014", "Ruth", "Baker")};
    if (parts.members) s.members = {MemberEntry("0040", "Brown", "Ann")};
    if (parts.zips) s.zips = {ZipEntry("62701", "IL", "03", "Springfield", 2)};
    spring = WriteCrusade(t, t.path(QStringLiteral("data")), QStringLiteral("spring"), s);
    if (parts.prayer) WriteFileBytes(data(QStringLiteral("spring_prayer.txt")), "Pray for Mary\r\n");
    if (parts.numbers) WriteFileBytes(data(QStringLiteral("spring_numbers.txt")), "0001\t0012\tNew\tAnn\r\n");
    QDir().mkpath(t.path(QStringLiteral("backup")));
    app.hooks.editForm = &screen;
    app.hooks.closeTableWindows = [this] { closings << QStringLiteral("tables"); };
    app.hooks.closeCrusadeWindows = [this] { closings << QStringLiteral("windows"); };
    load(spring);
}

QString CrusadeToolsWorld::data(const QString& name) const {
    return QDir(t.path(QStringLiteral("data"))).filePath(name);
}

QString CrusadeToolsWorld::backup(const QString& name) const {
    return QDir(t.path(QStringLiteral("backup"))).filePath(name);
}

void CrusadeToolsWorld::load(const QString& file) {
    // Throws rather than returning false, so a fixture that could not open the crusade fails the
    // test at once.
    if (!OpenCrusade(app, file)) throw std::runtime_error("the crusade did not open");
    IndexAlpha(app);
    ShowCurrentRecord(app, screen);
    // Saving once here writes every file in the program's own form, so later byte comparisons see
    // only a command's changes.
    SaveCrusadeFiles(app);
    t.files.calls.clear();
    t.dialogs.clear();
    closings.clear();
}

FolderFiles FilesIn(const QString& folder) {
    FolderFiles out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) out.insert(name, ReadFileBytes(dir.filePath(name)));
    return out;
}

}  // namespace fennick::test
