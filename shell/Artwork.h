#pragma once

#include <QPixmap>

namespace quorvane {

// The maker's logo: the large one of the welcome screen (239 x 203 pixels) and the small one of
// the About box (83 x 71 pixels).
QPixmap largeLogo();
QPixmap smallLogo();

} // namespace quorvane
