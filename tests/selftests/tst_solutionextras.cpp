/*
 * Checks the extras drawn with a solution: angle arcs with their labels, and the components shown
 * through a check box. Drivers open a window on virtual time with a known problem, press its
 * buttons and run the drawing out; the helpers then read the stage's numbered lines back as
 * directions in degrees. Those directions are compared with the problem's own angles or with the
 * angle displayed in the answer. The component tests follow visibility through a whole problem,
 * and from one window to the next through the shared services.
 */
#include "lessons/MultipleVectorsLesson.h"
#include "runtime/canvas/AngleArc.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/NumberRules.h"
#include "runtime/core/VectorComponents.h"
#include "selftests/GeneralMethodTest.h"
#include "selftests/MultipleVectorsTest.h"
#include "selftests/ParallelogramTest.h"
#include "support/AngleDriver.h"
#include "support/ProblemFolder.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QTest>
#include <cmath>
#include <numbers>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Where an arc starts and ends, as directions in degrees from its centre; and its label.
struct ArcReading
{
    // Degrees in the range of `directionFrom`, -180 to 180, so an angle of 240 is read as -120.
    double from = 0;
    double to = 0;
    QString label;
    // True only when both the label and the arc's first line are visible.
    bool shown = false;
};

// Screen y grows downwards, so the y difference is taken as centre minus point to make angles grow
// counterclockwise. From centre (100, 100), the point (100, 50) lies at atan2(50, 0), which is 90
// degrees.
double directionFrom(QPointF centre, QPointF point)
{
    return std::atan2(centre.y() - point.y(), point.x() - centre.x()) * 180 / std::numbers::pi;
}

// Degrees the same modulo 360, to a tenth.
bool sameDirection(double a, double b)
{
    // The shorter way round decides. For 359.95 and 0, `apart` is 359.95 and 360 - `apart` is
    // 0.05, so they match; -120 and 240 are 360 apart, which `fmod` brings to 0.
    const double apart = std::fmod(std::abs(a - b), 360.0);
    return std::min(apart, 360 - apart) < 0.1;
}

ArcReading readArc(Stage &stage, const QString &name, QPointF centre)
{
    int last = 0;
    // Finds the highest index in use by stepping until the next one does not exist, so the tests
    // need not know how many lines make up an arc.
    while (stage.hasLine(name, last + 1))
        ++last;
    const auto *label = stage.findChild<StageLabel *>(name + QStringLiteral("Label"));
    return {directionFrom(centre, stage.line(name, 0).p1()),
            directionFrom(centre, stage.line(name, last).p2()), label->caption(),
            label->isVisible() && stage.line(name, 0).visible()};
}

// The stage's lines `name`(0 ..), which of them are shown.
int shownLines(Stage &stage, const QString &name)
{
    // Counting stops at the first index that does not exist; a name with no lines gives 0.
    int shown = 0;
    for (int index = 0; stage.hasLine(name, index); ++index)
        shown += stage.line(name, index).visible() ? 1 : 0;
    return shown;
}

QList<QByteArray> shippedRecords()
{
    QFile file(QStringLiteral(QUORVANE_DATA_DIR "/good.dat"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the shipped good.dat");
    QList<QByteArray> records;
    // Splitting at the line feed leaves any carriage return on the line; trimming removes it and
    // one uniform ending is put back. Blank lines, such as the one after a final line break, are
    // skipped.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.trimmed().isEmpty())
            records.append(line.trimmed() + "\r\n");
    }
    return records;
}

// Fields count from 0 and may be padded with spaces. Text that is not a number reads as 0.
double field(const QByteArray &record, int index)
{
    return record.split(',').at(index).trimmed().toDouble();
}

// A multiple-vectors window on virtual time whose good.dat holds `record`.
template <typename Window> struct MultipleDriver : ProblemFolder, WindowDriver<Window>
{
    // `ProblemFolder` is the first base, so its folder exists before `WindowDriver` is given the
    // path, and is still there while the driver is being destroyed.
    explicit MultipleDriver(const QByteArray &record = ProblemFolder::oneRecord)
        : ProblemFolder(record), WindowDriver<Window>(Seed{}, ProblemFolder::path())
    {}
};

} // namespace

