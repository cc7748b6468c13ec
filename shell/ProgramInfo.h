#pragma once

#include <QString>

namespace quorvane {

// What the program says about itself: its title, version and maker.
QString applicationTitle();
// Makes the title the name the system shows for the running program and the caption of the
// program's message boxes.
void setApplicationTitle();
// "Version 4.0.0", from the version the build gives the program.
QString versionLine();
QString makerName();
// The maker's web address for its other educational software; the build can set another.
QString makerAddress();

} // namespace quorvane
