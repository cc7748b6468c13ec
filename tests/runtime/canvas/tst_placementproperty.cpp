// Every vector window, played to the end of many seeded problems and answers (off the scale
// and in every direction among them), looked at in three window sizes: no movable text lies on an
// arrow, a head, another text, a table, a heading, a caption, a button or a check box; every
// arc's label lies beside its arc with no mark between them; and the student's answer stays in
// the drawing, its label beside it at full size.
#include "runtime/canvas/TextPlacement.h"
#include "runtime/exercise/StageWindow.h"
#include "shell/WindowCatalog.h"
#include "support/DrawingAreas.h"
#include "support/TestServices.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

const std::array<QSize, 3> sizes{QSize(1600, 1000), QSize(1024, 768), QSize(800, 600)};
// How far from its arc an arc's label may lie, in twips.
constexpr double nearArc = 1100;
// How far from the student's answer its label may lie, in twips: an answer cut short in a crowded
// drawing may have no room beside its shaft nearer than this.
constexpr double nearAnswer = 1650;

bool isArcLine(const QString &name)
{
    return name.endsWith(QLatin1String("Arc"));
}

bool hasWords(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return !label || !label->text().trimmed().isEmpty();
}

// Whether the segments a-b and c-d cross (or touch).
bool crosses(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const auto side = [](QPointF from, QPointF to, QPointF point) {
        const double turn = (to.x() - from.x()) * (point.y() - from.y()) -
                            (to.y() - from.y()) * (point.x() - from.x());
        return (turn > 0) - (turn < 0);
    };
    return side(a, b, c) * side(a, b, d) <= 0 && side(c, d, a) * side(c, d, b) <= 0;
}

// A mark of the figure: an arrow's shaft or head, the student's answer among them.
bool isFigureMark(const QString &name, const StageLine &line)
{
    return line.visible && paintLayer(line) != StageLayer::Guide &&
           paintLayer(line) != StageLayer::Face && !isArcLine(name);
}

double distance(const QRectF &box, QPointF point)
{
    const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return std::hypot(dx, dy);
}

struct Window
{
    testing::TestServices services;
    std::unique_ptr<StageWindow> window;

    Window(const QString &name, std::uint64_t seed, bool components) : services(seed)
    {
        services.services.showComponents = components;
        window.reset(static_cast<StageWindow *>(makeStageWindow(name, services.services)));
        window->show();
    }
    Stage &stage() const { return window->stage(); }
    QPushButton *button(const QString &text) const
    {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->text() == text && button->isVisible())
                return button;
        }
        return nullptr;
    }
    void run(const QString &text)
    {
        button(text)->click();
        services.clock.runUntilIdle();
    }
    // A new problem, its arcs drawn before the student answers.
    void newProblem() { run(QStringLiteral("New Problem")); }
    void answer(const QString &magnitude, const QString &degrees)
    {
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            if (box->accessibleName() == QStringLiteral("Your resultant magnitude"))
                box->setText(magnitude);
            if (box->accessibleName() == QStringLiteral("Your resultant angle in degrees"))
                box->setText(degrees);
        }
        run(QStringLiteral("Check Answer"));
    }
};

// What covers what on the stage as it is shown now; empty when nothing does.
QStringList faults(Stage &stage, bool readAcross)
{
    QStringList found;
    const QList<QWidget *> widgets = stage.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    std::vector<const QWidget *> movable;
    for (const QWidget *widget : widgets) {
        if (widget->isVisible() && (stage.texts().isRequested(widget) ||
                                    widget->objectName() == QLatin1String("Feedback")))
            movable.push_back(widget);
    }
    for (const QWidget *text : movable) {
        const QRect box = text->geometry();
        const QString name = text->objectName();
        if (!stage.rect().contains(box))
            found << name + QStringLiteral(" off the stage");
        for (const QWidget *other : widgets) {
            if (other == text || !other->isVisible() || !isReadable(other))
                continue;
            // The feedback line is its answer table's last line, on the table's own face.
            if (name == QLatin1String("Feedback") && !hasWords(other))
                continue;
            if (other->geometry().intersects(box))
                found << name + QLatin1Char('/') + other->objectName();
        }
        for (const auto &[line, index] : stage.lineNames()) {
            const StageLine &drawn = stage.line(line, index).get();
            if (!drawn.visible || paintLayer(drawn) == StageLayer::Guide ||
                paintLayer(drawn) == StageLayer::Face || isArcLine(line))
                continue;
            // The feedback line lies above the drawing, a box of its own.
            if (name == QLatin1String("Feedback"))
                continue;
            if (lineEnters(stage, drawn, box))
                found << QStringLiteral("%1 (%2, %3, %4 x %5)/%6(%7)")
                             .arg(name)
                             .arg(box.x())
                             .arg(box.y())
                             .arg(box.width())
                             .arg(box.height())
                             .arg(line)
                             .arg(index);
        }
        if (!name.endsWith(QLatin1String("ArcLabel")))
            continue;
        const QString arc = name.chopped(int(qstrlen("Label")));
        double nearest = std::numeric_limits<double>::max();
        for (int index = 0; stage.hasLine(arc, index); ++index) {
            for (const QPointF end : {stage.line(arc, index).p1(), stage.line(arc, index).p2()})
                nearest = std::min(nearest, distance(QRectF(box), stage.toPixels(end)));
        }
        if (nearest > nearArc * stage.pixelsPerTwip())
            found << QStringLiteral("%1 %2 px from its arc").arg(name).arg(nearest);
        if (!readAcross)
            continue;
        // Read from its arc to its middle, the label crosses no mark: it is on the arc's side
        // of every shaft. The arc's end pieces touch the shafts it spans and are not read from.
        if (!stage.line(arc, 0).visible())
            continue;
        const QPointF middle = QRectF(box).center();
        QPointF from;
        double closest = std::numeric_limits<double>::max();
        for (int index = 1; stage.hasLine(arc, index + 1); ++index) {
            const QPointF at = stage.toPixels(stage.line(arc, index).p2());
            const double apart = std::hypot(at.x() - middle.x(), at.y() - middle.y());
            if (apart < closest) {
                closest = apart;
                from = at;
            }
        }
        for (const auto &[line, index] : stage.lineNames()) {
            const StageLine &drawn = stage.line(line, index).get();
            if (isFigureMark(line, drawn) && drawn.p1 != drawn.p2 &&
                crosses(from, middle, stage.toPixels(drawn.p1), stage.toPixels(drawn.p2)))
                found << QStringLiteral("%1 across %2(%3) from its arc").arg(name, line).arg(index);
        }
    }
    return found;
}

