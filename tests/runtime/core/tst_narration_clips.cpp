// A lesson starts its clip and moves on after a fixed wait, whatever the clip holds. A clip longer
// than the shortest wait it is played with is cut off by the next step, so the student never hears
// the end of the sentence; these tests hold every spoken clip to that limit.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <iterator>
#include <optional>

namespace {

const QString scriptDir = QStringLiteral(QUORVANE_DATA_DIR "/narration");
const QString clipDir = QStringLiteral(QUORVANE_APP_DIR);
const QString sourceDir = QStringLiteral(QUORVANE_DATA_DIR "/..");

QString clipPath(const QString &name)
{
    return clipDir + u'/' + name + QStringLiteral(".wav");
}

// The shortest wait of each clip over all the windows that play it, as their code asks for it:
// a window that shortens a wait is held to the new one.
QMap<QString, double> shortestWaits()
{
    static const QRegularExpression call(QStringLiteral(
        "PlayClip\\(\\s*QStringLiteral\\(\"([^\"]+)\\.wav\"\\)\\s*,\\s*([0-9.]+)\\s*\\)"));
    QMap<QString, double> waits;
    for (const char *folder :
         {"lessons", "selftests", "shell", "scenes", "lab", "runtime/exercise"}) {
        QDirIterator sources(sourceDir + u'/' + QLatin1String(folder), {QStringLiteral("*.cpp")},
                             QDir::Files);
        while (sources.hasNext()) {
            QFile file(sources.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString code = QString::fromUtf8(file.readAll());
            for (auto match = call.globalMatch(code); match.hasNext();) {
                const QRegularExpressionMatch played = match.next();
                const double wait = played.captured(2).toDouble();
                auto known = waits.find(played.captured(1));
                if (known == waits.end())
                    waits.insert(played.captured(1), wait);
                else
                    *known = std::min(*known, wait);
            }
        }
    }
    return waits;
}

void addClipRows()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<double>("shortestWait");
    const QMap<QString, double> waits = shortestWaits();
    for (auto clip = waits.cbegin(); clip != waits.cend(); ++clip)
        QTest::newRow(qPrintable(clip.key())) << clip.key() << clip.value();
}

struct WavLength
{
    double seconds = 0;
    QString error; // empty when the file could be measured
};

quint16 le16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Walks the RIFF chunks instead of trusting the 44-byte canonical layout: writers are free to put
// LIST or other chunks before the samples, and a chunk of odd size is followed by a pad byte.
WavLength measureWav(const QByteArray &bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return {0, QStringLiteral("not a RIFF WAVE file")};

    std::optional<quint32> byteRate;
    std::optional<quint32> dataBytes;
    qsizetype at = 12;
    while (at + 8 <= bytes.size() && !dataBytes) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = le32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (size > quint64(bytes.size() - body))
            return {0, QStringLiteral("chunk '%1' runs past the end of the file")
                           .arg(QString::fromLatin1(id))};
        if (id == "fmt ") {
            if (size < 16)
                return {0, QStringLiteral("fmt chunk too short")};
            const quint16 format = le16(bytes, body);
            const quint16 channels = le16(bytes, body + 2);
            const quint32 sampleRate = le32(bytes, body + 4);
            const quint32 rate = le32(bytes, body + 8);
            const quint16 blockAlign = le16(bytes, body + 12);
            const quint16 bits = le16(bytes, body + 14);
            // espeak-ng writes integer PCM, the one form every sound backend is sure to play.
            if (format != 1)
                return {0, QStringLiteral("sample format %1 is not PCM").arg(format)};
            if (channels == 0 || bits == 0 || blockAlign != channels * ((bits + 7) / 8) ||
                rate != sampleRate * blockAlign)
                return {0, QStringLiteral("inconsistent fmt chunk")};
            byteRate = rate;
        } else if (id == "data") {
            if (!byteRate)
                return {0, QStringLiteral("data chunk comes before the fmt chunk")};
            dataBytes = size;
        }
        at = body + size + (size & 1);
    }
    if (!dataBytes)
        return {0, QStringLiteral("no data chunk")};
    return {double(*dataBytes) / *byteRate, {}};
}

QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray out(id, 4);
    char size[4];
    qToLittleEndian<quint32>(quint32(body.size()), size);
    out.append(size, 4).append(body);
    if (body.size() & 1)
        out.append('\0');
    return out;
}

QByteArray pcmFormat(quint16 format, quint16 channels, quint32 sampleRate, quint16 bits)
{
    QByteArray body(16, '\0');
    const quint16 blockAlign = channels * bits / 8;
    qToLittleEndian<quint16>(format, body.data());
    qToLittleEndian<quint16>(channels, body.data() + 2);
    qToLittleEndian<quint32>(sampleRate, body.data() + 4);
    qToLittleEndian<quint32>(sampleRate * blockAlign, body.data() + 8);
    qToLittleEndian<quint16>(blockAlign, body.data() + 12);
    qToLittleEndian<quint16>(bits, body.data() + 14);
    return chunk("fmt ", body);
}

QByteArray riff(const QByteArray &chunks)
{
    return chunk("RIFF", "WAVE" + chunks);
}

} // namespace

