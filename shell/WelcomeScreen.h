#pragma once

#include "shell/ShellScreen.h"

namespace quorvane {

class StageLabel;

// frmWelcome: the program's name, the maker's logo and the version, behind every other child.
class WelcomeScreen final : public ShellScreen
{
    Q_OBJECT
public:
    explicit WelcomeScreen(QWidget *parent = nullptr);

    // Only start-up fills the version line; a welcome screen opened later leaves it empty.
    void setVersionLine(const QString &line);

private:
    StageLabel *versionLine_ = nullptr;
};

} // namespace quorvane
