#include "runtime/canvas/StudentArrow.h"

#include "runtime/canvas/Arrow.h"
#include "runtime/core/NumberRules.h"
#include "runtime/canvas/TextPlacement.h"
#include "runtime/core/Geometry.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {

namespace {

const QString lineName = QStringLiteral("StudentArrow");
const QColor studentGrey{0x70, 0x70, 0x70};
constexpr double edgeMargin = 150;    // twips kept clear at the drawing's edge
constexpr double barbLength = 200;    // twips
constexpr double secondHeadGap = 160; // twips behind the first head of a clipped arrow
constexpr double barbTurn = 150;      // degrees from the arrow's direction
constexpr double labelGap = 60;       // twips between the head and its label
constexpr double breakGap = 120;      // twips of shaft left out where a clipped arrow breaks
constexpr double breakStroke = 260;   // twips: each of the break's two strokes
constexpr double breakTurn = 60;      // degrees from the arrow's direction
constexpr double labelBack = 1800;    // twips from a cut arrow's tip to the middle of its label
// How far from the resultant's tip a right answer may end, as a part of the resultant's length:
// what the grading forgives in length and in turn.
constexpr double forgiven = 0.04;
const FontSpec labelFont{QStringLiteral("MS Sans Serif"), 8.25, true};

QPointF along(double degrees, double length)
{
    return StageOffset(length, ExactRadians(degrees));
}

// How far along tail -> tip the arrow may go and stay on the stage (1 when all of it does).
double partOnStage(QPointF tail, QPointF tip, const QRectF &inside)
{
    double part = 1;
    const QPointF run = tip - tail;
    const auto limit = [&](double from, double delta, double low, double high) {
        if (delta > 0 && from + delta > high)
            part = std::min(part, (high - from) / delta);
        if (delta < 0 && from + delta < low)
            part = std::min(part, (low - from) / delta);
    };
    limit(tail.x(), run.x(), inside.left(), inside.right());
    limit(tail.y(), run.y(), inside.top(), inside.bottom());
    return std::max(0.0, part);
}

// How far along tail -> tip the arrow may go and stay in the drawing: on the stage, and with its
// heads and break clear of every part outside the drawing. A part the tail already lies in
// cannot be kept clear and does not stop it.
double partInDrawing(QPointF tail, QPointF tip, const QRectF &stage,
                     const std::vector<QRectF> &outside)
{
    double part =
        partOnStage(tail, tip, stage.adjusted(edgeMargin, edgeMargin, -edgeMargin, -edgeMargin));
    for (const QRectF &area : outside) {
        const QRectF kept = area.adjusted(-edgeMargin, -edgeMargin, edgeMargin, edgeMargin);
        if (kept.contains(tail))
            continue;
        if (const std::optional<double> entering = enteringAt(tail, tip, kept))
            part = std::min(part, *entering);
    }
    return part;
}

// How far an answer along `degrees` keeps to the resultant `solution` drawn from the same tail:
// `whole`, the length it stays within a head's length of the resultant (and of what the grading
// forgives), and `cut`, the part of that which goes no further than the resultant's own tip.
struct ResultantRoom
{
    double whole = 0;
    double cut = 0;
};

ResultantRoom resultantRoom(Polar solution, double degrees)
{
    const double length = twipsPerUnit * solution.magnitude;
    if (!std::isfinite(length) || length <= 0)
        return {};
    const double within = headLength + forgiven * length;
    // Along the answer: how far the resultant's tip lies, and the turn between the two.
    const double onward = length * std::cos(ExactRadians(degrees - solution.degrees));
    const double aside = std::abs(length * std::sin(ExactRadians(degrees - solution.degrees)));
    // The resultant widened by `within` is a capsule round its shaft: the answer leaves it by the
    // round end at its tail, by a long side, or by the round end at its tip.
    double whole = within;
    if (onward > 0)
        whole = std::max(whole, std::min(aside > 0 ? within * length / aside : length,
                                         length * length / onward));
    const double beyondTip = onward * onward - length * length + within * within;
    if (beyondTip >= 0)
        whole = std::max(whole, onward + std::sqrt(beyondTip));
    return {whole, std::clamp(onward, 0.0, whole)};
}

// The arrow of the eight that points nearest `degrees`, written after the figure of an answer
// too long for the drawing: "25 →".
QString pointer(double degrees)
{
    const QString arrows = QStringLiteral("\u2192\u2197\u2191\u2196\u2190\u2199\u2193\u2198");
    const double turned = std::fmod(std::fmod(degrees, 360.0) + 360.0 + 22.5, 360.0);
    return arrows.at(std::clamp(int(turned / 45.0), 0, 7));
}

// The figure beside an arrow too long for the drawing, its leading digits only where it is long:
// a label across the stage would hide the very arrow it names. The description has it whole.
QString shortFigure(double magnitude, const NumberConvention &convention)
{
    constexpr int longest = 10;
    const QString figure = NumberText(magnitude).trimmed();
    // Cut short, 1e308 would read "100000000…", a figure nobody typed: a long one is written
    // with its power of ten instead.
    return ShownFigure(figure.size() <= longest ? figure : QString::number(magnitude, 'g', 3),
                       convention);
}

QString yourAnswer()
{
    return QCoreApplication::translate("StudentArrow", "Your answer");
}

} // namespace

