#pragma once

#include <QPointF>
#include <QWidget>
#include <functional>
#include <optional>

namespace quorvane {

class LabFigure;
class Stage;

// The lab's pointer: a transparent widget over the stage's drawing (beneath its buttons) that
// finds the vector under the pointer and drags it. A press on a head drags the head (length and
// direction), a press on the shaft moves the whole vector without turning it; Shift held while
// dragging leaves the values unsnapped.
class LabPointer final : public QWidget
{
    Q_OBJECT
public:
    LabPointer(Stage &stage, LabFigure &figure);

    enum class Part
    {
        Head,
        Shaft
    };
    struct Hit
    {
        int index;
        Part part;
    };
    // The vector part at a point of this widget, the heads before the shafts and the vectors
    // drawn on top before those beneath.
    std::optional<Hit> hitAt(QPointF pixels) const;
    // The part taken hold of by the last press that took hold of one.
    Part lastPart() const { return lastPart_; }

signals:
    void grabbed(int index);
    // The figure changed under the pointer.
    void moved(int index);
    void released(int index);
    // The stage was scaled: whatever stands over the vectors must be placed again.
    void resized();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointF toTwips(QPointF pixels) const;

    struct Drag
    {
        Hit hit;
        QPointF grabTwips; // where the pointer took hold
        QPointF tailAtGrab;
    };

    Stage &stage_;
    LabFigure &figure_;
    std::optional<Drag> drag_;
    Part lastPart_ = Part::Head;
};

} // namespace quorvane
