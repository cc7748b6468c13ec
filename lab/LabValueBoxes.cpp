/*
 * Shows one vector's drawn value in two text boxes and turns what is typed there back into a
 * vector. show() keeps a copy of the vector and fills the boxes from it; Enter runs take(), which
 * reads both boxes and emits either typed or refused. Nothing here changes the figure: whoever
 * hears the signals does that and calls show() again with the result. The boxes' modified flags
 * decide whether a later show() may overwrite them, so code that writes or takes the text must
 * keep them right.
 */
#include "lab/LabValueBoxes.h"

#include "lab/LabNumbers.h"
#include "runtime/canvas/Stage.h"
#include "runtime/canvas/StageLabel.h"
#include "runtime/core/Geometry.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <cmath>
#include <numbers>

namespace quorvane {

namespace {

constexpr double rowHeight = 330;
// Leaves 15 between one row and the next.
constexpr double rowPitch = 345;
constexpr double nameWidth = 1680;
constexpr double boxWidth = 1440;
constexpr double switchWidth = (nameWidth + boxWidth) / 2;

// Whether the text begins with a number, with a separator the convention reads. Read as a
// number, an empty box or a word is 0, and the lab must not shrink an arrow to nothing because
// of a slip of the keyboard.
bool startsWithNumber(const QString &text, const NumberConvention &numbers)
{
    // An optional sign, then a digit, a separator with a digit after it, or the start of an &H or
    // &O figure. "3 cm" passes and "-" fails. Only the beginning is tested; the rest is left to
    // ReadTypedNumber.
    const QRegularExpression number(QStringLiteral(R"(^[\s]*[+-]?[\s]*(\d|[%1][\s]*\d|&[HhOo]))")
                                        .arg(QRegularExpression::escape(numbers.decimalsRead)));
    return number.match(text).hasMatch();
}

} // namespace

std::variant<Polar, QString> ReadTypedVector(const QString &first, const QString &second, bool xy,
                                             const NumberConvention &numbers)
{
    if (!startsWithNumber(first, numbers) || !startsWithNumber(second, numbers))
        return xy ? LabValueBoxes::tr("Type a number for x and for y.")
                  : LabValueBoxes::tr("Type a number for the magnitude and for the direction.");
    const auto firstRead = ReadTypedNumber(first, numbers);
    const auto secondRead = ReadTypedNumber(second, numbers);
    // The first box's message wins when both fail. The std::get calls below need this check, as
    // they throw on a variant holding a message.
    for (const auto *read : {&firstRead, &secondRead}) {
        if (const auto *why = std::get_if<QString>(read))
            return *why;
    }
    const double a = std::get<double>(firstRead);
    const double b = std::get<double>(secondRead);
    // Needed before the range check, since a NaN compares false with both limits and would slip
    // through it.
    if (!std::isfinite(a) || !std::isfinite(b))
        return LabValueBoxes::tr("That number is too large.");
    // x = -3 and y = 4 give magnitude 5 and about 126.87 degrees. Zero length is given direction 0
    // outright, because atan2 answers 180 degrees for a y of 0 and an x of negative zero.
    const Polar value = xy ? Polar{std::hypot(a, b),
                                   a == 0 && b == 0 ? 0 : std::atan2(b, a) * 180 / std::numbers::pi}
                           : Polar{a, normalDegrees(b)};
    // Both ends, 0 and 20, are accepted. A negative magnitude is refused, not read as the opposite
    // direction.
    if (value.magnitude < 0 || value.magnitude > LabFigure::longest)
        return LabValueBoxes::tr("The magnitude must be from 0 to 20.");
    // atan2 can return -180 for a y of negative zero; this brings it to 180, within the range the
    // figure uses.
    return Polar{value.magnitude, normalDegrees(value.degrees)};
}

LabValueBoxes::LabValueBoxes(Stage &stage, double left, double top, const NumberConvention &numbers,
                             QObject *parent)
    : QObject(parent), numbers_(numbers)
{
    const double width = nameWidth + boxWidth;
    title_ = stage.addLabel(QStringLiteral("lblSelected"), {left, top, width, rowHeight}, {});
    // Level with the boxes they name.
    const Qt::Alignment level = Qt::AlignLeft | Qt::AlignVCenter;
    firstName_ =
        stage.addLabel(QStringLiteral("lblFirstValue"),
                       {left, top + rowPitch, nameWidth, rowHeight}, {}, {}, QColor(), level);
    secondName_ =
        stage.addLabel(QStringLiteral("lblSecondValue"),
                       {left, top + 2 * rowPitch, nameWidth, rowHeight}, {}, {}, QColor(), level);
    first_ = stage.addTextBox(QStringLiteral("txtFirstValue"),
                              {left + nameWidth, top + rowPitch, boxWidth, rowHeight}, {});
    second_ = stage.addTextBox(QStringLiteral("txtSecondValue"),
                               {left + nameWidth, top + 2 * rowPitch, boxWidth, rowHeight}, {});
    // The two switches share a row: the column has no height to spare.
    xy_ = new QCheckBox(tr("Type x and y"));
    xy_->setObjectName(QStringLiteral("chkTypeXY"));
    stage.place(xy_, {left, top + 3 * rowPitch, switchWidth, rowHeight});
    negate_ = new QCheckBox(tr("Negative (\u2212)"));
    negate_->setObjectName(QStringLiteral("chkNegative"));
    stage.place(negate_, {left + switchWidth, top + 3 * rowPitch, width - switchWidth, rowHeight});

    for (QLineEdit *box : {first_, second_})
        connect(box, &QLineEdit::returnPressed, this, &LabValueBoxes::take);
    // Rewrites from the stored vector, not from the text, so typing not yet entered is dropped
    // when the switch changes.
    connect(xy_, &QCheckBox::toggled, this, [this] { writeBoxes(shown_); });
    connect(negate_, &QCheckBox::toggled, this,
            [this](bool on) { emit negationChosen(index_, on); });
}

void LabValueBoxes::show(int index, const LabVector &vector)
{
    // Compared before index_ is overwritten, or a change of vector would go unnoticed.
    const bool another = index != index_;
    index_ = index;
    shown_ = vector;
    title_->setCaption(vector.fixed ? tr("Selected: %1 (fixed)").arg(vector.name())
                                    : tr("Selected: %1").arg(vector.name()));
    negate_->setEnabled(!vector.fixed);
    if (negate_->isChecked() != vector.negated) {
        // Without the blocker, setChecked would emit toggled and send negationChosen as if the
        // student had made the choice.
        const QSignalBlocker quiet(negate_);
        negate_->setChecked(vector.negated);
    }
    for (QLineEdit *box : {first_, second_})
        box->setReadOnly(vector.fixed);
    // What the student is in the middle of typing stays until Enter or another vector.
    if (another || !(first_->isModified() || second_->isModified()))
        writeBoxes(vector);
}

// Works from the drawn value, so a negated vector shows its turned direction, matching what typed
// sends back. With x and y chosen, magnitude 10 at 30 degrees reads as 8.66 and 5.
void LabValueBoxes::writeBoxes(const LabVector &vector)
{
    const bool xy = xy_->isChecked();
    const Polar drawn = vector.drawn();
    const QString name = vector.name();
    firstName_->setCaption(xy ? QStringLiteral("x") : tr("Magnitude"));
    secondName_->setCaption(xy ? QStringLiteral("y") : tr("Direction"));
    //: A box's name for a screen reader: the vector's colour, then the value it holds.
    const QString boxName = tr("%1 %2");
    // Set after the captions, because the names are built from them.
    first_->setAccessibleName(boxName.arg(name, firstName_->caption()));
    second_->setAccessibleName(boxName.arg(name, secondName_->caption()));
    const double radians = ExactRadians(drawn.degrees);
    const double a = xy ? drawn.magnitude * std::cos(radians) : drawn.magnitude;
    const double b = xy ? drawn.magnitude * std::sin(radians) : drawn.degrees;
    first_->setText(LabDecimals(a, numbers_));
    second_->setText(LabDecimals(b, numbers_));
    // Figures written here do not count as typing, so the next show() may replace them.
    first_->setModified(false);
    second_->setModified(false);
}

void LabValueBoxes::take()
{
    const auto read = ReadTypedVector(first_->text(), second_->text(), xy_->isChecked(), numbers_);
    if (const auto *why = std::get_if<QString>(&read)) {
        emit refused(*why);
        return;
    }
    // Cleared before the signal, so a show() made in answer can rewrite the boxes with the value
    // as it was taken. A refused entry returns above with its flags still set, and its text stays
    // for correction.
    first_->setModified(false);
    second_->setModified(false);
    emit typed(index_, std::get<Polar>(read));
}

} // namespace quorvane
