// Answers far beyond the stage, typed into each self test: graded as typed, and drawn cut short of
// the tables, the heading, the buttons and the ruler with a mark that says so. An answer as long
// as the resultant is drawn whole, however near the heading the resultant's tip comes.
#include "runtime/canvas/StudentArrow.h"
#include "runtime/core/Geometry.h"
#include "runtime/exercise/StageWindow.h"
#include "selftests/GeneralMethodTest.h"
#include "selftests/ParallelogramTest.h"
#include "shell/WindowCatalog.h"
#include "support/AngleDriver.h"
#include "support/DrawingAreas.h"
#include "support/TestServices.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

struct SelfTest
{
    testing::TestServices services;
    std::unique_ptr<StageWindow> window;

    explicit SelfTest(const QString &name)
        : window(static_cast<StageWindow *>(makeStageWindow(name, services.services)))
    {
        window->resize(1000, 700);
        window->show();
    }
    QPushButton *button(const QString &text) const
    {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }
    QLineEdit *box(const QString &accessibleName) const
    {
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            if (box->accessibleName() == accessibleName)
                return box;
        }
        return nullptr;
    }
    void runToEnd(const QString &text)
    {
        button(text)->click();
        while (window->running())
            services.clock.advance(0.05);
    }
    // Every line of the student's arrow as drawn.
    std::vector<StageLine> studentLines() const
    {
        std::vector<StageLine> lines;
        for (int index = 0; window->stage().hasLine(QStringLiteral("StudentArrow"), index); ++index)
            lines.push_back(window->stage().line(QStringLiteral("StudentArrow"), index).get());
        return lines;
    }
};

} // namespace

class OffScaleAnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void anAnswerBeyondTheStageIsCutAtItsEdge_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("degrees");
        QTest::addColumn<bool>("drawn");
        for (const char *window :
             {"frmVector3AT", "frmVector5AT", "frmVector1T", "frmVector2AT", "frmVector2BT"}) {
            QTest::addRow("%s, -1e308", window) << window << "-1e308"
                                                << "30" << false;
            QTest::addRow("%s, 1e306", window) << window << "1e306"
                                               << "30" << true;
            // Towards the tables, the heading, the buttons and the ruler, either way round.
            for (const char *degrees : {"30", "-30", "90", "150", "-135", "180", "-90"}) {
                QTest::addRow("%s, 25 at %s", window, degrees) << window << "25" << degrees << true;
                QTest::addRow("%s, 1e308 at %s", window, degrees)
                    << window << "1e308" << degrees << true;
            }
        }
    }
    void anAnswerBeyondTheStageIsCutAtItsEdge()
    {
        QFETCH(QString, window);
        QFETCH(QString, magnitude);
        QFETCH(QString, degrees);
        QFETCH(bool, drawn);
        SelfTest test(window);
        test.runToEnd(QStringLiteral("New Problem"));
        test.box(QStringLiteral("Your resultant magnitude"))->setText(magnitude);
        test.box(QStringLiteral("Your resultant angle in degrees"))->setText(degrees);
        test.runToEnd(QStringLiteral("Check Answer"));

        // Graded as typed: the table's figures are figures.
        for (const char *name : {"Correct resultant magnitude", "Percent error of your magnitude",
                                 "Percent error of your angle"}) {
            const QString figure = test.box(QString::fromLatin1(name))->text();
            QVERIFY2(!figure.isEmpty() && !figure.contains(QStringLiteral("nan")) &&
                         !figure.contains(QStringLiteral("inf")),
                     name);
        }
        const QRectF stage(QPointF(0, 0), test.window->stage().designSize());
        int visible = 0;
        for (const StageLine &line : test.studentLines()) {
            if (!line.visible)
                continue;
            ++visible;
            for (const QPointF end : {line.p1, line.p2}) {
                QVERIFY(std::isfinite(end.x()) && std::isfinite(end.y()));
                QVERIFY2(stage.contains(end),
                         qPrintable(QStringLiteral("(%1, %2)").arg(end.x()).arg(end.y())));
            }
        }
        auto *label = test.window->findChild<StageLabel *>(QStringLiteral("studentLabel"));
        if (!drawn) {
            QCOMPARE(visible, 0);
            QVERIFY(!label->isVisible());
            return;
        }
        // The shaft in two pieces with the break's strokes between them, and a double head.
        QCOMPARE(visible, 8);
        QVERIFY(label->isVisible());
        const QString figure =
            magnitude == QStringLiteral("25")
                ? QStringLiteral("25 ")
                : QString(magnitude).replace(QStringLiteral("e"), QStringLiteral("e+")) +
                      QStringLiteral(" ");
        QVERIFY2(label->caption().contains(figure), qPrintable(label->caption()));
        QVERIFY(test.window->stage().rect().contains(label->geometry()));
        // Beside the arrow, not across the stage over it.
        QVERIFY(label->width() < test.window->stage().width() / 3);
        const QStringList over = answerOutsideTheDrawing(test.window->stage());
        QVERIFY2(over.isEmpty(), qPrintable(over.join(QStringLiteral(", "))));
    }

    // Blue 6 and Green 6 at 90 degrees: the resultant's tip comes within a head's length of the
    // heading. The right answer, typed as the table shows it or rounded, is drawn whole on the
    // resultant; one that runs on past it into the heading is cut short of it.
    void anAnswerAsLongAsTheResultantIsDrawnWhole_data()
    {
        QTest::addColumn<bool>("parallelogram");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<bool>("whole");
        for (const bool parallelogram : {false, true}) {
            const char *window = parallelogram ? "parallelogram" : "general method";
            QTest::addRow("%s, as shown", window) << parallelogram << "8.48" << true;
            QTest::addRow("%s, rounded", window) << parallelogram << "8.49" << true;
            QTest::addRow("%s, a little long", window) << parallelogram << "8.6" << true;
            QTest::addRow("%s, into the heading", window) << parallelogram << "10" << false;
        }
    }
    void anAnswerAsLongAsTheResultantIsDrawnWhole()
    {
        QFETCH(bool, parallelogram);
        QFETCH(QString, magnitude);
        QFETCH(bool, whole);
        const auto check = [&](auto &test) {
            test.newProblem();
            test.check(magnitude, QStringLiteral("45"));
            Stage &stage = test.window->stage();
            const LineRef grey = stage.line(QStringLiteral("StudentArrow"), 0);
            const LineRef red = stage.line(QStringLiteral("Line3"), 6); // the resultant's head
            int visible = 0;
            for (int index = 0; stage.hasLine(QStringLiteral("StudentArrow"), index); ++index)
                visible += stage.line(QStringLiteral("StudentArrow"), index).visible() ? 1 : 0;
            // A shaft and a head; a cut answer has its break and a second head besides.
            QCOMPARE(visible, whole ? 3 : 8);
            const QPointF tip =
                AngleScene::origin + StageOffset(500 * magnitude.toDouble(), ExactRadians(45));
            if (whole) {
                QVERIFY(near(grey.p2(), tip, 0.5));
                QCOMPARE(stage.findChild<StageLabel *>(QStringLiteral("studentLabel"))->caption(),
                         QStringLiteral("Your answer"));
            } else {
                // Cut at the resultant's tip, where the drawing ends.
                QVERIFY(near(stage.line(QStringLiteral("StudentArrow"), 5).p2(), red.p2(), 100));
                const QStringList over = answerOutsideTheDrawing(stage);
                QVERIFY2(over.isEmpty(), qPrintable(over.join(QStringLiteral(", "))));
            }
            QCOMPARE(grey.p1(), AngleScene::origin);
        };
        if (parallelogram) {
            AngleSelfTest<ParallelogramTest> test(6, 6, 90, "cmdCheckAns");
            check(test);
        } else {
            AngleSelfTest<GeneralMethodTest> test(6, 6, 90, "cmdAns");
            check(test);
        }
    }
};

QTEST_MAIN(OffScaleAnswersTest)
#include "tst_offscaleanswers.moc"
