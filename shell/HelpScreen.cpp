#include "shell/HelpScreen.h"

#include "shell/ProgramInfo.h"
#include "shell/WebLink.h"

namespace quorvane {

// Laid out on the lesson windows' area, so a maximised help screen has their scale.
HelpScreen::HelpScreen(QWidget *parent)
    : ShellScreen(QStringLiteral("frmhelp"), QStringLiteral("Help 1 -- General Information"),
                  {11880, 7785}, colours::white, parent)
{
    const FontSpec formFont{QStringLiteral("MS Sans Serif"), 12, true, false, false};
    FontSpec italic = formFont;
    italic.italic = true;

    // The list starts at item 2, as it always has.
    stage().addLabel(QStringLiteral("Label3"), {720, 1200, 4215, 375},
                     tr("2. Other software is available at:  "), formFont);
    addMakerLink(stage(), {4920, 1200}, formFont);
    stage().addLabel(QStringLiteral("Label4"), {720, 1800, 8055, 375},
                     tr("3. This program was designed by %1").arg(makerName()), formFont);
    stage().addLabel(QStringLiteral("Label5"), {720, 2400, 5415, 255},
                     tr("4. Direct all questions to:"), formFont);
    stage().addLabel(QStringLiteral("Label6"), {2040, 3480, 4215, 255}, makerName(), italic);
    addExitMenu();
}

} // namespace quorvane
