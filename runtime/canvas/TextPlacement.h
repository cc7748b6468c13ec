#pragma once

#include "runtime/canvas/Stage.h"
#include "runtime/canvas/Twips.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace quorvane {

class Stage;
class StageLabel;

// An arc about `centre`, `sweepDegrees` turned from `fromDegrees` above +x (twips). Its pieces
// are the stage's lines called `lineName`.
struct ArcSpan
{
    QPointF centre;
    double radius = 0;
    double fromDegrees = 0;
    double sweepDegrees = 0;
    QString lineName;
};

// Twips between an arc and the nearest edge of its label.
inline constexpr double arcLabelGap = 60;

// Where a movable text belongs. Texts of a lower rank choose their places first.
struct TextRequest
{
    enum Rank
    {
        Answer = 1, // the student's answer: beyond its head, or beside its cut shaft
        Arc = 2,    // an angle's figure, just outside its arc
    };
    Rank rank = Answer;
    FontSpec font;
    // The point the text's nearest edge faces, and the side of it (degrees above +x) it takes.
    QPointF anchor;
    double degrees = 0;
    // An arc's label is placed about its arc instead, nearest the middle of its outside.
    std::optional<ArcSpan> arc;
};

// Whether a widget on the stage is something no text or mark may cover: a label with words, a
// face or a picture (a caption, heading or table), a box or a button (a check box too).
bool mustStayReadable(const QWidget &widget);

// Where the segment from -> to enters `rect`, as a part of its length (0 when it starts inside),
// or nothing when it misses it.
std::optional<double> enteringAt(QPointF from, QPointF to, const QRectF &rect);
// Whether a segment thickened by `halfWidth` on every side meets `rect`.
bool segmentMeetsRect(QPointF from, QPointF to, double halfWidth, const QRectF &rect);

// The stage's movable texts (arc labels, the student's label) placed together in one pass, once
// the marks of a frame are known. Every text is placed against what must stay readable: every
// arrow and head, every table, heading, caption, button, box and check box, and the texts placed
// before it; guides and arcs are avoided while any place is free of them. The order in which a
// window asks for places never changes where the texts land: they are placed by rank and name.
// A text with no free place at its full size takes its smallest readable size before it may lie
// on a guide, and it never lies on an arrow or another text while the stage has room.
class TextPlacement final : public QObject
{
public:
    explicit TextPlacement(Stage &stage);

    // Asks for a place for `label` (shown, sized to its caption in `request.font`) and places
    // every text at once.
    void request(StageLabel &label, const TextRequest &request);
    // Asks for a new place for `label` at the next pass, placing nothing now.
    void update(StageLabel &label, const TextRequest &request);
    // A mark cut at the drawing's edge (the student's answer) is cut again by `recut` before
    // every pass: the tables round afresh at a new scale, and a growing line may reach it.
    // `key` names it for forget().
    void followLayout(const void *key, std::function<void()> recut);
    void forget(const void *key);
    // Places every requested, shown text against the stage as it is now.
    void settle();
    // Something on the stage moved: the texts are placed again before the next paint.
    void markDirty();

    // `area` belongs to `mark` while it is shown: no text, and no part of the student's answer,
    // goes there. A ruler keeps the room between its ticks this way.
    void keepClear(LineRef mark, const TwipRect &area);
    // The parts of the stage outside its drawing, in twips: every table, heading, caption,
    // button and box (the movable texts aside), and every area kept clear.
    std::vector<QRectF> outsideDrawing() const;

    bool isRequested(const QWidget *widget) const;
    // The arcs whose labels are shown, but for `except`'s.
    std::vector<ArcSpan> shownArcs(const StageLabel *except) const;

private:
    struct Entry
    {
        QPointer<StageLabel> label;
        TextRequest request;
    };

    struct KeptClear
    {
        LineRef mark;
        TwipRect area;
    };

    Stage &stage_;
    std::vector<Entry> entries_;
    std::vector<KeptClear> keptClear_;
    std::vector<std::pair<const void *, std::function<void()>>> followers_;
    bool pending_ = false;
    bool settling_ = false;
};

} // namespace quorvane
