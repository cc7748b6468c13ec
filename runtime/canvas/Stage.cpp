#include "runtime/canvas/Stage.h"

#include "runtime/canvas/DrawingSurface.h"
#include "runtime/canvas/LineOverlap.h"
#include "runtime/canvas/PlainToolTip.h"
#include "runtime/canvas/ShapeRef.h"
#include "runtime/canvas/StageAccessible.h"
#include "runtime/canvas/StageText.h"
#include "runtime/canvas/StageTextBox.h"
#include "runtime/canvas/TextPlacement.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace quorvane {

namespace {

int nearest(double value)
{
    return int(std::floor(value + 0.5));
}

double luminance(const QColor &colour)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The gaps of a patterned line with a dark edge: nearly white, so the dashes still read as
// dashes inside the edge that keeps the whole mark in one piece.
QColor gapTint(const QColor &colour)
{
    const auto mix = [](int value) { return (value + 4 * 255) / 5; };
    return {mix(colour.red()), mix(colour.green()), mix(colour.blue())};
}

} // namespace

bool needsDarkEdge(const QColor &colour)
{
    // 3.8 : 1 against white is 3 : 1 against the darkest face a mark lies on (peach, cyan).
    return (1.05) / (luminance(colour) + 0.05) < 3.8;
}

QColor darkEdge(const QColor &colour)
{
    return colour.darker(300);
}

