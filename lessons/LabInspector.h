#pragma once

#include "lessons/LabFigure.h"

#include <QObject>
#include <variant>

class QCheckBox;
class QLineEdit;

namespace quorvane {

class Stage;
class StageLabel;

// What the student typed for a vector: its value, or why it cannot be taken. The numbers are
// read by TextValue, as the answer boxes read theirs; a box with no number in it, or a length
// off the scale, is refused rather than read as 0.
std::variant<Polar, QString> ReadTypedVector(const QString &first, const QString &second, bool xy);

// The selected vector's values in two boxes that take typed numbers, as magnitude and direction
// or, switched, as x and y; and its "−" toggle. Enter in a box asks for the typed value.
class LabInspector final : public QObject
{
    Q_OBJECT
public:
    // Laid out downwards from `top` in the column starting at `left`.
    LabInspector(Stage &stage, double left, double top, QObject *parent = nullptr);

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
};

} // namespace quorvane
