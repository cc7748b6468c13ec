/*
 * Fits a table's columns to the width of its viewport. fitToContents records the width each column
 * would like, and fitColumns works from those widths on each call, so a column narrowed in a small
 * window gets its width back in a larger one. setColumns has to come first, as nothing is fitted
 * without it.
 */
#include "results/AttemptsTable.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

namespace quorvane {

namespace {

// Rows measured for a wrapping column's narrowest width: the page read first.
constexpr int measuredRows = 200;

} // namespace

AttemptsTable::AttemptsTable(QWidget *parent) : QTableView(parent)
{
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    // Interactive sections keep the widths that fitColumns sets; a stretching or content-sized
    // mode would override them.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void AttemptsTable::setColumns(int rest, QList<int> wrapping)
{
    rest_ = rest;
    wrapping_ = std::move(wrapping);
}

void AttemptsTable::fitToContents()
{
    resizeColumnsToContents();
    natural_.clear();
    for (int column = 0; column < horizontalHeader()->count(); ++column)
        natural_.append(columnWidth(column));
    // fitColumns measures the rows itself when a width changed; otherwise they are measured here,
    // once either way.
    if (!fitColumns())
        resizeRowsToContents();
}

void AttemptsTable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void AttemptsTable::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QTableView::rowsInserted(parent, start, end);
    if (parent.isValid())
        return;
    // Only the new rows are measured, `end` included; the recorded column widths stay as they are.
    for (int row = start; row <= end; ++row)
        resizeRowToContents(row);
}

int AttemptsTable::narrowWidth(int column) const
{
    // The widest piece between two places where the text may break, or the heading.
    static const QRegularExpression breaks(QStringLiteral("[ \\n]"));
    int widest = horizontalHeader()->sectionSizeHint(column);
    const int rows = std::min(model()->rowCount(), measuredRows);
    // The margin the item delegate leaves on both sides of the text: a focus margin of 2 gives 2 *
    // (2 + 1) = 6 pixels.
    const int padding = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    for (int row = 0; row < rows; ++row) {
        const QString text = model()->index(row, column).data().toString();
        for (const QString &piece : text.split(breaks, Qt::SkipEmptyParts))
            widest = std::max(widest, fontMetrics().horizontalAdvance(piece) + padding + 1);
    }
    return widest;
}

bool AttemptsTable::fitColumns()
{
    if (!model() || rest_ < 0 || natural_.size() != horizontalHeader()->count())
        return false;
    QList<int> widths = natural_;
    const auto others = [&widths, this] {
        return std::accumulate(widths.begin(), widths.end(), 0) - widths[rest_];
    };
    const int available = viewport()->width();
    // About 24 letters a line: a likely mistake then takes a few lines, not a column of words.
    const int restLeast =
        std::max(horizontalHeader()->sectionSizeHint(rest_), fontMetrics().averageCharWidth() * 24);
    // Columns give way in the order listed, until the rest fits. With 600 available, 200 for the
    // rest and 480 in the others, narrowing one from 150 to 90 leaves 620, still too wide; the
    // next, from 130 to 100, gives 590 and the rest gets 210.
    for (int column : wrapping_) {
        if (others() + restLeast <= available)
            break;
        widths[column] = std::min(widths[column], narrowWidth(column));
    }
    widths[rest_] = std::max(restLeast, available - others());
    bool changed = false;
    for (int column = 0; column < widths.size(); ++column) {
        if (columnWidth(column) != widths[column]) {
            setColumnWidth(column, widths[column]);
            changed = true;
        }
    }
    if (changed)
        resizeRowsToContents();
    return changed;
}

} // namespace quorvane
