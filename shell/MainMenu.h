#pragma once

#include "runtime/program/ResultsLog.h"

#include <QString>
#include <vector>

namespace quorvane {

// One command of the main window's menu bar: the window it opens, or none for "Exit"; one
// without a caption is a separator.
struct MenuCommand
{
    QString name;
    QString caption;
    QString window;
};

// A top-level item: a command itself, or a menu of commands.
struct MenuTitle
{
    MenuCommand command;
    std::vector<MenuCommand> items;
};

// The main window's menu bar, left to right.
std::vector<MenuTitle> mainMenu();

// The self tests a student can take, as the "Self Test" menu names them.
std::vector<SelfTestName> selfTestNames();

} // namespace quorvane
