// A second program for the results tests: it records from a process of its own, so a test can
// kill it or run two at once.
//   results_helper check <file>            one checked self test, then "checked" and a wait
//   results_helper record <file> <login> <n>  n records straight into the store
#include "results/ResultsBook.h"
#include "support/ResultsFixture.h"

#include <QApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("check")) {
        quorvane::ResultsBook book(args[2]);
        quorvane::testing::RecordingSelfTest test(QStringLiteral("frmVector3AT"), &book);
        test.check(QStringLiteral("7"), QStringLiteral("0"));
        std::puts(book.store().problem().isEmpty() ? "checked" : "failed");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1); // until killed
    }
    if (args.size() == 5 && args[1] == QStringLiteral("record")) {
        quorvane::ResultsStore store(args[2]);
        quorvane::CheckRecord record;
        record.test = QStringLiteral("frmVector3AT");
        record.login = args[3];
        const int count = args[4].toInt();
        for (int n = 0; n < count; ++n) {
            record.time = QDateTime::currentDateTime();
            record.typedMagnitude = QString::number(n);
            if (!store.append(record)) {
                std::fprintf(stderr, "%s\n", qPrintable(store.problem()));
                return 1;
            }
        }
        return 0;
    }
    return 2;
}
