#include "runtime/program/ChildWindow.h"

#include <QAction>

namespace quorvane {

ChildWindow::ChildWindow(const QString &name, const QString &caption, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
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
    connect(addMenuAction(QStringLiteral("mnuExit"), QStringLiteral("Exit")), &QAction::triggered,
            this, &ChildWindow::exitRequested);
}

} // namespace quorvane
