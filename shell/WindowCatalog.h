#pragma once

#include "runtime/program/ChildWindow.h"
#include "runtime/program/Services.h"
#include "shell/ChildFrame.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace quorvane {

class SystemInformation;

// What the windows are made from. A window that needs what is missing here is not made.
struct WindowSources
{
    Services &services;
    SystemInformation *system = nullptr;
    // Over which a window that cannot open tells the student why.
    QWidget *messagesOver = nullptr;
};

// A title of the main menu bar that opens a menu of commands.
struct MenuHeading
{
    const char *name;
    const char *caption;
};

// Where a window's command stands in the main menu bar.
struct CommandPlace
{
    // The menu it is an item of; none: the command is a title of the bar itself.
    const MenuHeading *under = nullptr;
    // The command's name; none: no menu opens the window.
    const char *item = nullptr;
    const char *caption = nullptr;
    // A line drawn above the command, by its name; none: no line.
    const char *lineAbove = nullptr;
};

// One child window of the main window, whole: its name, its command in the menu bar, its frame,
// and how it is made.
struct WindowEntry
{
    enum class Kind
    {
        // A lesson, a self test or the lab: made from the program-wide services alone.
        Stage,
        // Everything else: the information screens and My Results.
        Screen
    };

    const char *name;
    // The English caption of its title bar, which the window sets itself and shows in the
    // student's language; none where the window builds it (the About box names the program).
    const char *caption;
    CommandPlace menu;
    ChildFrame frame;
    Kind kind;
    // The window, without a parent, or none when it cannot be made now (the student has then
    // been told why).
    ChildWindow *(*make)(const WindowSources &sources);
    // Chosen again while it is open, it comes into view; any other open window is left as it is.
    bool comesForward = false;
    // The window it takes the place of while it is open, given back when it is left.
    const char *replaces = nullptr;
};

// Every child window, in the order of the main menu; the ones no menu opens come last.
const std::vector<WindowEntry> &windowCatalog();
// The named window's entry, or nullptr for a window this build does not have.
const WindowEntry *findWindow(const QString &name);

// The lesson and self-test windows by name (frmVector3A, frmVector3AT, ...), without a parent;
// nullptr for any other name.
ChildWindow *makeStageWindow(const QString &name, Services &services);
bool hasStageWindow(const QString &name);
// The names of every lesson and self-test window, in name order.
QStringList stageWindowNames();

} // namespace quorvane
