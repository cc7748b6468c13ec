#pragma once

#include "runtime/canvas/Stage.h"
#include "runtime/exercise/StageWindow.h"

#include <QList>
#include <QWidget>

class QAction;

namespace quorvane {

// A child window of the shell (welcome, help, About, directions): a stage laid out in twips
// that fills the window, and at most an "Exit" item for the main window's menu bar.
class ShellScreen : public QWidget, public MenuOwner
{
    Q_OBJECT
public:
    ShellScreen(const QString &name, const QString &caption, QSizeF designTwips,
                const QColor &background, QWidget *parent = nullptr);

    Stage &stage() { return *stage_; }
    QList<QAction *> menuActions() const override { return menuActions_; }
    // The layout at the reference scale, for the windows that open restored.
    QSize sizeHint() const override;

signals:
    void exitRequested();

protected:
    void addExitMenu();

private:
    Stage *stage_ = nullptr;
    QList<QAction *> menuActions_;
};

} // namespace quorvane
