#pragma once

#include "runtime/canvas/PixelGrid.h"
#include "runtime/canvas/StageLabel.h"
#include "runtime/canvas/Twips.h"

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

class QLineEdit;
class QPainter;
class QPushButton;

namespace quorvane {

class DrawingSurface;
class ShapeRef;
class Stage;
class TextPlacement;

// The font a layout names, at a scale of `pixelsPerTwip` (points -> twips -> pixels, so text
// keeps its place in the layout at every scale).
QFont stageFont(const FontSpec &face, double pixelsPerTwip);

// What a drawn item lies on. The stage paints bottom to top: panel faces (the labels' own
// backgrounds), then the drawn layers in this order, then the text of every label, each glyph
// with a thin halo of the colour beneath it, then buttons and text boxes. So no arrow is ever
// hidden by a panel, and no figure is ever crossed out by an arrow. A new kind of drawn item
// picks its layer here and is painted with the others of that layer, in the order added.
enum class StageLayer
{
    Face,         // table frames and rules: part of the panels
    Guide,        // dotted and dashed guides and markers
    Student,      // the student's own answer, beneath the solution that answers it
    Construction, // the arrows, their construction and the red resultant
};

// A drawn line: end points in twips, width in pixels at the reference scale.
struct StageLine
{
    QPointF p1;
    QPointF p2;
    QColor colour = colours::black;
    double width = 1;
    Qt::PenStyle style = Qt::SolidLine;
    bool visible = true;
    StageLayer layer = StageLayer::Construction;
};

// Thin dotted or dashed lines are guides and markers: they lie on the guide layer whatever
// their own layer says, so no arrow is ever crossed by one.
bool isGuide(const StageLine &line);
// The layer a line is painted on.
StageLayer paintLayer(const StageLine &line);

// A light colour (green, yellow, magenta) gets a thin dark edge of its own hue, so a mark reads
// at 3 : 1 or better on every light face of the stage, projected or not.
bool needsDarkEdge(const QColor &colour);
QColor darkEdge(const QColor &colour);

// Paints one line on `painter` as the stage does: dark edge, width and pattern. Items of other
// kinds drawn on the stage use it for their strokes, so every mark reads alike.
void paintStageLine(QPainter &painter, const PixelGrid &grid, const StageLine &line);

// A drawn rectangle or circle outline.
struct StageShape
{
    enum class Kind
    {
        Rectangle,
        Circle
    };
    Kind kind = Kind::Rectangle;
    TwipRect rect;
    QColor outline = colours::black;
    double width = 1;
    bool visible = true;
};

// A handle on one line of the stage. Setters repaint only the area the line covered and covers.
class LineRef
{
public:
    LineRef() = default;
    LineRef(Stage *stage, int slot) : stage_(stage), slot_(slot) {}

    const StageLine &get() const;
    double x1() const { return get().p1.x(); }
    double y1() const { return get().p1.y(); }
    double x2() const { return get().p2.x(); }
    double y2() const { return get().p2.y(); }
    QPointF p1() const { return get().p1; }
    QPointF p2() const { return get().p2; }
    bool visible() const { return get().visible; }
    QColor colour() const { return get().colour; }
    Qt::PenStyle style() const { return get().style; }
    double width() const { return get().width; }

    void setEnds(QPointF p1, QPointF p2);
    void setX1(double x);
    void setY1(double y);
    void setX2(double x);
    void setY2(double y);
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setColour(const QColor &colour);

private:
    template <typename Change> void change(Change &&change);
    Stage *stage_ = nullptr;
    int slot_ = -1;
};

// The drawing surface of a lesson or test window, laid out in twips. It scales to fill its
// widget with its proportions kept. The labels' faces lie at the bottom; an overlay above them
// paints the drawn shapes and lines layer by layer (see StageLayer), then every label's text;
// buttons and text boxes lie on top.
class Stage : public QWidget
{
    Q_OBJECT
public:
    Stage(QSizeF designTwips, const QColor &background, QWidget *parent = nullptr);
    ~Stage() override;

