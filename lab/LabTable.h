#pragma once

#include "runtime/canvas/Twips.h"

#include <QCoreApplication>
#include <QString>
#include <array>

namespace quorvane {

class Stage;
class StageLabel;

// The lab's table of its vectors and the red resultant: one line each, the colour, magnitude and
// direction under one-line heads, as the components table beside it is laid out. Every figure
// is a label of its own, so a drag repaints only the figures that change.
class LabTable
{
    Q_DECLARE_TR_FUNCTIONS(LabTable)

public:
    static constexpr int rows = 4; // Green, Blue, Yellow, then Red
    enum Column
    {
        Name,
        Magnitude,
        Direction
    };
    struct Row
    {
        QString name;
        QString magnitude;
        QString direction;
    };

    LabTable(Stage &stage, const TwipRect &place);

    // A row left empty shows nothing; a screen reader hears the rows that are shown.
    void show(const std::array<Row, rows> &shown);
    StageLabel *panel() const { return panel_; }
    StageLabel *cell(int row, Column column) const
    {
        return cells_.at(std::size_t(row)).at(std::size_t(column));
    }
    StageLabel *head(Column column) const { return heads_.at(std::size_t(column)); }

private:
    StageLabel *panel_ = nullptr;
    std::array<StageLabel *, 3> heads_{};
    std::array<std::array<StageLabel *, 3>, rows> cells_{};
    // Worded once: a drag writes the table every frame.
    QString rowSaid_;
};

} // namespace quorvane
