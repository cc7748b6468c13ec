#pragma once

#include "runtime/core/AngleTable.h"
#include "runtime/core/Clock.h"
#include "runtime/core/NumberRules.h"
#include "runtime/core/ProblemSetFile.h"
#include "runtime/core/RandomSource.h"
#include "runtime/program/Narration.h"

#include <QString>

namespace quorvane {

class LanguageChoice;
class ResultsLog;

// What is truly program-wide, handed to every window by reference: the one random generator,
// the beeper, the angle table, the clock, how to make a narration player, the folder the shipped
// data files live in, the folder of the files the program writes (empty: the same folder), the
// student's results and the student's language.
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
    ResultsLog *results = nullptr;
    // The student's language; none, the program stays as it starts and offers no other.
    LanguageChoice *language = nullptr;
    // Whether the angle windows show the components of their vectors: the last choice made in
    // any window, kept while the program runs.
    bool showComponents = false;
};

// Where the program's files are. Run from its build folder, the data and the modules lie beside
// the executable and the data is written there. Installed, the shipped data lies read-only under
// the prefix (<prefix>/share/quorvane beside <prefix>/bin), the modules in the prefix's library
// folder, and what the program writes lives in the user's own data folder.
struct ProgramFolders
{
    QString data;
    QString user;
    QString modules;
};
// The layout is told by the executable's own place (a bin folder whose prefix holds both
// share/quorvane and the module folder), never by a data file that may be the very one missing.
ProgramFolders FindProgramFolders(const QString &executableFolder, const QString &userDataFolder);

// The user's own data folder for this program: under XDG_DATA_HOME when that is an absolute
// path, else under ~/.local/share (a relative XDG_DATA_HOME is ignored, as the XDG base
// directory rules say).
QString UserDataFolder();

// A shipped data file by name.
QString DataFilePath(const Services &services, const QString &name);

// The folder of the files the program writes.
QString WritableFolder(const Services &services);

// The prepared problems. Run from one folder, the one good.dat beside the program, which Record
// Data adds to. Installed, the shipped good.dat, read where the package puts it so that a new
// package's problems are seen, and the user's recorded problems in a file of their own in the
// user's folder; a user's good.dat there is a copy made by an earlier version, whose records
// that are not shipped problems are that user's own too.
ProblemFiles ProblemSetFiles(const Services &services);
// The file Record Data adds to (ProblemSetFiles().own), its folder made if it is missing. Throws
// DataFileError naming the file, the folder and the reason when the folder cannot be made.
QString RecordedProblemsPath(const Services &services);

// A file the program writes (agree.dat, results.sqlite). Where the user's folder is apart from the
// shipped data, the user's copy is made from the shipped one on first use. A copy that cannot be
// made throws DataFileError naming the file, the folder and the reason; with nothing shipped to
// copy, the path names a missing file, which the reader then reports by name.
QString WritableFilePath(const Services &services, const QString &name);

// How old, in seconds, an unfinished write's temporary file must be to be taken for a leftover.
// A write of the largest data file takes well under a second, even to a network home folder;
// minutes more keep clear of a second copy of the program that is writing right now.
constexpr qint64 unfinishedWriteAge = 10 * 60;

// Removes what a write of agree.dat or good.dat interrupted by a kill left behind: the
// program's own temporary files (datafile::IsUnfinishedWrite) older than unfinishedWriteAge.
// Nothing else is touched, whatever its name.
void RemoveLeftoverTemporaries(const Services &services);

// Reads angle2.dat again into the program's angle table, as the angle windows do when they
// open. Throws DataFileError and leaves the table as it was when the file cannot be used.
void ReloadAngleTable(Services &services);

// The student's language ("en" when the program offers no other), as it was when asked: a window
// takes it when it opens and keeps it while it is open.
QString StudentLanguage(const Services &services);

// How the student writes and reads decimal fractions, in the student's language.
NumberConvention StudentNumbers(const Services &services);

// The system beep of the desktop.
class SystemBeeper final : public Beeper
{
public:
    void beep() override;
};

} // namespace quorvane
