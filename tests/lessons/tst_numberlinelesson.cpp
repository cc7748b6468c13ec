/*
 * Runs the number line lesson on a virtual clock and checks its labels, ticks, circles and
 * recorded sounds. A test builds a fresh Fixture, presses a button and moves the clock; the number
 * labels then give the signed numbers, and the drawing surface gives the circles in the same
 * order. Command6 narrates while the line is built and then shows ten numbers, whereas command1
 * shows the line at once and goes straight to the numbers.
 */
#include "lessons/NumberLineLesson.h"
#include "runtime/canvas/DrawingSurface.h"
#include "support/WindowDriver.h"

#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <set>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

struct Fixture : WindowDriver<NumberLineLesson>
{
    explicit Fixture(std::uint64_t seed = 1) : WindowDriver(Seed{seed}) {}

    // findChild gives null when no label has this exact object name, index in brackets included,
    // so a control renamed in the window must be renamed here too.
    StageLabel *label(const QString &name) const { return window->findChild<StageLabel *>(name); }
    StageLabel *tickLabel(int index) const
    {
        return label(QStringLiteral("Label1(%1)").arg(index));
    }
    StageLabel *number(int slot) const { return label(QStringLiteral("Label6(%1)").arg(slot)); }
    LineRef tick(int index) const { return window->stage().line("Line2", index); }
    const std::vector<SurfaceMark> &marks() const
    {
        return window->stage().drawingSurface().marks();
    }
    // The signed numbers of Label6(1) to Label6(10), in order; only those with a text.
    std::vector<int> numbers() const
    {
        std::vector<int> shown;
        for (int slot = 1; slot <= 10; ++slot) {
            const QString text = number(slot)->caption();
            // A slot can be on view with an empty caption, and it is left out, so the size of the
            // result tells how many numbers have been drawn so far.
            if (!text.isEmpty())
                shown.push_back(text.trimmed().toInt());
        }
        return shown;
    }
    // isVisibleTo asks whether a label would show if the window did, so this also works in tests
    // that do not call show().
    bool wholeLineShown() const
    {
        for (int index = 0; index <= 20; ++index) {
            if (!tickLabel(index)->isVisibleTo(window.get()))
                return false;
        }
        for (int index = 0; index < 24; ++index) {
            if (!tick(index).visible())
                return false;
        }
        return true;
    }
};

// Indexed like Label1: n from 1 to 10 is +n and 10 + n is -n, so index 12 is "-2". Ticks have
// another order: Line2(12) stands at the zero.
const QStringList tickCaptions = {"0",  "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10",
                                  "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-10"};

// Every mark is a circle of 200 twips on the axis at its number's place, 6000 + 500 n.
void checkMarks(const std::vector<SurfaceMark> &marks, const std::vector<int> &numbers,
                const QColor &colour)
{
    // The sizes must agree before the loop indexes both lists. A failed QCOMPARE leaves only this
    // helper: the test is reported as failed, but the caller goes on.
    QCOMPARE(marks.size(), numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // For -3 the centre is 6000 - 1500 = 4500. Mark i must belong to number i, so the order of
        // drawing is checked too.
        QCOMPARE(marks[i].centre, QPointF(6000 + 500 * numbers[i], 6000));
        QCOMPARE(marks[i].radius, 200.0);
        QCOMPARE(marks[i].width, 2.0);
        QCOMPARE(marks[i].colour, colour);
    }
}

} // namespace

class NumberLineLessonTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheAxisOnly()
    {
        Fixture f;
        QCOMPARE(f.window->objectName(), QString("frmIntro"));
        QCOMPARE(f.window->windowTitle(), QString("The Number Line"));
        QCOMPARE(f.label("Label2")->caption(), QString("The Number Line"));
        QCOMPARE(f.button("Command6")->text(), QString("Start"));
        QCOMPARE(f.button("command1")->text(), QString("Continue"));
        QCOMPARE(f.label("Label7")->caption(), QString("Random Signed Numbers"));
        QVERIFY(!f.label("Label7")->isVisibleTo(f.window.get()));
        for (int slot = 1; slot <= 10; ++slot)
            QVERIFY(!f.number(slot)->isVisibleTo(f.window.get()));
        for (int index = 0; index <= 20; ++index)
            QVERIFY(!f.tickLabel(index)->isVisibleTo(f.window.get()));
        for (int index = 0; index < 24; ++index)
            QVERIFY(!f.tick(index).visible());
        QCOMPARE(f.tickLabel(0)->caption(), QString("0"));
        const LineRef axis = f.window->stage().line("Line1");
        QVERIFY(axis.visible());
        QCOMPARE(axis.p1(), QPointF(1005, 6000));
        QCOMPARE(axis.p2(), QPointF(11005, 6000));
        QVERIFY(f.marks().empty());
    }

    void theLineHasItsOwnTicksAndLabels()
    {
        Fixture f;
        // Line2 indexes do not run from left to right: 23 is the left end, 12 the zero and 17 the
        // right end. These ticks rise 360 twips above the axis.
        for (const auto &[index, x] : std::map<int, double>{{23, 960}, {12, 6000}, {17, 11040}}) {
            QCOMPARE(f.tick(index).p1(), QPointF(x, 5640));
            QCOMPARE(f.tick(index).p2(), QPointF(x, 6000));
            QCOMPARE(f.tick(index).width(), 3.0);
        }
        QCOMPARE(f.tick(21).p1(), QPointF(10500, 10500));
        for (int index = 0; index <= 20; ++index) {
            QCOMPARE(f.tickLabel(index)->caption(), tickCaptions[index]);
            QVERIFY(f.tickLabel(index)->alignment().testFlag(Qt::AlignHCenter));
        }
        // Each label stands centred under its own tick: "0" at 6000, "+10" at 11040, "-10" at 960.
        const Stage &stage = f.window->stage();
        // Turns the label's middle from pixels back into twips: the stage's origin comes off
        // first, then the scale is divided out.
        const auto centre = [&](int index) {
            const QRect placed = f.tickLabel(index)->geometry();
            return (placed.left() + placed.width() / 2.0 - stage.toPixels(QPointF(0, 0)).x()) /
                   stage.pixelsPerTwip();
        };
        // The ticks are not quite at 6000 + 500 n: "-2" belongs at 4995, not 5000. The slack of 15
        // twips allows for geometry in whole pixels.
        for (const auto &[index, tick] :
             std::map<int, double>{{0, 6000}, {1, 6495}, {10, 11040}, {12, 4995}, {20, 960}})
            QVERIFY(std::abs(centre(index) - tick) < 15);
        QCOMPARE(f.tickLabel(20)->geometry().top(), qRound(stage.toPixels(QPointF(0, 6240)).y()));
    }

    void startBuildsTheLineWhileItNarrates()
    {
        Fixture f;
        f.press("Command6");
        QCOMPARE(f.services.clipNames(), QStringList{"numbers.wav"});
        QVERIFY(!f.tickLabel(0)->isVisibleTo(f.window.get()));

        f.services.clock.advance(42);
        // The zero first, with its tick.
        QVERIFY(f.tickLabel(0)->isVisibleTo(f.window.get()));
        QVERIFY(f.tick(12).visible());
        QVERIFY(!f.tickLabel(1)->isVisibleTo(f.window.get()));
        QVERIFY(!f.tick(23).visible());

        f.services.clock.advance(17);
        QVERIFY(f.wholeLineShown());
        QVERIFY(!f.label("Label7")->isVisibleTo(f.window.get()));

        // This reaches 59 + 38 = 97 s, with the heading up but no number yet. Ten numbers at 2 s
        // each then lead to continue.wav at 117 s.
        f.services.clock.advance(25 + 13);
        QVERIFY(f.label("Label7")->isVisibleTo(f.window.get()));
        QVERIFY(f.marks().empty());
        f.services.clock.runUntilIdle();
        QCOMPARE(f.services.clipNames(),
                 QStringList({"numbers.wav", "numberline1.wav", "numberline2.wav",
                              "numberline3.wav", "continue.wav"}));
        QCOMPARE(f.services.played[3].at, 84.0);
        QCOMPARE(f.services.played[4].at, 117.0);
    }

    void runsLastTheirPauses_data()
    {
        // The values streamed in must have the type of their column, so seconds is written 25.0
        // and not 25. A plain string literal is stored as a QString.
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QStringList>("clips");
        // The 122 s are 97 s up to the numbers, 20 s for ten of them and 5 s from the start of
        // continue.wav. Continue has only the last two parts, 25 s.
        QTest::newRow("Start") << "Command6" << 122.0
                               << QStringList{"numbers.wav", "numberline1.wav", "numberline2.wav",
                                              "numberline3.wav", "continue.wav"};
        QTest::newRow("Continue") << "command1" << 25.0 << QStringList{"continue.wav"};
    }
    void runsLastTheirPauses()
    {
        QFETCH(QString, button);
        QFETCH(double, seconds);
        QFETCH(QStringList, clips);
        Fixture f;
        QCOMPARE(f.runToEnd(qPrintable(button)), seconds);
        QCOMPARE(f.services.clipNames(), clips);
        QCOMPARE(f.window->state().randomMax, 10);
    }

    // Whatever the generator gives, a run shows the magnitudes 1 to 10 once each, each with a
    // sign of its own, and circles each number where it lies on the line.
    void tenMagnitudesOnceEach_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<std::uint64_t>("seed");
        QTest::addColumn<QColor>("colour");
        for (const std::uint64_t seed : {1, 2, 3, 17, 99, 12345}) {
            QTest::addRow("Start, seed %d", int(seed)) << "Command6" << seed << colours::blue;
            QTest::addRow("Continue, seed %d", int(seed)) << "command1" << seed << colours::red;
        }
    }
    void tenMagnitudesOnceEach()
    {
        QFETCH(QString, button);
        QFETCH(std::uint64_t, seed);
        QFETCH(QColor, colour);
        Fixture f(seed);
        f.runToEnd(qPrintable(button));
        const std::vector<int> numbers = f.numbers();
        // The set drops repeats, so ten numbers together with the full set 1 to 10 prove that no
        // magnitude came twice, not even as 4 and -4.
        std::set<int> magnitudes;
        for (const int n : numbers)
            magnitudes.insert(std::abs(n));
        QCOMPARE(numbers.size(), std::size_t(10));
        QCOMPARE(magnitudes, std::set<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        for (int slot = 1; slot <= 10; ++slot) {
            QVERIFY(f.number(slot)->isVisibleTo(f.window.get()));
            // A number text: a space before a positive number, a minus before a negative one.
            const QString text = f.number(slot)->caption();
            QVERIFY2(QRegularExpression("^[ -]([1-9]|10)$").match(text).hasMatch(),
                     qPrintable(text));
        }
        checkMarks(f.marks(), numbers, colour);
        // Ten is at one end of the line or the other.
        const auto ten =
            std::find_if(numbers.begin(), numbers.end(), [](int n) { return std::abs(n) == 10; });
        const double tenX = f.marks()[std::size_t(ten - numbers.begin())].centre.x();
        QCOMPARE(tenX, *ten > 0 ? 11000.0 : 1000.0);
        // At least ten picks of magnitudes ran (two beeps each), then one pick of signs (one
        // beep) for each number.
        QVERIFY(f.services.beeper.count >= 2 * 10 + 10);
        QCOMPARE((f.services.beeper.count - 10) % 2, 0);
    }

    void signsAreDrawnOneByOne()
    {
        // One number every 2 s, each with a beep of its own sign pick.
        Fixture f(5);
        f.press("command1");
        const int beepsBefore = f.services.beeper.count;
        for (int shown = 1; shown <= 10; ++shown) {
            // Each step lands on the moment a number is due, the first at 2 s and the tenth at 20
            // s. Text, circle, beep and visibility must change in that same step.
            f.services.clock.advance(2);
            QCOMPARE(int(f.numbers().size()), shown);
            QCOMPARE(int(f.marks().size()), shown);
            QCOMPARE(f.services.beeper.count, beepsBefore + shown);
            QVERIFY(f.number(shown)->isVisibleTo(f.window.get()));
            if (shown < 10)
                QVERIFY(!f.number(shown + 1)->isVisibleTo(f.window.get()));
        }
        // Across a few runs both signs come up, and not always together.
        std::set<std::pair<bool, bool>> mixes;
        for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
            Fixture run(seed);
            run.runToEnd("command1");
            const std::vector<int> numbers = run.numbers();
            // The pair says whether a run had a positive number and whether it had a negative one.
            // A single run with both satisfies the check after the loop.
            mixes.insert(
                {std::any_of(numbers.begin(), numbers.end(), [](int n) { return n > 0; }),
                 std::any_of(numbers.begin(), numbers.end(), [](int n) { return n < 0; })});
        }
        QVERIFY(mixes.contains({true, true}));
    }

    void aSecondStartAddsMarksAndContinueClearsThem()
    {
        Fixture f;
        f.runToEnd("Command6");
        // Read before the second press, because that run writes its own numbers into the same ten
        // slots.
        const std::vector<int> first = f.numbers();
        QCOMPARE(f.marks().size(), std::size_t(10));
        f.runToEnd("Command6");
        // Start does not clear the surface: its ten new circles follow the old ones, which must
        // keep their places and colour. Continue clears it within the press.
        QCOMPARE(f.marks().size(), std::size_t(20));
        const std::vector<SurfaceMark> before(f.marks().begin(), f.marks().begin() + 10);
        checkMarks(before, first, colours::blue);

        f.press("command1");
        QVERIFY(f.marks().empty());
        // The numbers on view keep their place, empty, until their turn comes.
        for (int slot = 1; slot <= 10; ++slot) {
            QVERIFY(f.number(slot)->isVisibleTo(f.window.get()));
            QCOMPARE(f.number(slot)->caption(), QString());
        }
        f.services.clock.runUntilIdle();
        checkMarks(f.marks(), f.numbers(), colours::red);
    }

    void continueRightAfterOpeningShowsTheWholeLineAtOnce()
    {
        Fixture f;
        f.press("command1");
        QVERIFY(f.wholeLineShown());
        QVERIFY(f.label("Label7")->isVisibleTo(f.window.get()));
        for (int index = 0; index <= 20; ++index)
            QCOMPARE(f.tickLabel(index)->caption(), tickCaptions[index]);
        // Numbers fall due at 2, 4 and so on up to 20 s, so nine are shown at 19.9 s. The tenth
        // comes together with continue.wav.
        f.services.clock.advance(19.9);
        QVERIFY(f.services.played.empty());
        QCOMPARE(f.numbers().size(), std::size_t(9));
        f.services.clock.runUntilIdle();
        QCOMPARE(f.services.clipNames(), QStringList{"continue.wav"});
        QCOMPARE(f.services.played[0].at, 20.0);
    }

    void aPressDuringARunStartsTheOtherRunAfresh()
    {
        Fixture f;
        f.press("Command6");
        f.services.clock.advance(100); // three numbers in
        // Start's first number is due at 99 s, 2 s after the heading, so one circle stands at 100
        // s.
        QCOMPARE(f.marks().size(), std::size_t(1));
        f.press("command1");
        QVERIFY(f.marks().empty());
        const double pressed = f.services.clock.now();
        // Small steps find the moment the run ends: 500 of them make 25 s, and ending one step
        // late would give 25.05.
        while (f.window->running())
            f.services.clock.advance(0.05);
        QCOMPARE(f.services.clock.now() - pressed, 25.0);
        checkMarks(f.marks(), f.numbers(), colours::red);
        QCOMPARE(f.services.clipNames().last(), QString("continue.wav"));
        // The replaced Start run would have played its own continue.wav at 117 s, ahead of the new
        // one at 120 s. A count of one shows that it was dropped.
        QCOMPARE(f.services.clipNames().count("continue.wav"), 1);
    }

    void marksSurviveRepaintsAndResizes()
    {
        Fixture f(7);
        f.window->resize(775, 560);
        f.window->show();
        f.runToEnd("command1");
        const std::vector<int> numbers = f.numbers();
        const auto redBelow = [&](const QImage &image, int n) {
            // The foot of the circle, under the axis and above the labels: nothing else is there.
            const Stage &stage = f.window->stage();
            // The picture is of the whole window, so stage pixels are moved into window
            // coordinates. A radius of 200 round y = 6000 puts the foot at 6200. The scale is read
            // on each call, which keeps this right after the resize.
            const QPoint foot = stage.mapTo(
                f.window.get(), stage.toPixels(QPointF(6000 + 500 * n, 6200)).toPoint());
            int red = 0;
            // Seven pixels from top to bottom allow for rounding, and the colour limits accept red
            // that is blended with the background at the edge.
            for (int dy = -3; dy <= 3; ++dy) {
                const QColor colour(image.pixel(foot + QPoint(0, dy)));
                red += colour.red() > 200 && colour.green() < 120 && colour.blue() < 120 ? 1 : 0;
            }
            return red > 0;
        };
        QImage image = f.window->grab().toImage();
        image.save(QStringLiteral(QUORVANE_APP_DIR "/../tests/frmIntro.png"));
        for (const int n : numbers)
            QVERIFY2(redBelow(image, n), qPrintable(QString::number(n)));
        // Not a circle where no number is: the place of a number of the other sign.
        QVERIFY(!redBelow(image, -numbers[0]));

        // The repaint and the new size force fresh drawing: circles not kept as marks would be
        // lost or stay at the old scale.
        f.window->update();
        QCoreApplication::sendPostedEvents();
        f.window->resize(1100, 800);
        image = f.window->grab().toImage();
        for (const int n : numbers)
            QVERIFY2(redBelow(image, n), qPrintable(QString::number(n)));
    }

    void closingDuringARunEndsIt()
    {
        Fixture f;
        f.press("Command6");
        f.services.clock.advance(100);
        // Four clips have played by 100 s and continue.wav is due at 117 s. The clock goes on to
        // 160 s below, so a timer that outlived the window would add a fifth clip.
        f.window.reset();
        QVERIFY(f.services.clock.idle());
        f.services.clock.advance(60);
        QCOMPARE(f.services.played.size(), std::size_t(4));
    }
};

QTEST_MAIN(NumberLineLessonTest)
#include "tst_numberlinelesson.moc"
