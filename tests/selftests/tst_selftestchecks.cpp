#include "runtime/core/NumberRules.h"
#include "runtime/stage/ResultsLog.h"
#include "runtime/stage/StageLabel.h"
#include "support/ResultsFixture.h"

#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Keeps every check a self test records, as the results module would be given it.
class CheckLog final : public ResultsLog
{
public:
    void record(const CheckRecord &record, QWidget *) override { records.push_back(record); }
    QWidget *makeWindow(const std::vector<SelfTestName> &, QWidget *) override { return nullptr; }

    std::vector<CheckRecord> records;
};

// One self test recording into a log of its own; two made with the same seed set the same
// problem.
struct LoggedTest
{
    LoggedTest(const QString &name, std::uint64_t seed) : test(name, &log, seed) {}

    QLineEdit *box(int index) const { return test.boxes().at(index); }
    QString feedback() const
    {
        const auto *line = test.window->findChild<StageLabel *>(QStringLiteral("Feedback"));
        return line->isVisibleTo(test.window.get()) ? line->caption() : QString();
    }
    // The right answer as the window shows it once checked.
    std::pair<QString, QString> shownAnswer() const
    {
        return {box(2)->text().trimmed(), box(3)->text().trimmed()};
    }

    CheckLog log;
    RecordingSelfTest test;
};

// A box the student cannot change: disabled, or read-only.
bool locked(const QLineEdit *box)
{
    return !box->isEnabled() || box->isReadOnly();
}

// The five self tests by window name, each with a seed; the opposite-direction test twice, once
// with its answer along 0 and once along 180.
struct SelfTestRow
{
    const char *row;
    const char *window;
    std::uint64_t seed;
};

std::vector<SelfTestRow> selfTests()
{
    return {{"same direction", "frmVector3AT", 1},
            {"opposite, along 0", "frmVector5AT", seedForMagnitudes(10, 7, 3)},
            {"opposite, along 180", "frmVector5AT", seedForMagnitudes(10, 3, 7)},
            {"parallelogram", "frmVector1T", 1},
            {"general method", "frmVector2AT", 1},
            {"multiple vectors", "frmVector2BT", 1}};
}

void addSelfTestColumns()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<quint64>("seed");
}

// Everything a record keeps of a check but its time.
QStringList figures(const CheckRecord &record)
{
    return {record.test,
            record.givenMagnitudes,
            record.givenDirections,
            record.typedMagnitude,
            record.typedDirection,
            record.answerMagnitude,
            record.answerDirection,
            record.magnitudeError,
            record.directionError,
            record.mistake};
}

} // namespace

// What every self test does with a check: the student's boxes lock at the press of Check
// Answer and what they held then is graded, shown, told and recorded, one value throughout.
class SelfTestChecksTest : public QObject
{
    Q_OBJECT

private slots:
    void boxesLockAtCheckAndAnEditChangesNothing_data()
    {
        addSelfTestColumns();
        for (const SelfTestRow &test : selfTests())
            QTest::newRow(test.row) << test.window << quint64(test.seed);
    }
    void boxesLockAtCheckAndAnEditChangesNothing()
    {
        QFETCH(QString, window);
        QFETCH(quint64, seed);
        LoggedTest untouched(window, seed);
        untouched.test.check(QStringLiteral("1"), QStringLiteral("1"));

        LoggedTest tried(window, seed);
        RecordingSelfTest &test = tried.test;
        test.runToEnd(test.button(QStringLiteral("New Problem")));
        tried.box(0)->setText(QStringLiteral("1"));
        tried.box(1)->setText(QStringLiteral("1"));
        test.button(QStringLiteral("Check Answer"))->click();
        QVERIFY(locked(tried.box(0)));
        QVERIFY(locked(tried.box(1)));

        // While the solution is drawn the student copies the answer from it.
        test.services.clock.advance(0.5);
        QVERIFY(test.window->running());
        for (int index : {0, 1}) {
            QTest::keyClick(tried.box(index), Qt::Key_End);
            QTest::keyClick(tried.box(index), Qt::Key_Backspace);
            QTest::keyClicks(tried.box(index), QStringLiteral("55"));
        }
        while (test.window->running())
            test.services.clock.advance(0.05);

        QCOMPARE(tried.box(0)->text(), QStringLiteral("1"));
        QCOMPARE(tried.box(1)->text(), QStringLiteral("1"));
        QVERIFY(locked(tried.box(0)));
        QVERIFY(locked(tried.box(1)));
        QCOMPARE(tried.log.records.size(), size_t(1));
        QCOMPARE(figures(tried.log.records.front()), figures(untouched.log.records.front()));
        for (int index = 2; index < 6; ++index)
            QCOMPARE(tried.box(index)->text(), untouched.box(index)->text());

        // Until the next problem, which opens them empty.
        test.runToEnd(test.button(QStringLiteral("New Problem")));
        QVERIFY(!locked(tried.box(0)));
        QCOMPARE(tried.box(0)->text(), QString());
    }

