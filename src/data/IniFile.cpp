#include "data/IniFile.h"

#include "data/App.h"
#include "data/Errors.h"
#include "data/FileUtil.h"
#include "data/Messages.h"
#include "data/SequentialText.h"
#include "data/SideFiles.h"
#include "data/Text.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace fennick {

namespace {

// A label offset in print form: the shortest text that reads back as the same value.
double PrintableSingle(float value) {
    return QString::number(value, 'g', 7).toDouble();
}

QString Millimetres(double value) {
    return QString::number(value, 'g', 7);
}

// A single-precision offset read from its line into out; a non-number (or one too large
// to be a number of millimetres at all) leaves out as it was. A value beyond the limit
// either way is read as the limit and added to limited.
void ReadOffset(const QString& item, const QString& setting, float& out, QList<LimitedOffset>& limited) {
    if (!IsNumeric(item)) return;
    const double v = Val(item);
    if (!std::isfinite(v)) return;
    const double limit = kLargestLabelOffsetMm;
    out = float(std::clamp(v, -limit, limit));
    if (std::fabs(v) > limit) limited.append({setting, v, out});
}

}  // namespace

void SetDataFile(App& app, const QString& path) {
    app.program.DataFile = path;
    app.program.DataDir = FolderOf(path);
}

QString IniFilePath(const App& app) {
    return QDir(app.program.ProgramDir).filePath(kIniFileName);
}

QList<LimitedOffset> LoadIniFile(App& app) {
    ProgramSettings& p = app.program;
    QList<LimitedOffset> limited;
    try {
        SequentialTextReader in = SequentialTextReader::fromFile(IniFilePath(app));
        if (in.lineCount() < 5) SetDataFile(app, QString());
        if (!in.atEnd()) p.DataFile = in.readItem();
        if (!in.atEnd()) in.readItem();  // "Available"
        if (!in.atEnd()) {
            const QString labels = in.readItem();
            if (IsNumeric(labels)) p.ShowButtonLabels = Val(labels) != 0 ? -1 : 0;
        }
        if (!in.atEnd()) ReadOffset(in.readItem(), kMoveDownSetting, p.LabelOffsetDown, limited);
        if (!in.atEnd()) ReadOffset(in.readItem(), kMoveRightSetting, p.LabelOffsetRight, limited);
        if (in.lineCount() < 5) p.DataFile.clear();
    } catch (const VbError&) {
        // A missing or unreadable ini file leaves the settings as they were.
    }
    // A crusade whose data file a replacement cut off moved aside is still there: the
    // start screen's opening puts it back.
    SetDataFile(app, !p.DataFile.isEmpty() && CrusadeIsOnDisk(p.DataFile) ? p.DataFile : QString());
    return limited;
}

QString LimitedOffsetsText(const QList<LimitedOffset>& limited) {
    QString text = kIniFileName + QStringLiteral(" moves the labels further than printouts go:") + NewLine;
    for (const LimitedOffset& l : limited) {
        text += QStringLiteral("%1: %2 found, %3 used").arg(l.setting, Millimetres(l.found), Millimetres(l.used));
        text += NewLine;
    }
    return text + NewLine +
           QStringLiteral("Printouts move at most %1 mm either way. Fennick Preferences on the File menu show the "
                          "values used.")
               .arg(kLargestLabelOffsetMm);
}

void SaveIniFile(App& app) {
    const ProgramSettings& p = app.program;
    SequentialTextWriter out;
    WriteValue(out, p.DataFile);
    out.text(QStringLiteral("Available"));
    out.number(qint64(p.ShowButtonLabels));
    out.number(PrintableSingle(p.LabelOffsetDown));
    out.number(PrintableSingle(p.LabelOffsetRight));
    try {
        const GuardedFiles::OwnSave own(app, {OwnFile::IniFile});
        out.save(app.files(), IniFilePath(app));
    } catch (const VbError& e) {
        throw IniFileNotWritten(e.number(), e.description());
    }
}

}  // namespace fennick
