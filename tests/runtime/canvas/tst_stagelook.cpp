#include "runtime/canvas/ShapeRef.h"
#include "runtime/canvas/StageText.h"
#include "runtime/exercise/CaptionBar.h"
#include "support/ProgramDriver.h"
#include "support/StageLook.h"

#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <cmath>
#include <map>
#include <optional>
#include <set>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

const QList<QSize> classroomSizes = {QSize(1600, 1000), QSize(1024, 768), QSize(800, 600)};
const QStringList vectorWindows = {"frmVector3A", "frmVector3AT", "frmVector5A", "frmVector5AT",
                                   "frmVector1",  "frmVector1T",  "frmVector2A", "frmVector2AT",
                                   "frmVector2B", "frmVector2BT"};
const QStringList selfTests = {"frmVector3AT", "frmVector5AT", "frmVector1T", "frmVector2AT",
                               "frmVector2BT"};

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
        if (line.visible() && line.width() == 1 && line.style() == Qt::SolidLine &&
            isStraight(line.p1(), line.p2()))
            rules.push_back(line);
    }
    return rules;
}

// The colours of the faces a mark can lie on: the stage's own and every shown panel's.
std::set<QRgb> faceColours(Stage &stage)
{
    std::set<QRgb> faces = {stage.palette().color(QPalette::Window).rgb()};
    for (const QLabel *label : stage.findChildren<QLabel *>()) {
        if (label->isVisible() && label->autoFillBackground())
            faces.insert(label->palette().color(QPalette::Window).rgb());
    }
    return faces;
}

// The visible lines of the stage above its panels: arrows, heads, guides, the student's answer.
std::vector<LineRef> drawnMarks(Stage &stage)
{
    std::vector<LineRef> marks;
    for (const auto &[name, index] : stage.lineNames()) {
        const LineRef line = stage.line(name, index);
        if (line.visible() && paintLayer(line.get()) != StageLayer::Face && line.p1() != line.p2())
            marks.push_back(line);
    }
    return marks;
}

// Where the buttons and text boxes lie, on top of everything drawn by design, `margin` wider.
QRegion controlsOnTop(const Stage &stage, int margin)
{
    QRegion onTop;
    for (const QWidget *widget : stage.findChildren<QWidget *>()) {
        if (widget->isVisible() &&
            (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPushButton *>(widget)))
            onTop += widget->geometry().adjusted(-margin, -margin, margin, margin);
    }
    return onTop;
}

// Where label text lies, `margin` wider: text is painted over every mark by design, with a halo
// that clears what lies under its glyphs, so a mark is not read there.
QRegion textOnTop(const Stage &stage, int margin)
{
    QRegion onTop;
    for (const StageLabel *label : stage.findChildren<StageLabel *>()) {
        if (label->isVisible() && !label->text().trimmed().isEmpty())
            onTop += labelTextArea(*label, stage.grid()).adjusted(-margin, -margin, margin, margin);
    }
    return onTop;
}

// Hides the marks while it lives, so what lies beneath them can be rendered.
class MarksHidden
{
public:
    explicit MarksHidden(Stage &stage) : marks_(drawnMarks(stage))
    {
        for (LineRef line : marks_)
            line.hide();
    }
    ~MarksHidden()
    {
        for (LineRef line : marks_)
            line.show();
    }
    MarksHidden(const MarksHidden &) = delete;
    MarksHidden &operator=(const MarksHidden &) = delete;

private:
    std::vector<LineRef> marks_;
};

// The pixels across a line at `fraction` of its length and `shift` pixels further along it,
// `reach` pixels to either side of it, each pixel once; empty where some lie off the picture.
std::vector<QColor> pixelsAcross(const QImage &image, const Stage &stage, const LineRef &line,
                                 double fraction, int reach, int shift = 0)
{
    const QPointF from = stage.grid().centre(line.p1());
    const QPointF to = stage.grid().centre(line.p2());
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    const QPointF unit = along / length;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF middle = from + along * fraction + unit * shift;
    std::vector<QColor> pixels;
    QPoint previous(-1, -1);
    for (double step = -reach; step <= reach; step += 0.5) {
        const QPoint at = (middle + normal * step).toPoint();
        if (!image.rect().contains(at))
            return {};
        if (at != previous)
            pixels.emplace_back(image.pixel(at));
        previous = at;
    }
    return pixels;
}

