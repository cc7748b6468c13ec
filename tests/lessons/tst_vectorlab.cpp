#include "lessons/LabPointer.h"
#include "lessons/MultipleVectorsLesson.h"
#include "lessons/VectorHandle.h"
#include "lessons/VectorLab.h"
#include "runtime/stage/WindowLook.h"
#include "support/TestServices.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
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

// The lab at the reference scale (15 twips to the pixel), driven through its pointer, keys and
// buttons.
struct Lab
{
    explicit Lab(std::uint64_t seed = 1)
        : services(seed), window(std::make_unique<VectorLab>(services.services))
    {
        window->resize(window->sizeHint());
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    QPoint at(QPointF twips) const
    {
        Stage &stage = window->stage();
        return window->pointer()->mapFrom(&stage, stage.toPixels(twips).toPoint());
    }
    void press(QPointF twips, Qt::KeyboardModifiers keys = {}) const
    {
        QTest::mousePress(window->pointer(), Qt::LeftButton, keys, at(twips));
    }
    void move(QPointF twips, Qt::KeyboardModifiers keys = {}) const
    {
        if (keys == Qt::NoModifier)
            QTest::mouseMove(window->pointer(), at(twips));
        else
            QTest::mouseEvent(QTest::MouseMove, window->pointer(), Qt::NoButton, keys, at(twips));
    }
    void release(QPointF twips, Qt::KeyboardModifiers keys = {}) const
    {
        QTest::mouseRelease(window->pointer(), Qt::LeftButton, keys, at(twips));
    }
    // Takes hold at `from`, passes half way, lets go at `to`.
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers keys = {}) const
    {
        press(from, keys);
        move((from + to) / 2, keys);
        move(to, keys);
        release(to, keys);
    }
    void dragHead(int index, QPointF to, Qt::KeyboardModifiers keys = {}) const
    {
        drag(window->figure().tip(index), to, keys);
    }
    // Sets a vector by dragging its head exactly where that value ends.
    void set(int index, Polar value) const
    {
        dragHead(index, labTip(window->figure().vectors()[std::size_t(index)].tail, value));
    }
    Polar value(int index) const { return window->figure().vectors()[std::size_t(index)].value; }
    QPointF tail(int index) const { return window->figure().vectors()[std::size_t(index)].tail; }
    template <typename Control> Control *control(const char *name) const
    {
        return window->findChild<Control *>(QString::fromLatin1(name));
    }
    void click(const char *name) const { control<QPushButton>(name)->click(); }
    // The last row of a table column: the red resultant's.
    QString redRow(const char *column) const
    {
        return control<StageLabel>(column)->caption().split(QStringLiteral("\r\n")).last();
    }
    QCheckBox *componentsBox() const { return control<QCheckBox>("chkComponents"); }
    // The rows of a components table column, without its heading.
    QStringList componentRows(const StageLabel *column) const
    {
        return column->caption().split(QStringLiteral("\r\n")).mid(1);
    }
    QString description(int index) const
    {
        return QAccessible::queryAccessibleInterface(window->handle(index))
            ->text(QAccessible::Description);
    }

    TestServices services;
    std::unique_ptr<VectorLab> window;
};

