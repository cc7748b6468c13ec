#include "runtime/canvas/TextPlacement.h"

#include "runtime/canvas/Stage.h"
#include "runtime/canvas/StageText.h"
#include "runtime/core/Geometry.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLineF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

namespace quorvane {

namespace {

constexpr double arcGap = arcLabelGap;
constexpr double arcStep = 90; // twips a label moves outwards from its arc at a time
constexpr int arcSteps = 12;   // how far out a label may go before it leaves its arc
constexpr double step = 120;   // twips a label moves away from its anchor at a time
constexpr int steps = 16;
constexpr double scanStep = 120;       // the lattice a crowded stage is searched on, in twips
constexpr double scanReach = 12000;    // twips from the anchor: the whole stage
constexpr double fullSizeReach = 3000; // twips from the anchor a text keeps its full size

QPointF along(double degrees, double length)
{
    return StageOffset(length, ExactRadians(degrees));
}

// Whether the segments a-b and c-d cross or touch.
bool segmentsCross(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const auto side = [](QPointF from, QPointF to, QPointF point) {
        const double turn = (to.x() - from.x()) * (point.y() - from.y()) -
                            (to.y() - from.y()) * (point.x() - from.x());
        return (turn > 0) - (turn < 0);
    };
    return side(a, b, c) * side(a, b, d) <= 0 && side(c, d, a) * side(c, d, b) <= 0;
}

// The point of `arc` in the direction of `point` from its centre, or its end nearest that
// direction; kept a little inside its ends, which lie on the shafts the arc spans.
QPointF arcPointToward(const ArcSpan &arc, QPointF point)
{
    const double low = std::min(arc.fromDegrees, arc.fromDegrees + arc.sweepDegrees);
    const double span = std::abs(arc.sweepDegrees);
    const double inside = std::min(3.0, span / 4);
    const QPointF away = point - arc.centre;
    const double degrees = std::atan2(-away.y(), away.x()) * 180 / std::numbers::pi;
    const double turned = std::fmod(std::fmod(degrees - low, 360.0) + 360.0, 360.0);
    // Beyond the arc's far end, or back past its start: whichever end is the nearer turn.
    const double onArc = turned <= span ? turned : (turned - span < 360 - turned ? span : 0);
    return arc.centre + along(low + std::clamp(onArc, inside, span - inside), arc.radius);
}

// The marks a text must keep clear of, in the stage's pixels.
struct Segment
{
    QPointF from;
    QPointF to;
    double halfWidth = 0;
    bool soft = false; // a guide or an arc: covered only where nothing else is free
};

struct Obstacles
{
    std::vector<QRect> boxes; // texts, tables, buttons and boxes, and the texts placed so far
    std::vector<Segment> segments;