    StageLabel *addLabel(const QString &name, const TwipRect &rect, const QString &caption,
                         const FontSpec &font = {}, const QColor &background = QColor(),
                         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    QPushButton *addButton(const QString &name, const TwipRect &rect, const QString &text,
                           const FontSpec &font = {});
    QLineEdit *addTextBox(const QString &name, const TwipRect &rect, const QString &accessibleName,
                          const FontSpec &font = {});
    // A maintenance control: built and placed but never shown, and out of the focus chain. A
    // window being activated hands the focus along its chain; a hidden control there takes it
    // nowhere, and the workspace then activates the window behind instead. It cannot be pressed
    // and assistive technology never sees it; only its own signals reach what it does.
    void keepOutOfSight(QWidget *control);
    // Places any other widget (a picture, an option button) on the stage.
    void place(QWidget *widget, const TwipRect &rect, const FontSpec &font = {});
    // Texts that shrink to fit their places shrink together: one size, one baseline in a row.
    void fitTogether(const QList<QWidget *> &widgets);
    // Fits a placed widget's text again after it changed.
    void refit(const QWidget *widget);
    // Moves a placed widget to another place in the layout.
    void replace(const QWidget *widget, const TwipRect &rect);

    LineRef addLine(const QString &name, int index, const StageLine &line);
    LineRef addLine(const QString &name, const StageLine &line) { return addLine(name, -1, line); }
    // `Line3(4)` is line("Line3", 4); a line without an index is line("Line1").
    LineRef line(const QString &name, int index = -1);
    bool hasLine(const QString &name, int index = -1) const;
    // Every line's name and index, in painting order within each layer.
    std::vector<std::pair<QString, int>> lineNames() const;

    void addShape(const QString &name, const StageShape &shape);
    ShapeRef shape(const QString &name);

    // The window's drawing surface, beneath the labels: circle marks that stay until cleared.
    DrawingSurface &drawingSurface() { return *surface_; }
    // The movable texts (arc labels, the student's label), placed together once the marks of a
    // frame are known.
    TextPlacement &texts() { return *texts_; }
    const TextPlacement &texts() const { return *texts_; }

    // The whole layout at the reference scale.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QSizeF designSize() const { return design_; }
    double pixelsPerTwip() const { return grid_.pixelsPerTwip(); }
    const PixelGrid &grid() const { return grid_; }
    QPointF toPixels(QPointF twips) const;
    QRectF toPixels(const QRectF &twips) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class LineRef;
    friend class ShapeRef;
    friend class StageOverlay;

    struct Placed
    {
        QPointer<QWidget> widget;
        TwipRect rect;
        FontSpec font;
        int group = 0;      // widgets of one group share one text size; 0 is none
        int fittedSize = 0; // the pixel size at which its own text fits
    };

    void layoutWidget(Placed &placed);
    // Where a label whose text does not fit its box even at the smallest size may stand instead:
    // its box grown as far as the text needs, where no other widget of the stage stands and
    // within the stage; otherwise `box` as it is.
    QRect roomToGrow(const Placed &placed, const QRect &box) const;
    void applyFont(const Placed &placed);
    int groupPixelSize(int group) const;
    void repaintLine(const StageLine &line);
    void repaintText(const StageLabel &label);
    // The colour a label's text lies on: its own face, or that of the panel or stage under it.
    QColor colourBeneath(const StageLabel &label) const;
    void repaintShape(const StageShape &shape);

    QSizeF design_;
    PixelGrid grid_;
    bool sized_ = false; // whether the stage has had its first size, and with it a scale
    DrawingSurface *surface_ = nullptr;
    QWidget *overlay_ = nullptr;
    TextPlacement *texts_ = nullptr;
    std::vector<Placed> placed_;
    int lastGroup_ = 0;
    std::vector<StageLine> lines_; // painted in the order they were added
    std::map<std::pair<QString, int>, int> lineSlots_;
    std::vector<std::pair<QString, StageShape>> shapes_;
};

} // namespace quorvane
