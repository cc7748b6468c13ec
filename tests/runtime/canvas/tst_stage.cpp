/*
 * Checks the drawing stage with its arrows, value scale, tables and text boxes, and the narrator
 * with its captions, by building small scenes and reading back what they show. Scenes are laid out
 * in twips, 15 to the pixel at the reference size, and are read back as geometry, text,
 * accessibility answers or pixels of a grabbed image. Tests that read pixels add their items,
 * resize and show the stage, and grab it last. The narration tests run a coroutine against a
 * virtual clock, so a wait of 45 seconds passes as soon as the test advances the clock. Cases
 * share nothing but constants: stages, clocks and temporary folders are built anew for every run.
 */
#include "runtime/canvas/Arrow.h"
#include "runtime/canvas/Stage.h"
#include "runtime/canvas/StageText.h"
#include "runtime/canvas/StageTextBox.h"
#include "runtime/canvas/Tables.h"
#include "runtime/canvas/TextPlacement.h"
#include "runtime/canvas/ValueScale.h"
#include "runtime/core/Run.h"
#include "runtime/exercise/CaptionBar.h"
#include "runtime/exercise/StageWindow.h"
#include "runtime/program/Narration.h"
#include "shell/ProgramModules.h"
#include "shell/WindowCatalog.h"
#include "sound/SoundEffectPlayer.h"
#include "support/TestDoubles.h"
#include "support/TestServices.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <numbers>
#include <set>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// 11880 x 7785 twips at 15 twips a pixel.
constexpr QSize referenceSize(792, 519);

// Rectangles are left, top, width and height in twips. The panel starts at 3960 and the shape
// inside it at 4080, which leaves a margin of 120 twips, 8 pixels at the reference size, where the
// panel's own colour can be sampled in rendersTheLayout.
const VectorTableLayout vectorLayout{{QStringLiteral("Label9"), {3960, 720, 4575, 2175}},
                                     colours::paleCyan,
                                     {QStringLiteral("Shape1"), {4080, 960, 4335, 1695}},
                                     {QStringLiteral("Label5"), {4080, 960, 855, 1695}},
                                     {QStringLiteral("Label4"), {5640, 960, 1335, 1695}},
                                     {QStringLiteral("Label8"), {7200, 960, 1095, 1695}},
                                     colours::cyan,
                                     {{QStringLiteral("Line4"), -1, {4080, 1440}, {8400, 1440}}}};

// The last six rectangles are the places of the text boxes, in three columns at 6480, 7320 and
// 8160 and two rows at 4440 and 5040. They carry no names here; the tests find the boxes as Text1
// to Text6.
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

// The smallest scene an arrow needs: a stage and the two lines the arrow moves, a shaft and a
// head. Both lines start with no length at the origin, so the figures a test reads afterwards come
// from place or moveBy.
struct ArrowStage
{
    // Must stay declared before the arrow: members are initialised in the order they are declared,
    // and the arrow's initialiser adds its lines to this stage.
    Stage stage{{11880, 7785}, colours::peach};
    // The shaft goes first and the head second. They share one name and are told apart by the
    // indices 0 and 4, and their colours differ so that a picture shows which is which.
    Arrow arrow{stage.addLine("Line3", 0, {{0, 0}, {0, 0}, colours::blue, 4}),
                stage.addLine("Line3", 4, {{0, 0}, {0, 0}, colours::magenta, 4})};
};

} // namespace

