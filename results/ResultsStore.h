#pragma once

#include "runtime/core/CheckRecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace quorvane {

// What the results window shows of one self test.
struct TestSummary
{
    qint64 attempts = 0;
    QDateTime last; // invalid while there are no attempts
    // Medians of the absolute percent errors of the last five attempts.
    std::optional<double> medianMagnitudeError;
    std::optional<double> medianDirectionError;
};

// How a results store treats its file.
struct ResultsStoreOptions
{
    // How long a record waits for another program's record to finish.
    int busyTimeoutMs = 5000;
    // The largest the file may grow, in database pages; 0 leaves it to the disk. A small limit
    // makes the database behave as on a full disk.
    int pageLimit = 0;
    // Only reads the file, never writes to it (an export reads through a store of its own).
    bool readOnly = false;
};

// The student's checks in an SQLite database: one row per check, written in a transaction of its
// own on a write-ahead log, so a check survives the program being killed right after it and two
// copies of the program can record at once. After each check the log is copied into the file
// itself, so the file alone, copied or left after a crash, holds every record. A check that
// cannot be written (the file locked by another program a while) is kept and written with the
// next one, or when the store closes, in order. The file carries a schema version; a newer one
// is refused, never misread. A file that is not a database, or is damaged, is kept aside under a
// new name (never overwritten) and a fresh database started in its place. A file its permissions
// let nobody write is only read: its records are shown, but no check is added to it.
class ResultsStore
{
    Q_DECLARE_TR_FUNCTIONS(ResultsStore)

public:
    using Options = ResultsStoreOptions;

    static constexpr int schemaVersion = 1;

    explicit ResultsStore(QString path, Options options = {});
    ResultsStore(const ResultsStore &) = delete;
    ResultsStore &operator=(const ResultsStore &) = delete;
    ~ResultsStore();

    const QString &path() const { return path_; }
    // Opens or creates the database when it is not open yet. False while results cannot be kept;
    // problem() then says why.
    bool open();
    // The last thing that went wrong with the file (it names the file), or what became of a
    // damaged one; empty while all is well.
    const QString &problem() const { return problem_; }
    // Where a damaged file was kept; empty when none was.
    const QString &keptAside() const { return keptAside_; }

    // True when every check is now recorded: this one and any kept from earlier failures.
    bool append(const CheckRecord &record);
    // The checks kept in memory because they could not be written yet.
    size_t unrecorded() const { return pending_.size(); }
    // Whether the file is only read (see Options::readOnly, and the permissions above); known
    // once it is open.
    bool readOnly() const { return readOnly_; }
    qint64 count();
    TestSummary summary(const QString &test);
    // A test's attempts, newest first.
    std::vector<CheckRecord> newest(const QString &test, int limit, qint64 skip = 0);
    // Every record, oldest first. False when they could not all be read.
    bool forEach(const std::function<void(const CheckRecord &)> &visit);
    // The same, until `visit` returns false; false then too.
    bool forEachWhile(const std::function<bool(const CheckRecord &)> &visit);
    bool clear();

private:
    enum class State
    {
        Closed,
        Open,
        Refused // a newer schema: left alone for the rest of the run
    };

    bool connect();
    bool prepareSchema();
    void disconnect();
    bool keepAside();
    bool fail(const QString &reason);
    // Runs `work` in one immediate transaction; a damaged file found on the way is kept aside
    // and the work tried once more on a fresh database.
    bool transact(const std::function<QSqlError()> &work);
    bool writePending();

    QString path_;
    Options options_;
    QString connection_;
    State state_ = State::Closed;
    QString problem_;
    QString keptAside_;
    bool readOnly_ = false;
    std::vector<CheckRecord> pending_;
};

} // namespace quorvane
