#pragma once

#include "runtime/canvas/PixelGrid.h"
#include "runtime/canvas/StageLabel.h"

#include <QFont>
#include <QRect>
#include <QRegion>

class QPainter;

namespace quorvane {

// No text of the stage is drawn smaller than this; a figure that does not fit at this size is
// shown by its sign and leading digits and an ellipsis, and whole in its tooltip.
constexpr int smallestTextPixels = 9;
// Text in a table cell keeps at least this much clear of the rules around it.
constexpr int cellClearance = 2;

// The pixels inside a cell's rules, and the part of them its text may use.
QRect cellInterior(const PixelGrid &grid, const TextCell &cell);
QRect cellTextBox(const PixelGrid &grid, const TextCell &cell);

// Whether each of the label's paragraphs fits its cell in `font`.
bool cellsFit(const StageLabel &label, const QFont &font, const PixelGrid &grid);

// Where, in the stage's coordinates, the label's text may be painted.
QRect labelTextArea(const StageLabel &label, const PixelGrid &grid);

// Where the label's text differs from what it showed until now (its paragraphs `before`): the
// cells whose paragraphs changed, or all of its text area for a label without cells.
QRegion changedTextArea(const StageLabel &label, const std::vector<QStringList> &before,
                        const PixelGrid &grid);

// Whether some of the label's text is too wide for its place in its present font, and is shown
// shortened.
bool labelTextShortened(const StageLabel &label, const PixelGrid &grid);

// Paints the label's text as the label would, or in its cells, with a thin halo of `beneath`
// round each glyph; of a table's column, only the cells that meet `dirty`. The painter is in the
// stage's coordinates.
void paintLabelText(QPainter &painter, const StageLabel &label, const QColor &beneath,
                    const PixelGrid &grid, const QRegion &dirty);

} // namespace quorvane
