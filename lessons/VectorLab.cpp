/*
 * Runs an interactive lab in which up to LabFigure::mostVectors vectors are dragged or stepped
 * while their sum, arcs, components and table follow. figure_ holds the vectors and the chosen
 * display; the widgets and arrows only mirror it. Input changes figure_ first and then calls
 * refresh, which brings the stage, the table and the controls into line with it. A challenge sets
 * target_, and each refresh tests the sum against it until it is reached.
 */
#include "lessons/VectorLab.h"

#include "lessons/LabPointer.h"
#include "lessons/MultipleVectorsScene.h"
#include "lessons/VectorHandle.h"
#include "runtime/core/VectorComponents.h"
#include "runtime/stage/ValueScale.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {

namespace {

constexpr QSizeF design{11880, 7785};
// Heads and tails stay clear of the stage's edges and of the row of buttons along its top.
constexpr QRectF room{120, 720, 11640, 6945};
// Limits for a challenge: the bound given to the magnitude draw, and how many draws are tried
// before settling for a short target.
constexpr double targetLargest = 10;
constexpr int targetDraws = 100;

// Beneath the "Tails together" choice, clear of the table and the buttons along the top.
const ComponentsLayout componentsPlace{{8880, 1980, 2880, 330}, {8880, 2400, 2760, 1140}};

// Each vector's arc keeps its own radius, so arcs whose tails meet never lie on each other;
// the resultant's lies inside them all.
constexpr std::array<double, LabFigure::mostVectors> arcRadii{600, 850, 1100};
constexpr double resultantArcRadius = 400;

// Inside a short vector where its own radius would reach past its head.
double arcRadius(std::size_t index, Polar value)
{
    // Takes 0.8 of the arrow's drawn length, but never more than the vector's own radius nor less
    // than 300. For the first vector the arc stays at 600 until 0.8 of the length drops below
    // that, then shrinks with the arrow down to 300.
    return std::min(arcRadii[index], std::max(300.0, 0.8 * twipsPerUnit * value.magnitude));
}
// The 0 degree line reaches this far past the vector's arc.
constexpr double zeroLineReach = 250;

// The direction of `value` turned from the 0 degree line at `centre`.
ArcShape directionArc(QPointF centre, double radius, Polar value, const QColor &colour)
{
    // The sweep starts at 0 and equals the signed direction, so the arc and its text come from the
    // same number.
    return {centre, radius, 0, value.degrees, colour, DegreesText(value.degrees)};
}

bool sameArc(const ArcShape &a, const ArcShape &b)
{
    // The start angle is not compared because directionArc passes 0 for it every time. Exact
    // equality is enough: an unchanged vector gives the same doubles again.
    return a.centre == b.centre && a.radius == b.radius && a.sweepDegrees == b.sweepDegrees &&
           a.text == b.text && a.colour == b.colour;
}

// The side of the ring that marks the selected vector's head, in twips at the reference scale.
constexpr double handleTwips = 330;

StageLine dottedSide(const QColor &colour)
{
    // The ends are placeholders; they are set before the line is first shown.
    return {{0, 0}, {0, 0}, colour, 1, Qt::DotLine, false};
}

// An arrow at the lab's exact directions. One shorter than its head is the head alone.
void drawArrow(Arrow &arrow, QPointF tail, Polar value)
{
    const double radians = value.degrees * std::numbers::pi / 180;
    // From half a unit up, place() lays out shaft and head together. Below that the shaft is
    // shrunk to a point at the tail and the head alone spans tail to tip, so the tip still marks
    // the exact value.
    if (value.magnitude >= 0.5) {
        arrow.place(tail, value.magnitude, radians);
    } else {
        arrow.setDirection(radians);
        arrow.shaft().setEnds(tail, tail);
        arrow.head().setEnds(tail, labTip(tail, value));
    }
    arrow.show();
}

// A figure of the table: a leading space when not negative, as every number is shown.
QString tableFigure(double value)
{
    // The sign is looked for in the finished text, not in the number, so the padding agrees with
    // what is printed.
    const QString text = twoDecimals(value);
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text;
}

// Exact comparison, used to skip redrawing. The colour name is left out because an arrow's colour
// is set once, when it is added.
bool same(const LabVector &a, const LabVector &b)
{
    return a.tail == b.tail && a.value.magnitude == b.value.magnitude &&
           a.value.degrees == b.value.degrees;
}

} // namespace

