/*
 * Loads and appends the tab-separated record of numbers given: the constructor reads an existing
 * file into lines_ and notes whether it has a heading and whether its last line lacks a line end,
 * and add builds its bytes from those two flags and appends them under an OwnFile::NumbersGiven
 * save guard.
 */
#include "data/NumbersGiven.h"

#include "data/App.h"
#include "data/CrusadeSet.h"
#include "data/Errors.h"
#include "data/GuardedFiles.h"
#include "data/Text.h"
#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>

namespace fennick {

QByteArray NumbersFileText(QByteArrayView text) {
    QByteArray out(text.data(), text.size());
    for (char& c : out)
        if (uchar(c) < 0x20 || c == '\x7F') c = ' ';
    return out;
}

QByteArray NumbersFileName(QByteArrayView name) {
    return Trim(NumbersFileText(name));
}

NumbersGivenFile::NumbersGivenFile(const QString& dataFile) : path_(CrusadeFilePath(dataFile, OwnFile::NumbersGiven)) {
    if (!QFileInfo::exists(path_)) return;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        throw VbError(err::PathFileAccess, path_ + QStringLiteral(" could not be read: ") + file.errorString());
    const QByteArray bytes = file.readAll();
    // A non-empty file not ending in '\n' ends mid-line; add then writes a line end first so its
    // line does not join that one.
    cutOff_ = !bytes.isEmpty() && !bytes.endsWith('\n');
    QList<QByteArray> lines = bytes.split('\n');
    // What follows the last line end is a line cut off as it was added: it names nobody.
    lines.removeLast();
    // Any complete line counts as the heading; having no tabs, it fails the test below and is
    // never kept.
    heading_ = !lines.isEmpty();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) line.chop(1);
        const QList<QByteArray> items = line.split('\t');
        if (items.size() != 4 || items[0].size() != 4 || Trim(items[0]).isEmpty()) continue;
        lines_.append({items[0], items[1], items[2], items[3]});
    }
}

FileResult NumbersGivenFile::add(App& app, const NumberGiven& given) {
    const NumberGiven line{given.here, Trim(given.source).isEmpty() ? QByteArray() : NumbersFileText(given.source),
                           NumbersFileName(given.lastName), NumbersFileName(given.firstName)};
    QByteArray bytes;
    if (cutOff_) bytes += "\r\n";
    if (!heading_) bytes += QByteArray(kNumbersGivenHeading) + "\r\n";
    bytes += line.here + '\t' + line.source + '\t' + line.lastName + '\t' + line.firstName + "\r\n";
    const GuardedFiles::OwnSave own(app, {OwnFile::NumbersGiven});
    const FileResult written = app.files().append(path_, bytes);
    // Only a successful append clears the cut-off flag, marks the heading present and keeps the
    // line, so after a failure the object still matches the file.
    if (written.ok()) {
        cutOff_ = false;
        heading_ = true;
        lines_.append(line);
    }
    return written;
}

}  // namespace fennick
