/*
 * Checks the parts of the stage that draw and the narration that runs in time beside them.
 * Positions are given in twips, with y growing downwards, and the stage turns them into pixels
 * when it is resized and shown. At the reference size 15 twips make a pixel, so expected pixels
 * follow by division. Arrow and scale lines are read back in twips, without showing the stage. The
 * narration tests run on a VirtualClock, moved on by advance(), so a wait of 45 seconds can be
 * checked part of the way without real waiting.
 */
#include "runtime/core/Run.h"
#include "runtime/stage/Arrow.h"
#include "runtime/stage/Narration.h"
#include "runtime/stage/Stage.h"
#include "runtime/stage/Tables.h"
#include "runtime/stage/ValueScale.h"
#include "support/TestServices.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <numbers>
#include <set>

using namespace quorvane;

namespace {

// 11880 x 7785 twips at 15 twips a pixel.
constexpr QSize referenceSize(792, 519);

// Gives the place of a rectangle at the reference size: {720, 6840, 255, 495} becomes 48, 456, 17
// x 33 pixels. The rectangles used here divide evenly by 15, so rounding does not come into it.
QRect pixelsOf(const TwipRect &rect)
{
    return QRectF(rect.left / 15, rect.top / 15, rect.width / 15, rect.height / 15).toRect();
}

// The rectangles are left, top, width and height. The panel runs from 3960 to 8535 across and the
// shape on it from 4080 to 8415, which leaves a rim of panel that the rendering test samples. The
// rule at y 1440 crosses all three columns.
const VectorTableLayout vectorLayout{{QStringLiteral("Label9"), {3960, 720, 4575, 2175}},
                                     colours::paleCyan,
                                     {QStringLiteral("Shape1"), {4080, 960, 4335, 1695}},
                                     {QStringLiteral("Label5"), {4080, 960, 855, 1695}},
                                     {QStringLiteral("Label4"), {5640, 960, 1335, 1695}},
                                     {QStringLiteral("Label8"), {7200, 960, 1095, 1695}},
                                     colours::cyan,
                                     {{QStringLiteral("Line4"), -1, {4080, 1440}, {8400, 1440}}}};

// The first seven entries carry object names; the last six are bare rectangles for the edit boxes,
// which the table names itself, Text1 to Text6. They stand in three columns, at x 6480, 7320 and
// 8160, and two rows, at y 4440 and 5040.
const AnswerTableLayout answerLayout{{QStringLiteral("Label11"), {5280, 3600, 4215, 2175}},
                                     {QStringLiteral("Shape4"), {5520, 3840, 3735, 1695}},
                                     {QStringLiteral("Label13"), {6480, 3960, 735, 375}},
                                     {QStringLiteral("Label12"), {7320, 3960, 735, 375}},
                                     {QStringLiteral("Label10"), {8160, 3960, 855, 375}},
                                     {QStringLiteral("Label3"), {5640, 4440, 735, 375}},
                                     {QStringLiteral("Label2"), {5640, 5040, 735, 375}},
                                     {6480, 4440, 735, 375},
                                     {6480, 5040, 735, 375},
                                     {7320, 4440, 735, 375},
                                     {7320, 5040, 735, 375},
                                     {8160, 4440, 735, 375},
                                     {8160, 5040, 735, 405}};

// An arrow is two lines on a stage, a blue shaft and a magenta head, both of no length until
// place() is called.
struct ArrowStage
{
    // Must come before arrow, whose initialiser adds its two lines to this stage.
    Stage stage{{11880, 7785}, colours::peach};
    Arrow arrow{stage.addLine("Line3", 0, {{0, 0}, {0, 0}, colours::blue, 4}),
                stage.addLine("Line3", 4, {{0, 0}, {0, 0}, colours::magenta, 4})};
};

} // namespace

class StageTest : public QObject
{
    Q_OBJECT

private slots:
    void arrowFigures_data()
    {
        QTest::addColumn<QPointF>("tail");
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QPointF>("shaftEnd");
        QTest::addColumn<QPointF>("tip");
        // A unit of magnitude is 500 twips and the last 250 of the arrow are the head. Magnitude 1
        // from 960 thus ends at 1460, with the shaft stopping at 1210.
        QTest::newRow("1 from 960")
            << QPointF(960, 3000) << 1.0 << 0.0 << QPointF(1210, 3000) << QPointF(1460, 3000);
        QTest::newRow("10 from 960")
            << QPointF(960, 3000) << 10.0 << 0.0 << QPointF(5710, 3000) << QPointF(5960, 3000);
        // Angles turn anticlockwise while y grows downwards, so 90 degrees lowers y: 3360 - 3 x
        // 500 = 1860 for the tip, and 250 less far, 2110, for the end of the shaft.
        QTest::newRow("3 at 90 degrees")
            << QPointF(5500, 3360) << 3.0 << 90.0 << QPointF(5500, 2110) << QPointF(5500, 1860);
        QTest::newRow("2 pointing left")
            << QPointF(6000, 4000) << 2.0 << 180.0 << QPointF(5250, 4000) << QPointF(5000, 4000);
    }

