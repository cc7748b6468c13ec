#include "runtime/canvas/Stage.h"

#include "runtime/canvas/DrawingSurface.h"
#include "runtime/canvas/PlainToolTip.h"
#include "runtime/canvas/StageAccessible.h"
#include "runtime/canvas/StageOverlay.h"
#include "runtime/canvas/StageText.h"
#include "runtime/canvas/StageTextBox.h"
#include "runtime/canvas/TextPlacement.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace quorvane {

Stage::Stage(QSizeF designTwips, const QColor &background, QWidget *parent)
    : QWidget(parent), design_(designTwips)
{
    setObjectName(QStringLiteral("stage"));
    // The drawing never mirrors: the x-axis points right and every mark and text stands where
    // the layout puts it in every language. A text whose words read right to left reads so
    // within its own box (see paintLabelText and place).
    setLayoutDirection(Qt::LeftToRight);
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

void Stage::place(QWidget *widget, const TwipRect &rect, const FontSpec &font)
{
    widget->setParent(this);
    // A control's words in a right-to-left language read from its right, its box still where
    // the layout has it.
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
        button && button->text().isRightToLeft())
        widget->setLayoutDirection(Qt::RightToLeft);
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