#pragma once

#include "runtime/program/Services.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace quorvane {

// The lesson and self-test windows by name (frmVector3A, frmVector3AT, ...). Returns nullptr
// for a window this build does not have; the main window disables its menu item.
QWidget *makeStageWindow(const QString &name, Services &services, QWidget *parent = nullptr);
bool hasStageWindow(const QString &name);
// The names of every lesson and self-test window, in name order.
QStringList stageWindowNames();

} // namespace quorvane
