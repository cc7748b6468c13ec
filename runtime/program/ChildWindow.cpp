#include "runtime/program/ChildWindow.h"

#include <QAction>
#include <QCoreApplication>

namespace quorvane {

ChildWindow::ChildWindow(const QString &name, const QString &caption, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    // The captions share the main menu's catalogue, where a window and the command that opens it
    // often carry the same words; the window catalog marks each one for translation.
    setWindowTitle(QCoreApplication::translate("MainMenu", caption.toUtf8().constData()));
    setAttribute(Qt::WA_DeleteOnClose);
}

QAction *ChildWindow::addMenuAction(const QString &name, const QString &text)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    menuActions_.append(action);
    return action;
}

void ChildWindow::addExitMenu()
{
    connect(
        addMenuAction(QStringLiteral("mnuExit"), QCoreApplication::translate("MainMenu", "Exit")),
        &QAction::triggered, this, &ChildWindow::exitRequested);
}

void ChildWindow::keepFocusIn(QWidget *fallback)
{
    const QWidget *focus = window()->focusWidget();
    if (!focus || !isAncestorOf(focus))
        return;
    if (!focus->isVisibleTo(window()) || !focus->isEnabled())
        fallback->setFocus(Qt::OtherFocusReason);
}

} // namespace quorvane
