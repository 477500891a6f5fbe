/*
 * Wraps a Files object so that every save, append, copy or rename onto a path, and every removal,
 * first passes check, which refuses the path when a protected file found there has a kind not in
 * allowed_. OwnSave grants its kinds for its lifetime by adding them to allowed_ and removing one
 * entry each when destroyed, so overlapping saves of one kind keep it allowed until the last ends.
 * checkPrinted reports the same refusal as a thrown VbError.
 */
#include "data/GuardedFiles.h"

#include "data/App.h"
#include "data/CrusadeSet.h"
#include "data/DataStore.h"
#include "data/Errors.h"
#include "data/Messages.h"

#include <utility>

namespace fennick {

GuardedFiles::OwnSave::OwnSave(App& app, QList<OwnFile> kinds) : guard_(app.guardedFiles), kinds_(std::move(kinds)) {
    // With the data file lost, only the whole set's kinds may go on; any other list naming a kind
    // not written by appending throws here, before allowed_ is touched, so nothing is granted.
    if (kinds_ != CrusadeSetKinds() && DataFileLost(app))
        for (const OwnFile kind : kinds_)
            if (const CrusadeFileKind* k = CrusadeFileKindOf(kind); k && !k->appended)
                throw VbError(err::PathNotFound,
                              app.crusade.file.whatWasLost() + NewLine + QStringLiteral("The crusade's ") +
                                  QLatin1String(k->what) +
                                  QStringLiteral(" was not written: the files there are not those of the crusade "
                                                 "Fennick holds.") +
                                  NewLine +
                                  QStringLiteral("When the crusade is closed, its files can be saved in another "
                                                 "folder."));
    // The whole set's replacement (a restore, a rescue, the ending of one cut off) keeps
    // the list of its files beside them too.
    if (kinds_ == CrusadeSetKinds()) kinds_.append(OwnFile::ReplaceJournal);
    guard_.allowed_ += kinds_;
}

GuardedFiles::OwnSave::~OwnSave() {
    for (const OwnFile kind : kinds_) guard_.allowed_.removeOne(kind);
}

FileResult GuardedFiles::check(const QString& path) const {
    // The first protected file there whose kind is not allowed gives the refusal; a path with no
    // protected file gives error 0.
    for (const ProtectedFile& file : ProtectedFilesAt(app_, path))
        if (!allowed_.contains(file.kind)) return FileResult{err::PathFileAccess, ProtectedFileText(file)};
    return {};
}

void GuardedFiles::checkPrinted(const QString& path) const {
    if (const FileResult refused = check(path); !refused.ok()) throw VbError(refused.error, refused.description);
}

FileResult GuardedFiles::copy(const QString& from, const QString& to) {
    // Only the destination is checked: reading a protected file as the source stays allowed.
    if (FileResult refused = check(to); !refused.ok()) return refused;
    return files_.copy(from, to);
}

FileResult GuardedFiles::remove(const QString& path) {
    if (FileResult refused = check(path); !refused.ok()) return refused;
    return files_.remove(path);
}

FileResult GuardedFiles::rename(const QString& from, const QString& to) {
    if (FileResult refused = check(to); !refused.ok()) return refused;
    return files_.rename(from, to);
}

FileResult GuardedFiles::save(const QString& path, const QByteArray& bytes) {
    if (FileResult refused = check(path); !refused.ok()) return refused;
    return files_.save(path, bytes);
}

FileResult GuardedFiles::append(const QString& path, const QByteArray& bytes) {
    if (FileResult refused = check(path); !refused.ok()) return refused;
    return files_.append(path, bytes);
}

}  // namespace fennick