// Level and upright lines are filled pixel rectangles, so they stay crisp and every dot and
// dash has the same size; slanted lines are smoothed. Guides are never thinner than two pixels,
// so a dotted line stays visible on a projector.
void paintStageLine(QPainter &painter, const PixelGrid &grid, const StageLine &line)
{
    const int width = std::max(grid.lineWidth(line.width), isGuide(line) ? 2 : 1);
    const int edge = needsDarkEdge(line.colour) ? std::max(1, nearest(grid.zoom() * 0.75)) : 0;
    const bool patterned = line.style != Qt::SolidLine;
    if (!isStraight(line.p1, line.p2)) {
        // A thin guide is drawn crisp: smoothed, a two-pixel dot has no pixel of its own colour.
        painter.setRenderHint(QPainter::Antialiasing, !isGuide(line));
        const QPointF from = grid.centre(line.p1);
        const QPointF to = grid.centre(line.p2);
        if (edge > 0) {
            painter.setPen(
                QPen(darkEdge(line.colour), width + 2 * edge, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(from, to);
            if (patterned) {
                painter.setPen(QPen(gapTint(line.colour), width, Qt::SolidLine, Qt::FlatCap));
                painter.drawLine(from, to);
            }
        }
        QPen pen(line.colour, width, Qt::SolidLine, Qt::SquareCap);
        if (patterned) {
            const auto runs = patternRuns(line.style, 1 << 20, width, grid.zoom());
            const double on = runs[0].length;
            const double off = runs.size() > 1 ? runs[1].start - on : on;
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern({on / width, off / width});
        }
        painter.setPen(pen);
        painter.drawLine(from, to);
        return;
    }
    const QRect cells = grid.straightLine(line.p1, line.p2, width);
    if (edge > 0) {
        painter.fillRect(cells.adjusted(-edge, -edge, edge, edge), darkEdge(line.colour));
        if (patterned)
            painter.fillRect(cells, gapTint(line.colour));
    }
    const bool level = line.p1.y() == line.p2.y() && line.p1.x() != line.p2.x();
    const int length = level ? cells.width() : cells.height();
    // The pattern starts at the line's first end, so it travels with a sliding arrow.
    const bool fromFar = level ? line.p1.x() > line.p2.x() : line.p1.y() > line.p2.y();
    for (const PixelRun &run : patternRuns(line.style, length, width, grid.zoom())) {
        const int start = fromFar ? length - run.start - run.length : run.start;
        const QRect piece = level ? QRect(cells.left() + start, cells.top(), run.length, width)
                                  : QRect(cells.left(), cells.top() + start, width, run.length);
        painter.fillRect(piece, line.colour);
    }
}

namespace {

// A frame's border lies inside its rectangle, on the same pixels as lines drawn along its edges.
void paintShape(QPainter &painter, const PixelGrid &grid, const StageShape &shape)
{
    const int width = grid.lineWidth(shape.width);
    const QRectF r = shape.rect.toRectF();
    if (shape.kind == StageShape::Kind::Circle) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(shape.outline, width));
        painter.setBrush(Qt::NoBrush);
        const QPointF last =
            r.bottomRight() - QPointF(referenceTwipsPerPixel, referenceTwipsPerPixel);
        painter.drawEllipse(QRectF(grid.centre(r.topLeft()), grid.centre(last)));
        return;
    }
    const double right = r.right() - referenceTwipsPerPixel;
    const double bottom = r.bottom() - referenceTwipsPerPixel;
    for (const auto &[from, to] : {std::pair{QPointF(r.left(), r.top()), QPointF(right, r.top())},
                                   std::pair{QPointF(r.left(), bottom), QPointF(right, bottom)},
                                   std::pair{QPointF(r.left(), r.top()), QPointF(r.left(), bottom)},
                                   std::pair{QPointF(right, r.top()), QPointF(right, bottom)}}) {
        painter.fillRect(grid.straightLine(from, to, width), shape.outline);
    }
}

// The pixels a line may touch: its ends' box, widened by its pen and edge.
QRect lineArea(const PixelGrid &grid, const StageLine &line)
{
    const double margin = grid.lineWidth(line.width) + 4;
    const auto toPixels = [&grid](QPointF twips) {
        return QPointF(grid.offset()) + twips * grid.pixelsPerTwip();
    };
    const QRectF area = QRectF(toPixels(line.p1), toPixels(line.p2)).normalized();
    return area.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

} // namespace

bool isGuide(const StageLine &line)
{
    return line.style != Qt::SolidLine && line.width <= 1;
}

StageLayer paintLayer(const StageLine &line)
{
    if (line.layer == StageLayer::Construction && isGuide(line))
        return StageLayer::Guide;
    return line.layer;
}

// Paints the stage's lines and shapes; transparent to the mouse so the widgets below and above
// it work as usual.
class StageOverlay final : public QWidget
{
public:
    explicit StageOverlay(Stage *stage) : QWidget(stage), stage_(stage)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        // What changed in a frame lies in a few small places, far apart: the region of those
        // places, not the box around them all, says what must be painted again.
        const QRegion &dirty = event->region();
        painter.setClipRegion(dirty);
        const PixelGrid &grid = stage_->grid_;
        for (const auto &[name, shape] : stage_->shapes_) {
            if (shape.visible)
                paintShape(painter, grid, shape);
        }
        for (const StageLayer layer :
             {StageLayer::Face, StageLayer::Guide, StageLayer::Student, StageLayer::Construction}) {
            const std::vector<StageLine> &lines = stage_->lines_;
            for (std::size_t index = 0; index < lines.size(); ++index) {
                if (!lines[index].visible || paintLayer(lines[index]) != layer ||
                    !dirty.intersects(lineArea(grid, lines[index])))
                    continue;
                StageLine line = lines[index];
                if (layer == StageLayer::Construction)
                    line.width = widthOverEarlier(lines, index).value_or(line.width);
                paintStageLine(painter, grid, line);
            }
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (const Stage::Placed &placed : stage_->placed_) {
            const auto *label = qobject_cast<const StageLabel *>(placed.widget.data());
            if (label && label->isVisibleTo(stage_) && label->textPaintedByStage() &&
                dirty.intersects(labelTextArea(*label, grid)))
                paintLabelText(painter, *label, stage_->colourBeneath(*label), grid, dirty);
        }
    }

private:
    Stage *stage_;
};

// ---------------------------------------------------------------------------------------------

const StageLine &LineRef::get() const
{
    return stage_->lines_.at(std::size_t(slot_));
}

namespace {

// Whether two states of a line paint the same pixels.
bool looksSame(const StageLine &a, const StageLine &b)
{
    if (!a.visible && !b.visible)
        return true;
    return a.visible == b.visible && a.p1 == b.p1 && a.p2 == b.p2 && a.colour == b.colour &&
           a.width == b.width && a.style == b.style && a.layer == b.layer;
}

} // namespace

template <typename Change> void LineRef::change(Change &&change)
{
    StageLine &line = stage_->lines_.at(std::size_t(slot_));
    const StageLine before = line;
    change(line);
    // A drag sets every line of a figure, most of them to what they already are.
    if (looksSame(before, line))
        return;
    stage_->repaintLine(before);
    stage_->repaintLine(line);
    stage_->texts_->markDirty();
}

void LineRef::setEnds(QPointF p1, QPointF p2)
{
    change([&](StageLine &line) {
        line.p1 = p1;
        line.p2 = p2;
    });
}
void LineRef::setX1(double x)
{
    change([x](StageLine &line) { line.p1.setX(x); });
}
void LineRef::setY1(double y)
{
    change([y](StageLine &line) { line.p1.setY(y); });
}
void LineRef::setX2(double x)
{
    change([x](StageLine &line) { line.p2.setX(x); });
}
void LineRef::setY2(double y)
{
    change([y](StageLine &line) { line.p2.setY(y); });
}
void LineRef::setVisible(bool visible)
{
    change([visible](StageLine &line) { line.visible = visible; });
}
void LineRef::setColour(const QColor &colour)
{
    change([&colour](StageLine &line) { line.colour = colour; });
}

// ---------------------------------------------------------------------------------------------

Stage::Stage(QSizeF designTwips, const QColor &background, QWidget *parent)
    : QWidget(parent), design_(designTwips)
{
    setObjectName(QStringLiteral("stage"));
    installStageAccessibility();
    QPalette look = palette();
    look.setColor(QPalette::Window, background);
    setPalette(look);
    setAutoFillBackground(true);
    surface_ = new DrawingSurface(this);
    overlay_ = new StageOverlay(this);
    overlay_->setObjectName(QStringLiteral("overlay"));
    texts_ = new TextPlacement(*this);
}

QSize Stage::minimumSizeHint() const
{
    // A window shrunk too far would scale its text below what reads: the stage stops where its
    // smallest text of the layout would fall under ten pixels.
    constexpr double smallestReadablePixels = 10;
    double smallestPoints = FontSpec{}.points;
    for (const Placed &placed : placed_)
        smallestPoints = std::min(smallestPoints, placed.font.points);
    const double scale = smallestReadablePixels / (smallestPoints * 20.0);
    return QSize(int(std::ceil(design_.width() * scale)), int(std::ceil(design_.height() * scale)));
}

Stage::~Stage() = default;

QFont stageFont(const FontSpec &face, double pixelsPerTwip)
{
    QFont font(face.family);
    font.setPixelSize(std::max(1, int(std::lround(face.points * 20.0 * pixelsPerTwip))));
    font.setBold(face.bold);
    font.setItalic(face.italic);
    font.setUnderline(face.underline);
    return font;
}

QPointF Stage::toPixels(QPointF twips) const
{
    return QPointF(grid_.offset()) + twips * grid_.pixelsPerTwip();
}

QRectF Stage::toPixels(const QRectF &twips) const
{
    return {toPixels(twips.topLeft()), twips.size() * grid_.pixelsPerTwip()};
}

namespace {

// Whether `text` fits `box` in `font`: no word is wider than the box, and wrapping adds no line
// that would run past its bottom. The installed faces run a little wider than the ones the
// layouts were drawn with.
bool labelFits(const QLabel &label, const QFont &font, QSize box)
{
    const QFontMetrics metrics(font);
    const QString text = label.text();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // A label on one line fits only where the whole line does.
        if (!label.wordWrap() && metrics.horizontalAdvance(line) > box.width())
            return false;
        for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (metrics.horizontalAdvance(word) > box.width())
                return false;
        }
    }
    if (!label.wordWrap())
        return true;
    const int wrappedHeight =
        metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), Qt::TextWordWrap, text).height();
    const bool wrapped = wrappedHeight > int(lines.size()) * metrics.lineSpacing();
    return !wrapped || wrappedHeight <= box.height();
}

