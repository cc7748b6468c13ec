// Measures the results file and the "My Results" window with a long history: the cost of one
// recorded check (its own transaction, synced to disk), and with 100,000 records the time to
// open the window to its first paint, to draw the chart, to choose another test, and to export
// every record, directly and as the window does it, on a thread beside the event loop (with the
// longest the event loop then went without turning). Not part of the test suite; run
// build/<dir>/bench/results_bench (the offscreen platform is fine).
//   results_bench                      the measurements
//   results_bench --fill <file> <n> [test]  a results file with n more records, spread over the
//                                           five tests or all of one, for looking at the window
#include "results/ResultsBook.h"
#include "results/ResultsCsv.h"
#include "results/ResultsExport.h"
#include "results/ResultsWindow.h"
#include "runtime/core/CheckRecord.h"
#include "runtime/core/Diagnosis.h"
#include "shell/MainMenu.h"

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quorvane;

namespace {

CheckRecord benchRecord(const QString &test, qint64 n, const QDateTime &start)
{
    CheckRecord record;
    record.time = start.addSecs(n * 30);
    record.test = test;
    record.login = QStringLiteral("student");
    record.givenMagnitudes = QStringLiteral("%1; %2").arg(n % 9 + 1).arg(n % 7 + 2);
    record.givenDirections = QStringLiteral("%1; 0").arg(n % 90);
    record.typedMagnitude = QString::number(n % 13);
    record.typedDirection = QString::number(n % 91);
    record.answerMagnitude = QStringLiteral("7.4");
    record.answerDirection = QStringLiteral("35.2");
    // Errors that fall as the student practises, with some scatter.
    record.magnitudeError = QString::number((n % 17) * 40.0 / double(1 + n / 4000), 'g', 4);
    record.directionError = QString::number(-((n * 7) % 23) * 30.0 / double(1 + n / 4000), 'g', 4);
    record.mistake = n % 7 == 3 ? FeedbackText(Mistake::SupplementaryDirection) : QString();
    return record;
}

// `count` records spread over the five tests in turn, written in one transaction through a
// connection of the bench's own (the program writes one transaction a check).
bool fill(const QString &path, qint64 count, const QString &onlyTest = {})
{
    {
        ResultsStore store(path);
        if (!store.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(store.problem()));
            return false;
        }
    }
    const std::vector<SelfTestName> tests = selfTestNames();
    const QDateTime start = QDateTime::currentDateTime().addSecs(-count * 30);
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        if (!db.open() || !db.transaction())
            return false;
        QSqlQuery insert(db);
        QStringList columns{QStringLiteral("time_ms"), QStringLiteral("utc_offset")};
        for (const RecordField &field : recordFields)
            columns.append(QString::fromLatin1(field.column));
        insert.prepare(
            QStringLiteral("INSERT INTO checks (%1) VALUES (%2)")
                .arg(columns.join(QStringLiteral(", ")),
                     QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
        for (qint64 n = 0; n < count; ++n) {
            const CheckRecord r = benchRecord(
                onlyTest.isEmpty() ? tests[static_cast<size_t>(n) % tests.size()].window : onlyTest,
                n, start);
            insert.addBindValue(r.time.toMSecsSinceEpoch());
            insert.addBindValue(r.time.offsetFromUtc());
            for (const RecordField &field : recordFields) {
                const QString &text = r.*field.text;
                insert.addBindValue(text.isNull() ? QStringLiteral("") : text);
            }
            if (!insert.exec()) {
                std::fprintf(stderr, "%s\n", qPrintable(insert.lastError().text()));
                return false;
            }
        }
        if (!db.commit())
            return false;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 4 && args[1] == QStringLiteral("--fill"))
        return fill(args[2], args[3].toLongLong(), args.value(4)) ? 0 : 1;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("results.sqlite"));
    constexpr qint64 records = 100000;

