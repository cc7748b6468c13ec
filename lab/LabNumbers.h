#pragma once

#include "runtime/core/NumberRules.h"

#include <QString>

namespace quorvane {

// A figure of the lab as the student reads it: two places, as TwoDecimals writes it, with the
// separator of the student's convention.
QString LabDecimals(double value, const NumberConvention &numbers);

// A direction as an arc shows it ("120.5°", "−30°"), with the convention's separator, kept
// whole among right to left words.
QString LabDegrees(double degrees, const NumberConvention &numbers);

} // namespace quorvane
