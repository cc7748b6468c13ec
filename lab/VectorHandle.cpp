/*
 * Gives one vector a keyboard focus and a voice for screen readers. Arrow keys are turned into
 * stepRequested signals carrying a change of length and of direction; the handle holds no value
 * itself, so its owner applies the step and calls describe() with the result. Gaining focus
 * selects the vector, and a dashed ring shows where the focus is.
 */
#include "lab/VectorHandle.h"

#include "lab/LabFigure.h"
#include "lab/LabNumbers.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

namespace quorvane {

VectorHandle::VectorHandle(int index, const NumberConvention &numbers, QWidget *parent)
    : QWidget(parent), index_(index), numbers_(numbers),
      namePattern_(tr("%1 vector", "a screen reader's name for the vector of that colour")),
      descriptionPattern_(tr("%1 vector, magnitude %2, direction %3 degrees"))
{
    setFocusPolicy(Qt::StrongFocus);
    // The pointer drags the arrow beneath; this widget only holds the keyboard's place.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

QString VectorHandle::description(const QString &colourName, double magnitude, double degrees) const
{
    return descriptionPattern_.arg(colourName, LabDecimals(magnitude, numbers_),
                                   LabDecimals(degrees, numbers_));
}

void VectorHandle::describe(const QString &colourName, double magnitude, double degrees)
{
    const QString name = namePattern_.arg(colourName);
    if (accessibleName() != name)
        setAccessibleName(name);
    const QString text = description(colourName, magnitude, degrees);
    // Compared as worded, so a change too small to alter the written figures is not announced
    // again.
    if (accessibleDescription() == text)
        return;
    setAccessibleDescription(text);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    emit announced(text);
}

void VectorHandle::keyPressEvent(QKeyEvent *event)
{
    const bool fine = event->modifiers() & Qt::ShiftModifier;
    // Left adds degrees, which turns the vector anticlockwise, and Right takes them away. Shift
    // gives steps of 1 degree and 0.1 units in place of 5 and 0.5.
    const double turn = fine ? 1 : 5;
    const double stretch = fine ? 0.1 : 0.5;
    switch (event->key()) {
    case Qt::Key_Left:
        emit stepRequested(index_, 0, turn);
        break;
    case Qt::Key_Right:
        emit stepRequested(index_, 0, -turn);
        break;
    case Qt::Key_Up:
        emit stepRequested(index_, stretch, 0);
        break;
    case Qt::Key_Down:
        emit stepRequested(index_, -stretch, 0);
        break;
    default:
        // QWidget ignores keys it does not use, which lets the parent have them.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void VectorHandle::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A tenth of the height but at least 2: a handle 40 high gets a pen of 4. The ellipse is inset
    // by the same width, so the stroke is not cut off at the widget's edge.
    const qreal width = std::max<qreal>(2, height() / 10.0);
    painter.setPen(QPen(Qt::black, width, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(rect()).adjusted(width, width, -width, -width));
}

void VectorHandle::focusInEvent(QFocusEvent *event)
{
    emit selected();
    update();
    QWidget::focusInEvent(event);
}

void VectorHandle::focusOutEvent(QFocusEvent *event)
{
    // Repaints without the ring, as paintEvent draws it only with focus.
    update();
    QWidget::focusOutEvent(event);
}

} // namespace quorvane
