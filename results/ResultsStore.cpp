/*
 * Keeps check records in an SQLite file and reads them back as lists, counts and medians. Each
 * public call that needs the file goes through open(), which connects and prepares the schema on
 * first use and again after a failure has closed the connection. Changes run through transact(),
 * which also deals with a file found damaged on the way. New records wait in pending_ until a
 * commit succeeds, so a failed write can be repeated. The state decides what happens next: Closed
 * may be tried again, Refused may not.
 */
#include "results/ResultsStore.h"

#include "runtime/core/ShownPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <algorithm>

namespace quorvane {

namespace {

// SQLite's primary result codes that say the file itself is unusable.
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

// SQLite can report an extended code, whose low byte is the primary one: 267 & 0xff gives 11. A
// code that is not a number gives 0, which damaged() does not count as damage.
int primaryCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : 0;
}

bool damaged(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == sqliteCorrupt || code == sqliteNotADatabase;
}

// The file's columns: the time as two numbers, then the record's text fields.
QString recordColumns()
{
    // readRecord() and writePending() count on this order: time at 0, offset at 1, text fields
    // from 2 on as recordFields lists them.
    QStringList columns{QStringLiteral("time_ms"), QStringLiteral("utc_offset")};
    for (const RecordField &field : recordFields)
        columns.append(QString::fromLatin1(field.column));
    return columns.join(QStringLiteral(", "));
}

// The text columns come from recordFields, but a change there does not reach a file already at
// schemaVersion, because prepareSchema() returns before it gets to this statement.
QString createChecksTable()
{
    QString columns;
    for (const RecordField &field : recordFields)
        columns += QStringLiteral(", %1 TEXT NOT NULL").arg(QString::fromLatin1(field.column));
    return QStringLiteral("CREATE TABLE IF NOT EXISTS checks (id INTEGER PRIMARY KEY, time_ms "
                          "INTEGER NOT NULL, utc_offset INTEGER NOT NULL%1)")
        .arg(columns);
}

CheckRecord readRecord(const QSqlQuery &query)
{
    CheckRecord record;
    record.time = QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::OffsetFromUTC,
                                                 query.value(1).toInt());
    int column = 2;
    for (const RecordField &field : recordFields)
        record.*field.text = query.value(column++).toString();
    return record;
}