// A figure in a text box is shown whole, in a smaller font where it must be.
bool boxFits(const QLineEdit &box, const QFont &font, QSize size)
{
    constexpr int frameAndMargins = 8;
    return QFontMetrics(font).horizontalAdvance(box.text()) <= size.width() - frameAndMargins;
}

// The largest size, up to the layout's, at which the widget's text fits its place; never below
// the smallest readable size. A figure that does not fit even then is shown shortened, whole in
// its tooltip.
int fittedPixelSize(const QWidget &widget, QFont font, QSize size, const PixelGrid &grid)
{
    const auto fits = [&](const QFont &candidate) {
        if (const auto *label = qobject_cast<const StageLabel *>(&widget);
            label && !label->cells().empty())
            return cellsFit(*label, candidate, grid);
        if (const auto *label = qobject_cast<const QLabel *>(&widget))
            return labelFits(*label, candidate, size);
        if (const auto *box = qobject_cast<const QLineEdit *>(&widget))
            return boxFits(*box, candidate, size);
        return true;
    };
    while (font.pixelSize() > smallestTextPixels && !fits(font))
        font.setPixelSize(font.pixelSize() - 1);
    return std::max(font.pixelSize(), smallestTextPixels);
}

} // namespace

void Stage::layoutWidget(Placed &placed)
{
    if (!placed.widget)
        return;
    const QRect geometry = grid_.widgetRect(placed.rect);
    placed.widget->setGeometry(geometry);
    // Before its first size the stage has no real scale yet: the first resize fits every text,
    // and a font fitted to no size would only be loaded and thrown away.
    if (!sized_)
        return;
    QSize room = geometry.size();
    // A label lays its text out inside its border and margins.
    if (const auto *label = qobject_cast<const QLabel *>(placed.widget.data())) {
        const int margin = label->margin();
        room = label->contentsRect().adjusted(margin, margin, -margin, -margin).size();
    }
    placed.fittedSize =
        fittedPixelSize(*placed.widget, stageFont(placed.font, grid_.pixelsPerTwip()), room, grid_);
}

