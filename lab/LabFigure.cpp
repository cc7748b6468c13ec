/*
 * Keeps up to mostVectors coloured arrows on a stage, laid head to tail or from a common origin,
 * and adds them up. Apart from reset() and setFixed(), a change is made on a copy of the vector
 * list, laid out afresh or shifted, and handed to take(), which stores it only if fits() finds
 * room. A refused change therefore returns false and leaves the figure as it was. Pointer drags
 * come in through reachFor() and dragTail(), which snap the position and pass it on to setValue()
 * and moveTail().
 */
#include "lab/LabFigure.h"

#include "runtime/canvas/Arrow.h"
#include "runtime/core/Geometry.h"

#include <QCoreApplication>
#include <array>
#include <cmath>
#include <numbers>

namespace quorvane {

namespace {

struct Newcomer
{
    // Untranslated source text, which the constructor passes to translate().
    const char *colourName;
    QColor colour;
    Polar value;
};

// The vectors in the order they join, each with the value it starts at.
const std::array<Newcomer, LabFigure::mostVectors> &newcomers()
{
    // The position in this table ties things together: add() picks the entry at count(), and
    // names_ and colourOf() use the same index.
    static const std::array<Newcomer, LabFigure::mostVectors> all{{
        {QT_TRANSLATE_NOOP("LabFigure", "Green"), colours::lightGreen, {3, 0}},
        {QT_TRANSLATE_NOOP("LabFigure", "Blue"), colours::blue, {2, 60}},
        {QT_TRANSLATE_NOOP("LabFigure", "Yellow"), colours::yellow, {2, 135}},
    }};
    return all;
}

constexpr double magnitudeStep = 0.5;
constexpr double degreeStep = 5;
constexpr double fineStep = 0.01;

double roundTo(double value, double step)
{
    return std::round(value / step) * step;
}

} // namespace

// Brings an angle into the range above -180 up to and including 180, so one direction has one
// number: 240 becomes -120 and -180 becomes 180. The last line turns a negative zero into plain
// zero.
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

// Normalises after rounding, because rounding can land on the excluded end: -178 rounds to -180
// and comes out as 180.
double snapDegrees(double degrees, bool free)
{
    return normalDegrees(roundTo(degrees, free ? fineStep : degreeStep));
}

QPointF labTip(QPointF tail, Polar value)
{
    return tail + StageOffset(twipsPerUnit * value.magnitude, ExactRadians(value.degrees));
}

// A negated vector keeps its own value and is turned only here, so 2 units at 60 degrees is drawn
// at -120. Layout, room checks and the sum all use this form.
Polar LabVector::drawn() const
{
    return negated ? Polar{value.magnitude, normalDegrees(value.degrees + 180)} : value;
}

QString LabVector::name() const
{
    return negated ? QStringLiteral("\u2212") + colourName : colourName;
}

LabFigure::LabFigure(QPointF origin, QRectF room, QRectF tailRoom)
    : home_(origin), origin_(origin), room_(room), tailRoom_(tailRoom)
{
    // In the language the lab opens in, kept while it is open.
    for (std::size_t index = 0; index < names_.size(); ++index)
        names_[index] = QCoreApplication::translate("LabFigure", newcomers()[index].colourName);
    // Needs names_ filled first, since add() copies the newcomer's name from it.
    add();
}

void LabFigure::reset()
{
    // The list, target and origin are cleared before add(), which picks the newcomer by count()
    // and has fits() test any target still set.
    vectors_.clear();
    target_.reset();
    origin_ = home_;
    display_ = SumDisplay::HeadToTail;
    add();
}

bool LabFigure::setNegated(int index, bool negated)
{
    std::vector<LabVector> changed = vectors_;
    LabVector &vector = changed.at(std::size_t(index));
    if (vector.negated == negated || vector.fixed)
        return false;
    vector.negated = negated;
    // Turning one vector moves its head, so the tails after it are laid again from the origin.
    arrange(changed, display_, origin_);
    return take(std::move(changed));
}

QColor LabFigure::colourOf(int index)
{
    return newcomers().at(std::size_t(index)).colour;
}

Polar LabFigure::sum() const
{
    std::vector<Polar> values;
    for (const LabVector &vector : vectors_)
        values.push_back(vector.drawn());
    return SumOf(values);
}

QPointF LabFigure::tip(int index) const
{
    const LabVector &vector = vectors_.at(std::size_t(index));
    return labTip(vector.tail, vector.drawn());
}

QPointF LabFigure::sumTip() const
{
    return labTip(origin_, sum());
}

bool LabFigure::inRoom(QPointF point) const
{
    return room_.contains(point);
}

// Tests the given tails, the head-to-tail chain and each vector drawn from the origin, whichever
// display is current. Vectors accepted in one display thus have room in the other layouts too.
bool LabFigure::fits(const std::vector<LabVector> &vectors, QPointF origin) const
{
    if (!tailRoom_.contains(origin) || (target_ && !inRoom(labTip(origin, *target_))))
        return false;
    QPointF chained = origin;
    for (std::size_t index = 0; index < vectors.size(); ++index) {
        const LabVector &vector = vectors[index];
        if (vector.value.magnitude < 0 || vector.value.magnitude > longest)
            return false;
        const Polar drawn = vector.drawn();
        // After the last vector this point is the tip of the sum, so the resultant is kept in the
        // room as well.
        chained = labTip(chained, drawn);
        // Head to tail, every head but the last is the next vector's tail.
        const bool chainTail = index + 1 < vectors.size();
        if (!tailRoom_.contains(vector.tail) || !inRoom(labTip(vector.tail, drawn)) ||
            !(chainTail ? tailRoom_.contains(chained) : inRoom(chained)) ||
            !inRoom(labTip(origin, drawn)))
            return false;
    }
    return true;
}

void LabFigure::arrange(std::vector<LabVector> &vectors, SumDisplay display, QPointF origin)
{
    QPointF tail = origin;
    for (LabVector &vector : vectors) {
        vector.tail = tail;
        // In the other displays the tail never advances and all vectors start at the origin.
        if (display == SumDisplay::HeadToTail)
            tail = labTip(tail, vector.drawn());
    }
}

bool LabFigure::take(std::vector<LabVector> vectors)
{
    return take(std::move(vectors), origin_);
}

bool LabFigure::take(std::vector<LabVector> vectors, QPointF origin)
{
    if (!fits(vectors, origin))
        return false;
    vectors_ = std::move(vectors);
    origin_ = origin;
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

bool LabFigure::add()
{
    if (count() >= mostVectors)
        return false;
    const Newcomer &next = newcomers()[std::size_t(count())];
    // A newcomer that cannot fit at its usual length starts as a point, which always fits.
    for (const double magnitude : {next.value.magnitude, 0.0}) {
        // Copied anew on each pass, because take() consumes the list even when it refuses it.
        std::vector<LabVector> joined = vectors_;
        joined.push_back({names_[std::size_t(count())], {magnitude, next.value.degrees}, origin_});
        const SumDisplay display =
            display_ == SumDisplay::Parallelogram ? SumDisplay::HeadToTail : display_;
        arrange(joined, display, origin_);
        if (take(std::move(joined))) {
            // Set only once the vectors are stored, so a refusal leaves display and tails in step.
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
    // Drops the vector that joined last, so the next add() brings back the same colour.
    std::vector<LabVector> fewer(vectors_.begin(), vectors_.end() - 1);
    const SumDisplay display =
        display_ == SumDisplay::Parallelogram ? SumDisplay::HeadToTail : display_;
    arrange(fewer, display, origin_);
    if (!take(std::move(fewer)))
        return false;
    display_ = display;
    return true;
}

// Fixing holds the value and sign against setValue() and setNegated(); moveTail() still carries
// the vector along with the others.
bool LabFigure::setFixed(int index, bool fixed)
{
    LabVector &vector = vectors_.at(std::size_t(index));
    const bool changed = vector.fixed != fixed;
    vector.fixed = fixed;
    return changed;
}

bool LabFigure::setValue(int index, Polar value)
{
    std::vector<LabVector> changed = vectors_;
    LabVector &vector = changed.at(std::size_t(index));
    if (vector.fixed)
        return false;
    const QPointF tipBefore = labTip(vector.tail, vector.drawn());
    vector.value = {value.magnitude, normalDegrees(value.degrees)};
    if (display_ == SumDisplay::HeadToTail) {
        // Later vectors hang on this head and move by the same offset: lengthening Green from 3 to
        // 4 units shifts the tails of Blue and Yellow by one unit along Green.
        const QPointF shift = labTip(vector.tail, vector.drawn()) - tipBefore;
        for (std::size_t later = std::size_t(index) + 1; later < changed.size(); ++later)
            changed[later].tail += shift;
    }
    return take(std::move(changed));
}

bool LabFigure::moveTail(int index, QPointF tail)
{
    const QPointF shift = tail - vectors_.at(std::size_t(index)).tail;
    if (shift.isNull())
        return false;
    std::vector<LabVector> moved = vectors_;
    for (LabVector &vector : moved)
        vector.tail += shift;
    // The origin moves with the tails, so the whole figure, with its sum and target, shifts as
    // one.
    return take(std::move(moved), origin_ + shift);
}

bool LabFigure::reachFor(int index, QPointF pointer, bool free)
{
    const LabVector &vector = vectors_.at(std::size_t(index));
    const QPointF towards = pointer - vector.tail;
    const double length = std::hypot(towards.x(), towards.y()) / twipsPerUnit;
    // The head the student holds is the drawn one: a negated vector keeps the opposite value.
    const Polar current = vector.drawn();
    // setValue() takes the undrawn value. For a negated vector pulled to 30 degrees it gets 210,
    // stored as -150, which drawn() turns back to 30.
    const double turn = vector.negated ? 180 : 0;
    // A pointer on the tail itself gives no direction: the vector keeps its own.
    const double degrees = length > 0
                               ? std::atan2(-towards.y(), towards.x()) * 180 / std::numbers::pi
                               : current.degrees;
    const double step = free ? fineStep : magnitudeStep;
    const Polar wanted{std::min(snapMagnitude(length, free), longest), snapDegrees(degrees, free)};
    if (wanted.magnitude == current.magnitude && wanted.degrees == current.degrees)
        return false;
    // Where the wanted length has no room, shorter ones are tried in the same direction: 4, 3.5, 3
    // and so on down to 0. Rounding each time keeps small errors from building up over many fine
    // steps.
    for (double magnitude = wanted.magnitude; magnitude >= 0;
         magnitude = roundTo(magnitude - step, step)) {
        if (setValue(index, {magnitude, wanted.degrees + turn}))
            return true;
    }
    return false;
}

bool LabFigure::dragTail(int index, QPointF tail, bool free)
{
    QPointF placed = tail;
    if (!free) {
        const double grid = twipsPerUnit * magnitudeStep;
        const QPointF fromHome = tail - home_;
        // Snaps each axis to half units counted from home_, not from the current origin: a tail
        // dropped 1.3 units to the right of home lands at 1.5.
        placed = home_ + QPointF(roundTo(fromHome.x(), grid), roundTo(fromHome.y(), grid));
    }
    if (placed == vectors_.at(std::size_t(index)).tail)
        return false;
    return moveTail(index, placed);
}

} // namespace quorvane
