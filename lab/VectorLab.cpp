#include "lab/VectorLab.h"

#include "lab/LabNumbers.h"
#include "lab/LabPointer.h"
#include "lab/LabValueBoxes.h"
#include "lab/VectorHandle.h"
#include "runtime/canvas/TextPlacement.h"
#include "runtime/canvas/ValueScale.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/VectorComponents.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace quorvane {

namespace {

constexpr QSizeF design{11880, 7785};
// The column of controls down the right side, top to bottom: the arrangement, the table of the
// vectors, the selected vector's values, the components and the last message. It starts a gap
// to the right of the drawing and ends above the scale's ticks.
constexpr double controlColumn = 8640;
constexpr double columnWidth = 3120;
constexpr double rowHeight = 330;
constexpr double rowPitch = 345;
constexpr double arrangementTop = 765;
constexpr double tableTop = arrangementTop + 2 * rowPitch + 15;
constexpr double tableHeight = 1080;
constexpr double valuesTop = tableTop + tableHeight + 30;
constexpr double componentsTop = valuesTop + 4 * rowPitch + 30;
// The components table's five lines need a little more height than the table of the vectors:
// its columns wrap, and a column that ran past its foot would shrink its text.
constexpr double componentsHeight = tableHeight + 60;
constexpr double messageTop = componentsTop + rowPitch + 15 + componentsHeight + 15;
// Heads stay a little inside the drawing area, so an arrowhead's width stays in it too.
constexpr QRectF room = VectorLab::drawingArea.adjusted(120, 120, -120, -120);
constexpr QSizeF targetLabelSize{2160, 330};
// Between the target's head and its words, in units of the scale.
constexpr double targetLabelGap = 0.25;

// A change of arrangement slides the arrows this long, in milliseconds.
constexpr int slideTime = 300;

// What the hint line suggests, in order; each is passed once the student has done it.
enum HintStep
{
    HintHead,
    HintShaft,
    HintAdd,
    HintMode,
    HintType,
    HintNegate,
    HintChallenge,
    HintsDone
};

QString hintText(int step)
{
    switch (step) {
    case HintHead:
        return VectorLab::tr("Try: drag Green's pink head to turn and stretch it.");
    case HintShaft:
        return VectorLab::tr("Try: drag a shaft to move the vectors. Hold Shift for fine steps.");
    case HintAdd:
        return VectorLab::tr("Try: press Add vector, and watch the red resultant.");
    case HintMode:
        return VectorLab::tr("Try: choose Parallelogram or Tails together on the right.");
    case HintType:
        return VectorLab::tr("Try: type a magnitude and a direction, then press Enter.");
    case HintNegate:
        return VectorLab::tr("Try: tick Negative to subtract the selected vector.");
    case HintChallenge:
        return VectorLab::tr("Try: press Challenge and reach the target.");
    default:
        return VectorLab::tr("Press Reset to start again.");
    }
}

// Beneath the selected vector's values, as wide as the table of the vectors.
const ComponentsLayout componentsPlace{
    {controlColumn, componentsTop, columnWidth, rowHeight},
    {controlColumn, componentsTop + rowPitch + 15, columnWidth, componentsHeight}};
static_assert(VectorLab::controlPanel.left() == VectorLab::drawingArea.right(),
              "the drawing ends where the column's face starts");
static_assert(messageTop + 2 * rowHeight <= VectorLab::controlPanel.bottom(),
              "the message fits on the column's face");

// Each vector's arc keeps its own radius, so arcs whose tails meet never lie on each other;
// the resultant's lies inside them all.
constexpr std::array<double, LabFigure::mostVectors> arcRadii{600, 850, 1100};
constexpr double resultantArcRadius = 400;
// Arcs that turn from one point, or points this close, lie at least this far apart, however
// alike their vectors: as far as the stage itself keeps arcs apart, so it never has to push one
// further out, past the room its tail was given.
constexpr double arcSpacing = 180;
constexpr double samePoint = 30;
// No smaller than the stage draws any arc, for its label's sake.
constexpr double smallestArcRadius = 360;

// Inside a short vector where its own radius would reach past its head.
double arcRadius(std::size_t index, Polar value)
{
    return std::min(arcRadii[index],
                    std::max(smallestArcRadius, 0.8 * twipsPerUnit * value.magnitude));
}
// The 0 degree line reaches this far past the vector's arc.
constexpr double zeroLineReach = 250;
// The largest an arc can grow, spaced out, with its 0 degree line: a tail stays this far inside
// the drawing area, so the arcs around it do too. Leftwards, upwards and downwards an arc reaches
// its radius; to the right the 0 degree line reaches further, and stops short of the column's
// face by as much as a head does, so its last pixel never lies on it.
constexpr double arcReach = 1100;
constexpr double columnGap = 120;
constexpr QRectF tailRoom = VectorLab::drawingArea.adjusted(
    arcReach, arcReach, -arcReach - zeroLineReach - columnGap, -arcReach);

// The direction of `value` turned from the 0 degree line at `centre`.
ArcShape directionArc(QPointF centre, double radius, Polar value, const QColor &colour,
                      const NumberConvention &numbers)
{
    return {centre, radius, 0, value.degrees, colour, LabDegrees(value.degrees, numbers)};
}

bool sameArc(const ArcShape &a, const ArcShape &b)
{
    return a.centre == b.centre && a.radius == b.radius && a.sweepDegrees == b.sweepDegrees &&
           a.text == b.text && a.colour == b.colour;
}

// The side of the ring that marks the selected vector's head, in twips at the reference scale.
constexpr double handleTwips = 330;

StageLine dottedSide(const QColor &colour)
{
    return {{0, 0}, {0, 0}, colour, 1, Qt::DotLine, false};
}

// An arrow at the lab's exact directions. One shorter than its head is the head alone.
void drawArrow(Arrow &arrow, QPointF tail, Polar value)
{
    const double radians = ExactRadians(value.degrees);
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
QString tableFigure(double value, const NumberConvention &numbers)
{
    const QString text = LabDecimals(value, numbers);
    return FigureText(text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text, numbers);
}

} // namespace

VectorLab::VectorLab(Services &services, QWidget *parent)
    : StageWindow(services, QStringLiteral("frmVectorLab"), tr("Vector Lab"), design, parent),
      numbers_(StudentNumbers(services)), red_(tr("Red")),
      targetPattern_(tr("Target %1 at %2", "the challenge's target: magnitude at direction")),
      figure_(origin, room, tailRoom),
      table_(stage(), {controlColumn, tableTop, columnWidth, tableHeight}),
      components_(stage(), componentsPlace,
                  {QCoreApplication::translate("LabFigure", "Green"),
                   QCoreApplication::translate("LabFigure", "Blue"),
                   QCoreApplication::translate("LabFigure", "Yellow"), red_},
                  services.showComponents, numbers_),
      resultantArc_(stage(), QStringLiteral("ResultantArc"))
{
    // Lowest of all: the controls, the components table and every face above it.
    StageLabel *panel = stage().addLabel(
        QStringLiteral("ControlPanel"),
        {controlPanel.left(), controlPanel.top(), controlPanel.width(), controlPanel.height()}, {},
        {}, colours::lightYellow);
    panel->setAccessibleName(tr("Controls"));
    panel->lower();
    // Beneath the arrows, as the components' lines are.
    arcs_.reserve(LabFigure::mostVectors);
    const std::array<const char *, LabFigure::mostVectors> arcNames{"GreenArc", "BlueArc",
                                                                    "YellowArc"};
    for (int index = 0; index < LabFigure::mostVectors; ++index) {
        arcs_.emplace_back(stage(), QString::fromLatin1(arcNames[std::size_t(index)]));
        zeroLines_[std::size_t(index)] =
            stage().addLine(QStringLiteral("ZeroLine"), index, dottedSide(colours::black));
    }
    addValueScale(stage(), ScaleRange::ZeroToTwenty);
    stage().addLabel(QStringLiteral("Label6"), {4320, 120, 3255, 375}, tr("Vector Lab"),
                     headingFont(), QColor(), Qt::AlignHCenter | Qt::AlignTop);

    // Painted in this order: the sum and its construction beneath the vectors the student
    // takes hold of, so none of them is ever hidden by the red arrow that follows it.
    resultant_ = addArrow(4, 11, colours::red);
    completion_ = {addLine3(5, dottedSide(colours::black)),
                   addLine3(6, dottedSide(colours::darkGrey))};
    const std::array<std::pair<int, int>, LabFigure::mostVectors> lines{{{0, 8}, {1, 9}, {3, 10}}};
    for (int index = 0; index < LabFigure::mostVectors; ++index) {
        const auto [shaft, head] = lines[std::size_t(index)];
        arrows_[std::size_t(index)] = addArrow(shaft, head, LabFigure::colourOf(index));
        negatives_[std::size_t(index)] =
            Arrow(stage().addLine(QStringLiteral("NegativeShaft"), index,
                                  arrowLine(LabFigure::colourOf(index), Qt::DashLine)),
                  stage().addLine(QStringLiteral("NegativeHead"), index,
                                  arrowLine(colours::magenta, Qt::DashLine)));
    }
    // The target lies beneath everything the student moves: a faint outline to aim at.
    targetArrow_ = Arrow(
        stage().addLine(QStringLiteral("TargetShaft"), 0, arrowLine(colours::grey, Qt::DotLine)),
        stage().addLine(QStringLiteral("TargetHead"), 0, arrowLine(colours::grey, Qt::DotLine)));
    targetArrow_.hide();

    // Over the drawing, beneath every control: so the buttons still take their clicks.
    pointer_ = new LabPointer(stage(), figure_);
    stage().place(pointer_, {0, 0, design.width(), design.height()});
    components_.checkBox()->raise();
    for (int index = 0; index < LabFigure::mostVectors; ++index) {
        auto *handle = new VectorHandle(index, numbers_, pointer_);
        handle->setObjectName(QStringLiteral("vector%1").arg(index + 1));
        connect(handle, &VectorHandle::stepRequested, this, &VectorLab::step);
        handles_[std::size_t(index)] = handle;
    }
    connect(pointer_, &LabPointer::grabbed, this, [this](int index) {
        handle(index)->setFocus(Qt::MouseFocusReason);
        select(index);
        draggedSinceGrab_ = false;
    });
    connect(pointer_, &LabPointer::moved, this, [this] {
        draggedSinceGrab_ = true;
        refresh();
    });
    connect(pointer_, &LabPointer::released, this, [this](int) {
        if (draggedSinceGrab_)
            moved(pointer_->lastPart() == LabPointer::Part::Head ? HintHead : HintShaft);
    });
    connect(pointer_, &LabPointer::resized, this, [this] { placeHandles(); });

    add_ = stage().addButton(QStringLiteral("cmdAdd"), {240, 120, 1455, 495}, tr("Add vector"));
    remove_ =
        stage().addButton(QStringLiteral("cmdRemove"), {1800, 120, 1575, 495}, tr("Remove vector"));
    challengeButton_ =
        stage().addButton(QStringLiteral("cmdChallenge"), {8640, 120, 1335, 495}, tr("Challenge"));
    auto *resetButton =
        stage().addButton(QStringLiteral("cmdReset"), {10080, 120, 1335, 495}, tr("Reset"));
    connect(resetButton, &QPushButton::clicked, this, &VectorLab::reset);
    connect(add_, &QPushButton::clicked, this, [this] {
        if (figure_.add()) {
            refresh();
            moved(HintAdd);
        } else {
            tell(tr("No room for another vector here: shorten or move the vectors first."));
        }
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        if (figure_.remove())
            refresh();
    });
    connect(challengeButton_, &QPushButton::clicked, this, &VectorLab::startChallenge);
    // The components table comes or goes beneath the arc labels: they find their places again.

    // Two choices side by side, the longest beneath them.
    const double half = columnWidth / 2 - 120;
    const std::array<std::tuple<const char *, const char *, TwipRect>, 3> displays{{
        {"optHeadToTail",
         QT_TR_NOOP("Head to tail"),
         {controlColumn, arrangementTop, half, rowHeight}},
        {"optParallelogram",
         QT_TR_NOOP("Parallelogram"),
         {controlColumn + half, arrangementTop, columnWidth - half, rowHeight}},
        {"optTailsTogether",
         QT_TR_NOOP("Tails together, no sum"),
         {controlColumn, arrangementTop + rowPitch, columnWidth, rowHeight}},
    }};
    for (std::size_t which = 0; which < displays.size(); ++which) {
        const auto &[name, text, place] = displays[which];
        auto *option = new QRadioButton(tr(text));
        option->setObjectName(QString::fromLatin1(name));
        stage().place(option, place);
        const auto display = static_cast<SumDisplay>(which);
        connect(option, &QRadioButton::toggled, this, [this, display](bool on) {
            if (on)
                choose(display);
        });
        displays_[which] = option;
    }

    challenge_ = stage().addLabel(QStringLiteral("lblChallenge"),
                                  {controlColumn, messageTop, columnWidth, 2 * rowHeight}, {});
    challenge_->hide();
    targetLabel_ = stage().addLabel(QStringLiteral("lblTarget"),
                                    {0, 0, targetLabelSize.width(), targetLabelSize.height()}, {});
    targetLabel_->hide();

    valueBoxes_ = new LabValueBoxes(stage(), controlColumn, valuesTop, numbers_, this);
    connect(valueBoxes_, &LabValueBoxes::typed, this, &VectorLab::typeValue);
    connect(valueBoxes_, &LabValueBoxes::negationChosen, this, &VectorLab::negate);
    connect(valueBoxes_, &LabValueBoxes::refused, this, &VectorLab::tell);
    for (int index = 0; index < LabFigure::mostVectors; ++index) {
        VectorHandle *each = handles_[std::size_t(index)];
        connect(each, &VectorHandle::selected, this, [this, index] { select(index); });
    }

    // Beneath the scale's figures, beside its title: bold, to be read across a classroom.
    hint_ = stage().addLabel(QStringLiteral("lblHint"), {240, 7335, 3960, 450}, {},
                             {QStringLiteral("MS Sans Serif"), 9.75, true, false, false});
    hint_->setWordWrap(true);
    showHints_ = new QCheckBox(tr("Show hints"));
    showHints_->setObjectName(QStringLiteral("chkHints"));
    showHints_->setChecked(true);
    stage().place(showHints_, {controlColumn, 7380, 2880, 330});
    connect(showHints_, &QCheckBox::toggled, this, [this] { showHint(); });
    // The keys go down the column as it reads: "Show components" comes after the selected
    // vector's switches, though it is made first.
    setTabOrder(valueBoxes_->negateChoice(), components_.checkBox());
    setTabOrder(components_.checkBox(), showHints_);

    slide_ = new QVariantAnimation(this);
    slide_->setDuration(slideTime);
    slide_->setStartValue(0.0);
    slide_->setEndValue(1.0);
    slide_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(slide_, &QVariantAnimation::valueChanged, this, [this] { refresh(); });
    connect(slide_, &QVariantAnimation::finished, this, [this] {
        slideFrom_.clear();
        refresh();
    });

    addDirectionsMenu(QStringLiteral("frmLabDirections"));
    addExitMenu();
    showHint();
    refresh();
}

QPointF VectorLab::shownTail(int index) const
{
    const QPointF tail = figure_.vectors().at(std::size_t(index)).tail;
    if (slideFrom_.size() <= std::size_t(index))
        return tail;
    const double part = slide_->currentValue().toDouble();
    return slideFrom_[std::size_t(index)] + (tail - slideFrom_[std::size_t(index)]) * part;
}

void VectorLab::finishSlide()
{
    if (slide_->state() == QAbstractAnimation::Running)
        slide_->setCurrentTime(slide_->duration());
}

void VectorLab::slideFrom(const std::vector<QPointF> &tails)
{
    slide_->stop();
    slideFrom_ = tails;
    slide_->setCurrentTime(0);
    slide_->start();
}

void VectorLab::choose(SumDisplay display)
{
    std::vector<QPointF> before;
    for (int index = 0; index < figure_.count(); ++index)
        before.push_back(shownTail(index));
    // A display that cannot be shown leaves the choice as it was.
    if (figure_.setDisplay(display)) {
        slideFrom(before);
        moved(HintMode);
    }
    refresh();
}

void VectorLab::select(int index)
{
    if (index >= figure_.count())
        return;
    selected_ = index;
    valueBoxes_->show(index, figure_.vectors()[std::size_t(index)]);
}

void VectorLab::typeValue(int index, Polar drawn)
{
    const LabVector &vector = figure_.vectors().at(std::size_t(index));
    const Polar value{drawn.magnitude, vector.negated ? drawn.degrees + 180 : drawn.degrees};
    if (vector.fixed) {
        tell(tr("%1 is fixed in this round.").arg(vector.colourName));
        return;
    }
    if (!figure_.setValue(index, value)) {
        tell(tr("That would take a vector off the stage."));
        return;
    }
    refresh();
    const LabVector &now = figure_.vectors().at(std::size_t(index));
    tell(tr("%1 is now magnitude %2, direction %3 degrees.")
             .arg(now.name(), figure(now.drawn().magnitude), figure(now.drawn().degrees)));
    moved(HintType);
}

void VectorLab::negate(int index, bool negated)
{
    if (!figure_.setNegated(index, negated)) {
        // Refused (fixed, or off the stage): the toggle shows the vector as it is.
        select(index);
        return;
    }
    refresh();
    const LabVector &now = figure_.vectors().at(std::size_t(index));
    tell(negated ? tr("%1 is subtracted: %2 is drawn.").arg(now.colourName, now.name())
                 : tr("%1 is added again.").arg(now.colourName));
    moved(HintNegate);
}

void VectorLab::moved(int hintDone)
{
    if (round_)
        ++moves_;
    hintsDone_.set(std::size_t(hintDone));
    showHint();
    checkChallenge();
}

void VectorLab::showHint()
{
    // The first thing on the list the student has not done yet.
    int step = 0;
    while (step < HintsDone && hintsDone_.test(std::size_t(step)))
        ++step;
    hint_->setCaption(hintText(step));
    hint_->setVisible(showHints_->isChecked());
}

void VectorLab::reset()
{
    slide_->stop();
    slideFrom_.clear();
    figure_.reset();
    round_.reset();
    moves_ = 0;
    challengeButton_->setText(tr("Challenge"));
    challenge_->hide();
    hintsDone_.reset();
    showHints_->setChecked(true);
    showHint();
    selected_ = 0;
    refresh();
    select(0);
}

void VectorLab::step(int index, double magnitudeStep, double degreeStep)
{
    const Polar now = figure_.vectors().at(std::size_t(index)).value;
    const auto hundredths = [](double value) { return std::round(value * 100) / 100; };
    const Polar next{std::clamp(hundredths(now.magnitude + magnitudeStep), 0.0, LabFigure::longest),
                     hundredths(now.degrees + degreeStep)};
    if (figure_.setValue(index, next)) {
        refresh();
        moved(HintHead);
    }
}

void VectorLab::startChallenge()
{
    slide_->stop();
    slideFrom_.clear();
    figure_.reset();
    // Green is fixed first in the chain: the vectors the student moves start at its head.
    const ChallengeRound round =
        DrawRound(services_.random, services_.angles, rounds_++, [this](Polar target, Polar fixed) {
            return figure_.canReach(target) && figure_.canChainFrom(fixed);
        });
    figure_.setValue(0, round.fixed);
    while (figure_.count() < round.vectors && figure_.add()) {
    }
    figure_.setFixed(0, true);
    figure_.setTarget(round.target);
    round_ = round;
    moves_ = 0;
    challengeButton_->setText(tr("Next target"));
    refresh();
    select(std::min(1, figure_.count() - 1));
    tell(tr("Challenge: with %1 fixed, use %2 vectors to make the resultant magnitude %3, "
            "direction %4 degrees.")
             .arg(figure_.vectors().front().colourName)
             .arg(round.vectors)
             .arg(figure(round.target.magnitude), figure(round.target.degrees)));
    hintsDone_.set(HintChallenge);
    showHint();
}

void VectorLab::refresh()
{
    drawVectors();
    drawSum();
    drawTarget();
    showComponents();
    drawArcs();
    placeHandles();
    writeTable();
    updateControls();
    if (selected_ >= figure_.count())
        selected_ = 0;
    valueBoxes_->show(selected_, figure_.vectors()[std::size_t(selected_)]);
}

void VectorLab::drawVectors()
{
    const auto &vectors = figure_.vectors();
    for (std::size_t index = 0; index < arrows_.size(); ++index) {
        if (index >= vectors.size()) {
            arrows_[index].hide();
            negatives_[index].hide();
            continue;
        }
        const LabVector &shown = vectors[index];
        // A negative is drawn dashed in its own colour, so it reads as the vector turned round.
        Arrow &on = shown.negated ? negatives_[index] : arrows_[index];
        Arrow &off = shown.negated ? arrows_[index] : negatives_[index];
        off.hide();
        drawArrow(on, shownTail(int(index)), shown.drawn());
    }
}

void VectorLab::drawSum()
{
    const bool parallelogram = figure_.display() == SumDisplay::Parallelogram;
    if (figure_.showsSum())
        drawArrow(resultant_, figure_.origin(), figure_.sum());
    else
        resultant_.hide();
    if (!parallelogram) {
        for (LineRef line : completion_)
            line.hide();
        return;
    }
    // The sides that close the figure: from each head, parallel to the other vector.
    const auto &vectors = figure_.vectors();
    const QPointF corner = figure_.sumTip();
    for (std::size_t side = 0; side < completion_.size(); ++side) {
        const QPointF head = labTip(figure_.origin(), vectors[side].drawn());
        LineRef line = completion_[side];
        line.setEnds(head, corner);
        line.show();
    }
}

void VectorLab::drawArcs()
{
    // The resultant's arc first, innermost; each arc that turns from a point where another
    // already does lies further out, so no two ever lie on each other.
    std::vector<std::pair<QPointF, double>> taken;
    const auto spaced = [&taken](QPointF centre, double radius) {
        for (const auto &[other, used] : taken) {
            const QPointF apart = other - centre;
            if (std::hypot(apart.x(), apart.y()) <= samePoint)
                radius = std::max(radius, used + arcSpacing);
        }
        taken.emplace_back(centre, radius);
        return radius;
    };
    // An arc with no turn to show (a vector of no length, or one along the 0 degree line) is
    // left out: its figure would be written across its own arrow.
    const auto turns = [](Polar value) {
        return value.magnitude > 0 && std::abs(value.degrees) >= 0.005;
    };
    std::vector<std::pair<AngleArc *, std::optional<ArcShape>>> shapes;
    std::optional<ArcShape> sum;
    if (figure_.showsSum() && turns(figure_.sum()))
        sum = directionArc(figure_.origin(), spaced(figure_.origin(), resultantArcRadius),
                           figure_.sum(), colours::red, numbers_);
    shapes.emplace_back(&resultantArc_, sum);
    const auto &vectors = figure_.vectors();
    for (std::size_t index = 0; index < arcs_.size(); ++index) {
        std::optional<ArcShape> shape;
        if (index < vectors.size() && turns(vectors[index].drawn())) {
            const QPointF centre = shownTail(int(index));
            shape = directionArc(centre, spaced(centre, arcRadius(index, vectors[index].drawn())),
                                 vectors[index].drawn(), LabFigure::colourOf(int(index)), numbers_);
        }
        shapes.emplace_back(&arcs_[index], shape);
    }
    // An arc shown again places every movable text again: one that did not change is left be.
    std::vector<std::pair<AngleArc *, ArcShape>> changed;
    for (const auto &[arc, shape] : shapes) {
        if (!shape)
            arc->hide();
        else if (!arc->visible() || !sameArc(arc->shape(), *shape))
            changed.emplace_back(arc, *shape);
    }
    // An arc that moves away from a point where another is now shown goes first, so that one is
    // not spaced against where it was a frame ago.
    const auto near = [](QPointF one, QPointF other) {
        return std::hypot(one.x() - other.x(), one.y() - other.y()) <= samePoint;
    };
    for (const auto &[arc, shape] : changed) {
        const bool inTheWay =
            arc->visible() && std::any_of(changed.begin(), changed.end(), [&](const auto &other) {
                return other.first != arc && near(arc->shape().centre, other.second.centre);
            });
        if (inTheWay)
            arc->hide();
    }
    for (const auto &[arc, shape] : changed)
        arc->show(shape);
    // Each 0 degree line reaches past its arc as drawn.
    for (std::size_t index = 0; index < arcs_.size(); ++index) {
        LineRef zero = zeroLines_[index];
        const AngleArc &arc = arcs_[index];
        if (arc.visible()) {
            const QPointF centre = arc.shape().centre;
            zero.setEnds(centre, centre + QPointF(arc.radius() + zeroLineReach, 0));
            zero.show();
        } else {
            zero.hide();
        }
    }
}

void VectorLab::showComponents()
{
    std::vector<Components> parts;
    std::vector<PlacedVector> placed;
    QStringList names;
    for (const LabVector &vector : figure_.vectors()) {
        names.append(vector.name());
        const Polar drawn = vector.drawn();
        const Components part = ComponentsOf(drawn.magnitude, ExactRadians(drawn.degrees));
        const int index = int(placed.size());
        parts.push_back(part);
        placed.push_back({shownTail(index), part, LabFigure::colourOf(index)});
    }
    const ComponentSet set = SumOf(parts);
    // A subtracted vector's row is named as in the vector table: "−Blue".
    names.append(red_);
    components_.rename(names);
    // The red triangle and row only where the red arrow is drawn.
    if (figure_.showsSum())
        placed.push_back({figure_.origin(), set.resultant, colours::red});
    components_.showSolution(
        set, placed, figure_.showsSum() ? ComponentsView::Sum::Shown : ComponentsView::Sum::Hidden);
}

void VectorLab::placeHandles()
{
    const double side = std::max(18.0, handleTwips * stage().pixelsPerTwip());
    for (int index = 0; index < LabFigure::mostVectors; ++index) {
        VectorHandle *handle = handles_[std::size_t(index)];
        if (index >= figure_.count()) {
            handle->hide();
            continue;
        }
        const LabVector &vector = figure_.vectors()[std::size_t(index)];
        QRectF ring(0, 0, side, side);
        ring.moveCenter(stage().toPixels(figure_.tip(index)) - QPointF(pointer_->pos()));
        handle->setGeometry(ring.toAlignedRect());
        handle->describe(vector.name(), vector.drawn().magnitude, vector.drawn().degrees);
        handle->show();
    }
}

void VectorLab::writeTable()
{
    const auto &vectors = figure_.vectors();
    std::array<LabTable::Row, LabTable::rows> rows;
    for (std::size_t row = 0; row < vectors.size(); ++row) {
        const Polar drawn = vectors[row].drawn();
        rows[row] = {vectors[row].name(), tableFigure(drawn.magnitude, numbers_),
                     tableFigure(drawn.degrees, numbers_)};
    }
    const Polar sum = figure_.sum();
    rows.back() = {red_, figure_.showsSum() ? tableFigure(sum.magnitude, numbers_) : QString(),
                   figure_.showsSum() ? tableFigure(sum.degrees, numbers_) : QString()};
    table_.show(rows);
}

void VectorLab::updateControls()
{
    // A round keeps the number of vectors it asks for.
    add_->setEnabled(!round_ && figure_.count() < LabFigure::mostVectors);
    remove_->setEnabled(!round_ && figure_.count() > 1);
    displays_[std::size_t(SumDisplay::Parallelogram)]->setEnabled(
        LabFigure::offersParallelogram(figure_.count()));
    QRadioButton *shown = displays_[std::size_t(figure_.display())];
    if (!shown->isChecked()) {
        const QSignalBlocker quiet(shown);
        shown->setChecked(true);
    }
}

void VectorLab::drawTarget()
{
    if (!round_) {
        targetArrow_.hide();
        targetLabel_->hide();
        return;
    }
    const Polar target = round_->target;
    const QString caption =
        targetPattern_.arg(figure(target.magnitude),
                           FigureText(LabDecimals(target.degrees, numbers_) + u'\u00B0', numbers_));
    // The target's words are asked a place beyond its head, where nothing is drawn, when it is
    // drawn anew or carried with the origin; after that they are placed with every other text.
    const bool asPlaced = targetLabel_->isVisible() && targetLabel_->caption() == caption &&
                          targetArrow_.shaft().p1() == figure_.origin();
    drawArrow(targetArrow_, figure_.origin(), target);
    if (asPlaced)
        return;
    targetLabel_->setCaption(caption);
    targetLabel_->show();
    TextRequest request;
    request.rank = TextRequest::Answer;
    request.anchor = labTip(labTip(figure_.origin(), target), {targetLabelGap, target.degrees});
    request.degrees = target.degrees;
    stage().texts().request(*targetLabel_, request);
}

void VectorLab::checkChallenge()
{
    if (!round_ || !Reaches(figure_.sum(), round_->target))
        return;
    const Polar sum = figure_.sum();
    const int moves = moves_;
    round_.reset();
    figure_.setFixed(0, false);
    figure_.setTarget(std::nullopt);
    refresh();
    const QString magnitude = figure(sum.magnitude);
    const QString degrees = figure(sum.degrees);
    tell(moves == 1
             ? tr("Reached! The resultant is magnitude %1, direction %2 degrees, in 1 move.")
                   .arg(magnitude, degrees)
             : tr("Reached! The resultant is magnitude %1, direction %2 degrees, in %3 moves.")
                   .arg(magnitude, degrees, QString::number(moves)));
}

QString VectorLab::figure(double value) const
{
    return FigureText(LabDecimals(value, numbers_), numbers_);
}

void VectorLab::tell(const QString &text)
{
    challenge_->setCaption(text);
    challenge_->show();
    QAccessibleEvent said(challenge_, QAccessible::Alert);
    QAccessible::updateAccessibility(&said);
}

} // namespace quorvane
