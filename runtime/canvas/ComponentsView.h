#pragma once

#include "runtime/canvas/ComponentGuides.h"
#include "runtime/canvas/ComponentTable.h"

#include <optional>

class QCheckBox;

namespace quorvane {

// Where a window puts its "Show components" check box and the components table.
struct ComponentsLayout
{
    TwipRect checkBox;
    TwipRect table;
};

// A "Show components" check box with what it shows once a solution is drawn: each vector's
// components as dashed lines and the table of their values. Until then nothing is drawn, so the
// components never give an answer away. The box starts as `remembered` and keeps it up to date.
class ComponentsView
{
public:
    // `names` are the table's rows: the vectors' colours, then the resultant's; `numbers` the
    // convention its figures are shown in.
    ComponentsView(Stage &stage, const ComponentsLayout &layout, const QStringList &names,
                   bool &remembered, const NumberConvention &numbers);

    // The solution is drawn: `vectors` as placed (tails and colours), then the resultant. Where
    // no resultant is drawn (`sum` is `Sum::Hidden`) the table leaves its row out too.
    enum class Sum
    {
        Shown,
        Hidden
    };
    void showSolution(const ComponentSet &components, const std::vector<PlacedVector> &drawn,
                      Sum sum = Sum::Shown);
    // The table's rows renamed, as when a vector is drawn negated.
    void rename(const QStringList &names) { table_.rename(names); }
    // Back to no solution (a new problem): nothing drawn whatever the box says.
    void clear();

    QCheckBox *checkBox() const { return checkBox_; }
    const ComponentGuides &guides() const { return guides_; }
    const ComponentTable &table() const { return table_; }

private:
    void update();

    QCheckBox *checkBox_ = nullptr;
    ComponentGuides guides_;
    ComponentTable table_;
    std::optional<std::pair<ComponentSet, std::vector<PlacedVector>>> solution_;
    Sum sum_ = Sum::Shown;
};

} // namespace quorvane
