/*
 * Keeps the stage's lines in a vector and maps each name and index to a slot in it. A LineRef
 * holds the stage and that slot rather than a pointer, so it survives the vector growing. Its
 * setters go through one function that compares the line before and after, and only a visible
 * difference leads to repainting. Shapes sit in a plain list searched by name.
 */
#include "runtime/canvas/ShapeRef.h"
#include "runtime/canvas/Stage.h"
#include "runtime/canvas/TextPlacement.h"

#include <stdexcept>

// The stage's registry of lines and shapes, each known by its name and index, and LineRef, the
// handle a window moves a line through.

namespace quorvane {

// The reference lasts only until the vector next grows, so don't keep it across addLine().
const StageLine &LineRef::get() const
{
    return stage_->lines_.at(std::size_t(slot_));
}

namespace {

// Whether two states of a line paint the same pixels.
bool looksSame(const StageLine &a, const StageLine &b)
{
    // Hidden lines paint nothing, so moving one costs no repaint; its new ends are stored all the
    // same and show once it is made visible.
    if (!a.visible && !b.visible)
        return true;
    return a.visible == b.visible && a.p1 == b.p1 && a.p2 == b.p2 && a.colour == b.colour &&
           a.width == b.width && a.style == b.style && a.layer == b.layer;
}

} // namespace

// Edits the line in place, then repaints both where it was and where it is now: without the first
// the old stroke would stay on screen. repaintLine() ignores a hidden state, so hiding a line
// repaints just its old place.
template <typename Change> void LineRef::change(Change &&change)
{
    StageLine &line = stage_->lines_.at(std::size_t(slot_));
    const StageLine before = line;
    change(line);
    // A drag sets every line of a figure, most of them to what they already are.
    if (looksSame(before, line))
        return;
    stage_->repaintLine(before);
    stage_->repaintLine(line);
    stage_->texts_->markDirty();
}

// Sets both ends in one change, so no half-moved line is compared or repainted.
void LineRef::setEnds(QPointF p1, QPointF p2)
{
    change([&](StageLine &line) {
        line.p1 = p1;
        line.p2 = p2;
    });
}
void LineRef::setX1(double x)
{
    change([x](StageLine &line) { line.p1.setX(x); });
}
void LineRef::setY1(double y)
{
    change([y](StageLine &line) { line.p1.setY(y); });
}
void LineRef::setX2(double x)
{
    change([x](StageLine &line) { line.p2.setX(x); });
}
void LineRef::setY2(double y)
{
    change([y](StageLine &line) { line.p2.setY(y); });
}
void LineRef::setVisible(bool visible)
{
    change([visible](StageLine &line) { line.visible = visible; });
}
void LineRef::setColour(const QColor &colour)
{
    change([&colour](StageLine &line) { line.colour = colour; });
}

LineRef Stage::addLine(const QString &name, int index, const StageLine &line)
{
    const auto key = std::make_pair(name, index);
    // Tested before anything is stored, so a refused line leaves vector and map as they were.
    if (lineSlots_.contains(key))
        throw std::logic_error("line added twice: " + name.toStdString());
    lines_.push_back(line);
    const int slot = int(lines_.size()) - 1;
    lineSlots_.emplace(key, slot);
    repaintLine(line);
    return LineRef(this, slot);
}

LineRef Stage::line(const QString &name, int index)
{
    const auto found = lineSlots_.find({name, index});
    if (found == lineSlots_.end())
        throw std::out_of_range("no such line: " + name.toStdString() + "(" +
                                std::to_string(index) + ")");
    return LineRef(this, found->second);
}

bool Stage::hasLine(const QString &name, int index) const
{
    return lineSlots_.contains({name, index});
}

// Listed in the order the lines were added, not the map's key order: each name is written at its
// line's slot, so entry 2 names the third line added.
std::vector<std::pair<QString, int>> Stage::lineNames() const
{
    std::vector<std::pair<QString, int>> names(lines_.size());
    for (const auto &[key, slot] : lineSlots_)
        names[std::size_t(slot)] = key;
    return names;
}

void Stage::addShape(const QString &name, const StageShape &shape)
{
    shapes_.emplace_back(name, shape);
    overlay_->update();
}

ShapeRef Stage::shape(const QString &name)
{
    // Searches in the order of adding, so the first shape with the name is the one found.
    const auto found = std::find_if(shapes_.begin(), shapes_.end(),
                                    [&name](const auto &entry) { return entry.first == name; });
    if (found == shapes_.end())
        throw std::out_of_range("no such shape: " + name.toStdString());
    return ShapeRef(this, int(found - shapes_.begin()));
}

} // namespace quorvane
