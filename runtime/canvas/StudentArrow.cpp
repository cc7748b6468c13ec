#include "runtime/canvas/StudentArrow.h"

#include "runtime/canvas/Arrow.h"
#include "runtime/canvas/ShownFigures.h"
#include "runtime/canvas/TextPlacement.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/NumberRules.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {

namespace {

const QString lineName = QStringLiteral("StudentArrow");
const QColor studentGrey{0x70, 0x70, 0x70};
constexpr double edgeMargin = 150;    // twips kept clear at the stage's edge
constexpr double barbLength = 200;    // twips
constexpr double secondHeadGap = 160; // twips behind the first head of a clipped arrow
constexpr double barbTurn = 150;      // degrees from the arrow's direction
constexpr double labelGap = 60;       // twips between the head and its label
constexpr double breakGap = 120;      // twips of shaft left out where a clipped arrow breaks
constexpr double breakStroke = 260;   // twips: each of the break's two strokes
constexpr double breakTurn = 60;      // degrees from the arrow's direction
constexpr double labelBack = 1800;    // twips from a cut arrow's tip to the middle of its label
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

// The arrow of the eight that points nearest `degrees`, written after the figure of an answer
// too long for the stage: "25 →".
QString pointer(double degrees)
{
    const QString arrows = QStringLiteral("\u2192\u2197\u2191\u2196\u2190\u2199\u2193\u2198");
    const double turned = std::fmod(std::fmod(degrees, 360.0) + 360.0 + 22.5, 360.0);
    return arrows.at(std::clamp(int(turned / 45.0), 0, 7));
}

// The figure beside an arrow too long for the stage, its leading digits only where it is long:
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
}

void StudentArrow::show(QPointF tail, double magnitude, double degrees)
{
    hide();
    if (!std::isfinite(magnitude) || magnitude <= 0 || !std::isfinite(degrees))
        return;
    const QRectF stage(QPointF(0, 0), stage_.designSize());
    const QRectF inside = stage.adjusted(edgeMargin, edgeMargin, -edgeMargin, -edgeMargin);
    // Only the drawing is bounded, never the answer: beyond twice the stage's diagonal every
    // length is cut at the same edge, and no figure the student types reaches the geometry.
    const double reach = 2 * std::hypot(stage.width(), stage.height());
    const QPointF far = tail + along(degrees, std::min(twipsPerUnit * magnitude, reach));
    const double part = partOnStage(tail, far, inside);
    clipped_ = part < 1;
    tip_ = tail + (far - tail) * part;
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
    // Beyond the head there is no room at the stage's edge: a cut arrow has its label beside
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
    stage_.texts().request(*label_, request);
}

void StudentArrow::hide()
{
    for (LineRef line : lines_)
        line.hide();
    clipped_ = false;
    description_->hide();
    label_->hide();
}

} // namespace quorvane