    // The answer as shown, typed with its direction a whole turn off, or wrong in a way no rule
    // names: the verdict follows the grade, every answer gets a line, and the record keeps
    // exactly what was shown.
    void theVerdictFollowsTheGrade_data()
    {
        addSelfTestColumns();
        QTest::addColumn<double>("magnitudeFactor");
        QTest::addColumn<double>("turn");     // degrees added to the direction shown
        QTest::addColumn<QString>("verdict"); // "praise", "turns" or a part of the line
        for (const SelfTestRow &test : selfTests()) {
            const QByteArray row(test.row);
            const auto add = [&](const char *what, double factor, double turn, const char *said) {
                QTest::newRow(row + ", " + what)
                    << test.window << quint64(test.seed) << factor << turn << said;
            };
            add("as shown", 1, 0, "praise");
            add("a turn on", 1, 360, "turns");
            add("30 % short", 0.7, 0, "% short of Red's.");
            if (row == "opposite, along 0") {
                add("reversed", 1, 180, "supplement");
            } else if (row == "opposite, along 180") {
                add("-180", 1, -360, "turns");
                add("0", 1, -180, "supplement");
            } else if (row != "same direction") {
                add("a turn back", 1, -360, "turns");
            }
        }
    }
    void theVerdictFollowsTheGrade()
    {
        QFETCH(QString, window);
        QFETCH(quint64, seed);
        QFETCH(double, magnitudeFactor);
        QFETCH(double, turn);
        QFETCH(QString, verdict);
        LoggedTest first(window, seed);
        first.test.check(QStringLiteral("1"), QStringLiteral("1"));
        const auto [magnitude, direction] = first.shownAnswer();

        LoggedTest test(window, seed);
        const QString typedMagnitude =
            magnitudeFactor == 1 ? magnitude
                                 : QString::number(TextValue(magnitude) * magnitudeFactor);
        const QString typedDirection = QString::number(TextValue(direction) + turn);
        test.test.check(typedMagnitude, typedDirection);
        QCOMPARE(test.shownAnswer(), first.shownAnswer());

        const double magnitudeError = TextValue(test.box(4)->text());
        const double directionError = TextValue(test.box(5)->text());
        const QString feedback = test.feedback();
        QVERIFY(!feedback.isEmpty());
        if (verdict == QLatin1String("praise")) {
            QCOMPARE(feedback, QStringLiteral("Correct."));
            QVERIFY(std::abs(magnitudeError) <= 2 && std::abs(directionError) < 100);
        } else {
            QVERIFY2(!feedback.contains(QStringLiteral("Correct")), qPrintable(feedback));
            if (verdict == QLatin1String("turns")) {
                QVERIFY(std::abs(directionError) >= 100);
                QCOMPARE(feedback, QStringLiteral("%1° points the same way as %2°, but this test "
                                                  "grades the angle as typed: enter %2.")
                                       .arg(typedDirection, direction));
            } else {
                QVERIFY2(feedback.contains(verdict), qPrintable(feedback));
            }
        }

        QCOMPARE(test.log.records.size(), size_t(1));
        const CheckRecord &record = test.log.records.front();
        QCOMPARE(record.test, window);
        QCOMPARE(record.typedMagnitude, typedMagnitude);
        QCOMPARE(record.typedDirection, typedDirection);
        QCOMPARE(record.answerMagnitude, magnitude);
        QCOMPARE(record.answerDirection, direction);
        QCOMPARE(record.magnitudeError, test.box(4)->text().trimmed());
        QCOMPARE(record.directionError, test.box(5)->text().trimmed());
        QCOMPARE(record.mistake, feedback);
    }
};

QTEST_MAIN(SelfTestChecksTest)
#include "tst_selftestchecks.moc"
