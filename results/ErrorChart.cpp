#include "results/ErrorChart.h"

#include "results/ErrorFigures.h"
#include "results/ResultsTrend.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace quorvane {

namespace {

// A dark purple and a dark teal: away from every vector's hue and from grey, and dark enough to
// read on white at 7.9 : 1 and 5.8 : 1.
const QColor magnitudeColour{0x8E, 0x1C, 0x8E};
const QColor directionColour{0x00, 0x70, 0x7A};
const QColor background{0xFF, 0xFF, 0xFF};

// Errors beyond the shown limit are drawn at it, so the axis keeps readable figures.
double charted(double error)
{
    return std::min(error, shownErrorLimit);
}

// Hollow, so that many of them leave the line over them plain to see.
QScatterSeries *dots(QChart *chart, const QString &name, const QColor &colour,
                     QScatterSeries::MarkerShape shape)
{
    auto *series = new QScatterSeries(chart);
    series->setName(name);
    series->setMarkerShape(shape);
    series->setMarkerSize(7);
    series->setPen(QPen(colour, 1.5));
    series->setBrush(background);
    return series;
}

QLineSeries *trend(QChart *chart, const QString &name, const QColor &colour, Qt::PenStyle style)
{
    auto *series = new QLineSeries(chart);
    series->setName(name);
    QPen pen(colour, 3, style);
    pen.setCapStyle(Qt::FlatCap);
    series->setPen(pen);
    return series;
}

QValueAxis *attemptsAxis(QChart *chart, qint64 first, qint64 last)
{
    auto *axis = new QValueAxis(chart);
    axis->setTitleText(ErrorChart::tr("Attempt"));
    axis->setLabelFormat(QStringLiteral("%d"));
    const double low = static_cast<double>(std::max<qint64>(first, 1));
    const double high = static_cast<double>(std::max<qint64>(last, 1));
    axis->setRange(low - 0.5, high + 0.5);
    // Ticks on whole attempts only, at most about ten of them.
    double step = 1;
    while ((high - low) / step > 10)
        step *= (QString::number(step).startsWith(QLatin1Char('2')) ? 2.5 : 2);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(low);
    axis->setTickInterval(step);
    return axis;
}

QString bothErrors(const std::optional<double> &magnitude, const std::optional<double> &direction,
                   const NumberConvention &numbers)
{
    return ErrorChart::tr("magnitude %1, direction %2")
        .arg(ShownPercentWithSign(magnitude, numbers), ShownPercentWithSign(direction, numbers));
}

} // namespace

ErrorChart::ErrorChart(const QLocale &locale, QWidget *parent)
    : QChartView(new QChart, parent), numbers_(NumberConventionOf(locale.name()))
{
    chart()->legend()->setAlignment(Qt::AlignBottom);
    // A dot's shape and a line's dashes in the legend too, not only their colour.
    chart()->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    chart()->setBackgroundBrush(background);
    chart()->setPlotAreaBackgroundVisible(false);
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
}

