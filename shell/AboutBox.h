#pragma once

#include "shell/ShellScreen.h"

class QPushButton;

namespace quorvane {

class SystemInformation;

// frmAbout: title, version and maker, and a way to the system's information tool. It takes the
// welcome screen's place while it is open; its OK gives it back.
class AboutBox final : public ShellScreen
{
    Q_OBJECT
public:
    explicit AboutBox(SystemInformation &system, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void startSystemInformation();

    SystemInformation &system_;
    QPushButton *ok_ = nullptr;
};

} // namespace quorvane