constexpr QPointF unitX{twipsPerUnit, 0};
constexpr QPointF unitUp{0, -twipsPerUnit};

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
        QCOMPARE(lab.redRow("Label3"), QString(" 3.00"));
        QCOMPARE(lab.redRow("Label4"), QString(" 0.00"));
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
        QCOMPARE(lab.redRow("Label3"), QLatin1Char(' ') + twoDecimals(value.magnitude));
        QVERIFY(lab.window->handle(0)->hasFocus());
    }

    // The shaft moves the vector without turning it or changing the sum.
    void shaftDragMovesWithoutTurning_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPointF>("moved"); // where the tail ends up, from where it was
        QTest::newRow("to the half-unit grid") << false << QPointF(1000, -500);
        QTest::newRow("freely with Shift") << true << QPointF(1100, -400);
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
        lab.drag(grab, grab + QPointF(1100, -400), shift ? Qt::ShiftModifier : Qt::NoModifier);
        const QPointF tail = lab.tail(0) - VectorLab::origin;
        QVERIFY2(std::hypot(tail.x() - moved.x(), tail.y() - moved.y()) <= (shift ? 15 : 0),
                 QByteArray::number(tail.x()) + ", " + QByteArray::number(tail.y()));
        QCOMPARE(lab.value(0).magnitude, green.magnitude);
        QCOMPARE(lab.value(0).degrees, green.degrees);
        QCOMPARE(lab.tail(1), blueTail);
        QCOMPARE(lab.window->arrow(0).shaft().p1(), lab.tail(0));
        QCOMPARE(lab.redRow("Label3"), QString(" 4.36"));
        QCOMPARE(lab.redRow("Label4"), QString(" 23.41"));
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
        QCOMPARE(lab.redRow("Label3"), QString(" 0.00"));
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
        QCOMPARE(lab.redRow("Label4"), QString("-175.00"));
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
        QCOMPARE(lab.redRow("Label3"), magnitude);
        QCOMPARE(lab.redRow("Label4"), direction);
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
            QVERIFY(mine->isVisible());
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

    // With no sum shown there is no red arc; a vector of no length has no arc.
    void arcsComeAndGoWithWhatTheyMeasure()
    {
        Lab lab;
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
        QTest::newRow("fourth, three vectors") << Polar{2, -30} << Polar{3.5, -75} << Polar{1, 45};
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
            QCOMPARE(xs[qsizetype(row)], ComponentText(values[row].magnitude * std::cos(radians)));
            QCOMPARE(ys[qsizetype(row)], ComponentText(values[row].magnitude * std::sin(radians)));
        }
        const double x = xs.last().toDouble();
        const double y = ys.last().toDouble();
        QVERIFY(std::abs(std::hypot(x, y) - lab.redRow("Label3").toDouble()) < 0.015);
        QVERIFY(std::abs(std::atan2(y, x) * 180 / std::numbers::pi -
                         lab.redRow("Label4").toDouble()) < 0.5);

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
        QCOMPARE(lab.redRow("Label3"), QString(" "));
        // Head to tail again: Blue goes back onto Green's head and the sum is drawn.
        lab.control<QRadioButton>("optHeadToTail")->click();
        QCOMPARE(lab.tail(1), lab.window->figure().tip(0));
        QVERIFY(lab.window->resultant().head().visible());
        QCOMPARE(lab.redRow("Label3"), QString(" 4.36"));
    }

    void challengeIsReachedAndReported()
    {
        Lab lab(7);
        lab.click("cmdChallenge");
        const std::optional<Polar> target = lab.window->target();
        QVERIFY(target);
        QVERIFY(target->magnitude >= 1 && target->magnitude <= 10);
        QVERIFY(std::fmod(target->degrees, 15) == 0); // from the angle table
        auto *report = lab.control<StageLabel>("lblChallenge");
        QVERIFY(report->isVisible());
        QVERIFY2(report->caption().contains(twoDecimals(target->magnitude)),
                 qPrintable(report->caption()));
        QVERIFY(!report->caption().startsWith("Reached"));

        // Two vectors that sum to the target: Green along it, Blue lengthening it.
        lab.set(0, {target->magnitude - 1, target->degrees});
        QVERIFY(lab.window->target());
        lab.click("cmdAdd");
        lab.set(1, {1, target->degrees});
        QVERIFY(!lab.window->target());
        QVERIFY2(report->caption().startsWith("Reached"), qPrintable(report->caption()));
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
        QCOMPARE(VectorLab::reaches({magnitude, degrees}, {5, 179}), reached);
    }

    // The widest figures the table shows keep the layout's text size, so no row slides off
    // its rules.
    void tableKeepsItsTextSizeWithTheWidestFigures()
    {
        Lab lab;
        lab.set(0, {10.5, 180});
        lab.window->handle(0)->setFocus();
        QTest::keyClick(lab.window->handle(0), Qt::Key_Left);
        QCOMPARE(lab.redRow("Label3"), QString(" 10.50"));
        QCOMPARE(lab.redRow("Label4"), QString("-175.00"));
        for (const QSize size : {QSize(1600, 1000), QSize(1024, 690), QSize(800, 520)}) {
            lab.window->resize(size);
            QCoreApplication::sendPostedEvents();
            const int layoutSize =
                stageFont(FontSpec{}, lab.window->stage().pixelsPerTwip()).pixelSize();
            for (const char *column : {"Label2", "Label3", "Label4"}) {
                QVERIFY2(lab.control<StageLabel>(column)->font().pixelSize() == layoutSize, column);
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
        lab.drag(grab, grab + unitX);
        QVERIFY(lab.tail(0) != VectorLab::origin);
        QCOMPARE(announced.count(), before);

        lab.click("cmdAdd");
        QCOMPARE(lab.description(1),
                 QString("Blue vector, magnitude 2.00, direction 60.00 degrees"));
    }
};

QTEST_MAIN(VectorLabTest)
#include "tst_vectorlab.moc"
