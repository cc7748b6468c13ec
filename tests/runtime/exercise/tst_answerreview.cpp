/*
 * Checks how a marked answer reaches the stage: a dashed arrow for what was typed, a feedback line
 * under the answer table, and an accessible description of the arrow. The tests hand show() a
 * Check from angleFacts() and a tail point, then read the result back from the arrow, the feedback
 * label and the stage's named lines. Several call show() twice on one Review, because a new answer
 * has to replace what the last one left on screen. Positions are in twips, 15 to a pixel at the
 * size used here.
 */
#include "runtime/canvas/FeedbackLine.h"
#include "runtime/canvas/StageLabel.h"
#include "runtime/canvas/Tables.h"
#include "runtime/exercise/AnswerReview.h"

#include <QAccessible>
#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

using namespace quorvane;

namespace {

// Left, top, width and height in twips. The tests below rely on these numbers: the feedback line
// takes its left edge 5520 and width 3735 from Shape4, and its top from the lowest cells, which
// end at 1920 + 405 = 2325.
const AnswerTableLayout answerLayout{{QStringLiteral("Label11"), {5280, 480, 4215, 2175}},
                                     {QStringLiteral("Shape4"), {5520, 720, 3735, 1695}},
                                     {QStringLiteral("Label13"), {6480, 840, 735, 375}},
                                     {QStringLiteral("Label12"), {7320, 840, 735, 375}},
                                     {QStringLiteral("Label10"), {8160, 840, 855, 375}},
                                     {QStringLiteral("Label3"), {5640, 1320, 735, 375}},
                                     {QStringLiteral("Label2"), {5640, 1920, 735, 375}},
                                     {6480, 1320, 735, 375},
                                     {6480, 1920, 735, 375},
                                     {7320, 1320, 735, 375},
                                     {7320, 1920, 735, 405},
                                     {8160, 1320, 735, 375},
                                     {8160, 1920, 735, 405}};

const QPointF tail(2000, 5000);

// Members are built in this order and destroyed in reverse. The table needs the stage and the
// review needs both, so the stage has to stay first.
struct Review
{
    Stage stage{{11880, 7785}, colours::peach};
    AnswerTable answers{stage, answerLayout};
    AnswerReview review{stage, answers};

    Review()
    {
        // 11880 by 7785 twips on 792 by 519 pixels gives 15 twips to a pixel both ways. The stage
        // must be shown, since isVisible() on a child is false while its parent is hidden.
        stage.resize(792, 519);
        stage.show();
    }
    int visibleStudentLines()
    {
        // Three of the five lines are the shaft and one head; the other two are the second head of
        // an arrow cut short.
        int count = 0;
        for (int index = 0; index < 5; ++index)
            count += stage.line(QStringLiteral("StudentArrow"), index).visible() ? 1 : 0;
        return count;
    }
};

// A check of 5 at 36.87 degrees, Blue 4 and Green 3, with the figures typed.
Check angleFacts(double typedMagnitude, double typedDirection)
{
    Check check;
    // The typed pair comes first, then the right answer: sides of 4 and 3 give 5 at atan(3/4) =
    // 36.87 degrees. The 7 is 4 + 3, so typing 7 is diagnosed as summed lengths. The two calls
    // below read these facts, which must be filled in first.
    check.facts = {ProblemKind::AtAnAngle, typedMagnitude, typedDirection, 5, 36.87, 7, 1};
    check.mistake = Diagnose(check.facts);
    check.feedback = FeedbackText(check.facts);
    return check;
}

} // namespace

