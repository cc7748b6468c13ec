/*
 * Ties a check box to the dashed guides and the table, which are drawn only while a solution is
 * held and the box is ticked. New solutions, clearing and toggling all change their own piece of
 * state and then call update, which alone decides what is visible. Ticking the box later therefore
 * draws the solution stored earlier.
 */
#include "runtime/canvas/ComponentsView.h"

#include <QCheckBox>
#include <QCoreApplication>

namespace quorvane {

ComponentsView::ComponentsView(Stage &stage, const ComponentsLayout &layout,
                               const QStringList &names, bool &remembered,
                               const NumberConvention &numbers)
    : guides_(stage, QStringLiteral("ComponentLine"), int(names.size())),
      table_(stage, QStringLiteral("Components"), layout.table, names)
{
    table_.setNumbers(numbers);
    const QString caption = QCoreApplication::translate("ComponentsView", "Show components");
    checkBox_ = new QCheckBox(caption);
    checkBox_->setObjectName(QStringLiteral("chkComponents"));
    checkBox_->setAccessibleName(caption);
    checkBox_->setAccessibleDescription(QCoreApplication::translate(
        "ComponentsView", "Draws each vector's x and y components after the solution, with a "
                          "table of their values"));
    checkBox_->setFocusPolicy(Qt::StrongFocus);
    // Set before the signal is connected, so the starting state does not run the handler.
    checkBox_->setChecked(remembered);
    stage.place(checkBox_, layout.checkBox);
    checkBox_->raise();
    // The handler keeps references to this view and to the caller's flag, so both must stay in
    // place for as long as the box can be toggled.
    QObject::connect(checkBox_, &QCheckBox::toggled, checkBox_, [this, &remembered](bool on) {
        remembered = on;
        update();
    });
}

void ComponentsView::showSolution(const ComponentSet &components,
                                  const std::vector<PlacedVector> &drawn, Sum sum)
{
    solution_.emplace(components, drawn);
    sum_ = sum;
    update();
}

void ComponentsView::clear()
{
    solution_.reset();
    update();
}

void ComponentsView::update()
{
    if (!solution_ || !checkBox_->isChecked()) {
        guides_.hide();
        table_.hide();
        return;
    }
    guides_.show(solution_->second);
    table_.show(solution_->first, sum_ == Sum::Shown ? ComponentTable::Rows::WithResultant
                                                     : ComponentTable::Rows::VectorsOnly);
}

} // namespace quorvane
