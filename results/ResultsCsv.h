#pragma once

#include "results/ResultsStore.h"

#include <QString>
#include <functional>

class QIODevice;

namespace quorvane {

// A field as RFC 4180 writes it: quoted, with its quotes doubled, when it holds a comma, a
// quote or a line break; as it is otherwise.
QString CsvField(const QString &text);

// Every record of `store` as CSV for a spreadsheet: UTF-8 with a byte-order mark, a header row,
// CRLF line ends, ISO 8601 times with their offset from UTC. `testName` turns a window name
// into the name the student knows the test by. False when the records could not all be read or
// written.
bool WriteResultsCsv(ResultsStore &store, QIODevice &out,
                     const std::function<QString(const QString &)> &testName);

// Writes the CSV to `path` in one piece: a failed export leaves no half-written file behind.
// Returns an empty string, or why it failed.
QString ExportResultsCsv(ResultsStore &store, const QString &path,
                         const std::function<QString(const QString &)> &testName);

} // namespace quorvane