// Qt Test runs each private slot as a case. A slot whose name ends in _data fills a table first,
// and the slot of the same name without that ending then runs once for every row, fetching the
// columns by name and type.
class StageTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows fix the arrow's measure: 500 twips for a unit of magnitude, of which the last 250
    // are the head. Magnitude 10 from 960 gives a shaft to 960 + 5000 - 250 = 5710 and a tip at
    // 5960. Angles turn anticlockwise while y grows downwards, so 3 at 90 degrees ends its shaft
    // at 3360 - 1250 = 2110 and its tip at 3360 - 1500 = 1860.
    void arrowFigures_data()
    {
        QTest::addColumn<QPointF>("tail");
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QPointF>("shaftEnd");
        QTest::addColumn<QPointF>("tip");
        QTest::newRow("1 from 960")
            << QPointF(960, 3000) << 1.0 << 0.0 << QPointF(1210, 3000) << QPointF(1460, 3000);
        QTest::newRow("10 from 960")
            << QPointF(960, 3000) << 10.0 << 0.0 << QPointF(5710, 3000) << QPointF(5960, 3000);
        QTest::newRow("3 at 90 degrees")
            << QPointF(5500, 3360) << 3.0 << 90.0 << QPointF(5500, 2110) << QPointF(5500, 1860);
        QTest::newRow("2 pointing left")
            << QPointF(6000, 4000) << 2.0 << 180.0 << QPointF(5250, 4000) << QPointF(5000, 4000);
    }

    // Points are compared with a small tolerance, which absorbs the rounding of sine and cosine.
    // The last check uses a plain == on y instead: it must hold for 0 and 180 degrees, and must
    // fail for the row at 90 degrees, where the tip has left the tail's row.
    void arrowFigures()
    {
        QFETCH(QPointF, tail);
        QFETCH(double, magnitude);
        QFETCH(double, degrees);
        QFETCH(QPointF, shaftEnd);
        QFETCH(QPointF, tip);
        ArrowStage scene;
        // The table gives degrees for easy reading, while place takes radians.
        scene.arrow.place(tail, magnitude, degrees * std::numbers::pi / 180);
        QCOMPARE(scene.arrow.shaft().p1(), tail);
        QCOMPARE(scene.arrow.shaft().p2(), shaftEnd);
        QCOMPARE(scene.arrow.head().p1(), shaftEnd);
        QCOMPARE(scene.arrow.head().p2(), tip);
        // Exactly on its row or column, not merely close to it.
        QCOMPARE(scene.arrow.head().y2() == tail.y(), degrees == 0 || degrees == 180);
    }

    // An animated slide is many small moves, so this checks that the moves add up without drift
    // and that shaft and head stay joined. The 25 frames of 68 twips make 1700, which takes the
    // tail from 960 to 2660.
    void slideMovesShaftAndHeadTogether()
    {
        ArrowStage scene;
        scene.arrow.place({960, 3000}, 4, 0);
        const double step = 1700.0 / 25;
        QCOMPARE(step, 68.0);
        for (int frame = 0; frame < 25; ++frame)
            scene.arrow.moveBy(step, 0);
        QCOMPARE(scene.arrow.shaft().p1(), QPointF(2660, 3000));
        // Magnitude 4 is 2000 twips long, so the shaft takes 1750 of them and the head the last
        // 250; sliding must change neither length.
        QCOMPARE(scene.arrow.shaft().p2(), QPointF(2660 + 1750, 3000));
        QCOMPARE(scene.arrow.head().p1(), scene.arrow.shaft().p2());
        QCOMPARE(scene.arrow.head().p2(), QPointF(2660 + 2000, 3000));
    }

    // Both ranges share the same axis and ticks and differ in their labels alone, so one set of
    // figures is checked for the two of them.
    void scaleTicks()
    {
        for (const ScaleRange range : {ScaleRange::ZeroToTwenty, ScaleRange::MinusTenToTen}) {
            Stage stage({11880, 7785}, colours::peach);
            addValueScale(stage, range);
            const LineRef axis = stage.line("Line1");
            QCOMPARE(axis.p1(), QPointF(1005, 6600));
            QCOMPARE(axis.p2(), QPointF(11005, 6600));
            QCOMPARE(axis.width(), 4.0);
            // Tick indices do not run from left to right: 23 is the leftmost at 960 and 17 the
            // rightmost at 11040, while 0 stands at 7995. Code that needs the tick of a value must
            // not take the index for the value.
            const std::map<int, double> someTicks = {{23, 960}, {5, 1500},   {12, 6000},
                                                     {0, 7995}, {17, 11040}, {20, 10500}};
            for (const auto &[index, x] : someTicks) {
                const LineRef tick = stage.line("Line2", index);
                QCOMPARE(tick.p1(), QPointF(x, 6240));
                QCOMPARE(tick.p2(), QPointF(x, 6600));
                QCOMPARE(tick.width(), 3.0);
            }
            // Two pairs of ticks, 8 with 9 and 10 with 18, lie on top of each other. Counting
            // lines would therefore give more than the number of places on the scale.
            QCOMPARE(stage.line("Line2", 8).p1(), stage.line("Line2", 9).p1());
            QCOMPARE(stage.line("Line2", 10).p1(), stage.line("Line2", 18).p1());
            // Tick 21 is parked at y 10500, below the stage's height of 7785, so it exists by
            // index but is not seen.
            QCOMPARE(stage.line("Line2", 21).p1(), QPointF(10500, 10500));
            QCOMPARE(stage.line("Line2", 21).p2(), QPointF(10560, 10500));

            // Between them the ticks stand at 21 distinct places, about 500 twips apart.
            std::set<double> xs;
            // Of the 24 ticks, leaving out the parked one gives 23, and the two doubled places
            // bring that to 21, one for each whole value from 0 to 20 or from -10 to 10. A set
            // drops the doubles by itself.
            for (int index = 0; index < 24; ++index) {
                if (index != 21)
                    xs.insert(stage.line("Line2", index).x1());
            }
            QCOMPARE(xs.size(), std::size_t(21));
            QCOMPARE(*xs.begin(), 960.0);
            QCOMPARE(*xs.rbegin(), 11040.0);
        }
    }

    // Every number stands centred under the tick of its value.
    void scaleLabels_data()
    {
        // In the range from -10 to 10 the label with index n shows n - 10, so Label1(1) reads -9
        // and Label1(15) reads 5. The lowest value breaks this pattern: it stands in Label3. The
        // leading space of " 5" belongs to the caption and is compared with it.
        QTest::addColumn<bool>("minusTenToTen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("tickX");
        QTest::newRow("0") << false << "Label1(0)"
                           << "0" << 960.0;
        QTest::newRow("10") << false << "Label1(10)"
                            << "10" << 6000.0;
        QTest::newRow("20") << false << "Label1(20)"
                            << "20" << 11040.0;
        // The title has no tick, so its expected centre is worked out from its own rectangle: left
        // edge 4320 plus half of the width 3855, which is 6247.5 twips.
        QTest::newRow("title") << false << "Label7"
                               << "Relative Value Scale" << 4320.0 + 3855 / 2.0;
        QTest::newRow("-10") << true << "Label3"
                             << "-10" << 960.0;
        QTest::newRow("-9") << true << "Label1(1)"
                            << "-9" << 1500.0;
        QTest::newRow("zero") << true << "Label1(10)"
                              << "0" << 6000.0;
        QTest::newRow("5") << true << "Label1(15)"
                           << " 5" << 8505.0;
        QTest::newRow("10 on the right") << true << "Label1(20)"
                                         << "10" << 11040.0;
    }

    void scaleLabels()
    {
        QFETCH(bool, minusTenToTen);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(double, tickX);
        Stage stage({11880, 7785}, colours::peach);
        addValueScale(stage, minusTenToTen ? ScaleRange::MinusTenToTen : ScaleRange::ZeroToTwenty);
        // At this size a pixel is exactly 15 twips, which the division by 15 further down relies
        // on.
        stage.resize(referenceSize);
        stage.show();
        auto *label = stage.findChild<StageLabel *>(name);
        QVERIFY(label != nullptr);
        QCOMPARE(label->caption(), caption);
        // The centre of a QRect is a whole pixel, rounded down, so half a pixel is added to come
        // near the true middle. The tick at 960 stands at pixel 64, and the label's centre may be
        // off by one pixel for rounding of its edges.
        QVERIFY(std::abs(label->geometry().center().x() + 0.5 - tickX / 15) <= 1);
        // Label1(0) exists in the range from 0 to 20 and is absent from the other one, where
        // Label3 takes its place at the left end.
        QCOMPARE(stage.findChild<StageLabel *>("Label1(0)") == nullptr, minusTenToTen);
    }

    // A label pushed towards a corner full of other texts goes beside its mark instead of under
    // a button: never over another text, never off the stage.
    void aPlacedLabelFindsRoomBesideItsMark_data()
    {
        // All three directions push the label from its anchor towards texts that are already
        // there, so its first choice of place is blocked and the search for another one is what
        // gets tested.
        QTest::addColumn<double>("degrees");
        QTest::newRow("towards the buttons") << 150.0;
        QTest::newRow("straight up into them") << 90.0;
        QTest::newRow("along the row of them") << 180.0;
    }
    // The buttons and the table together cover the area from the corner to x 3000 and y 2000. The
    // anchor at 1200, 1700 lies inside it, so the label has to leave the covered area altogether
    // to pass.
    void aPlacedLabelFindsRoomBesideItsMark()
    {
        QFETCH(double, degrees);
        Stage stage({11880, 7785}, colours::peach);
        // Texts fill the top left corner, as the buttons and tables of a self test do.
        stage.addButton(QStringLiteral("first"), {0, 0, 1500, 600}, QStringLiteral("New Problem"));
        stage.addButton(QStringLiteral("second"), {1500, 0, 1500, 600}, QStringLiteral("Check"));
        stage.addLabel(QStringLiteral("table"), {0, 600, 3000, 1400}, QStringLiteral("Table"));
        StageLabel *label = stage.addLabel(QStringLiteral("answer"), {0, 0, 900, 240},
                                           QStringLiteral("Your answer"));
        stage.resize(referenceSize);
        stage.show();
        // The request is made after the stage has its size and is shown, so the geometry read
        // right after it is the final place in pixels.
        TextRequest request;
        request.anchor = {1200, 1700};
        request.degrees = degrees;
        stage.texts().request(*label, request);
        QVERIFY(stage.rect().contains(label->geometry()));
        // Direct children are enough, since the texts are placed straight on the stage. Hidden
        // widgets and those that are neither label nor button are passed over, as is the label
        // itself, which would overlap its own rectangle.
        for (const QWidget *other : stage.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != label && other->isVisible() &&
                (qobject_cast<const QLabel *>(other) || qobject_cast<const QPushButton *>(other)))
                QVERIFY2(!other->geometry().intersects(label->geometry()),
                         qPrintable(other->objectName()));
        }
    }

    // A window of another shape than the layout must not stretch it: the scale comes from the
    // tighter direction and the spare room is shared between both sides. Here the height allows a
    // factor of 2 and the width about 2.38, so 2 is used and 300 pixels are left over, 150 on each
    // side.
    void stageKeepsItsProportions()
    {
        Stage stage({11880, 7785}, colours::peach);
        addValueScale(stage, ScaleRange::ZeroToTwenty);
        stage.resize(referenceSize * 2 + QSize(300, 0)); // wider than the layout
        stage.show();
        QCOMPARE(stage.pixelsPerTwip(), 2.0 / 15);
        // With 2 / 15 pixels to a twip, the tick at 960 is at pixel 128 and the 600 twips of the
        // label are 80 pixels. Its left edge is therefore 128 - 40 = 88, moved right by the margin
        // of 150.
        auto *label = stage.findChild<StageLabel *>("Label1(0)");
        // 600 twips wide, centred on the tick at 960
        QCOMPARE(label->geometry(), QRect(150 + 88, 912, 80, 66));
    }

    // Dots and dashes keep one size along a line at every scale; a short, thick dashed head
    // still shows its gaps.
    void patternsStayRegular_data()
    {
        QTest::addColumn<double>("zoom");
        // Factors that are not whole numbers are the hard ones: positions in twips then fall
        // between pixels, and a pattern placed without regard to that would come out with dots of
        // uneven length.
        for (const double zoom : {0.675, 0.9, 1.0, 1.35, 1.7, 2.0})
            QTest::addRow("%.3f", zoom) << zoom;
    }
    void patternsStayRegular()
    {
        QFETCH(double, zoom);
        Stage stage({11880, 7785}, colours::peach);
        stage.addLine("marker", {{6000, 300}, {6000, 6600}, colours::black, 1, Qt::DotLine});
        stage.addLine("head", {{2000, 3000}, {2250, 3000}, colours::magenta, 4, Qt::DashLine});
        // Rounding up keeps the window from being a fraction of a pixel too small for the scale
        // asked for: 792 x 0.675 is 534.6 and becomes 535.
        stage.resize(QSize(int(std::ceil(792 * zoom)), int(std::ceil(519 * zoom))));
        stage.show();
        const QImage image = stage.grab().toImage();
        const QPoint top = stage.grid().centre({6000, 300}).toPoint();
        const QPoint bottom = stage.grid().centre({6000, 6600}).toPoint();
        int x = -1; // the column the dots are on
        // The line may be snapped to a column next to the computed one and its first dot may start
        // a little lower, so up to 8 rows and 3 columns to either side are searched for the first
        // black pixel. If none is found, x stays -1 and the test stops before it reads a column
        // that does not exist.
        for (int y = top.y(); y < top.y() + 8 && x < 0; ++y) {
            for (int dx = -3; dx <= 3 && x < 0; ++dx)
                x = QColor(image.pixel(top.x() + dx, y)) == Qt::black ? top.x() + dx : -1;
        }
        QVERIFY(x >= 0);
        std::set<int> dots;
        std::set<int> gaps;
        // Measures the lengths of the black and the other runs down the column. Each set keeps
        // distinct lengths, so a line of two dark and two light pixels in turn gives {2} and {2},
        // while one stray dot of three would make the first set {2, 3}.
        int run = 0;
        bool inDot = true;
        for (int y = top.y() - 1; y <= bottom.y() - 2; ++y) {
            const bool dark = QColor(image.pixel(x, y)) == Qt::black;
            if (dark == inDot) {
                ++run;
                continue;
            }
            // A run is stored when the colour changes. The condition on y leaves out the
            // background above the line, which is no gap of the pattern, and the run still open
            // when the loop ends is never stored, so a dot cut short by the line's end does not
            // count as irregular.
            if (run > 0 && y > top.y())
                (inDot ? dots : gaps).insert(run);
            inDot = dark;
            run = 1;
        }
        QCOMPARE(dots.size(), std::size_t(1));
        QCOMPARE(gaps.size(), std::size_t(1));
        // Dots and gaps must also match each other, not merely be regular in themselves.
        QCOMPARE(*dots.begin(), *gaps.begin());

        // The head is 250 twips long, about 17 pixels at full size and 11 at the smallest zoom
        // here, yet it is 4 thick. A dash whose length grows with the thickness could fill it
        // whole and make it look solid, so both colours must turn up along it.
        const QPoint from = stage.grid().centre({2000, 3000}).toPoint();
        const QPoint to = stage.grid().centre({2250, 3000}).toPoint();
        int magenta = 0;
        int background = 0;
        for (int across = from.x(); across <= to.x(); ++across)
            (QColor(image.pixel(across, from.y())) == colours::magenta ? magenta : background)++;
        QVERIFY(magenta > 0);
        QVERIFY(background > 0);
    }

    // The dotted guide is added after the arrow and crosses it, so plain painting in order would
    // put black dots on the blue. Both meet at 3000 twips, pixel 200 in each direction. Three rows
    // are read because a single one might fall in a gap between dots and prove nothing.
    void guidesLieBeneathArrows()
    {
        Stage stage({11880, 7785}, colours::peach);
        stage.addLine("arrow", {{960, 3000}, {5000, 3000}, colours::blue, 4});
        stage.addLine("marker", {{3000, 300}, {3000, 6600}, colours::black, 1, Qt::DotLine});
        stage.resize(referenceSize);
        stage.show();
        const QImage image = stage.grab().toImage();
        for (int dy = -1; dy <= 1; ++dy)
            QCOMPARE(QColor(image.pixel(200, 200 + dy)), colours::blue);
    }

    // The student's answer passes over a table's face, where it can be seen, and beneath the
    // table's text and the solution's arrows, so it never hides a figure.
    void theStudentsLayerLiesBetweenFacesAndText()
    {
        // The scene stacks everything on one row at y 3150: the table's face and text from 2400 to
        // 4800, the student's grey line from 960 to 8000 and the red solution from 960 to 3000.
        // Reading along that row shows who covers whom.
        Stage stage({11880, 7785}, colours::peach);
        StageLabel *table = stage.addLabel("Table", {2400, 2400, 2400, 1500}, "8888888",
                                           headingFont(), colours::cyan, Qt::AlignCenter);
        StageLine answer{{960, 3150}, {8000, 3150}, colours::grey, 8};
        // The solution's line keeps the layer a line has by default, and this setting alone puts
        // the answer below it.
        answer.layer = StageLayer::Student;
        stage.addLine("answer", answer);
        // Added first, painted last: the layer decides, not the order.
        stage.addLine("arrow", {{960, 2700}, {8000, 2700}, colours::blue, 4});
        stage.addLine("solution", {{960, 3150}, {3000, 3150}, colours::red, 4});
        stage.resize(referenceSize);
        stage.show();
        const QImage image = stage.grab().toImage();
        // Three samples on the same row: 4600 is on the table's face, where grey must cover cyan;
        // 6000 is beyond the table, where the answer lies on the bare stage; 2600 is where answer
        // and solution overlap and red must win.
        const QPoint onFace = stage.grid().centre({4600, 3150}).toPoint();
        QCOMPARE(QColor(image.pixel(onFace)), colours::grey);
        QCOMPARE(QColor(image.pixel(stage.grid().centre({6000, 3150}).toPoint())), colours::grey);
        QCOMPARE(QColor(image.pixel(stage.grid().centre({2600, 3150}).toPoint())), colours::red);
        // The table's text lies on top of both lines: its dark pixels are where the text is,
        // whole, with the face's colour round them.
        const QRect text = table->geometry();
        // Counts the dark pixels within the table's rectangle. More than 20 means that the text
        // has been painted and was not covered by the lines that cross it.
        int ink = 0;
        for (int x = text.left(); x <= text.right(); ++x) {
            for (int y = text.top(); y <= text.bottom(); ++y)
                ink += QColor(image.pixel(x, y)).lightness() < 60 ? 1 : 0;
        }
        QVERIFY(ink > 20);
        // The grey line runs across the full width of the table on this row, so the face's colour
        // can appear here just where the text has been painted over the line together with its
        // surround.
        bool haloOverTheAnswer = false;
        for (int x = text.left(); x <= text.right(); ++x) {
            const QPoint at(x, onFace.y());
            if (QColor(image.pixel(at)) == colours::cyan)
                haloOverTheAnswer = true;
        }
        QVERIFY(haloOverTheAnswer);
    }

    // A box that cannot be typed into shows it by its face; its text keeps full contrast.
    void inactiveBoxShowsByItsFace()
    {
        Stage stage({11880, 7785}, colours::peach);
        QLineEdit *open = stage.addTextBox("Text1", {960, 960, 735, 375}, "open");
        QLineEdit *closed = stage.addTextBox("Text2", {960, 1920, 735, 375}, "closed");
        closed->setEnabled(false);
        stage.resize(referenceSize);
        stage.show();
        // Samples the middle of the box three pixels below its top edge, far enough in to miss the
        // frame. The boxes are left empty, so no letter can be hit.
        const auto face = [](QLineEdit *box) {
            const QImage image = box->grab().toImage();
            return QColor(image.pixel(image.width() / 2, 3));
        };
        QCOMPARE(face(open), colours::white);
        QVERIFY(face(closed) != colours::white);
        // Qt styles commonly grey the text of a disabled widget. Here the palette must keep it
        // black, so that a figure in a locked box can still be read easily.
        QCOMPARE(closed->palette().color(QPalette::Disabled, QPalette::Text), colours::black);
    }

    // An extreme figure is never drawn below 9 px: where it does not fit even then, it shows
    // its sign and leading digits and an ellipsis, and is there whole for the pointer and for a
    // screen reader.
    void anExtremeFigureStaysReadable_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::newRow("huge error") << "-1.79769313486232E+310";
        QTest::newRow("tiny value") << "1.23456789012346E-300";
        QTest::newRow("long digits") << "123456789012345678901234567890";
    }
    // Puts one figure into the two places where it has too little room, a box 49 pixels wide and a
    // column of a table, since each shortens its text in its own way. Box and table are shown
    // before they get the figure, so a change of text must lead to a new fit.
    void anExtremeFigureStaysReadable()
    {
        QFETCH(QString, figure);
        Stage stage({11880, 7785}, colours::peach);
        auto *box = qobject_cast<StageTextBox *>(stage.addTextBox("Text5", {2880, 4200, 735, 375},
                                                                  "Percent error of your magnitude",
                                                                  {"MS Sans Serif", 9.75, true}));
        VectorTableLayout layout{{"Label9", {3960, 720, 4575, 2175}},
                                 colours::paleCyan,
                                 {"Shape1", {4080, 960, 4335, 1695}},
                                 {"Label5", {4080, 960, 855, 1695}},
                                 {"Label4", {5640, 960, 1335, 1695}},
                                 {"Label8", {7200, 960, 1095, 1695}},
                                 colours::cyan,
                                 {{"Line4", -1, {4080, 1440}, {8400, 1440}},
                                  {"Line5", -1, {4080, 1800}, {8400, 1800}},
                                  {"Line6", -1, {4080, 2160}, {8400, 2160}},
                                  {"Line7", -1, {5280, 960}, {5280, 2640}},
                                  {"Line8", -1, {7080, 960}, {7080, 2640}}}};
        VectorTable table(stage, layout);
        stage.resize(referenceSize);
        stage.show();
        box->setEnabled(false);
        box->setText(figure);
        table.magnitudes()->setCaption(tableColumn("Magnitude", "(Relative)", {figure, "4", " "}));

        QVERIFY(box->font().pixelSize() >= smallestTextPixels);
        QVERIFY(box->shortened());
        QVERIFY(box->toolTip().contains(figure));
        // A screen reader asks for the value through this interface, and it must get every digit
        // and not the shortened form that is painted.
        QAccessibleInterface *said = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(said->text(QAccessible::Value), figure);
        // Drawn at that size: the digits stand at least 6 px tall, and start with its sign.
        const QImage image = box->grab().toImage();
        // Looks for dark pixels inside a border of 3 pixels, which keeps the frame out. Distinct
        // rows give the height of the digits. The leftmost column starts at the image's width, so
        // a box with no ink at all fails the check on it instead of passing by chance.
        std::set<int> inkRows;
        int firstInk = image.width();
        for (int y = 3; y < image.height() - 3; ++y) {
            for (int x = 3; x < image.width() - 3; ++x) {
                if (QColor(image.pixel(x, y)).lightness() < 100) {
                    inkRows.insert(y);
                    firstInk = std::min(firstInk, x);
                }
            }
        }
        QVERIFY(inkRows.size() >= 6);
        // Ink this close to the left edge shows that the start of the figure is kept. Were it
        // centred and cut at both ends, its sign or exponent could be lost without notice.
        QVERIFY(firstInk <= 6);

        StageLabel *column = table.magnitudes();
        QVERIFY(column->font().pixelSize() >= smallestTextPixels);
        QVERIFY(labelTextShortened(*column, stage.grid()));
        QVERIFY(column->toolTip().contains(figure));
        // Shortening affects the painting alone: the label's text still holds the whole figure.
        QVERIFY(column->text().contains(figure));
        // The text as it stands: the tip shows it as plain text, markup and all.
        table.magnitudes()->setCaption(
            tableColumn("Magnitude", "(Relative)", {"<b>" + figure + "</b>", "4", " "}));
        QVERIFY(column->toolTip().contains("<b>" + figure + "</b>"));
    }

    // Every value is preceded by an empty line, and nothing follows the last one. A value of one
    // space therefore ends the text with that space, and an empty value ends it with the bare line
    // breaks. Spaces in headings are kept as given.
    void tableColumnText()
    {
        QCOMPARE(tableColumn("Magnitude", "(Relative)", {" 3", " 4", " "}),
                 QString("Magnitude\r\n(Relative)\r\n\r\n 3\r\n\r\n 4\r\n\r\n "));
        QCOMPARE(tableColumn("Magnitude ", "(Relative)", {" 3", " 4", ""}),
                 QString("Magnitude \r\n(Relative)\r\n\r\n 3\r\n\r\n 4\r\n\r\n"));
    }

    // A caption holds line breaks as \r\n, while QLabel gets \n alone. Code that compares or reads
    // back a caption has to use caption(), because text() returns the converted form. The trailing
    // space survives in both.
    void labelShowsLineBreaksButKeepsItsText()
    {
        StageLabel label;
        label.setCaption("Direction\r\n(Degrees)\r\n\r\n0 ");
        QCOMPARE(label.caption(), QString("Direction\r\n(Degrees)\r\n\r\n0 "));
        QCOMPARE(label.text(), QString("Direction\n(Degrees)\n\n0 "));
    }

    // Follows the table through an exercise: empty boxes, then answers, then the switch from input
    // to results, then clearing. Input counts as missing while either of the student's two boxes
    // is empty, so filling the magnitude alone is not enough.
    void answerTableBoxes()
    {
        Stage stage({11880, 7785}, colours::peach);
        AnswerTable answers(stage, answerLayout);
        for (int number = 1; number <= 6; ++number) {
            auto *box = stage.findChild<QLineEdit *>(QString("Text%1").arg(number));
            QVERIFY(box != nullptr);
            QVERIFY(!box->accessibleName().isEmpty());
            QCOMPARE(box->alignment(), Qt::AlignCenter);
        }
        QVERIFY(answers.inputMissing());
        answers.measuredMag()->setText("  ");
        QVERIFY(answers.inputMissing());
        answers.measuredAngle()->setText("0");
        QVERIFY(!answers.inputMissing()); // spaces are an answer; they read as 0
        // The two switches are independent of each other, so locking the input does not by itself
        // open the results; callers have to set both.
        answers.setInputEnabled(false);
        answers.setResultsEnabled(true);
        QVERIFY(!answers.measuredMag()->isEnabled() && !answers.measuredAngle()->isEnabled());
        QVERIFY(answers.answerMag()->isEnabled() && answers.angleError()->isEnabled());
        answers.clear();
        QVERIFY(answers.measuredMag()->text().isEmpty());
    }

    // The program's own figures (Answer, % Error) can be written by nobody, and a greyed
    // student's box neither: assistive technology is refused as the keyboard is.
    void lockedBoxesRefuseWritingThroughAccessibility_data()
    {
        // Text1 and Text2 belong to the student and Text3 to Text6 to the program. The rows cover
        // a program's box both disabled and enabled, because an enabled one looks open and must
        // still refuse writing.
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("inputEnabled");
        QTest::addColumn<bool>("resultsEnabled");
        QTest::addColumn<bool>("writable");
        QTest::newRow("answer, greyed") << 3 << true << false << false;
        QTest::newRow("% error, greyed") << 6 << true << false << false;
        QTest::newRow("answer, shown") << 4 << false << true << false;
        QTest::newRow("% error, shown") << 5 << false << true << false;
        QTest::newRow("student's box, locked") << 1 << false << true << false;
        QTest::newRow("student's box, open") << 2 << true << false << true;
    }
    void lockedBoxesRefuseWritingThroughAccessibility()
    {
        QFETCH(int, number);
        QFETCH(bool, inputEnabled);
        QFETCH(bool, resultsEnabled);
        QFETCH(bool, writable);
        Stage stage({11880, 7785}, colours::peach);
        AnswerTable answers(stage, answerLayout);
        stage.show();
        answers.setInputEnabled(inputEnabled);
        answers.setResultsEnabled(resultsEnabled);
        auto *box = stage.findChild<QLineEdit *>(QString("Text%1").arg(number));
        // Setting the text from code works on a locked box as well. The lock stops the user and
        // assistive technology, not the program.
        box->setText("12");
        QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(box);
        QVERIFY(seen != nullptr);
        QCOMPARE(seen->text(QAccessible::Value), QString("12"));
        QCOMPARE(seen->state().readOnly, !writable);
        QCOMPARE(seen->state().editable, writable);
        // The interface for editing is there even for a locked box, so refusing has to happen
        // inside each of its operations; the check for null is not what keeps the text unchanged.
        QAccessibleEditableTextInterface *editable = seen->editableTextInterface();
        QVERIFY(editable != nullptr);
        // Tries all four ways to write. In an open box "12" becomes "912", then "0 %12", then "
        // %12", and the last call replaces the whole with "0 %". In a locked box any one of them
        // getting through would leave something other than "12".
        editable->insertText(0, "9");
        editable->replaceText(0, 1, "0 %");
        editable->deleteText(0, 1);
        seen->setText(QAccessible::Value, "0 %");
        QCOMPARE(box->text(), writable ? QString("0 %") : QString("12"));
        // Reading is as ever.
        QCOMPARE(seen->textInterface()->text(0, 2), box->text().left(2));
        QCOMPARE(seen->textInterface()->characterCount(), int(box->text().size()));
    }

    // A student's box takes what any answer needs and no more, and says so.
    void answerBoxesTakeSixtyFourCharacters_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("magnitude") << 1;
        QTest::newRow("angle") << 2;
    }
    // The limit must hold for typing and for text set through accessibility alike, since the two
    // reach the box by different ways. The description has to name the limit before and after the
    // box is full, so a screen reader can explain why further keys do nothing.
    void answerBoxesTakeSixtyFourCharacters()
    {
        QFETCH(int, number);
        Stage stage({11880, 7785}, colours::peach);
        AnswerTable answers(stage, answerLayout);
        stage.show();
        auto *box = stage.findChild<QLineEdit *>(QString("Text%1").arg(number));
        QVERIFY(box->accessibleDescription().contains("64 characters"));
        box->setFocus();
        QTest::keyClicks(box, QString(100, QLatin1Char('7')));
        QCOMPARE(box->text(), QString(64, QLatin1Char('7')));
        QVERIFY(box->accessibleDescription().contains("64 characters"));
        QAccessible::queryAccessibleInterface(box)->setText(QAccessible::Value, QString(80, '1'));
        QCOMPARE(box->text(), QString(64, QLatin1Char('1')));
        // The figures the program writes are not cut.
        answers.answerMag()->setText(QString(100, QLatin1Char('5')));
        QCOMPARE(answers.answerMag()->text().size(), 100);
    }

    // Without sound, or without a clip's file, the window says once why nothing is heard,
    // however many clips follow.
    void silentNarrationIsToldOnce_data()
    {
        // With both faults at once the sound module is the one named: without it a clip could not
        // be heard even if its file were there.
        QTest::addColumn<bool>("soundModule");
        QTest::addColumn<bool>("clipFile");
        QTest::addColumn<QString>("told");
        QTest::newRow("no sound module") << false << true << "Narration is off: no sound module";
        QTest::newRow("missing clip") << true << false << "Narration is off: the clip v16.wav";
        QTest::newRow("neither") << false << false << "Narration is off: no sound module";
        QTest::newRow("both there") << true << true << "";
    }
    void silentNarrationIsToldOnce()
    {
        QFETCH(bool, soundModule);
        QFETCH(bool, clipFile);
        QFETCH(QString, told);
        QTemporaryDir folder;
        if (clipFile) {
            for (const char *clip : {"v16.wav", "v17.wav"}) {
                // The files are left empty. The recording player decodes nothing, so it is enough
                // that they exist.
                QFile file(folder.filePath(clip));
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        VirtualClock clock;
        std::vector<PlayedClip> played;
        // The program's own player, with no sound module in the folder it loads modules from.
        ProgramModules modules(folder.path());
        // The recording player stands for working sound. In the rows without a module it is
        // replaced by the player that the program itself would get from a folder holding none.
        std::unique_ptr<ClipPlayer> player = std::make_unique<RecordingPlayer>(played, clock);
        if (!soundModule)
            player = modules.makeClipPlayer();
        Narrator narrator(clock, std::move(player), folder.path());
        QStringList notices;
        narrator.setSilenceNotice([&](const QString &notice) { notices.append(notice); });
        LessonState state;
        // Three clips of 2 seconds, the first of them repeated at the end, give the narrator three
        // chances to complain. They take 6 seconds together, which is exactly how far the clock is
        // moved.
        const auto body = [&]() -> Task {
            co_await narrator.PlayClip(state, "v16.wav", 2);
            co_await narrator.PlayClip(state, "v17.wav", 2);
            co_await narrator.PlayClip(state, "v16.wav", 2);
        };
        Task run = body();
        run.start();
        clock.advance(6);
        QVERIFY(run.done());
        // Has to return here: with nothing to tell, the list is empty and has no front to look at.
        if (told.isEmpty()) {
            QVERIFY(notices.isEmpty());
            return;
        }
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.front().startsWith(told), qPrintable(notices.front()));
        // The notice must help to put things right, so it names the module's file or the folder in
        // which the clip was looked for.
        if (!soundModule)
            QVERIFY(notices.front().contains("quorvane-sound.so"));
        else
            QVERIFY(notices.front().contains(QDir::toNativeSeparators(folder.path())));
    }

    // In a lesson the notice stands above the captions in the caption strip, in sight between
    // clips too, and the strip keeps its captions.
    void aLessonShowsWhyItIsSilent_data()
    {
        QTest::addColumn<bool>("soundModule");
        QTest::addColumn<QString>("told");
        QTest::newRow("no sound module") << false << "Narration is off: no sound module";
        QTest::newRow("missing clip") << true << "Narration is off: the clip v";
    }
    // Services and modules are declared before the lesson and so outlive it. The window is built
    // from these services, and the player's factory holds a reference to the modules.
    void aLessonShowsWhyItIsSilent()
    {
        QFETCH(bool, soundModule);
        QFETCH(QString, told);
        QTemporaryDir folder; // no clips in it
        testing::TestServices services;
        services.services.appFolder = folder.path();
        ProgramModules modules(folder.path());
        if (!soundModule)
            services.services.makePlayer = [&modules] { return modules.makeClipPlayer(); };
        std::unique_ptr<QWidget> lesson(makeStageWindow("frmVector3A", services.services));
        lesson->resize(1000, 740);
        lesson->show();
        auto *bar = lesson->findChild<CaptionBar *>();
        // Taken while there is no notice, so that the later comparison shows the strip growing
        // instead of giving up room for its captions.
        const int height = bar->height();
        QVERIFY(bar->notice().isEmpty());
        lesson->findChild<QPushButton *>("Command6")->click();
        const auto running = [&] { return static_cast<StageWindow *>(lesson.get())->running(); };
        // Small steps stop the clock close to the moment the notice appears, while the lesson is
        // still running. The test for running ends the loop if no notice ever comes, and the check
        // below then fails instead of hanging.
        while (running() && bar->notice().isEmpty())
            services.clock.advance(0.1);
        QVERIFY2(bar->notice().startsWith(told), qPrintable(bar->notice()));
        QVERIFY(bar->height() > height);
        QCOMPARE(bar->accessibleDescription(), bar->notice());
        const QString first = bar->notice();
        // Plays the lesson to its end, through the pauses between clips and with further clips
        // that cannot be heard, and then checks that the notice is still the first one.
        while (running())
            services.clock.advance(0.5);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->notice(), first);
    }

    // The narrator finds the caption by the clip's name: v12.wav takes narration/v12.txt below the
    // clips' folder. The line break in the script becomes a space and the last one is dropped, so
    // the caption reads as one sentence.
    void captionCountsDownAndClears()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("narration"));
        QFile script(folder.filePath("narration/v12.txt"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("Slide the tail of one vector\nto the tip of the other.\n");
        script.close();

        VirtualClock clock;
        std::vector<PlayedClip> played;
        Narrator narrator(clock, std::make_unique<RecordingPlayer>(played, clock), folder.path());
        QLabel caption;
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
        Task run = body();
        // Starting runs the coroutine up to its first wait, so the state, the player and the
        // caption can be checked before the clock has moved at all.
        run.start();
        QCOMPARE(state.clipName, QString("v12.wav"));
        QCOMPARE(state.waitSeconds, 45.0);
        QCOMPARE(played.size(), std::size_t(1));
        QCOMPARE(played.front().path, QDir(folder.path()).filePath("v12.wav"));
        QVERIFY(!caption.isHidden());
        QCOMPARE(caption.text(),
                 QString("Slide the tail of one vector to the tip of the other.  (45 s)"));
        // The seconds left are rounded up: after 10.5 of 45 there are 34.5 left and the caption
        // says 35. After 44.5 it says 1, so it never shows 0 while the clip is still going.
        clock.advance(10.5);
        QVERIFY(caption.text().endsWith("(35 s)"));
        clock.advance(34);
        QVERIFY(!finished);
        QVERIFY(caption.text().endsWith("(1 s)"));
        clock.advance(0.5);
        // Ending the wait also hides and empties the caption, so no old sentence is left for the
        // next clip.
        QVERIFY(finished);
        QVERIFY(caption.isHidden());
        QVERIFY(caption.text().isEmpty());
    }

    // A long script is shown a piece at a time, each while it is being said.
    void captionFollowsTheSpeech()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("narration"));
        QFile script(folder.filePath("narration/v9.txt"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // With its full stop the first sentence has 100 characters, which at sixteen a second last
        // 6.25 seconds. The clock is read at 5.5 and at 7 seconds, on either side of that change.
        const QByteArray first(99, 'a');
        const QByteArray second(98, 'b');
        script.write(first + ". " + second + ".");
        script.close();
        VirtualClock clock;
        std::vector<PlayedClip> played;
        Narrator narrator(clock, std::make_unique<RecordingPlayer>(played, clock), folder.path());
        QLabel caption;
        narrator.setCaptionLabel(&caption);
        LessonState state;
        const auto body = [&]() -> Task { co_await narrator.PlayClip(state, "v9.wav", 55); };
        Task run = body();
        run.start();
        QCOMPARE(caption.text(), QString(first + ".  (55 s)"));
        // No clip to measure: about sixteen characters a second, so the second sentence
        // follows some six seconds in.
        clock.advance(5.5);
        QVERIFY(caption.text().startsWith(first));
        clock.advance(1.5);
        QCOMPARE(caption.text(), QString(second + ".  (48 s)"));
        // At 54.5 of 55 seconds the speech is long over, yet the last piece has to stay until the
        // wait ends; it is gone at 55.5.
        clock.advance(47.5);
        QVERIFY(caption.text().startsWith(second));
        clock.advance(1);
        QVERIFY(caption.isHidden());
    }

    // A script is the program's own file, but shown as it stands: markup is never read.
    void scriptsAreShownAsTheyStand()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("narration"));
        QFile script(folder.filePath("narration/v16.txt"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("<img src=/dev/zero> A <b>new</b> problem.");
        script.close();
        VirtualClock clock;
        std::vector<PlayedClip> played;
        Narrator narrator(clock, std::make_unique<RecordingPlayer>(played, clock), folder.path());
        // Uses the caption bar that lessons use and not a bare QLabel, which by default decides
        // for itself whether its text is markup.
        CaptionBar caption;
        narrator.setCaptionLabel(&caption);
        LessonState state;
        const auto body = [&]() -> Task { co_await narrator.PlayClip(state, "v16.wav", 8); };
        Task run = body();
        run.start();
        QCOMPARE(caption.textFormat(), Qt::PlainText);
        QCOMPARE(caption.text(), QString("<img src=/dev/zero> A <b>new</b> problem.  (8 s)"));
        clock.advance(8);
        QVERIFY(run.done());
    }

    // A script that is no ordinary file, or far too large, leaves its clip without a caption;
    // the clip still plays and the wait is as long as ever.
    void unusableScriptsGiveNoCaption_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("far too large") << "large";
        QTest::newRow("a folder") << "folder";
    }
    // Each kind puts something other than a usable script at the path where the narrator looks for
    // it. Opening a named pipe to read would block until somebody writes to it, so the narrator
    // has to judge the file before it opens it, or this test would hang.
    void unusableScriptsGiveNoCaption()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("narration"));
        const QString path = folder.filePath("narration/v16.txt");
        if (kind == "pipe") {
#ifdef Q_OS_UNIX
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#else
            QSKIP("no named pipes here");
#endif
        } else if (kind == "large") {
            QFile script(path);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(QByteArray(8 * 1024 * 1024, 'a'));
        } else {
            QVERIFY(QDir(folder.path()).mkpath("narration/v16.txt"));
        }
        VirtualClock clock;
        std::vector<PlayedClip> played;
        Narrator narrator(clock, std::make_unique<RecordingPlayer>(played, clock), folder.path());
        QLabel caption;
        caption.hide();
        narrator.setCaptionLabel(&caption);
        LessonState state;
        const auto body = [&]() -> Task { co_await narrator.PlayClip(state, "v16.wav", 8); };
        Task run = body();
        run.start();
        // The clip is handed to the player all the same, because a caption that cannot be shown
        // must not hold up the lesson.
        QCOMPARE(played.size(), std::size_t(1));
        QVERIFY(caption.isHidden());
        // Stops just short of the 8 seconds and then completes them, so that a wait cut short and
        // one that is too long would both be noticed.
        clock.advance(7.9);
        QVERIFY(!run.done());
        clock.advance(0.1);
        QVERIFY(run.done());
    }

