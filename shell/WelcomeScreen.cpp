/*
 * Lays out the welcome picture and its captions once, in the constructor, on the stage that
 * ShellScreen provides. The version line starts empty and is the one label kept for later, so that
 * setVersionLine can fill it.
 */
#include "shell/WelcomeScreen.h"

#include "shell/Artwork.h"
#include "shell/ProgramInfo.h"

namespace quorvane {

namespace {

FontSpec timesBold(double points, bool italic)
{
    return {QStringLiteral("Times New Roman"), points, true, italic, false};
}

} // namespace

// The area is as wide as twice the middle of the title and the picture (7560 twips), so they
// stay centred at every window size.
WelcomeScreen::WelcomeScreen(QWidget *parent)
    : ShellScreen(QStringLiteral("frmWelcome"), QStringLiteral("Welcome"), {15120, 9840},
                  colours::lightCyan, parent)
{
    // Centring inside the box puts the title's middle at 3120 + 8895 / 2 = 7567.5 twips, next to
    // the stage's middle at 7560.
    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    stage().addLabel(QStringLiteral("Label3"), {3120, 720, 8895, 975}, applicationTitle(),
                     timesBold(26.25, true), QColor(), centred);

    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(largeLogo());
    // The logo is stretched to its label whatever its own pixel size, so the label's proportions
    // decide the picture's.
    picture->setScaledContents(true);
    picture->setAccessibleName(tr("Logo: two vectors added head to tail"));
    stage().place(picture, {5760, 1920, 3615, 3015});

    versionLine_ = stage().addLabel(QStringLiteral("Label2"), {5520, 5160, 4335, 855}, QString(),
                                    timesBold(18, false), QColor(), centred);
    stage().addLabel(QStringLiteral("Label5"), {4440, 6480, 6855, 735},
                     tr("Version %1").arg(QStringLiteral("4.0")), timesBold(22.5, true), QColor(),
                     centred);
    stage().addLabel(QStringLiteral("Label1"), {5760, 8880, 4215, 495},
                     tr("%1 Software").arg(makerName()), timesBold(14.25, true));
}

void WelcomeScreen::setVersionLine(const QString &line)
{
    // Replaces the whole caption, so an empty line blanks it again.
    versionLine_->setCaption(line);
}

} // namespace quorvane
