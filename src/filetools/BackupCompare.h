#pragma once
// File, Compare: the open crusade compared with its last backup (BackupPath). Every live
// record of the backup that is no person of the crusade (BringingIn::samePerson) is shown
// and, when the user agrees, appended to the data file: as it stands when no live record
// holds its number, under the next free number when one does or it has none. Then the files are repaired and the
// alphabetical view is shown. The backup is only read.

#include "data/AttendeeRecord.h"

#include <QList>

namespace fennick {

class App;
class BringingIn;
class MainScreen;

// Offers each live backup record that is no person on file (BringingIn::samePerson), with
// the number it is added under; Yes, the default, appends it through in, No leaves it out
// as declined. One alike to a record on file under another number is first asked about
// (BringingIn::askAlike): Yes leaves it out as that person. One that is the same person as
// a record added before it is left out as such. Once the
// data file is full the rest are left out without a question. A record not written stops
// the offers (the BulkWrite of in names it and those not offered); what was added before
// stays. The numbers drawn are written to the settings file. Returns how many records
// missing from the crusade were declined or left out for want of room.
int AddMissingRecords(App& app, const QList<AttendeeRecord>& backup, BringingIn& in);

// The command behind File, Compare (mnuCompare_Click only calls it).
void CompareWithBackup(App& app, MainScreen& form);
void mnuCompare_Click(App& app, MainScreen& form);

}  // namespace fennick
