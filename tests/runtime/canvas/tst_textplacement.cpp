#include "runtime/canvas/AngleArc.h"
#include "runtime/canvas/Arrow.h"
#include "runtime/canvas/LineOverlap.h"
#include "runtime/canvas/TextPlacement.h"
#include "runtime/exercise/StageWindow.h"
#include "shell/WindowCatalog.h"
#include "support/TestServices.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <numbers>

using namespace quorvane;

namespace {

constexpr QSize referenceSize(792, 519);

// A bare stage with an arrow, a guide and a button, shown at the reference scale.
struct Scene
{
    Stage stage{{11880, 7785}, colours::peach};

    Scene()
    {
        stage.addButton(QStringLiteral("button"), {3000, 2400, 1500, 500},
                        QStringLiteral("New Problem"));
        stage.addLine(QStringLiteral("shaft"), {{1500, 4000}, {6000, 4000}, colours::blue, 4});
        stage.addLine(QStringLiteral("guide"),
                      {{1500, 3000}, {6000, 3000}, colours::black, 1, Qt::DotLine});
        stage.resize(referenceSize);
        stage.show();
    }
    StageLabel *label(const QString &name, const QString &text)
    {
        StageLabel *label = stage.addLabel(name, {0, 0, 600, 240}, text);
        label->setWordWrap(false);
        return label;
    }
};

TextRequest near(QPointF anchor, double degrees)
{
    TextRequest request;
    request.anchor = anchor;
    request.degrees = degrees;
    return request;
}

double pixelsFromCentre(const Stage &stage, QPointF centre, QPoint point)
{
    const QPointF from = stage.toPixels(centre);
    return std::hypot(point.x() - from.x(), point.y() - from.y());
}

} // namespace

class TextPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    // Two texts that want the same place: where they land does not depend on which asked first.
    void theOrderOfAskingChangesNothing()
    {
        std::array<std::pair<QRect, QRect>, 2> results;
        for (const bool firstFirst : {true, false}) {
            Scene scene;
            StageLabel *first = scene.label(QStringLiteral("first"), QStringLiteral("60°"));
            StageLabel *second =
                scene.label(QStringLiteral("second"), QStringLiteral("Your answer"));
            const TextRequest a = near({3500, 3900}, 90);
            const TextRequest b = near({3600, 3900}, 90);
            if (firstFirst) {
                scene.stage.texts().request(*first, a);
                scene.stage.texts().request(*second, b);
            } else {
                scene.stage.texts().request(*second, b);
                scene.stage.texts().request(*first, a);
            }
            results[firstFirst ? 0 : 1] = {first->geometry(), second->geometry()};
            QVERIFY(!first->geometry().intersects(second->geometry()));
        }
        QCOMPARE(results[0], results[1]);
    }

    // Texts keep off arrows and buttons, and off guides while there is room, and follow their
    // marks once the frame is drawn.
    void textsKeepClearOfMarksAndFollowThem_data()
    {
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<double>("degrees");
        QTest::newRow("on the arrow") << QPointF(3000, 4000) << 0.0;
        QTest::newRow("on the guide") << QPointF(3000, 3000) << 0.0;
        QTest::newRow("under the button") << QPointF(3500, 2600) << 90.0;
    }
    void textsKeepClearOfMarksAndFollowThem()
    {
        QFETCH(QPointF, anchor);
        QFETCH(double, degrees);
        Scene scene;
        StageLabel *label = scene.label(QStringLiteral("text"), QStringLiteral("Your answer"));
        scene.stage.texts().request(*label, near(anchor, degrees));
        const auto clearOfAll = [&] {
            const QRect box = label->geometry();
            const double y = scene.stage.toPixels(QPointF(0, 4000)).y();
            const double guideY = scene.stage.toPixels(QPointF(0, 3000)).y();
            return !box.intersects(scene.stage.findChild<QWidget *>("button")->geometry()) &&
                   !(box.top() <= y + 3 && box.bottom() >= y - 3) &&
                   !(box.top() <= guideY + 2 && box.bottom() >= guideY - 2);
        };
        QVERIFY2(clearOfAll(), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                              .arg(label->x())
                                              .arg(label->y())
                                              .arg(label->width())
                                              .arg(label->height())));
        // The arrow moves under the label: before the next frame, the label moves off it.
        const QRect before = label->geometry();
        const double twipsY =
            (before.center().y() - scene.stage.grid().offset().y()) / scene.stage.pixelsPerTwip();
        scene.stage.line(QStringLiteral("shaft")).setEnds({1500, twipsY}, {6000, twipsY});
        QCoreApplication::sendPostedEvents();
        const QRect after = label->geometry();
        QVERIFY(after != before);
        const double shaftY = scene.stage.toPixels(QPointF(0, twipsY)).y();
        QVERIFY(!(after.top() <= shaftY + 3 && after.bottom() >= shaftY - 3));
    }

    // Boxed in by arrows so that only a small place is left: the text takes its smallest size
    // there rather than lie on a guide.
    void aTextShrinksBeforeItCoversAGuide()
    {
        Stage stage({11880, 7785}, colours::peach);
        // Above, a band wide enough for the text at its full size, but with a guide along its
        // middle; below, a pocket between two arrows where only the smallest size fits.
        stage.addLabel(QStringLiteral("above"), {0, 0, 11880, 2600}, QStringLiteral("x"), {},
                       colours::white);
        stage.addLine(QStringLiteral("guide"),
                      {{0, 2800}, {11880, 2800}, colours::black, 1, Qt::DotLine});
        for (const double y : {3000.0, 3240.0})
            stage.addLine(QStringLiteral("wall%1").arg(y), {{0, y}, {11880, y}, colours::blue, 1});
        stage.addLabel(QStringLiteral("below"), {0, 3260, 11880, 4525}, QStringLiteral("x"), {},
                       colours::white);
        stage.resize(referenceSize);
        stage.show();
        StageLabel *label =
            stage.addLabel(QStringLiteral("text"), {0, 0, 600, 240}, QStringLiteral("Your answer"));
        label->setWordWrap(false);
        stage.texts().request(*label, near({5000, 2800}, 0));
        const QRect box = label->geometry();
        QVERIFY2(box.top() > stage.toPixels(QPointF(0, 3000)).y() &&
                     box.bottom() < stage.toPixels(QPointF(0, 3240)).y(),
                 qPrintable(QStringLiteral("%1..%2").arg(box.top()).arg(box.bottom())));
        QVERIFY(label->font().pixelSize() < stageFont({}, stage.pixelsPerTwip()).pixelSize());
    }

    // An arc reads as an angle: never smaller than its figure, its figure just outside it near
    // its bisector, and an arc that would lie on another about the same point drawn further out.
    void arcsReadAsAngles_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("sweep");
        QTest::newRow("tiny, up") << 40.0 << 0.0 << 61.2;
        QTest::newRow("large, clockwise") << 900.0 << 90.0 << -45.0;
        QTest::newRow("half turn") << 600.0 << 0.0 << 180.0;
        QTest::newRow("narrow") << 500.0 << 30.0 << 8.0;
    }
    void arcsReadAsAngles()
    {
        QFETCH(double, radius);
        QFETCH(double, from);
        QFETCH(double, sweep);
        Stage stage({11880, 7785}, colours::peach);
        AngleArc first(stage, QStringLiteral("FirstArc"));
        AngleArc second(stage, QStringLiteral("SecondArc"));
        stage.resize(referenceSize);
        stage.show();
        const QPointF centre(5000, 4000);
        first.show({centre, radius, from, sweep, colours::blue, DegreesText(sweep)});
        second.show({centre, radius, from, sweep, colours::yellow, DegreesText(sweep)});

        const QRect label = first.label()->geometry();
        const double drawn = first.radius() * stage.pixelsPerTwip();
        QVERIFY(drawn >= label.height());
        QVERIFY(std::abs(second.radius() - first.radius()) >= 150);
        // Outside the arc, and not far from it.
        const double nearest = std::min({pixelsFromCentre(stage, centre, label.topLeft()),
                                         pixelsFromCentre(stage, centre, label.topRight()),
                                         pixelsFromCentre(stage, centre, label.bottomLeft()),
                                         pixelsFromCentre(stage, centre, label.bottomRight()),
                                         pixelsFromCentre(stage, centre, label.center())});
        QVERIFY2(nearest >= drawn - 2, qPrintable(QString::number(nearest)));
        QVERIFY2(nearest <= drawn + 30, qPrintable(QString::number(nearest)));
        // Round the bisector: the label's middle lies within the arc's directions, or just
        // beyond a narrow arc's end.
        const QPointF middle = QPointF(label.center()) - stage.toPixels(centre);
        const double direction = std::atan2(-middle.y(), middle.x()) * 180 / std::numbers::pi;
        const double bisector = from + sweep / 2;
        const double off = std::remainder(direction - bisector, 360.0);
        QVERIFY2(std::abs(off) <= std::abs(sweep) / 2 + 45, qPrintable(QString::number(off)));
    }

    // Where two arrows lie on one line, the later is painted thinner; touching end to end, as a
    // shaft meets its head, or lying side by side, neither changes.
    void aLaterArrowAlongAnEarlierIsPaintedThinner_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<bool>("thinner");
        QTest::newRow("along it") << QPointF(1000, 500) << QPointF(3000, 500) << true;
        QTest::newRow("backwards along it") << QPointF(2500, 500) << QPointF(200, 500) << true;
        QTest::newRow("slanted, along it") << QPointF(500, 1000) << QPointF(1000, 2000) << true;
        QTest::newRow("end to end") << QPointF(4000, 500) << QPointF(5000, 500) << false;
        QTest::newRow("beside it") << QPointF(1000, 600) << QPointF(3000, 600) << false;
        QTest::newRow("across it") << QPointF(2000, 0) << QPointF(2000, 1000) << false;
    }
    void aLaterArrowAlongAnEarlierIsPaintedThinner()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(bool, thinner);
        const bool slanted = from.x() != to.x() && from.y() != to.y();
        const StageLine earlier{slanted ? QPointF(0, 0) : QPointF(0, 500),
                                slanted ? QPointF(2000, 4000) : QPointF(4000, 500), colours::green,
                                4};
        const std::vector<StageLine> lines{earlier, {from, to, colours::blue, 4}};
        const std::optional<double> width = widthOverEarlier(lines, 1);
        QCOMPARE(width.has_value(), thinner);
        if (width)
            QVERIFY(*width < 4);
        // The same colour hides nothing, and the earlier of the two is never changed.
        QVERIFY(!widthOverEarlier({earlier, {from, to, colours::green, 4}}, 1));
        QVERIFY(!widthOverEarlier(lines, 0));
    }

    // At the end of the Opposite Direction lesson and test, Blue lies along Green: both colours
    // are seen along the row.
    void oppositeArrowsShowBothColours_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("press");
        QTest::newRow("lesson") << "frmVector5A"
                                << "Start";
        QTest::newRow("test") << "frmVector5AT"
                              << "Check Answer";
    }
    void oppositeArrowsShowBothColours()
    {
        QFETCH(QString, window);
        QFETCH(QString, press);
        testing::TestServices services;
        std::unique_ptr<StageWindow> w(
            static_cast<StageWindow *>(makeStageWindow(window, services.services)));
        w->resize(1024, 768);
        w->show();
        const auto click = [&](const QString &text) {
            for (QPushButton *button : w->findChildren<QPushButton *>()) {
                if (button->text() == text && button->isVisible())
                    button->click();
            }
            services.clock.runUntilIdle();
        };
        if (press == QStringLiteral("Check Answer")) {
            click(QStringLiteral("New Problem"));
            for (QLineEdit *box : w->findChildren<QLineEdit *>()) {
                if (box->isEnabled() && box->isVisible())
                    box->setText(QStringLiteral("3"));
            }
        }
        click(press);
        Stage &stage = w->stage();
        const LineRef blue = stage.line(QStringLiteral("Line3"), 0);
        const LineRef green = stage.line(QStringLiteral("Line3"), 1);
        QVERIFY(blue.visible() && green.visible());
        QCOMPARE(blue.y1(), green.y1()); // one row: Blue over Green
        QCoreApplication::sendPostedEvents();
        const QImage image = stage.grab().toImage();
        const double from =
            std::max(std::min(blue.x1(), blue.x2()), std::min(green.x1(), green.x2()));
        const double to =
            std::min(std::max(blue.x1(), blue.x2()), std::max(green.x1(), green.x2()));
        QVERIFY(to - from > 200);
        int blueSeen = 0;
        int greenSeen = 0;
        for (double x = from + 30; x < to - 30; x += 15) {
            const QPoint at = stage.toPixels(QPointF(x, blue.y1())).toPoint();
            for (int dy = -6; dy <= 6; ++dy) {
                const QColor pixel = image.pixelColor(at + QPoint(0, dy));
                blueSeen += pixel == colours::blue ? 1 : 0;
                greenSeen += pixel == colours::green ? 1 : 0;
            }
        }
        QVERIFY2(blueSeen > 0 && greenSeen > 0,
                 qPrintable(QStringLiteral("blue %1, green %2").arg(blueSeen).arg(greenSeen)));
    }
};

QTEST_MAIN(TextPlacementTest)
#include "tst_textplacement.moc"