class AnswerReviewTest : public QObject
{
    Q_OBJECT

private slots:
    void theArrowShowsTheTypedAnswer_data()
    {
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<double>("degrees");
        QTest::newRow("along +x") << 6.5 << 0.0;
        QTest::newRow("up") << 3.0 << 90.0;
        QTest::newRow("up and left") << 4.99 << 136.88;
        QTest::newRow("left") << 2.0 << 180.0;
        QTest::newRow("below the axis") << 1.5 << 300.0;
    }
    void theArrowShowsTheTypedAnswer()
    {
        QFETCH(double, magnitude);
        QFETCH(double, degrees);
        Review r;
        r.review.show(angleFacts(magnitude, degrees), tail);
        // One unit is 500 twips, and the sine is subtracted because y grows downwards. 6.5 at 0
        // degrees ends at (5250, 5000), and 3 at 90 degrees at (2000, 3500). The 3 twips allowed
        // below are a fifth of a pixel.
        const double radians = degrees * std::numbers::pi / 180;
        const QPointF expected = tail + QPointF(500 * magnitude * std::cos(radians),
                                                -500 * magnitude * std::sin(radians));
        const QPointF tip = r.review.arrow().drawnTip();
        QVERIFY2(std::hypot(tip.x() - expected.x(), tip.y() - expected.y()) <= 3,
                 qPrintable(QStringLiteral("tip (%1, %2)").arg(tip.x()).arg(tip.y())));
        QCOMPARE(r.review.arrow().shaft().p1(), tail);
        QVERIFY(!r.review.arrow().clipped());
        QCOMPARE(r.visibleStudentLines(), 3); // shaft and one head
        const StageLine &shaft = r.review.arrow().shaft().get();
        QCOMPARE(shaft.style, Qt::DashLine);
        QCOMPARE(paintLayer(shaft), StageLayer::Student);
        QCOMPARE(shaft.colour.red(), shaft.colour.blue()); // grey
    }

    // Too long for the stage: stopped inside its edge, with a second head saying "further".
    void aLongAnswerStopsAtTheEdgeWithADoubleHead()
    {
        Review r;
        // 1000 units would run 500000 twips to the right. The tip has to stop within 880 twips of
        // the edge at 11880 with the tail's y unchanged: cutting shortens the arrow but does not
        // turn it.
        r.review.show(angleFacts(1000, 0), tail);
        QVERIFY(r.review.arrow().clipped());
        QCOMPARE(r.visibleStudentLines(), 5);
        const QPointF tip = r.review.arrow().drawnTip();
        QVERIFY(tip.x() < 11880 && tip.x() > 11000);
        QCOMPARE(tip.y(), tail.y());

        r.review.show(angleFacts(1000, 90), tail);
        QVERIFY(r.review.arrow().drawnTip().y() >= 0);
        QVERIFY(r.review.arrow().drawnTip().y() < 500);
    }

    void nothingIsDrawnForNoPositiveNumber_data()
    {
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<double>("degrees");
        QTest::newRow("zero") << 0.0 << 30.0;
        QTest::newRow("negative") << -4.0 << 30.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 30.0;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 30.0;
        QTest::newRow("direction not a number") << 4.0 << std::numeric_limits<double>::quiet_NaN();
    }
    void nothingIsDrawnForNoPositiveNumber()
    {
        QFETCH(double, magnitude);
        QFETCH(double, degrees);
        Review r;
        // A good answer is drawn first so that the second show() has lines and a description to
        // take away. Otherwise the count of 0 would prove nothing about hiding.
        r.review.show(angleFacts(5, 36.87), tail);
        r.review.show(angleFacts(magnitude, degrees), tail);
        QCOMPARE(r.visibleStudentLines(), 0);
        QVERIFY(!r.stage.findChild<QWidget *>(QStringLiteral("studentArrow"))->isVisible());
    }