    bool clear(const QRect &place, bool avoidGuides) const
    {
        for (const QRect &box : boxes) {
            if (box.intersects(place))
                return false;
        }
        const QRectF area(place);
        for (const Segment &segment : segments) {
            if ((avoidGuides || !segment.soft) &&
                segmentMeetsRect(segment.from, segment.to, segment.halfWidth, area))
                return false;
        }
        return true;
    }
    // Whether a mark that is no guide or arc lies across the path from `from` to `to`.
    bool markBetween(QPointF from, QPointF to) const
    {
        return std::any_of(segments.begin(), segments.end(), [&](const Segment &segment) {
            return !segment.soft && segmentsCross(from, to, segment.from, segment.to);
        });
    }
};

// A candidate place: `size` beside `anchor` on the side `degrees` points to, its edge nearest
// the anchor facing it (to the right, its left edge; above, its bottom edge; and so on round),
// kept on the stage.
TwipRect besideAnchor(QPointF anchor, double degrees, QSizeF size, QSizeF stage)
{
    const QPointF away = along(degrees, 1);
    const QPointF toCorner(size.width() / 2 * (1 - away.x()), size.height() / 2 * (1 - away.y()));
    const QPointF corner = anchor - toCorner;
    const double left = std::clamp(corner.x(), 0.0, std::max(0.0, stage.width() - size.width()));
    const double top = std::clamp(corner.y(), 0.0, std::max(0.0, stage.height() - size.height()));
    return {left, top, size.width(), size.height()};
}

// A place is described by where its edge faces, so it can be given any size.
struct Spot
{
    QPointF anchor;
    double degrees;
};

// The places, the cheapest first (in the order given where they cost the same).
std::vector<Spot> cheapestFirst(std::vector<std::pair<double, Spot>> ranked)
{
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<Spot> spots;
    for (const auto &entry : ranked)
        spots.push_back(entry.second);
    return spots;
}

// Round an arc: outside it, on its bisector first, then further round towards its ends and
// beyond them, and a little further out at each turn.
std::vector<Spot> aroundArc(const ArcSpan &arc)
{
    const double middle = arc.fromDegrees + arc.sweepDegrees / 2;
    const double half = std::abs(arc.sweepDegrees) / 2;
    std::vector<double> turns{0};
    for (const double part : {0.35, 0.7, 1.0})
        turns.push_back(part * half);
    for (const double beyond : {12.0, 25.0, 40.0})
        turns.push_back(half + beyond);
    const double farthest = arcGap + (arcSteps - 1) * arcStep + 1;
    std::vector<std::pair<double, Spot>> ranked;
    for (std::size_t turn = 0; turn < turns.size(); ++turn) {
        for (int out = 0; out < arcSteps; ++out) {
            const double distance = arc.radius + arcGap + out * arcStep;
            for (const double sign : {1.0, -1.0}) {
                if (turn == 0 && sign < 0)
                    continue;
                const double degrees = middle + sign * turns[turn];
                // Turning past the end of a wide arc carries a label far from it along the
                // circle: only places that stay as near the arc as the furthest step out count.
                const QPointF at = arc.centre + along(degrees, distance);
                if (QLineF(at, arcPointToward(arc, at)).length() > farthest)
                    continue;
                ranked.push_back(
                    {out + 0.5 * double(turn), {arc.centre + along(degrees, distance), degrees}});
            }
        }
    }
    return cheapestFirst(std::move(ranked));
}

// Away from an anchor: onwards first, then turning to either side, then back, a step further
// out at each try.
std::vector<Spot> awayFrom(QPointF anchor, double degrees)
{
    std::vector<std::pair<double, Spot>> ranked;
    const std::array<double, 10> turns{0, 30, -30, 60, -60, 90, -90, 135, -135, 180};
    for (std::size_t turn = 0; turn < turns.size(); ++turn) {
        for (int out = 0; out < steps; ++out) {
            const double towards = degrees + turns[turn];
            ranked.push_back(
                {out + 0.4 * double(turn), {anchor + along(towards, out * step), towards}});
        }
    }
    return cheapestFirst(std::move(ranked));
}

// The box a label's caption needs in `font` at the stage's scale, in twips: at its full size,
// or at the smallest size that still reads.
QSizeF textSize(const Stage &stage, const StageLabel &label, const FontSpec &font, bool smallest)
{
    QFont face = stageFont(font, stage.pixelsPerTwip());
    if (smallest)
        face.setPixelSize(std::min(face.pixelSize(), smallestTextPixels));
    const QFontMetrics metrics(face);
    const double perTwip = stage.pixelsPerTwip();
    const QSizeF inside = stage.designSize();
    return {std::min((metrics.horizontalAdvance(label.text()) + 8) / perTwip, inside.width()),
            std::min((metrics.height() + 2) / perTwip, inside.height())};
}

} // namespace

bool mustStayReadable(const QWidget &widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        return !label->text().isEmpty() || label->autoFillBackground() || !label->pixmap().isNull();
    return qobject_cast<const QLineEdit *>(&widget) ||
           qobject_cast<const QAbstractButton *>(&widget);
}

std::optional<double> enteringAt(QPointF from, QPointF to, const QRectF &rect)
{
    // Liang-Barsky: the part of the segment inside the rectangle, as parts of its length.
    const QPointF delta = to - from;
    double enter = 0;
    double leave = 1;
    const auto clip = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    if (clip(-delta.x(), from.x() - rect.left()) && clip(delta.x(), rect.right() - from.x()) &&
        clip(-delta.y(), from.y() - rect.top()) && clip(delta.y(), rect.bottom() - from.y()))
        return enter;
    return std::nullopt;
}

bool segmentMeetsRect(QPointF from, QPointF to, double halfWidth, const QRectF &rect)
{
    return enteringAt(from, to, rect.adjusted(-halfWidth, -halfWidth, halfWidth, halfWidth))
        .has_value();
}

TextPlacement::TextPlacement(Stage &stage) : QObject(&stage), stage_(stage) {}

void TextPlacement::request(StageLabel &label, const TextRequest &request)
{
    update(label, request);
    settle();
}

void TextPlacement::update(StageLabel &label, const TextRequest &request)
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&label](const Entry &entry) { return entry.label == &label; });
    if (found != entries_.end())
        found->request = request;
    else
        entries_.push_back({&label, request});
}

