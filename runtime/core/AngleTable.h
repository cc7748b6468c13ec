#pragma once

#include <QString>
#include <array>

namespace quorvane {

// The angles (degrees) the angle windows draw their problems from, indices 1 to 100.
struct AngleTable
{
    static constexpr int capacity = 100;
    std::array<double, capacity> entries{};
    int angleCount = 0;

    // 1-based; an index outside 1..capacity or beyond the filled entries gives 0.
    double operator()(int index) const;
};

// Reads a comma and/or line-break separated list of numbers. Throws DataFileError naming the
// file and the cause for a missing/unreadable file, an item that is not a number, or more than
// 100 items, or no item at all.
AngleTable LoadAngleTable(const QString &path);

} // namespace quorvane
