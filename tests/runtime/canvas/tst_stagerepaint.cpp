/*
 * Changes one shape or line on a shown stage and checks which pixels of its overlay are painted as
 * a result. Each data row supplies a change and two areas in twips; the test builds a fresh stage,
 * attaches a recorder to the overlay, applies the change, runs the event loop and compares the
 * recorded region with those areas in pixels. A second test reads and alters a shape through its
 * handle.
 */
#include "runtime/canvas/ShapeRef.h"
#include "runtime/canvas/Stage.h"

#include <QPaintEvent>
#include <QTest>
#include <functional>

using namespace quorvane;

namespace {

// Collects what the overlay of lines and shapes is asked to paint.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget *overlay) { overlay->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // Returning false lets the event go on to the overlay, which still paints itself while
        // being watched.
        return false;
    }
};

struct RepaintStage
{
    RepaintStage()
    {
        stage.addShape("Shape1", {StageShape::Kind::Rectangle, {2000, 2000, 3000, 1500}});
        stage.addLine("Line1", {{1000, 6000}, {4000, 6000}, colours::black, 4});
        // At this size 15 twips make a pixel both ways (11880 / 792 and 7785 / 519), so Line1 at y
        // 6000 lies near pixel row 400.
        stage.resize(792, 519);
        stage.show();
        // Delivers the first paint of the window before a recorder is attached; otherwise it would
        // be counted as caused by the change.
        QCoreApplication::processEvents();
    }
    QRect pixels(const QRectF &twips) const { return stage.toPixels(twips).toAlignedRect(); }

    Stage stage{{11880, 7785}, colours::peach};
};

using Change = std::function<void(Stage &)>;

} // namespace

// Lets QTest store a Change in a data column and fetch it back; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Change)

// A change to a line or shape is painted at once: the area it covered and the area it covers
// are repainted, without anything else having to happen on the window.
class StageRepaintTest : public QObject
{
    Q_OBJECT

private slots:
    void changesRepaintAtOnce_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QRectF>("before"); // twips that must be repainted
        QTest::addColumn<QRectF>("after");
        const QRectF shape(2000, 2000, 3000, 1500);
        const QRectF line(1000, 6000, 3000, 0);
        QTest::newRow("shape hidden")
            << Change([](Stage &s) { s.shape("Shape1").hide(); }) << shape << shape;
        QTest::newRow("shape moved") << Change([](Stage &s) {
            s.shape("Shape1").setRect({6000, 1000, 1000, 1000});
        }) << shape << QRectF(6000, 1000, 1000, 1000);
        QTest::newRow("shape recoloured")
            << Change([](Stage &s) { s.shape("Shape1").setOutline(colours::red); }) << shape
            << shape;
        QTest::newRow("shape shown again") << Change([](Stage &s) {
            s.shape("Shape1").hide();
            // The hide is handled first, so that hide and show do not merge into a single paint.
            QCoreApplication::processEvents();
            s.shape("Shape1").show();
        }) << shape << shape;
        QTest::newRow("line moved") << Change([](Stage &s) {
            s.line("Line1").setEnds({5000, 3000}, {9000, 3000});
        }) << line << QRectF(5000, 3000, 4000, 0);
        QTest::newRow("line hidden")
            << Change([](Stage &s) { s.line("Line1").hide(); }) << line << line;
    }
    void changesRepaintAtOnce()
    {
        QFETCH(Change, change);
        QFETCH(QRectF, before);
        QFETCH(QRectF, after);
        RepaintStage s;
        PaintRecorder recorder(s.stage.findChild<QWidget *>("overlay"));
        change(s.stage);
        QCoreApplication::processEvents();
        QVERIFY(recorder.painted.contains(s.pixels(before)));
        QVERIFY(recorder.painted.contains(s.pixels(after)));
        // Only around the change, not the whole stage.
        QVERIFY(!recorder.painted.contains(QPoint(780, 510)));
    }

    void shapeHandleReadsAndChangesTheShape()
    {
        RepaintStage s;
        ShapeRef shape = s.stage.shape("Shape1");
        QVERIFY(shape.visible());
        QCOMPARE(shape.rect().width, 3000.0);
        shape.setRect({100, 200, 300, 400});
        shape.hide();
        // Looks the shape up afresh, to show that the changes reached the stage's shape and not
        // just this handle.
        QCOMPARE(s.stage.shape("Shape1").rect().top, 200.0);
        QVERIFY(!s.stage.shape("Shape1").visible());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.stage.shape("Shape9"));
    }
};

QTEST_MAIN(StageRepaintTest)
#include "tst_stagerepaint.moc"
