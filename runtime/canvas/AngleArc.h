#pragma once

#include "runtime/canvas/Stage.h"
#include "runtime/core/NumberRules.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace quorvane {

// What an angle arc shows: `sweepDegrees` turned (counterclockwise when positive) from the
// direction `fromDegrees` above +x, around `centre`, all in twips.
struct ArcShape
{
    QPointF centre;
    double radius = 600;
    double fromDegrees = 0;
    double sweepDegrees = 0;
    QColor colour;
    QString text; // the label, for example "120°" or "−30° from Blue"
};

// An angle in degrees as an arc label shows it: a true minus sign, no trailing zeros, "°", the
// separator of `convention`.
QString DegreesText(double degrees, const NumberConvention &convention = {});

// A thin arc on the stage in a vector's colour, with its angle in degrees written just outside
// it, on or near its bisector; the stage's one placement pass finds the label's place. An arc is
// never smaller than its label reads, and an arc that would lie on another about the same point
// is drawn further out.
class AngleArc
{
public:
    // The arc's pieces are the stage's lines `name`(0..) and the label `name`Label.
    AngleArc(Stage &stage, const QString &name);

    // Draws (or moves) the arc; a later call with another centre moves it with its vector.
    void show(const ArcShape &shape);
    void hide();

    bool visible() const;
    // The shape as asked for; the arc is drawn at radius(), which may lie further out.
    const ArcShape &shape() const { return shape_; }
    double radius() const { return radius_; }
    StageLabel *label() const { return label_; }
    // The arc's line pieces, in order from its start.
    const std::vector<LineRef> &pieces() const { return pieces_; }

private:
    Stage &stage_;
    QString name_;
    std::vector<LineRef> pieces_;
    StageLabel *label_ = nullptr;
    ArcShape shape_;
    double radius_ = 0;
};

} // namespace quorvane