// What a solution adds to the angle and multiple-vector windows: the angle arcs, and the
// components behind their check box.
class SolutionExtrasTest : public QObject
{
    Q_OBJECT

private slots:
    // Blue's angle from the 0 degree line and Yellow's turn from Blue, for every record the
    // program ships; the resultant's angle as the answer shows it, after the check.
    void multipleVectorArcs_data()
    {
        QTest::addColumn<QByteArray>("record");
        // Each row is named after its record, so a failure shows which problem it was.
        for (const QByteArray &record : shippedRecords())
            QTest::newRow(record.trimmed().constData()) << record;
    }
    void multipleVectorArcs()
    {
        QFETCH(QByteArray, record);
        // Field 3 is Blue's own angle; field 5 is measured from Blue, so Yellow points along the
        // sum of the two.
        const double angleB = field(record, 3);
        const double turnC = field(record, 5);
        MultipleDriver<MultipleVectorsTest> test(record);
        Stage &stage = test.window->stage();
        test.window->resize(792, 540);
        // A child of a window that is not shown never counts as visible, so `shown` would be false
        // for every arc without this.
        test.window->show();
        test.runToEnd("cmdNew");

        const ArcReading blue = readArc(stage, QStringLiteral("BlueArc"), test.line3(1).p1());
        QVERIFY(blue.shown);
        QVERIFY2(sameDirection(blue.from, 0), qPrintable(QString::number(blue.from)));
        QVERIFY2(sameDirection(blue.to, angleB), qPrintable(QString::number(blue.to)));
        QCOMPARE(blue.label, DegreesText(angleB));
        const ArcReading yellow = readArc(stage, QStringLiteral("YellowArc"), test.line3(3).p1());
        QVERIFY(yellow.shown);
        QVERIFY(sameDirection(yellow.from, angleB));
        // The sum may pass 360: 200 and 190 make 390, drawn at 30, and `sameDirection` takes the
        // two as equal.
        QVERIFY(sameDirection(yellow.to, angleB + turnC));
        QCOMPARE(yellow.label, DegreesText(turnC) + QStringLiteral(" from Blue"));
        // Before the check this arc would give the answer away.
        QVERIFY(!readArc(stage, QStringLiteral("ResultantArc"), {}).shown);

        // Any readable answer will do, as nothing below depends on its being right.
        test.box(9)->setText(QStringLiteral("1"));
        test.box(10)->setText(QStringLiteral("1"));
        test.runToEnd("cmdCheck");
        // Yellow's arc went with Yellow to Blue's tip.
        const QPointF yellowTail = test.line3(3).p1();
        const QPointF blueTip = test.line3(9).p2();
        QVERIFY(std::hypot(yellowTail.x() - blueTip.x(), yellowTail.y() - blueTip.y()) < 2);
        // The centre is read anew after the slide. Both directions must be unchanged, since Yellow
        // is moved but not turned.
        const ArcReading moved = readArc(stage, QStringLiteral("YellowArc"), yellowTail);
        QVERIFY(sameDirection(moved.from, angleB));
        QVERIFY(sameDirection(moved.to, angleB + turnC));
        // The arc is held to the angle the student sees in the box, not to one worked out here, so
        // picture and figure have to agree.
        const double shown = TextValue(test.box(12)->text());
        const ArcReading red =
            readArc(stage, QStringLiteral("ResultantArc"), MultipleVectorsScene::origin);
        QVERIFY(red.shown);
        QCOMPARE(red.label, DegreesText(shown));
        QVERIFY(sameDirection(red.to, shown));
    }

    // The two-vector tests: Blue's table angle from the 0 degree line along Green.
    void angleArcs_data()
    {
        QTest::addColumn<double>("angle");
        for (const double angle : {15.0, 45.0, 90.0, 120.0, 150.0})
            QTest::addRow("%g", angle) << angle;
    }
    void angleArcs()
    {
        QFETCH(double, angle);
        AngleSelfTest<GeneralMethodTest> test(4, 3, angle, "cmdAns");
        Stage &stage = test.window->stage();
        test.newProblem();
        const ArcReading blue = readArc(stage, QStringLiteral("BlueArc"), AngleScene::origin);
        QVERIFY(blue.shown);
        QVERIFY(sameDirection(blue.from, 0));
        QVERIFY(sameDirection(blue.to, angle));
        QCOMPARE(blue.label, DegreesText(angle));
        QVERIFY(!readArc(stage, QStringLiteral("ResultantArc"), {}).shown);

        test.check(QStringLiteral("5"), QStringLiteral("30"));
        // Blue's arc went with Blue onto Green's tip.
        const ArcReading slid = readArc(stage, QStringLiteral("BlueArc"), test.line3(1).p1());
        QVERIFY(slid.shown);
        QVERIFY(sameDirection(slid.to, angle));
        const double shown = TextValue(test.box(4)->text());
        const ArcReading red = readArc(stage, QStringLiteral("ResultantArc"), AngleScene::origin);
        QVERIFY(red.shown);
        QCOMPARE(red.label, DegreesText(shown));
        QVERIFY(std::abs(directionFrom(AngleScene::origin, stage.line("ResultantArc", 35).p2()) -
                         shown) < 0.1);
    }