class TestNarrationClips : public QObject
{
    Q_OBJECT

private slots:
    void scriptIsReadableText_data() { addClipRows(); }
    void scriptIsReadableText();
    void everyScriptIsAKnownClip();
    void readerMeasuresOrRefuses_data();
    void readerMeasuresOrRefuses();
    void clipFitsItsShortestWait_data() { addClipRows(); }
    void clipFitsItsShortestWait();
};

// The script is both what the synthesiser speaks and the caption shown while the clip plays.
void TestNarrationClips::scriptIsReadableText()
{
    QFETCH(QString, clip);
    QFile file(scriptDir + u'/' + clip + QStringLiteral(".txt"));
    QVERIFY2(file.open(QIODevice::ReadOnly),
             qPrintable(file.fileName() + QStringLiteral(": ") + file.errorString()));
    const QByteArray bytes = file.readAll();

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    QVERIFY2(!utf8.hasError(), "the script is not valid UTF-8");
    QVERIFY2(!text.trimmed().isEmpty(), "the script is empty");
}

// A script the table does not know would be spoken but never measured against a wait.
void TestNarrationClips::everyScriptIsAKnownClip()
{
    const QMap<QString, double> waits = shortestWaits();
    // Every lesson and test plays a clip: no calls found means the search went wrong.
    QVERIFY2(waits.size() >= 10, qPrintable(QStringLiteral("clips found in the code: %1")
                                                .arg(QStringList(waits.keys()).join(u' '))));
    const QSet<QString> known(waits.keyBegin(), waits.keyEnd());

    const QStringList scripts = QDir(scriptDir).entryList({QStringLiteral("*.txt")}, QDir::Files);
    QVERIFY2(!scripts.isEmpty(), qPrintable(QStringLiteral("no scripts in ") + scriptDir));
    for (const QString &script : scripts) {
        const QString name = script.chopped(4);
        QVERIFY2(known.contains(name),
                 qPrintable(script + QStringLiteral(" belongs to no clip the lessons play")));
    }
}

void TestNarrationClips::readerMeasuresOrRefuses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<double>("seconds"); // -1: must be refused

    const QByteArray mono16 = pcmFormat(1, 1, 22050, 16);
    const QByteArray oneSecond(44100, '\0');

    QTest::newRow("canonical header") << riff(mono16 + chunk("data", oneSecond)) << 1.0;
    QTest::newRow("odd LIST chunk before fmt and data")
        << riff(chunk("LIST", "INFOabc") + mono16 + chunk("fact", "1234") +
                chunk("data", oneSecond))
        << 1.0;
    QTest::newRow("stereo 8 kHz") << riff(pcmFormat(1, 2, 8000, 16) +
                                          chunk("data", QByteArray(64000, '\0')))
                                  << 2.0;
    QTest::newRow("float samples")
        << riff(pcmFormat(3, 1, 22050, 32) + chunk("data", oneSecond)) << -1.0;
    QTest::newRow("data before fmt") << riff(chunk("data", oneSecond) + mono16) << -1.0;
    QTest::newRow("no data") << riff(mono16) << -1.0;
    QTest::newRow("not RIFF") << QByteArray("RIFX\0\0\0\0WAVE", 12) << -1.0;

    QByteArray truncated = riff(mono16 + chunk("data", oneSecond));
    truncated.chop(100);
    QTest::newRow("data cut short") << truncated << -1.0;
}

void TestNarrationClips::readerMeasuresOrRefuses()
{
    QFETCH(QByteArray, file);
    QFETCH(double, seconds);

    const WavLength length = measureWav(file);
    if (seconds < 0) {
        QVERIFY(!length.error.isEmpty());
    } else {
        QVERIFY2(length.error.isEmpty(), qPrintable(length.error));
        QCOMPARE(length.seconds, seconds);
    }
}

void TestNarrationClips::clipFitsItsShortestWait()
{
    QFETCH(QString, clip);
    QFETCH(double, shortestWait);

    QFile file(clipPath(clip));
    if (!file.exists()) {
        const QStringList played = shortestWaits().keys();
        const bool anyClip = std::any_of(played.begin(), played.end(), [](const QString &name) {
            return QFile::exists(clipPath(name));
        });
        if (!anyClip)
            QSKIP(qPrintable(
                QStringLiteral("no narration clips in ") + clipDir +
                QStringLiteral(": espeak-ng was not found when the build was configured, so the "
                               "lessons are silent and there is nothing to measure")));
        QFAIL(
            qPrintable(file.fileName() + QStringLiteral(" was not made, though other clips were")));
    }
    QVERIFY2(file.open(QIODevice::ReadOnly),
             qPrintable(file.fileName() + QStringLiteral(": ") + file.errorString()));

    const WavLength length = measureWav(file.readAll());
    QVERIFY2(length.error.isEmpty(),
             qPrintable(file.fileName() + QStringLiteral(": ") + length.error));
    QVERIFY2(length.seconds > 0, qPrintable(file.fileName() + QStringLiteral(" holds no sound")));
    QVERIFY2(length.seconds <= shortestWait,
             qPrintable(QStringLiteral("%1 lasts %2 s but its shortest wait is %3 s")
                            .arg(file.fileName())
                            .arg(length.seconds, 0, 'f', 2)
                            .arg(shortestWait)));
}

QTEST_GUILESS_MAIN(TestNarrationClips)
#include "tst_narration_clips.moc"
