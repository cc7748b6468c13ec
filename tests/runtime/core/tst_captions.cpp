/*
 * Checks how a narration script becomes timed captions: the text is cut into pieces, each piece
 * gets a share of the speech, and the length of the speech is measured from a WAV clip. The three
 * steps are tested apart, on made-up text and clips. Only the last test reads a shipped clip, and
 * it is skipped where that clip is absent.
 */
#include "runtime/core/Captions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace quorvane;

namespace {

// Puts the lowest byte first whatever the machine's own order: 22050 is 0x5622, so 4 bytes of it
// are 22 56 00 00.
QByteArray littleEndian(quint32 value, int bytes)
{
    QByteArray out(bytes, '\0');
    for (int at = 0; at < bytes; ++at)
        out[at] = char((value >> (8 * at)) & 0xFF);
    return out;
}

// A mono 16-bit WAV of `samples` samples at 22050 Hz, with a data size field as given.
QByteArray wav(int samples, quint32 sizeField)
{
    const quint32 rate = 22050;
    // The RIFF size counts 36 header bytes plus the data. With 0x7FFFFFFF the sum is 0x80000023,
    // which still fits 32 unsigned bits.
    QByteArray bytes = "RIFF" + littleEndian(36 + sizeField, 4) + "WAVE";
    bytes += "fmt " + littleEndian(16, 4) + littleEndian(1, 2) + littleEndian(1, 2) +
             littleEndian(rate, 4) + littleEndian(rate * 2, 4) + littleEndian(2, 2) +
             littleEndian(16, 2);
    bytes += "data" + littleEndian(sizeField, 4) + QByteArray(samples * 2, '\0');
    return bytes;
}

} // namespace

class CaptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void piecesKeepTheWholeScriptInShortSentences()
    {
        const QString script = QStringLiteral(
            "This is the parallelogram method. The blue and green vectors start from the same "
            "point. The dotted lines complete a parallelogram: one runs from the tip of the "
            "green vector, parallel to the blue one, and the other from the tip of the blue "
            "vector, parallel to the green one. Short.");
        const QStringList pieces = CaptionPieces(script, 160);
        // The third sentence alone has 185 characters, so it must be split; with the piece before
        // it that makes at least three.
        QVERIFY(pieces.size() >= 3);
        QCOMPARE(pieces.join(' '), script.simplified());
        for (const QString &piece : pieces)
            QVERIFY2(piece.size() <= 160, qPrintable(piece));
        // Sentences stay whole where they fit.
        QCOMPARE(pieces.first(), QString("This is the parallelogram method. The blue and green "
                                         "vectors start from the same point."));
        QVERIFY(pieces.last().endsWith("Short."));
    }

    void aWordTooLongIsStillShown()
    {
        const QString word(300, QLatin1Char('x'));
        const QStringList pieces = CaptionPieces(word, 160);
        // Joined with nothing between, as the word has no spaces: wherever it is cut, no character
        // may be lost or added.
        QCOMPARE(pieces.join(QString()), word);
        QCOMPARE(CaptionPieces(QString()), QStringList());
    }

    void eachPieceTakesItsShareOfTheSpeech()
    {
        const QStringList pieces = {QString(10, 'a'), QString(30, 'b'), QString(60, 'c')};
        // The pieces hold 10, 30 and 60 of 100 characters, so of 20 seconds they get 2, 6 and 12.
        // Piece 2 therefore starts at 2 + 6 = 8.
        QCOMPARE(PieceStart(pieces, 1, 20), 2.0);
        QCOMPARE(PieceStart(pieces, 2, 20), 8.0);
        QCOMPARE(PieceAt(pieces, 0, 20), 0);
        QCOMPARE(PieceAt(pieces, 1.99, 20), 0);
        QCOMPARE(PieceAt(pieces, 2, 20), 1);
        QCOMPARE(PieceAt(pieces, 8, 20), 2);
        // The speech is over; the last piece stays until the wait ends.
        QCOMPARE(PieceAt(pieces, 40, 20), 2);
        QCOMPARE(PieceAt({}, 3, 20), 0);
    }

    void wavLengthFromItsSize()
    {
        QTemporaryDir folder;
        const auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write("clip.wav", wav(22050 * 2, 22050 * 4));
        write("piped.wav", wav(22050, 0x7FFFFFFF)); // a size field never filled in
        write("text.wav", "not a clip");
        QCOMPARE(WavSeconds(folder.filePath("clip.wav")).value(), 2.0);
        // The size field claims far more than the file holds, so the length must come from the
        // bytes present: 22050 samples, 1 second.
        QCOMPARE(WavSeconds(folder.filePath("piped.wav")).value(), 1.0);
        QVERIFY(!WavSeconds(folder.filePath("text.wav")).has_value());
        QVERIFY(!WavSeconds(folder.filePath("missing.wav")).has_value());
        QVERIFY(!WavSeconds(folder.path()).has_value());
    }

    void shippedClipsAreMeasured()
    {
        const QString clip = QStringLiteral(QUORVANE_APP_DIR "/v10.wav");
        if (!QFile::exists(clip))
            QSKIP("the narration clips are not made without espeak-ng");
        const double seconds = WavSeconds(clip).value_or(0);
        QVERIFY(seconds > 1 && seconds < 7);
    }
};

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
