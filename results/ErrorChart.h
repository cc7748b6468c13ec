#pragma once

#include "runtime/core/NumberRules.h"

#include <QChartView>
#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <optional>
#include <vector>

class QLineSeries;

namespace quorvane {

// The absolute percent errors of one attempt; nothing where the shown error held no figure.
struct AttemptErrors
{
    std::optional<double> magnitude;
    std::optional<double> direction;
};

// A self test's errors over its attempts: each attempt a dot, and over the dots the median of
// the last five attempts as a line, so that a long run reads as a trend. Its colours are none
// of the vectors' (blue, green, red, yellow and the grey answer mean vectors everywhere else),
// each reads at 4.5 : 1 or better on the chart's white, and magnitude and direction differ in
// the dots' shape and the line's dashes as well as in colour. The same figures go to a screen
// reader as the view's description.
class ErrorChart final : public QChartView
{
    Q_DECLARE_TR_FUNCTIONS(ErrorChart)

public:
    // Its figures in the language of `locale`, the student's when the window opened.
    explicit ErrorChart(const QLocale &locale = QLocale::c(), QWidget *parent = nullptr);

    // `errors` oldest first: the first `history` of them come before the charted attempts and
    // only feed the trend of the first ones, which are numbered from `firstNumber`.
    void plot(const QString &caption, const std::vector<AttemptErrors> &errors, size_t history,
              qint64 firstNumber);

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    NumberConvention numbers_;
    // The dashed trend, which this view draws itself, over everything else in the plot.
    QPointer<QLineSeries> dashedTrend_;
};

} // namespace quorvane
