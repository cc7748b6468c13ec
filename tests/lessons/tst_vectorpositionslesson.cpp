/*
 * Runs the vector positions window on a clock that the tests advance by hand, and checks where its
 * lines stand, which of them show, and which clips have played. The usual path is to build a
 * fixture with a chosen magnitude for A, press Start or Silent, advance the clock to a moment
 * between two steps, then compare line ends in stage coordinates. A's expected places are worked
 * out from that magnitude, while S's are fixed numbers. The remaining tests cover the opening
 * state, run lengths, a second press, the painted picture and closing in mid-run.
 */
#include "lessons/VectorPositionsLesson.h"
#include "runtime/program/WindowLook.h"
#include "support/WindowDriver.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Window, clock and recorded sounds come from the driver; this adds the dotted line and a snapshot
// of what is on view. The default of 3 serves the tests whose result does not hang on A's length.
struct Fixture : WindowDriver<VectorPositionsLesson>
{
    // The first pick of magnitudes (up to 5) gives A the magnitude a.
    explicit Fixture(int a = 3) : WindowDriver(a, 1, 5) {}

    LineRef line4() const { return window->stage().line("Line4"); }
    // Lists visible lines in ascending order with the dotted line last, so a test can compare
    // against a literal list without sorting. 4000 lies outside the indexes 0 to 15 and cannot be
    // mistaken for one of them.
    std::vector<int> shownLines() const
    {
        std::vector<int> shown;
        for (int index = 0; index <= 15; ++index) {
            if (line3(index).visible())
                shown.push_back(index);
        }
        if (line4().visible())
            shown.push_back(4000); // Line4
        return shown;
    }
};

// The two ends of a line in stage coordinates, where y grows downwards: a slide up lowers y.
struct Segment
{
    QPointF from;
    QPointF to;
};

// The ends are compared in order, so a line drawn from the other end fails. A failed QCOMPARE
// returns from this helper only: the test is marked failed at a line in here, and the caller runs
// on.
void checkLine(const LineRef &line, const Segment &expected)
{
    QCOMPARE(line.p1(), expected.from);
    QCOMPARE(line.p2(), expected.to);
}

// Where S's tail stands: its shaft runs 1414 right and up, its head 176.75 more.
void checkSlanted(const LineRef &shaft, const LineRef &head, QPointF tail)
{
    checkLine(shaft, {tail, tail + QPointF(1414, -1414)});
    checkLine(head, {tail + QPointF(1414, -1414), tail + QPointF(1590.75, -1590.75)});
}

} // namespace