    void arrowFigures()
    {
        QFETCH(QPointF, tail);
        QFETCH(double, magnitude);
        QFETCH(double, degrees);
        QFETCH(QPointF, shaftEnd);
        QFETCH(QPointF, tip);
        ArrowStage scene;
        // place() takes radians; the rows are written in degrees.
        scene.arrow.place(tail, magnitude, degrees * std::numbers::pi / 180);
        QCOMPARE(scene.arrow.shaft().p1(), tail);
        QCOMPARE(scene.arrow.shaft().p2(), shaftEnd);
        QCOMPARE(scene.arrow.head().p1(), shaftEnd);
        // Comparing two QPointF values allows a tiny difference, which is why the row is compared
        // once more as plain numbers. At 90 degrees the two must differ, 1860 against 3360.
        QCOMPARE(scene.arrow.head().p2(), tip);
        // Exactly on its row or column, not merely close to it.
        QCOMPARE(scene.arrow.head().y2() == tail.y(), degrees == 0 || degrees == 180);
    }

    void slideMovesShaftAndHeadTogether()
    {
        ArrowStage scene;
        scene.arrow.place({960, 3000}, 4, 0);
        // A slide of 1700 twips in 25 frames. The step is a whole number, so adding it up again
        // and again brings no rounding error into the exact positions expected below.
        const double step = 1700.0 / 25;
        QCOMPARE(step, 68.0);
        for (int frame = 0; frame < 25; ++frame)
            scene.arrow.moveBy(step, 0);
        // The tail ends at 960 + 25 x 68 = 2660. Magnitude 4 is 2000 twips long, of which 1750 are
        // shaft.
        QCOMPARE(scene.arrow.shaft().p1(), QPointF(2660, 3000));
        QCOMPARE(scene.arrow.shaft().p2(), QPointF(2660 + 1750, 3000));
        // The two lines are separate objects, so a move that missed one of them would open a gap
        // here.
        QCOMPARE(scene.arrow.head().p1(), scene.arrow.shaft().p2());
        QCOMPARE(scene.arrow.head().p2(), QPointF(2660 + 2000, 3000));
    }

    void scaleTicks()
    {
        // Both ranges share the same axis and ticks; only their labels differ.
        for (const ScaleRange range : {ScaleRange::ZeroToTwenty, ScaleRange::MinusTenToTen}) {
            Stage stage({11880, 7785}, colours::peach);
            addValueScale(stage, range);
            const LineRef axis = stage.line("Line1");
            QCOMPARE(axis.p1(), QPointF(1005, 6600));
            QCOMPARE(axis.p2(), QPointF(11005, 6600));
            QCOMPARE(axis.width(), 4.0);
            // The index of a tick says nothing about its place: 23 is the leftmost and 17 the
            // rightmost.
            const std::map<int, double> someTicks = {{23, 960}, {5, 1500},   {12, 6000},
                                                     {0, 7995}, {17, 11040}, {20, 10500}};
            for (const auto &[index, x] : someTicks) {
                const LineRef tick = stage.line("Line2", index);
                QCOMPARE(tick.p1(), QPointF(x, 6240));
                QCOMPARE(tick.p2(), QPointF(x, 6600));
                QCOMPARE(tick.width(), 3.0);
            }
            // Two pairs of ticks lie on top of each other, which matters for the count of places
            // below.
            QCOMPARE(stage.line("Line2", 8).p1(), stage.line("Line2", 9).p1());
            QCOMPARE(stage.line("Line2", 10).p1(), stage.line("Line2", 18).p1());
            // Tick 21 lies flat at y 10500, below the stage's height of 7785, so it is not seen
            // and is left out of the count.
            QCOMPARE(stage.line("Line2", 21).p1(), QPointF(10500, 10500));
            QCOMPARE(stage.line("Line2", 21).p2(), QPointF(10560, 10500));

            // Between them the ticks stand at 21 distinct places, about 500 twips apart.
            std::set<double> xs;
            for (int index = 0; index < 24; ++index) {
                if (index != 21)
                    xs.insert(stage.line("Line2", index).x1());
            }
            // 24 ticks, less number 21, less one for each of the two pairs that coincide.
            QCOMPARE(xs.size(), std::size_t(21));
            // From 960 to 11040 is 10080 twips, so the 20 gaps average 504.
            QCOMPARE(*xs.begin(), 960.0);
            QCOMPARE(*xs.rbegin(), 11040.0);
        }
    }

