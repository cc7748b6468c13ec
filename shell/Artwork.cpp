#include "shell/Artwork.h"

#include <QtGlobal>

// The pictures are compiled into a static library; nothing would pull their registration into
// the program unless something calls it by name. Outside any namespace, as the registration
// function is declared where it is called.
static void registerArtwork()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(artwork);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace quorvane {

QPixmap largeLogo()
{
    registerArtwork();
    return QPixmap(QStringLiteral(":/artwork/logo-large.png"));
}

QPixmap smallLogo()
{
    registerArtwork();
    return QPixmap(QStringLiteral(":/artwork/logo-small.png"));
}

} // namespace quorvane