// Takes a copy because it sorts. For 4, 1, 3, 2 the middle index is 2 and the result (2 + 3) / 2 =
// 2.5; for 5, 1, 3 it is 3. No values give no median, rather than a 0 that would look like a
// perfect score.
std::optional<double> median(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QString onlyReadable()
{
    return ResultsStore::tr("The file may only be read: the checks already in it are shown, but "
                            "new checks cannot be kept.");
}

// A file that nobody may write by its permission bits is left alone even by an administrator,
// whom the system would let write it anyway.
bool mayWrite(const QFileInfo &file)
{
    return file.isWritable() &&
           (file.permissions() &
            (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

// A name beside `path` that no file has yet.
QString freeAsideName(const QString &path)
{
    const QString stem = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    // A clash within the same second gets "-2", then "-3". The "-wal" name must be free as well,
    // since the damaged file's log is moved along under it.
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral("-wal"));
         ++n)
        name = stem + QStringLiteral("-%1").arg(n);
    return name;
}

} // namespace

// The object's address makes the connection name, so two stores alive at once do not share a
// connection.
ResultsStore::ResultsStore(QString path, Options options)
    : path_(std::move(path)), options_(options),
      connection_(QStringLiteral("quorvane-results-%1").arg(reinterpret_cast<quintptr>(this)))
{}

// The last chance for records that could not be written: only memory holds them, so a failure here
// loses them.
ResultsStore::~ResultsStore()
{
    if (!pending_.empty() && state_ != State::Refused)
        writePending();
    disconnect();
}

// Sets only the message, not the state, and returns false so that callers can leave with its
// result.
bool ResultsStore::fail(const QString &reason)
{
    problem_ = tr("Your results cannot be kept in the file\n%1\n\n%2\n\nThe self "
                  "tests go on as before. Their checks are written to the file later "
                  "if it can be written again before the program ends.")
                   .arg(ShownPath(path_), reason);
    return false;
}

void ResultsStore::disconnect()
{
    if (!QSqlDatabase::contains(connection_))
        return;
    {
        // The handle has to be gone before removeDatabase(), which warns of a connection still in
        // use otherwise; hence the inner block. The false keeps the lookup from opening the file.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    // Refused is left as it is, so closing the connection does not allow another try.
    if (state_ == State::Open)
        state_ = State::Closed;
}

bool ResultsStore::open()
{
    if (state_ == State::Open)
        return true;
    if (state_ == State::Refused)
        return false;
    if (!connect())
        return false;
    if (prepareSchema())
        return true;
    // keepAside() leaves the state Closed and the path free, so connecting again creates a fresh
    // file. If the damaged file could not be moved, the state is Refused and nothing more is
    // tried.
    if (state_ == State::Closed && !keptAside_.isEmpty() && connect())
        return prepareSchema();
    return false;
}

bool ResultsStore::connect()
{
    const QFileInfo file(path_);
    if (file.isDir())
        return fail(tr("A folder of that name is in its place."));
    // Decided anew at each connect, so changed permissions count from the next one on.
    readOnly_ = options_.readOnly || (file.exists() && !mayWrite(file));
    // SQLite creates a missing file but not a missing folder.
    if (!readOnly_ && !QDir().mkpath(file.absolutePath()))
        return fail(tr("Its folder cannot be made."));
    disconnect();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db.isValid()) {
        disconnect();
        return fail(tr("This computer has no SQLite driver for Qt."));
    }
    db.setDatabaseName(path_);
    QStringList connectOptions{
        QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options_.busyTimeoutMs)};
    if (readOnly_) {
        // With this option SQLite does not create a missing file; opening it fails instead.
        connectOptions.append(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // SQLite reads a logged file through an index it keeps beside it. Where that cannot be
        // made, and no log is left to read, the file is read as it stands.
        if (!QFileInfo(file.absolutePath()).isWritable() &&
            !QFileInfo::exists(path_ + QStringLiteral("-wal"))) {
            connectOptions.append(QStringLiteral("QSQLITE_OPEN_URI"));
            db.setDatabaseName(
                QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded) +
                QStringLiteral("?immutable=1"));
        }
    }
    db.setConnectOptions(connectOptions.join(QLatin1Char(';')));
    if (!db.open()) {
        const QString reason = db.lastError().text();
        disconnect();
        return fail(reason);
    }
    return true;
}

// Reads the schema version and chooses by it: a newer file is refused, a read-only one is opened
// as it stands, and one not yet at schemaVersion gets its table. A new file reports version 0.
bool ResultsStore::prepareSchema()
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery query(db);
    // SQLite does not store this limit in the file, so it is set on each connection.
    if (options_.pageLimit > 0 && !readOnly_)
        query.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(options_.pageLimit));
    // The first real read of the file. SQLite opens a file without looking into it, so one that is
    // damaged or no database shows up here and not in connect().
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        const QSqlError error = query.lastError();
        // Both handles are emptied before the connection is removed, which is why the error was
        // copied first. The other exits below do the same.
        query = QSqlQuery();
        db = QSqlDatabase();
        if (damaged(error) && !readOnly_)
            return keepAside();
        disconnect();
        return fail(error.text());
    }
    const int version = query.value(0).toInt();
    if (version > schemaVersion) {
        query = QSqlQuery();
        db = QSqlDatabase();
        disconnect();
        state_ = State::Refused;
        return fail(tr("It was written by a newer version of this program (results "
                       "version %1; this one reads version %2), so it is left as it "
                       "is.")
                        .arg(version)
                        .arg(schemaVersion));
    }
    // No table is created here, so in a file without one the queries fail and count() gives 0.
    if (readOnly_) {
        query = QSqlQuery();
        db = QSqlDatabase();
        state_ = State::Open;
        // Called for its message only: the file did open, so the result is still true. A caller
        // who asked for read-only is told nothing.
        if (!options_.readOnly)
            fail(onlyReadable());
        return true;
    }
    // A write-ahead log lets a second copy of the program read and record meanwhile.
    const bool logged = query.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    const QString walError = query.lastError().text();
    query = QSqlQuery();
    db = QSqlDatabase();
    if (!logged) {
        disconnect();
        return fail(walError);
    }
    // Must come before transact(), which calls open(): with the state still Closed, open() would
    // come back here again and again.
    state_ = State::Open;
    if (version == schemaVersion)
        return true;
    const bool created = transact([this] {
        QSqlQuery create(QSqlDatabase::database(connection_, false));
        // The version is read again under the write lock, because another copy of the program may
        // have created the table since the first look. Table, index and version are committed
        // together, so no file carries the version without its table.
        const bool done =
            create.exec(QStringLiteral("PRAGMA user_version")) && create.next() &&
            (create.value(0).toInt() == schemaVersion ||
             (create.exec(createChecksTable()) &&
              create.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS checks_by_test_time ON "
                                         "checks (test, time_ms)")) &&
              create.exec(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion))));
        return done ? QSqlError() : create.lastError();
    });
    if (!created && state_ == State::Open)
        disconnect();
    return created;
}

