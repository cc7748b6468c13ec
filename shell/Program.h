#pragma once

#include "runtime/core/AngleTable.h"
#include "runtime/core/Clock.h"
#include "runtime/core/RandomSource.h"
#include "runtime/program/LanguageChoice.h"
#include "runtime/program/Services.h"
#include "shell/ProgramModules.h"
#include "shell/StartUp.h"

#include <memory>

namespace quorvane {

// The running program: its program-wide services, its modules, the student's results and
// language, and its start-up. Made once the application object exists; begin() shows the first
// window.
class Program
{
public:
    explicit Program(const ProgramFolders &folders);
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    StartUp &startUp() { return startUp_; }
    // Starts the program; the application's event loop ends when start-up says so.
    void begin();

private:
    RealClock clock_;
    SystemBeeper beeper_;
    RandomSource random_;
    AngleTable angles_;
    ProgramModules modules_;
    Services services_;
    LanguageChoice language_;
    std::unique_ptr<ResultsLog> results_;
    StartUp startUp_;
};

// Called first thing in main. A write beyond the file-size limit of the login (ulimit -f, a
// school's quota) then fails like a write to a full disk, with an error the program reports,
// rather than ending the program at once by signal.
void KeepRunningPastFileSizeLimit();

// Sets up what every window of the application shares: fonts, icon, title, and that the
// program ends when start-up says so rather than with its last window.
void SetUpApplication();

} // namespace quorvane
