/*
 * Checks the slide of arrow A along arrow B to B's tip, and the resultant drawn when it gets
 * there. One test runs each of three buttons to the end and compares the final lines, table, clips
 * and elapsed time with a row of expected values; others stop the virtual clock between frames to
 * check the steps on the way. The magnitudes and the angle go into the driver before the run.
 * Lines are addressed by number, 0 to 16, and the table is two text columns compared as whole
 * strings.
 */
#include "lessons/GeneralMethodLesson.h"
#include "runtime/core/NumberRules.h"
#include "support/AngleDriver.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using Lesson = AngleDriver<GeneralMethodLesson>;

// Builds the full column: two head lines, a blank line, then the rows with a blank line between
// them and nothing after the last. Rows "a" and "b" end the text as a, blank line, b.
QString magnitudes(const QStringList &rows)
{
    return "Magnitude\r\n(Relative)\r\n\r\n" + rows.join("\r\n\r\n");
}

QString directions(const QStringList &rows)
{
    return "Direction\r\n(Degrees)\r\n\r\n" + rows.join("\r\n\r\n");
}

} // namespace

class GeneralMethodLessonTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithAnEmptyStage();
    void runSlidesAOntoBsTip_data();
    void runSlidesAOntoBsTip();
    void stepsOfTheNarratedRun();
    void slideStepIsTenTimesB_data();
    void slideStepIsTenTimesB();
    void closingDuringARunStopsIt();
};

void GeneralMethodLessonTest::opensWithAnEmptyStage()
{
    // Three numbers on two lines: the angleCount of 3 checked below shows that values are counted,
    // not lines.
    AngleFolder folder("30, 45\n60\n");
    WindowDriver<GeneralMethodLesson> lesson(1, 1, 5, folder.path());
    GeneralMethodLesson &window = *lesson.window;

    QCOMPARE(window.objectName(), QString("frmVector2A"));
    QCOMPARE(window.windowTitle(), QString("Vectors at An Angle"));
    QCOMPARE(lesson.caption("Label6"), QString("General Vector Method"));
    QCOMPARE(lesson.button("Command2")->text(), QString("Start"));
    QCOMPARE(lesson.button("cmdWorik3")->text(), QString("Silent"));
    QCOMPARE(lesson.button("Command1")->text(), QString("Working"));
    QVERIFY(lesson.button("Command1")->isHidden());
    QCOMPARE(window.menuActions().size(), 1);
    QCOMPARE(lesson.services.angles.angleCount, 3);

    QCOMPARE(lesson.caption("Label3"), magnitudes({" ", " ", " "}));
    QCOMPARE(lesson.caption("Label4"), directions({"0", "0", "0"}));
    // Walks all seventeen lines, so a line that should be hidden at the start is checked as well
    // as the five that should show.
    for (int index = 0; index <= 16; ++index)
        QCOMPARE(lesson.line3(index).visible(), index >= 9 && index <= 13);
    QCOMPARE(lesson.line3(13).p1(), QPointF(360, 4080));
    QCOMPARE(lesson.line3(10).p1(), QPointF(1320, 5400));
    QCOMPARE(lesson.line3(10).colour(), QColor(Qt::black));
    QCOMPARE(lesson.line3(9).colour(), QColor(0x40, 0x40, 0x40));
    // A's head is a pixel narrower than the others.
    QCOMPARE(lesson.line3(5).width(), 3.0);
    QCOMPARE(lesson.line3(6).width(), 4.0);
    QCOMPARE(lesson.line3(7).width(), 4.0);
    QCOMPARE(lesson.line3(0).colour(), QColor(0x80, 0xFF, 0x80));
}