void TextPlacement::followLayout(const void *key, std::function<void()> recut)
{
    followers_.emplace_back(key, std::move(recut));
}

void TextPlacement::forget(const void *key)
{
    std::erase_if(followers_, [key](const auto &follower) { return follower.first == key; });
}

void TextPlacement::keepClear(LineRef mark, const TwipRect &area)
{
    keptClear_.push_back({mark, area});
}

std::vector<QRectF> TextPlacement::outsideDrawing() const
{
    std::vector<QRectF> areas;
    const PixelGrid &grid = stage_.grid();
    const auto toTwips = [&grid](const QRect &pixels) {
        const QRectF shifted = QRectF(pixels).translated(-grid.offset());
        const double perPixel = 1 / grid.pixelsPerTwip();
        return QRectF(shifted.topLeft() * perPixel, shifted.size() * perPixel);
    };
    for (const QWidget *widget : stage_.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (widget->isVisibleTo(&stage_) && !isRequested(widget) && mustStayReadable(*widget))
            areas.push_back(toTwips(widget->geometry()));
    }
    for (const KeptClear &kept : keptClear_) {
        if (kept.mark.visible())
            areas.push_back(kept.area.toRectF());
    }
    return areas;
}

bool TextPlacement::isRequested(const QWidget *widget) const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [widget](const Entry &entry) { return entry.label == widget; });
}

std::vector<ArcSpan> TextPlacement::shownArcs(const StageLabel *except) const
{
    std::vector<ArcSpan> arcs;
    for (const Entry &entry : entries_) {
        if (entry.label && entry.label != except && entry.request.arc &&
            entry.label->isVisibleTo(&stage_))
            arcs.push_back(*entry.request.arc);
    }
    return arcs;
}

void TextPlacement::markDirty()
{
    if (pending_ || settling_)
        return;
    const bool shown = std::any_of(entries_.begin(), entries_.end(), [this](const Entry &entry) {
        return entry.label && entry.label->isVisibleTo(&stage_);
    });
    if (!shown)
        return;
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pending_ = false;
            settle();
        },
        Qt::QueuedConnection);
}

