#pragma once

#include "runtime/canvas/Stage.h"
#include "runtime/program/ChildWindow.h"

namespace quorvane {

// A child window of the shell (welcome, help, About, directions): a stage laid out in twips
// that fills the window, and at most an "Exit" item for the main window's menu bar.
class ShellScreen : public ChildWindow
{
    Q_OBJECT
public:
    ShellScreen(const QString &name, const QString &caption, QSizeF designTwips,
                const QColor &background, QWidget *parent = nullptr);

    Stage &stage() { return *stage_; }
    // The layout at the reference scale, for the windows that open restored.
    QSize sizeHint() const override;

private:
    Stage *stage_ = nullptr;
};

} // namespace quorvane
