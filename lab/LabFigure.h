#pragma once

#include "runtime/core/VectorMath.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace quorvane {

// How the lab shows the sum of its vectors.
enum class SumDisplay
{
    HeadToTail,    // placed head to tail from the origin, the resultant to the last head
    Parallelogram, // two vectors with their tails together, the figure closed by dotted lines
    TailsTogether  // every tail on the origin, no resultant drawn
};

// One of the lab's vectors: its colour, its value and where its tail stands, in twips. A
// negated vector takes part as its negative: the same length, turned half a turn.
struct LabVector
{
    // The colour's word in the student's language.
    QString colourName;
    Polar value;
    QPointF tail;
    bool negated = false;
    // Set by a challenge round: neither its value nor its sign can be changed.
    bool fixed = false;

    // The vector as it is drawn and added.
    Polar drawn() const;
    // "Blue", or "\u2212Blue" when negated.
    QString name() const;
};

// A direction in degrees brought into (-180, 180], as the resultant's directions are.
double normalDegrees(double degrees);
// The head of a vector of `value` whose tail stands at `tail`: magnitude times 500 twips in the
// direction of its exact degrees above +x (y grows downwards).
QPointF labTip(QPointF tail, Polar value);
// A drag's values: lengths to 0.5 units and directions to 5 degrees, or to hundredths with
// `free` (Shift held).
double snapMagnitude(double magnitude, bool free);
double snapDegrees(double degrees, bool free);

// The lab's vectors and the rules every change keeps: at most three (Green, Blue, Yellow, in
// that order), lengths from 0 to the scale's end, and every tail and head on the stage in the
// arrangement shown and in every arrangement the student can switch to, so a change of display
// never throws a vector off the stage. A change that would break a rule is refused whole.
class LabFigure
{
public:
    static constexpr int mostVectors = 3;
    static constexpr double longest = 20; // the end of the value scale

    // `room` is where heads may stand, in twips, and `tailRoom` (inside it) where tails and the
    // origin may: a tail carries its arc and the 0 degree line, which reach past it. `origin` is
    // where the figure starts and where a reset brings it back.
    LabFigure(QPointF origin, QRectF room, QRectF tailRoom);

    // Where the arrangement starts: the first tail, and the resultant's tail.
    QPointF origin() const { return origin_; }
    const std::vector<LabVector> &vectors() const { return vectors_; }
    int count() const { return int(vectors_.size()); }
    SumDisplay display() const { return display_; }
    bool showsSum() const { return display_ != SumDisplay::TailsTogether; }
    static bool offersParallelogram(int count) { return count == 2; }
    // The colour the vector at `index` is drawn in, whether it is on the stage or not.
    static QColor colourOf(int index);

    Polar sum() const;
    QPointF tip(int index) const;
    // Where the red resultant ends when it is drawn from the origin.
    QPointF sumTip() const;

    // Whether a resultant of `value` drawn from the origin would end on the stage.
    bool canReach(Polar value) const { return inRoom(labTip(origin_, value)); }
    // Whether a first vector of `value` would leave room for another to start at its head.
    bool canChainFrom(Polar value) const { return tailRoom_.contains(labTip(origin_, value)); }

    // Each returns whether the change was made.
    bool setDisplay(SumDisplay display);
    // Back to the figure the lab opens with: Green alone, head to tail, at the first origin.
    void reset();
    // Whether the vector at `index` takes part as its negative.
    bool setNegated(int index, bool negated);
    bool setFixed(int index, bool fixed);
    // A resultant to aim at, drawn from the origin (a challenge's target), or none. It moves
    // with the origin, so a move that would carry its head off the stage is refused too.
    void setTarget(std::optional<Polar> target) { target_ = target; }
    bool add();
    bool remove();
    // A new value for one vector, its tail kept; refused for a fixed vector. Shown head to tail,
    // the vectors after it move with its head, so the chain stays closed.
    bool setValue(int index, Polar value);
    // The whole arrangement moved without turning, so that the vector at `index` has its tail
    // at `tail`: every tail and the origin move alike, and the sum stays as it was.
    bool moveTail(int index, QPointF tail);
    // The head dragged to `pointer`: the snapped value towards it, shortened by snap steps where
    // the full length would leave the stage.
    bool reachFor(int index, QPointF pointer, bool free);
    // The vector's tail brought to `tail`, snapped to half units from the first origin unless
    // `free`; the arrangement moves with it.
    bool dragTail(int index, QPointF tail, bool free);

private:
    bool fits(const std::vector<LabVector> &vectors, QPointF origin) const;
    bool inRoom(QPointF point) const;
    // The tails of `display`'s arrangement for the vectors' values.
    static void arrange(std::vector<LabVector> &vectors, SumDisplay display, QPointF origin);
    bool take(std::vector<LabVector> vectors);
    bool take(std::vector<LabVector> vectors, QPointF origin);

    std::array<QString, mostVectors> names_;
    QPointF home_;
    QPointF origin_;
    QRectF room_;
    QRectF tailRoom_;
    std::vector<LabVector> vectors_;
    std::optional<Polar> target_;
    SumDisplay display_ = SumDisplay::HeadToTail;
};

} // namespace quorvane
