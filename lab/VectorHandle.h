#pragma once

#include "runtime/core/NumberRules.h"

#include <QWidget>

namespace quorvane {

// The keyboard's and the screen reader's hold on one of the lab's vectors: a small widget over
// its head that Tab reaches. The arrow keys turn the vector (Left and Right, 5 degrees) and
// change its length (Up and Down, 0.5); with Shift 1 degree and 0.1. It rings the head while it
// has the focus, and its accessible description names the colour, magnitude and direction.
class VectorHandle final : public QWidget
{
    Q_OBJECT
public:
    VectorHandle(int index, const NumberConvention &numbers, QWidget *parent);

    int index() const { return index_; }
    // A new description, announced to a screen reader when it differs from the last one.
    void describe(const QString &colourName, double magnitude, double degrees);

    QString description(const QString &colourName, double magnitude, double degrees) const;

signals:
    // A key asked for the vector's length and direction to change by these steps.
    void stepRequested(int index, double magnitudeStep, double degreeStep);
    // The new description went to the screen reader (the same moment, seen from inside).
    void announced(const QString &description);
    // The keyboard came to this vector.
    void selected();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int index_;
    NumberConvention numbers_;
    // Worded once, when the lab opens: a drag describes the vector every frame.
    QString namePattern_;
    QString descriptionPattern_;
};

} // namespace quorvane
