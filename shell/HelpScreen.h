#pragma once

#include "shell/ShellScreen.h"

namespace quorvane {

// frmhelp: where to find the maker's other software and whom to ask.
class HelpScreen final : public ShellScreen
{
    Q_OBJECT
public:
    explicit HelpScreen(QWidget *parent = nullptr);
};

} // namespace quorvane
