#include "results/ResultsBook.h"
#include "shell/MainMenu.h"
#include "shell/SystemInformation.h"
#include "shell/WindowCatalog.h"
#include "support/ResultsFixture.h"
#include "support/TestServices.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace quorvane;
using namespace quorvane::testing;

class WindowCatalogTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row makes the window it names, as a child window of its own: no parent, gone when its
    // frame closes, with at most one "Exit", last in its menu, that asks to leave.
    void everyRowMakesItsWindow_data()
    {
        QTest::addColumn<QString>("name");
        for (const WindowEntry &entry : windowCatalog())
            QTest::newRow(entry.name) << QString::fromLatin1(entry.name);
    }
    void everyRowMakesItsWindow()
    {
        QFETCH(QString, name);
        const WindowEntry *entry = findWindow(name);
        QVERIFY(entry);
        TestServices services;
        ResultsFolder folder;
        ResultsBook book(folder.path());
        services.services.results = &book;
        const std::unique_ptr<SystemInformation> system = makeHostSystemInformation();
        const std::unique_ptr<ChildWindow> window(
            entry->make({services.services, system.get(), nullptr}));
        QVERIFY(window);
        QCOMPARE(window->objectName(), name);
        QVERIFY(!window->parent());
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(hasStageWindow(name), entry->kind == WindowEntry::Kind::Stage);
        // The caption marked for translation is the one the window shows.
        if (entry->caption)
            QCOMPARE(window->windowTitle(), QString::fromLatin1(entry->caption));

        const QList<QAction *> items = window->menuActions();
        const auto exits = std::count_if(items.begin(), items.end(), [](const QAction *item) {
            return item->objectName() == QStringLiteral("mnuExit");
        });
        QVERIFY(exits <= 1);
        if (exits == 0)
            return;
        QCOMPARE(items.back()->objectName(), QStringLiteral("mnuExit"));
        QCOMPARE(items.back()->text(), QStringLiteral("Exit"));
        const QSignalSpy leaving(window.get(), &ChildWindow::exitRequested);
        items.back()->trigger();
        QCOMPARE(leaving.count(), 1);
    }

    // A window that cannot be made now is not made: the About box without the system it asks,
    // My Results without a place for results.
    void aWindowWithoutWhatItNeedsIsNotMade()
    {
        TestServices services;
        QVERIFY(!findWindow(QStringLiteral("frmAbout"))->make({services.services}));
        QVERIFY(!findWindow(QStringLiteral("frmResults"))->make({services.services}));
        QVERIFY(!findWindow(QStringLiteral("frmNoSuchWindow")));
        QVERIFY(!makeStageWindow(QStringLiteral("frmhelp"), services.services));
    }

    // The About box's OK leaves it, as "Exit" leaves another window.
    void theAboutBoxIsLeftByItsOk()
    {
        TestServices services;
        const std::unique_ptr<SystemInformation> system = makeHostSystemInformation();
        const std::unique_ptr<ChildWindow> about(
            findWindow(QStringLiteral("frmAbout"))->make({services.services, system.get()}));
        const QSignalSpy leaving(about.get(), &ChildWindow::exitRequested);
        about->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        QCOMPARE(leaving.count(), 1);
    }

    // The menu bar is read from the rows: every row with a command stands once in it, under its
    // menu, each menu's items together; every command of the bar but "Exit" is a row's.
    void theMenuBarIsTheRows()
    {
        const std::vector<MenuTitle> bar = mainMenu();
        QStringList titles;
        QStringList commands;
        for (const MenuTitle &title : bar) {
            titles.append(title.command.name);
            if (title.items.empty())
                commands.append(title.command.name);
            for (const MenuCommand &item : title.items) {
                if (!item.caption.isEmpty())
                    commands.append(item.name);
                QCOMPARE(item.window.isEmpty(), item.caption.isEmpty());
            }
        }
        QCOMPARE(titles.removeDuplicates(), 0);
        QCOMPARE(titles.back(), QStringLiteral("mnuExit"));
        QCOMPARE(commands.removeDuplicates(), 0);
        commands.removeOne(QStringLiteral("mnuExit"));

        QStringList rows;
        for (const WindowEntry &entry : windowCatalog()) {
            if (!entry.menu.item)
                continue;
            rows.append(QString::fromLatin1(entry.menu.item));
            const auto title = std::find_if(bar.begin(), bar.end(), [&entry](const MenuTitle &t) {
                const char *name = entry.menu.under ? entry.menu.under->name : entry.menu.item;
                return t.command.name == QLatin1String(name);
            });
            QVERIFY(title != bar.end());
            const std::vector<MenuCommand> opens =
                entry.menu.under ? title->items : std::vector<MenuCommand>{title->command};
            QVERIFY(std::any_of(opens.begin(), opens.end(), [&entry](const MenuCommand &c) {
                return c.window == QLatin1String(entry.name) &&
                       c.caption == QLatin1String(entry.menu.caption);
            }));
        }
        QCOMPARE(commands, rows);
    }
};

QTEST_MAIN(WindowCatalogTest)
#include "tst_windowcatalog.moc"