// Returns false even when the move succeeds; callers tell the outcomes apart by the state, Closed
// for moved and Refused for not moved. The connection is closed first, as some systems will not
// rename an open file.
bool ResultsStore::keepAside()
{
    disconnect();
    const QString aside = freeAsideName(path_);
    if (!QFile::rename(path_, aside)) {
        state_ = State::Refused;
        return fail(tr("It is damaged and cannot be moved aside, so it is left as it "
                       "is."));
    }
    // The log and its index belong to the damaged file; they go with it.
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(path_ + suffix))
            QFile::rename(path_ + suffix, aside + suffix);
    }
    keptAside_ = aside;
    problem_ = tr("The results file\n%1\nwas damaged. It has been kept as\n%2\nand a "
                  "new results file has been started.")
                   .arg(ShownPath(path_), ShownPath(aside));
    state_ = State::Closed;
    return false;
}

// `work` reports success by returning an invalid QSqlError. Each pass opens the file if need be,
// and only damage leads to a second pass.
bool ResultsStore::transact(const std::function<QSqlError()> &work)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!open())
            return false;
        if (readOnly_)
            return fail(onlyReadable());
        QSqlError error;
        {
            // Lives in a block of its own so that it is gone before disconnect() or keepAside()
            // removes the connection.
            QSqlQuery control(QSqlDatabase::database(connection_, false));
            // IMMEDIATE takes the write lock at the start, so waiting for another writer, up to
            // busyTimeoutMs, happens here and not halfway through the work.
            if (!control.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                error = control.lastError();
            } else {
                error = work();
                if (!error.isValid() && control.exec(QStringLiteral("COMMIT")))
                    return true;
                // Work that succeeded but was not committed takes its error from COMMIT. It is
                // read before ROLLBACK, which would replace it.
                if (!error.isValid())
                    error = control.lastError();
                control.exec(QStringLiteral("ROLLBACK"));
            }
        }
        if (!damaged(error)) {
            const QString reason =
                error.text().trimmed().isEmpty() ? tr("The record was not written.") : error.text();
            // Closing makes the next call start on a new connection.
            disconnect();
            return fail(reason);
        }
        if (!keepAside() && state_ == State::Refused)
            return false;
    }
    return false;
}

bool ResultsStore::append(const CheckRecord &record)
{
    // Queued before the write, so a check that fails to be written stays for the next try.
    pending_.push_back(record);
    return writePending();
}

