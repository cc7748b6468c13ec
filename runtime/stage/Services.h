#pragma once

#include "runtime/core/AngleTable.h"
#include "runtime/core/Clock.h"
#include "runtime/core/RandomSource.h"
#include "runtime/stage/Narration.h"

#include <QString>

namespace quorvane {

class ResultsBook;

// What is truly program-wide, handed to every window by reference: the one random generator,
// the beeper, the angle table, the clock, how to make a narration player, the folder the shipped
// data files live in, the folder of the files the program writes (empty: the same folder), and
// the student's results.
struct Services
{
    RandomSource &random;
    Beeper &beeper;
    AngleTable &angles;
    Clock &clock;
    ClipPlayerFactory makePlayer;
    QString appFolder;
    QString userFolder = {};
    // Where graded checks are kept; none, nothing is kept.
    ResultsBook *results = nullptr;
};

// Where the program's files are. Run from its build folder, the data lies beside the executable
// and is written there. Installed, the shipped data lies read-only under the prefix
// (<prefix>/share/quorvane beside <prefix>/bin) and what the program writes lives in the user's
// own data folder.
struct ProgramFolders
{
    QString data;
    QString user;
};
ProgramFolders FindProgramFolders(const QString &executableFolder, const QString &userDataFolder);

// A shipped data file by name.
QString DataFilePath(const Services &services, const QString &name);

// A file the program writes (agree.dat, good.dat). Where the user's folder is apart from the
// shipped data, the user's copy is made from the shipped one on first use; a copy that cannot be
// made leaves the path to a missing file, which the reader then reports by name.
QString WritableFilePath(const Services &services, const QString &name);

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