// Whether the mark across which `pixels` run reaches 3 : 1 against the face at both ends of
// the run. Measured only where both ends lie on one face (not on another mark, a button or a
// panel's edge) and the run crosses the mark.
std::optional<bool> readsAtThreeToOne(const std::vector<QColor> &pixels,
                                      const std::set<QRgb> &faces)
{
    if (pixels.empty() || pixels.front() != pixels.back() || !faces.contains(pixels.front().rgb()))
        return std::nullopt;
    const QColor face = pixels.front();
    double best = 1;
    for (const QColor &pixel : pixels)
        best = std::max(best, contrast(pixel, face));
    if (best < 1.1)
        return std::nullopt; // a gap between dots
    return best >= 3;
}

// The rows (or columns) of `area` in which at least 80 % of the pixels are not `face`: the
// rules of a table, and its frame.
std::vector<int> ruleRows(const QImage &image, const QRect &area, const QColor &face, bool rows)
{
    std::vector<int> found;
    const int outer = rows ? area.height() : area.width();
    const int inner = rows ? area.width() : area.height();
    for (int i = 0; i < outer; ++i) {
        int marked = 0;
        for (int j = 0; j < inner; ++j) {
            const QPoint at = rows ? QPoint(area.left() + j, area.top() + i)
                                   : QPoint(area.left() + i, area.top() + j);
            marked += QColor(image.pixel(at)) != face ? 1 : 0;
        }
        if (marked * 5 >= inner * 4)
            found.push_back((rows ? area.top() : area.left()) + i);
    }
    return found;
}

// The spaces between consecutive rules, as first and last pixel.
std::vector<std::pair<int, int>> spacesBetween(const std::vector<int> &rules)
{
    std::vector<std::pair<int, int>> spaces;
    for (std::size_t index = 0; index + 1 < rules.size(); ++index) {
        if (rules[index + 1] > rules[index] + 1)
            spaces.emplace_back(rules[index] + 1, rules[index + 1] - 1);
    }
    return spaces;
}