int Stage::groupPixelSize(int group) const
{
    int size = std::numeric_limits<int>::max();
    for (const Placed &placed : placed_) {
        if (placed.group == group && placed.widget)
            size = std::min(size, placed.fittedSize);
    }
    return size;
}

void Stage::applyFont(const Placed &placed)
{
    if (!placed.widget || !sized_)
        return;
    QFont font = stageFont(placed.font, grid_.pixelsPerTwip());
    // Texts of one group (a table's heads, a scale's numbers) keep one size and one baseline.
    font.setPixelSize(placed.group == 0 ? placed.fittedSize : groupPixelSize(placed.group));
    if (placed.widget->font() != font)
        placed.widget->setFont(font);
    if (auto *label = qobject_cast<StageLabel *>(placed.widget.data())) {
        // What is shown shortened is there whole for the pointer; the tip filter every placed
        // widget has shows it as plain text.
        const bool shortened = labelTextShortened(*label, grid_);
        label->setToolTip(shortened ? label->text() : QString());
    }
}

void Stage::refit(const QWidget *widget)
{
    const auto found = std::find_if(placed_.begin(), placed_.end(), [widget](const Placed &placed) {
        return placed.widget == widget;
    });
    if (found == placed_.end())
        return;
    layoutWidget(*found);
    for (const Placed &placed : placed_) {
        if (&placed == &*found || (found->group != 0 && placed.group == found->group))
            applyFont(placed);
    }
}