void ErrorChart::plot(const QString &caption, const std::vector<AttemptErrors> &errors,
                      size_t history, qint64 firstNumber)
{
    std::vector<std::optional<double>> magnitudes;
    std::vector<std::optional<double>> directions;
    for (const AttemptErrors &attempt : errors) {
        magnitudes.push_back(attempt.magnitude);
        directions.push_back(attempt.direction);
    }
    const std::vector<std::optional<double>> magnitudeTrend = TrailingMedians(magnitudes);
    const std::vector<std::optional<double>> directionTrend = TrailingMedians(directions);

    QChart *chart = this->chart();
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes())
        chart->removeAxis(axis);
    chart->setTitle(tr("%1: absolute percent error over the attempts").arg(caption));
    QScatterSeries *magnitudeDots =
        dots(chart, tr("Magnitude"), magnitudeColour, QScatterSeries::MarkerShapeCircle);
    QScatterSeries *directionDots =
        dots(chart, tr("Direction"), directionColour, QScatterSeries::MarkerShapeRectangle);
    QLineSeries *magnitudeLine =
        trend(chart, tr("Magnitude, median of the last five"), magnitudeColour, Qt::SolidLine);
    QLineSeries *directionLine =
        trend(chart, tr("Direction, median of the last five"), directionColour, Qt::DashLine);

    QStringList figures;
    double highest = 0;
    qint64 number = firstNumber;
    const auto put = [&number](QXYSeries *series, const std::optional<double> &error) {
        if (error)
            series->append(static_cast<double>(number), charted(*error));
    };
    for (size_t at = history; at < errors.size(); ++at, ++number) {
        put(magnitudeDots, magnitudes[at]);
        put(directionDots, directions[at]);
        put(magnitudeLine, magnitudeTrend[at]);
        put(directionLine, directionTrend[at]);
        highest = std::max(
            {highest, charted(magnitudes[at].value_or(0)), charted(directions[at].value_or(0))});
        figures.append(tr("attempt %1: %2")
                           .arg(number)
                           .arg(bothErrors(magnitudes[at], directions[at], numbers_)));
    }
    const qint64 last = number - 1;
    // The lines after the dots, so they are drawn over them.
    for (QXYSeries *series : std::initializer_list<QXYSeries *>{magnitudeDots, directionDots,
                                                                magnitudeLine, directionLine})
        chart->addSeries(series);
    QValueAxis *attempts = attemptsAxis(chart, firstNumber, last);
    auto *errorAxis = new QValueAxis(chart);
    errorAxis->setTitleText(tr("|% error|"));
    errorAxis->setRange(0, std::max(10.0, highest * 1.1));
    errorAxis->applyNiceNumbers();
    // The range reaches at least 10, so its nice ticks fall on whole numbers, written without a
    // separator in a language that does not write decimals with a full stop. The chart's own
    // localised figures are not used: they leave the attempts unnumbered, and in Arabic they take
    // digits the rest of the program does not.
    if (numbers_.decimal != QStringLiteral("."))
        errorAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(attempts, Qt::AlignBottom);
    chart->addAxis(errorAxis, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(attempts);
        series->attachAxis(errorAxis);
    }
    // The chart strokes a dashed line as one path, and filling that path, which crosses itself
    // again and again over 500 attempts, took most of the chart's drawing. Stroked a segment at a
    // time, each taking up the dashes where the one before left them, it looks the same.
    directionLine->setOpacity(0);
    dashedTrend_ = directionLine;

    setAccessibleName(tr("Chart of the absolute percent errors of %1").arg(caption));
    if (figures.isEmpty()) {
        setAccessibleDescription(tr("No attempts yet."));
        return;
    }
    QString description = tr("Attempts %1 to %2. %3.")
                              .arg(firstNumber)
                              .arg(last)
                              .arg(figures.join(QStringLiteral("; ")));
    const size_t end = errors.size() - 1;
    description += tr(" Median of the last five: %1 at attempt %2")
                       .arg(bothErrors(magnitudeTrend[history], directionTrend[history], numbers_))
                       .arg(firstNumber);
    if (last > firstNumber)
        description += tr(", %1 at attempt %2")
                           .arg(bothErrors(magnitudeTrend[end], directionTrend[end], numbers_))
                           .arg(last);
    setAccessibleDescription(description + QLatin1Char('.'));
}

void ErrorChart::drawForeground(QPainter *painter, const QRectF &rect)
{
    QChartView::drawForeground(painter, rect);
    if (!dashedTrend_ || !dashedTrend_->isVisible() || dashedTrend_->count() < 2)
        return;
    QChart *chart = this->chart();
    const auto place = [&](const QPointF &point) {
        return chart->mapToScene(chart->mapToPosition(point, dashedTrend_));
    };
    painter->save();
    painter->setClipRect(chart->mapRectToScene(chart->plotArea()));
    QPen pen = dashedTrend_->pen();
    const QList<QPointF> points = dashedTrend_->points();
    QPointF from = place(points.front());
    double along = 0;
    for (qsizetype at = 1; at < points.size(); ++at) {
        const QPointF to = place(points[at]);
        // The dash pattern counts in pen widths.
        pen.setDashOffset(along / pen.widthF());
        painter->setPen(pen);
        painter->drawLine(from, to);
        along += QLineF(from, to).length();
        from = to;
    }
    painter->restore();
}

} // namespace quorvane