void TextPlacement::settle()
{
    if (settling_)
        return;
    settling_ = true;
    for (const auto &follower : followers_)
        follower.second();
    settling_ = false;
    std::vector<const Entry *> shown;
    for (const Entry &entry : entries_) {
        if (entry.label && entry.label->isVisibleTo(&stage_))
            shown.push_back(&entry);
    }
    if (shown.empty())
        return;
    // By rank, then by name: never by the order the window asked in.
    std::sort(shown.begin(), shown.end(), [](const Entry *a, const Entry *b) {
        if (a->request.rank != b->request.rank)
            return a->request.rank < b->request.rank;
        return a->label->objectName() < b->label->objectName();
    });

    Obstacles marks;
    std::set<QString> arcs;
    for (const Entry &entry : entries_) {
        if (entry.request.arc)
            arcs.insert(entry.request.arc->lineName);
    }
    for (const QWidget *widget : stage_.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (widget->isVisibleTo(&stage_) && !isRequested(widget) && mustStayReadable(*widget))
            marks.boxes.push_back(widget->geometry());
    }
    const PixelGrid &grid = stage_.grid();
    for (const KeptClear &kept : keptClear_) {
        if (kept.mark.visible())
            marks.boxes.push_back(grid.widgetRect(kept.area));
    }
    for (const auto &[name, index] : stage_.lineNames()) {
        const StageLine &line = stage_.line(name, index).get();
        if (!line.visible)
            continue;
        const int width = std::max(grid.lineWidth(line.width), isGuide(line) ? 2 : 1);
        const int edge =
            needsDarkEdge(line.colour) ? std::max(1, int(std::lround(grid.zoom()))) : 0;
        marks.segments.push_back({grid.centre(line.p1), grid.centre(line.p2),
                                  width / 2.0 + edge + 0.5, isGuide(line) || arcs.contains(name)});
    }

    const QSizeF inside = stage_.designSize();
    settling_ = true;
    for (const Entry *entry : shown) {
        StageLabel &label = *entry->label;
        const TextRequest &request = entry->request;
        const QSizeF full = textSize(stage_, label, request.font, false);
        const QSizeF smallest = textSize(stage_, label, request.font, true);
        bool acrossAllowed = false;
        const auto fits = [&](const Spot &spot, QSizeF size, bool avoidGuides, TwipRect *chosen) {
            const TwipRect place = besideAnchor(spot.anchor, spot.degrees, size, inside);
            if (!marks.clear(grid.widgetRect(place), avoidGuides))
                return false;
            // An angle's figure read across a shaft names the wrong angle.
            const QPointF middle = place.toRectF().center();
            if (request.arc && !acrossAllowed &&
                marks.markBetween(grid.centre(arcPointToward(*request.arc, middle)),
                                  grid.centre(middle)))
                return false;
            *chosen = place;
            return true;
        };
        // Full size clear of everything, then the smallest size, before a guide is covered.
        const auto search = [&](const std::vector<Spot> &spots, TwipRect *chosen) {
            for (const bool avoidGuides : {true, false}) {
                for (const QSizeF size : {full, smallest}) {
                    for (const Spot &spot : spots) {
                        if (fits(spot, size, avoidGuides, chosen))
                            return true;
                    }
                }
            }
            return false;
        };
        const Spot home =
            request.arc ? Spot{request.arc->centre +
                                   along(request.arc->fromDegrees + request.arc->sweepDegrees / 2,
                                         request.arc->radius + arcGap),
                               request.arc->fromDegrees + request.arc->sweepDegrees / 2}
                        : Spot{request.anchor, request.degrees};
        TwipRect chosen = besideAnchor(home.anchor, home.degrees, smallest, inside);
        // A crowded stage: the nearest free place on a lattice round the anchor, at full size
        // where one is near, for a small text far from what it names is lost to the room.
        const auto scan = [&](QSizeF size, double reach) {
            for (int ring = 1; ring * scanStep <= reach; ++ring) {
                for (int dx = -ring; dx <= ring; ++dx) {
                    for (int dy = -ring; dy <= ring; ++dy) {
                        const QPointF at = home.anchor + QPointF(dx * scanStep, dy * scanStep);
                        if (std::max(std::abs(dx), std::abs(dy)) == ring &&
                            fits({at, home.degrees}, size, false, &chosen))
                            return true;
                    }
                }
            }
            return false;
        };
        bool found = request.arc && search(aroundArc(*request.arc), &chosen);
        // An angle with no room for its figure inside it (too narrow, or crossed by an arrow
        // drawn later): beside its arc all the same, across a shaft, rather than far from it.
        acrossAllowed = !found;
        found = found || (request.arc && search(aroundArc(*request.arc), &chosen));
        // Where nothing is free, `chosen` stays the smallest box at the anchor.
        found = found || search(awayFrom(home.anchor, home.degrees), &chosen) ||
                scan(full, fullSizeReach) || scan(smallest, scanReach);
        stage_.replace(&label, chosen);
        marks.boxes.push_back(label.geometry());
    }
    settling_ = false;
}

} // namespace quorvane
