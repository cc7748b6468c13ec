/*
 * Runs one CSV export on a worker thread and tells its end through a signal. start() creates the
 * thread and run() works in it. The result is read only after the thread has ended, so it needs no
 * lock.
 */
#include "results/ResultsExport.h"

#include "results/ResultsStore.h"

#include <QThread>

namespace quorvane {

ResultsExport::ResultsExport(QString resultsPath, QString target, TestName testName,
                             QObject *parent)
    : QObject(parent), resultsPath_(std::move(resultsPath)), target_(std::move(target)),
      testName_(std::move(testName))
{}

ResultsExport::~ResultsExport()
{
    // Ask, then wait: run() uses this object's members, so they must outlive the thread.
    stop();
    if (thread_)
        thread_->wait();
}

void ResultsExport::start()
{
    if (thread_)
        return;
    thread_ = QThread::create([this] { run(); });
    thread_->setParent(this);
    connect(thread_, &QThread::finished, this,
            [this] { emit finished(result_.failure, result_.stopped); });
    thread_->start();
}

void ResultsExport::run()
{
    // Only read: an export never changes, moves or creates the results file.
    ResultsStoreOptions options;
    options.readOnly = true;
    // Built here because a Qt database connection belongs to the thread that made it.
    ResultsStore store(resultsPath_, options);
    const qint64 total = store.count();
    emit progressed(0, total);
    result_ = ExportResultsCsv(store, target_, testName_, [this, total](qint64 written) {
        written_ = written;
        if (written % reportEvery == 0 || written == total)
            emit progressed(written, total);
        return !stop_;
    });
}

} // namespace quorvane
