#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace quorvane {

// One graded check of a self test, every figure as the window showed it.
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

// The name the student logged in with, as the system gives it.
QString LoginName();

// A shown percent error as a plain magnitude; nothing when the text holds no number.
std::optional<double> AbsoluteError(const QString &shown);

} // namespace quorvane
