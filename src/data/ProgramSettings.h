#pragma once
// Settings of the program itself (its ini file) and of this run.

#include <QString>

namespace fennick {

// The farthest the label offsets move a printout either way, in millimetres: Preferences
// take no more, and an ini file holding more is read as this much.
inline constexpr int kLargestLabelOffsetMm = 15;
// The two label offsets as Preferences name them.
inline const QString kMoveDownSetting = QStringLiteral("Move Down (mm)");
inline const QString kMoveRightSetting = QStringLiteral("Move Right (mm)");

struct ProgramSettings {
    QString ProgramDir;  // where Fennick.ini, the data folder and the sounds live
    QString DataFile;    // full path of the open (or last) data file
    QString DataDir;     // its folder, ending in '/'
    qint16 ShowButtonLabels = 0;
    float LabelOffsetDown = 0;
    float LabelOffsetRight = 0;
    bool DropFilterOnExit = false;
    bool AskCanada = false;
    QString ScreenMode;  // "edit", "attend", "attendupdate", "Appointment", "backup"
};

}  // namespace fennick
