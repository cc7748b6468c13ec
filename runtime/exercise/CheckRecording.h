#pragma once

#include "runtime/core/Grading.h"

namespace quorvane {

class Stage;

// Keeps the check in the results of the program the stage's window belongs to, if it keeps any.
void RecordCheck(Stage &stage, const Check &check);

} // namespace quorvane
