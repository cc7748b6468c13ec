/*
 * Shows a fixed design, measured in twips, at whatever size the window has. The stage keeps its
 * child widgets in placed_ and its drawn lines and shapes in lists of their own. resizeEvent works
 * out one scale and offset and lays the widgets out again, and the overlay uses the same two
 * values through toPixels when it paints. Lines are changed through LineRef handles, which name a
 * slot in lines_ and have just the touched areas repainted. Labels are stacked under the overlay;
 * buttons and text boxes are raised above it.
 */
#include "runtime/stage/Stage.h"

#include "runtime/stage/DrawingSurface.h"
#include "runtime/stage/ShapeRef.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quorvane {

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
        painter.setClipRect(event->rect());
        // Widths are counted in pixels of the design size: scale_ is pixels per twip, so this
        // factor is about 1 at the size sizeHint gives. The pens below are kept at one pixel or
        // more, so that fine lines hold up in a small window.
        const double pixelScale = stage_->scale_ * referenceTwipsPerPixel;
        for (const auto &[name, shape] : stage_->shapes_) {
            if (!shape.visible)
                continue;
            painter.setPen(QPen(shape.outline, std::max(1.0, shape.width * pixelScale)));
            painter.setBrush(Qt::NoBrush);
            const QRectF rect = stage_->toPixels(shape.rect.toRectF());
            if (shape.kind == StageShape::Kind::Circle)
                painter.drawEllipse(rect);
            else
                painter.drawRect(rect);
        }
        // Lines come after the shapes and in the order they were added, so a later one lies on
        // top.
        for (const StageLine &line : stage_->lines_) {
            if (!line.visible)
                continue;
            // Flat caps end the stroke at its end points; Qt's default square cap would run past
            // them by half the width.
            QPen pen(line.colour, std::max(1.0, line.width * pixelScale), line.style, Qt::FlatCap);
            painter.setPen(pen);
            // Level and upright lines stay crisp on the pixel grid; slanted ones are smoothed.
            const bool slanted = line.p1.x() != line.p2.x() && line.p1.y() != line.p2.y();
            painter.setRenderHint(QPainter::Antialiasing, slanted);
            painter.drawLine(stage_->toPixels(line.p1), stage_->toPixels(line.p2));
        }
    }

private:
    Stage *stage_;
};

// ---------------------------------------------------------------------------------------------

const StageLine &LineRef::get() const
{
    // The slot number stays right while lines_ grows; at() throws if it names no line.
    return stage_->lines_.at(std::size_t(slot_));
}

template <typename Change> void LineRef::change(Change &&change)
{
    StageLine &line = stage_->lines_.at(std::size_t(slot_));
    // Copied before the change, because both areas need repainting: without the old one, a moved
    // line would leave its stroke behind. Hiding works for the same reason, since the copy is
    // still visible.
    const StageLine before = line;
    change(line);
    stage_->repaintLine(before);
    stage_->repaintLine(line);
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
    QPalette look = palette();
    look.setColor(QPalette::Window, background);
    setPalette(look);
    setAutoFillBackground(true);
    // Made before the overlay and so beneath it: Qt stacks later children higher.
    surface_ = new DrawingSurface(this);
    overlay_ = new StageOverlay(this);
    overlay_->setObjectName(QStringLiteral("overlay"));
    setMinimumSize(200, 130);
}

Stage::~Stage() = default;

QFont stageFont(const FontSpec &face, double pixelsPerTwip)
{
    QFont font(face.family);
    // A point is 20 twips: 12 points at 1/15 pixel per twip are 240 / 15 = 16 pixels. The lower
    // bound is there because Qt does not accept a pixel size of 0.
    font.setPixelSize(std::max(1, int(std::lround(face.points * 20.0 * pixelsPerTwip))));
    font.setBold(face.bold);
    font.setItalic(face.italic);
    font.setUnderline(face.underline);
    return font;
}

QPointF Stage::toPixels(QPointF twips) const
{
    return offset_ + twips * scale_;
}

QRectF Stage::toPixels(const QRectF &twips) const
{
    // A size is only scaled; the offset moves the corner alone.
    return {toPixels(twips.topLeft()), twips.size() * scale_};
}

