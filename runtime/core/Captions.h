#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quorvane {

// A narration script cut into pieces short enough for two lines of a caption, at sentence ends
// where it can be, so a student reads along with what is being said.
QStringList CaptionPieces(const QString &script, int longest = 160);

// The piece being spoken `elapsed` seconds into a clip that speaks for `speaking` seconds: each
// piece takes a share of the time by its length. After the speech the last piece stays.
int PieceAt(const QStringList &pieces, double elapsed, double speaking);
// When piece `index` starts to be spoken.
double PieceStart(const QStringList &pieces, int index, double speaking);

// How long a script takes to speak at the narration's pace, for a clip that cannot be measured.
double SpeakingSeconds(const QString &script);

// The length of a WAV clip from its header and size, or nothing when the file is not a WAV
// clip this program can measure.
std::optional<double> WavSeconds(const QString &path);

} // namespace quorvane
