#pragma once

#include "runtime/canvas/Stage.h"
#include "runtime/core/NumberRules.h"
#include "runtime/core/VectorComponents.h"

#include <QStringList>
#include <array>

namespace quorvane {

// A small table of x and y for each vector and the resultant, to two decimals. Its columns are
// labels a screen reader reads, and the panel names the whole table in words, row by row.
class ComponentTable
{
public:
    // `names` are the rows' colours in the order of ComponentSet::vectors, then the resultant's.
    ComponentTable(Stage &stage, const QString &name, const TwipRect &place,
                   const QStringList &names);

    enum class Rows
    {
        WithResultant,
        VectorsOnly
    };
    void show(const ComponentSet &components, Rows rows = Rows::WithResultant);
    // Rows renamed, as when a vector is drawn negated; shown at the next `show`.
    void rename(const QStringList &names) { names_ = names; }
    void hide();

    bool visible() const;
    // The convention its figures are shown in from the next `show`; English until set.
    void setNumbers(const NumberConvention &convention) { numbers_ = convention; }
    StageLabel *panel() const { return panel_; }
    StageLabel *names() const { return columns_[0]; }
    StageLabel *xs() const { return columns_[1]; }
    StageLabel *ys() const { return columns_[2]; }

private:
    QStringList names_;
    NumberConvention numbers_;
    StageLabel *panel_ = nullptr;
    std::array<StageLabel *, 3> columns_{};
};

} // namespace quorvane