VectorLab::VectorLab(Services &services, QWidget *parent)
    : StageWindow(services, QStringLiteral("frmVectorLab"), QStringLiteral("Vector Lab"), design,
                  parent),
      figure_(origin, room), table_(stage(), MultipleVectorsScene::lessonTable()),
      components_(stage(), componentsPlace,
                  {QStringLiteral("Green"), QStringLiteral("Blue"), QStringLiteral("Yellow"),
                   QStringLiteral("Red")},
                  services.showComponents),
      resultantArc_(stage(), QStringLiteral("ResultantArc"))
{
    // Beneath the arrows, as the components' lines are.
    arcs_.reserve(LabFigure::mostVectors);
    const std::array<const char *, LabFigure::mostVectors> arcNames{"GreenArc", "BlueArc",
                                                                    "YellowArc"};
    // An arc and a 0 degree line are made for every possible vector now and later only shown or
    // hidden, so adding a vector never changes what is painted over what.
    for (int index = 0; index < LabFigure::mostVectors; ++index) {
        arcs_.emplace_back(stage(), QString::fromLatin1(arcNames[std::size_t(index)]));
        zeroLines_[std::size_t(index)] =
            stage().addLine(QStringLiteral("ZeroLine"), index, dottedSide(colours::black));
    }
    addValueScale(stage(), ScaleRange::ZeroToTwenty);
    stage().addLabel(QStringLiteral("Label6"), {4320, 120, 3255, 375}, QStringLiteral("Vector Lab"),
                     headingFont(), QColor(), Qt::AlignHCenter | Qt::AlignTop);

    // Painted in this order: the sum and its construction beneath the vectors the student
    // takes hold of, so none of them is ever hidden by the red arrow that follows it.
    resultant_ = addArrow(4, 11, colours::red);
    completion_ = {addLine3(5, dottedSide(colours::black)),
                   addLine3(6, dottedSide(colours::darkGrey))};
    // Shaft and head numbers for each vector. They must not clash with 4 and 11, used by the
    // resultant, or 5 and 6, used by the completing sides.
    const std::array<std::pair<int, int>, LabFigure::mostVectors> lines{{{0, 8}, {1, 9}, {3, 10}}};
    for (int index = 0; index < LabFigure::mostVectors; ++index) {
        const auto [shaft, head] = lines[std::size_t(index)];
        arrows_[std::size_t(index)] = addArrow(shaft, head, LabFigure::colourOf(index));
    }

    // Over the drawing, beneath every control: so the buttons still take their clicks.
    pointer_ = new LabPointer(stage(), figure_);
    stage().place(pointer_, {0, 0, design.width(), design.height()});
    // The check box was made with components_, before the pointer layer, so it would lie under
    // that layer and lose its clicks. The buttons made further down land on top by themselves.
    components_.checkBox()->raise();
    for (int index = 0; index < LabFigure::mostVectors; ++index) {
        auto *handle = new VectorHandle(index, pointer_);
        handle->setObjectName(QStringLiteral("vector%1").arg(index + 1));
        connect(handle, &VectorHandle::stepRequested, this, &VectorLab::step);
        handles_[std::size_t(index)] = handle;
    }
    // Grabbing a vector with the mouse also gives its handle the keyboard focus, so keys pressed
    // next go to that same vector.
    connect(pointer_, &LabPointer::grabbed, this,
            [this](int index) { handle(index)->setFocus(Qt::MouseFocusReason); });
    connect(pointer_, &LabPointer::moved, this, [this] { refresh(); });
    // A resize leaves the figure as it was, but the handles are placed in pixels and have to be
    // worked out again.
    connect(pointer_, &LabPointer::resized, this, [this] { placeHandles(); });

    add_ = stage().addButton(QStringLiteral("cmdAdd"), {240, 120, 1455, 495}, "Add vector");
    remove_ =
        stage().addButton(QStringLiteral("cmdRemove"), {1800, 120, 1575, 495}, "Remove vector");
    auto *challenge =
        stage().addButton(QStringLiteral("cmdChallenge"), {8640, 120, 1335, 495}, "Challenge");
    connect(add_, &QPushButton::clicked, this, [this] {
        // A refused change returns false and leaves nothing to redraw.
        if (figure_.add())
            refresh();
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        if (figure_.remove())
            refresh();
    });
    connect(challenge, &QPushButton::clicked, this, &VectorLab::startChallenge);
    // The components table comes or goes beneath the arc labels: they find their places again.
    connect(components_.checkBox(), &QCheckBox::toggled, this, [this] { drawArcs(true); });

    const std::array<std::pair<const char *, const char *>, 3> displays{{
        {"optHeadToTail", "Head to tail"},
        {"optParallelogram", "Parallelogram"},
        {"optTailsTogether", "Tails together, no sum"},
    }};
    // The position in this list is cast to SumDisplay and also indexes displays_, so the entries
    // must keep the order of the enum.
    for (std::size_t which = 0; which < displays.size(); ++which) {
        auto *option = new QRadioButton(QString::fromLatin1(displays[which].second));
        option->setObjectName(QString::fromLatin1(displays[which].first));
        stage().place(option, {8880, 840 + 360 * double(which), 2880, 330});
        const auto display = static_cast<SumDisplay>(which);
        // Switching choices makes the button going off emit toggled as well; only the one coming
        // on may choose.
        connect(option, &QRadioButton::toggled, this, [this, display](bool on) {
            if (on)
                choose(display);
        });
        displays_[which] = option;
    }

    challenge_ = stage().addLabel(QStringLiteral("lblChallenge"), {240, 3600, 3615, 1335}, {});
    challenge_->hide();

    addDirectionsMenu();
    addExitMenu();
    // Has to follow the creation of the buttons, options and challenge label, since refresh
    // reaches them all.
    refresh();
}

