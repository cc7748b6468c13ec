#include "shell/MainMenu.h"

#include "shell/WindowCatalog.h"

namespace quorvane {

std::vector<MenuTitle> mainMenu()
{
    const auto command = [](const char *name, const char *caption, const char *window) {
        return MenuCommand{QString::fromLatin1(name), QString::fromLatin1(caption),
                           QString::fromLatin1(window)};
    };
    return {
        {command("mnuHelp", "Help", "frmhelp"), {}},
        {command("mnuIntro", "Introduction", ""),
         {command("mnuNLine", "Number Line", "frmIntro"),
          command("mnuScal", "Scalars", "frmIntro1"),
          command("mnuVectors", "Vectors", "frmVector4A")}},
        {command("mnuSimple", "Simple Cases", ""),
         {command("mnuSame", "Same Direction", "frmVector3A"),
          command("mnuOpp", "Opposite Direction", "frmVector5A")}},
        {command("mnuangle", "At An Angle", ""),
         {command("mnuparallel", "Parallelogram Method", "frmVector1"),
          command("mnuGen", "General  Method", "frmVector2A")}},
        {command("mnuMany", "Multiple Vectors", "frmVector2B"), {}},
        {command("mnuExplore", "Explore", ""), {command("mnuLab", "Vector Lab", "frmVectorLab")}},
        {command("mnuSelfT", "Self Test", ""),
         {command("mnuSameT", "Same Direction Test", "frmVector3AT"),
          command("mnuOppT", "Opposite Direction Test", "frmVector5AT"),
          command("mnuparallelT", "Parallelogram Method Test", "frmVector1T"),
          command("mnuGenT", "General Method Test", "frmVector2AT"),
          command("mnuManyT", "Multiple Vectors", "frmVector2BT"), command("mnuResultsBar", "", ""),
          command("mnuResults", "My Results", "frmResults")}},
        {command("mnuabout", "About", "frmAbout"), {}},
        {command("mnuExit", "Exit", ""), {}},
    };
}

std::vector<SelfTestName> selfTestNames()
{
    std::vector<SelfTestName> names;
    for (const MenuTitle &title : mainMenu()) {
        if (title.command.name != QStringLiteral("mnuSelfT"))
            continue;
        for (const MenuCommand &item : title.items) {
            if (hasStageWindow(item.window))
                names.push_back({item.window, item.caption});
        }
    }
    return names;
}

} // namespace quorvane
