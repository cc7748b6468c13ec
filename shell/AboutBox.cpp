/*
 * Lays out the About box and routes its ways out through one button. OK, Enter and Escape all end
 * in exitRequested, on which the main window closes the box and opens the window it replaced. The
 * second button starts the system's information tool, and a message appears if that fails.
 */
#include "shell/AboutBox.h"

#include "runtime/program/Messages.h"
#include "shell/Artwork.h"
#include "shell/ProgramInfo.h"
#include "shell/SystemInformation.h"
#include "shell/WebLink.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace quorvane {

namespace {

QColor dialogFace()
{
    // Read when the box is built, so its face takes the window colour the application has at that
    // moment.
    return QApplication::palette().color(QPalette::Window);
}

} // namespace

AboutBox::AboutBox(SystemInformation &system, QWidget *parent)
    : ShellScreen(QStringLiteral("frmAbout"), QString(), {5775, 3705}, dialogFace(), parent),
      system_(system)
{
    // The base class was given an empty caption; the real one is put together here from the
    // application's display name.
    const QString title = QGuiApplication::applicationDisplayName();
    setWindowTitle(tr("About %1").arg(title));

    auto *icon = new QLabel;
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(smallLogo());
    icon->setAlignment(Qt::AlignCenter);
    icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A label does not paint its own background by default; without this the grey set below would
    // not show around the logo.
    icon->setAutoFillBackground(true);
    QPalette iconLook = icon->palette();
    iconLook.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    icon->setPalette(iconLook);
    icon->setAccessibleName(tr("Logo"));
    stage().place(icon, {120, 240, 1305, 1125});

    stage().addLabel(QStringLiteral("lblTitle"), {1650, 240, 3135, 480}, title);
    stage().addLabel(QStringLiteral("lblVersion"), {1650, 780, 4095, 225}, versionLine());
    stage().addLabel(QStringLiteral("lblDescription"), {1650, 1125, 2895, 1050},
                     makerName().toUpper());
    addMakerLink(stage(), {1560, 2400}, FontSpec{});

    // An engraved rule: the white highlight under the grey line.
    stage().addLine(QStringLiteral("Line1"), 0,
                    {{240, 2760}, {5657, 2760}, colours::white, 2, Qt::SolidLine, true});
    stage().addLine(QStringLiteral("Line1"), 1,
                    {{225, 2760}, {5657, 2760}, colours::grey, 1, Qt::SolidLine, true});
    stage().addLabel(QStringLiteral("lblDisclaimer"), {255, 2880, 3870, 825}, QString());

    ok_ = stage().addButton(QStringLiteral("cmdOK"), {4245, 2880, 1467, 345}, tr("OK"));
    auto *sysInfo = stage().addButton(QStringLiteral("cmdSysInfo"), {4260, 3315, 1452, 345},
                                      tr("&System Info..."));
    // Enter presses the focused button, as in a dialog.
    ok_->setAutoDefault(true);
    sysInfo->setAutoDefault(true);
    connect(ok_, &QPushButton::clicked, this, &AboutBox::exitRequested);
    connect(sysInfo, &QPushButton::clicked, this, &AboutBox::startSystemInformation);
}

void AboutBox::showEvent(QShowEvent *event)
{
    // The base class handles the event first, so that OK has the focus when this method ends.
    ShellScreen::showEvent(event);
    ok_->setFocus();
}

// A key goes to the focused widget first and arrives here only if that ignores it, so Enter on the
// System Info button presses that button and not OK.
void AboutBox::keyPressEvent(QKeyEvent *event)
{
    // OK is both the default and the cancel button.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        ok_->click();
        return;
    default:
        ShellScreen::keyPressEvent(event);
    }
}

void AboutBox::startSystemInformation()
{
    if (!StartSysInfo(system_))
        showMessage(this, systemInformationUnavailable());
}

} // namespace quorvane