// Where the student's answer leaves the drawing, or its label lies far from it or shrunk.
QStringList studentFaults(Stage &stage)
{
    QStringList found;
    const QString arrow = QStringLiteral("StudentArrow");
    std::vector<StageLine> drawn;
    for (int index = 0; stage.hasLine(arrow, index); ++index) {
        if (stage.line(arrow, index).visible())
            drawn.push_back(stage.line(arrow, index).get());
    }
    if (drawn.empty())
        return found;
    found << answerOutsideTheDrawing(stage);
    const QWidget *label = stage.findChild<QWidget *>(QStringLiteral("studentLabel"));
    if (!label->isVisible())
        return found << QStringLiteral("the answer with no label");
    double nearest = std::numeric_limits<double>::max();
    for (const StageLine &line : drawn) {
        const QPointF from = stage.toPixels(line.p1);
        const QPointF to = stage.toPixels(line.p2);
        for (int step = 0; step <= 20; ++step)
            nearest = std::min(
                nearest, distance(QRectF(label->geometry()), from + (to - from) * (step / 20.0)));
    }
    if (nearest > nearAnswer * stage.pixelsPerTwip())
        found << QStringLiteral("the answer's label %1 px from it").arg(nearest);
    const int full =
        stageFont({QStringLiteral("MS Sans Serif"), 8.25, true}, stage.pixelsPerTwip()).pixelSize();
    if (label->font().pixelSize() < full)
        found << QStringLiteral("the answer's label at %1 px, not %2")
                     .arg(label->font().pixelSize())
                     .arg(full);
    return found;
}

// The faults in every size of the window, the size named with each. `readAcross`: whether an
// arc's label must lie on its arc's side of every shaft, as it must while only the given vectors
// are drawn.
QStringList faultsAtEverySize(Window &w, bool readAcross)
{
    QStringList found;
    for (const QSize size : sizes) {
        w.window->resize(size);
        // What happens before the next frame is painted.
        QCoreApplication::sendPostedEvents();
        for (const QString &fault : faults(w.stage(), readAcross) + studentFaults(w.stage()))
            found << QStringLiteral("%1x%2 %3").arg(size.width()).arg(size.height()).arg(fault);
    }
    return found;
}

} // namespace

class PlacementPropertyTest : public QObject
{
    Q_OBJECT

private slots:
    void selfTestsAfterEveryCheck_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("components");
        for (const char *window :
             {"frmVector3AT", "frmVector5AT", "frmVector1T", "frmVector2AT", "frmVector2BT"}) {
            QTest::addRow("%s", window) << window << false;
            QTest::addRow("%s with components", window) << window << true;
        }
    }
    void selfTestsAfterEveryCheck()
    {
        QFETCH(QString, window);
        QFETCH(bool, components);
        Window w(window, components ? 7 : 3, components);
        // 100 problems each way: right answers, wrong ones in every direction, either sign,
        // and answers far beyond the stage.
        for (int problem = 0; problem < 100; ++problem) {
            QString magnitude = QString::number(0.5 + (problem * 7) % 19);
            if (problem % 10 == 3)
                magnitude = QStringLiteral("25");
            if (problem % 10 == 7)
                magnitude = QStringLiteral("1e6");
            if (problem % 10 == 9)
                magnitude = QStringLiteral("1e308");
            const QString degrees = QString::number((problem * 37) % 720 - 360);
            w.newProblem();
            QStringList found = faultsAtEverySize(w, true);
            w.answer(magnitude, degrees);
            found += faultsAtEverySize(w, false);
            QVERIFY2(found.isEmpty(),
                     qPrintable(QStringLiteral("problem %1 (%2 at %3): %4")
                                    .arg(problem)
                                    .arg(magnitude, degrees, found.join(QStringLiteral(", ")))));
        }
    }

    void lessonsAtTheirEnd_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *window :
             {"frmVector3A", "frmVector5A", "frmVector1", "frmVector2A", "frmVector2B"})
            QTest::addRow("%s", window) << window;
    }
    void lessonsAtTheirEnd()
    {
        QFETCH(QString, window);
        for (const bool components : {false, true}) {
            Window w(window, 11, components);
            for (int run = 0; run < 6; ++run) {
                w.run(QStringLiteral("Start"));
                const QStringList found = faultsAtEverySize(w, false);
                QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("run %1: %2")
                                                         .arg(run)
                                                         .arg(found.join(QStringLiteral(", ")))));
            }
        }
    }
};

QTEST_MAIN(PlacementPropertyTest)
#include "tst_placementproperty.moc"