    void scaleLabels_data()
    {
        QTest::addColumn<bool>("minusTenToTen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("pixels");
        // An element of an array of labels is found by its name with the index in brackets.
        QTest::newRow("0") << false << "Label1(0)"
                           << "0" << pixelsOf({720, 6840, 255, 495});
        QTest::newRow("10") << false << "Label1(10)"
                            << "10" << pixelsOf({5760, 6840, 495, 495});
        QTest::newRow("20") << false << "Label1(20)"
                            << "20" << pixelsOf({10800, 6840, 495, 495});
        QTest::newRow("title") << false << "Label7"
                               << "Relative Value Scale" << pixelsOf({4320, 7320, 3855, 375});
        // The label at the far left is Label3 in this range, not an element of Label1.
        QTest::newRow("-10") << true << "Label3"
                             << "-10" << pixelsOf({720, 6840, 495, 495});
        QTest::newRow("-9") << true << "Label1(1)"
                            << "-9" << pixelsOf({1080, 6840, 495, 495});
        // In this range the caption is the index less 10: Label1(1) shows -9, Label1(10) shows 0
        // and Label1(20) shows 10.
        QTest::newRow("zero") << true << "Label1(10)"
                              << "0" << pixelsOf({5880, 6840, 255, 495});
        QTest::newRow("5") << true << "Label1(15)"
                           << " 5" << pixelsOf({8280, 6840, 375, 495});
        QTest::newRow("10 on the right") << true << "Label1(20)"
                                         << "10" << pixelsOf({10800, 6840, 495, 495});
    }

    void scaleLabels()
    {
        QFETCH(bool, minusTenToTen);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, pixels);
        Stage stage({11880, 7785}, colours::peach);
        addValueScale(stage, minusTenToTen ? ScaleRange::MinusTenToTen : ScaleRange::ZeroToTwenty);
        // The geometry is read in pixels, so the stage first needs the size at which pixelsOf()
        // holds, and to be shown.
        stage.resize(referenceSize);
        stage.show();
        auto *label = stage.findChild<StageLabel *>(name);
        QVERIFY(label != nullptr);
        QCOMPARE(label->caption(), caption);
        QCOMPARE(label->geometry(), pixels);
        // Label1(0) exists in the range from zero and must be absent from the other, where Label3
        // has its place.
        QCOMPARE(stage.findChild<StageLabel *>("Label1(0)") == nullptr, minusTenToTen);
    }

    void stageKeepsItsProportions()
    {
        Stage stage({11880, 7785}, colours::peach);
        addValueScale(stage, ScaleRange::ZeroToTwenty);
        stage.resize(referenceSize * 2 + QSize(300, 0)); // wider than the layout
        stage.show();
        // The height decides: 1038 pixels for 7785 twips is 2/15. Scaling by the width of 1884
        // would make the stage too tall.
        QCOMPARE(stage.pixelsPerTwip(), 2.0 / 15);
        auto *label = stage.findChild<StageLabel *>("Label1(0)");
        // The 300 spare pixels are split, 150 on each side. At 2/15 pixel a twip the left edge 720
        // gives 96, the top 6840 gives 912, and 255 x 495 gives 34 x 66.
        QCOMPARE(label->geometry(), QRect(150 + 96, 912, 34, 66));
    }

    void tableColumnText()
    {
        // Each value follows a blank line, so the values stand on every second line under the two
        // lines of heading.
        QCOMPARE(tableColumn("Magnitude", "(Relative)", {" 3", " 4", " "}),
                 QString("Magnitude\r\n(Relative)\r\n\r\n 3\r\n\r\n 4\r\n\r\n "));
        // Spaces in the heading are kept, and an empty value still gets its blank line in front,
        // which leaves the text ending in line breaks.
        QCOMPARE(tableColumn("Magnitude ", "(Relative)", {" 3", " 4", ""}),
                 QString("Magnitude \r\n(Relative)\r\n\r\n 3\r\n\r\n 4\r\n\r\n"));
    }

