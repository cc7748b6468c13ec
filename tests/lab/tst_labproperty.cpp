// The Vector Lab played by seeded sequences of what a student does (vectors added and removed,
// heads and shafts dragged with and without Shift, each arrangement, the components shown and
// hidden, vectors made negative, values typed, challenges started, the lab reset), looked at after
// every step in three window sizes: no mark enters the column of controls or any table, button,
// check box or heading; no movable text lies on an arrow, a head, another text, a table, a button
// or a check box; and every arc's label lies beside its arc.
#include "lab/LabValueBoxes.h"
#include "runtime/canvas/StageLabel.h"
#include "runtime/canvas/TextPlacement.h"
#include "runtime/program/WindowLook.h"
#include "support/LabDriver.h"
#include "support/StagePixels.h"

#include <QLineEdit>
#include <QRadioButton>
#include <random>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// How far from its arc an arc's label may lie, in twips.
constexpr double nearArc = 1100;
constexpr int steps = 100;

bool isArcLine(const QString &name)
{
    return name.endsWith(QLatin1String("Arc"));
}

// The value scale under the drawing: its ticks end on its numbers by design.
bool isScaleLine(const QString &name)
{
    return name == QLatin1String("Line1") || name == QLatin1String("Line2");
}

// The texts the lab moves with its drawing: the arcs' figures and the target's words.
bool isMovable(Stage &stage, const QWidget *widget)
{
    return stage.texts().isRequested(widget) || widget->objectName() == QLatin1String("lblTarget");
}

QString named(const QString &line, int index)
{
    return index < 0 ? line : QStringLiteral("%1(%2)").arg(line).arg(index);
}

// What lies on what in the lab as it is shown now; empty when nothing does.
QStringList faults(VectorLab &lab)
{
    Stage &stage = lab.stage();
    QStringList found;
    std::vector<const QWidget *> texts;
    std::vector<const QWidget *> readable;
    for (const QWidget *widget : stage.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!widget->isVisible())
            continue;
        if (isMovable(stage, widget))
            texts.push_back(widget);
        else if (isReadable(widget))
            readable.push_back(widget);
    }
    // The column's own face is one of the readable widgets: a mark on it is in the column.
    for (const auto &[line, index] : stage.lineNames()) {
        const StageLine &drawn = stage.line(line, index).get();
        if (!drawn.visible || paintLayer(drawn) == StageLayer::Face || isScaleLine(line))
            continue;
        for (const QWidget *widget : readable) {
            if (lineEnters(stage, drawn, widget->geometry()))
                found << named(line, index) + QStringLiteral(" on ") + widget->objectName();
        }
    }
    for (const QWidget *text : texts) {
        const QRect box = text->geometry();
        const QString name = text->objectName();
        if (!stage.rect().contains(box))
            found << name + QStringLiteral(" off the stage");
        for (const std::vector<const QWidget *> &others : {readable, texts}) {
            for (const QWidget *other : others) {
                if (other != text && other->geometry().intersects(box))
                    found << name + QStringLiteral(" on ") + other->objectName();
            }
        }
        // Arrows and heads, the target's outline among them; an arc's own figure sits by it.
        for (const auto &[line, index] : stage.lineNames()) {
            const StageLine &drawn = stage.line(line, index).get();
            if (drawn.visible && paintLayer(drawn) == StageLayer::Construction &&
                !isArcLine(line) && lineEnters(stage, drawn, box))
                found << name + QStringLiteral(" on ") + named(line, index);
        }
        if (!name.endsWith(QLatin1String("ArcLabel")))
            continue;
        const QString arc = name.chopped(int(qstrlen("Label")));
        double nearest = std::numeric_limits<double>::max();
        for (int index = 0; stage.hasLine(arc, index); ++index) {
            const LineRef piece = stage.line(arc, index);
            if (!piece.visible())
                continue;
            for (const QPointF end : {piece.p1(), piece.p2()})
                nearest = std::min(nearest, distanceTo(QRectF(box), stage.toPixels(end)));
        }
        if (nearest > nearArc * stage.pixelsPerTwip())
            found << QStringLiteral("%1 %2 px from its arc").arg(name).arg(nearest);
    }
    return found;
}

// A student's next move, picked by the seeded generator, and what it was in words.
class Student
{
public:
    Student(Lab &lab, std::uint32_t seed) : lab_(lab), random_(seed) {}