#ifdef Q_OS_UNIX
    // The sound player is never given a clip that is not an ordinary file: a named pipe would
    // hold its loader in the opening for ever, and the program could not end.
    void clipThatIsNoOrdinaryFileIsNeverOpened()
    {
        QTemporaryDir folder;
        const QByteArray pipe = QFile::encodeName(folder.filePath("v16.wav"));
        QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
        {
            // The real player is used here and not the recording one, since the question is
            // whether a file gets opened at all.
            std::unique_ptr<ClipPlayer> player = makeSoundEffectPlayer();
            player->play(folder.filePath("v16.wav"));
            // Gives a loader that works in the background time to reach the pipe. Without the
            // pause the check could come before any opening and pass too early.
            QTest::qWait(300);
            // A writer can open a pipe without waiting only while a reader holds it open.
            const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
            // Kept at once, because closing the pipe may change errno. ENXIO is what the system
            // reports when a pipe is opened for writing without waiting and nobody has it open to
            // read.
            const int error = errno;
            if (writer >= 0)
                ::close(writer); // lets a stuck reader go, so the test ends either way
            QCOMPARE(writer, -1);
            QCOMPARE(error, ENXIO);
            player->stop();
        }
    }
#endif

    // Leaving the inner block destroys the slot, and with it the coroutine in the middle of its
    // wait. The clock is not moved in between, so the caption can be cleared by the cancelling
    // alone and not by the end of the clip.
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
            RunSlot slot;
            const auto body = [&]() -> Task { co_await narrator.PlayClip(state, "v16.wav", 8); };
            slot.start(RunSlot::Kind::Problem, body());
            QVERIFY(!caption.isHidden());
        }
        QVERIFY(caption.isHidden());
        QVERIFY(clock.idle()); // neither the resume nor the countdown is left behind
    }

    // Lessons take their timing from the seconds given with a clip, not from the sound, so a
    // missing file must not let the next step come early. No caption label and no notice handler
    // are set here: the narrator has to do without either.
    void missingClipIsSilenceOfFullLength()
    {
        VirtualClock clock;
        std::vector<PlayedClip> played;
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
        arrow.place({960, 3000}, 7, 0);
        stage.resize(referenceSize);
        stage.show();
        const QImage image = stage.grab().toImage();
        // Leaves the picture for a person to look at. The result of saving is not checked, so a
        // folder that cannot be written to does not fail the test.
        image.save(QStringLiteral(QUORVANE_APP_DIR "/../tests/stage-render.png"));

        // Takes a point in twips. Dividing by 15 is right just at the reference size set above;
        // another size would need the stage's own scale.
        const auto colourAt = [&image](double x, double y) {
            return QColor(image.pixel(int(x / 15), int(y / 15)));
        };
        QCOMPARE(colourAt(2000, 3000), colours::blue);                // the shaft
        // Magnitude 7 is 3500 twips, of which the shaft has 3250. Adding 125 hits the middle of
        // the head, and the next sample lies 60 twips, or 4 pixels, past the tip.
        QCOMPARE(colourAt(960 + 3250 + 125, 3000), colours::magenta); // the head
        QCOMPARE(colourAt(960 + 3500 + 60, 3000), colours::peach);    // beyond the tip
        QCOMPARE(colourAt(3000, 6600), colours::black);               // the axis
        QCOMPARE(colourAt(3990, 2800), colours::paleCyan);            // the panel
        // The column runs from 5640 to 6975 and down to 2655, so this point is in its lower right
        // corner, out of the way of the centred figures.
        QCOMPARE(colourAt(6900, 2600), colours::cyan);                // a column
        QCOMPARE(colourAt(6000, 1440), colours::black);               // a rule over the column
        QCOMPARE(colourAt(5300, 5600), colours::lightYellow);         // the answer panel
        QCOMPARE(colourAt(7700, 4620), colours::white);               // an answer box
        QCOMPARE(colourAt(500, 500), colours::peach);                 // the window
    }
};

// Supplies a main with a QApplication, which widgets cannot do without. The moc file has to be
// included after it because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(StageTest)
#include "tst_stage.moc"
