#include "runtime/canvas/StageText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <array>

namespace quorvane {

namespace {

// The rules of a table are one layout pixel wide and lie where a line along the cell's edge
// lies; a frame's border lies inside its rectangle the same way.
int ruleStart(const PixelGrid &grid, double twips, bool across)
{
    const int width = grid.lineWidth(1);
    return across ? grid.lineStartX(twips, width) : grid.lineStartY(twips, width);
}

// The rectangle QLabel lays its text out in.
QRect labelLayoutRect(const StageLabel &label)
{
    const int margin = label.margin();
    return label.contentsRect()
        .adjusted(margin, margin, -margin, -margin)
        .translated(label.geometry().topLeft());
}

// A line too wide for its label is shortened from its end (a figure's sign and leading digits say
// the most); where the label wraps, only a line with no space in it (a figure, a word).
QString shortenedLines(const QString &text, const QFontMetrics &metrics, int width, bool wraps)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // A line that wraps breaks at its spaces; only a single word is too long for it.
        const bool breaks = wraps && line.trimmed().contains(QLatin1Char(' '));
        if (!breaks && metrics.horizontalAdvance(line) > width)
            line = metrics.elidedText(line.trimmed(), Qt::ElideRight, width);
    }
    return lines.join(QLatin1Char('\n'));
}

// The stage is laid out left to right in every language; a text whose words read right to left
// is shaped so, and its alignment in its box read as that language reads it. Figures and names
// keep the layout's alignment, so a number still ends at its tick.
Qt::LayoutDirection textDirection(const QString &text)
{
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void drawHaloText(QPainter &painter, const QRect &box, int flags, const QString &text,
                  const QColor &ink, const QColor &halo)
{
    painter.setLayoutDirection(textDirection(text));
    painter.setPen(halo);
    constexpr std::array<QPoint, 8> around = {QPoint(-1, -1), QPoint(0, -1), QPoint(1, -1),
                                              QPoint(-1, 0),  QPoint(1, 0),  QPoint(-1, 1),
                                              QPoint(0, 1),   QPoint(1, 1)};
    for (const QPoint step : around)
        painter.drawText(box.translated(step), flags, text);
    painter.setPen(ink);
    painter.drawText(box, flags, text);
}

int labelFlags(const StageLabel &label)
{
    // Absolute: the painter's direction is the text's and must not mirror it a second time.
    int flags = int(QStyle::visualAlignment(textDirection(label.text()), label.alignment())) |
                Qt::AlignAbsolute;
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    return flags;
}

} // namespace

QRect cellInterior(const PixelGrid &grid, const TextCell &cell)
{
    const int width = grid.lineWidth(1);
    const int left = ruleStart(grid, cell.left, true) + width;
    const int top = ruleStart(grid, cell.top, false) + width;
    const int right = ruleStart(grid, cell.right, true) - 1;
    const int bottom = ruleStart(grid, cell.bottom, false) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect cellTextBox(const PixelGrid &grid, const TextCell &cell)
{
    // One pixel more than the clearance: smoothed glyph edges spill a pixel past their box.
    const int inset = cellClearance + 1;
    return cellInterior(grid, cell).adjusted(inset, inset, -inset, -inset);
}

bool cellsFit(const StageLabel &label, const QFont &font, const PixelGrid &grid)
{
    const QFontMetrics metrics(font);
    const std::vector<QStringList> paragraphs = label.paragraphs();
    const std::size_t count = std::min(paragraphs.size(), label.cells().size());
    for (std::size_t index = 0; index < count; ++index) {
        const QRect box = cellTextBox(grid, label.cells()[index]);
        const QStringList &lines = paragraphs[index];
        if (int(lines.size()) * metrics.lineSpacing() - metrics.leading() > box.height())
            return false;
        for (const QString &line : lines) {
            if (metrics.horizontalAdvance(line) > box.width())
                return false;
        }
    }
    return true;
}

QRect labelTextArea(const StageLabel &label, const PixelGrid &grid)
{
    QRect area = label.geometry();
    for (const TextCell &cell : label.cells())
        area |= cellInterior(grid, cell);
    // The halo reaches a pixel past the glyphs.
    return area.adjusted(-1, -1, 1, 1);
}

QRegion changedTextArea(const StageLabel &label, const std::vector<QStringList> &before,
                        const PixelGrid &grid)
{
    if (label.cells().empty())
        return labelTextArea(label, grid);
    const std::vector<QStringList> now = label.paragraphs();
    QRegion changed;
    for (std::size_t index = 0; index < label.cells().size(); ++index) {
        const bool had = index < before.size();
        const bool has = index < now.size();
        if (had != has || (has && before[index] != now[index]))
            changed += cellInterior(grid, label.cells()[index]).adjusted(-1, -1, 1, 1);
    }
    // Text beyond the last cell is painted nowhere.
    return changed;
}

bool labelTextShortened(const StageLabel &label, const PixelGrid &grid)
{
    const QFontMetrics metrics(label.font());
    if (!label.cells().empty()) {
        const std::vector<QStringList> paragraphs = label.paragraphs();
        const std::size_t count = std::min(paragraphs.size(), label.cells().size());
        for (std::size_t index = 0; index < count; ++index) {
            const int width = cellTextBox(grid, label.cells()[index]).width();
            for (const QString &line : paragraphs[index]) {
                if (metrics.horizontalAdvance(line) > width)
                    return true;
            }
        }
        return false;
    }
    const int width = labelLayoutRect(label).width();
    return shortenedLines(label.text(), metrics, width, label.wordWrap()) != label.text();
}

void paintLabelText(QPainter &painter, const StageLabel &label, const QColor &beneath,
                    const PixelGrid &grid, const QRegion &dirty)
{
    const QColor ink = label.palette().color(QPalette::WindowText);
    painter.setFont(label.font());
    const QFontMetrics metrics(label.font());
    if (label.cells().empty()) {
        const QRect box = labelLayoutRect(label);
        painter.save();
        painter.setClipRect(label.geometry(), Qt::IntersectClip);
        drawHaloText(painter, box, labelFlags(label),
                     shortenedLines(label.text(), metrics, box.width(), label.wordWrap()), ink,
                     beneath);
        painter.restore();
        return;
    }
    const std::vector<QStringList> paragraphs = label.paragraphs();
    const std::size_t count = std::min(paragraphs.size(), label.cells().size());
    for (std::size_t index = 0; index < count; ++index) {
        const QRect interior = cellInterior(grid, label.cells()[index]);
        if (!dirty.intersects(interior))
            continue;
        const QRect box = cellTextBox(grid, label.cells()[index]);
        QStringList lines = paragraphs[index];
        for (QString &line : lines)
            line = metrics.elidedText(line, Qt::ElideRight, box.width());
        painter.save();
        painter.setClipRect(interior, Qt::IntersectClip);
        drawHaloText(painter, box, Qt::AlignCenter, lines.join(QLatin1Char('\n')), ink, beneath);
        painter.restore();
    }
}

} // namespace quorvane
