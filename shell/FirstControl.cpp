#include "shell/FirstControl.h"

#include <QPushButton>
#include <QWidget>

namespace quorvane {

namespace {

bool takesFocusNow(const QWidget &control, const QWidget &window)
{
    return window.isAncestorOf(&control) && control.isEnabled() && control.isVisibleTo(&window) &&
           (control.focusPolicy() & Qt::TabFocus) != 0 && control.focusProxy() == nullptr;
}

} // namespace

QWidget *firstControl(const QWidget &window)
{
    QWidget *firstControl = nullptr;
    // The chain runs through the whole top-level window and back to its start.
    for (QWidget *control = window.nextInFocusChain(); control != &window && control != nullptr;
         control = control->nextInFocusChain()) {
        if (!takesFocusNow(*control, window))
            continue;
        // A command (Start, New Problem, OK), not an option such as a check box.
        if (qobject_cast<QPushButton *>(control) != nullptr)
            return control;
        if (firstControl == nullptr)
            firstControl = control;
    }
    return firstControl;
}

} // namespace quorvane
