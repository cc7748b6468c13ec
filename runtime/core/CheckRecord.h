#pragma once

#include "runtime/core/Grading.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

namespace quorvane {

// One graded check of a self test as it is kept: every figure as the window showed it.
struct CheckRecord
{
    QDateTime time; // local time, with its offset from UTC
    QString test;   // the self test's window name, e.g. frmVector3AT
    QString login;
    QString givenMagnitudes; // the vector table's rows, "; " between them
    QString givenDirections;
    QString typedMagnitude; // as typed
    QString typedDirection;
    QString answerMagnitude; // as shown
    QString answerDirection;
    QString magnitudeError; // percent, as shown
    QString directionError;
    QString mistake; // the feedback line; empty when none was named

    bool operator==(const CheckRecord &) const = default;
};

// A text field of a record, as the results file and its export name it. The time is kept apart:
// the file holds it as two numbers, the export as one text.
struct RecordField
{
    QString CheckRecord::*text;
    const char *column;     // in the results file
    const char *heading;    // in the export
    int exportPosition = 0; // its place in the export's row, after the time
};

// Every text field of a record, in the order of the results file's columns.
inline constexpr std::array<RecordField, 11> recordFields{{
    {&CheckRecord::test, "test", "self test", 1},
    {&CheckRecord::login, "login", "login", 0},
    {&CheckRecord::givenMagnitudes, "given_magnitudes", "magnitudes given", 2},
    {&CheckRecord::givenDirections, "given_directions", "directions given", 3},
    {&CheckRecord::typedMagnitude, "typed_magnitude", "magnitude typed", 4},
    {&CheckRecord::typedDirection, "typed_direction", "direction typed", 5},
    {&CheckRecord::answerMagnitude, "answer_magnitude", "magnitude answer", 6},
    {&CheckRecord::answerDirection, "answer_direction", "direction answer", 7},
    {&CheckRecord::magnitudeError, "magnitude_error", "magnitude error %", 8},
    {&CheckRecord::directionError, "direction_error", "direction error %", 9},
    {&CheckRecord::mistake, "mistake", "likely mistake", 10},
}};

// The record's text fields in the export's order.
std::array<RecordField, recordFields.size()> ExportOrder();

// What a record keeps of `check`: the givens, the typed text, the answers and errors in the
// answer table's figures, and the feedback line. The time, test and login are the caller's.
CheckRecord RecordOf(const Check &check);

// The name the student logged in with, as the system gives it.
QString LoginName();

// A shown percent error as a plain magnitude; nothing when the text holds no number.
std::optional<double> AbsoluteError(const QString &shown);

} // namespace quorvane