    void degreesText_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QString>("text");
        // The rows fix the format: no decimals on whole numbers, no trailing zeros on others,
        // U+2212 instead of a hyphen for the minus, and no sign on zero.
        QTest::newRow("whole") << 120.0 << QStringLiteral("120°");
        QTest::newRow("negative, a true minus") << -30.0 << QStringLiteral("\u221230°");
        QTest::newRow("tenths") << 28.4 << QStringLiteral("28.4°");
        QTest::newRow("hundredths") << -173.25 << QStringLiteral("\u2212173.25°");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0°");
    }
    void degreesText()
    {
        QFETCH(double, degrees);
        QFETCH(QString, text);
        QCOMPARE(DegreesText(degrees), text);
    }

    // The components stay hidden until the solution is drawn, and go with the next problem.
    void componentsWaitForTheSolution()
    {
        AngleSelfTest<ParallelogramTest> test(5, 3, 45, "cmdCheckAns");
        test.services.services.showComponents = true;
        Stage &stage = test.window->stage();
        auto *box = test.window->findChild<QCheckBox *>(QStringLiteral("chkComponents"));
        auto *table = test.window->findChild<StageLabel *>(QStringLiteral("Components"));
        QVERIFY(box && table);
        // Ticked before there is a problem: the box alone must not bring up the table or any line.
        box->setChecked(true);
        QVERIFY(!table->isVisible());
        QCOMPARE(shownLines(stage, QStringLiteral("ComponentLine")), 0);

        test.newProblem();
        QVERIFY(!table->isVisible());
        QCOMPARE(shownLines(stage, QStringLiteral("ComponentLine")), 0);
        // Halfway through the solution's reveal nothing is given away yet.
        test.box(1)->setText(QStringLiteral("1"));
        test.box(2)->setText(QStringLiteral("1"));
        test.pressCheck();
        test.services.clock.advance(1.5);
        // Proves that the reveal is still under way; had it ended, the two checks that follow
        // would be looking at the wrong moment.
        QVERIFY(test.window->running());
        QVERIFY(!table->isVisible());
        QCOMPARE(shownLines(stage, QStringLiteral("ComponentLine")), 0);
        while (test.window->running())
            test.services.clock.advance(0.05);

        QVERIFY(table->isVisible());
        // `parts` holds the components as calculated, `shown` the same set as the table prints it.
        // The caption is compared with the printed resultant, the length further down with the
        // calculated one.
        const ComponentSet parts = TwoVectorComponents(5, 3, 45);
        const ComponentSet shown = AsShown(parts);
        const QString xs = test.window->findChild<StageLabel *>("ComponentsX")->caption();
        // One caption holds the whole column: the heading, then Blue, Green and the resultant,
        // each on its own line. Green lies along the x axis, so its x is its full length of 3.
        QCOMPARE(xs, QStringLiteral("x\r\n%1\r\n%2\r\n%3")
                         .arg(TwoDecimals(parts.vectors[0].x), TwoDecimals(3),
                              TwoDecimals(shown.resultant.x)));
        // Blue's x and y, Green's x (its y is nothing), the resultant's x and y.
        QCOMPARE(shownLines(stage, QStringLiteral("ComponentLine")), 5);
        // The description for assistive tools must carry the same rounded figures as the visible
        // table.
        QVERIFY(table->accessibleDescription().contains(
            QStringLiteral("Red: x %1, y %2")
                .arg(TwoDecimals(shown.resultant.x), TwoDecimals(shown.resultant.y))));
        // The resultant's parts give the answer shown.
        QCOMPARE(CutDown(std::hypot(parts.resultant.x, parts.resultant.y), 1),
                 TextValue(test.box(3)->text()));

        // With the solution drawn, the box works at once in both directions, without another
        // check.
        box->setChecked(false);
        QVERIFY(!table->isVisible());
        QCOMPARE(shownLines(stage, QStringLiteral("ComponentLine")), 0);
        box->setChecked(true);
        QVERIFY(table->isVisible());
        // The box is still ticked here, so it is the new problem that hides the components.
        test.newProblem();
        QVERIFY(!table->isVisible());
        QCOMPARE(shownLines(stage, QStringLiteral("ComponentLine")), 0);
    }

    // Off at first; the choice is kept for every window opened later while the program runs.
    void theChoiceIsRemembered()
    {
        MultipleDriver<MultipleVectorsLesson> lesson;
        auto *box = lesson.window->findChild<QCheckBox *>(QStringLiteral("chkComponents"));
        QVERIFY(!box->isChecked());
        QCOMPARE(box->accessibleName(), QStringLiteral("Show components"));
        QCOMPARE(box->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        box->setChecked(true);
        QVERIFY(lesson.services.services.showComponents);
        // A window of another class, made from the same services, finds the choice there when it
        // is constructed; it need not be shown for that.
        MultipleVectorsTest later(lesson.services.services);
        QVERIFY(later.findChild<QCheckBox *>(QStringLiteral("chkComponents"))->isChecked());
    }
};

QTEST_MAIN(SolutionExtrasTest)
#include "tst_solutionextras.moc"
