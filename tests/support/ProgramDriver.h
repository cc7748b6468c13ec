#pragma once

#include "runtime/canvas/StageLabel.h"
#include "runtime/program/WindowLook.h"
#include "shell/MainWindow.h"
#include "support/TestServices.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <memory>

namespace quorvane::testing {

// The main window as start-up leaves it: maximised, with the welcome screen.
struct ProgramDriver
{
    ProgramDriver()
    {
        // The faces the program itself maps the layout fonts to.
        installFontSubstitutions();
        main = std::make_unique<MainWindow>(services.services);
        main->openAtStartUp();
        QApplication::setActiveWindow(main.get());
        // The welcome screen follows the main window's first paint.
        if (!QTest::qWaitFor([this] { return main->isOpen(QStringLiteral("frmWelcome")); }))
            qFatal("the welcome screen did not open");
    }

    void choose(const QString &item) { main->findChild<QAction *>(item)->trigger(); }
    QMdiArea *area() const { return main->findChild<QMdiArea *>(); }
    // Names of the open children, in the order they were opened.
    QStringList openWindows() const
    {
        QStringList names;
        for (QMdiSubWindow *sub : area()->subWindowList(QMdiArea::CreationOrder)) {
            if (!sub->isHidden())
                names.append(sub->widget()->objectName());
        }
        return names;
    }
    QString activeWindow() const
    {
        QMdiSubWindow *active = area()->activeSubWindow();
        return active ? active->widget()->objectName() : QString();
    }
    QStringList menuBar() const
    {
        QStringList captions;
        for (QAction *action : main->menuBar()->actions())
            captions.append(action->text());
        return captions;
    }
    // An item of the menu bar as it is now shown.
    QAction *menuBarItem(const QString &caption) const
    {
        for (QAction *action : main->menuBar()->actions()) {
            if (action->text() == caption)
                return action;
        }
        return nullptr;
    }
    QWidget *window(const QString &name) const
    {
        QMdiSubWindow *sub = main->subWindow(name);
        return sub ? sub->widget() : nullptr;
    }
    QString caption(const QString &window, const char *label) const
    {
        return this->window(window)->findChild<StageLabel *>(label)->caption();
    }
    QLineEdit *box(const QString &window, const char *name) const
    {
        return main->subWindow(window)->widget()->findChild<QLineEdit *>(name);
    }

    TestServices services;
    std::unique_ptr<MainWindow> main;
};

} // namespace quorvane::testing
