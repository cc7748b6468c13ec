#include "shell/ShellScreen.h"

#include <QAction>
#include <QVBoxLayout>
#include <cmath>

namespace quorvane {

ShellScreen::ShellScreen(const QString &name, const QString &caption, QSizeF designTwips,
                         const QColor &background, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stage_ = new Stage(designTwips, background, this);
    layout->addWidget(stage_);
}

QSize ShellScreen::sizeHint() const
{
    const QSizeF design = stage_->designSize() / referenceTwipsPerPixel;
    return {int(std::ceil(design.width())), int(std::ceil(design.height()))};
}

void ShellScreen::addExitMenu()
{
    auto *exit = new QAction(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &ShellScreen::exitRequested);
    menuActions_.append(exit);
}

} // namespace quorvane