    // One check as the program records it: a transaction of its own, synced.
    std::vector<double> appends;
    {
        ResultsStore store(folder.filePath(QStringLiteral("appends.sqlite")));
        store.open();
        for (int n = 0; n < 50; ++n) {
            QElapsedTimer timer;
            timer.start();
            store.append(
                benchRecord(QStringLiteral("frmVector3AT"), n, QDateTime::currentDateTime()));
            appends.push_back(milliseconds(timer));
        }
    }

    QElapsedTimer fillTimer;
    fillTimer.start();
    if (!fill(path, records))
        return 1;
    const double filled = milliseconds(fillTimer);

    struct Opening
    {
        double open;
        double chart;
        double choose;
        double page;
    };
    // The window on a file, five times over: to its first paint (chart included), the chart
    // alone drawn again, and another test chosen and drawn.
    const auto measure = [](const QString &file) {
        std::vector<double> opens;
        std::vector<double> charts;
        std::vector<double> switches;
        std::vector<double> pages;
        for (int repeat = 0; repeat < 5; ++repeat) {
            ResultsBook book(file);
            QElapsedTimer timer;
            timer.start();
            ResultsWindow window(book, selfTestNames());
            window.resize(1024, 700);
            window.show();
            QApplication::processEvents();
            window.grab();
            opens.push_back(milliseconds(timer));

            QChartView *chart = window.findChild<QChartView *>();
            timer.restart();
            chart->grab();
            charts.push_back(milliseconds(timer));

            timer.restart();
            window.chooseTest(4);
            window.grab();
            switches.push_back(milliseconds(timer));

            // The next page of attempts, read as the table is scrolled, rows measured.
            auto *table = window.findChild<QTableView *>(QStringLiteral("attempts"));
            timer.restart();
            if (table->model()->canFetchMore({}))
                table->model()->fetchMore({});
            table->grab();
            pages.push_back(milliseconds(timer));
        }
        return Opening{median(opens), median(charts), median(switches), median(pages)};
    };
    const Opening empty = measure(folder.filePath(QStringLiteral("empty.sqlite")));
    const Opening full = measure(path);

    ResultsStore store(path);
    QElapsedTimer exportTimer;
    exportTimer.start();
    const QString failed = ExportResultsCsv(store, folder.filePath(QStringLiteral("all.csv")),
                                            [](const QString &test) { return test; })
                               .failure;
    const double exported = milliseconds(exportTimer);

    // As the window exports: beside the event loop, which a timer of 10 ms keeps turning.
    QElapsedTimer besideTimer;
    besideTimer.start();
    ResultsExport beside(path, folder.filePath(QStringLiteral("beside.csv")),
                         [](const QString &test) { return test; });
    QEventLoop loop;
    QObject::connect(&beside, &ResultsExport::finished, &loop, &QEventLoop::quit);
    QTimer tick;
    tick.setInterval(10);
    QElapsedTimer sinceTick;
    double longestGap = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, milliseconds(sinceTick));
        sinceTick.restart();
    });
    sinceTick.start();
    tick.start();
    beside.start();
    loop.exec();
    const double exportedBeside = milliseconds(besideTimer);

    std::printf("one recorded check (own transaction, synced), median of 50: %.2f ms\n",
                median(appends));
    std::printf("filling %lld records in one transaction: %.0f ms\n", records, filled);
    for (const auto &[count, opening] : {std::pair{qint64(0), empty}, std::pair{records, full}}) {
        std::printf("%lld records: window opened to first paint, median of 5: %.1f ms\n", count,
                    opening.open);
        std::printf("%lld records: chart drawn again, median of 5: %.1f ms\n", count,
                    opening.chart);
        std::printf("%lld records: another test chosen and drawn, median of 5: %.1f ms\n", count,
                    opening.choose);
        std::printf("%lld records: the next 200 attempts read into the table, median of 5: %.1f "
                    "ms\n",
                    count, opening.page);
    }
    std::printf("%lld records: export to CSV: %.0f ms%s\n", records, exported,
                failed.isEmpty() ? "" : " (failed)");
    std::printf("%lld records: export beside the event loop: %.0f ms, the loop's longest wait "
                "between two 10 ms ticks %.1f ms\n",
                records, exportedBeside, longestGap);
    return 0;
}
