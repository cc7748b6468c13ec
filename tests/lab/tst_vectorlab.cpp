#include "lab/LabPointer.h"
#include "lab/LabValueBoxes.h"
#include "lab/VectorHandle.h"
#include "lab/VectorLab.h"
#include "lessons/MultipleVectorsLesson.h"
#include "runtime/canvas/StageText.h"
#include "runtime/core/AngleTable.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/NumberRules.h"
#include "runtime/core/RandomSource.h"
#include "runtime/program/WindowLook.h"
#include "shell/DirectionsScreen.h"
#include "support/LabDriver.h"
#include "support/StageLook.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>
#include <numbers>

using namespace quorvane;
using namespace quorvane::testing;

Q_DECLARE_METATYPE(quorvane::Polar)

namespace {

constexpr QPointF unitX{twipsPerUnit, 0};
constexpr QPointF unitUp{0, -twipsPerUnit};

// What a line of the stage covers on the screen, its width included.
QRectF pixelBox(const Stage &stage, LineRef line)
{
    const double half = stage.grid().lineWidth(line.width()) / 2.0 + 1;
    return QRectF(stage.toPixels(line.p1()), stage.toPixels(line.p2()))
        .normalized()
        .adjusted(-half, -half, half, half);
}

// Everything the lab draws that moves with its vectors: arrows, heads, arcs, guides and the
// texts that go with them, as boxes on the screen, each with its name.
std::vector<std::pair<QString, QRectF>> movingMarks(VectorLab &lab)
{
    static const QStringList marks{"Line3",      "NegativeShaft", "NegativeHead", "TargetShaft",
                                   "TargetHead", "ZeroLine",      "GreenArc",     "BlueArc",
                                   "YellowArc",  "ResultantArc",  "ComponentLine"};
    Stage &stage = lab.stage();
    std::vector<std::pair<QString, QRectF>> found;
    for (const auto &[name, index] : stage.lineNames()) {
        const LineRef line = stage.line(name, index);
        if (marks.contains(name) && line.visible())
            found.emplace_back(QStringLiteral("%1(%2)").arg(name).arg(index),
                               pixelBox(stage, line));
    }
    std::vector<const StageLabel *> texts{lab.resultantArc().label(),
                                          lab.findChild<StageLabel *>("lblTarget")};
    for (int index = 0; index < LabFigure::mostVectors; ++index)
        texts.push_back(lab.arc(index).label());
    for (const StageLabel *text : texts) {
        if (text->isVisible())
            found.emplace_back(text->objectName(), QRectF(text->geometry()));
    }
    return found;
}

// Gathers what the watched widget repaints.
class RepaintedRegion final : public QObject
{
public:
    QRegion region;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent *>(event)->region();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class VectorLabTest : public QObject
{
    Q_OBJECT

private slots:
    // The faces the program maps the layouts' fonts to, as it does at start.
    void initTestCase() { installFontSubstitutions(); }

    void opensWithGreenAloneHeadToTail()
    {
        Lab lab;
        QCOMPARE(lab.window->objectName(), QString("frmVectorLab"));
        QCOMPARE(lab.window->windowTitle(), QString("Vector Lab"));
        QCOMPARE(lab.window->figure().count(), 1);
        QCOMPARE(lab.window->figure().vectors()[0].colourName, QString("Green"));
        QVERIFY(lab.control<QRadioButton>("optHeadToTail")->isChecked());
        QCOMPARE(lab.redRow(LabTable::Magnitude), QString(" 3.00"));
        QCOMPARE(lab.redRow(LabTable::Direction), QString(" 0.00"));
        QVERIFY(lab.window->arrow(0).shaft().visible());
        QVERIFY(!lab.window->arrow(1).shaft().visible());
        QVERIFY(!lab.control<QPushButton>("cmdRemove")->isEnabled());
        QStringList menus;
        for (const QAction *action : lab.window->menuActions())
            menus.append(action->text());
        QCOMPARE(menus, QStringList({"Directions", "Exit"}));
    }

    // A drag of the head gives length and direction, snapped unless Shift is held.
    void headDragSnapsLengthAndDirection_data()
    {
        QTest::addColumn<double>("units"); // where the pointer lets go, from the tail
        QTest::addColumn<double>("degrees");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<double>("magnitude"); // what the vector then is
        QTest::addColumn<double>("direction");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("snapped up") << 4.2 << 32.0 << false << 4.0 << 30.0 << 0.0;
        QTest::newRow("snapped below the axis") << 3.8 << -47.4 << false << 4.0 << -45.0 << 0.0;
        QTest::newRow("snapped left") << 2.74 << 178.0 << false << 2.5 << 180.0 << 0.0;
        QTest::newRow("free with Shift") << 2.37 << 133.0 << true << 2.37 << 133.0 << 0.6;
        QTest::newRow("onto its tail") << 0.1 << 90.0 << false << 0.0 << 90.0 << 0.0;
    }
    void headDragSnapsLengthAndDirection()
    {
        QFETCH(double, units);
        QFETCH(double, degrees);
        QFETCH(bool, shift);
        QFETCH(double, magnitude);
        QFETCH(double, direction);
        QFETCH(double, tolerance);
        Lab lab;
        lab.dragHead(0, labTip(VectorLab::origin, {units, degrees}),
                     shift ? Qt::ShiftModifier : Qt::NoModifier);
        const Polar value = lab.value(0);
        QVERIFY2(std::abs(value.magnitude - magnitude) <= tolerance / 10,
                 QByteArray::number(value.magnitude));
        QVERIFY2(std::abs(value.degrees - direction) <= tolerance,
                 QByteArray::number(value.degrees));
        QCOMPARE(lab.window->figure().tip(0), labTip(VectorLab::origin, value));
        QCOMPARE(lab.window->arrow(0).head().p1() == lab.window->arrow(0).head().p2(),
                 magnitude == 0);
        QCOMPARE(lab.redRow(LabTable::Magnitude), QLatin1Char(' ') + TwoDecimals(value.magnitude));
        QVERIFY(lab.window->handle(0)->hasFocus());
    }

    // The shaft moves the vector without turning it or changing the sum; shown head to tail, the
    // chain moves with it, the origin and the red resultant's tail too.
    void shaftDragMovesWithoutTurning_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPointF>("moved"); // where the tail ends up, from where it was
        QTest::newRow("to the half-unit grid") << false << QPointF(-1000, -500);
        QTest::newRow("freely with Shift") << true << QPointF(-1100, -400);
    }
    void shaftDragMovesWithoutTurning()
    {
        QFETCH(bool, shift);
        QFETCH(QPointF, moved);
        Lab lab;
        lab.click("cmdAdd");
        const Polar green = lab.value(0);
        const QPointF blueTail = lab.tail(1);
        const QPointF grab = VectorLab::origin + unitX * 1.2; // on Green's shaft
        lab.drag(grab, grab + QPointF(-1100, -400), shift ? Qt::ShiftModifier : Qt::NoModifier);
        const QPointF tail = lab.tail(0) - VectorLab::origin;
        QVERIFY2(std::hypot(tail.x() - moved.x(), tail.y() - moved.y()) <= (shift ? 15 : 0),
                 QByteArray::number(tail.x()) + ", " + QByteArray::number(tail.y()));
        QCOMPARE(lab.value(0).magnitude, green.magnitude);
        QCOMPARE(lab.value(0).degrees, green.degrees);
        QCOMPARE(lab.tail(1), blueTail + (lab.tail(0) - VectorLab::origin));
        QCOMPARE(lab.window->figure().origin(), lab.tail(0));
        QCOMPARE(lab.window->resultant().shaft().p1(), lab.tail(0));
        QCOMPARE(lab.window->arrow(0).shaft().p1(), lab.tail(0));
        QCOMPARE(lab.redRow(LabTable::Magnitude), QString(" 4.36"));
        QCOMPARE(lab.redRow(LabTable::Direction), QString(" 23.41"));
    }

