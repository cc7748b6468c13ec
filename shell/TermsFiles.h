#pragma once

#include <QString>

namespace quorvane {

// agree.dat and license.txt: whether the terms of use have been accepted, and their text.
// Every reader and writer throws DataFileError naming the file and the cause.

// The first item of the acceptance file: the text up to the first comma or line break, without
// surrounding spaces or quotes. A file with nothing in it is an error, not a refusal.
QString ReadAcceptance(const QString &path);

// Only the exact first item "no" asks for the terms; anything else counts as accepted.
bool TermsAccepted(const QString &firstItem);

// Replaces the acceptance file with the line "yes" and CR LF, atomically: an interrupted write
// leaves the old file.
void WriteAcceptance(const QString &path);

// The terms file for the student's language: "license.txt", the English terms that bind, or a
// courtesy translation "license.<code>.txt" for a language the program speaks. The name is
// made only from the program's own language codes, whatever `language` holds.
QString TermsFileName(const QString &language);

// The terms text as shown: every line of the file followed by CR LF. A file without a word in it
// is an error, as for the acceptance file.
QString ReadTermsText(const QString &path);

} // namespace quorvane
