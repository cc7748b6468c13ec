// A lesson starts its clip and moves on after a fixed wait, whatever the clip holds. A clip longer
// than the shortest wait it is played with is cut off by the next step, so the student never hears
// the end of the sentence; these tests hold every spoken clip, in every language, to that limit.

#include <QDir>
#include <QFile>
#include <QMap>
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

// Every English script is translated into these, in narration/<language>/ under its own name.
const QStringList translations = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                                  QStringLiteral("pt_BR"), QStringLiteral("ar")};
// The languages the narration is spoken in, English ("") first; Arabic is shown in captions only.
const QStringList spoken = {QString(), QStringLiteral("de"), QStringLiteral("es"),
                            QStringLiteral("fr"), QStringLiteral("pt_BR")};

QString scriptPath(const QString &language, const QString &name)
{
    return language.isEmpty() ? scriptDir + u'/' + name + QStringLiteral(".txt")
                              : scriptDir + u'/' + language + u'/' + name + QStringLiteral(".txt");
}

QString clipPath(const QString &language, const QString &name)
{
    return language.isEmpty() ? clipDir + u'/' + name + QStringLiteral(".wav")
                              : clipDir + QStringLiteral("/narration/") + language + u'/' + name +
                                    QStringLiteral(".wav");
}

// The shortest wait of each clip over all the windows that play it, as their code asks for it:
// the build reads it from the windows' PlayClip calls into this table, and fits the clips to it.
QMap<QString, double> shortestWaits()
{
    QMap<QString, double> waits;
    QFile table(QStringLiteral(QUORVANE_NARRATION_WAITS));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return waits;
    while (!table.atEnd()) {
        const QStringList row = QString::fromUtf8(table.readLine()).split(u' ', Qt::SkipEmptyParts);
        bool number = false;
        const double wait = row.size() == 2 ? row[1].toDouble(&number) : 0;
        if (number)
            waits.insert(row[0], wait);
    }
    return waits;
}

void addClipRows(const QStringList &languages)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<double>("shortestWait");
    const QMap<QString, double> waits = shortestWaits();
    for (const QString &language : languages) {
        for (auto clip = waits.cbegin(); clip != waits.cend(); ++clip) {
            const QString row =
                (language.isEmpty() ? QStringLiteral("en") : language) + u'/' + clip.key();
            QTest::newRow(qPrintable(row)) << language << clip.key() << clip.value();
        }
    }
}

QString readUtf8(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return {};
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    if (utf8.hasError())
        *error = path + QStringLiteral(" is not valid UTF-8");
    return text;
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
    void scriptIsReadableText_data() { addClipRows(QStringList{QString()} + translations); }
    void scriptIsReadableText();
    void everyScriptIsAKnownClip();
    void readerMeasuresOrRefuses_data();
    void readerMeasuresOrRefuses();
    void clipFitsItsShortestWait_data() { addClipRows(spoken); }
    void clipFitsItsShortestWait();
};

// The script is both what the synthesiser speaks and the caption shown while the clip plays; a
// translation that is missing, or still the English text, leaves the student with English.
void TestNarrationClips::scriptIsReadableText()
{
    QFETCH(QString, language);
    QFETCH(QString, clip);

    QString error;
    const QString text = readUtf8(scriptPath(language, clip), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(!text.trimmed().isEmpty(), "the script is empty");
    if (language.isEmpty())
        return;

    const QString english = readUtf8(scriptPath(QString(), clip), &error);
    QVERIFY2(text.simplified() != english.simplified(), "the script is the English one");
    // Arabic captions are Arabic throughout: letters of any other script are an English word
    // left behind, or text decoded in the wrong encoding.
    if (language == QLatin1String("ar")) {
        for (const QChar letter : text) {
            QVERIFY2(!letter.isLetter() || letter.script() == QChar::Script_Arabic,
                     qPrintable(QStringLiteral("'%1' (U+%2) is not an Arabic letter")
                                    .arg(letter)
                                    .arg(letter.unicode(), 4, 16, QLatin1Char('0'))));
        }
    }
}

// A script the table does not know would be spoken but never measured against a wait.
void TestNarrationClips::everyScriptIsAKnownClip()
{
    const QMap<QString, double> waits = shortestWaits();
    // Every lesson and test plays a clip: no calls found means the search went wrong, or the
    // table was not made.
    QVERIFY2(waits.size() >= 10, qPrintable(QStringLiteral("clips in %1: %2")
                                                .arg(QStringLiteral(QUORVANE_NARRATION_WAITS),
                                                     QStringList(waits.keys()).join(u' '))));
    const QSet<QString> known(waits.keyBegin(), waits.keyEnd());

    for (const QString &language : QStringList{QString()} + translations) {
        const QString folder = QFileInfo(scriptPath(language, QStringLiteral("x"))).path();
        const QStringList scripts = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files);
        QVERIFY2(!scripts.isEmpty(), qPrintable(QStringLiteral("no scripts in ") + folder));
        for (const QString &script : scripts) {
            const QString name = script.chopped(4);
            QVERIFY2(known.contains(name),
                     qPrintable(folder + u'/' + script +
                                QStringLiteral(" belongs to no clip the lessons play")));
        }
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
    QFETCH(QString, language);
    QFETCH(QString, clip);
    QFETCH(double, shortestWait);

    QFile file(clipPath(language, clip));
    if (!file.exists()) {
        const QStringList played = shortestWaits().keys();
        const bool anyClip = std::any_of(played.begin(), played.end(), [](const QString &name) {
            return std::any_of(spoken.begin(), spoken.end(), [&name](const QString &other) {
                return QFile::exists(clipPath(other, name));
            });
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
