#pragma once

#include "runtime/canvas/Stage.h"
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
    StageLabel *panel() const { return panel_; }
    StageLabel *names() const { return columns_[0]; }
    StageLabel *xs() const { return columns_[1]; }
    StageLabel *ys() const { return columns_[2]; }

private:
    QStringList names_;
    StageLabel *panel_ = nullptr;
    std::array<StageLabel *, 3> columns_{};
};

} // namespace quorvane