// The faces of the layouts, or a sans face about a tenth wider, for as long as it lives.
class SansFace
{
public:
    explicit SansFace(bool wider) : wider_(wider)
    {
        if (wider_)
            use({QStringLiteral("DejaVu Sans")});
    }
    ~SansFace()
    {
        if (wider_)
            use({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                 QStringLiteral("DejaVu Sans")});
    }
    SansFace(const SansFace &) = delete;
    SansFace &operator=(const SansFace &) = delete;

private:
    static void use(const QStringList &faces)
    {
        QFont::removeSubstitutions(QStringLiteral("MS Sans Serif"));
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), faces);
    }
    bool wider_;
};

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
        ProgramDriver program;
        LookedAt look(program, window, size);
        Stage &stage = look.stage();
        const QImage image = look.renderStage();
        const std::vector<double> ticks = tickPositions(stage);
        QCOMPARE(ticks.size(), std::size_t(21));
        for (int value = 0; value < 21; ++value) {
            const QString name = window == "frmVector5A" && value == 0
                                     ? QStringLiteral("Label3")
                                     : QStringLiteral("Label1(%1)").arg(value);
            const auto *number = stage.findChild<QLabel *>(name);
            const InkSpan text = inkColumns(image, number->geometry());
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
        const InkSpan axis = runThrough(image, pixelAt(stage, {6000, 6600}), true, Qt::black);
        const InkSpan first = runThrough(image, pixelAt(stage, {960, 6420}), true, Qt::black);
        const InkSpan last = runThrough(image, pixelAt(stage, {11040, 6420}), true, Qt::black);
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
        for (const InkSpan border : {left, right, top, bottom})
            QCOMPARE(border.length(), expected);

        const std::vector<LineRef> rules = tableRules(stage);
        QVERIFY(rules.size() >= 5);
        for (const LineRef &rule : rules) {
            const bool level = rule.y1() == rule.y2();
            const QPointF along = rule.p1() + (rule.p2() - rule.p1()) * 0.4;
            const QPoint at = pixelAt(stage, along);
            const InkSpan across = runThrough(image, at, !level, rule.colour());
            QCOMPARE(across.length(), expected);
            // Lines that meet leave no gap: the dark run goes on into the frame's border.
            const QPoint onRule =
                level ? QPoint(at.x(), across.first) : QPoint(across.first, at.y());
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
        const auto face = [](QLineEdit *box) {
            const QImage image = box->grab().toImage();
            return QColor(image.pixel(image.width() / 2, 3));
        };
        std::map<QString, QLineEdit *> boxes;
        // The answer table's boxes; hidden maintenance boxes are no student's concern.
        for (QLineEdit *box : look.window().findChildren<QLineEdit *>()) {
            if (!box->isHidden())
                boxes[box->objectName()] = box;
        }
        QVERIFY(boxes.size() == 6);

        look.playToEnd(QStringLiteral("7"));
        look.save();
        for (const auto &[name, box] : boxes) {
            QVERIFY(!box->text().isEmpty());
            const QImage image = box->grab().toImage();
            const QColor background = face(box);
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
    void stageStaysPutWhenACaptionComes()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        ProgramDriver program;
        LookedAt look(program, window, size);
        const auto *caption = look.window().findChild<QLabel *>("caption");
        const QRect before = look.stage().geometry();
        QVERIFY(caption->isHidden());
        QPushButton *first =
            look.button("Start") ? look.button("Start") : look.button("New Problem");
        first->click();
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
        for (const QColor &expected : {colours::blue, colours::red, colours::magenta})
            QVERIFY(colours.contains(expected.rgb()));
    }

    // Every arrow, head and guide reads at 3 : 1 or better against the face it lies on, while
    // a run shows its construction and after it: light colours keep a dark edge.
    void marksReadAtThreeToOne_data() { addWindowsAtSizes(vectorWindows); }
    void marksReadAtThreeToOne()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        ProgramDriver program;
        LookedAt look(program, window, size);
        Stage &stage = look.stage();
        int measured = 0;
        const auto measure = [&](const char *when) {
            const QImage image = look.renderStage();
            const std::set<QRgb> faces = faceColours(stage);
            const QRegion underText = textOnTop(stage, 2);
            for (const LineRef &line : drawnMarks(stage)) {
                const QPointF from = stage.grid().centre(line.p1());
                const QPointF to = stage.grid().centre(line.p2());
                // A piece of an arc a pixel or two long has no cross-section to read.
                if (std::hypot(to.x() - from.x(), to.y() - from.y()) < 4)
                    continue;
                const int reach = stage.grid().lineWidth(line.width()) + 6;
                for (const double fraction : {0.3, 0.4, 0.5, 0.6, 0.7}) {
                    if (underText.contains((from + (to - from) * fraction).toPoint()))
                        continue;
                    // A smoothed dash or dot is faint at its ends: the mark is read where it
                    // reads best within five pixels along it.
                    std::optional<bool> reads;
                    for (int shift = -5; shift <= 5 && !(reads && *reads); ++shift) {
                        const std::optional<bool> here = readsAtThreeToOne(
                            pixelsAcross(image, stage, line, fraction, reach, shift), faces);
                        if (here)
                            reads = here;
                    }
                    if (!reads)
                        continue;
                    ++measured;
                    QVERIFY2(*reads, qPrintable(QStringLiteral("%1: a %2 line from (%3, %4) to "
                                                               "(%5, %6), at %7 of its length")
                                                    .arg(when, line.colour().name())
                                                    .arg(line.x1())
                                                    .arg(line.y1())
                                                    .arg(line.x2())
                                                    .arg(line.y2())
                                                    .arg(fraction)));
                }
            }
        };
        QPushButton *first =
            look.button("Start") ? look.button("Start") : look.button("New Problem");
        first->click();
        program.services.clock.advance(20);
        measure("mid-run");
        look.runUntilIdle();
        look.playToEnd();
        measure("at the end");
        QVERIFY(measured > 10);
    }

    // Dotted guides are at least two pixels wide on a projector's 1024 x 768.
    void dottedGuidesAreTwoPixelsWide_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *window : {"frmVector5A", "frmVector5AT", "frmVector1", "frmVector1T"})
            QTest::newRow(window) << QString(window);
    }
    void dottedGuidesAreTwoPixelsWide()
    {
        QFETCH(QString, window);
        ProgramDriver program;
        LookedAt look(program, window, QSize(1024, 768));
        look.playToEnd();
        Stage &stage = look.stage();
        const QImage image = look.renderStage();
        int dots = 0;
        for (const LineRef &line : drawnMarks(stage)) {
            if (line.style() != Qt::DotLine || !isStraight(line.p1(), line.p2()))
                continue;
            const bool level = line.y1() == line.y2();
            const QPointF from = stage.grid().centre(line.p1());
            const QPointF to = stage.grid().centre(line.p2());
            const int steps = int(std::hypot(to.x() - from.x(), to.y() - from.y()));
            for (int step = 0; step < steps; ++step) {
                const QPoint at = (from + (to - from) * (double(step) / steps)).toPoint();
                if (QColor(image.pixel(at)) != line.colour())
                    continue;
                const InkSpan across = runThrough(image, at, !level, line.colour());
                QVERIFY2(across.length() >= 2, qPrintable(QStringLiteral("%1 px at (%2, %3)")
                                                              .arg(across.length())
                                                              .arg(at.x())
                                                              .arg(at.y())));
                ++dots;
            }
        }
        QVERIFY(dots > 0);
    }

    // Each row of a vector table stands between its own rules, at least two pixels clear of
    // them and of the column rules, in the program's sans face and in one a tenth wider.
    void tableRowsStayBetweenTheirRules_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("wider");
        for (const bool wider : {false, true}) {
            for (const QString &window : vectorWindows) {
                for (const QSize size : classroomSizes) {
                    QTest::addRow("%s %dx%d%s", qPrintable(window), size.width(), size.height(),
                                  wider ? " wider face" : "")
                        << window << size << wider;
                }
            }
        }
    }
    void tableRowsStayBetweenTheirRules()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QFETCH(bool, wider);
        const SansFace face(wider);
        if (wider)
            QCOMPARE(QFontInfo(QFont("MS Sans Serif")).family(), QString("DejaVu Sans"));
        ProgramDriver program;
        LookedAt look(program, window, size);
        look.playToEnd();
        Stage &stage = look.stage();
        const MarksHidden hidden(stage);
        const QImage image = look.renderStage();
        if (!wider)
            look.save("-table");
        const QLabel *grid = nullptr;
        for (const QLabel *label : stage.findChildren<QLabel *>()) {
            if (label->objectName().endsWith("Face"))
                grid = label;
        }
        QVERIFY(grid);
        const QColor cellFace = grid->palette().color(QPalette::Window);
        const QRect area = grid->geometry();
        const auto rows = spacesBetween(ruleRows(image, area, cellFace, true));
        const auto columns = spacesBetween(ruleRows(image, area, cellFace, false));
        QVERIFY(rows.size() >= 4);
        QCOMPARE(columns.size(), std::size_t(3));
        int cellsWithText = 0;
        for (const auto &[top, bottom] : rows) {
            for (const auto &[left, right] : columns) {
                QRect ink;
                for (int y = top; y <= bottom; ++y) {
                    for (int x = left; x <= right; ++x) {
                        if (QColor(image.pixel(x, y)) != cellFace)
                            ink |= QRect(x, y, 1, 1);
                    }
                }
                if (ink.isNull())
                    continue;
                ++cellsWithText;
                const QString where = QStringLiteral("text at %1,%2 %3x%4 in the cell %5..%6 x "
                                                     "%7..%8")
                                          .arg(ink.left())
                                          .arg(ink.top())
                                          .arg(ink.width())
                                          .arg(ink.height())
                                          .arg(left)
                                          .arg(right)
                                          .arg(top)
                                          .arg(bottom);
                QVERIFY2(ink.top() - top >= 2 && bottom - ink.bottom() >= 2, qPrintable(where));
                QVERIFY2(ink.left() - left >= 2 && right - ink.right() >= 2, qPrintable(where));
            }
        }
        // The heads and the figures of every row are there.
        QVERIFY(cellsWithText >= 3 * int(rows.size()) - 2);
    }

    // The student's answer stays in the drawing, off every panel, and is seen along its length:
    // answers aimed across the tables stop short of them.
    void studentsArrowIsNeverCovered_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("degrees");
        QTest::addColumn<QSize>("size");
        for (const QSize size : classroomSizes) {
            const QByteArray at = QByteArray::number(size.width());
            QTest::newRow("general method 150 " + at)
                << QString("frmVector2AT") << QString("9") << QString("150") << size;
            QTest::newRow("general method 158 " + at)
                << QString("frmVector2AT") << QString("9") << QString("158") << size;
            // Aimed at the scale's numbers.
            QTest::newRow("multiple vectors -40 " + at)
                << QString("frmVector2BT") << QString("11") << QString("-40") << size;
        }
    }
    void studentsArrowIsNeverCovered()
    {
        QFETCH(QString, window);
        QFETCH(QString, magnitude);
        QFETCH(QString, degrees);
        QFETCH(QSize, size);
        ProgramDriver program;
        LookedAt look(program, window, size);
        look.answer(magnitude, degrees);
        look.save("-answer" + degrees);
        Stage &stage = look.stage();
        const QImage image = look.renderStage();
        const QColor grey = stage.line("StudentArrow", 0).colour();
        const auto greyNear = [&](QPoint at) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint p = at + QPoint(dx, dy);
                    if (image.rect().contains(p) && QColor(image.pixel(p)) == grey)
                        return true;
                }
            }
            return false;
        };
        const QRegion onTop = controlsOnTop(stage, 2);
        std::map<QString, std::pair<int, int>> panels; // samples, and samples with grey
        for (int index = 0; index < 5; ++index) {
            const LineRef line = stage.line("StudentArrow", index);
            if (!line.visible())
                continue;
            const QPointF from = stage.grid().centre(line.p1());
            const QPointF to = stage.grid().centre(line.p2());
            const int steps = int(std::hypot(to.x() - from.x(), to.y() - from.y()));
            for (int step = 0; step <= steps; ++step) {
                const QPoint at = (from + (to - from) * (double(step) / steps)).toPoint();
                if (onTop.contains(at))
                    continue;
                QString under = QStringLiteral("the stage");
                for (const QLabel *panel : stage.findChildren<QLabel *>()) {
                    if (panel->isVisible() && panel->autoFillBackground() &&
                        panel->geometry().contains(at))
                        under = panel->objectName();
                }
                auto &[samples, seen] = panels[under];
                ++samples;
                seen += greyNear(at) ? 1 : 0;
            }
        }
        QCOMPARE(panels.size(), std::size_t(1));
        QVERIFY(panels.contains(QStringLiteral("the stage")));
        for (const auto &[name, counts] : panels) {
            const auto [samples, seen] = counts;
            QVERIFY2(seen * 4 >= samples,
                     qPrintable(
                         QStringLiteral("%1: grey at %2 of %3").arg(name).arg(seen).arg(samples)));
        }
    }

    // No arrow covers a pixel of a table's text or of the heading: the text lies on top.
    void noArrowCoversText_data() { addWindowsAtSizes(vectorWindows); }
    void noArrowCoversText()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        ProgramDriver program;
        LookedAt look(program, window, size);
        look.playToEnd();
        Stage &stage = look.stage();
        const QImage shown = look.renderStage();
        QImage beneath;
        {
            const MarksHidden hidden(stage);
            beneath = look.renderStage();
        }
        const QRegion onTop = controlsOnTop(stage, 0);
        int textPixels = 0;
        for (const StageLabel *label : stage.findChildren<StageLabel *>()) {
            if (!label->isVisible() || label->text().trimmed().isEmpty())
                continue;
            // Arc and answer labels go beside the marks they name and may lie across another
            // mark; their halo keeps them legible. The texts measured here are the layout's own.
            if (label->objectName().endsWith(QStringLiteral("ArcLabel")) ||
                label->objectName() == QStringLiteral("studentLabel"))
                continue;
            const QRect area = labelTextArea(*label, stage.grid()).intersected(shown.rect());
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (QColor(beneath.pixel(x, y)).lightness() >= 100 ||
                        onTop.contains(QPoint(x, y)))
                        continue;
                    ++textPixels;
                    QVERIFY2(shown.pixel(x, y) == beneath.pixel(x, y),
                             qPrintable(QStringLiteral("%1 covered at (%2, %3)")
                                            .arg(label->objectName())
                                            .arg(x)
                                            .arg(y)));
                }
            }
        }
        QVERIFY(textPixels > 100);
    }

    // A caption line holds no more than 80 characters at any window size, and the countdown
    // at its end is never broken across lines.
    void captionsKeepAReadableMeasure_data()
    {
        addWindowsAtSizes({"frmVector3A", "frmVector2B", "frmVector2AT"});
    }
    void captionsKeepAReadableMeasure()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        ProgramDriver program;
        LookedAt look(program, window, size);
        const auto *caption = look.window().findChild<CaptionBar *>("caption");
        QPushButton *first =
            look.button("Start") ? look.button("Start") : look.button("New Problem");
        first->click();
        const QRegularExpression countdown(QStringLiteral("\\(\\d+[ \\x{00A0}]s\\)$"));
        int captions = 0;
        for (int second = 0; second < 120 && look.window().running(); ++second) {
            program.services.clock.advance(1);
            if (caption->isHidden())
                continue;
            ++captions;
            const QStringList lines = caption->shownLines();
            QVERIFY(lines.size() <= CaptionBar::lines);
            for (const QString &line : lines)
                QVERIFY2(line.size() <= CaptionBar::measure, qPrintable(line));
            QVERIFY2(lines.last().contains(countdown), qPrintable(lines.join(" | ")));
            // Nothing is lost in the laying out.
            QString joined = lines.join(QLatin1Char(' '));
            joined.replace(QChar(0x00A0), QLatin1Char(' '));
            QCOMPARE(joined.simplified(), caption->text().simplified());
        }
        QVERIFY(captions > 0);
    }

    // A restored window's captions read as large as a maximised lesson's.
    void captionsReadAlikeInEveryWindow_data()
    {
        QTest::addColumn<QString>("restored");
        QTest::addColumn<QSize>("size");
        for (const char *restored : {"frmIntro", "frmIntro1"}) {
            for (const QSize size : {QSize(1600, 1000), QSize(1024, 768)})
                QTest::addRow("%s %dx%d", restored, size.width(), size.height())
                    << QString(restored) << size;
        }
    }
    void captionsReadAlikeInEveryWindow()
    {
        QFETCH(QString, restored);
        QFETCH(QSize, size);
        ProgramDriver program;
        LookedAt lesson(program, "frmVector3A", size);
        LookedAt other(program, restored, size);
        QVERIFY(!program.main->subWindow(restored)->isMaximized());
        const auto pixels = [](const LookedAt &look) {
            return look.window().findChild<CaptionBar *>("caption")->font().pixelSize();
        };
        QVERIFY2(
            std::abs(pixels(lesson) - pixels(other)) <= 1,
            qPrintable(QStringLiteral("%1 px and %2 px").arg(pixels(lesson)).arg(pixels(other))));
    }
};

QTEST_MAIN(StageLookTest)
#include "tst_stagelook.moc"
