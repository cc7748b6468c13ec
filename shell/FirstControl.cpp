#include "shell/FirstControl.h"

#include <QAbstractButton>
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
        if (qobject_cast<QAbstractButton *>(control) != nullptr)
            return control;
        if (firstControl == nullptr)
            firstControl = control;
    }
    return firstControl;
}

} // namespace quorvane
