/*
 * Checks SameDirectionLesson, which adds two vectors on a line by sliding A behind B's tip and
 * then showing the sum. The tests choose the magnitudes, press a button and advance a virtual
 * clock, so the moment of each change can be checked without real waiting. Arrows start at x = 960
 * with 500 stage units per unit of magnitude; A begins on the row at y = 3000, B lies at 4000 and
 * the resultant at 5000. Later tests cover the silent run, a restart in mid-run, the painted
 * pixels and closing the window early.
 */
#include "lessons/SameDirectionLesson.h"
#include "support/WindowDriver.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Opens the lesson with known magnitudes, so that the expected coordinates can be worked out from
// a and b.
struct Fixture : WindowDriver<SameDirectionLesson>
{
    explicit Fixture(int a = 3, int b = 4) : WindowDriver(a, b) {}
};

QString magnitudes(const QString &a, const QString &b, const QString &sum)
{
    return "Magnitude\r\n(Relative)\r\n\r\n" + a + "\r\n\r\n" + b + "\r\n\r\n" + sum;
}

// Both vectors point along the axis, so their rows are a fixed 0 and only the resultant's row
// varies: " " before it is filled, "0" after.
QString directions(const QString &last)
{
    return "Direction\r\n(Degrees)\r\n\r\n0\r\n\r\n0\r\n\r\n" + last;
}

} // namespace

class SameDirectionLessonTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithAnEmptyTableAndNoArrows()
    {
        Fixture f;
        QCOMPARE(f.window->objectName(), QString("frmVector3A"));
        QCOMPARE(f.window->windowTitle(), QString("Vectors In The Same Direction"));
        QCOMPARE(f.caption("Label6"), QString("Vectors In The Same Direction"));
        QCOMPARE(f.caption("Label5"), QString("   Vector\r\n   (Color)\r\n\r\n   Blue\r\n\r\n"
                                              "   Green\r\n\r\n   Red"));
        QCOMPARE(f.caption("Label4"), magnitudes(" ", " ", " "));
        QCOMPARE(f.caption("Label8"), directions(" "));
        for (int index = 0; index <= 8; ++index)
            QVERIFY(!f.line3(index).visible());
        QCOMPARE(f.button("Command6")->text(), QString("Start"));
        QCOMPARE(f.button("cndNoSound")->text(), QString("Silent"));
    }

    // The unequal pair matters: with 10 and 10 or 1 and 1, a mix-up of a and b would leave every
    // coordinate unchanged.
    void startAddsHeadToTail_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("10 and 10") << 10 << 10;
        QTest::newRow("1 and 1") << 1 << 1;
        QTest::newRow("3 and 7") << 3 << 7;
    }

    // With a = 3 and b = 7, B's tip is at 4460; A's shaft then runs from 4460 to 5710 and its head
    // to 5960, which is also where the resultant must end.
    void startAddsHeadToTail()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        Fixture f(a, b);
        const double seconds = f.runToEnd("Command6");
        // The time is the same for each pair, so the slide may not take longer for larger
        // magnitudes.
        QCOMPARE(seconds, 57.3);
        QCOMPARE(f.services.beeper.count, 2);

        // B stays where it was drawn; A lies after it on B's row, tail on B's tip.
        QCOMPARE(f.line3(1).p1(), QPointF(960, 4000));
        QCOMPARE(f.line3(6).p2(), QPointF(960 + 500 * b, 4000));
        QCOMPARE(f.line3(0).p1(), QPointF(960 + 500 * b, 4000));
        QCOMPARE(f.line3(0).p2(), QPointF(960 + 500 * b + 500 * (a - 0.5), 4000));
        QCOMPARE(f.line3(4).p1(), f.line3(0).p2());
        QCOMPARE(f.line3(4).p2(), QPointF(960 + 500 * (a + b), 4000));
        // The red resultant runs from the zero to the same tip, on its own row.
        QCOMPARE(f.line3(2).p1(), QPointF(960, 5000));
        QCOMPARE(f.line3(8).p2(), QPointF(960 + 500 * (a + b), 5000));
        for (const int shown : {0, 1, 2, 4, 6, 8})
            QVERIFY(f.line3(shown).visible());
        // These three lines take no part in the finished figure and must stay hidden.
        for (const int hidden : {3, 5, 7})
            QVERIFY(!f.line3(hidden).visible());

        QCOMPARE(f.caption("Label4"), magnitudes(QString(" %1").arg(a), QString(" %1").arg(b),
                                                 QString(" %1").arg(a + b)));
        QCOMPARE(f.caption("Label8"), directions("0"));
    }

    void tenAndTenEndsJustInsideTheAxis()
    {
        Fixture f(10, 10);
        f.runToEnd("Command6");
        QCOMPARE(f.line3(8).x2(), 10960.0);
        QCOMPARE(f.caption("Label4"), magnitudes(" 10", " 10", " 20"));
    }

    // A has to move right by B's length. For b = 1 that is 500 stage units, and 25 frames of 20
    // units at 0.1 s each fill the 2.5 s that the slide takes.
    void oneAndOneSlidesTwentyTwipsAFrame()
    {
        Fixture f(1, 1);
        f.button("Command6")->click();
        f.services.clock.advance(0.1 + 45 + 0.1 + 0.1); // the first frame of the slide
        QCOMPARE(f.line3(0).x1(), 980.0);
        f.services.clock.runUntilIdle();
        QCOMPARE(f.line3(0).p1(), QPointF(1460, 4000));
        QCOMPARE(f.line3(0).p2(), QPointF(1710, 4000));
        QCOMPARE(f.line3(4).p2(), QPointF(1960, 4000));
        QCOMPARE(f.line3(2).p1(), QPointF(960, 5000));
        QCOMPARE(f.line3(8).p2(), QPointF(1960, 5000));
    }

    void narrationComesBeforeTheSlide()
    {
        Fixture f(2, 5);
        f.button("Command6")->click();
        // The vectors are drawn and the table filled as the run starts.
        QVERIFY(f.line3(0).visible() && f.line3(4).visible() && f.line3(1).visible());
        QVERIFY(!f.line3(2).visible() && !f.line3(8).visible());
        QCOMPARE(f.line3(4).p2(), QPointF(1960, 3000));
        QCOMPARE(f.caption("Label4"), magnitudes(" 2", " 5", " "));
        QCOMPARE(f.caption("Label8"), directions(" "));

        // The narration starts at 0.1 s and lasts 45 s, so at 45 s A must not have moved yet.
        f.services.clock.advance(45);
        QCOMPARE(f.line3(0).p1(), QPointF(960, 3000)); // still waiting for the narration
        f.services.clock.runUntilIdle();
        QCOMPARE(f.services.played.size(), std::size_t(2));
        QCOMPARE(f.services.clipNames(), QStringList({"v12.wav", "v10.wav"}));
        QCOMPARE(f.services.played[0].at, 0.1);
        // The closing clip waits for two stretches of movement, 2.5 s each with a 0.1 s pause
        // before it, which puts it at 50.3 s.
        QCOMPARE(f.services.played[1].at, 0.1 + 45 + 0.1 + 2.5 + 0.1 + 2.5);
        QCOMPARE(f.window->state().clipName, QString("v10.wav"));
    }

    void silentRunsWithoutNarration()
    {
        Fixture f(4, 2);
        QCOMPARE(f.runToEnd("cndNoSound"), 8.2);
        QVERIFY(f.services.played.empty());
        QCOMPARE(f.line3(8).p2(), QPointF(960 + 3000, 5000));
        QVERIFY(f.line3(2).visible());
        QCOMPARE(f.caption("Label4"), magnitudes(" 4", " 2", " 6"));
    }

    // A silent run leaves the resultant's direction as it finds it: blank in a fresh window, but
    // "0" when an earlier narrated run has filled it in.
    void silentKeepsTheDirectionColumn()
    {
        Fixture opened;
        opened.runToEnd("cndNoSound");
        QCOMPARE(opened.caption("Label8"), directions(" "));

        Fixture afterStart;
        afterStart.runToEnd("Command6");
        afterStart.runToEnd("cndNoSound");
        QCOMPARE(afterStart.caption("Label8"), directions("0"));
    }

    // Here the sum is in the table from the moment of the press, ahead of its arrow; a narrated
    // run keeps that row blank at first.
    void silentShowsTheSumAtOnce()
    {
        Fixture f(6, 3);
        f.button("cndNoSound")->click();
        QCOMPARE(f.caption("Label4"), magnitudes(" 6", " 3", " 9"));
        QVERIFY(!f.line3(2).visible());
    }

    void startDuringARunStartsAfresh_data()
    {
        QTest::addColumn<double>("pressAt");
        QTest::addColumn<bool>("resultantShown"); // by the first run when Start comes again
        QTest::addColumn<QStringList>("clips");
        // At 47 s the first run is past its opening clip but short of the closing one at 50.3 s,
        // so it adds one clip to the list. At 52 s it has played both.
        QTest::newRow("in the slide")
            << 47.0 << false << QStringList({"v12.wav", "v12.wav", "v10.wav"});
        QTest::newRow("in the closing narration")
            << 52.0 << true << QStringList({"v12.wav", "v10.wav", "v12.wav", "v10.wav"});
    }

    void startDuringARunStartsAfresh()
    {
        QFETCH(double, pressAt);
        QFETCH(bool, resultantShown);
        QFETCH(QStringList, clips);
        Fixture f(5, 5);
        f.button("Command6")->click();
        f.services.clock.advance(pressAt);
        QVERIFY(f.line3(0).x1() > 960);
        QCOMPARE(f.line3(2).visible(), resultantShown);
        f.button("Command6")->click();
        // Two beeps belong to each press, and the second pair must have sounded before the clock
        // moves on.
        QCOMPARE(f.services.beeper.count, 4);
        QVERIFY(!f.line3(2).visible() && !f.line3(8).visible());
        QCOMPARE(f.line3(0).p1(), QPointF(960, 3000));
        const double restarted = f.services.clock.now();
        // The step has to divide the run's length: 57.3 s is 1146 steps of 0.05. With steps of 0.2
        // the loop would stop at 57.4 and the comparison would fail.
        while (f.window->running())
            f.services.clock.advance(0.05);
        QCOMPARE(f.services.clock.now() - restarted, 57.3);
        QCOMPARE(f.services.clipNames(), clips);
        // The first run never came back: A ends exactly where one run puts it.
        QCOMPARE(f.line3(0).p1(), QPointF(960 + 500 * f.window->state().magB, 4000));
    }

    // Reads colours from the painted window, so it also catches wrong stacking or scaling that the
    // line coordinates cannot show. The image is written to the tests folder as well, replacing
    // the one from the last run.
    void rendersTheFinishedRun()
    {
        Fixture f(3, 5);
        f.window->resize(792, 600);
        f.window->show();
        f.runToEnd("Command6");
        const Stage &stage = f.window->stage();
        const QImage image = f.window->grab().toImage();
        image.save(QStringLiteral(QUORVANE_APP_DIR "/../tests/frmVector3A.png"));
        // Goes from stage units to stage pixels to window pixels. Using the result directly as an
        // image position relies on a device pixel ratio of 1.
        const auto colourAt = [&](double x, double y) {
            return QColor(
                image.pixel(stage.mapTo(f.window.get(), stage.toPixels(QPointF(x, y)).toPoint())));
        };
        QCOMPARE(colourAt(1500, 4000), colours::green);   // B
        QCOMPARE(colourAt(4000, 4000), colours::blue);    // A after B's tip
        // The middle of A's head: with a = 3 and b = 5 the head runs from 4710 to 4960.
        QCOMPARE(colourAt(4835, 4000), colours::magenta); // A's head
        QCOMPARE(colourAt(3000, 5000), colours::red);     // the resultant
        QCOMPARE(colourAt(3000, 3000), colours::peach);   // A has left its first row
        QCOMPARE(colourAt(4000, 800), colours::paleCyan); // the table's panel
        // The caption's place stays reserved after the narration, so nothing moved.
        QVERIFY(f.window->findChild<QLabel *>("caption")->isHidden());
        QVERIFY(stage.height() < f.window->height());
    }

    // The window is destroyed at 46 s, during the slide. Its pending steps must leave the clock
    // with it, so the closing clip due at 50.3 s is never played and the count stays at one.
    void closingDuringARunEndsIt()
    {
        Fixture f;
        f.button("Command6")->click();
        f.services.clock.advance(46);
        f.window.reset();
        QVERIFY(f.services.clock.idle());
        f.services.clock.advance(60); // nothing is left to touch the closed window
        QCOMPARE(f.services.played.size(), std::size_t(1));
    }
};

QTEST_MAIN(SameDirectionLessonTest)
#include "tst_samedirectionlesson.moc"