bool VectorLab::reaches(Polar sum, Polar target)
{
    // The magnitude may be off by 2 percent of the target and the direction by 2 degrees either
    // way: a target of 5 accepts about 4.9 to 5.1. The difference passes through normalDegrees so
    // that directions on either side of the wrap count as close.
    return std::abs(sum.magnitude - target.magnitude) <= 0.02 * target.magnitude &&
           std::abs(normalDegrees(sum.degrees - target.degrees)) <= 2;
}

void VectorLab::choose(SumDisplay display)
{
    // A display that cannot be shown leaves the choice as it was.
    figure_.setDisplay(display);
    // Needed even after a refusal: the clicked option is already checked, and updateControls moves
    // the check back to the display in force.
    refresh();
}

void VectorLab::step(int index, double magnitudeStep, double degreeStep)
{
    const Polar now = figure_.vectors().at(std::size_t(index)).value;
    // Rounding after each step stops small binary errors from piling up and brings a dragged value
    // onto hundredths: 3.14159 stepped by 0.1 becomes 3.24.
    const auto hundredths = [](double value) { return std::round(value * 100) / 100; };
    // The length stops at 0 and at LabFigure::longest, so stepping down cannot turn a vector round
    // through a negative magnitude.
    const Polar next{std::clamp(hundredths(now.magnitude + magnitudeStep), 0.0, LabFigure::longest),
                     hundredths(now.degrees + degreeStep)};
    if (figure_.setValue(index, next))
        refresh();
}

void VectorLab::startChallenge()
{
    // Drawn again until the resultant asked for can be drawn on the stage from the origin.
    Polar wanted;
    for (int draw = 0; draw < targetDraws; ++draw) {
        // std::max keeps the bound at 1 or more even when the table reports no angles.
        const int index = services_.random.wholeNumber(std::max(1, services_.angles.angleCount));
        wanted = {double(services_.random.wholeNumber(int(targetLargest))),
                  normalDegrees(services_.angles(index))};
        if (figure_.canReach(wanted))
            break;
        // Matters only after the last draw, since an earlier value is replaced at the top of the
        // loop. If every draw fails, the target is magnitude 1 in the last direction drawn.
        wanted.magnitude = 1;
    }
    target_ = wanted;
    tell(QStringLiteral("Challenge: make the resultant magnitude %1, direction %2 degrees.")
             .arg(twoDecimals(wanted.magnitude), twoDecimals(wanted.degrees)));
    // The figure may already meet the new target; the reached message then replaces the challenge
    // at once.
    checkChallenge();
}

// The one place that carries figure_ to the screen, called after each change, including every move
// of a drag. Arrows, arcs and table captions are compared with what is already shown and left
// alone if equal, which keeps that cheap. The challenge comes last, so its message follows the
// finished picture.
void VectorLab::refresh()
{
    drawVectors();
    drawSum();
    showComponents();
    drawArcs();
    placeHandles();
    writeTable();
    updateControls();
    checkChallenge();
}

