/*
 * Tests a number line built on a stage from a layout: axis height, label top and height, font, and
 * labels keyed by tick number. Ticks are compared with those a value scale puts on a second stage,
 * so the two must agree on every place across, while heights follow the layout. Ticks and labels
 * are then hidden and shown, with the axis left alone.
 */
#include "runtime/canvas/NumberLine.h"
#include "runtime/canvas/ValueScale.h"

#include <QTest>

using namespace quorvane;

// A number line of a window's own: the value scale's ticks, at the height the window gives.
class NumberLineTest : public QObject
{
    Q_OBJECT

private slots:
    void standsAtItsOwnHeight_data()
    {
        QTest::addColumn<double>("axisY");
        QTest::addColumn<double>("labelTop");
        QTest::newRow("number line lesson") << 6000.0 << 6240.0;
        QTest::newRow("higher up") << 2500.0 << 2700.0;
    }
    void standsAtItsOwnHeight()
    {
        QFETCH(double, axisY);
        QFETCH(double, labelTop);
        Stage stage({11625, 6690}, colours::peach);
        const FontSpec font{QStringLiteral("MS Sans Serif"), 13.5, true};
        NumberLine line(stage,
                        {axisY, labelTop, 450, font, {{0, 5880, 255, "0"}, {20, 480, 615, "-10"}}});
        stage.resize(775, 446);
        stage.show();

        QCOMPARE(line.axis().p1(), QPointF(1005, axisY));
        QCOMPARE(line.axis().p2(), QPointF(11005, axisY));
        QCOMPARE(line.axis().width(), 4.0);
        // The value scale's tick places, standing 360 twips tall on the axis.
        Stage scaled({11880, 7785}, colours::peach);
        // This stage has another size and is never shown; the comparison holds because line ends
        // are kept in twips, not pixels.
        addValueScale(scaled, ScaleRange::ZeroToTwenty);
        for (int index = 0; index < 24; ++index) {
            // Tick 21 does not stand on the axis. It is checked by itself below, at y 10500,
            // beyond the stage's 6690.
            if (index == 21)
                continue;
            const double x = scaled.line("Line2", index).x1();
            QCOMPARE(line.tick(index).p1(), QPointF(x, axisY - 360));
            QCOMPARE(line.tick(index).p2(), QPointF(x, axisY));
            QCOMPARE(line.tick(index).width(), 3.0);
            QCOMPARE(stage.line("Line2", index).p1(), line.tick(index).p1());
        }
        QCOMPARE(line.tick(21).p1(), QPointF(10500, 10500));

        StageLabel *zero = line.label(0);
        QCOMPARE(zero, stage.findChild<StageLabel *>("Label1(0)"));
        QCOMPARE(zero->caption(), QString("0"));
        // Centred under its tick at 6000, whatever the box the layout gave it.
        QCOMPARE(zero->geometry(), QRectF(5700 / 15.0, labelTop / 15, 600 / 15.0, 30).toRect());
        QVERIFY(line.label(20)->alignment().testFlag(Qt::AlignHCenter));
        QCOMPARE(line.label(20)->font().bold(), true);
        // Labels are looked up by tick number, not by place in the list; only 0 and 20 were given,
        // so 5 throws.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, line.label(5));
    }

    void ticksAndLabelsShowAndHideTogether()
    {
        Stage stage({11625, 6690}, colours::peach);
        NumberLine line(stage, {6000, 6240, 450, {}, {{0, 5880, 255, "0"}, {1, 6120, 495, "+1"}}});
        // Needed for the label checks: a widget counts as visible only while its parents are
        // shown.
        stage.show();
        line.setTicksVisible(false);
        line.setLabelsVisible(false);
        for (int index = 0; index < 24; ++index)
            QVERIFY(!line.tick(index).visible());
        QVERIFY(!line.label(0)->isVisible() && !line.label(1)->isVisible());
        // Neither switch reaches the axis.
        QVERIFY(line.axis().visible());
        line.setTicksVisible(true);
        line.setLabelsVisible(true);
        QVERIFY(line.tick(23).visible() && line.label(1)->isVisible());
    }
};

QTEST_MAIN(NumberLineTest)
#include "tst_numberline.moc"
