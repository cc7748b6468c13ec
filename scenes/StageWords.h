#pragma once

#include "runtime/core/NumberRules.h"

#include <QString>
#include <QStringList>

namespace quorvane {

// The words the lessons and self tests write on the stage again and again, in the student's
// language: the heads of a vector table's columns and the vectors' colours.

// A vector table's magnitude column: its two heads, then `rows`.
QString MagnitudeColumn(const QStringList &rows);
// A vector table's direction column; `indent` stands before each head, as the opposite-direction
// table sets them in.
QString DirectionColumn(const QStringList &rows, const QString &indent = QString());

QString BlueName();
QString GreenName();
QString YellowName();
QString RedName();

// A figure of the stage: NumberText with the student's separator, kept whole among words that
// read right to left.
QString StageNumber(double value, const NumberConvention &numbers);
// An arc's angle: DegreesText with the student's separator, kept whole in the same way.
QString StageDegrees(double degrees, const NumberConvention &numbers);

} // namespace quorvane