// drawn_ remembers what each arrow last showed, and an empty entry means the arrow is hidden.
// Hiding an arrow must therefore also reset its entry, or the same vector added again would be
// skipped as already drawn.
void VectorLab::drawVectors()
{
    const auto &vectors = figure_.vectors();
    for (std::size_t index = 0; index < arrows_.size(); ++index) {
        std::optional<LabVector> &drawn = drawn_[index];
        if (index >= vectors.size()) {
            if (drawn)
                arrows_[index].hide();
            drawn.reset();
            continue;
        }
        if (drawn && same(*drawn, vectors[index]))
            continue;
        drawArrow(arrows_[index], vectors[index].tail, vectors[index].value);
        drawn = vectors[index];
    }
}

// drawnSum_ plays the same part for the red arrow as drawn_ does for the vectors. The completing
// sides need no such copy, as their own ends and visibility are checked.
void VectorLab::drawSum()
{
    const bool parallelogram = figure_.display() == SumDisplay::Parallelogram;
    if (!figure_.showsSum()) {
        if (drawnSum_)
            resultant_.hide();
        drawnSum_.reset();
    } else {
        const Polar sum = figure_.sum();
        if (!drawnSum_ || drawnSum_->magnitude != sum.magnitude ||
            drawnSum_->degrees != sum.degrees) {
            drawArrow(resultant_, figure_.origin(), sum);
            drawnSum_ = sum;
        }
    }
    if (!parallelogram) {
        for (LineRef line : completion_) {
            if (line.visible())
                line.hide();
        }
        return;
    }
    // The sides that close the figure: from each head, parallel to the other vector.
    const auto &vectors = figure_.vectors();
    // The far corner is the tip of the sum, so a line from either head to it equals the other
    // vector. With heads at (3, 0) and (0, 4) from the origin, both sides end at (3, 4). The loop
    // reads vectors 0 and 1, so this display needs at least two.
    const QPointF corner = figure_.sumTip();
    for (std::size_t side = 0; side < completion_.size(); ++side) {
        const QPointF head = labTip(figure_.origin(), vectors[side].value);
        LineRef line = completion_[side];
        if (line.visible() && line.p1() == head && line.p2() == corner)
            continue;
        line.setEnds(head, corner);
        line.show();
    }
}

// `again` redraws arcs whose shape has not changed, for when something around them has moved and
// only their labels need a new place.
void VectorLab::drawArcs(bool again)
{
    const auto show = [again](AngleArc &arc, const std::optional<ArcShape> &shape) {
        if (!shape) {
            if (arc.visible())
                arc.hide();
        } else if (again || !arc.visible() || !sameArc(arc.shape(), *shape)) {
            arc.show(*shape);
        }
    };
    const auto &vectors = figure_.vectors();
    for (std::size_t index = 0; index < arcs_.size(); ++index) {
        // A vector of no length has no direction to see.
        std::optional<ArcShape> shape;
        if (index < vectors.size() && vectors[index].value.magnitude > 0)
            shape = directionArc(vectors[index].tail, arcRadius(index, vectors[index].value),
                                 vectors[index].value, LabFigure::colourOf(int(index)));
        LineRef zero = zeroLines_[index];
        if (shape) {
            // At its full radius of 600 the first vector's line runs 850 twips to the right of the
            // tail. It is shown and hidden with the arc, which would have nothing to be measured
            // from without it.
            const QPointF end = shape->centre + QPointF(shape->radius + zeroLineReach, 0);
            if (!zero.visible() || zero.p1() != shape->centre || zero.p2() != end) {
                zero.setEnds(shape->centre, end);
                zero.show();
            }
        } else if (zero.visible()) {
            zero.hide();
        }
        show(arcs_[index], shape);
    }
    std::optional<ArcShape> sum;
    // Vectors that cancel leave a sum of no length, which gets no arc, just like a single vector
    // of magnitude 0.
    if (figure_.showsSum() && figure_.sum().magnitude > 0)
        sum = directionArc(figure_.origin(), resultantArcRadius, figure_.sum(), colours::red);
    show(resultantArc_, sum);
}

void VectorLab::showComponents()
{
    std::vector<Components> parts;
    std::vector<PlacedVector> placed;
    for (const LabVector &vector : figure_.vectors()) {
        const Components part =
            ComponentsOf(vector.value.magnitude, vector.value.degrees * std::numbers::pi / 180);
        parts.push_back(part);
        // placed.size() is read before the push, so it is the index of the current vector and
        // picks its colour.
        placed.push_back({vector.tail, part, LabFigure::colourOf(int(placed.size()))});
    }
    // Summed from the vectors alone; the resultant joins `placed` only afterwards, so it is never
    // counted into itself.
    const ComponentSet set = SumOf(parts);
    // The red triangle only where the red arrow is drawn.
    if (figure_.showsSum())
        placed.push_back({figure_.origin(), set.resultant, colours::red});
    components_.showSolution(set, placed);
}

