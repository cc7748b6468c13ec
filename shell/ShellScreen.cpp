/*
 * Fills a child window edge to edge with a single stage and derives the window's preferred size
 * from that stage's design size.
 */
#include "shell/ShellScreen.h"

#include <QVBoxLayout>
#include <cmath>

namespace quorvane {

ShellScreen::ShellScreen(const QString &name, const QString &caption, QSizeF designTwips,
                         const QColor &background, QWidget *parent)
    : ChildWindow(name, caption, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stage_ = new Stage(designTwips, background, this);
    layout->addWidget(stage_);
}

QSize ShellScreen::sizeHint() const
{
    // Rounding up keeps a part pixel of the layout inside; 15120 x 9840 twips at 15 to the pixel
    // ask for 1008 x 656.
    const QSizeF design = stage_->designSize() / referenceTwipsPerPixel;
    return {int(std::ceil(design.width())), int(std::ceil(design.height()))};
}

} // namespace quorvane