    // The feedback line appears under the table and is announced; clearing takes both away.
    void feedbackIsAnnouncedAndCleared()
    {
        Review r;
        r.review.show(angleFacts(7, 36.87), tail);

        // The height in the geometry check below is read back from the label itself, so that
        // comparison settles the left edge, top and width only.
        StageLabel *feedback = r.answers.feedback();
        QCOMPARE(feedback->caption(), FeedbackText(Mistake::SummedLengthsAtAnAngle));
        QVERIFY(feedback->isVisible());
        // A screen reader reads the line itself.
        QAccessibleInterface *readable = QAccessible::queryAccessibleInterface(feedback);
        QVERIFY(readable);
        QVERIFY(readable->text(QAccessible::Name).contains(feedback->caption()));
        // Just under the Angle row (its error box is the lowest), from the frame's left edge
        // and as wide as the frame.
        QCOMPARE(
            feedback->geometry(),
            r.stage.grid().widgetRect({5520, 1920 + 405 + feedbackGap, 3735,
                                       feedback->geometry().height() / r.stage.pixelsPerTwip()}));

        auto *description = r.stage.findChild<QWidget *>(QStringLiteral("studentArrow"));
        QVERIFY(description->isVisible());
        QVERIFY(description->accessibleDescription().contains(QStringLiteral("7")));

        r.review.clear();
        QVERIFY(!feedback->isVisible());
        QCOMPARE(r.visibleStudentLines(), 0);
        QVERIFY(!description->isVisible());
    }

    // The student's label never lies on the feedback, and the feedback keeps its size where
    // the arrow ends beside it: the label is placed once the feedback is shown.
    void theStudentsLabelStaysOffTheFeedback()
    {
        Review away;
        away.review.show(angleFacts(7, 0), tail);
        const QRect alone = away.answers.feedback()->geometry();
        // Just under the panel, where the label cannot go onwards or up.
        Review r;
        // 7 units are 3500 twips, so the tip lands at (5500, 2750), just 20 twips left of the
        // feedback's edge at 5520.
        r.review.show(angleFacts(7, 0), QPointF(2000, 2750));
        StageLabel *feedback = r.answers.feedback();
        QCOMPARE(feedback->geometry(), alone);
        QVERIFY(r.review.arrow().label()->isVisible());
        QVERIFY(!r.review.arrow().label()->geometry().intersects(feedback->geometry()));
    }

    // Praise and a wrong answer differ by more than their words: the line's colour, which no
    // vector is drawn in and which reads at 4.5 : 1 or better on the line's face.
    void aWrongAnswerIsToldApartFromPraise()
    {
        Review r;
        r.review.show(angleFacts(5, 36.87), tail);
        StageLabel *feedback = r.answers.feedback();
        QCOMPARE(feedback->caption(), QStringLiteral("Correct."));
        const QColor praise = feedback->palette().color(QPalette::WindowText);
        const QColor face = feedback->palette().color(QPalette::Window);
        r.review.show(angleFacts(3.3, 70), tail);
        QVERIFY(feedback->isVisible());
        QVERIFY(feedback->caption().contains(QStringLiteral("short of Red's")));
        const QColor wrong = feedback->palette().color(QPalette::WindowText);
        QCOMPARE(r.visibleStudentLines(), 3);

        QVERIFY(praise != wrong);
        const auto luminance = [](const QColor &colour) {
            const auto linear = [](double c) {
                return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
                   0.0722 * linear(colour.blueF());
        };
        for (const QColor &text : {praise, wrong}) {
            // The face is the numerator, so it is taken to be lighter than the text. On a white
            // face the text's luminance could be at most 1.05 / 4.5 - 0.05, about 0.183.
            const double contrast = (luminance(face) + 0.05) / (luminance(text) + 0.05);
            QVERIFY2(contrast >= 4.5, qPrintable(text.name()));
            for (const QColor &vector : {colours::blue, colours::green, colours::lightGreen,
                                         colours::yellow, colours::red, colours::magenta})
                QVERIFY(text != vector);
        }
        // The next problem starts plain.
        r.review.show(angleFacts(5, 36.87), tail);
        // Praise is showing when clear() runs, so the reset has a colour to undo. The plain colour
        // is the same one a wrong answer uses.
        r.review.clear();
        QCOMPARE(feedback->palette().color(QPalette::WindowText), wrong);
    }
};

QTEST_MAIN(AnswerReviewTest)
#include "tst_answerreview.moc"