void Stage::replace(const QWidget *widget, const TwipRect &rect)
{
    const auto found = std::find_if(placed_.begin(), placed_.end(), [widget](const Placed &placed) {
        return placed.widget == widget;
    });
    // The movable texts are placed again on every change of a frame, most where they were.
    if (found == placed_.end() || found->rect.toRectF() == rect.toRectF())
        return;
    found->rect = rect;
    refit(widget);
}

void Stage::fitTogether(const QList<QWidget *> &widgets)
{
    const int group = ++lastGroup_;
    for (Placed &placed : placed_) {
        if (widgets.contains(placed.widget.data()))
            placed.group = group;
    }
    for (const Placed &placed : placed_) {
        if (placed.group == group)
            applyFont(placed);
    }
}

void Stage::place(QWidget *widget, const TwipRect &rect, const FontSpec &font)
{
    widget->setParent(this);
    keepToolTipPlain(*widget);
    placed_.push_back({widget, rect, font});
    layoutWidget(placed_.back());
    applyFont(placed_.back());
    widget->show();
}

StageLabel *Stage::addLabel(const QString &name, const TwipRect &rect, const QString &caption,
                            const FontSpec &font, const QColor &background, Qt::Alignment alignment)
{
    auto *label = new StageLabel(this);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setCaption(caption);
    QPalette look = label->palette();
    look.setColor(QPalette::WindowText, colours::black);
    if (background.isValid()) {
        look.setColor(QPalette::Window, background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(look);
    label->setTextPaintedByStage(true);
    place(label, rect, font);
    label->stackUnder(overlay_);
    label->installEventFilter(this);
    // A new font repaints the whole text (a FontChange); otherwise only the cells whose words
    // changed.
    connect(label, &StageLabel::captionChanged, this,
            [this, label, before = label->paragraphs()]() mutable {
                refit(label);
                overlay_->update(changedTextArea(*label, before, grid_));
                before = label->paragraphs();
            });
    return label;
}

QPushButton *Stage::addButton(const QString &name, const TwipRect &rect, const QString &text,
                              const FontSpec &font)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    place(button, rect, font);
    button->raise();
    return button;
}

void Stage::keepOutOfSight(QWidget *control)
{
    control->hide();
    control->setFocusPolicy(Qt::NoFocus);
    // Hidden is not enough: a hidden button still takes a click, a shortcut or an assistive
    // tool's press, and is listed to screen readers.
    control->setEnabled(false);
    leaveOutOfAccessibility(*control);
}

QLineEdit *Stage::addTextBox(const QString &name, const TwipRect &rect,
                             const QString &accessibleName, const FontSpec &font)
{
    auto *box = new StageTextBox(this);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setAlignment(Qt::AlignCenter);
    // A box that cannot be typed into shows it by its grey face; its figures keep full contrast,
    // since they are the very answers a student reads after a check.
    QPalette look = box->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        look.setColor(group, QPalette::Base, colours::white);
    look.setColor(QPalette::Disabled, QPalette::Base, colours::inactiveFace);
    for (const auto role : {QPalette::Text, QPalette::WindowText})
        look.setColor(QPalette::Disabled, role, colours::black);
    box->setPalette(look);
    place(box, rect, font);
    box->raise();
    // A long figure is shown whole, in a smaller size where it must be.
    connect(box, &QLineEdit::textChanged, this, [this, box] { refit(box); });
    return box;
}

LineRef Stage::addLine(const QString &name, int index, const StageLine &line)
{
    const auto key = std::make_pair(name, index);
    if (lineSlots_.contains(key))
        throw std::logic_error("line added twice: " + name.toStdString());
    lines_.push_back(line);
    const int slot = int(lines_.size()) - 1;
    lineSlots_.emplace(key, slot);
    repaintLine(line);
    return LineRef(this, slot);
}

LineRef Stage::line(const QString &name, int index)
{
    const auto found = lineSlots_.find({name, index});
    if (found == lineSlots_.end())
        throw std::out_of_range("no such line: " + name.toStdString() + "(" +
                                std::to_string(index) + ")");
    return LineRef(this, found->second);
}

bool Stage::hasLine(const QString &name, int index) const
{
    return lineSlots_.contains({name, index});
}

std::vector<std::pair<QString, int>> Stage::lineNames() const
{
    std::vector<std::pair<QString, int>> names(lines_.size());
    for (const auto &[key, slot] : lineSlots_)
        names[std::size_t(slot)] = key;
    return names;
}

void Stage::addShape(const QString &name, const StageShape &shape)
{
    shapes_.emplace_back(name, shape);
    overlay_->update();
}

ShapeRef Stage::shape(const QString &name)
{
    const auto found = std::find_if(shapes_.begin(), shapes_.end(),
                                    [&name](const auto &entry) { return entry.first == name; });
    if (found == shapes_.end())
        throw std::out_of_range("no such shape: " + name.toStdString());
    return ShapeRef(this, int(found - shapes_.begin()));
}

void Stage::repaintLine(const StageLine &line)
{
    if (!line.visible)
        return;
    overlay_->update(lineArea(grid_, line));
}

void Stage::repaintText(const StageLabel &label)
{
    overlay_->update(labelTextArea(label, grid_));
}

bool Stage::eventFilter(QObject *watched, QEvent *event)
{
    // A label's text is painted on the overlay: whatever changes where or how it shows
    // repaints it there.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        // A table shown or hidden: the movable texts find their places again at once, so
        // where they land never depends on whether a text came before or after it.
        if (!texts_->isRequested(qobject_cast<const QWidget *>(watched)))
            texts_->settle();
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
        if (const auto *label = qobject_cast<const StageLabel *>(watched))
            repaintText(*label);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

QColor Stage::colourBeneath(const StageLabel &label) const
{
    if (label.autoFillBackground())
        return label.palette().color(QPalette::Window);
    const QPoint middle = label.geometry().center();
    QColor beneath = palette().color(QPalette::Window);
    for (const Placed &placed : placed_) {
        if (placed.widget == &label)
            break;
        const QWidget *below = placed.widget.data();
        if (below && qobject_cast<const QLabel *>(below) && below->autoFillBackground() &&
            below->isVisibleTo(this) && below->geometry().contains(middle))
            beneath = below->palette().color(QPalette::Window);
    }
    return beneath;
}

void Stage::repaintShape(const StageShape &shape)
{
    if (!shape.visible)
        return;
    const double margin = grid_.lineWidth(shape.width) + 2;
    const QRectF area = toPixels(shape.rect.toRectF());
    overlay_->update(area.adjusted(-margin, -margin, margin, margin).toAlignedRect());
}

QSize Stage::sizeHint() const
{
    const QSizeF pixels = design_ / referenceTwipsPerPixel;
    return {int(std::ceil(pixels.width())), int(std::ceil(pixels.height()))};
}

void Stage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSizeF area = event->size();
    const double scale = std::min(area.width() / design_.width(), area.height() / design_.height());
    // A whole-pixel offset keeps every window size on the same pixel grid.
    grid_ = PixelGrid(scale, QPoint(int((area.width() - design_.width() * scale) / 2.0),
                                    int((area.height() - design_.height() * scale) / 2.0)));
    surface_->setGeometry(rect());
    overlay_->setGeometry(rect());
    sized_ = true;
    for (Placed &placed : placed_)
        layoutWidget(placed);
    for (const Placed &placed : placed_)
        applyFont(placed);
    // Pixels round afresh at a new scale: the movable texts find their places again before the
    // stage is painted at it.
    texts_->settle();
}

} // namespace quorvane
