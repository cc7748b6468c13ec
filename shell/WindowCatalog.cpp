/*
 * Holds one table that describes the program's child windows: identifier, title, menu place,
 * frame, kind and the function that builds each. Lookups by name, the list of stage windows and
 * the building of a stage window all read this table, so a new window needs only a new entry here.
 * An entry's function receives a WindowSources and takes from it what its window needs; some
 * windows cannot be built when their source is absent.
 */
#include "shell/WindowCatalog.h"

#include "lab/VectorLab.h"
#include "lessons/DefinitionsLesson.h"
#include "lessons/GeneralMethodLesson.h"
#include "lessons/MultipleVectorsLesson.h"
#include "lessons/NumberLineLesson.h"
#include "lessons/OppositeDirectionLesson.h"
#include "lessons/ParallelogramLesson.h"
#include "lessons/SameDirectionLesson.h"
#include "lessons/VectorPositionsLesson.h"
#include "runtime/program/ResultsLog.h"
#include "selftests/GeneralMethodTest.h"
#include "selftests/MultipleVectorsTest.h"
#include "selftests/OppositeDirectionTest.h"
#include "selftests/ParallelogramTest.h"
#include "selftests/SameDirectionTest.h"
#include "shell/AboutBox.h"
#include "shell/DirectionsScreen.h"
#include "shell/HelpScreen.h"
#include "shell/MainMenu.h"
#include "shell/WelcomeScreen.h"

#include <algorithm>