// Writes all waiting records in one transaction. With two left from earlier and one new, either
// three rows are added or none, and the queue is emptied only after the commit, so a retry neither
// loses nor doubles a check.
bool ResultsStore::writePending()
{
    const bool written = transact([this] {
        QSqlQuery insert(QSqlDatabase::database(connection_, false));
        // One mark for each text field and two for the time; three fields would give five.
        const QString places = QStringList(qsizetype(recordFields.size() + 2), QStringLiteral("?"))
                                   .join(QStringLiteral(", "));
        insert.prepare(
            QStringLiteral("INSERT INTO checks (%1) VALUES (%2)").arg(recordColumns(), places));
        for (const CheckRecord &record : pending_) {
            insert.bindValue(0, record.time.toMSecsSinceEpoch());
            insert.bindValue(1, record.time.offsetFromUtc());
            int column = 2;
            for (const RecordField &field : recordFields) {
                const QString &text = record.*field.text;
                // A null QString would be bound as SQL NULL, which the NOT NULL columns reject.
                insert.bindValue(column++, text.isNull() ? QStringLiteral("") : text);
            }
            if (!insert.exec())
                return insert.lastError();
        }
        return QSqlError();
    });
    if (!written)
        return false;
    pending_.clear();
    // Copies the log into the file itself, without waiting for anyone: a reader of an older
    // state (an export under way) only puts this off to a later check.
    QSqlQuery(QSqlDatabase::database(connection_, false))
        .exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    return true;
}

// A result of 0 can also mean that the file could not be read.
qint64 ResultsStore::count()
{
    if (!open())
        return 0;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM checks")) && query.next()
               ? query.value(0).toLongLong()
               : 0;
}

// Counts all attempts, but takes the medians from the newest five.
TestSummary ResultsStore::summary(const QString &test)
{
    TestSummary summary;
    if (!open())
        return summary;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM checks WHERE test = ?"));
    query.addBindValue(test);
    if (query.exec() && query.next())
        summary.attempts = query.value(0).toLongLong();
    const std::vector<CheckRecord> lastFive = newest(test, 5);
    if (lastFive.empty())
        return summary;
    summary.last = lastFive.front().time;
    std::vector<double> magnitudes;
    std::vector<double> directions;
    for (const CheckRecord &record : lastFive) {
        // Records without a usable error are left out, so a median may rest on fewer than five
        // values, and the two medians on different records.
        if (const auto error = AbsoluteError(record.magnitudeError))
            magnitudes.push_back(*error);
        if (const auto error = AbsoluteError(record.directionError))
            directions.push_back(*error);
    }
    summary.medianMagnitudeError = median(magnitudes);
    summary.medianDirectionError = median(directions);
    return summary;
}

// The id settles the order of checks with the same time, which keeps pages steady: limit 5 with
// skip 5 gives the sixth to tenth newest. A failed query gives an empty list.
std::vector<CheckRecord> ResultsStore::newest(const QString &test, int limit, qint64 skip)
{
    std::vector<CheckRecord> records;
    if (!open())
        return records;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM checks WHERE test = ? ORDER BY time_ms DESC, id "
                                 "DESC LIMIT ? OFFSET ?")
                      .arg(recordColumns()));
    query.addBindValue(test);
    query.addBindValue(limit);
    query.addBindValue(skip);
    if (!query.exec())
        return records;
    while (query.next())
        records.push_back(readRecord(query));
    return records;
}

// The wrapper never asks to stop, so false here means a failure to read.
bool ResultsStore::forEach(const std::function<void(const CheckRecord &)> &visit)
{
    return forEachWhile([&](const CheckRecord &record) {
        visit(record);
        return true;
    });
}

bool ResultsStore::forEachWhile(const std::function<bool(const CheckRecord &)> &visit)
{
    if (!open())
        return false;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT %1 FROM checks ORDER BY time_ms, id").arg(recordColumns())))
        return false;
    while (query.next()) {
        if (!visit(readRecord(query)))
            return false;
    }
    // next() returns false both at the end and on an error; only the error tells a complete read
    // from a broken one.
    return !query.lastError().isValid();
}

bool ResultsStore::clear()
{
    const bool cleared = transact([this] {
        QSqlQuery remove(QSqlDatabase::database(connection_, false));
        remove.exec(QStringLiteral("DELETE FROM checks"));
        // Invalid after a successful delete, which transact() takes as leave to commit.
        return remove.lastError();
    });
    // Checks still waiting to be written go too: the student asked for none to be left.
    if (cleared)
        pending_.clear();
    return cleared;
}

} // namespace quorvane
