#pragma once

#include "runtime/program/MenuOwner.h"

#include <QList>
#include <QWidget>

class QAction;

namespace quorvane {

// A window the main window opens in its workspace: a lesson, a self test, the lab, an
// information screen or My Results. Its own menu items stand in the main menu bar while it is
// active, and it goes when it asks to leave. It is deleted when its frame closes.
class ChildWindow : public QWidget, public MenuOwner
{
    Q_OBJECT
public:
    // `caption` in English: the title shows it in the student's language.
    ChildWindow(const QString &name, const QString &caption, QWidget *parent = nullptr);

    QList<QAction *> menuActions() const final { return menuActions_; }

signals:
    // The student leaves the window: its "Exit", or the button that closes it.
    void exitRequested();

protected:
    // An item of the window's own menu, after the ones added before it; the window owns it.
    QAction *addMenuAction(const QString &name, const QString &text);
    // "Exit", which asks to leave the window. It is the last item of a window's menu.
    void addExitMenu();
    // Gives `fallback` the keyboard focus where the control that holds it, or is to get it back
    // when the program is active again, has just gone grey or out of sight. Left there, the
    // focus would pass on to another window of the workspace, which would then come to the front
    // over this one.
    void keepFocusIn(QWidget *fallback);

private:
    QList<QAction *> menuActions_;
};

} // namespace quorvane
