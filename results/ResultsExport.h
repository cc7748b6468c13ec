#pragma once

#include "results/ResultsCsv.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

class QThread;

namespace quorvane {

// One export of every record to a CSV file, on a thread of its own that reads the results file
// through a connection of its own: the windows answer meanwhile, however many records there are.
// It tells how far it has come, can be stopped (leaving no file behind at the chosen name), and
// is stopped and waited for when it is destroyed.
class ResultsExport final : public QObject
{
    Q_OBJECT
public:
    using TestName = std::function<QString(const QString &)>;

    // Records between two reports of progress.
    static constexpr qint64 reportEvery = 2000;

    ResultsExport(QString resultsPath, QString target, TestName testName,
                  QObject *parent = nullptr);
    ~ResultsExport() override;

    void start();
    void stop() { stop_ = true; }
    // The records written, one a row below the headings; read once it has finished.
    qint64 written() const { return written_; }

signals:
    // Emitted on the thread that started it, as are the others.
    void progressed(qint64 written, qint64 total);
    // `failure` is empty when the file was written or the export stopped.
    void finished(const QString &failure, bool stopped);

private:
    void run();

    const QString resultsPath_;
    const QString target_;
    const TestName testName_;
    std::atomic_bool stop_ = false;
    // Written by the thread, read once it has ended.
    CsvExportResult result_;
    qint64 written_ = 0;
    QThread *thread_ = nullptr;
};

} // namespace quorvane
