/*
 * Turns a graded check into the texts kept of it. Computed figures go through the same number
 * formatting, while the typed answers and the feedback are copied unchanged. The other functions
 * order the fields for export, find the login name and turn a shown error back into a number.
 */
#include "runtime/core/CheckRecord.h"

#include "runtime/core/NumberRules.h"

#include <QtGlobal>
#include <cmath>
#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif
#include <QStringList>
#include <algorithm>
#include <optional>

namespace quorvane {

namespace {

// A figure as the tables show it, without the place a sign would take.
QString figure(double value)
{
    return NumberText(value).trimmed();
}

// The member pointer picks magnitude or degrees, so both columns list the givens in the same order
// and their rows correspond.
QString joined(const std::vector<Polar> &givens, double Polar::*part)
{
    QStringList rows;
    for (const Polar &given : givens)
        rows.append(figure(given.*part));
    return rows.join(QStringLiteral("; "));
}

} // namespace

std::array<RecordField, recordFields.size()> ExportOrder()
{
    auto fields = recordFields;
    // Sorts a copy, leaving the results file's column order alone; login, at position 0, moves
    // ahead of test.
    std::ranges::sort(fields, {}, &RecordField::exportPosition);
    return fields;
}

CheckRecord RecordOf(const Check &check)
{
    CheckRecord record;
    record.givenMagnitudes = joined(check.givens, &Polar::magnitude);
    record.givenDirections = joined(check.givens, &Polar::degrees);
    record.typedMagnitude = check.typed.magnitude;
    record.typedDirection = check.typed.direction;
    record.answerMagnitude = figure(check.shown.magnitude);
    record.answerDirection = figure(check.shown.degrees);
    record.magnitudeError = figure(check.facts.magnitudeError);
    record.directionError = figure(check.facts.directionError);
    record.mistake = check.feedback;
    return record;
}

QString LoginName()
{
    for (const char *variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        // A variable that is set but empty counts as missing, and the next one is tried.
        if (!name.isEmpty())
            return name;
    }
#ifdef Q_OS_UNIX
    // A program started without a login shell's environment still runs as someone.
    if (const passwd *user = getpwuid(getuid()))
        return QString::fromLocal8Bit(user->pw_name);
#endif
    return {};
}

std::optional<double> AbsoluteError(const QString &shown)
{
    bool ok = false;
    const double value = shown.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return std::abs(value);
}

} // namespace quorvane