    void lengthsAndHeadsStayInBounds()
    {
        Lab lab;
        // Far past the top of the stage: the vector turns that way, shortened to stay on it.
        lab.dragHead(0, VectorLab::origin + unitUp * 30);
        QCOMPARE(lab.value(0).degrees, 90.0);
        const QPointF tip = lab.window->figure().tip(0);
        QVERIFY(tip.y() >= 0);
        QVERIFY(tip.y() < 500 + 720); // as far up as the stage allows, to the half unit
        // Along the scale it is held at the scale's end... and at the stage's edge.
        lab.dragHead(0, VectorLab::origin + unitX * 25);
        QVERIFY(lab.value(0).magnitude <= LabFigure::longest);
        QVERIFY(lab.window->figure().tip(0).x() <= lab.window->stage().designSize().width());
        // Never below zero.
        lab.dragHead(0, VectorLab::origin);
        lab.window->handle(0)->setFocus();
        QTest::keyClick(lab.window->handle(0), Qt::Key_Down);
        QCOMPARE(lab.value(0).magnitude, 0.0);
        QCOMPARE(lab.redRow(LabTable::Magnitude), QString(" 0.00"));
    }

    // Tab selects a vector; the arrow keys turn it and change its length.
    void keysStepTheSelectedVector_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<double>("magnitude"); // Blue starts at 2 and 60 degrees
        QTest::addColumn<double>("direction");
        QTest::newRow("left turns up") << int(Qt::Key_Left) << false << 2.0 << 65.0;
        QTest::newRow("right turns down") << int(Qt::Key_Right) << false << 2.0 << 55.0;
        QTest::newRow("up lengthens") << int(Qt::Key_Up) << false << 2.5 << 60.0;
        QTest::newRow("down shortens") << int(Qt::Key_Down) << false << 1.5 << 60.0;
        QTest::newRow("shift left") << int(Qt::Key_Left) << true << 2.0 << 61.0;
        QTest::newRow("shift right") << int(Qt::Key_Right) << true << 2.0 << 59.0;
        QTest::newRow("shift up") << int(Qt::Key_Up) << true << 2.1 << 60.0;
        QTest::newRow("shift down") << int(Qt::Key_Down) << true << 1.9 << 60.0;
    }
    void keysStepTheSelectedVector()
    {
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(double, magnitude);
        QFETCH(double, direction);
        Lab lab;
        lab.click("cmdAdd");
        lab.window->handle(0)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), lab.window->handle(1));
        const QPointF greenTip = lab.window->figure().tip(0);
        QTest::keyClick(lab.window->handle(1), Qt::Key(key),
                        shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(lab.value(1).magnitude, magnitude);
        QCOMPARE(lab.value(1).degrees, direction);
        QCOMPARE(lab.window->figure().tip(0), greenTip);
        // Shown head to tail, Blue stays on Green's head.
        QCOMPARE(lab.tail(1), greenTip);
    }

    // Turned on past 180 degrees, a direction goes on from -180.
    void directionsStayWithinAHalfTurn()
    {
        Lab lab;
        lab.set(0, {3, 180});
        lab.window->handle(0)->setFocus();
        QTest::keyClick(lab.window->handle(0), Qt::Key_Left);
        QCOMPARE(lab.value(0).degrees, -175.0);
        QCOMPARE(lab.redRow(LabTable::Direction), QString("-175.00"));
    }

    // The resultant and its row in every quadrant and for a zero sum, head to tail.
    void resultantFollowsInEveryQuadrant_data()
    {
        QTest::addColumn<double>("greenDegrees"); // Green 3 long, Blue 4 long
        QTest::addColumn<double>("blueDegrees");
        QTest::addColumn<double>("blueLength");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("direction");
        QTest::newRow("first") << 0.0 << 90.0 << 4.0 << " 5.00"
                               << " 53.13";
        QTest::newRow("second") << 180.0 << 90.0 << 4.0 << " 5.00"
                                << " 126.87";
        QTest::newRow("third") << 180.0 << -90.0 << 4.0 << " 5.00"
                               << "-126.87";
        QTest::newRow("fourth") << 0.0 << -90.0 << 4.0 << " 5.00"
                                << "-53.13";
        QTest::newRow("straight down") << 0.0 << -150.0 << 3.5 << " 1.75"
                                       << "-91.02";
        QTest::newRow("zero") << 0.0 << 180.0 << 3.0 << " 0.00"
                              << " 0.00";
    }
    void resultantFollowsInEveryQuadrant()
    {
        QFETCH(double, greenDegrees);
        QFETCH(double, blueDegrees);
        QFETCH(double, blueLength);
        QFETCH(QString, magnitude);
        QFETCH(QString, direction);
        Lab lab;
        lab.set(0, {3, greenDegrees});
        lab.click("cmdAdd");
        lab.set(1, {blueLength, blueDegrees});
        QCOMPARE(lab.value(1).degrees, blueDegrees);
        QCOMPARE(lab.redRow(LabTable::Magnitude), magnitude);
        QCOMPARE(lab.redRow(LabTable::Direction), direction);
        // The red arrow runs from the origin to Blue's head.
        const Arrow &red = lab.window->resultant();
        QVERIFY(red.head().visible());
        QCOMPARE(red.shaft().p1(), VectorLab::origin);
        const QPointF last = lab.window->figure().tip(1);
        QVERIFY(std::hypot(red.head().x2() - last.x(), red.head().y2() - last.y()) < 1);
    }

    // Each arc turns from the 0 degree line at its vector's tail to its direction, follows a drag
    // while the pointer is still held, and keeps its label off every other label.
    void arcsFollowADrag_data()
    {
        QTest::addColumn<int>("vectors");
        QTest::addColumn<int>("dragged");
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QString>("label");
        QTest::newRow("Green up") << 1 << 0 << 4.0 << 45.0 << QString("45°");
        QTest::newRow("Green below the axis") << 1 << 0 << 3.0 << -120.0 << QString("\u2212120°");
        QTest::newRow("Blue left, Green kept") << 2 << 1 << 2.5 << 170.0 << QString("170°");
        QTest::newRow("Yellow down, three arcs") << 3 << 2 << 3.0 << -90.0 << QString("\u221290°");
    }
    void arcsFollowADrag()
    {
        QFETCH(int, vectors);
        QFETCH(int, dragged);
        QFETCH(double, magnitude);
        QFETCH(double, degrees);
        QFETCH(QString, label);
        Lab lab;
        for (int more = 1; more < vectors; ++more)
            lab.click("cmdAdd");
        const QPointF tail = lab.tail(dragged);
        lab.press(lab.window->figure().tip(dragged));
        lab.move(labTip(tail, {magnitude, degrees}));
        // Still held: the arc is already there.
        const AngleArc &arc = lab.window->arc(dragged);
        QVERIFY(arc.visible());
        QCOMPARE(arc.shape().centre, tail);
        QCOMPARE(arc.shape().fromDegrees, 0.0);
        QCOMPARE(arc.shape().sweepDegrees, degrees);
        QCOMPARE(arc.label()->caption(), label);
        QVERIFY(arc.pieces().back().visible());
        // The arc ends on the vector's line, at its radius from the tail.
        const QPointF end = arc.pieces().back().p2() - tail;
        QVERIFY(std::abs(std::atan2(-end.y(), end.x()) * 180 / std::numbers::pi - degrees) < 0.01);
        lab.release(labTip(tail, {magnitude, degrees}));

        const Polar sum = lab.window->figure().sum();
        const AngleArc &red = lab.window->resultantArc();
        QVERIFY(red.visible());
        QCOMPARE(red.shape().centre, VectorLab::origin);
        QCOMPARE(red.shape().sweepDegrees, sum.degrees);
        QCOMPARE(red.label()->caption(), DegreesText(sum.degrees));

        // No arc label on another label or on any other text of the stage.
        QList<const QWidget *> texts;
        for (const QWidget *widget :
             lab.window->stage().findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (widget->isVisible() && (qobject_cast<const QLabel *>(widget) ||
                                        qobject_cast<const QAbstractButton *>(widget)))
                texts.append(widget);
        for (int index = 0; index <= vectors; ++index) {
            const StageLabel *mine = index < vectors ? lab.window->arc(index).label() : red.label();
            // Green along the 0 degree line, as it opens, has no arc to label.
            const bool level = index < vectors && lab.value(index).degrees == 0;
            QCOMPARE(mine->isVisible(), !level);
            if (level)
                continue;
            for (const QWidget *other : texts)
                QVERIFY2(other == mine || !other->geometry().intersects(mine->geometry()),
                         qPrintable(mine->objectName() + " on " + other->objectName()));
        }

        // A vector carried by its shaft takes its arc along, unturned.
        const QPointF grab = tail + (lab.window->figure().tip(dragged) - tail) / 2;
        lab.drag(grab, grab + unitX + unitUp);
        QCOMPARE(arc.shape().centre, lab.tail(dragged));
        QVERIFY(arc.shape().centre != tail);
        QCOMPARE(arc.shape().sweepDegrees, degrees);
    }

    // The controls down the right side, the hint and its check box lie outside the drawing:
    // whatever is dragged where, in each arrangement and at each window size, no arrow, head,
    // arc, guide or label reaches them.
    void theControlsStayClearOfTheDrawing_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<QSize>("size");
        for (const auto &[display, name] :
             {std::pair{SumDisplay::HeadToTail, "head to tail"},
              std::pair{SumDisplay::Parallelogram, "parallelogram"},
              std::pair{SumDisplay::TailsTogether, "tails together"}}) {
            for (const QSize size : {QSize(1600, 1000), QSize(1024, 768), QSize(800, 600)})
                QTest::addRow("%s, %dx%d", name, size.width(), size.height())
                    << int(display) << size;
        }
    }
    void theControlsStayClearOfTheDrawing()
    {
        QFETCH(int, display);
        QFETCH(QSize, size);
        Lab lab;
        lab.window->resize(size);
        QCoreApplication::sendPostedEvents();
        const int vectors = display == int(SumDisplay::Parallelogram) ? 2 : 3;
        while (lab.window->figure().count() < vectors)
            lab.click("cmdAdd");
        const std::array names{"optHeadToTail", "optParallelogram", "optTailsTogether"};
        lab.control<QRadioButton>(names[std::size_t(display)])->click();
        lab.window->finishSlide();
        lab.componentsBox()->setChecked(true);

        Stage &stage = lab.window->stage();
        QList<QWidget *> column;
        for (const char *name :
             {"optHeadToTail", "optParallelogram", "optTailsTogether", "chkComponents",
              "Components", "VectorTable", "lblSelected", "lblChallenge"})
            column.append(lab.control<QWidget>(name));
        column.append(lab.window->valueBoxes().firstBox());
        column.append(lab.window->valueBoxes().secondBox());
        column.append(lab.window->valueBoxes().xyChoice());
        column.append(lab.window->valueBoxes().negateChoice());
        QRect columnBox;
        for (const QWidget *control : column)
            columnBox |= control->geometry();
        const QList<const QWidget *> apart{lab.control<QWidget>("lblHint"),
                                           lab.control<QWidget>("chkHints")};
        const auto toTwips = [&stage](QPointF pixels) {
            return (pixels - QPointF(stage.grid().offset())) / stage.pixelsPerTwip();
        };
        const auto check = [&](const char *when) {
            for (const auto &[mark, box] : movingMarks(*lab.window)) {
                QVERIFY2(!box.intersects(QRectF(columnBox)),
                         qPrintable(mark + " in the control column " + when));
                for (const QWidget *control : apart)
                    QVERIFY2(!box.intersects(QRectF(control->geometry())),
                             qPrintable(mark + " on " + control->objectName() + " " + when));
            }
        };
        check("as arranged");
        // Every head pulled into the middle of the column, then up and down past the stage.
        for (int index = 0; index < vectors; ++index) {
            lab.dragHead(index, toTwips(QPointF(columnBox.center())));
            check("after a head drag to the right");
        }
        lab.dragHead(vectors - 1, labTip(lab.tail(vectors - 1), {20, 70}));
        check("after a head drag upwards");
        lab.dragHead(0, labTip(lab.tail(0), {20, -20}));
        check("after a head drag downwards");
        // The first shaft carried as far right as it goes.
        const QPointF grab = (lab.tail(0) + lab.window->figure().tip(0)) / 2;
        lab.drag(grab, grab + unitX * 12);
        check("after a shaft drag");
        // Negative, with short arrows beside the column.
        lab.window->handle(1)->setFocus();
        lab.window->valueBoxes().negateChoice()->click();
        check("with a negative");
    }

    // Tab goes down the column as it reads: the arrangement, the selected vector's boxes and
    // switches, then "Show components", then "Show hints" at the foot.
    void theKeysGoDownTheColumn()
    {
        Lab lab;
        LabValueBoxes &boxes = lab.window->valueBoxes();
        const QList<QWidget *> column{lab.control<QWidget>("optHeadToTail"),
                                      boxes.firstBox(),
                                      boxes.secondBox(),
                                      boxes.xyChoice(),
                                      boxes.negateChoice(),
                                      lab.componentsBox(),
                                      lab.control<QWidget>("chkHints")};
        QList<QWidget *> order;
        for (QWidget *next = lab.window->nextInFocusChain(); next != lab.window.get();
             next = next->nextInFocusChain()) {
            if (column.contains(next))
                order.append(next);
        }
        QCOMPARE(order, column);
    }

    // Arcs that turn from the same point never lie on one another, however alike their
    // vectors; an arc with nothing to turn through shows no figure on its own arrow.
    void arcsAtOnePointKeepApart_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<Polar>("blue");
        QTest::addColumn<Polar>("yellow");
        QTest::newRow("tails together, equal and short")
            << int(SumDisplay::TailsTogether) << Polar{1, 60} << Polar{1, 60};
        QTest::newRow("tails together, shortest")
            << int(SumDisplay::TailsTogether) << Polar{0.5, 120} << Polar{0.5, 45};
        QTest::newRow("tails together, long")
            << int(SumDisplay::TailsTogether) << Polar{4, 30} << Polar{3, 150};
        QTest::newRow("parallelogram, short")
            << int(SumDisplay::Parallelogram) << Polar{0.5, 90} << Polar{0, 0};
        QTest::newRow("head to tail, short")
            << int(SumDisplay::HeadToTail) << Polar{0.5, 90} << Polar{0.5, 90};
    }
    void arcsAtOnePointKeepApart()
    {
        QFETCH(int, display);
        QFETCH(Polar, blue);
        QFETCH(Polar, yellow);
        Lab lab;
        const bool three = yellow.magnitude > 0;
        lab.click("cmdAdd");
        if (three)
            lab.click("cmdAdd");
        const std::array names{"optHeadToTail", "optParallelogram", "optTailsTogether"};
        lab.control<QRadioButton>(names[std::size_t(display)])->click();
        lab.window->finishSlide();
        lab.set(0, {0.5, 30});
        lab.set(1, blue);
        if (three)
            lab.set(2, yellow);
        std::vector<const AngleArc *> arcs{&lab.window->resultantArc()};
        for (int index = 0; index < lab.window->figure().count(); ++index)
            arcs.push_back(&lab.window->arc(index));
        for (std::size_t one = 0; one < arcs.size(); ++one) {
            for (std::size_t other = one + 1; other < arcs.size(); ++other) {
                if (!arcs[one]->visible() || !arcs[other]->visible() ||
                    arcs[one]->shape().centre != arcs[other]->shape().centre)
                    continue;
                QVERIFY2(std::abs(arcs[one]->shape().radius - arcs[other]->shape().radius) >= 100,
                         qPrintable(arcs[one]->label()->objectName() + " on " +
                                    arcs[other]->label()->objectName()));
            }
        }
    }

    // As it opens, Green lies along the 0 degree line: no figure is written across it.
    void noFigureOnTheArrowAsItOpens()
    {
        Lab lab;
        const QRectF green = pixelBox(lab.window->stage(), lab.window->arrow(0).shaft());
        for (const auto &[mark, box] : movingMarks(*lab.window)) {
            if (!mark.contains('(')) // the texts, not the lines beneath the arrow
                QVERIFY2(!box.intersects(green), qPrintable(mark));
        }
    }

    // A change that leaves the figure as it was repaints nothing of the drawing: the vector
    // typed again at its own value, with its arcs, components and table all shown.
    void anUnchangedFigureRepaintsNothing()
    {
        Lab lab;
        lab.click("cmdAdd");
        lab.click("cmdAdd");
        lab.set(0, {3, 20});
        lab.componentsBox()->setChecked(true);
        lab.window->handle(1)->setFocus();
        QTest::qWait(50);
        Stage &stage = lab.window->stage();
        RepaintedRegion painted;
        stage.findChild<QWidget *>("overlay")->installEventFilter(&painted);
        auto &boxes = lab.window->valueBoxes();
        boxes.firstBox()->setText(TwoDecimals(lab.value(1).magnitude));
        boxes.secondBox()->setText(TwoDecimals(lab.value(1).degrees));
        QTest::qWait(50);
        painted.region = QRegion();
        QTest::keyClick(boxes.secondBox(), Qt::Key_Return);
        QVERIFY(lab.control<StageLabel>("lblChallenge")->caption().contains("Blue is now"));
        QTest::qWait(50);
        const QRect drawing = stage.toPixels(VectorLab::drawingArea).toAlignedRect();
        QVERIFY(!painted.region.isEmpty()); // the message is written
        QVERIFY2(!painted.region.intersects(drawing),
                 qPrintable(QStringLiteral("%1 rectangles, %2 of them in the drawing")
                                .arg(painted.region.rectCount())
                                .arg((painted.region & drawing).rectCount())));
    }

    // A head drag rewrites the figures of its own row and the red row: the rows whose figures
    // stay as they were (Green's, Blue's, the headings) are not painted again.
    void aDragRepaintsOnlyTheTableCellsThatChange()
    {
        Lab lab;
        lab.click("cmdAdd");
        lab.click("cmdAdd");
        QTest::qWait(50);
        Stage &stage = lab.window->stage();
        RepaintedRegion painted;
        stage.findChild<QWidget *>("overlay")->installEventFilter(&painted);
        const LabTable &table = lab.window->table();
        lab.press(lab.window->figure().tip(2), Qt::ShiftModifier);
        lab.move(labTip(lab.tail(2), {2.37, 150}), Qt::ShiftModifier);
        QTest::qWait(50);
        painted.region = QRegion();
        lab.move(labTip(lab.tail(2), {2.61, 152}), Qt::ShiftModifier);
        QTest::qWait(50);
        lab.release(labTip(lab.tail(2), {2.61, 152}), Qt::ShiftModifier);
        const QRect heading = table.head(LabTable::Magnitude)->geometry();
        const QRect green = table.cell(0, LabTable::Magnitude)->geometry();
        const QRect yellow = table.cell(2, LabTable::Magnitude)->geometry();
        QVERIFY(painted.region.intersects(yellow));
        QVERIFY(!painted.region.intersects(green));
        QVERIFY(!painted.region.intersects(heading));
    }

    // With no sum shown there is no red arc; a vector of no length, or along the 0 degree line,
    // has no arc.
    void arcsComeAndGoWithWhatTheyMeasure()
    {
        Lab lab;
        QVERIFY(!lab.window->arc(0).visible());
        QVERIFY(!lab.window->resultantArc().visible());
        lab.set(0, {3, 20});
        QVERIFY(lab.window->arc(0).visible());
        lab.click("cmdAdd");
        QVERIFY(lab.window->resultantArc().visible());
        lab.control<QRadioButton>("optTailsTogether")->click();
        QVERIFY(!lab.window->resultantArc().visible());
        QVERIFY(lab.window->arc(1).visible());
        lab.set(1, {0, 60});
        QCOMPARE(lab.value(1).magnitude, 0.0);
        QVERIFY(!lab.window->arc(1).visible());
        lab.click("cmdRemove");
        QVERIFY(!lab.window->arc(1).visible());
        QVERIFY(lab.window->arc(0).visible());
    }

    // The components table gives each vector's x and y and the resultant's, which is the red
    // row's magnitude and direction, and the dashed parts follow the vectors as they move.
    void componentsAgreeWithTheRedRow_data()
    {
        QTest::addColumn<Polar>("green");
        QTest::addColumn<Polar>("blue");
        QTest::addColumn<Polar>("yellow"); // no length: only two vectors
        QTest::newRow("first") << Polar{3, 0} << Polar{4, 90} << Polar{0, 0};
        QTest::newRow("second") << Polar{3, 150} << Polar{2.5, 60} << Polar{0, 0};
        QTest::newRow("third, three vectors") << Polar{3, 180} << Polar{2, -135} << Polar{1.5, -60};
        QTest::newRow("fourth, three vectors") << Polar{2, -30} << Polar{1.5, -75} << Polar{1, 45};
    }
    void componentsAgreeWithTheRedRow()
    {
        QFETCH(Polar, green);
        QFETCH(Polar, blue);
        QFETCH(Polar, yellow);
        Lab lab;
        lab.componentsBox()->setChecked(true);
        lab.set(0, green);
        lab.click("cmdAdd");
        lab.set(1, blue);
        std::vector<Polar> values{green, blue};
        QStringList names{"Green", "Blue"};
        if (yellow.magnitude > 0) {
            lab.click("cmdAdd");
            lab.set(2, yellow);
            values.push_back(yellow);
            names.append("Yellow");
        }
        names.append("Red");
        const ComponentTable &table = lab.window->components().table();
        QVERIFY(table.visible());
        QCOMPARE(lab.componentRows(table.names()), names);
        const QStringList xs = lab.componentRows(table.xs());
        const QStringList ys = lab.componentRows(table.ys());
        QCOMPARE(xs.size(), names.size());
        for (std::size_t row = 0; row < values.size(); ++row) {
            QCOMPARE(lab.value(int(row)).degrees, values[row].degrees);
            const double radians = values[row].degrees * std::numbers::pi / 180;
            QCOMPARE(xs[qsizetype(row)], TwoDecimals(values[row].magnitude * std::cos(radians)));
            QCOMPARE(ys[qsizetype(row)], TwoDecimals(values[row].magnitude * std::sin(radians)));
        }
        const double x = xs.last().toDouble();
        const double y = ys.last().toDouble();
        QVERIFY(std::abs(std::hypot(x, y) - lab.redRow(LabTable::Magnitude).toDouble()) < 0.015);
        QVERIFY(std::abs(std::atan2(y, x) * 180 / std::numbers::pi -
                         lab.redRow(LabTable::Direction).toDouble()) < 0.5);

        // The red triangle closes on the resultant's head; each vector's on its own head.
        const ComponentGuides &guides = lab.window->components().guides();
        const int red = int(values.size());
        QVERIFY(QLineF(guides.yPart(red).p2(), lab.window->figure().sumTip()).length() < 1);
        for (int index = 0; index < red; ++index)
            QVERIFY(QLineF(guides.yPart(index).p2(), lab.window->figure().tip(index)).length() < 1);

        // A drag carries the parts along while the pointer is held.
        const QPointF before = lab.window->figure().tip(0);
        lab.press(before);
        lab.move(labTip(lab.tail(0), {1.5, 90}));
        QVERIFY(QLineF(guides.yPart(0).p2(), lab.window->figure().tip(0)).length() < 1);
        QCOMPARE(lab.componentRows(table.xs()).first(), QString("0.00"));
        QCOMPARE(lab.componentRows(table.ys()).first(), QString("1.50"));
        lab.release(labTip(lab.tail(0), {1.5, 90}));

        // A subtracted vector's row is named as in the vector table, with its parts turned.
        lab.control<QCheckBox>("chkNegative")->click();
        QCOMPARE(lab.componentRows(table.names()).first(), QString("\u2212Green"));
        QCOMPARE(lab.componentRows(table.ys()).first(), QString("-1.50"));
        lab.control<QCheckBox>("chkNegative")->click();
        QCOMPARE(lab.componentRows(table.names()), names);

        // With no red arrow drawn, the table has no red row either; it comes back with the sum.
        lab.control<QRadioButton>("optTailsTogether")->click();
        QCOMPARE(lab.componentRows(table.names()), names.mid(0, names.size() - 1));
        lab.control<QRadioButton>("optHeadToTail")->click();
        QCOMPARE(lab.componentRows(table.names()), names);

        lab.componentsBox()->setChecked(false);
        QVERIFY(!table.visible());
        QVERIFY(!guides.xPart(0).visible() && !guides.yPart(red).visible());
    }

    // The box is the one the angle and multiple-vector windows have, and its choice is theirs.
    void theComponentsChoiceIsShared()
    {
        Lab lab;
        QCheckBox *box = lab.componentsBox();
        QVERIFY(box);
        QCOMPARE(box->text(), QString("Show components"));
        QCOMPARE(box->accessibleName(), QString("Show components"));
        QVERIFY(!box->isChecked());
        QVERIFY(!lab.window->components().table().visible());
        // It takes its clicks: nothing of the stage lies over it.
        Stage &stage = lab.window->stage();
        QCOMPARE(stage.childAt(box->geometry().center()), box);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QVERIFY(box->isChecked());
        QVERIFY(lab.services.services.showComponents);
        MultipleVectorsLesson lesson(lab.services.services);
        auto *theirs = lesson.findChild<QCheckBox *>(QStringLiteral("chkComponents"));
        QVERIFY(theirs->isChecked());
        theirs->setChecked(false);
        VectorLab again(lab.services.services);
        QVERIFY(!again.findChild<QCheckBox *>(QStringLiteral("chkComponents"))->isChecked());
        QVERIFY(!again.components().table().visible());
    }

    void parallelogramOnlyWithTwoVectors()
    {
        Lab lab;
        auto *parallelogram = lab.control<QRadioButton>("optParallelogram");
        QVERIFY(!parallelogram->isEnabled());
        lab.click("cmdAdd");
        QVERIFY(parallelogram->isEnabled());
        parallelogram->click();
        QCOMPARE(lab.window->figure().display(), SumDisplay::Parallelogram);
        QCOMPARE(lab.tail(1), VectorLab::origin);
        const QPointF corner = lab.window->figure().sumTip();
        for (int side = 0; side < 2; ++side) {
            const LineRef line = lab.window->completionLine(side);
            QVERIFY(line.visible());
            QCOMPARE(line.style(), Qt::DotLine);
            QCOMPARE(line.p2(), corner);
        }
        QCOMPARE(lab.window->completionLine(0).p1(), lab.window->figure().tip(0));
        // With Blue negative the figure closes on the heads as drawn.
        lab.window->handle(1)->setFocus();
        lab.window->valueBoxes().negateChoice()->click();
        for (int side = 0; side < 2; ++side) {
            const LineRef line = lab.window->completionLine(side);
            QCOMPARE(line.p1(), lab.window->figure().tip(side));
            QCOMPARE(line.p2(), lab.window->figure().sumTip());
        }
        lab.window->valueBoxes().negateChoice()->click();

        // A third vector: no parallelogram; the sum goes back head to tail.
        lab.click("cmdAdd");
        QVERIFY(!parallelogram->isEnabled());
        QVERIFY(lab.control<QRadioButton>("optHeadToTail")->isChecked());
        QVERIFY(!lab.window->completionLine(0).visible());
        QCOMPARE(lab.tail(2), lab.window->figure().tip(1));
        QVERIFY(!lab.control<QPushButton>("cmdAdd")->isEnabled());
        lab.click("cmdRemove");
        QVERIFY(parallelogram->isEnabled());
        QVERIFY(!lab.window->arrow(2).shaft().visible());
    }

    void tailsTogetherShowNoSum()
    {
        Lab lab;
        lab.click("cmdAdd");
        lab.control<QRadioButton>("optTailsTogether")->click();
        QCOMPARE(lab.tail(1), VectorLab::origin);
        QVERIFY(!lab.window->resultant().shaft().visible());
        QVERIFY(!lab.window->resultant().head().visible());
        QCOMPARE(lab.redRow(LabTable::Magnitude), QString());
        // Head to tail again: Blue goes back onto Green's head and the sum is drawn.
        lab.control<QRadioButton>("optHeadToTail")->click();
        QCOMPARE(lab.tail(1), lab.window->figure().tip(0));
        QVERIFY(lab.window->resultant().head().visible());
        QCOMPARE(lab.redRow(LabTable::Magnitude), QString(" 4.36"));
    }

    // A round fixes Green and asks for more vectors: Green alone never reaches the target, the
    // student's vector does, and the moves it took are counted and reported.
    void challengeNeedsMoreThanOneVector()
    {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            Lab lab(seed);
            lab.click("cmdChallenge");
            const std::optional<Polar> target = lab.window->target();
            QVERIFY(target);
            const LabFigure &figure = lab.window->figure();
            QVERIFY(figure.count() == 2 || figure.count() == 3);
            QVERIFY(figure.vectors()[0].fixed);
            QVERIFY(!Reaches(lab.value(0), *target));
            QVERIFY(!lab.control<QPushButton>("cmdRemove")->isEnabled());
            QCOMPARE(lab.control<QPushButton>("cmdChallenge")->text(), QString("Next target"));
            // Drawn as a faint outline from the origin, its figures beside it.
            QVERIFY(lab.window->targetArrow().shaft().visible());
            QCOMPARE(lab.window->targetArrow().shaft().p1(), figure.origin());
            QCOMPARE(lab.window->targetArrow().shaft().style(), Qt::DotLine);
            QVERIFY(lab.control<StageLabel>("lblTarget")
                        ->caption()
                        .contains(TwoDecimals(target->magnitude)));

            // Green will not move: neither its head nor its sign.
            const Polar green = lab.value(0);
            lab.dragHead(0, labTip(lab.tail(0), {green.magnitude + 2, green.degrees + 40}));
            QCOMPARE(lab.value(0).magnitude, green.magnitude);
            QCOMPARE(lab.value(0).degrees, green.degrees);
            lab.window->handle(0)->setFocus();
            QVERIFY(!lab.window->valueBoxes().negateChoice()->isEnabled());
            QVERIFY(lab.window->valueBoxes().firstBox()->isReadOnly());

            // The rest of the way, in the other vectors: Blue alone when two are asked for.
            const double x =
                target->magnitude * std::cos(target->degrees * std::numbers::pi / 180) -
                green.magnitude * std::cos(green.degrees * std::numbers::pi / 180);
            const double y =
                target->magnitude * std::sin(target->degrees * std::numbers::pi / 180) -
                green.magnitude * std::sin(green.degrees * std::numbers::pi / 180);
            const double third = figure.count() == 3 ? 0.5 : 0.0; // Yellow's share, along Blue
            const double rest = std::hypot(x, y);
            if (figure.count() == 3) {
                lab.window->handle(2)->setFocus();
                auto &boxes = lab.window->valueBoxes();
                boxes.firstBox()->setText(QString::number(third * rest, 'f', 4));
                boxes.secondBox()->setText(
                    QString::number(std::atan2(y, x) * 180 / std::numbers::pi, 'f', 4));
                QTest::keyClick(boxes.firstBox(), Qt::Key_Return);
                QCOMPARE(lab.window->moves(), 1);
            }
            QVERIFY(lab.window->target());
            lab.window->handle(1)->setFocus();
            auto &boxes = lab.window->valueBoxes();
            boxes.firstBox()->setText(QString::number((1 - third) * rest, 'f', 4));
            boxes.secondBox()->setText(
                QString::number(std::atan2(y, x) * 180 / std::numbers::pi, 'f', 4));
            QTest::keyClick(boxes.secondBox(), Qt::Key_Return);
            QVERIFY2(!lab.window->target(), QByteArray::number(int(seed)));
            const QString report = lab.control<StageLabel>("lblChallenge")->caption();
            const QString moves = figure.count() == 3 ? "in 2 moves." : "in 1 move.";
            QVERIFY2(report.startsWith("Reached!") && report.endsWith(moves), qPrintable(report));
            QVERIFY(!lab.window->targetArrow().shaft().visible());

            // Next target: a new round with its own count.
            lab.click("cmdChallenge");
            QVERIFY(lab.window->target());
            QCOMPARE(lab.window->moves(), 0);
        }
    }

    // Drags and key steps count as moves, each drag once however far it goes.
    void challengeCountsMoves()
    {
        Lab lab(3);
        lab.click("cmdChallenge");
        const QPointF tip = lab.window->figure().tip(1);
        lab.drag(tip, tip + unitX * 0.5 + unitUp * 0.5);
        lab.window->handle(1)->setFocus();
        QTest::keyClick(lab.window->handle(1), Qt::Key_Up);
        QTest::keyClick(lab.window->handle(1), Qt::Key_Left);
        QCOMPARE(lab.window->moves(), lab.window->target() ? 3 : 0);
    }

    void challengeTolerances_data()
    {
        QTest::addColumn<double>("magnitude"); // of the sum; the target is 5 at 179 degrees
        QTest::addColumn<double>("degrees");
        QTest::addColumn<bool>("reached");
        QTest::newRow("exact") << 5.0 << 179.0 << true;
        QTest::newRow("2 % short") << 4.9 << 179.0 << true;
        QTest::newRow("more than 2 % long") << 5.11 << 179.0 << false;
        QTest::newRow("2 degrees off") << 5.0 << 177.0 << true;
        QTest::newRow("across the half turn") << 5.0 << -179.5 << true;
        QTest::newRow("more than 2 degrees off") << 5.0 << 176.9 << false;
    }
    void challengeTolerances()
    {
        QFETCH(double, magnitude);
        QFETCH(double, degrees);
        QFETCH(bool, reached);
        QCOMPARE(Reaches({magnitude, degrees}, {5, 179}), reached);
    }

    // Whatever is dragged, each arrangement keeps its shape: head to tail a closed chain from
    // the origin, the others every tail on it; the red arrow starts at the origin.
    void modesHoldTheirGeometry_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<int>("vectors");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("shaft");
        for (const auto &[display, name] :
             {std::pair{SumDisplay::HeadToTail, "head to tail"},
              std::pair{SumDisplay::Parallelogram, "parallelogram"},
              std::pair{SumDisplay::TailsTogether, "tails together"}}) {
            const int vectors = display == SumDisplay::Parallelogram ? 2 : 3;
            for (int index = 0; index < vectors; ++index) {
                for (const bool shaft : {false, true}) {
                    QTest::addRow("%s, %s of vector %d", name, shaft ? "shaft" : "head", index + 1)
                        << int(display) << vectors << index << shaft;
                }
            }
        }
    }
    void modesHoldTheirGeometry()
    {
        QFETCH(int, display);
        QFETCH(int, vectors);
        QFETCH(int, index);
        QFETCH(bool, shaft);
        Lab lab;
        while (lab.window->figure().count() < vectors)
            lab.click("cmdAdd");
        const std::array names{"optHeadToTail", "optParallelogram", "optTailsTogether"};
        lab.control<QRadioButton>(names[std::size_t(display)])->click();
        lab.window->finishSlide();
        const LabFigure &figure = lab.window->figure();
        const QPointF tail = lab.tail(index);
        const QPointF tip = figure.tip(index);
        if (shaft)
            lab.drag((tail + tip) / 2, (tail + tip) / 2 + unitX + unitUp);
        else
            lab.drag(tip, tip + unitX * 0.5 + unitUp);
        QVERIFY(shaft ? figure.origin() != VectorLab::origin
                      : figure.origin() == VectorLab::origin);
        for (int each = 0; each < figure.count(); ++each) {
            const QPointF expected = display == int(SumDisplay::HeadToTail) && each > 0
                                         ? figure.tip(each - 1)
                                         : figure.origin();
            QVERIFY2(QLineF(lab.tail(each), expected).length() < 1e-6, QByteArray::number(each));
            QVERIFY(QLineF(lab.window->arrow(each).shaft().p1(), lab.tail(each)).length() < 1e-6);
        }
        if (display != int(SumDisplay::TailsTogether))
            QCOMPARE(lab.window->resultant().shaft().p1(), figure.origin());
    }

    // A change of arrangement slides the arrows: half way they are between their places, and
    // at the end on the new ones; the figure itself changes at once.
    void aChangeOfArrangementSlides()
    {
        Lab lab;
        lab.click("cmdAdd");
        const QPointF from = lab.tail(1);
        lab.control<QRadioButton>("optTailsTogether")->click();
        QCOMPARE(lab.tail(1), VectorLab::origin);
        QVERIFY(QTest::qWaitFor([&] { return lab.window->shownTail(1) != from; }));
        if (lab.window->shownTail(1) != VectorLab::origin) {
            const QPointF between = lab.window->shownTail(1);
            QVERIFY(QLineF(between, from).length() + QLineF(between, VectorLab::origin).length() <
                    QLineF(from, VectorLab::origin).length() + 1e-6);
        }
        QVERIFY(QTest::qWaitFor([&] { return lab.window->shownTail(1) == VectorLab::origin; }));
        QTRY_COMPARE(lab.window->arrow(1).shaft().p1(), VectorLab::origin);
    }

    // A negative vector is drawn dashed, turned half round, and the resultant becomes the
    // difference, against arithmetic of the test's own in every quadrant.
    void subtractionGivesTheDifference_data()
    {
        QTest::addColumn<Polar>("a");
        QTest::addColumn<Polar>("b");
        QTest::newRow("first") << Polar{4, 30} << Polar{2, 200};
        QTest::newRow("second") << Polar{3, 120} << Polar{1.5, -30};
        QTest::newRow("third") << Polar{2.5, -150} << Polar{3, 45};
        QTest::newRow("fourth") << Polar{3, -60} << Polar{2, 135};
    }
    void subtractionGivesTheDifference()
    {
        QFETCH(Polar, a);
        QFETCH(Polar, b);
        Lab lab;
        lab.click("cmdAdd");
        lab.set(0, a);
        lab.set(1, b);
        lab.window->handle(1)->setFocus();
        lab.window->valueBoxes().negateChoice()->click();
        const LabVector &blue = lab.window->figure().vectors()[1];
        QVERIFY(blue.negated);
        QCOMPARE(blue.value.degrees, normalDegrees(b.degrees)); // its own value is kept

        const auto rad = [](double degrees) { return degrees * std::numbers::pi / 180; };
        const double x =
            a.magnitude * std::cos(rad(a.degrees)) - b.magnitude * std::cos(rad(b.degrees));
        const double y =
            a.magnitude * std::sin(rad(a.degrees)) - b.magnitude * std::sin(rad(b.degrees));
        QCOMPARE(lab.redRow(LabTable::Magnitude), QLatin1Char(' ') + TwoDecimals(std::hypot(x, y)));
        const QString direction = TwoDecimals(std::atan2(y, x) * 180 / std::numbers::pi);
        QCOMPARE(lab.redRow(LabTable::Direction).trimmed(), direction);
        // The table names it with its sign and shows it as drawn.
        QCOMPARE(lab.window->table().cell(1, LabTable::Name)->caption(), QString("\u2212Blue"));
        // Drawn dashed from Green's head, half a turn from its own direction.
        QVERIFY(!lab.window->arrow(1).shaft().visible());
        LineRef dashed = lab.window->stage().line("NegativeShaft", 1);
        QVERIFY(dashed.visible());
        QCOMPARE(dashed.style(), Qt::DashLine);
        QCOMPARE(dashed.p1(), lab.window->figure().tip(0));
        const QPointF along = lab.window->figure().tip(1) - lab.tail(1);
        QVERIFY(QLineF(along, QPointF(-std::cos(rad(b.degrees)), std::sin(rad(b.degrees))) *
                                  b.magnitude * twipsPerUnit)
                    .length() < 1e-6);
        QCOMPARE(lab.description(1).left(12), QString("\u2212Blue vector"));

        // Ticked off again: the sum is the sum once more.
        lab.window->valueBoxes().negateChoice()->click();
        QVERIFY(lab.window->arrow(1).shaft().visible());
        QVERIFY(!dashed.visible());
    }

    // Typed values move the arrow as a drag would; what cannot be read moves nothing and says
    // why.
    void typedValuesMoveTheSelectedVector_data()
    {
        QTest::addColumn<bool>("xy");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<double>("magnitude"); // -1: refused
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QString>("message");
        QTest::newRow("polar") << false << "4.5"
                               << "135" << 4.5 << 135.0 << "";
        QTest::newRow("polar, a turn and more") << false << "2"
                                                << "400" << 2.0 << 40.0 << "";
        QTest::newRow("polar, negative direction") << false << " 3"
                                                   << "-90" << 3.0 << -90.0 << "";
        QTest::newRow("x and y") << true << "3"
                                 << "4" << 5.0 << 53.13 << "";
        QTest::newRow("x and y, third quadrant") << true << "-1"
                                                 << "-1" << 1.41 << -135.0 << "";
        QTest::newRow("zero length") << false << "0"
                                     << "30" << 0.0 << 30.0 << "";
        QTest::newRow("blank") << false << ""
                               << "30" << -1.0 << 0.0
                               << "Type a number for the magnitude and for the direction.";
        QTest::newRow("letters") << false << "abc"
                                 << "30" << -1.0 << 0.0
                                 << "Type a number for the magnitude and for the direction.";
        QTest::newRow("letters for y") << true << "2"
                                       << "y" << -1.0 << 0.0 << "Type a number for x and for y.";
        QTest::newRow("past the scale")
            << false << "25"
            << "0" << -1.0 << 0.0 << "The magnitude must be from 0 to 20.";
        QTest::newRow("negative length")
            << false << "-2"
            << "0" << -1.0 << 0.0 << "The magnitude must be from 0 to 20.";
        QTest::newRow("x and y past the scale")
            << true << "20"
            << "1" << -1.0 << 0.0 << "The magnitude must be from 0 to 20.";
        QTest::newRow("off the stage")
            << false << "19"
            << "90" << -1.0 << 0.0 << "That would take a vector off the stage.";
    }
    void typedValuesMoveTheSelectedVector()
    {
        QFETCH(bool, xy);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(double, magnitude);
        QFETCH(double, degrees);
        QFETCH(QString, message);
        Lab lab;
        lab.click("cmdAdd");
        lab.window->handle(1)->setFocus();
        LabValueBoxes &boxes = lab.window->valueBoxes();
        QCOMPARE(boxes.index(), 1);
        QCOMPARE(boxes.firstBox()->text(), QString("2.00"));
        if (xy)
            boxes.xyChoice()->click();
        const LabVector before = lab.window->figure().vectors()[1];
        boxes.firstBox()->setText(first);
        boxes.secondBox()->setText(second);
        QTest::keyClick(boxes.secondBox(), Qt::Key_Return);
        const auto *report = lab.control<StageLabel>("lblChallenge");
        if (magnitude < 0) {
            QCOMPARE(lab.value(1).magnitude, before.value.magnitude);
            QCOMPARE(lab.value(1).degrees, before.value.degrees);
            QCOMPARE(report->caption(), message);
            QCOMPARE(boxes.firstBox()->text(), first); // left for the student to mend
            return;
        }
        QCOMPARE(TwoDecimals(lab.value(1).magnitude), TwoDecimals(magnitude));
        QCOMPARE(TwoDecimals(lab.value(1).degrees), TwoDecimals(degrees));
        QCOMPARE(lab.tail(1), lab.window->figure().tip(0));
        QVERIFY(report->caption().startsWith("Blue is now magnitude"));
        // Dragging updates the boxes.
        if (magnitude > 0) {
            lab.set(1, {2.5, 90});
            QCOMPARE(boxes.firstBox()->text(), QString(xy ? "0.00" : "2.50"));
            QCOMPARE(boxes.secondBox()->text(), QString(xy ? "2.50" : "90.00"));
        }
    }

    // The lab opens in the student's language: its words from the catalogue, its figures with
    // the language's separator, kept whole among right to left words.
    void wordsAndFiguresFollowTheStudentsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("redMagnitude");
        QTest::addColumn<QString>("firstBox"); // Blue's magnitude as it is added
        QTest::newRow("German") << "de"
                                << " 3,00"
                                << "2,00";
        QTest::newRow("Arabic") << "ar"
                                << "\u2066 3\u066B00\u2069"
                                << "2\u066B00";
        QTest::newRow("English") << "en"
                                 << " 3.00"
                                 << "2.00";
    }
    void wordsAndFiguresFollowTheStudentsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, redMagnitude);
        QFETCH(QString, firstBox);
        Lab lab(1, language);
        const bool english = language == QStringLiteral("en");
        const auto translated = [english](const char *context, const char *english_) {
            const QString text = QCoreApplication::translate(context, english_);
            if (english)
                return text == QString::fromUtf8(english_);
            return !text.isEmpty() && text != QString::fromUtf8(english_);
        };
        const auto inLab = [](const char *text) {
            return QCoreApplication::translate("quorvane::VectorLab", text);
        };
        for (const char *text :
             {"Vector Lab", "Add vector", "Challenge", "Head to tail", "Red", "Show hints"})
            QVERIFY2(translated("quorvane::VectorLab", text), text);
        QCOMPARE(lab.window->windowTitle(), inLab("Vector Lab"));
        QCOMPARE(lab.control<StageLabel>("Label6")->caption(), inLab("Vector Lab"));
        QCOMPARE(lab.control<QPushButton>("cmdAdd")->text(), inLab("Add vector"));
        QCOMPARE(lab.control<QRadioButton>("optHeadToTail")->text(), inLab("Head to tail"));
        QCOMPARE(lab.control<QCheckBox>("chkHints")->text(), inLab("Show hints"));
        QCOMPARE(lab.window->hint()->caption(),
                 inLab("Try: drag Green's pink head to turn and stretch it."));
        QCOMPARE(lab.control<QCheckBox>("chkTypeXY")->text(),
                 QCoreApplication::translate("quorvane::LabValueBoxes", "Type x and y"));
        QCOMPARE(lab.window->table().head(LabTable::Magnitude)->caption(),
                 QCoreApplication::translate("LabTable", "Magnitude"));
        // Each head keeps to its column's side in every language, so that neighbouring heads
        // read as separate words.
        const QImage shot = lab.window->stage().grab().toImage();
        const auto ink = [&](LabTable::Column column) {
            return inkColumns(shot, lab.window->table().head(column)->geometry());
        };
        const int spaceWidth =
            lab.window->table().head(LabTable::Name)->fontMetrics().horizontalAdvance(u' ');
        QVERIFY(ink(LabTable::Magnitude).first - ink(LabTable::Name).last > 2 * spaceWidth);
        QVERIFY(ink(LabTable::Direction).first - ink(LabTable::Magnitude).last > 2 * spaceWidth);
        const QString green = QCoreApplication::translate("LabFigure", "Green");
        QVERIFY(translated("LabFigure", "Green"));
        QCOMPARE(lab.window->table().cell(0, LabTable::Name)->caption(), green);
        QCOMPARE(lab.redRow(LabTable::Name), inLab("Red"));
        QCOMPARE(lab.redRow(LabTable::Magnitude), redMagnitude);
        QVERIFY(lab.description(0).contains(green));

        lab.click("cmdAdd");
        lab.window->handle(1)->setFocus();
        QCOMPARE(lab.window->valueBoxes().firstBox()->text(), firstBox);
        lab.control<QCheckBox>("chkComponents")->click();
        const QString blueX = lab.control<StageLabel>("ComponentsX")->caption().split(u'\n').at(2);
        const NumberConvention numbers = NumberConventionOf(language);
        QCOMPARE(blueX.trimmed(),
                 FigureText(QStringLiteral("1") + numbers.decimal + "00", numbers));
        QCOMPARE(lab.window->arc(1).shape().text,
                 FigureText(QStringLiteral("60°"), NumberConventionOf(language)));

        // A challenge names its fixed vector and its target in the same words and figures.
        lab.click("cmdChallenge");
        const std::optional<Polar> target = lab.window->target();
        QVERIFY(target);
        const QString report = lab.control<StageLabel>("lblChallenge")->caption();
        const QString decimal = NumberConventionOf(language).decimal;
        QVERIFY2(report.contains(green), qPrintable(report));
        QVERIFY2(report.contains(QString::number(target->magnitude) + decimal + "00"),
                 qPrintable(report));
        QVERIFY(translated("quorvane::VectorLab",
                           "Challenge: with %1 fixed, use %2 vectors to make "
                           "the resultant magnitude %3, direction %4 "
                           "degrees."));
    }

    // Typed values are read in the student's convention; a value the reading would cut short at
    // the other convention's separator is refused with the reason, not taken as its whole part.
    void typedValuesAreReadInTheStudentsConvention_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("magnitude"); // -1: refused
        QTest::newRow("German comma") << "de"
                                      << "3,7" << 3.7;
        QTest::newRow("German comma first") << "de"
                                            << ",5" << 0.5;
        QTest::newRow("German full stop") << "de"
                                          << "3.7" << -1.0;
        QTest::newRow("Arabic separator") << "ar"
                                          << "3\u066B7" << 3.7;
        QTest::newRow("Arabic full stop") << "ar"
                                          << "3.7" << 3.7;
        QTest::newRow("English full stop") << "en"
                                           << "3.7" << 3.7;
        QTest::newRow("English comma") << "en"
                                       << "3,7" << -1.0;
    }
    void typedValuesAreReadInTheStudentsConvention()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(double, magnitude);
        Lab lab(1, language);
        LabValueBoxes &boxes = lab.window->valueBoxes();
        const Polar before = lab.value(0);
        boxes.firstBox()->setText(typed);
        boxes.secondBox()->setText(QStringLiteral("30"));
        QTest::keyClick(boxes.secondBox(), Qt::Key_Return);
        const QString report = lab.control<StageLabel>("lblChallenge")->caption();
        if (magnitude < 0) {
            QCOMPARE(lab.value(0).magnitude, before.magnitude);
            QCOMPARE(lab.value(0).degrees, before.degrees);
            const auto refusal = ReadTypedNumber(typed, NumberConventionOf(language));
            QVERIFY(std::holds_alternative<QString>(refusal));
            QCOMPARE(report, std::get<QString>(refusal));
            return;
        }
        QCOMPARE(lab.value(0).magnitude, magnitude);
        QCOMPARE(lab.value(0).degrees, 30.0);
        QVERIFY2(!report.contains(QStringLiteral("separator")), qPrintable(report));
    }

    void resetPutsTheLabBackAsItOpened()
    {
        Lab lab;
        const QString hint = lab.window->hint()->caption();
        lab.click("cmdAdd");
        lab.click("cmdAdd");
        lab.set(1, {4, 100});
        lab.window->handle(2)->setFocus();
        lab.window->valueBoxes().negateChoice()->click();
        lab.control<QRadioButton>("optTailsTogether")->click();
        const QPointF grab = (lab.tail(0) + lab.window->figure().tip(0)) / 2;
        lab.drag(grab, grab + unitX);
        lab.click("cmdChallenge");
        lab.click("cmdReset");
        const LabFigure &figure = lab.window->figure();
        QCOMPARE(figure.count(), 1);
        QCOMPARE(figure.origin(), VectorLab::origin);
        QCOMPARE(lab.tail(0), VectorLab::origin);
        QCOMPARE(lab.value(0).magnitude, 3.0);
        QCOMPARE(lab.value(0).degrees, 0.0);
        QVERIFY(!figure.vectors()[0].negated && !figure.vectors()[0].fixed);
        QCOMPARE(figure.display(), SumDisplay::HeadToTail);
        QVERIFY(lab.control<QRadioButton>("optHeadToTail")->isChecked());
        QVERIFY(!lab.window->target());
        QVERIFY(!lab.window->targetArrow().shaft().visible());
        QCOMPARE(lab.control<QPushButton>("cmdChallenge")->text(), QString("Challenge"));
        QVERIFY(!lab.window->arrow(1).shaft().visible());
        QVERIFY(!lab.window->stage().line("NegativeShaft", 2).visible());
        QCOMPARE(lab.redRow(LabTable::Magnitude), QString(" 3.00"));
        QCOMPARE(lab.window->hint()->caption(), hint);
    }

    // The hint line names the next thing to try, moves on once it is done, and can be hidden.
    void theHintLineMovesOnAndHides()
    {
        Lab lab;
        StageLabel *hint = lab.window->hint();
        QVERIFY(hint->isVisible());
        QVERIFY(hint->caption().contains("head"));
        lab.dragHead(0, labTip(VectorLab::origin, {4, 30}));
        QVERIFY(hint->caption().contains("shaft"));
        lab.click("cmdAdd"); // done ahead of its turn: the hint still names the shaft
        QVERIFY(hint->caption().contains("shaft"));
        const QPointF grab = (lab.tail(0) + lab.window->figure().tip(0)) / 2;
        lab.drag(grab, grab + unitX);
        QVERIFY2(hint->caption().contains("Parallelogram"), qPrintable(hint->caption()));
        lab.control<QCheckBox>("chkHints")->click();
        QVERIFY(!hint->isVisible());
    }

    // The lab's Directions are its own: they open the lab's screen, which tells how the lab is
    // used, not how a self test is answered.
    void directionsAreTheLabsOwn()
    {
        Lab lab;
        QSignalSpy asked(lab.window.get(), &StageWindow::directionsRequested);
        lab.window->menuActions().first()->trigger();
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().toString(), QString("frmLabDirections"));
        LabDirectionsScreen screen;
        QCOMPARE(screen.objectName(), QString("frmLabDirections"));
        const QString text = screen.findChild<StageLabel *>("Label2")->caption();
        QCOMPARE(text, LabDirectionsScreen::directions());
        for (const char *told :
             {"pink head", "shaft", "Shift", "arrow keys", "Head to tail", "Parallelogram",
              "Tails together", "Negative", "Challenge", "Reset"})
            QVERIFY2(text.contains(QLatin1String(told)), told);
        QVERIFY(!text.contains("space provided"));
    }

    // The widest figures the table shows keep the layout's text size, so no row slides off
    // its rules.
    void tableKeepsItsTextSizeWithTheWidestFigures()
    {
        Lab lab;
        // Room to the left for the longest arrow the scale allows there.
        const QPointF grab = (lab.tail(0) + lab.window->figure().tip(0)) / 2;
        lab.drag(grab, grab + unitX * 4);
        lab.set(0, {10.5, 180});
        lab.window->handle(0)->setFocus();
        QTest::keyClick(lab.window->handle(0), Qt::Key_Left);
        QCOMPARE(lab.redRow(LabTable::Magnitude), QString(" 10.50"));
        QCOMPARE(lab.redRow(LabTable::Direction), QString("-175.00"));
        for (const QSize size :
             {QSize(1600, 1000), QSize(1024, 690), QSize(800, 562), QSize(800, 520)}) {
            lab.window->resize(size);
            QCoreApplication::sendPostedEvents();
            const int layoutSize =
                stageFont(FontSpec{}, lab.window->stage().pixelsPerTwip()).pixelSize();
            const LabTable &table = lab.window->table();
            for (const auto column : {LabTable::Name, LabTable::Magnitude, LabTable::Direction}) {
                QCOMPARE(table.head(column)->font().pixelSize(), layoutSize);
                for (int row = 0; row < LabTable::rows; ++row)
                    QCOMPARE(table.cell(row, column)->font().pixelSize(), layoutSize);
            }
        }
    }

    // At every size of the window the ring of the selected vector sits on its head.
    void theSelectedHeadIsRingedAtEverySize()
    {
        Lab lab;
        for (const QSize size : {QSize(1600, 1000), QSize(640, 480)}) {
            lab.window->resize(size);
            QCoreApplication::sendPostedEvents();
            const QRect ring = lab.window->handle(0)->geometry();
            const QPointF head = lab.window->stage().toPixels(lab.window->figure().tip(0));
            const QPointF centre =
                lab.window->pointer()->mapTo(&lab.window->stage(), QPointF(ring.center()));
            QVERIFY2(std::hypot(centre.x() - head.x(), centre.y() - head.y()) <= 1.5,
                     QByteArray::number(centre.x()) + ", " + QByteArray::number(centre.y()));
        }
    }

    // Each change is announced once, with the description that follows it. (On the offscreen
    // platform no screen reader listens, so the handle's own signal stands for the event it sends
    // at the same moment.)
    void accessibleDescriptionsFollowChanges()
    {
        Lab lab;
        VectorHandle *green = lab.window->handle(0);
        QSignalSpy announced(green, &VectorHandle::announced);
        QCOMPARE(QAccessible::queryAccessibleInterface(green)->text(QAccessible::Name),
                 QString("Green vector"));
        QCOMPARE(lab.description(0),
                 QString("Green vector, magnitude 3.00, direction 0.00 degrees"));

        green->setFocus();
        QTest::keyClick(green, Qt::Key_Left, Qt::ShiftModifier);
        const QString turned("Green vector, magnitude 3.00, direction 1.00 degrees");
        QCOMPARE(lab.description(0), turned);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.last().first().toString(), turned);

        lab.dragHead(0, labTip(VectorLab::origin, {4.5, -30}));
        QCOMPARE(lab.description(0),
                 QString("Green vector, magnitude 4.50, direction -30.00 degrees"));
        QCOMPARE(announced.last().first().toString(), lab.description(0));

        // A move of the shaft changes neither figure: nothing to announce.
        const int before = int(announced.count());
        const QPointF grab =
            VectorLab::origin + (lab.window->figure().tip(0) - VectorLab::origin) / 2;
        lab.drag(grab, grab - unitX);
        QVERIFY(lab.tail(0) != VectorLab::origin);
        QCOMPARE(announced.count(), before);

        lab.click("cmdAdd");
        QCOMPARE(lab.description(1),
                 QString("Blue vector, magnitude 2.00, direction 60.00 degrees"));
    }
};

QTEST_MAIN(VectorLabTest)
#include "tst_vectorlab.moc"
