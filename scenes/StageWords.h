#pragma once

#include "runtime/core/NumberRules.h"

#include <QString>
#include <QStringList>

namespace quorvane {

// The words the lessons and self tests write on the stage again and again: the heads of a vector
// table's columns and the vectors' colours. A window takes them in the student's language when it
// opens and keeps them, so a run goes on in the words it started in whatever is chosen meanwhile.
struct StageWords
{
    QString magnitude;
    QString relative;
    QString direction;
    QString degrees;
    QString blue;
    QString green;
    QString yellow;
    QString red;

    // The words in the language now in force.
    static StageWords inForce();

    // A vector table's magnitude column: its two heads, then `rows`.
    QString magnitudeColumn(const QStringList &rows) const;
    // A vector table's direction column; `indent` stands before each head, as the
    // opposite-direction table sets them in.
    QString directionColumn(const QStringList &rows, const QString &indent = QString()) const;
};

// A figure of the stage: NumberText with the student's separator, kept whole among words that
// read right to left.
QString StageNumber(double value, const NumberConvention &numbers);
// An arc's angle: DegreesText with the student's separator, kept whole in the same way.
QString StageDegrees(double degrees, const NumberConvention &numbers);

} // namespace quorvane
