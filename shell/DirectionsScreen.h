#pragma once

#include "shell/ShellScreen.h"

namespace quorvane {

// frmDirect1: how a self test is worked, opened from any self test's "Directions".
class DirectionsScreen final : public ShellScreen
{
    Q_OBJECT
public:
    explicit DirectionsScreen(QWidget *parent = nullptr);
};

// frmLabDirections: how the Vector Lab is used, opened from the lab's "Directions".
class LabDirectionsScreen final : public ShellScreen
{
    Q_OBJECT
public:
    explicit LabDirectionsScreen(QWidget *parent = nullptr);

    static QString directions();
};

} // namespace quorvane
