#include "shell/TermsFiles.h"

#include "runtime/core/DataFileError.h"
#include "runtime/program/LanguageChoice.h"

#include <algorithm>

namespace quorvane {

namespace {

// One item as a list of comma-separated items gives it: a quoted item runs to its closing
// quote, commas included; an unquoted one to the first comma.
QString firstItemOf(const QString &line)
{
    const QString text = line.trimmed();
    if (text.startsWith(QLatin1Char('"'))) {
        const qsizetype closing = text.indexOf(QLatin1Char('"'), 1);
        return closing < 0 ? text.mid(1) : text.mid(1, closing - 1);
    }
    return text.section(QLatin1Char(','), 0, 0).trimmed();
}

} // namespace

QString ReadAcceptance(const QString &path)
{
    const datafile::Text text = datafile::Read(path, datafile::largest::acceptance);
    for (const QString &line : text.lines) {
        if (!line.trimmed().isEmpty())
            return firstItemOf(line);
    }
    throw DataFileError(text.path, QStringLiteral("the file is empty."));
}

bool TermsAccepted(const QString &firstItem)
{
    return firstItem != QStringLiteral("no");
}

void WriteAcceptance(const QString &path)
{
    datafile::ReplaceWhole(path, QByteArrayLiteral("yes\r\n"));
}

QString TermsFileName(const QString &language)
{
    const std::vector<ProgramLanguage> &languages = programLanguages();
    const auto found =
        std::find_if(languages.begin(), languages.end(), [&language](const ProgramLanguage &known) {
            return known.code == language && known.code != QStringLiteral("en");
        });
    return found == languages.end() ? QStringLiteral("license.txt")
                                    : QStringLiteral("license.%1.txt").arg(found->code);
}

QString ReadTermsText(const QString &path)
{
    datafile::Text text = datafile::Read(path, datafile::largest::terms);
    // Terms that say nothing cannot be accepted.
    if (std::all_of(text.lines.cbegin(), text.lines.cend(),
                    [](const QString &line) { return line.trimmed().isEmpty(); }))
        throw DataFileError(text.path, QStringLiteral("the file is empty."));
    // A break at the very end closes the last line; it does not open another one.
    if (!text.lines.isEmpty() && text.lines.last().isEmpty())
        text.lines.removeLast();
    QString shown;
    for (const QString &line : text.lines)
        shown += line + QStringLiteral("\r\n");
    return shown;
}

} // namespace quorvane
