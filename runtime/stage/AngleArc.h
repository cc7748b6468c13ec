#pragma once

#include "runtime/stage/Stage.h"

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

// An angle in degrees as an arc label shows it: a true minus sign, no trailing zeros, "°".
QString DegreesText(double degrees);

// A thin arc on the stage in a vector's colour, with its angle in degrees written beside its
// middle. The label keeps off every other text on the stage: it moves outwards along the arc's
// middle direction until it is clear.
class AngleArc
{
public:
    // The arc's pieces are the stage's lines `name`(0..) and the label `name`Label.
    AngleArc(Stage &stage, const QString &name);

    // Draws (or moves) the arc; a later call with another centre moves it with its vector.
    void show(const ArcShape &shape);
    void hide();

    bool visible() const;
    const ArcShape &shape() const { return shape_; }
    StageLabel *label() const { return label_; }
    // The arc's line pieces, in order from its start.
    const std::vector<LineRef> &pieces() const { return pieces_; }

private:
    void placeLabel();

    Stage &stage_;
    std::vector<LineRef> pieces_;
    StageLabel *label_ = nullptr;
    ArcShape shape_;
};

} // namespace quorvane
