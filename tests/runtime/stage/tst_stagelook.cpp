/*
 * Renders the vector windows offscreen at three window sizes and checks what comes out in pixels.
 * The _data functions pair windows with sizes; a test then builds a ProgramDriver, opens the
 * window through a LookedAt and either measures a rendered image or inspects the live widgets.
 * Positions are given in the layout's twips and go through the stage's grid to find the pixel to
 * probe. From there a run of ink is followed along a row or a column, and the tests compare the
 * ends, centres or lengths of these runs.
 */
#include "runtime/stage/ShapeRef.h"
#include "support/ProgramDriver.h"
#include "support/StageLook.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <set>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// The first size is wider in shape (1.6 to 1) than the other two (4 to 3), so both the scale and
// the proportions of the window vary.
const QList<QSize> classroomSizes = {QSize(1600, 1000), QSize(1024, 768), QSize(800, 600)};
const QStringList vectorWindows = {"frmVector3A", "frmVector3AT", "frmVector5A", "frmVector5AT",
                                   "frmVector1",  "frmVector1T",  "frmVector2A", "frmVector2AT",
                                   "frmVector2B", "frmVector2BT"};
// These windows have answer boxes to type into. They are also listed in vectorWindows, so a new
// self test has to be entered in both lists.
const QStringList selfTests = {"frmVector3AT", "frmVector5AT", "frmVector1T", "frmVector2AT",
                               "frmVector2BT"};

// Makes one row per window and size, named like "frmVector3A 1024x768": two windows give 6 rows,
// the ten of vectorWindows give 30. Column names and types must agree with the QFETCH calls of the
// tests that use it.
void addWindowsAtSizes(const QStringList &windows)
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    for (const QString &window : windows) {
        for (const QSize size : classroomSizes) {
            QTest::addRow("%s %dx%d", qPrintable(window), size.width(), size.height())
                << window << size;
        }
    }
}

QPoint pixelAt(const Stage &stage, QPointF twips)
{
    return stage.grid().centre(twips).toPoint();
}

// x of each distinct tick of the value scale, left to right.
std::vector<double> tickPositions(Stage &stage)
{
    // The set both sorts the ticks from left to right and drops repeats. It compares doubles
    // exactly, so two lines merge when their x is identical, not merely close.
    std::set<double> xs;
    for (int index = 0; index < 24; ++index) {
        const LineRef tick = stage.line("Line2", index);
        if (tick.x1() == tick.x2())
            xs.insert(tick.x1());
    }
    return {xs.begin(), xs.end()};
}

// The table rules: the thin, solid, level or upright lines of a window.
std::vector<LineRef> tableRules(Stage &stage)
{
    std::vector<LineRef> rules;
    for (const auto &[name, index] : stage.lineNames()) {
        const LineRef line = stage.line(name, index);
        // A hidden line leaves no pixels to measure, and a thicker or dashed one could not be held
        // to the pixel width of a line of width 1.
        if (line.visible() && line.width() == 1 && line.style() == Qt::SolidLine &&
            isStraight(line.p1(), line.p2()))
            rules.push_back(line);
    }
    return rules;
}

} // namespace

