#include "runtime/canvas/StageLabel.h"
#include "runtime/canvas/Tables.h"
#include "runtime/core/NumberRules.h"
#include "runtime/program/ResultsLog.h"
#include "support/ResultsFixture.h"

#include <QPushButton>
#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Keeps every check a self test records, as the results module would be given it.
class CheckLog final : public ResultsLog
{
public:
    void record(const CheckRecord &record, QWidget *) override { records.push_back(record); }
    ChildWindow *makeWindow(const std::vector<SelfTestName> &, QWidget *) override
    {
        return nullptr;
    }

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

// What each self test says when Check Answer finds a box empty, and whether typing then goes
// back to the first box.
struct EmptyAnswer
{
    const char *window;
    const char *message;
    bool refocus;
};

constexpr EmptyAnswer emptyAnswers[] = {
    {"frmVector3AT", "You must first input your answers", true},
    {"frmVector5AT", "You must input your answer first.", false},
    {"frmVector1T", "You must first input your answers", true},
    {"frmVector2AT", "You must first input your answers.", true},
    {"frmVector2BT", "You must first input your answer.", true}};

// The vector table's `column` as the student reads it: its rows above the resultant's.
QString tableGivens(const QWidget *window, const QString &column)
{
    for (const StageLabel *label : window->findChildren<StageLabel *>()) {
        if (label->property(vectorTableColumn).toString() != column)
            continue;
        QStringList rows = tableRows(label->caption());
        rows.removeLast();
        for (QString &row : rows)
            row = row.trimmed();
        return rows.join(QStringLiteral("; "));
    }
    return {};
}

// The label of `window` whose caption is `text`.
const StageLabel *labelSaying(const QWidget *window, const QString &text)
{
    for (const StageLabel *label : window->findChildren<StageLabel *>()) {
        if (label->caption() == text)
            return label;
    }
    return nullptr;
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
    // The heads name the columns and rows of the boxes they stand over and beside.
    void theAnswerTablesHeadsStandByTheirBoxes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("head");
        QTest::addColumn<bool>("column"); // a column head stands over its boxes, a row head beside
        QTest::addColumn<QList<int>>("boxes");
        for (const EmptyAnswer &test : emptyAnswers) {
            const auto add = [&](const char *head, bool column, QList<int> boxes) {
                QTest::addRow("%s, %s", test.window, head)
                    << test.window << head << column << boxes;
            };
            add("Measured", true, {0, 1});
            add("Answer", true, {2, 3});
            add("% Error", true, {4, 5});
            add("Resultant", false, {0, 2, 4});
            add("Angle", false, {1, 3, 5});
        }
    }
    void theAnswerTablesHeadsStandByTheirBoxes()
    {
        QFETCH(QString, window);
        QFETCH(QString, head);
        QFETCH(bool, column);
        QFETCH(QList<int>, boxes);
        LoggedTest test(window, 1);
        QWidget *shown = test.test.window.get();
        shown->resize(792, 540);
        shown->show();
        const StageLabel *label = labelSaying(shown, head);
        QVERIFY(label);
        QVERIFY(label->isVisibleTo(shown));
        const QRect headRect(label->mapTo(shown, QPoint(0, 0)), label->size());
        for (const int index : boxes) {
            const QLineEdit *box = test.box(index);
            const QPoint centre = box->mapTo(shown, box->rect().center());
            if (column) {
                QVERIFY2(headRect.left() <= centre.x() && centre.x() <= headRect.right(),
                         qPrintable(box->objectName()));
                QVERIFY2(headRect.bottom() < centre.y(), qPrintable(box->objectName()));
            } else {
                QVERIFY2(headRect.top() <= centre.y() && centre.y() <= headRect.bottom(),
                         qPrintable(box->objectName()));
                QVERIFY2(headRect.right() < centre.x(), qPrintable(box->objectName()));
            }
        }
    }

