#pragma once

#include "runtime/canvas/Twips.h"

#include <QWidget>
#include <vector>

namespace quorvane {

class Stage;

// What a window has drawn on its surface: a circle outline in twips, with the pen it was drawn
// with (width in pixels at the reference scale).
struct SurfaceMark
{
    QPointF centre;
    double radius = 0;
    QColor colour;
    double width = 1;
};

// The window's own drawing surface, beneath every label, line and button of the stage. Marks
// drawn on it are kept, so they survive any repaint (another window passing over, a resize)
// until the window clears the surface.
class DrawingSurface final : public QWidget
{
    Q_OBJECT
public:
    explicit DrawingSurface(Stage *stage);

    // Every window draws in blue, 2 pixels wide, until it says otherwise.
    void setDrawColour(const QColor &colour) { drawColour_ = colour; }
    QColor drawColour() const { return drawColour_; }
    void setDrawWidth(double pixels) { drawWidth_ = pixels; }
    double drawWidth() const { return drawWidth_; }

    // A circle outline in the current drawing colour and width.
    void circle(QPointF centre, double radius);
    void clear();

    const std::vector<SurfaceMark> &marks() const { return marks_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect pixelArea(const SurfaceMark &mark) const;

    Stage *stage_;
    QColor drawColour_ = colours::blue;
    double drawWidth_ = 2;
    std::vector<SurfaceMark> marks_;
};

} // namespace quorvane
