#include "runtime/core/AngleTable.h"
#include "runtime/core/ProblemSetFile.h"
#include "runtime/core/VectorMath.h"

#include <QFile>
#include <QPointF>
#include <QRectF>
#include <QTest>
#include <cmath>

using namespace quorvane;

namespace {

QString shipped(const QString &name)
{
    return QStringLiteral(QUORVANE_DATA_DIR "/") + name;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The multiple-vectors stage: origin, scale and the part of the window the lines may use.
const QPointF origin(5520, 3360);
constexpr double twipsPerUnit = 500;
bool onStage(const QPointF &point)
{
    return point.x() >= 0 && point.x() <= 11000 && point.y() >= 300 && point.y() <= 6000;
}

// A direction in degrees as the lesson draws it: 3.14 to radians, y growing downwards.
QPointF along(double degrees, double twips)
{
    const double radians = degrees * 3.14 / 180;
    return {twips * std::cos(radians), -twips * std::sin(radians)};
}

} // namespace

class DataFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void angleTableLoads();
    void problemSetsAreWrittenAsTheProgramWritesThem();
    void everyProblemFitsTheStage();
    void termsAreNotYetAccepted();
    void licenceFitsItsBox();
};

void DataFilesTest::angleTableLoads()
{
    const AngleTable table = LoadAngleTable(shipped(QStringLiteral("angle2.dat")));
    QVERIFY(table.angleCount >= 1);
    // Two vectors at 0 or 180 degrees are no problem for the angle lessons.
    for (int i = 1; i <= table.angleCount; ++i)
        QVERIFY2(table(i) > 0 && table(i) < 180, qPrintable(QString::number(table(i))));
}

void DataFilesTest::problemSetsAreWrittenAsTheProgramWritesThem()
{
    const QString path = shipped(QStringLiteral("good.dat"));
    const int count = CountProblemSets(path);
    QVERIFY(count >= 12);

    QList<QByteArray> lines = contents(path).split('\n');
    QCOMPARE(lines.takeLast(), QByteArray()); // the last record ends its line
    QCOMPARE(lines.size(), count);
    bool lessonExample = false;
    for (int i = 0; i < count; ++i) {
        LessonState state;
        ReadProblemSet(path, i + 1, state);
        QCOMPARE(QString::fromLatin1(lines[i] + '\n'), ProblemSetRecord(state));
        lessonExample = lessonExample || lines[i] == " 3 , 4 , 2 , 60 , 0 , 45 \r";
    }
    QVERIFY(lessonExample);
}

void DataFilesTest::everyProblemFitsTheStage()
{
    const QString path = shipped(QStringLiteral("good.dat"));
    const int count = CountProblemSets(path);
    for (int i = 1; i <= count; ++i) {
        LessonState state;
        ReadProblemSet(path, i, state);
        const double directionB = state.setAngleB;
        const double directionC = state.setAngleB + state.setTurnC;
        const QPointF a = QPointF(twipsPerUnit * state.setMagA, 0);
        const QPointF b = along(directionB, twipsPerUnit * state.setMagB);
        const QPointF c = along(directionC, twipsPerUnit * state.setMagC);

        // First all three from the origin, with the guides at B's tip and past A's tip; then
        // head to tail, the guides travelling with B.
        const QPointF tipA = origin + a;
        const QPointF tipB = tipA + b;
        const QPointF tipC = tipB + c;
        QList<QPointF> points{tipA,       origin + b,
                              origin + c, tipB,
                              tipC,       origin + QPointF(twipsPerUnit * state.setMagA + 750, 0)};
        for (const QPointF &guideStart : {origin + b, tipB}) {
            points << guideStart + along(directionB, 1000) << guideStart + along(directionC, 1000);
        }
        // While C rises to the height of B's tip its tail is still above the origin.
        points << QPointF(origin.x(), tipB.y()) + c;

        // The red arrow, as drawn: magnitude cut to tenths, direction from the arithmetic.
        state.magA = state.setMagA;
        state.magB = state.setMagB;
        state.magC = state.setMagC;
        state.angleB = directionB * 3.14 / 180;
        state.angleC = directionC * 3.14 / 180;
        ThreeVectorResultant(state);
        const double shownMagnitude = std::floor(state.answerMag * 10) / 10;
        const QPointF tipR = origin + along(state.answerAngle, twipsPerUnit * shownMagnitude);
        points << tipR;

        const QString problem = ProblemSetRecord(state).trimmed();
        for (const QPointF &point : points) {
            QVERIFY2(onStage(point), qPrintable(QStringLiteral("%1: (%2, %3) is off the stage")
                                                    .arg(problem)
                                                    .arg(point.x())
                                                    .arg(point.y())));
        }
        // A red arrow that misses C's tip teaches the wrong thing; the cut to tenths moves its
        // tip by 50 twips at most.
        const QPointF miss = tipR - tipC;
        QVERIFY2(std::hypot(miss.x(), miss.y()) < 60, qPrintable(problem));
        // Too short a resultant is drawn backwards from its tail.
        QVERIFY2(shownMagnitude >= 1, qPrintable(problem));
    }
}

void DataFilesTest::termsAreNotYetAccepted()
{
    QCOMPARE(contents(shipped(QStringLiteral("agree.dat"))), QByteArray("no\r\n"));
}

void DataFilesTest::licenceFitsItsBox()
{
    const QString text = QString::fromUtf8(contents(shipped(QStringLiteral("license.txt"))));
    QVERIFY(text.contains(QStringLiteral("Quorvane")));
    QVERIFY(text.contains(QStringLiteral("Tolvenbrook Software")));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QVERIFY(lines.size() > 10);
    for (const QString &line : lines)
        QVERIFY2(line.size() < 70 && !line.contains(QLatin1Char('\n')), qPrintable(line));
}

QTEST_APPLESS_MAIN(DataFilesTest)
#include "tst_datafiles.moc"
