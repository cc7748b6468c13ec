/*
 * Builds a three-column table out of stage labels and fills it from a set of vector components.
 * The constructor lays the labels out empty and hidden; show then gathers names, x figures and y
 * figures in one loop, so that the same line of each column belongs to the same vector. The same
 * loop collects a sentence per row for the panel's accessible description. A new name list or
 * number convention is picked up the next time show runs.
 */
#include "runtime/canvas/ComponentTable.h"

#include "runtime/core/Geometry.h"
#include "runtime/core/NumberRules.h"

#include <QCoreApplication>
#include <algorithm>

namespace quorvane {

namespace {

constexpr double margin = 60; // twips between the panel's edge and the columns

QString column(const QString &head, const QStringList &rows)
{
    // The heading is the first line of the caption, so row 0 stands on the second line in all
    // three columns.
    return (QStringList{head} + rows).join(QStringLiteral("\r\n"));
}

} // namespace

ComponentTable::ComponentTable(Stage &stage, const QString &name, const TwipRect &place,
                               const QStringList &names)
    : names_(names)
{
    panel_ = stage.addLabel(name, place, QString(), {}, colours::white);
    panel_->setAccessibleName(QCoreApplication::translate("ComponentTable", "Components"));
    const double inner = place.width - 2 * margin;
    // Left edge and width of each column as shares of the inner width: for 3000 twips they are 0
    // and 1200, 1200 and 900, 2100 and 900, which together fill it exactly.
    const std::array<std::pair<double, double>, 3> columns{
        {{0, 0.4 * inner}, {0.4 * inner, 0.3 * inner}, {0.7 * inner, 0.3 * inner}}};
    const std::array<const char *, 3> suffixes{"Names", "X", "Y"};
    QList<QWidget *> together;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const auto [left, width] = columns[index];
        columns_[index] = stage.addLabel(
            name + QString::fromLatin1(suffixes[index]),
            {place.left + margin + left, place.top + margin, width, place.height - 2 * margin},
            QString(), {}, colours::white,
            // Each column keeps its side in every language, as the table does not mirror.
            (index == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop | Qt::AlignAbsolute);
        together.append(columns_[index]);
    }
    // The rows must stay level across the columns.
    stage.fitTogether(together);
    hide();
}

void ComponentTable::show(const ComponentSet &exact, Rows rows)
{
    const ComponentSet components = AsShown(exact);
    QStringList rowNames;
    QStringList xs;
    QStringList ys;
    QStringList said;
    // A window with fewer vectors than names still calls its resultant by the last name.
    const qsizetype vectorRows = std::min(qsizetype(components.vectors.size()), names_.size() - 1);
    // With three names and two vectors vectorRows is 2, so the loop runs over 0, 1 and 2, the last
    // being the resultant; without the resultant it stops at 1. The minimum above also keeps
    // names_[index] in range when there are more vectors than names.
    const qsizetype lastRow = rows == Rows::WithResultant ? vectorRows : vectorRows - 1;
    for (qsizetype index = 0; index <= lastRow; ++index) {
        const bool resultant = index == vectorRows;
        const Components &row =
            resultant ? components.resultant : components.vectors[std::size_t(index)];
        const QString &name = resultant ? names_.last() : names_[index];
        const QString x = ShownFigure(TwoDecimals(row.x), numbers_);
        const QString y = ShownFigure(TwoDecimals(row.y), numbers_);
        rowNames.append(name);
        xs.append(x);
        ys.append(y);
        // The three-argument form of arg fills all places in one pass, so a percent sign in a name
        // is not taken for a place.
        said.append(
            QCoreApplication::translate("ComponentTable", "%1: x %2, y %3").arg(name, x, y));
    }
    columns_[0]->setCaption(
        column(QCoreApplication::translate("ComponentTable", "Vector"), rowNames));
    columns_[1]->setCaption(column(QStringLiteral("x"), xs));
    columns_[2]->setCaption(column(QStringLiteral("y"), ys));
    panel_->setAccessibleDescription(said.join(QStringLiteral("; ")));
    panel_->show();
    for (StageLabel *label : columns_)
        label->show();
}

void ComponentTable::hide()
{
    panel_->hide();
    for (StageLabel *label : columns_)
        label->hide();
}

bool ComponentTable::visible() const
{
    return panel_->isVisible();
}

} // namespace quorvane