void Stage::layoutWidget(const Placed &placed)
{
    if (!placed.widget)
        return;
    const QRect geometry = toPixels(placed.rect.toRectF()).toRect();
    placed.widget->setGeometry(geometry);
    // Built anew from the spec at each layout, so a font shrunk for a small window grows back with
    // it.
    QFont font = stageFont(placed.font, scale_);
    // The installed faces run a little wider than the ones the layouts were drawn with: a word
    // that cannot wrap is shown a touch smaller rather than cut off.
    if (const auto *label = qobject_cast<const QLabel *>(placed.widget.data())) {
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        // Each round takes one pixel off, for 8 rounds at most and not below 6: 16 pixels can fall
        // to 8, and 10 to 6. Words are measured rather than lines, because a wrapping label breaks
        // at the spaces.
        for (int tries = 0; tries < 8; ++tries) {
            const QFontMetrics metrics(font);
            const bool cut = std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
                const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                return std::any_of(words.begin(), words.end(), [&](const QString &word) {
                    return metrics.horizontalAdvance(word) > geometry.width();
                });
            });
            if (!cut || font.pixelSize() <= 6)
                break;
            font.setPixelSize(font.pixelSize() - 1);
        }
    }
    placed.widget->setFont(font);
}

void Stage::place(QWidget *widget, const TwipRect &rect, const FontSpec &font)
{
    widget->setParent(this);
    // Kept so that resizeEvent can lay the widget out again.
    placed_.push_back({widget, rect, font});
    layoutWidget(placed_.back());
    // A child added to a window already on screen stays hidden until it is shown.
    widget->show();
}

StageLabel *Stage::addLabel(const QString &name, const TwipRect &rect, const QString &caption,
                            const FontSpec &font, const QColor &background, Qt::Alignment alignment)
{
    auto *label = new StageLabel(this);
    label->setObjectName(name);
    label->setCaption(caption);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    QPalette look = label->palette();
    look.setColor(QPalette::WindowText, colours::black);
    // An invalid colour, such as QColor(), leaves the label see-through.
    if (background.isValid()) {
        look.setColor(QPalette::Window, background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(look);
    // The caption has to be in by now, since layoutWidget fits the font to its words.
    place(label, rect, font);
    // Lines and shapes are painted over labels.
    label->stackUnder(overlay_);
    return label;
}

QPushButton *Stage::addButton(const QString &name, const TwipRect &rect, const QString &text,
                              const FontSpec &font)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    place(button, rect, font);
    // Above the overlay, so that no line is drawn across the button.
    button->raise();
    return button;
}

QLineEdit *Stage::addTextBox(const QString &name, const TwipRect &rect,
                             const QString &accessibleName, const FontSpec &font)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setAlignment(Qt::AlignCenter);
    // A disabled box keeps its white face; only its text greys.
    QPalette look = box->palette();
    look.setColor(QPalette::Disabled, QPalette::Base, colours::white);
    box->setPalette(look);
    place(box, rect, font);
    box->raise();
    return box;
}

LineRef Stage::addLine(const QString &name, int index, const StageLine &line)
{
    const auto key = std::make_pair(name, index);
    // Name and index together identify a line: "Line2" may be added with 0 and with 1, but not
    // twice with 0. The check comes before the list is touched, so a throw leaves the stage
    // unchanged.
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

void Stage::addShape(const QString &name, const StageShape &shape)
{
    // The list is also the painting order. Names are not compared here, and shape() returns the
    // first match.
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
    // The pen reaches half its width past the line; the full width and 2 pixels more leave room
    // for rounding and smoothing. The margin also gives a level or upright line, whose rectangle
    // has no height or no width, an area to repaint.
    const double margin = line.width * scale_ * referenceTwipsPerPixel + 2;
    // Normalized because p2 may lie left of or above p1, which would give negative sizes.
    const QRectF area = QRectF(toPixels(line.p1), toPixels(line.p2)).normalized();
    overlay_->update(area.adjusted(-margin, -margin, margin, margin).toAlignedRect());
}

void Stage::repaintShape(const StageShape &shape)
{
    if (!shape.visible)
        return;
    const double margin = shape.width * scale_ * referenceTwipsPerPixel + 2;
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
    // The tighter side sets the scale, so the design keeps its proportions: 12000 x 9000 twips in
    // 1000 x 600 pixels give min(0.083, 0.067), a picture 800 pixels wide and an offset of 100 at
    // the left.
    scale_ = std::min(area.width() / design_.width(), area.height() / design_.height());
    offset_ = QPointF((area.width() - design_.width() * scale_) / 2.0,
                      (area.height() - design_.height() * scale_) / 2.0);
    surface_->setGeometry(rect());
    overlay_->setGeometry(rect());
    // Last, because layoutWidget reads the new scale_ and offset_.
    for (const Placed &placed : placed_)
        layoutWidget(placed);
}

} // namespace quorvane
