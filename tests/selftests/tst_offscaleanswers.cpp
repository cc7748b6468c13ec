// Answers far beyond the stage, typed into each self test: graded as typed, and drawn cut at the
// stage's edge with a mark that says so.
#include "runtime/canvas/StudentArrow.h"
#include "runtime/exercise/StageWindow.h"
#include "shell/WindowCatalog.h"
#include "support/TestServices.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>

using namespace quorvane;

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
        QTest::addColumn<bool>("drawn");
        for (const char *window :
             {"frmVector3AT", "frmVector5AT", "frmVector1T", "frmVector2AT", "frmVector2BT"}) {
            QTest::addRow("%s, 1e308", window) << window << "1e308" << true;
            QTest::addRow("%s, -1e308", window) << window << "-1e308" << false;
            QTest::addRow("%s, 1e306", window) << window << "1e306" << true;
            QTest::addRow("%s, 25", window) << window << "25" << true;
        }
    }
    void anAnswerBeyondTheStageIsCutAtItsEdge()
    {
        QFETCH(QString, window);
        QFETCH(QString, magnitude);
        QFETCH(bool, drawn);
        SelfTest test(window);
        test.runToEnd(QStringLiteral("New Problem"));
        test.box(QStringLiteral("Your resultant magnitude"))->setText(magnitude);
        test.box(QStringLiteral("Your resultant angle in degrees"))->setText(QStringLiteral("30"));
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
    }
};

QTEST_MAIN(OffScaleAnswersTest)
#include "tst_offscaleanswers.moc"
