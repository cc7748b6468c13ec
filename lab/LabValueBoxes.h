#pragma once

#include "lab/LabFigure.h"
#include "runtime/core/NumberRules.h"

#include <QObject>
#include <variant>

class QCheckBox;
class QLineEdit;

namespace quorvane {

class Stage;
class StageLabel;

// The vector the student typed, or the message saying why it cannot be taken. The figures are
// read as the self tests read their answer boxes, in the student's convention; a box that does
// not begin with a figure, a figure cut short at the other convention's separator, or a length
// past the end of the scale leaves the arrow where it is.
std::variant<Polar, QString> ReadTypedVector(const QString &first, const QString &second, bool xy,
                                             const NumberConvention &numbers);

// The selected vector's values in two boxes that take typed numbers, as magnitude and direction
// or, switched, as x and y; and its "−" toggle. Enter in a box asks for the typed value.
class LabValueBoxes final : public QObject
{
    Q_OBJECT
public:
    // Laid out downwards from `top` in the column starting at `left`.
    LabValueBoxes(Stage &stage, double left, double top, const NumberConvention &numbers,
                  QObject *parent = nullptr);

    // Shows `vector`, the one at `index`, unless the student is typing into a box.
    void show(int index, const LabVector &vector);
    QLineEdit *firstBox() const { return first_; }
    QLineEdit *secondBox() const { return second_; }
    QCheckBox *xyChoice() const { return xy_; }
    QCheckBox *negateChoice() const { return negate_; }
    int index() const { return index_; }

signals:
    void typed(int index, Polar drawn);
    void refused(const QString &why);
    void negationChosen(int index, bool negated);

private:
    void take();
    void writeBoxes(const LabVector &vector);

    StageLabel *title_;
    StageLabel *firstName_;
    StageLabel *secondName_;
    QLineEdit *first_;
    QLineEdit *second_;
    QCheckBox *xy_;
    QCheckBox *negate_;
    int index_ = 0;
    LabVector shown_;
    NumberConvention numbers_;
};

} // namespace quorvane
