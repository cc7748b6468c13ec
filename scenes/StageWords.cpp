#include "scenes/StageWords.h"

#include "runtime/canvas/AngleArc.h"
#include "runtime/canvas/Tables.h"

#include <QCoreApplication>

namespace quorvane {

QString MagnitudeColumn(const QStringList &rows)
{
    return tableColumn(QCoreApplication::translate("StageWords", "Magnitude"),
                       QCoreApplication::translate("StageWords", "(Relative)"), rows);
}

QString DirectionColumn(const QStringList &rows, const QString &indent)
{
    return tableColumn(indent + QCoreApplication::translate("StageWords", "Direction"),
                       indent + QCoreApplication::translate("StageWords", "(Degrees)"), rows);
}

QString BlueName()
{
    return QCoreApplication::translate("StageWords", "Blue");
}

QString GreenName()
{
    return QCoreApplication::translate("StageWords", "Green");
}

QString YellowName()
{
    return QCoreApplication::translate("StageWords", "Yellow");
}

QString RedName()
{
    return QCoreApplication::translate("StageWords", "Red");
}

QString StageNumber(double value, const NumberConvention &numbers)
{
    return FigureText(NumberText(value, numbers), numbers);
}

QString StageDegrees(double degrees, const NumberConvention &numbers)
{
    // DegreesText writes no exponent and no grouping: its one full stop is the decimal point.
    QString figure = DegreesText(degrees);
    figure.replace(QLatin1Char('.'), numbers.decimal);
    return FigureText(figure, numbers);
}

} // namespace quorvane
