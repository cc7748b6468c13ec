#pragma once

#include <QList>

class QAction;

namespace quorvane {

// A child window whose own menu items stand in the main window's menu bar while it is active.
class MenuOwner
{
public:
    virtual ~MenuOwner() = default;
    virtual QList<QAction *> menuActions() const = 0;
};

} // namespace quorvane