void VectorLab::placeHandles()
{
    // The ring scales with the stage but stays at least 18 pixels wide, so it can still be taken
    // hold of in a small window.
    const double side = std::max(18.0, handleTwips * stage().pixelsPerTwip());
    for (int index = 0; index < LabFigure::mostVectors; ++index) {
        VectorHandle *handle = handles_[std::size_t(index)];
        if (index >= figure_.count()) {
            handle->hide();
            continue;
        }
        const LabVector &vector = figure_.vectors()[std::size_t(index)];
        QRectF ring(0, 0, side, side);
        // tip() is a stage position, while the handle's geometry is measured from pointer_, so the
        // layer's own offset is taken off.
        ring.moveCenter(stage().toPixels(figure_.tip(index)) - QPointF(pointer_->pos()));
        const QRect placed = ring.toAlignedRect();
        if (handle->geometry() != placed)
            handle->setGeometry(placed);
        handle->describe(vector.colourName, vector.value.magnitude, vector.value.degrees);
        handle->show();
    }
}

void VectorLab::writeTable()
{
    const auto &vectors = figure_.vectors();
    QStringList names;
    QStringList magnitudes;
    QStringList directions;
    // Runs over every possible vector, not just those present. Missing ones get a blank cell,
    // which keeps the three columns level and Red on the fourth row.
    for (std::size_t row = 0; row < std::size_t(LabFigure::mostVectors); ++row) {
        const bool present = row < vectors.size();
        names.append(present ? QStringLiteral("   ") + vectors[row].colourName
                             : QStringLiteral(" "));
        magnitudes.append(present ? tableFigure(vectors[row].value.magnitude)
                                  : QStringLiteral(" "));
        directions.append(present ? tableFigure(vectors[row].value.degrees) : QStringLiteral(" "));
    }
    names.append(QStringLiteral("   Red"));
    const Polar sum = figure_.sum();
    magnitudes.append(figure_.showsSum() ? tableFigure(sum.magnitude) : QStringLiteral(" "));
    directions.append(figure_.showsSum() ? tableFigure(sum.degrees) : QStringLiteral(" "));

    const auto write = [](StageLabel *column, const QString &caption) {
        if (column->caption() != caption)
            column->setCaption(caption);
    };
    write(table_.vectors(),
          tableColumn(QStringLiteral("   Vector"), QStringLiteral("   (Color)"), names));
    write(table_.magnitudes(),
          tableColumn(QStringLiteral("Magnitude"), QStringLiteral("(Relative)"), magnitudes));
    write(table_.directions(),
          tableColumn(QStringLiteral("Direction"), QStringLiteral("(Degrees)"), directions));
}

void VectorLab::updateControls()
{
    add_->setEnabled(figure_.count() < LabFigure::mostVectors);
    remove_->setEnabled(figure_.count() > 1);
    displays_[std::size_t(SumDisplay::Parallelogram)]->setEnabled(
        LabFigure::offersParallelogram(figure_.count()));
    // The figure decides which option is checked, not the last click, since the display may have
    // changed or refused to change.
    QRadioButton *shown = displays_[std::size_t(figure_.display())];
    if (!shown->isChecked()) {
        // Without the blocker, setChecked would emit toggled, and choose would call refresh again
        // from inside refresh. The option that goes off may still emit, but its handler ignores
        // that.
        const QSignalBlocker quiet(shown);
        shown->setChecked(true);
    }
}

void VectorLab::checkChallenge()
{
    // The sum is tested even when the current display does not draw it.
    if (!target_ || !reaches(figure_.sum(), *target_))
        return;
    const Polar sum = figure_.sum();
    // Cleared so that the success is told once; later moves are not tested until a new challenge
    // is set.
    target_.reset();
    tell(QStringLiteral("Reached! The resultant is magnitude %1, direction %2 degrees.")
             .arg(twoDecimals(sum.magnitude), twoDecimals(sum.degrees)));
}

void VectorLab::tell(const QString &text)
{
    challenge_->setCaption(text);
    challenge_->show();
    // Changing a caption does not by itself make a screen reader speak, so an alert is raised for
    // the label. The label is shown first, so the alert refers to something visible.
    QAccessibleEvent said(challenge_, QAccessible::Alert);
    QAccessible::updateAccessibility(&said);
}

} // namespace quorvane
