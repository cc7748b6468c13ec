#include "lab/LabTable.h"

#include "runtime/canvas/Stage.h"
#include "runtime/canvas/StageLabel.h"

#include <QStringList>

namespace quorvane {

namespace {

constexpr double margin = 45; // twips between the panel's edge and the columns
// Each column's share of the width inside the margins.
constexpr std::array<std::pair<double, double>, 3> columnShares{
    {{0, 0.28}, {0.28, 0.35}, {0.63, 0.37}}};

} // namespace

LabTable::LabTable(Stage &stage, const TwipRect &place)
    : rowSaid_(tr("%1: magnitude %2, direction %3 degrees"))
{
    panel_ = stage.addLabel(QStringLiteral("VectorTable"), place, QString(), {}, colours::white);
    panel_->setAccessibleName(tr("Vectors"));
    const double inner = place.width - 2 * margin;
    const double pitch = (place.height - 2 * margin) / (rows + 1);
    const std::array<const char *, 3> names{QT_TR_NOOP("Vector"), QT_TR_NOOP("Magnitude"),
                                            QT_TR_NOOP("Direction")};
    for (std::size_t column = 0; column < columnShares.size(); ++column) {
        QList<QWidget *> together;
        const auto [start, share] = columnShares[column];
        // The table does not mirror, so a column keeps its side in every language: right-to-left
        // words are not moved over to meet the next column's figures.
        const Qt::Alignment alignment = (column == Name ? Qt::AlignLeft : Qt::AlignRight) |
                                        Qt::AlignVCenter | Qt::AlignAbsolute;
        const auto at = [&](std::size_t line) {
            return TwipRect{place.left + margin + start * inner,
                            place.top + margin + double(line) * pitch, share * inner, pitch};
        };
        const QString name = QString::fromLatin1(names[column]);
        heads_[column] = stage.addLabel(QStringLiteral("VectorTable%1Head").arg(name), at(0),
                                        tr(names[column]), {}, QColor(), alignment);
        together.append(heads_[column]);
        for (std::size_t row = 0; row < rows; ++row) {
            StageLabel *cell = stage.addLabel(QStringLiteral("VectorTable%1%2").arg(name).arg(row),
                                              at(row + 1), QString(), {}, QColor(), alignment);
            cells_[row][column] = cell;
            together.append(cell);
        }
        // Each cell holds one line, as tall as the line: only its width decides whether it fits.
        for (QWidget *cell : together)
            static_cast<StageLabel *>(cell)->setWordWrap(false);
        // One size down a column, so its figures read alike; a figure that changes refits its
        // own column only, which a drag does every frame.
        stage.fitTogether(together);
    }
}

void LabTable::show(const std::array<Row, rows> &shown)
{
    QStringList said;
    for (std::size_t row = 0; row < rows; ++row) {
        const Row &line = shown[row];
        cells_[row][Name]->setCaption(line.name);
        cells_[row][Magnitude]->setCaption(line.magnitude);
        cells_[row][Direction]->setCaption(line.direction);
        if (!line.magnitude.trimmed().isEmpty())
            said.append(
                rowSaid_.arg(line.name, line.magnitude.trimmed(), line.direction.trimmed()));
    }
    const QString description = said.join(QStringLiteral("; "));
    if (panel_->accessibleDescription() != description)
        panel_->setAccessibleDescription(description);
}

} // namespace quorvane