    void labelShowsLineBreaksButKeepsItsText()
    {
        StageLabel label;
        label.setCaption("Direction\r\n(Degrees)\r\n\r\n0 ");
        // caption() must give back exactly what was set, while text(), which QLabel draws, has
        // plain newlines.
        QCOMPARE(label.caption(), QString("Direction\r\n(Degrees)\r\n\r\n0 "));
        QCOMPARE(label.text(), QString("Direction\n(Degrees)\n\n0 "));
    }

    void answerTableBoxes()
    {
        Stage stage({11880, 7785}, colours::peach);
        AnswerTable answers(stage, answerLayout);
        for (int number = 1; number <= 6; ++number) {
            auto *box = stage.findChild<QLineEdit *>(QString("Text%1").arg(number));
            QVERIFY(box != nullptr);
            // The boxes show no words of their own, so a screen reader depends on this name.
            QVERIFY(!box->accessibleName().isEmpty());
            QCOMPARE(box->alignment(), Qt::AlignCenter);
        }
        QVERIFY(answers.inputMissing());
        // The angle is still empty, and one empty input is enough to count as missing.
        answers.measuredMag()->setText("  ");
        QVERIFY(answers.inputMissing());
        answers.measuredAngle()->setText("0");
        QVERIFY(!answers.inputMissing()); // spaces are an answer; they read as 0
        // Inputs and results are switched separately: disabling the one pair must not undo the
        // other.
        answers.setInputEnabled(false);
        answers.setResultsEnabled(true);
        QVERIFY(!answers.measuredMag()->isEnabled() && !answers.measuredAngle()->isEnabled());
        QVERIFY(answers.answerMag()->isEnabled() && answers.angleError()->isEnabled());
        answers.clear();
        QVERIFY(answers.measuredMag()->text().isEmpty());
    }