// The vector windows as a student sees them, at the window sizes of a classroom: pixel facts
// measured on offscreen renders. The pictures are left in the build's tests/look folder.
class StageLookTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QDir().mkpath(renderFolder()); }

    void scaleNumbersStandUnderTheirTicks_data()
    {
        addWindowsAtSizes({"frmVector3A", "frmVector5A"});
    }
    void scaleNumbersStandUnderTheirTicks()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        // The program is declared before the look that uses it, so it is destroyed after it. The
        // other tests keep the same order.
        ProgramDriver program;
        LookedAt look(program, window, size);
        Stage &stage = look.stage();
        const QImage image = look.renderStage();
        const std::vector<double> ticks = tickPositions(stage);
        // A failed comparison leaves the test here, which keeps the index into ticks below within
        // its 21 entries.
        QCOMPARE(ticks.size(), std::size_t(21));
        for (int value = 0; value < 21; ++value) {
            // The numbers are labels Label1(0) to Label1(20), except that the zero of frmVector5A
            // is Label3.
            const QString name = window == "frmVector5A" && value == 0
                                     ? QStringLiteral("Label3")
                                     : QStringLiteral("Label1(%1)").arg(value);
            const auto *number = stage.findChild<QLabel *>(name);
            const InkSpan text = inkColumns(image, number->geometry());
            // The probe at height 6420 meets the upright tick, and the run along the row gives its
            // width in pixels; its centre may lie two pixels from the centre of the number's ink.
            const InkSpan tick = runThrough(
                image, pixelAt(stage, {ticks[std::size_t(value)], 6420}), true, Qt::black);
            QVERIFY2(text.found() && tick.found(), qPrintable(name));
            QVERIFY2(std::abs(text.centre() - tick.centre()) <= 2,
                     qPrintable(QStringLiteral("%1 at %2, its tick at %3")
                                    .arg(name)
                                    .arg(text.centre())
                                    .arg(tick.centre())));
        }
    }

    void axisTouchesBothEndTicks_data() { addWindowsAtSizes(vectorWindows); }
    void axisTouchesBothEndTicks()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        ProgramDriver program;
        LookedAt look(program, window, size);
        Stage &stage = look.stage();
        const QImage image = look.renderStage();
        // The axis is probed at x 6000, midway between the end ticks at 960 and 11040, and lower
        // down than they are, so its run is followed outwards to both ends.
        const InkSpan axis = runThrough(image, pixelAt(stage, {6000, 6600}), true, Qt::black);
        const InkSpan first = runThrough(image, pixelAt(stage, {960, 6420}), true, Qt::black);
        const InkSpan last = runThrough(image, pixelAt(stage, {11040, 6420}), true, Qt::black);
        // Sharing one pixel column is enough. If the first tick covers columns 80 and 81, an axis
        // starting at 81 passes and one starting at 82 leaves a gap and fails.
        QVERIFY(axis.first <= first.last);
        QVERIFY(axis.last >= last.first);
    }

    // Rules of one layout width come out one pixel width, and reach the frame they meet.
    void tableRulesAreEvenAndMeetTheFrame_data() { addWindowsAtSizes(vectorWindows); }
    void tableRulesAreEvenAndMeetTheFrame()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        ProgramDriver program;
        LookedAt look(program, window, size);
        Stage &stage = look.stage();
        const QImage image = look.renderStage();
        // The grid decides how many pixels a line of width 1 gets at this window size; the frame's
        // four sides and the table rules must all come out at that number.
        const int expected = stage.grid().lineWidth(1);
        const QRectF frame = stage.shape("Shape1").rect().toRectF();
        const QColor border = stage.shape("Shape1").outline();
        const auto frameMiddle = frame.center();
        // The frame's own border pixels, where no rule crosses it.
        const InkSpan left =
            runThrough(image, pixelAt(stage, {frame.left(), frameMiddle.y() + 90}), true, border);
        const InkSpan right = runThrough(
            image, pixelAt(stage, {frame.right() - 15, frameMiddle.y() + 90}), true, border);
        const InkSpan top =
            runThrough(image, pixelAt(stage, {frameMiddle.x() + 90, frame.top()}), false, border);
        const InkSpan bottom = runThrough(
            image, pixelAt(stage, {frameMiddle.x() + 90, frame.bottom() - 15}), false, border);
        // Within this loop border is a measured span and hides the colour of the same name.
        for (const InkSpan border : {left, right, top, bottom})
            QCOMPARE(border.length(), expected);

        const std::vector<LineRef> rules = tableRules(stage);
        // Without a minimum, a window in which no rule was recognised would pass the loop below
        // unchecked.
        QVERIFY(rules.size() >= 5);
        for (const LineRef &rule : rules) {
            const bool level = rule.y1() == rule.y2();
            // The probe lies 40 % along the rule, not at its middle: from x 1000 to 6000 that is x
            // 3000. At a crossing, the run across could follow the other rule and come out too
            // long.
            const QPointF along = rule.p1() + (rule.p2() - rule.p1()) * 0.4;
            const QPoint at = pixelAt(stage, along);
            const InkSpan across = runThrough(image, at, !level, rule.colour());
            QCOMPARE(across.length(), expected);
            // Lines that meet leave no gap: the dark run goes on into the frame's border.
            const QPoint onRule =
                level ? QPoint(at.x(), across.first) : QPoint(across.first, at.y());
            // Followed by darkness instead of the rule's own colour, because the border it runs
            // into may be drawn in another one.
            const InkSpan lengthwise = runWhere(image, onRule, level, isDark);
            if (level) {
                QVERIFY(lengthwise.first <= left.last);
                QVERIFY(lengthwise.last >= right.first);
            } else {
                QVERIFY(lengthwise.first <= top.last);
                QVERIFY(lengthwise.last >= bottom.first);
            }
        }
    }

    // The table's columns keep the layout's text size, so every row stays between its rules.
    void tableTextKeepsItsSize_data() { addWindowsAtSizes(vectorWindows); }
    // Compares the font of the two number columns with the default font at the stage's present
    // scale, after a complete run. A column shrunk to fit its text would differ.
    void tableTextKeepsItsSize()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        ProgramDriver program;
        LookedAt look(program, window, size);
        look.playToEnd();
        const int layoutSize = stageFont(FontSpec{}, look.stage().pixelsPerTwip()).pixelSize();
        int columns = 0;
        for (const StageLabel *label : look.window().findChildren<StageLabel *>()) {
            if (label->caption().contains("(Relative)") || label->caption().contains("(Degrees)")) {
                QCOMPARE(label->font().pixelSize(), layoutSize);
                ++columns;
            }
        }
        // The columns are recognised by words in their captions. If those words changed, no font
        // would be compared, and this count is what would fail.
        QCOMPARE(columns, 2);
    }

    // After a check the answers are read at full contrast; a box that cannot be typed into
    // shows it by its face.
    void answersReadAtFullContrast_data() { addWindowsAtSizes(selfTests); }
    void answersReadAtFullContrast()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        ProgramDriver program;
        LookedAt look(program, window, size);
        // Takes the box's background from the middle of pixel row 3, just above the area searched
        // for text below.
        const auto face = [](QLineEdit *box) {
            const QImage image = box->grab().toImage();
            return QColor(image.pixel(image.width() / 2, 3));
        };
        std::map<QString, QLineEdit *> boxes;
        // The answer table's boxes; hidden maintenance boxes are no student's concern.
        for (QLineEdit *box : look.window().findChildren<QLineEdit *>()) {
            // isHidden tells whether the box itself was hidden, whatever the state of its parents.
            // Two shown boxes with one name would share an entry and fail the count of six.
            if (!box->isHidden())
                boxes[box->objectName()] = box;
        }
        QVERIFY(boxes.size() == 6);

        look.playToEnd(QStringLiteral("7"));
        look.save();
        for (const auto &[name, box] : boxes) {
            // An empty box has no text pixels, so its contrast would say nothing about legibility.
            QVERIFY(!box->text().isEmpty());
            const QImage image = box->grab().toImage();
            const QColor background = face(box);
            // Starts from the background and keeps the darkest pixel at least 4 pixels from each
            // edge, so the box's border is not taken for text. In a box of 60 by 20 that is x 4 to
            // 55 and y 4 to 15.
            QColor darkest = background;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor pixel(image.pixel(x, y));
                    if (pixel.lightness() < darkest.lightness() &&
                        QRect(4, 4, image.width() - 8, image.height() - 8).contains(x, y))
                        darkest = pixel;
                }
            }
            QVERIFY2(contrast(darkest, background) >= 4.5, qPrintable(name));
        }
    }

    void stageStaysPutWhenACaptionComes_data()
    {
        addWindowsAtSizes({"frmVector3A", "frmVector5AT"});
    }
    // Compares the stage's geometry before, during and after a run. A caption that took its room
    // from the stage would move or shrink it, and the drawing would jump.
    void stageStaysPutWhenACaptionComes()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        ProgramDriver program;
        LookedAt look(program, window, size);
        const auto *caption = look.window().findChild<QLabel *>("caption");
        const QRect before = look.stage().geometry();
        QVERIFY(caption->isHidden());
        // A demonstration is begun by Start; a window without that button is begun by New Problem.
        QPushButton *first =
            look.button("Start") ? look.button("Start") : look.button("New Problem");
        first->click();
        // The test moves the clock itself, so one second in is a fixed point of the run, with the
        // caption still up.
        program.services.clock.advance(1);
        QVERIFY(!caption->isHidden());
        QCOMPARE(look.stage().geometry(), before);
        look.save(QStringLiteral("-caption"));
        look.runUntilIdle();
        QVERIFY(caption->isHidden());
        QCOMPARE(look.stage().geometry(), before);
    }

    void rendersEveryWindowAfterARun_data() { addWindowsAtSizes(vectorWindows); }
    void rendersEveryWindowAfterARun()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        ProgramDriver program;
        LookedAt look(program, window, size);
        look.playToEnd();
        look.save();
        // Something of each colour of the run is on the stage.
        const QImage image = look.renderStage();
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        }
        // The colours must match exactly, so a line present only in blended shades would not
        // count. Before "::" the name means the namespace, although a local set is also called
        // colours.
        for (const QColor &expected : {colours::blue, colours::red, colours::magenta})
            QVERIFY(colours.contains(expected.rgb()));
    }
};

QTEST_MAIN(StageLookTest)
#include "tst_stagelook.moc"
