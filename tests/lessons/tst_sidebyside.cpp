#include "lessons/SameDirectionLesson.h"
#include "selftests/SameDirectionTest.h"
#include "support/TestServices.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

// Two windows work side by side: a pause in one never holds up the other, and each keeps its
// own problem.
class SideBySideTest : public QObject
{
    Q_OBJECT

private slots:
    void runsInTwoWindowsInterleave()
    {
        TestServices services(seedForMagnitudes(10, 2, 3));
        SameDirectionLesson lesson(services.services);
        SameDirectionTest test(services.services);

        lesson.findChild<QPushButton *>("Command6")->click(); // draws 2 and 3
        services.clock.advance(20);                           // deep in the lesson's narration
        test.findChild<QPushButton *>("cmdNew")->click();     // the next draw of the generator
        services.clock.advance(8);
        QVERIFY(!test.running());
        QVERIFY(lesson.running());
        test.findChild<QLineEdit *>("Text1")->setText("1");
        test.findChild<QLineEdit *>("Text2")->setText("0");
        test.findChild<QPushButton *>("cmdCheckAnswer")->click();
        services.clock.advance(5.2);
        QVERIFY(!test.running());
        QVERIFY(lesson.running()); // its narration still has 45 - 28 s to go

        services.clock.runUntilIdle();
        QCOMPARE(lesson.state().magA, 2.0);
        QCOMPARE(lesson.state().magB, 3.0);
        QCOMPARE(lesson.stage().line("Line3", 8).x2(), 960 + 500 * 5.0);
        const LessonState &other = test.state();
        QCOMPARE(test.stage().line("Line3", 8).x2(), 960 + 500 * (other.magA + other.magB));
        QCOMPARE(services.clipNames(), QStringList({"v12.wav", "v16.wav", "v10.wav"}));
    }
};

QTEST_MAIN(SideBySideTest)
#include "tst_sidebyside.moc"
