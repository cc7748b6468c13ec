#pragma once

#include "runtime/core/AngleTable.h"
#include "runtime/core/Clock.h"
#include "runtime/core/RandomSource.h"
#include "runtime/stage/Narration.h"

#include <QString>

namespace quorvane {

// What is truly program-wide, handed to every window by reference: the one random generator,
// the beeper, the angle table, the clock, how to make a narration player, and the application
// folder the data files live in.
struct Services
{
    RandomSource &random;
    Beeper &beeper;
    AngleTable &angles;
    Clock &clock;
    ClipPlayerFactory makePlayer;
    QString appFolder;
};

// A data file of the application folder by name.
QString DataFilePath(const Services &services, const QString &name);

// Reads angle2.dat again into the program's angle table, as the angle windows do when they
// open. Throws DataFileError and leaves the table as it was when the file cannot be used.
void ReloadAngleTable(Services &services);

// The system beep of the desktop.
class SystemBeeper final : public Beeper
{
public:
    void beep() override;
};

} // namespace quorvane