StudentArrow::StudentArrow(Stage &stage) : stage_(stage)
{
    StageLine dashed{{0, 0}, {0, 0}, studentGrey, 3, Qt::DashLine, false};
    dashed.layer = StageLayer::Student;
    StageLine barb = dashed;
    barb.style = Qt::SolidLine;
    for (std::size_t index = 0; index < lines_.size(); ++index)
        lines_[index] =
            stage.addLine(lineName, int(index), index == 0 || index == 5 ? dashed : barb);

    // Lines are no widgets: this one tells a screen reader what the arrow shows.
    description_ = new QWidget;
    description_->setObjectName(QStringLiteral("studentArrow"));
    description_->setAttribute(Qt::WA_TransparentForMouseEvents);
    description_->setAccessibleName(yourAnswer());
    stage.place(description_, {0, 0, stage.designSize().width(), stage.designSize().height()});
    description_->hide();

    label_ = stage.addLabel(QStringLiteral("studentLabel"), {0, 0, 900, 240}, yourAnswer(),
                            labelFont, QColor(), Qt::AlignCenter);
    label_->setWordWrap(false);
    QPalette look = label_->palette();
    look.setColor(QPalette::WindowText, studentGrey);
    label_->setPalette(look);
    label_->hide();
    stage.texts().followLayout(this, [this] {
        if (shown_)
            draw();
    });
}

StudentArrow::~StudentArrow()
{
    stage_.texts().forget(this);
}

void StudentArrow::show(QPointF tail, Polar answer, Polar solution)
{
    hide();
    if (!std::isfinite(answer.magnitude) || answer.magnitude <= 0 || !std::isfinite(answer.degrees))
        return;
    tail_ = tail;
    answer_ = answer;
    solution_ = solution;
    shown_ = true;
    draw();
    stage_.texts().settle();
}

void StudentArrow::draw()
{
    const QPointF tail = tail_;
    const double magnitude = answer_.magnitude;
    const double degrees = answer_.degrees;
    for (LineRef line : lines_)
        line.hide();
    const QRectF stage(QPointF(0, 0), stage_.designSize());
    // Only the drawing is bounded, never the answer: beyond twice the stage's diagonal every
    // length is cut at the same edge, and no figure the student types reaches the geometry.
    const double reach = 2 * std::hypot(stage.width(), stage.height());
    const double length = std::min(twipsPerUnit * magnitude, reach);
    const QPointF far = tail + along(degrees, length);
    const double clear = length * partInDrawing(tail, far, stage, stage_.texts().outsideDrawing());
    // The solution's own arrow lies in the drawing, however near a table or the heading its tip
    // comes: an answer that keeps to it is drawn whole, as the resultant is, and one cut short
    // goes as far along it as the resultant does.
    const double onStage = length * partOnStage(tail, far, stage);
    const ResultantRoom room = resultantRoom(solution_, degrees);
    clipped_ = length > std::max(clear, std::min(onStage, room.whole));
    tip_ = tail + along(degrees, clipped_ ? std::max(clear, std::min(onStage, room.cut)) : length);
    const auto head = [&](QPointF point, LineRef first, LineRef second) {
        first.setEnds(point, point + along(degrees + barbTurn, barbLength));
        second.setEnds(point, point + along(degrees - barbTurn, barbLength));
        first.show();
        second.show();
    };
    if (clipped_) {
        // Off the scale: the shaft breaks short of the double head, as a drawing does that
        // leaves out a length, and the label names the figure.
        const double drawn = std::hypot(tip_.x() - tail.x(), tip_.y() - tail.y());
        const double middle = std::max(drawn / 2, drawn - secondHeadGap - 4 * breakGap);
        const QPointF before = tail + along(degrees, std::max(0.0, middle - breakGap / 2));
        const QPointF after = tail + along(degrees, middle + breakGap / 2);
        lines_[0].setEnds(tail, before);
        lines_[5].setEnds(after, tip_);
        lines_[5].show();
        for (const auto &[line, at] : {std::pair{lines_[6], before}, std::pair{lines_[7], after}}) {
            LineRef stroke = line;
            const QPointF half = along(degrees + breakTurn, breakStroke / 2);
            stroke.setEnds(at - half, at + half);
            stroke.show();
        }
        head(tip_ - along(degrees, secondHeadGap), lines_[3], lines_[4]);
    } else {
        lines_[0].setEnds(tail, tip_);
    }
    lines_[0].show();
    head(tip_, lines_[1], lines_[2]);

    description_->setAccessibleDescription(
        QCoreApplication::translate(
            "StudentArrow",
            "A grey dashed arrow beside the red resultant: magnitude%1 at%2 degrees%3.")
            .arg(FigureText(NumberText(magnitude, numbers_), numbers_),
                 FigureText(NumberText(degrees, numbers_), numbers_),
                 clipped_ ? QCoreApplication::translate("StudentArrow",
                                                        ", longer than the stage can show")
                          : QString()));
    description_->show();
    label_->setCaption(clipped_ ? QCoreApplication::translate("StudentArrow", "Your answer %1 %2")
                                      .arg(shortFigure(magnitude, numbers_), pointer(degrees))
                                : yourAnswer());
    label_->show();
    // Beyond the head there is no room at the drawing's edge: a cut arrow has its label beside
    // the shaft, short of the break, where it covers neither the break nor the heads.
    TextRequest request;
    request.rank = TextRequest::Answer;
    request.font = labelFont;
    if (clipped_) {
        const double drawn = std::hypot(tip_.x() - tail.x(), tip_.y() - tail.y());
        const QPointF beside = tip_ - along(degrees, std::min(drawn / 2, labelBack));
        request.anchor = beside + along(degrees + 90, breakStroke);
        request.degrees = degrees + 90;
    } else {
        request.anchor = tip_ + along(degrees, labelGap);
        request.degrees = degrees;
    }
    stage_.texts().update(*label_, request);
}

void StudentArrow::hide()
{
    shown_ = false;
    for (LineRef line : lines_)
        line.hide();
    clipped_ = false;
    description_->hide();
    label_->hide();
}

} // namespace quorvane