// Each test builds its own fixture, so no clock reading, clip record or window carries over from
// one to the next.
class VectorPositionsLessonTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the fonts are mapped before a fixture lays
    // out a window.
    void initTestCase() { installFontSubstitutions(); }

    void opensWithTheScaleAndNoArrows()
    {
        Fixture f;
        QCOMPARE(f.window->objectName(), QString("frmVector4A"));
        QCOMPARE(f.window->windowTitle(), QString("Vector Properties"));
        QCOMPARE(f.window->findChild<StageLabel *>("Label6")->caption(),
                 QString("Vector Positions and Movements"));
        QCOMPARE(f.window->findChild<StageLabel *>("Label7")->caption(),
                 QString("Relative Value Scale"));
        QCOMPARE(f.window->findChild<StageLabel *>("Label1(20)")->caption(), QString("20"));
        QCOMPARE(f.button("cmdStart")->text(), QString("Start"));
        QCOMPARE(f.button("cndNoSound")->text(), QString("Silent"));
        // The sixteen lines and the dotted one exist from the start but are hidden; their colours
        // and styles can be read all the same.
        QVERIFY(f.shownLines().empty());

        // A and its copies blue with solid magenta heads; S and its copies green with dashed
        // heads; the reference line dotted and thin.
        for (const int shaft : {0, 1, 3})
            QCOMPARE(f.line3(shaft).colour(), colours::blue);
        for (const int head : {4, 5, 7}) {
            QCOMPARE(f.line3(head).colour(), colours::magenta);
            QCOMPARE(f.line3(head).style(), Qt::SolidLine);
        }
        for (const int shaft : {8, 10, 13, 15})
            QCOMPARE(f.line3(shaft).colour(), colours::green);
        for (const int head : {9, 11, 12, 14}) {
            QCOMPARE(f.line3(head).colour(), colours::magenta);
            QCOMPARE(f.line3(head).style(), Qt::DashLine);
        }
        // Indexes 2 and 6 are covered here only: they belong to neither arrow's colour lists above
        // and appear in none of the expected sets of shown lines.
        for (int index = 0; index <= 15; ++index)
            QCOMPARE(f.line3(index).width(), 4.0);
        QCOMPARE(f.line4().style(), Qt::DotLine);
        QCOMPARE(f.line4().width(), 1.0);
    }

    // A's shaft and head after each phase of a narrated run; the head is 250 long when placed
    // and in the last phase, and 250 plus the phase's step while A slides right.
    void blueArrowPhases_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<double>("at"); // seconds into the run, between two steps
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("head");
        QTest::newRow("a 1, placed") << 1 << 0.01 << 960.0 << 1460.0 << 3000.0 << 250.0;
        // A's shaft is 500 times a long. This slide puts the tail where the head's point was: for
        // a 1, 960 + 500 + 250 = 1710, a move of 750. The step works out at a twenty-fifth of the
        // move, 750 / 25 = 30, hence a head of 280; for a 5 it is 2750 / 25 = 110, hence 360.
        QTest::newRow("a 1, slid right") << 1 << 1.32 << 1710.0 << 2210.0 << 3000.0 << 280.0;
        QTest::newRow("a 1, slid down") << 1 << 10.0 << 1710.0 << 2210.0 << 5000.0 << 280.0;
        // This slide is one shaft length: 500 for a 1, with a step of 500 / 25 = 20 and so a head
        // of 270.
        QTest::newRow("a 1, slid on") << 1 << 18.87 << 2210.0 << 2710.0 << 5000.0 << 270.0;
        // The last slide does not depend on a: 2500 right and 3500 up, from 2210 to 4710 here and
        // from 6210 to 8710 for a 5.
        QTest::newRow("a 1, slid up") << 1 << 25.0 << 4710.0 << 5210.0 << 1500.0 << 250.0;
        QTest::newRow("a 5, placed") << 5 << 0.01 << 960.0 << 3460.0 << 3000.0 << 250.0;
        QTest::newRow("a 5, slid right") << 5 << 1.32 << 3710.0 << 6210.0 << 3000.0 << 360.0;
        QTest::newRow("a 5, slid down") << 5 << 10.0 << 3710.0 << 6210.0 << 5000.0 << 360.0;
        QTest::newRow("a 5, slid on") << 5 << 18.87 << 6210.0 << 8710.0 << 5000.0 << 350.0;
        QTest::newRow("a 5, slid up") << 5 << 25.0 << 8710.0 << 11210.0 << 1500.0 << 250.0;
    }
    void blueArrowPhases()
    {
        QFETCH(int, a);
        QFETCH(double, at);
        QFETCH(double, x1);
        QFETCH(double, x2);
        QFETCH(double, y);
        QFETCH(double, head);
        Fixture f(a);
        f.press("cmdStart");
        f.services.clock.advance(at);
        // Confirms that the pick set up by the fixture reached A; the expected places below hold
        // only for that magnitude.
        QCOMPARE(f.window->state().magA, double(a));
        checkLine(f.line3(0), {{x1, y}, {x2, y}});
        checkLine(f.line3(4), {{x2, y}, {x2 + head, y}});
        QVERIFY(f.line3(0).visible() && f.line3(4).visible());
    }

    void copiesStayBehindAtTwoPlaces_data()
    {
        QTest::addColumn<int>("a");
        QTest::newRow("1") << 1;
        QTest::newRow("5") << 5;
    }
    void copiesStayBehindAtTwoPlaces()
    {
        QFETCH(int, a);
        Fixture f(a);
        f.press("cmdStart");
        f.services.clock.advance(1.27); // the last frame of the first slide is still to come
        QVERIFY(!f.line3(1).visible());
        f.services.clock.advance(0.05);
        // The first copy where A was drawn.
        checkLine(f.line3(1), {{960, 3000}, {960 + 500.0 * a, 3000}});
        checkLine(f.line3(5), {{960 + 500.0 * a, 3000}, {1210 + 500.0 * a, 3000}});
        QVERIFY(f.line3(1).visible() && f.line3(5).visible());

        // The second copy where A came down to, hidden while A slides off it.
        f.services.clock.advance(17.6 - 1.32 + 0.6);
        // The clock now reads 1.32 + 16.88 = 18.2 seconds, inside A's slide on to the right. The
        // next advance takes it to 25, with A at its last place.
        QVERIFY(!f.line3(3).visible() && !f.line3(7).visible());
        f.services.clock.advance(25 - 18.2);
        // For a 1 the copy's shaft runs from 1710 to 2210, where A stood after sliding down. Its
        // head is 250 long, not the 280 that A's own head had there.
        const double left = 1210 + 500.0 * a;
        const double right = 1210 + 1000.0 * a;
        checkLine(f.line3(3), {{left, 5000}, {right, 5000}});
        checkLine(f.line3(7), {{right, 5000}, {right + 250, 5000}});
        QCOMPARE(f.shownLines(), std::vector<int>({0, 1, 3, 4, 5, 7}));
    }

    // However long A is, S ends at the same four places: it depends on no random value.
    void slantedArrowIgnoresChance_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<QString>("button");
        QTest::newRow("a 1, Start") << 1 << "cmdStart";
        QTest::newRow("a 5, Start") << 5 << "cmdStart";
        QTest::newRow("a 2, Silent") << 2 << "cndNoSound";
        QTest::newRow("a 4, Silent") << 4 << "cndNoSound";
    }
    void slantedArrowIgnoresChance()
    {
        QFETCH(int, a);
        QFETCH(QString, button);
        Fixture f(a);
        f.runToEnd(qPrintable(button));
        checkSlanted(f.line3(10), f.line3(11), {960, 3000});
        // In this pair and the next the head has the lower index, 12 for shaft 13 and 14 for shaft
        // 15, unlike 10 with 11 and 8 with 9.
        checkSlanted(f.line3(13), f.line3(12), {3960, 3000});
        checkSlanted(f.line3(15), f.line3(14), {3960, 6000});
        checkSlanted(f.line3(8), f.line3(9), {6960, 4500});
        checkLine(f.line4(), {{6960, 4500}, {8960, 4500}});
        // A and its copies are gone; S, its three copies and the dotted line stay.
        QCOMPARE(f.shownLines(), std::vector<int>({8, 9, 10, 11, 12, 13, 14, 15, 4000}));
    }

    void theDottedLineTravelsWithS()
    {
        Fixture f;
        f.press("cndNoSound");
        // S moves 120 every 0.1 seconds, counted here from 10.1: ten steps take its tail 1200 to
        // the right, from 960 to 2160.
        f.services.clock.advance(10.1 + 0.1 * 10);
        checkSlanted(f.line3(8), f.line3(9), {960 + 1200, 3000});
        checkLine(f.line4(), {{2160, 3000}, {4160, 3000}});
        QVERIFY(!f.line3(10).visible());
        // Fifteen more steps complete the 3000 to the right (25 times 120), and five steps down
        // add 600 to y, giving 3600. S has left its first two places by then, so their copies
        // show; the third place, at y 6000, is still ahead.
        f.services.clock.advance(0.1 * 15 + 0.1 * 5);
        checkSlanted(f.line3(8), f.line3(9), {3960, 3600});
        checkLine(f.line4(), {{3960, 3600}, {5960, 3600}});
        QVERIFY(f.line3(10).visible() && f.line3(13).visible() && !f.line3(15).visible());
    }

    void runsLastTheirPausesAndClips_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QStringList>("clips");
        QTest::addColumn<QList<double>>("playedAt");
        QTest::newRow("Start") << "cmdStart" << 37.6 << QStringList{"v19.wav", "v20.wav"}
                               << QList<double>{2.6, 20.1};
        QTest::newRow("Silent") << "cndNoSound" << 17.6 << QStringList{} << QList<double>{};
    }
    void runsLastTheirPausesAndClips()
    {
        QFETCH(QString, button);
        QFETCH(double, seconds);
        QFETCH(QStringList, clips);
        QFETCH(QList<double>, playedAt);
        Fixture f;
        QCOMPARE(f.runToEnd(qPrintable(button)), seconds);
        QCOMPARE(f.services.clipNames(), clips);
        // The names are compared first, and a mismatch there returns before this loop indexes the
        // played clips. For Silent the list is empty and the loop does nothing.
        for (qsizetype i = 0; i < playedAt.size(); ++i)
            QCOMPARE(f.services.played[std::size_t(i)].at, playedAt[i]);
        // Two picks of magnitudes: A's, and one more after its last slide.
        QCOMPARE(f.services.beeper.count, 4);
        QCOMPARE(f.window->state().randomMax, 5);
    }

    void silentPausesFiveSecondsAfterTheDiagonalSlide()
    {
        Fixture f(1);
        f.press("cndNoSound");
        // By 7 seconds the silent run has A at the same last place that the narrated run shows at
        // 25.
        f.services.clock.advance(7);
        checkLine(f.line3(0), {{4710, 1500}, {5210, 1500}});
        QCOMPARE(f.window->state().waitSeconds, 5.0);
        QVERIFY(!f.line3(8).visible());
        // At 10.15 seconds S has appeared, and the wait has dropped from the pause to the 0.1
        // seconds between S's steps.
        f.services.clock.advance(3.15);
        QVERIFY(f.line3(8).visible());
        QCOMPARE(f.window->state().waitSeconds, 0.1);
    }

    void aNewRunHidesEverythingFirst()
    {
        Fixture f(2);
        f.runToEnd("cmdStart");
        // The clock is not advanced after the second press, so the old lines have to be hidden
        // within the press itself.
        f.press("cndNoSound");
        // Only the freshly drawn A is on view; its first copy waits for A to slide off.
        QCOMPARE(f.shownLines(), std::vector<int>({0, 4}));
        QCOMPARE(f.line3(0).p1(), QPointF(960, 3000));
        f.services.clock.runUntilIdle();
        QCOMPARE(f.shownLines(), std::vector<int>({8, 9, 10, 11, 12, 13, 14, 15, 4000}));
    }

    void aPressDuringARunStartsAfresh()
    {
        Fixture f(3);
        f.press("cmdStart");
        f.services.clock.advance(10); // in the first clip
        f.press("cndNoSound");
        QCOMPARE(f.shownLines(), std::vector<int>({0, 4}));
        const double pressed = f.services.clock.now();
        // Small advances let the end be read to within 0.05 seconds: 17.6 is 352 of them. That
        // equals a full silent run, so nothing of the interrupted one shortens or lengthens it.
        while (f.window->running())
            f.services.clock.advance(0.05);
        QCOMPARE(f.services.clock.now() - pressed, 17.6);
        // The interrupted run would have played its second clip at 20.1 seconds. The loop above
        // carries the clock to 27.6, so a step left over from that run would show up here.
        QCOMPARE(f.services.clipNames(), QStringList{"v19.wav"});
        checkSlanted(f.line3(8), f.line3(9), {6960, 4500});
    }

    void rendersTheFinishedRun()
    {
        Fixture f(4);
        f.window->resize(792, 600);
        f.window->show();
        f.runToEnd("cndNoSound");
        const Stage &stage = f.window->stage();
        const QImage image = f.window->grab().toImage();
        image.save(QStringLiteral(QUORVANE_APP_DIR "/../tests/frmVector4A.png"));
        // Takes a stage position to a pixel of the window's picture: stage units to stage pixels,
        // then to window coordinates. This relies on one image pixel for each window pixel.
        const auto colourAt = [&](double x, double y) {
            return QColor(
                image.pixel(stage.mapTo(f.window.get(), stage.toPixels(QPointF(x, y)).toPoint())));
        };
        // S rises at 45 degrees, so going equally far right and up from a tail stays on the shaft;
        // 100 and 700 are both short of its 1414.
        QCOMPARE(colourAt(960 + 100, 3000 - 100), colours::green);  // the first copy of S
        QCOMPARE(colourAt(6960 + 700, 4500 - 700), colours::green); // S at its last place
        QCOMPARE(colourAt(3960 + 700, 6000 - 700), colours::green); // the third copy
        QCOMPARE(colourAt(2000, 5000), colours::peach);             // A is gone
        QCOMPARE(colourAt(5000, 6600), colours::black);             // the scale's axis
    }

    void closingDuringARunEndsIt()
    {
        Fixture f;
        f.press("cmdStart");
        f.services.clock.advance(5);
        // Destroys the window in mid-run while the services live on, so the clock can be asked
        // whether anything is still waiting.
        f.window.reset();
        QVERIFY(f.services.clock.idle());
        // Goes well past 20.1 seconds, when the second clip would have been due.
        f.services.clock.advance(60);
        QCOMPARE(f.services.clipNames(), QStringList{"v19.wav"});
    }
};

QTEST_MAIN(VectorPositionsLessonTest)
#include "tst_vectorpositionslesson.moc"
