/*
 * Keeps the lab's vectors, each a tail and a polar value, and decides which changes to them are
 * allowed. A change is made on a copy of the list, which take() stores only if fits() accepts all
 * of it, so a refused change returns false and leaves the figure as it was. The pointer methods
 * reachFor() and dragTail() first snap what the pointer asks for, then go through setValue() and
 * moveTail(). The display mode is stored only after the matching arrangement has been taken, so
 * mode and tails agree.
 */
#include "lessons/LabFigure.h"

#include "runtime/stage/Arrow.h"

#include <array>
#include <cmath>
#include <numbers>

namespace quorvane {

namespace {

struct Newcomer
{
    const char *colourName;
    QColor colour;
    Polar value;
};

// The vectors in the order they join, each with the value it starts at.
const std::array<Newcomer, LabFigure::mostVectors> &newcomers()
{
    static const std::array<Newcomer, LabFigure::mostVectors> all{{
        {"Green", colours::lightGreen, {3, 0}},
        {"Blue", colours::blue, {2, 60}},
        {"Yellow", colours::yellow, {2, 135}},
    }};
    return all;
}

constexpr double magnitudeStep = 0.5;
constexpr double degreeStep = 5;
constexpr double fineStep = 0.01;

// Halves round away from zero: 1.25 with a step of 0.5 gives 1.5, and -1.25 gives -1.5. The step
// must not be 0.
double roundTo(double value, double step)
{
    return std::round(value / step) * step;
}

} // namespace

// A small negative such as -0.004 rounds to minus zero, which would print as "-0.00"; the test
// turns it into a plain 0.
QString twoDecimals(double value)
{
    const double shown = std::round(value * 100) / 100;
    return QString::number(shown == 0 ? 0.0 : shown, 'f', 2);
}

// The result is above -180 and at most 180: 270 becomes -90, and -180 becomes 180. fmod leaves
// less than one full turn either way, so one correction is enough. The last line turns the minus
// zero that -360 gives into 0.
double normalDegrees(double degrees)
{
    double turned = std::fmod(degrees, 360);
    if (turned <= -180)
        turned += 360;
    else if (turned > 180)
        turned -= 360;
    return turned == 0 ? 0.0 : turned;
}

double snapMagnitude(double magnitude, bool free)
{
    return roundTo(magnitude, free ? fineStep : magnitudeStep);
}

// Normalising comes after rounding because rounding can land on the excluded end: -178 rounds to
// -180 and is returned as 180, the same as 178.
double snapDegrees(double degrees, bool free)
{
    return normalDegrees(roundTo(degrees, free ? fineStep : degreeStep));
}

// The y part is negated because stage y grows downwards while angles turn anticlockwise. A length
// of 2 at 90 degrees ends exactly 2 * twipsPerUnit above the tail.
QPointF labTip(QPointF tail, Polar value)
{
    const double radians = value.degrees * std::numbers::pi / 180;
    // Level and upright vectors stay exactly so: cos 90 degrees is only rounding noise.
    const auto clean = [](double part) { return std::abs(part) < 1e-9 ? 0.0 : part; };
    const double length = twipsPerUnit * value.magnitude;
    return tail + QPointF(clean(length * std::cos(radians)), clean(-length * std::sin(radians)));
}

// Starts with the first newcomer, and remove() keeps the last vector, so the figure is not empty.
// This needs an origin inside the room, otherwise add() is refused.
LabFigure::LabFigure(QPointF origin, QRectF room) : origin_(origin), room_(room)
{
    add();
}

QColor LabFigure::colourOf(int index)
{
    return newcomers().at(std::size_t(index)).colour;
}

// Tails play no part, so dragging a vector elsewhere leaves the resultant unchanged.
Polar LabFigure::sum() const
{
    std::vector<Polar> values;
    for (const LabVector &vector : vectors_)
        values.push_back(vector.value);
    return SumOf(values);
}

QPointF LabFigure::tip(int index) const
{
    const LabVector &vector = vectors_.at(std::size_t(index));
    return labTip(vector.tail, vector.value);
}

QPointF LabFigure::sumTip() const
{
    return labTip(origin_, sum());
}

bool LabFigure::inRoom(QPointF point) const
{
    return room_.contains(point);
}

// Beyond each vector's present place, this checks the head-to-tail chain and each vector drawn
// from the origin. A figure accepted here therefore has room for either arrangement when the
// display changes later.
bool LabFigure::fits(const std::vector<LabVector> &vectors) const
{
    QPointF chained = origin_;
    for (const LabVector &vector : vectors) {
        if (vector.value.magnitude < 0 || vector.value.magnitude > longest)
            return false;
        chained = labTip(chained, vector.value);
        if (!inRoom(vector.tail) || !inRoom(labTip(vector.tail, vector.value)) ||
            !inRoom(chained) || !inRoom(labTip(origin_, vector.value)))
            return false;
    }
    return true;
}

// Discards tails set by dragging. With Green 3 at 0 degrees, head to tail puts Blue's tail 3 units
// right of the origin; the other displays put every tail on the origin.
void LabFigure::arrange(std::vector<LabVector> &vectors, SumDisplay display, QPointF origin)
{
    QPointF tail = origin;
    for (LabVector &vector : vectors) {
        vector.tail = tail;
        if (display == SumDisplay::HeadToTail)
            tail = labTip(tail, vector.value);
    }
}

bool LabFigure::take(std::vector<LabVector> vectors)
{
    if (!fits(vectors))
        return false;
    vectors_ = std::move(vectors);
    return true;
}

bool LabFigure::setDisplay(SumDisplay display)
{
    if (display == SumDisplay::Parallelogram && !offersParallelogram(count()))
        return false;
    std::vector<LabVector> arranged = vectors_;
    arrange(arranged, display, origin_);
    if (!take(std::move(arranged)))
        return false;
    display_ = display;
    return true;
}

// The index of a vector is also its row in newcomers(), so vectors join and leave only at the end.
// Adding leaves the parallelogram for head to tail and rearranges the vectors already there.
bool LabFigure::add()
{
    if (count() >= mostVectors)
        return false;
    const Newcomer &next = newcomers()[std::size_t(count())];
    // A newcomer that cannot fit at its usual length starts as a point, which always fits.
    for (const double magnitude : {next.value.magnitude, 0.0}) {
        std::vector<LabVector> joined = vectors_;
        joined.push_back(
            {QString::fromLatin1(next.colourName), {magnitude, next.value.degrees}, origin_});
        const SumDisplay display =
            display_ == SumDisplay::Parallelogram ? SumDisplay::HeadToTail : display_;
        arrange(joined, display, origin_);
        if (take(std::move(joined))) {
            display_ = display;
            return true;
        }
    }
    return false;
}

bool LabFigure::remove()
{
    if (count() <= 1)
        return false;
    std::vector<LabVector> fewer(vectors_.begin(), vectors_.end() - 1);
    const SumDisplay display =
        display_ == SumDisplay::Parallelogram ? SumDisplay::HeadToTail : display_;
    arrange(fewer, display, origin_);
    if (!take(std::move(fewer)))
        return false;
    display_ = display;
    return true;
}

// Later vectors move by as much as this tip moved instead of being arranged afresh, which keeps
// any offset a drag gave them. Green going from 3 to 4 at 0 degrees moves Blue and Yellow one unit
// right.
bool LabFigure::setValue(int index, Polar value)
{
    std::vector<LabVector> changed = vectors_;
    LabVector &vector = changed.at(std::size_t(index));
    const QPointF tipBefore = labTip(vector.tail, vector.value);
    vector.value = {value.magnitude, normalDegrees(value.degrees)};
    if (display_ == SumDisplay::HeadToTail) {
        const QPointF shift = labTip(vector.tail, vector.value) - tipBefore;
        for (std::size_t later = std::size_t(index) + 1; later < changed.size(); ++later)
            changed[later].tail += shift;
    }
    return take(std::move(changed));
}

bool LabFigure::moveTail(int index, QPointF tail)
{
    std::vector<LabVector> moved = vectors_;
    moved.at(std::size_t(index)).tail = tail;
    return take(std::move(moved));
}

bool LabFigure::reachFor(int index, QPointF pointer, bool free)
{
    const QPointF tail = vectors_.at(std::size_t(index)).tail;
    const QPointF towards = pointer - tail;
    const double length = std::hypot(towards.x(), towards.y()) / twipsPerUnit;
    const Polar current = vectors_.at(std::size_t(index)).value;
    // A pointer on the tail itself gives no direction: the vector keeps its own.
    const double degrees = length > 0
                               ? std::atan2(-towards.y(), towards.x()) * 180 / std::numbers::pi
                               : current.degrees;
    const double step = free ? fineStep : magnitudeStep;
    const Polar wanted{std::min(snapMagnitude(length, free), longest), snapDegrees(degrees, free)};
    // Exact comparison works because both sides are multiples produced by the same rounding.
    // Pointer moves within one snap step end here, before any copying.
    if (wanted.magnitude == current.magnitude && wanted.degrees == current.degrees)
        return false;
    // Shortens the vector in its new direction until it fits: if 4.5 and 4 are refused, 3.5 is
    // tried. Rounding each time keeps repeated steps of 0.01 from drifting, and the step below 0
    // ends the loop.
    for (double magnitude = wanted.magnitude; magnitude >= 0;
         magnitude = roundTo(magnitude - step, step)) {
        if (setValue(index, {magnitude, wanted.degrees}))
            return true;
    }
    return false;
}

bool LabFigure::dragTail(int index, QPointF tail, bool free)
{
    QPointF placed = tail;
    if (!free) {
        const double grid = twipsPerUnit * magnitudeStep;
        const QPointF fromOrigin = tail - origin_;
        // The grid is half a unit wide and counted from the origin, so a tail can snap back
        // exactly onto it; 1.3 units away becomes 1.5.
        placed = origin_ + QPointF(roundTo(fromOrigin.x(), grid), roundTo(fromOrigin.y(), grid));
    }
    if (placed == vectors_.at(std::size_t(index)).tail)
        return false;
    return moveTail(index, placed);
}

} // namespace quorvane