    QString act()
    {
        VectorLab &window = *lab_.window;
        const int count = window.figure().count();
        const int index = pick(0, count - 1);
        const Qt::KeyboardModifiers keys = pick(0, 2) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        const QString shift = keys == Qt::ShiftModifier ? QStringLiteral(" with Shift") : QString();
        switch (pick(0, 11)) {
        case 0:
            lab_.click("cmdAdd");
            return QStringLiteral("add");
        case 1:
            lab_.click("cmdRemove");
            return QStringLiteral("remove");
        case 2:
        case 3:
        case 4: {
            // Anywhere on the stage, the column and the edges included.
            const QPointF to(pick(0, 11880), pick(0, 7785));
            lab_.dragHead(index, to, keys);
            return QStringLiteral("head %1 to (%2, %3)%4")
                .arg(index)
                .arg(to.x())
                .arg(to.y())
                .arg(shift);
        }
        case 5:
        case 6: {
            const QPointF tail = window.shownTail(index);
            const QPointF grab = tail + (window.figure().tip(index) - tail) * 0.5;
            const QPointF by(pick(-6000, 6000), pick(-4000, 4000));
            lab_.drag(grab, grab + by, keys);
            return QStringLiteral("shaft %1 by (%2, %3)%4")
                .arg(index)
                .arg(by.x())
                .arg(by.y())
                .arg(shift);
        }
        case 7: {
            const std::array names{"optHeadToTail", "optParallelogram", "optTailsTogether"};
            const char *name = names[std::size_t(pick(0, 2))];
            lab_.control<QRadioButton>(name)->click();
            window.finishSlide();
            return QString::fromLatin1(name);
        }
        case 8:
            lab_.componentsBox()->click();
            return QStringLiteral("components %1").arg(lab_.componentsBox()->isChecked());
        case 9:
            window.handle(index)->setFocus();
            window.valueBoxes().negateChoice()->click();
            return QStringLiteral("negative %1").arg(index);
        case 10: {
            window.handle(index)->setFocus();
            LabValueBoxes &boxes = window.valueBoxes();
            const bool xy = pick(0, 1) == 1;
            if (boxes.xyChoice()->isChecked() != xy)
                boxes.xyChoice()->click();
            const QString first =
                xy ? QString::number(pick(-150, 150) / 10.0) : QString::number(pick(0, 200) / 10.0);
            const QString second =
                xy ? QString::number(pick(-150, 150) / 10.0) : QString::number(pick(-360, 360));
            boxes.firstBox()->setText(first);
            boxes.secondBox()->setText(second);
            QTest::keyClick(boxes.secondBox(), Qt::Key_Return);
            return QStringLiteral("typed %1 %2, %3%4")
                .arg(index)
                .arg(first, second, xy ? QStringLiteral(" as x and y") : QString());
        }
        default:
            if (pick(0, 3) == 0) {
                lab_.click("cmdReset");
                return QStringLiteral("reset");
            }
            lab_.click("cmdChallenge");
            return QStringLiteral("challenge");
        }
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    Lab &lab_;
    std::mt19937 random_;
};

} // namespace

class LabPropertyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void nothingLiesOnTheControlsOrOnEachOther_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("seed");
        int seed = 0;
        for (const QSize size : {QSize(1600, 1000), QSize(1024, 768), QSize(800, 600)}) {
            for (int run = 0; run < 3; ++run) {
                ++seed;
                QTest::addRow("%dx%d, seed %d", size.width(), size.height(), seed) << size << seed;
            }
        }
    }
    void nothingLiesOnTheControlsOrOnEachOther()
    {
        QFETCH(QSize, size);
        QFETCH(int, seed);
        Lab lab{std::uint64_t(seed)};
        lab.window->resize(size);
        QCoreApplication::sendPostedEvents();
        // Opened as the lab opens, then three vectors with their components: the figures of
        // every table in use.
        QStringList done{QStringLiteral("opened")};
        const auto found = [&] {
            lab.window->finishSlide();
            QCoreApplication::sendPostedEvents();
            const QStringList faultsNow = faults(*lab.window);
            // What was found first: a long report is cut short. The steps that led to it are
            // the seed's; the last few say what was going on.
            return faultsNow.isEmpty()
                       ? QString()
                       : faultsNow.join(QStringLiteral("; ")) +
                             QStringLiteral(" after step %1: ").arg(done.size() - 1) +
                             done.mid(std::max(0, int(done.size()) - 6)).join(QStringLiteral(", "));
        };
        QVERIFY2(found().isEmpty(), qPrintable(found()));
        lab.click("cmdAdd");
        lab.click("cmdAdd");
        lab.componentsBox()->setChecked(true);
        done << QStringLiteral("three vectors with components");
        QVERIFY2(found().isEmpty(), qPrintable(found()));
        Student student(lab, std::uint32_t(seed));
        for (int step = 0; step < steps; ++step) {
            done << student.act();
            const QString report = found();
            QVERIFY2(report.isEmpty(), qPrintable(report));
        }
    }
};

QTEST_MAIN(LabPropertyTest)
#include "tst_labproperty.moc"