void GeneralMethodLessonTest::runSlidesAOntoBsTip_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("magA");
    QTest::addColumn<int>("magB");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("tipA"); // after the slide
    QTest::addColumn<QPointF>("tipResultant");
    QTest::addColumn<QString>("magnitude");
    QTest::addColumn<QString>("direction");
    // The 92 s of a narrated run are 35 s of introduction, 5 s of slide (50 frames of 0.1 s), 45 s
    // of explanation and a last wait of 7 s. Silent keeps the slide alone, and Working takes no
    // clock time.
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QStringList>("clips");

    const QStringList narration{"v11.wav", "v12.wav", "v10.wav"};
    // A unit of magnitude is 500 twips, and up means a smaller y. B's tip is at 5500 + 6 x 500 =
    // 8500, and A rises 3000 from 3360 to 360. With pi as 3.14 the cosine of 90 degrees is about
    // 0.0008 instead of 0, which moves A's tip 2.4 to the right, to 8502.4.
    QTest::newRow("Start 6, 6 at 90")
        << "Command2" << 6 << 6 << 90.0 << QPointF(8502.4, 360) << QPointF(8498.8, 361.2) << " 8.48"
        << " 45.02" << 92.0 << narration;
    QTest::newRow("Start 3, 4 at 90") << "Command2" << 3 << 4 << 90.0 << QPointF(7501.2, 1860)
                                      << QPointF(7499.3, 1860.7) << " 4.99"
                                      << " 36.88" << 92.0 << narration;
    // A + B points to the left: the red arrow still ends at A's tip.
    QTest::newRow("Silent 6, 2 at 150") << "cmdWorik3" << 6 << 2 << 150.0 << QPointF(3903.9, 1856.6)
                                        << QPointF(3903.3, 1858.8) << " 4.38"
                                        << " 136.83" << 5.0 << QStringList();
    QTest::newRow("Working 5, 2 at 120") << "Command1" << 5 << 2 << 120.0 << QPointF(5252.3, 1193.6)
                                         << QPointF(5250.7, 1195.4) << " 4.35"
                                         << " 96.61" << 0.0 << QStringList();
}

void GeneralMethodLessonTest::runSlidesAOntoBsTip()
{
    QFETCH(QString, button);
    QFETCH(int, magA);
    QFETCH(int, magB);
    QFETCH(double, angle);
    QFETCH(QPointF, tipA);
    QFETCH(QPointF, tipResultant);
    QFETCH(QString, magnitude);
    QFETCH(QString, direction);
    QFETCH(double, seconds);
    QFETCH(QStringList, clips);

    Lesson lesson(magA, magB, angle);
    QCOMPARE(lesson.runToEnd(qPrintable(button)), seconds);
    QCOMPARE(lesson.services.clipNames(), clips);
    QCOMPARE(lesson.services.beeper.count, 2);

    // A's tail stands exactly on B's tip; A kept its direction and its height.
    QCOMPARE(lesson.line3(7).p2(), QPointF(5500 + 500 * magB, 3360));
    QCOMPARE(lesson.line3(1).p1(), lesson.line3(7).p2());
    QCOMPARE(lesson.line3(5).p1(), lesson.line3(1).p2());
    QVERIFY(near(lesson.line3(5).p2(), tipA, 0.2));
    // The resultant from the origin to A's tip.
    QCOMPARE(lesson.line3(4).p1(), QPointF(5500, 3360));
    QVERIFY(near(lesson.line3(6).p2(), tipResultant, 0.2));
    // Taking pi as 3.14 leaves the two tips a few twips apart.
    QVERIFY(near(lesson.line3(6).p2(), lesson.line3(5).p2(), 4));
    for (int index = 0; index <= 16; ++index) {
        const bool shown = index == 0 || index == 1 || index == 4 || index == 5 || index == 6 ||
                           index == 7 || (index >= 9 && index <= 13);
        QCOMPARE(lesson.line3(index).visible(), shown);
    }
    // NumberText puts a blank before a positive number, so 90 reads " 90", while B's direction is
    // the bare text "0". Both spellings count in the comparison.
    QCOMPARE(lesson.caption("Label3"), magnitudes({NumberText(magA), NumberText(magB), magnitude}));
    QCOMPARE(lesson.caption("Label4"), directions({NumberText(angle), "0", direction}));
}

