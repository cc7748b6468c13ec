#pragma once

#include "scenes/AngleScene.h"
#include "support/WindowDriver.h"

#include <QApplication>
#include <QFile>
#include <QPointF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#include <cmath>

namespace quorvane::testing {

// An application folder of its own whose angle2.dat holds `contents`.
class AngleFolder
{
public:
    explicit AngleFolder(const QByteArray &contents)
    {
        QFile file(dir_.filePath(QStringLiteral("angle2.dat")));
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            qFatal("cannot write the test's angle table");
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// An angle window whose first problem is A = magA and B = magB (2 to 6) at `angle` degrees: the
// window reads an angle table that holds only that angle.
template <typename Window> struct AngleDriver : AngleFolder, WindowDriver<Window>
{
    AngleDriver(int magA, int magB, double angle)
        : AngleFolder(QByteArray::number(angle)), WindowDriver<Window>(magA - 1, magB - 1, 5,
                                                                       AngleFolder::path())
    {}
};

// An angle self test shown and active, with the readings its tests compare.
template <typename Window> struct AngleSelfTest : AngleDriver<Window>
{
    AngleSelfTest(int magA, int magB, double angle, const char *checkButton)
        : AngleDriver<Window>(magA, magB, angle), checkButton(checkButton)
    {
        this->window->resize(792, 540);
        this->window->show();
        QApplication::setActiveWindow(this->window.get());
    }

    void newProblem() { this->runToEnd("cmdNew"); }
    double check(const QString &magnitude, const QString &angle)
    {
        this->box(1)->setText(magnitude);
        this->box(2)->setText(angle);
        return this->runToEnd(checkButton);
    }
    void pressCheck() { this->press(checkButton); }
    // The enabled states of New Problem, Check Answer and Text1 .. Text6.
    QString states() const
    {
        QString flags;
        flags += this->button("cmdNew")->isEnabled() ? 'N' : '-';
        flags += this->button(checkButton)->isEnabled() ? 'C' : '-';
        for (int number = 1; number <= 6; ++number)
            flags += this->box(number)->isEnabled() ? 'e' : '-';
        return flags;
    }
    QStringList texts() const
    {
        QStringList all;
        for (int number = 1; number <= 6; ++number)
            all.append(this->box(number)->text());
        return all;
    }
    // The resultant's row of a table column.
    QString lastRow(const char *label) const
    {
        return this->caption(label).section(QStringLiteral("\r\n"), -1);
    }

    const char *checkButton;
};

// Within `twips` of each other.
inline bool near(QPointF a, QPointF b, double twips = 1)
{
    return qAbs(a.x() - b.x()) <= twips && qAbs(a.y() - b.y()) <= twips;
}

// What an angle self test shows after a check of 6 and 6 at 90 degrees, for the answers below:
// whether the student's grey tip lies on the red one, and the feedback line.
inline void addAngleReviewRows()
{
    QTest::addColumn<QString>("magnitude");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("onTheResultant");
    QTest::addColumn<QString>("feedback");
    QTest::newRow("right") << "8.48"
                           << "45" << true << "Correct.";
    QTest::newRow("sum of lengths")
        << "12"
        << "45" << false
        << "Blue + Green is only the sum of the lengths; at an angle the resultant is shorter.";
    QTest::newRow("supplement") << "8.48"
                                << "135" << false
                                << "Your direction is the supplement of the right one: check "
                                   "which side of the vertical the resultant points to.";
    QTest::newRow("radians") << "8.48"
                             << "0.785" << false
                             << "Your direction looks like radians; the answer is in degrees.";
    // Graded against the full answer or the one cut to tenths, by window: its figures differ.
    QTest::newRow("far off") << "3"
                             << "10" << false
                             << "Your magnitude is 64.* % short of Red's. Your direction is 35*° "
                                "clockwise of Red's.";
}

template <typename Fixture> void checkAngleReview()
{
    QFETCH(QString, magnitude);
    QFETCH(QString, direction);
    QFETCH(bool, onTheResultant);
    QFETCH(QString, feedback);
    Fixture f(6, 6, 90);
    f.newProblem();
    f.check(magnitude, direction);
    QVERIFY2(QRegularExpression::fromWildcard(feedback).match(f.feedback()).hasMatch(),
             qPrintable(f.feedback()));
    QVERIFY(f.studentArrow().visible());
    QCOMPARE(f.studentArrow().p1(), AngleScene::origin);
    const QPointF red = f.line3(6).p2(); // the resultant's head
    const QPointF grey = f.studentArrow().p2();
    QCOMPARE(std::hypot(grey.x() - red.x(), grey.y() - red.y()) <= 8, onTheResultant);

    f.button("cmdNew")->click();
    QVERIFY(!f.studentArrow().visible());
    QCOMPARE(f.feedback(), QString());
}

} // namespace quorvane::testing
