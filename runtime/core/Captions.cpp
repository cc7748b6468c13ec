/*
 * Cuts a narration script into caption pieces and works out which piece belongs to a moment of the
 * speech. CaptionPieces splits at sentence ends, halves what is too long, then joins neighbours
 * while they fit. PieceAt relies on PieceStart, which shares out the speaking time by character
 * count; that time can come from WavSeconds or SpeakingSeconds.
 */
#include "runtime/core/Captions.h"

#include "runtime/core/DataFileError.h"

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>

namespace quorvane {

namespace {

// A sentence too long for one piece is cut at the comma nearest its middle, or else at the
// space nearest its middle.
QStringList cutToFit(const QString &text, int longest)
{
    if (text.size() <= longest)
        return {text};
    const qsizetype middle = text.size() / 2;
    qsizetype best = -1;
    for (const QChar mark : {QLatin1Char(','), QLatin1Char(';'), QLatin1Char(' ')}) {
        // A mark at the very start or end is passed over, since cutting there would leave one side
        // without text.
        for (qsizetype at = text.indexOf(mark); at > 0; at = text.indexOf(mark, at + 1)) {
            if (at + 1 < text.size() &&
                (best < 0 || std::abs(at - middle) < std::abs(best - middle)))
                best = at;
        }
        // The search moves on to the next mark only while the best cut is far from the middle. In
        // 200 characters, a comma at 60 is 40 away, under the limit of 50, and is taken; one at 20
        // is 80 away, so a space at 98 wins.
        if (best > 0 && std::abs(best - middle) < middle / 2)
            break;
    }
    // Text without a usable mark is cut in the middle, even inside a word.
    if (best <= 0)
        best = middle;
    return cutToFit(text.left(best + 1).trimmed(), longest) +
           cutToFit(text.mid(best + 1).trimmed(), longest);
}

} // namespace

QStringList CaptionPieces(const QString &script, int longest)
{
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+"));
    QStringList pieces;
    QString current;
    for (const QString &sentence : script.simplified().split(sentenceEnd, Qt::SkipEmptyParts)) {
        for (const QString &part : cutToFit(sentence, longest)) {
            // The 1 is the joining space. With a limit of 160, parts of 90 and 60 share a piece of
            // 151, and a further 20 would make 172, so it starts a new one.
            if (!current.isEmpty() && current.size() + 1 + part.size() > longest) {
                pieces.append(current);
                current.clear();
            }
            current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + part;
        }
    }
    if (!current.isEmpty())
        pieces.append(current);
    return pieces;
}

// For pieces of 100, 60 and 40 characters spoken in 20 seconds, piece 1 starts at 10 and piece 2
// at 16.
double PieceStart(const QStringList &pieces, int index, double speaking)
{
    qsizetype before = 0;
    qsizetype total = 0;
    for (int at = 0; at < pieces.size(); ++at) {
        total += pieces[at].size();
        if (at < index)
            before += pieces[at].size();
    }
    return total == 0 ? 0 : speaking * double(before) / double(total);
}

// A moment exactly on a boundary belongs to the later piece. An empty list gives 0, so check for
// pieces before indexing with the result.
int PieceAt(const QStringList &pieces, double elapsed, double speaking)
{
    int index = 0;
    while (index + 1 < pieces.size() && PieceStart(pieces, index + 1, speaking) <= elapsed)
        ++index;
    return index;
}

double SpeakingSeconds(const QString &script)
{
    // The narration's voice says about sixteen characters a second.
    constexpr double charactersPerSecond = 16.5;
    return double(script.simplified().size()) / charactersPerSecond;
}

std::optional<double> WavSeconds(const QString &path)
{
    if (!datafile::IsOrdinaryFile(path, datafile::largest::clip))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.read(4096);
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return std::nullopt;
    quint32 byteRate = 0;
    // Walks the RIFF chunks: a four-byte name, a little-endian size, then the body. The data chunk
    // must begin within the bytes read above, or there is no result.
    for (qsizetype at = 12; at + 8 <= header.size();) {
        const QByteArray id = header.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(header.constData() + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && body + 12 <= header.size())
            byteRate = qFromLittleEndian<quint32>(header.constData() + body + 8);
        if (id == "data") {
            // The file's own size counts, not the header's: a clip written through a pipe
            // leaves its size field unset.
            if (byteRate == 0)
                return std::nullopt;
            // A 441044-byte file whose data begins at byte 44, at 88200 bytes a second, lasts 5
            // seconds.
            return double(file.size() - body) / double(byteRate);
        }
        // Chunks start at even offsets, so an odd size is followed by one padding byte.
        at = body + qsizetype(size) + (size % 2);
    }
    return std::nullopt;
}

} // namespace quorvane