void GeneralMethodLessonTest::stepsOfTheNarratedRun()
{
    Lesson lesson(3, 4, 90);
    VirtualClock &clock = lesson.services.clock;
    // A silent run first, to leave a finished picture on the stage. It plays no clips, so the list
    // checked below holds those of the narrated run alone.
    lesson.runToEnd("cmdWorik3");
    const QPointF lastTip = lesson.line3(6).p2();

    // The introduction plays over the last run's picture.
    lesson.press("Command2");
    // Stops just short of the 35 s mark; the 0.01 s added later lands on the first frame.
    clock.advance(34.99);
    QCOMPARE(lesson.line3(6).p2(), lastTip);
    QVERIFY(lesson.line3(4).visible());
    QCOMPARE(lesson.services.clipNames(), QStringList{"v11.wav"});
    // The first frame's pause is the one moment A is seen at the origin, the resultant gone.
    clock.advance(0.01);
    // Kept as a reference because answerMag and waitSeconds are read later and must be the values
    // of that moment. Taking magA and magB from here lets the expected figures follow whatever the
    // second run works with.
    const LessonState &state = lesson.window->state();
    const QString a = NumberText(state.magA);
    const QString b = NumberText(state.magB);
    // The slide covers B's length, 500 x magB, in 50 frames, hence 10 x magB a frame: for B = 4,
    // 40 twips a frame and 2000 in all.
    const double step = 10 * state.magB;
    QCOMPARE(lesson.line3(1).p1(), QPointF(5500, 3360));
    QVERIFY(!lesson.line3(4).visible() && !lesson.line3(6).visible());
    QCOMPARE(lesson.caption("Label3"), magnitudes({a, b, " "}));
    QCOMPARE(lesson.caption("Label4"), directions({" 90", "0", " "}));
    clock.advance(0.1);
    QCOMPARE(lesson.line3(1).p1(), QPointF(5500 + step, 3360));
    // Together with the 0.1 s before it this makes 4.95 s, halfway between frame 49 and the last
    // frame at 5.0 s.
    clock.advance(4.85);
    QCOMPARE(lesson.line3(1).p1(), QPointF(5500 + 49 * step, 3360));
    QVERIFY(!lesson.line3(4).visible());
    // Right after the slide: the resultant, the final table and the explanation together.
    clock.advance(0.05);
    QCOMPARE(lesson.line3(1).p1(), QPointF(5500 + 50 * step, 3360));
    QVERIFY(lesson.line3(4).visible());
    QCOMPARE(lesson.caption("Label3"), magnitudes({a, b, NumberText(state.answerMag)}));
    QCOMPARE(lesson.services.clipNames(), QStringList({"v11.wav", "v12.wav"}));
    clock.advance(45);
    QCOMPARE(lesson.services.clipNames(), QStringList({"v11.wav", "v12.wav", "v10.wav"}));
    QCOMPARE(state.waitSeconds, 7.0);
    clock.advance(7);
    QVERIFY(!lesson.window->running());
}

void GeneralMethodLessonTest::slideStepIsTenTimesB_data()
{
    QTest::addColumn<int>("magB");
    for (int magB = 2; magB <= 6; ++magB)
        QTest::addRow("B = %d", magB) << magB;
}

// Checks every frame of the slide, not just its ends. For B = 2 the tail moves 20 twips a frame,
// from 5500 to 6500 at frame 50.
void GeneralMethodLessonTest::slideStepIsTenTimesB()
{
    QFETCH(int, magB);
    Lesson lesson(4, magB, 60);
    lesson.press("cmdWorik3");
    for (int frame = 1; frame <= 50; ++frame) {
        lesson.services.clock.advance(0.1);
        QCOMPARE(lesson.line3(1).x1(), 5500.0 + 10 * magB * frame);
    }
    // The last frame ends a silent run: the window must have stopped without any further time on
    // the clock.
    QVERIFY(!lesson.window->running());
    QCOMPARE(lesson.line3(1).p1(), lesson.line3(7).p2());
}

void GeneralMethodLessonTest::closingDuringARunStopsIt()
{
    auto lesson = std::make_unique<Lesson>(3, 4, 90);
    lesson->press("Command2");
    // The slide begins at 35 s, so 37 s is 2 s into it, with a frame still to come.
    lesson->services.clock.advance(37);
    QVERIFY(lesson->window->running());
    lesson->window.reset();
    QVERIFY(lesson->services.clock.idle());
    // Nothing is compared after this. It gives any callback still waiting for the destroyed window
    // the time to run, which would show as a crash.
    lesson->services.clock.advance(100);
}

QTEST_MAIN(GeneralMethodLessonTest)
#include "tst_generalmethodlesson.moc"