namespace quorvane {

namespace {

// Menu entries point to these headings, which therefore need to live as long as the table.
// QT_TRANSLATE_NOOP only marks the text for translation: what is stored is the source text, to be
// looked up in the "MainMenu" context when it is shown.
constexpr MenuHeading introduction{"mnuIntro", QT_TRANSLATE_NOOP("MainMenu", "Introduction")};
constexpr MenuHeading simpleCases{"mnuSimple", QT_TRANSLATE_NOOP("MainMenu", "Simple Cases")};
constexpr MenuHeading atAnAngle{"mnuangle", QT_TRANSLATE_NOOP("MainMenu", "At An Angle")};
constexpr MenuHeading explore{"mnuExplore", QT_TRANSLATE_NOOP("MainMenu", "Explore")};
constexpr MenuHeading selfTest{"mnuSelfT", QT_TRANSLATE_NOOP("MainMenu", "Self Test")};

// Builds a window whose constructor takes the services. The result is a bare new object without a
// parent, so the caller has to take charge of it.
template <typename Window> ChildWindow *stageWindow(const WindowSources &sources)
{
    return new Window(sources.services);
}

// Builds a window that needs nothing from the program. The unused parameter stays because the
// table stores all its builders under one signature.
template <typename Window> ChildWindow *screen(const WindowSources &)
{
    return new Window;
}

// Gives null when there is no system to ask, since the About box is built from a reference to one.
// Whoever calls an entry's function must therefore check the result.
ChildWindow *about(const WindowSources &sources)
{
    return sources.system ? new AboutBox(*sources.system) : nullptr;
}

// The window comes from the results log itself, which is given the self tests' names and the place
// for its messages. Without a log there is nothing to show and the result is null.
ChildWindow *results(const WindowSources &sources)
{
    ResultsLog *log = sources.services.results;
    return log ? log->makeWindow(selfTestNames(), sources.messagesOver) : nullptr;
}

using Buttons = ChildFrame::Buttons;
using Kind = WindowEntry::Kind;
// Maximised, with a caption only: the window is left through its own "Exit".
constexpr ChildFrame filling{true, Buttons::None, false};
// Minimised over a maximised self test, the directions could not be brought back.
constexpr ChildFrame directions{false, Buttons::CloseOnly, false};

} // namespace

// The table is built on the first call and then shared by reference, so pointers to its entries
// stay valid while the program runs.
const std::vector<WindowEntry> &windowCatalog()
{
    // Names identify entries, titles do not: frmVector1 and frmVector2A are both titled "Vectors
    // at An Angle". The kind must agree with the builder, because makeStageWindow supplies only
    // the services; an entry marked Stage has to manage with those. An empty menu place, as for
    // the welcome and directions windows, names no menu item, and About has a null title, so
    // readers of the table must allow for both. Captions are also translation keys, so even the
    // double space in "General  Method" has to match the translations.
    static const std::vector<WindowEntry> windows = {
        {"frmhelp",
         QT_TRANSLATE_NOOP("MainMenu", "Help 1 -- General Information"),
         {nullptr, "mnuHelp", QT_TRANSLATE_NOOP("MainMenu", "Help")},
         {true, Buttons::All, false},
         Kind::Screen,
         screen<HelpScreen>},
        {"frmIntro",
         QT_TRANSLATE_NOOP("MainMenu", "The Number Line"),
         {&introduction, "mnuNLine", QT_TRANSLATE_NOOP("MainMenu", "Number Line")},
         {false, Buttons::None, false},
         Kind::Stage,
         stageWindow<NumberLineLesson>},
        {"frmIntro1",
         QT_TRANSLATE_NOOP("MainMenu", "Definitions"),
         {&introduction, "mnuScal", QT_TRANSLATE_NOOP("MainMenu", "Scalars")},
         {false, Buttons::All, false},
         Kind::Stage,
         stageWindow<DefinitionsLesson>},
        {"frmVector4A",
         QT_TRANSLATE_NOOP("MainMenu", "Vector Properties"),
         {&introduction, "mnuVectors", QT_TRANSLATE_NOOP("MainMenu", "Vectors")},
         filling,
         Kind::Stage,
         stageWindow<VectorPositionsLesson>},
        {"frmVector3A",
         QT_TRANSLATE_NOOP("MainMenu", "Vectors In The Same Direction"),
         {&simpleCases, "mnuSame", QT_TRANSLATE_NOOP("MainMenu", "Same Direction")},
         filling,
         Kind::Stage,
         stageWindow<SameDirectionLesson>},
        {"frmVector5A",
         QT_TRANSLATE_NOOP("MainMenu", "Vectors in Opposite Direction"),
         {&simpleCases, "mnuOpp", QT_TRANSLATE_NOOP("MainMenu", "Opposite Direction")},
         filling,
         Kind::Stage,
         stageWindow<OppositeDirectionLesson>},
        {"frmVector1",
         QT_TRANSLATE_NOOP("MainMenu", "Vectors at An Angle"),
         {&atAnAngle, "mnuparallel", QT_TRANSLATE_NOOP("MainMenu", "Parallelogram Method")},
         filling,
         Kind::Stage,
         stageWindow<ParallelogramLesson>},
        {"frmVector2A",
         QT_TRANSLATE_NOOP("MainMenu", "Vectors at An Angle"),
         {&atAnAngle, "mnuGen", QT_TRANSLATE_NOOP("MainMenu", "General  Method")},
         filling,
         Kind::Stage,
         stageWindow<GeneralMethodLesson>},
        {"frmVector2B",
         QT_TRANSLATE_NOOP("MainMenu", "Multiple Vectors At An Angle"),
         {nullptr, "mnuMany", QT_TRANSLATE_NOOP("MainMenu", "Multiple Vectors")},
         filling,
         Kind::Stage,
         stageWindow<MultipleVectorsLesson>},
        {"frmVectorLab",
         QT_TRANSLATE_NOOP("MainMenu", "Vector Lab"),
         {&explore, "mnuLab", QT_TRANSLATE_NOOP("MainMenu", "Vector Lab")},
         filling,
         Kind::Stage,
         stageWindow<VectorLab>},
        {"frmVector3AT",
         QT_TRANSLATE_NOOP("MainMenu", "Testing Vectors in Same Direction"),
         {&selfTest, "mnuSameT", QT_TRANSLATE_NOOP("MainMenu", "Same Direction Test")},
         filling,
         Kind::Stage,
         stageWindow<SameDirectionTest>},
        {"frmVector5AT",
         QT_TRANSLATE_NOOP("MainMenu", "Testing Vectors In Opposite Directions"),
         {&selfTest, "mnuOppT", QT_TRANSLATE_NOOP("MainMenu", "Opposite Direction Test")},
         filling,
         Kind::Stage,
         stageWindow<OppositeDirectionTest>},
        {"frmVector1T",
         QT_TRANSLATE_NOOP("MainMenu", "Testing Vectors at An Angle"),
         {&selfTest, "mnuparallelT", QT_TRANSLATE_NOOP("MainMenu", "Parallelogram Method Test")},
         filling,
         Kind::Stage,
         stageWindow<ParallelogramTest>},
        {"frmVector2AT",
         QT_TRANSLATE_NOOP("MainMenu", "Testing Vectors at An Angle"),
         {&selfTest, "mnuGenT", QT_TRANSLATE_NOOP("MainMenu", "General Method Test")},
         filling,
         Kind::Stage,
         stageWindow<GeneralMethodTest>},
        {"frmVector2BT",
         QT_TRANSLATE_NOOP("MainMenu", "Multiple Vectors At An Angle"),
         {&selfTest, "mnuManyT", QT_TRANSLATE_NOOP("MainMenu", "Multiple Vectors")},
         filling,
         Kind::Stage,
         stageWindow<MultipleVectorsTest>},
        {"frmResults",
         QT_TRANSLATE_NOOP("MainMenu", "My Results"),
         {&selfTest, "mnuResults", QT_TRANSLATE_NOOP("MainMenu", "My Results"), "mnuResultsBar"},
         filling,
         Kind::Screen,
         results},
        {"frmAbout",
         nullptr,
         {nullptr, "mnuabout", QT_TRANSLATE_NOOP("MainMenu", "About")},
         {false, Buttons::None, true},
         Kind::Screen,
         about,
         false,
         "frmWelcome"},
        {"frmWelcome",
         QT_TRANSLATE_NOOP("MainMenu", "Welcome"),
         {},
         filling,
         Kind::Screen,
         screen<WelcomeScreen>},
        {"frmDirect1",
         QT_TRANSLATE_NOOP("MainMenu", "Directions"),
         {},
         directions,
         Kind::Screen,
         screen<DirectionsScreen>,
         true},
        {"frmLabDirections",
         QT_TRANSLATE_NOOP("MainMenu", "Vector Lab Directions"),
         {},
         directions,
         Kind::Screen,
         screen<LabDirectionsScreen>,
         true},
    };
    return windows;
}

const WindowEntry *findWindow(const QString &name)
{
    const std::vector<WindowEntry> &windows = windowCatalog();
    // The whole name is compared, case included: "frmVector1" does not find "frmVector1T", and
    // "frmHelp" does not find "frmhelp".
    const auto found = std::find_if(windows.begin(), windows.end(), [&name](const WindowEntry &w) {
        return name == QLatin1String(w.name);
    });
    // The pointer leads into the shared table, so the caller must not delete it; null means an
    // unknown name.
    return found == windows.end() ? nullptr : &*found;
}

ChildWindow *makeStageWindow(const QString &name, Services &services)
{
    // The check comes first because findWindow gives null for an unknown name, and that must not
    // be dereferenced. It also turns away the Screen entries, whose builders may need more than
    // the services passed here.
    return hasStageWindow(name) ? findWindow(name)->make({services}) : nullptr;
}

// False both for an unknown name and for a window of the other kind, such as "frmAbout".
bool hasStageWindow(const QString &name)
{
    const WindowEntry *entry = findWindow(name);
    return entry && entry->kind == WindowEntry::Kind::Stage;
}

// Collects the names from the table on each call, so a new Stage entry appears without a second
// list to keep in step.
QStringList stageWindowNames()
{
    QStringList names;
    for (const WindowEntry &entry : windowCatalog()) {
        if (entry.kind == WindowEntry::Kind::Stage)
            names.append(QLatin1String(entry.name));
    }
    // Sorting makes the result independent of the table's order. Digits come before letters, so
    // "frmVector5AT" precedes "frmVectorLab", though the lab stands earlier in the table.
    names.sort();
    return names;
}

} // namespace quorvane
