/*
 * Builds the menu bar from the window catalogue, in catalogue order, with Exit last, and picks the
 * self tests' names out of the finished menu. Captions stay untranslated here; MainWindow
 * translates them.
 */
#include "shell/MainMenu.h"

#include "shell/WindowCatalog.h"

namespace quorvane {

namespace {

MenuCommand command(const char *name, const char *caption, const QString &window = {})
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption), window};
}

} // namespace

std::vector<MenuTitle> mainMenu()
{
    std::vector<MenuTitle> titles;
    const MenuHeading *heading = nullptr;
    for (const WindowEntry &entry : windowCatalog()) {
        const CommandPlace &place = entry.menu;
        if (!place.item)
            continue;
        const MenuCommand opens = command(place.item, place.caption, QLatin1String(entry.name));
        if (!place.under) {
            titles.push_back({opens, {}});
            // Forgets the open menu, so a later entry cannot be added under this plain command.
            heading = nullptr;
            continue;
        }
        // Headings are compared by address, and only with the last one, so entries of one menu
        // must stand together in the catalogue; split up, they would make two menus.
        if (place.under != heading) {
            heading = place.under;
            titles.push_back({command(heading->name, heading->caption), {}});
        }
        if (place.lineAbove)
            titles.back().items.push_back(command(place.lineAbove, ""));
        titles.back().items.push_back(opens);
    }
    titles.push_back({command("mnuExit", QT_TRANSLATE_NOOP("MainMenu", "Exit")), {}});
    return titles;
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