    void captionCountsDownAndClears()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("narration"));
        // The words of a clip lie in the narration folder under the clip's name with .txt: v12.wav
        // is spoken as v12.txt.
        QFile script(folder.filePath("narration/v12.txt"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("Slide the tail of one vector\nto the tip of the other.\n");
        script.close();

        VirtualClock clock;
        std::vector<PlayedClip> played;
        // The clock and the list of played clips are declared first because the player refers to
        // them; they are destroyed after the narrator.
        Narrator narrator(clock, std::make_unique<RecordingPlayer>(played, clock), folder.path());
        QLabel caption;
        // Hidden at the outset, so that the check below proves PlayClip() shows it.
        caption.hide();
        narrator.setCaptionLabel(&caption);
        LessonState state;

        bool finished = false;
        // The lambda outlives its coroutine: a coroutine keeps only a reference to
        // the closure's captures.
        const auto body = [&]() -> Task {
            co_await narrator.PlayClip(state, "v12.wav", 45);
            finished = true;
        };
        // start() runs the body as far as its wait, so the state, the played clip and the caption
        // can be checked before any time passes.
        Task run = body();
        run.start();
        QCOMPARE(state.clipName, QString("v12.wav"));
        QCOMPARE(state.waitSeconds, 45.0);
        QCOMPARE(played.size(), std::size_t(1));
        // Only the text was written to the folder; the player is handed the path of the sound all
        // the same.
        QCOMPARE(played.front().path, QDir(folder.path()).filePath("v12.wav"));
        QVERIFY(!caption.isHidden());
        // The line break in the script becomes a space, and the whole wait is shown first.
        QCOMPARE(caption.text(),
                 QString("Slide the tail of one vector to the tip of the other.  (45 s)"));
        // After 10.5 seconds 34.5 are left, shown as 35: a second that has begun counts in full.
        clock.advance(10.5);
        QVERIFY(caption.text().endsWith("(35 s)"));
        // 44.5 seconds have passed. The caption still says 1 rather than 0 while the clip is
        // running.
        clock.advance(34);
        QVERIFY(!finished);
        QVERIFY(caption.text().endsWith("(1 s)"));
        // This brings the time to exactly 45, which must be enough to end the wait.
        clock.advance(0.5);
        QVERIFY(finished);
        QVERIFY(caption.isHidden());
        QVERIFY(caption.text().isEmpty());
    }

    void cancelledNarrationClearsItsCaption()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("narration"));
        QFile script(folder.filePath("narration/v16.txt"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("A new problem.");
        script.close();
        VirtualClock clock;
        std::vector<PlayedClip> played;
        Narrator narrator(clock, std::make_unique<RecordingPlayer>(played, clock), folder.path());
        QLabel caption;
        narrator.setCaptionLabel(&caption);
        LessonState state;
        {
            // The slot owns the run, so leaving this block cancels it with all 8 seconds still to
            // wait.
            RunSlot slot;
            const auto body = [&]() -> Task { co_await narrator.PlayClip(state, "v16.wav", 8); };
            slot.start(RunSlot::Kind::Problem, body());
            QVERIFY(!caption.isHidden());
        }
        QVERIFY(caption.isHidden());
        // A wake-up left in the clock would later reach a run that no longer exists.
        QVERIFY(clock.idle()); // neither the resume nor the countdown is left behind
    }

    void missingClipIsSilenceOfFullLength()
    {
        VirtualClock clock;
        std::vector<PlayedClip> played;
        // The folder holds neither sound nor words, and no caption label is set; the narrator has
        // to manage without all three.
        Narrator narrator(clock, std::make_unique<RecordingPlayer>(played, clock), "/nonexistent");
        LessonState state;
        bool finished = false;
        // The lambda outlives its coroutine: a coroutine keeps only a reference to
        // the closure's captures.
        const auto body = [&]() -> Task {
            co_await narrator.PlayClip(state, "missing.wav", 7);
            finished = true;
        };
        Task run = body();
        run.start();
        // The lesson's timing must not shrink when a clip is absent: at 6.9 of 7 seconds the run
        // is still waiting.
        clock.advance(6.9);
        QVERIFY(!finished);
        clock.advance(0.1);
        QVERIFY(finished);
    }

    // The stage as a student sees it: scale, an arrow, the vector table and the answer table.
    void rendersTheLayout()
    {
        Stage stage({11880, 7785}, colours::peach);
        addValueScale(stage, ScaleRange::ZeroToTwenty);
        VectorTable table(stage, vectorLayout);
        table.magnitudes()->setCaption(tableColumn("Magnitude", "(Relative)", {" 3", " 4", " 7"}));
        AnswerTable answers(stage, answerLayout);
        Arrow arrow(stage.addLine("Line3", 0, {{0, 0}, {0, 0}, colours::blue, 4}),
                    stage.addLine("Line3", 4, {{0, 0}, {0, 0}, colours::magenta, 4}));
        // 7 x 500 = 3500 twips put the tip at 4460 and the start of the head at 4210; the samples
        // below are chosen from these.
        arrow.place({960, 3000}, 7, 0);
        // colourAt() divides by 15, which is right only at this size.
        stage.resize(referenceSize);
        stage.show();
        const QImage image = stage.grab().toImage();
        // Saved ahead of the checks, so the picture is there to look at when one of them fails.
        image.save(QStringLiteral(QUORVANE_APP_DIR "/../tests/stage-render.png"));

        const auto colourAt = [&image](double x, double y) {
            return QColor(image.pixel(int(x / 15), int(y / 15)));
        };
        QCOMPARE(colourAt(2000, 3000), colours::blue);                // the shaft
        QCOMPARE(colourAt(960 + 3250 + 125, 3000), colours::magenta); // the head
        // 60 twips are 4 pixels, enough to be clear of the end of the thick line.
        QCOMPARE(colourAt(960 + 3500 + 60, 3000), colours::peach);    // beyond the tip
        QCOMPARE(colourAt(3000, 6600), colours::black);               // the axis
        // Left of the shape, which begins at 4080, and below it, as it ends at 2655, but still on
        // the panel.
        QCOMPARE(colourAt(3990, 2800), colours::paleCyan);            // the panel
        QCOMPARE(colourAt(6900, 2600), colours::cyan);                // a column
        QCOMPARE(colourAt(6000, 1440), colours::black);               // a rule over the column
        // In the rim of the answer panel again: the shape on it starts at 5520 and ends at 5535
        // down.
        QCOMPARE(colourAt(5300, 5600), colours::lightYellow);         // the answer panel
        // Near the middle of the box at 7320, 4440; it is empty, so no text can lie under the
        // sample.
        QCOMPARE(colourAt(7700, 4620), colours::white);               // an answer box
        QCOMPARE(colourAt(500, 500), colours::peach);                 // the window
    }
};

QTEST_MAIN(StageTest)
#include "tst_stage.moc"