    // Check Answer with a box left empty: the student is told, nothing runs or is recorded, and
    // the boxes stay open as they were.
    void anEmptyBoxOnlyAsks_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("refocus");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("direction");
        for (const EmptyAnswer &test : emptyAnswers) {
            const auto add = [&](const char *what, const char *magnitude, const char *direction) {
                QTest::addRow("%s, %s", test.window, what)
                    << test.window << test.message << test.refocus << magnitude << direction;
            };
            add("no direction", "5", "");
            add("no magnitude", "", "37");
            add("nothing", "", "");
        }
    }
    void anEmptyBoxOnlyAsks()
    {
        QFETCH(QString, window);
        QFETCH(QString, message);
        QFETCH(bool, refocus);
        QFETCH(QString, magnitude);
        QFETCH(QString, direction);
        LoggedTest logged(window, 1);
        RecordingSelfTest &test = logged.test;
        test.window->show();
        QVERIFY(QTest::qWaitForWindowActive(test.window.get()));
        test.runToEnd(test.button(QStringLiteral("New Problem")));
        logged.box(0)->setText(magnitude);
        logged.box(1)->setText(direction);
        logged.box(1)->setFocus();
        QString told;
        answerNextMessageBox(&told);
        test.button(QStringLiteral("Check Answer"))->click();
        QCOMPARE(told, message);
        QVERIFY(!test.window->running());
        QVERIFY(test.services.clock.idle());
        QCOMPARE(test.window->focusWidget(), logged.box(refocus ? 0 : 1));
        QVERIFY(test.button(QStringLiteral("Check Answer"))->isEnabled());
        QVERIFY(!test.button(QStringLiteral("New Problem"))->isEnabled());
        QVERIFY(!locked(logged.box(0)) && !locked(logged.box(1)));
        for (int index = 2; index < 6; ++index)
            QVERIFY(!logged.box(index)->isEnabled());
        QStringList texts;
        for (const QLineEdit *box : test.boxes())
            texts.append(box->text());
        QCOMPARE(texts, QStringList({magnitude, direction, "", "", "", ""}));
        QVERIFY(logged.log.records.empty());
    }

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

    // A magnitude typed as large as a double goes: the box and the line say it is beyond 1000 %,
    // readably, and the record keeps the figure graded.
    void aWildErrorReadsAsBeyondTheLimit_data()
    {
        addSelfTestColumns();
        for (const SelfTestRow &test : selfTests())
            QTest::newRow(test.row) << test.window << quint64(test.seed);
    }
    void aWildErrorReadsAsBeyondTheLimit()
    {
        QFETCH(QString, window);
        QFETCH(quint64, seed);
        LoggedTest first(window, seed);
        first.test.check(QStringLiteral("1"), QStringLiteral("1"));
        LoggedTest test(window, seed);
        test.test.check(QStringLiteral("1e308"), first.shownAnswer().second);
        QCOMPARE(test.box(4)->text(), QStringLiteral("< -1000"));
        QCOMPARE(test.box(5)->text().trimmed(), QStringLiteral("0"));
        QVERIFY2(
            test.feedback().startsWith(QStringLiteral("Your magnitude is > 1000 % over Red's.")),
            qPrintable(test.feedback()));
        QCOMPARE(test.log.records.size(), size_t(1));
        QVERIFY(TextValue(test.log.records.front().magnitudeError) < -1000);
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

        // The record keeps the figures graded; the boxes show them, or the limit they pass.
        QCOMPARE(test.log.records.size(), size_t(1));
        const CheckRecord &record = test.log.records.front();
        const double magnitudeError = TextValue(record.magnitudeError);
        const double directionError = TextValue(record.directionError);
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

        QCOMPARE(record.test, window);
        QCOMPARE(record.givenMagnitudes, tableGivens(test.test.window.get(), "magnitudes"));
        QCOMPARE(record.givenDirections, tableGivens(test.test.window.get(), "directions"));
        QCOMPARE(record.typedMagnitude, typedMagnitude);
        QCOMPARE(record.typedDirection, typedDirection);
        QCOMPARE(record.answerMagnitude, magnitude);
        QCOMPARE(record.answerDirection, direction);
        QCOMPARE(test.box(4)->text(), ErrorText(magnitudeError));
        QCOMPARE(test.box(5)->text(), ErrorText(directionError));
        QCOMPARE(record.magnitudeError, NumberText(magnitudeError).trimmed());
        QCOMPARE(record.directionError, NumberText(directionError).trimmed());
        QCOMPARE(record.mistake, feedback);
    }
};

QTEST_MAIN(SelfTestChecksTest)
#include "tst_selftestchecks.moc"
