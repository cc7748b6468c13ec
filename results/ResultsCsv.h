#pragma once

#include "results/ResultsStore.h"

#include <QString>
#include <functional>

class QIODevice;

namespace quorvane {

// A field as a spreadsheet may safely read it. A field that is a plain number is written as it
// is; any other that begins with =, +, -, @, a tab or a carriage return gets an apostrophe in
// front, so a spreadsheet shows it as text instead of running it as a formula (typed answers
// and the login are the student's own text). Then RFC 4180: quoted, with its quotes doubled,
// when it holds a comma, a quote or a line break.
QString CsvField(const QString &text);

// Told how far an export has come: the records written so far. Returns false to stop it.
using CsvProgress = std::function<bool(qint64 written)>;

// Every record of `store` as CSV for a spreadsheet: UTF-8 with a byte-order mark, a header row,
// CRLF line ends, ISO 8601 times with their offset from UTC. `testName` turns a window name
// into the name the student knows the test by. False when the records could not all be read or
// written, or `progress` stopped it.
bool WriteResultsCsv(ResultsStore &store, QIODevice &out,
                     const std::function<QString(const QString &)> &testName,
                     const CsvProgress &progress = {});

// How an export to a file ended.
struct CsvExportResult
{
    QString failure; // empty when the file was written, or the export was stopped
    bool stopped = false;
};

// Writes the CSV to `path` in one piece: a failed or stopped export leaves no half-written file
// behind, and a file already there as it was. A failure gives the first thing that went wrong
// (a full disk is "No space left on device").
CsvExportResult ExportResultsCsv(ResultsStore &store, const QString &path,
                                 const std::function<QString(const QString &)> &testName,
                                 const CsvProgress &progress = {});

} // namespace quorvane
