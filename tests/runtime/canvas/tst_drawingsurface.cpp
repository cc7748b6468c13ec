/*
 * Tests a stage's drawing surface through the marks it keeps and through the pixels that result.
 * Every test draws circles, placed in twips, on a fresh stage that is already shown. Where the
 * picture matters, the whole stage is grabbed with its child widgets and single points are
 * sampled, so a mark hidden by a label or line reads as that label's or line's colour.
 */
#include "runtime/canvas/DrawingSurface.h"
#include "runtime/canvas/Stage.h"

#include <QImage>
#include <QTest>

using namespace quorvane;

namespace {

// 11625 x 6690 twips at 15 twips a pixel.
constexpr QSize referenceSize(775, 446);

struct SurfaceStage
{
    SurfaceStage()
    {
        stage.resize(referenceSize);
        stage.show();
    }
    // Takes twips and samples the nearest pixel: at the reference size (6000, 3400) is read at
    // (400, 227).
    QColor colourAt(double x, double y)
    {
        const QImage image = stage.grab().toImage();
        return QColor(image.pixel(stage.toPixels(QPointF(x, y)).toPoint()));
    }

    // Must stay ahead of the surface: members are initialised in order of declaration, and the
    // reference is taken from the finished stage.
    Stage stage{{11625, 6690}, colours::peach};
    DrawingSurface &surface = stage.drawingSurface();
};

bool reddish(const QColor &colour)
{
    return colour.red() > 200 && colour.green() < 120 && colour.blue() < 120;
}

} // namespace

class DrawingSurfaceTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsInTheWindowsDrawingColourAndWidth()
    {
        SurfaceStage s;
        QCOMPARE(s.surface.drawColour(), colours::blue);
        QCOMPARE(s.surface.drawWidth(), 2.0);
        s.surface.circle({3000, 3000}, 200);
        s.surface.setDrawColour(colours::red);
        s.surface.setDrawWidth(3);
        s.surface.circle({6000, 3000}, 400);
        // A mark keeps the colour and width in force when it was drawn, so the first stays blue
        // and 2 wide after both setters.
        QCOMPARE(s.surface.marks().size(), std::size_t(2));
        QCOMPARE(s.surface.marks()[0].colour, colours::blue);
        QCOMPARE(s.surface.marks()[0].width, 2.0);
        QCOMPARE(s.surface.marks()[1].centre, QPointF(6000, 3000));
        QCOMPARE(s.surface.marks()[1].radius, 400.0);
        QCOMPARE(s.surface.marks()[1].colour, colours::red);
        QCOMPARE(s.surface.marks()[1].width, 3.0);

        // An outline: its rim in the mark's colour, its middle left as it was.
        QCOMPARE(s.colourAt(6000, 3400), colours::red);
        QCOMPARE(s.colourAt(6000, 3000), colours::peach);
    }

    void marksStayThroughRepaintsUntilCleared()
    {
        SurfaceStage s;
        s.surface.setDrawColour(colours::red);
        s.surface.circle({3000, 3000}, 600);
        QVERIFY(reddish(s.colourAt(3000, 3600)));
        // Painted again from scratch, and at another scale: the mark is still there.
        s.stage.repaint();
        // Now 7.5 twips a pixel: the rim's lowest point, 3000 + 600 down, moves from pixel (200,
        // 240) to (400, 480).
        s.stage.resize(referenceSize * 2);
        QVERIFY(reddish(s.colourAt(3000, 3600)));
        s.surface.clear();
        QVERIFY(s.surface.marks().empty());
        QCOMPARE(s.colourAt(3000, 3600), colours::peach);
    }

    // Labels, lines and buttons all lie above the surface.
    void liesBeneathEverythingElse()
    {
        SurfaceStage s;
        s.stage.addLabel("Panel", {4000, 1000, 2000, 2000}, QString(), {}, colours::yellow);
        s.stage.addLine("Line1", {{1000, 4000}, {3000, 4000}, colours::black, 4});
        s.surface.setDrawColour(colours::red);
        s.surface.circle({5000, 3000}, 1000); // its top runs through the panel
        s.surface.circle({2000, 3600}, 400);  // its foot on the line
        QCOMPARE(s.colourAt(5000, 2000), colours::yellow);
        QCOMPARE(s.colourAt(2000, 4000), colours::black);
        // The panel ends at 3000, so this circle's foot at 3000 + 1000 is in the open, proving it
        // was painted and merely covered higher up.
        QVERIFY(reddish(s.colourAt(5000, 4000)));
    }

    void aNewMarkRepaintsOnlyAroundIt()
    {
        SurfaceStage s;
        // Lets the paints caused by showing the stage pass before recording starts; a full repaint
        // would take in the far point checked last.
        QCoreApplication::processEvents();
        QRegion painted;
        struct Recorder : QObject
        {
            QRegion *painted;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    *painted += static_cast<QPaintEvent *>(event)->region();
                // Not consumed, so the surface still paints itself.
                return false;
            }
        } recorder;
        recorder.painted = &painted;
        s.surface.installEventFilter(&recorder);
        s.surface.circle({3000, 3000}, 300);
        QTRY_VERIFY(!painted.isEmpty());
        const QRect circle = s.stage.toPixels(QRectF(2700, 2700, 600, 600)).toAlignedRect();
        QVERIFY(painted.contains(circle));
        // Twips (10500, 6000), far from the circle, which spans pixels 180 to 220 both ways.
        QVERIFY(!painted.contains(QPoint(700, 400)));
    }
};

QTEST_MAIN(DrawingSurfaceTest)
#include "tst_drawingsurface.moc"
