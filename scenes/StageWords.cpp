/*
 * Prepares the text that scenes write on the stage: inForce looks the words up once, the two
 * column builders put them above a table's rows, and the number functions write figures in the
 * student's convention.
 */
#include "scenes/StageWords.h"

#include "runtime/canvas/AngleArc.h"
#include "runtime/canvas/Tables.h"

#include <QCoreApplication>

namespace quorvane {

StageWords StageWords::inForce()
{
    // The values fill the struct by position, so their order must stay that of its fields.
    return {QCoreApplication::translate("StageWords", "Magnitude"),
            QCoreApplication::translate("StageWords", "(Relative)"),
            QCoreApplication::translate("StageWords", "Direction"),
            QCoreApplication::translate("StageWords", "(Degrees)"),
            QCoreApplication::translate("StageWords", "Blue"),
            QCoreApplication::translate("StageWords", "Green"),
            QCoreApplication::translate("StageWords", "Yellow"),
            QCoreApplication::translate("StageWords", "Red")};
}

QString StageWords::magnitudeColumn(const QStringList &rows) const
{
    return tableColumn(magnitude, relative, rows);
}

QString StageWords::directionColumn(const QStringList &rows, const QString &indent) const
{
    // The indent goes before the two heads only; rows must bring their own spaces.
    return tableColumn(indent + direction, indent + degrees, rows);
}

QString StageNumber(double value, const NumberConvention &numbers)
{
    return FigureText(NumberText(value, numbers), numbers);
}

QString StageDegrees(double degrees, const NumberConvention &numbers)
{
    // DegreesText writes no exponent and no grouping: its one full stop is the decimal point.
    QString figure = DegreesText(degrees);
    // With a comma as the separator, 36.5 becomes 36,5.
    figure.replace(QLatin1Char('.'), numbers.decimal);
    return FigureText(figure, numbers);
}

} // namespace quorvane
