/*
 * Checks which sound file and which caption a Narrator picks for a clip in a given language, and
 * how long the lesson then waits. The tests lay out a small program folder on disk, hand the
 * Narrator a recording player and a virtual clock, and start a lesson coroutine that awaits
 * PlayClip. They then move time by hand with clock.advance and compare the player's log, the
 * label's text and the coroutine's progress. The folder, clock and log are declared before the
 * Narrator that uses them, so they are destroyed after it.
 */
#include "runtime/core/Run.h"
#include "runtime/program/Narration.h"
#include "support/TestDoubles.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// A program folder with English clips and captions for v12 and v16, and translations that lack
// some of them: German has v12 in full, French only its caption, Arabic captions and no clips.
class NarrationFolder
{
public:
    NarrationFolder()
    {
        // The clips are empty files because the tests compare only paths, never sound.
        add("v12.wav", "");
        add("v16.wav", "");
        // The text ends in a newline but the expected captions do not, so the tests also require
        // that the line end is dropped before the caption is shown.
        add("narration/v12.txt", "Place them head to tail.\n");
        add("narration/v16.txt", "Here is a new problem.\n");
        add("narration/de/v12.wav", "");
        add("narration/de/v12.txt", "Hänge sie aneinander.\n");
        add("narration/fr/v12.txt", "Placez-les bout à bout.\n");
        add("narration/ar/v12.txt", "ضعهما رأسًا إلى ذيل.\n");
    }
    QString path(const QString &file) const { return QDir(dir_.path()).filePath(file); }

    QString root() const { return dir_.path(); }

private:
    // A failed QVERIFY or QCOMPARE returns from this function only: the constructor goes on to its
    // next file, while the running test is already marked as failed.
    void add(const QString &file, const QByteArray &bytes) const
    {
        QVERIFY(QDir(dir_.path()).mkpath(QFileInfo(file).path()));
        QFile out(path(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), qint64(bytes.size()));
    }

    // Deletes the folder and its files when the fixture goes, so each test row starts from a fresh
    // one.
    QTemporaryDir dir_;
};

} // namespace

class TestNarrator : public QObject
{
    Q_OBJECT

private slots:
    // Each clip plays from the language's folder and shows its caption, and what the language
    // lacks comes from English; Arabic plays nothing. The wait is the same in every language.
    void playsAndShowsTheLanguagesOwn_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("played"); // in the program folder; empty: nothing played
        QTest::addColumn<QString>("caption");

        const QString english12 = "Place them head to tail.";
        const QString english16 = "Here is a new problem.";
        QTest::newRow("English") << ""
                                 << "v12.wav"
                                 << "v12.wav" << english12;
        QTest::newRow("German") << "de"
                                << "v12.wav"
                                << "narration/de/v12.wav"
                                << QString::fromUtf8("Hänge sie aneinander.");
        // The folder has no narration/de_AT, so "de_AT" must be led to narration/de for both the
        // clip and the caption.
        QTest::newRow("German by its locale's name")
            << "de_AT"
            << "v12.wav"
            << "narration/de/v12.wav" << QString::fromUtf8("Hänge sie aneinander.");
        QTest::newRow("German without the clip or its caption") << "de"
                                                                << "v16.wav"
                                                                << "v16.wav" << english16;
        QTest::newRow("French caption over the English clip")
            << "fr"
            << "v12.wav"
            << "v12.wav" << QString::fromUtf8("Placez-les bout à bout.");
        QTest::newRow("Arabic, in silence") << "ar"
                                            << "v12.wav"
                                            << "" << QString::fromUtf8("ضعهما رأسًا إلى ذيل.");
        // Only the caption falls back to English here. Although v16.wav exists, it must not be
        // played for Arabic.
        QTest::newRow("Arabic without the caption") << "ar"
                                                    << "v16.wav"
                                                    << "" << english16;
        QTest::newRow("a language with no narration") << "sv"
                                                      << "v12.wav"
                                                      << "v12.wav" << english12;
    }
    void playsAndShowsTheLanguagesOwn()
    {
        QFETCH(QString, code);
        QFETCH(QString, clip);
        QFETCH(QString, played);
        QFETCH(QString, caption);

        NarrationFolder folder;
        VirtualClock clock;
        std::vector<PlayedClip> log;
        auto player = std::make_unique<RecordingPlayer>(log, clock);
        // Taken before the move below. Moving a unique_ptr hands over the pointer and leaves the
        // object where it is, so this reference still reaches the player once the narrator has it.
        RecordingPlayer &recording = *player;
        Narrator narrator(clock, std::move(player), folder.root());
        narrator.setLanguage(code);
        // Collects the silence notices. The list must stay empty in every row, the Arabic ones
        // included, where playing nothing is expected.
        QStringList notices;
        narrator.setSilenceNotice([&](const QString &notice) { notices.append(notice); });
        QLabel shown;
        narrator.setCaptionLabel(&shown);
        LessonState state;
        // The lambda is a coroutine, and its captures live in the lambda object, not in the
        // coroutine's frame. It therefore needs a name that outlasts the run; calling a temporary
        // would leave the references dangling after the first suspension.
        const auto body = [&]() -> Task { co_await narrator.PlayClip(state, clip, 8); };
        Task run = body();
        // The checks that follow come before any clock.advance, so the clip, caption and clipName
        // must all be set before PlayClip first waits.
        run.start();

        if (played.isEmpty()) {
            QVERIFY(log.empty());
            QCOMPARE(recording.stops, 1); // whatever was said before does not go on
        } else {
            QCOMPARE(log.size(), std::size_t(1));
            QCOMPARE(log.front().path, folder.path(played));
        }
        QVERIFY2(notices.isEmpty(), qPrintable(notices.join(u'\n')));
        // The label adds the seconds passed to PlayClip after two spaces, as in "Place them head
        // to tail.  (8 s)".
        QCOMPARE(shown.text(), caption + QStringLiteral("  (8 s)"));
        QCOMPARE(state.clipName, clip);
        // At 7.9 s the coroutine must still be waiting, and the next 0.1 s completes the 8 s, so
        // both an early and a late end are caught. Arabic rows wait as long although nothing
        // plays.
        clock.advance(7.9);
        QVERIFY(!run.done());
        clock.advance(0.1);
        QVERIFY(run.done());
    }

    // A change of language mid-clip leaves that clip and its caption as they began.
    void aChangeOfLanguageWaitsForTheNextClip()
    {
        NarrationFolder folder;
        VirtualClock clock;
        std::vector<PlayedClip> log;
        Narrator narrator(clock, std::make_unique<RecordingPlayer>(log, clock), folder.root());
        narrator.setLanguage("de");
        QLabel shown;
        narrator.setCaptionLabel(&shown);
        LessonState state;
        // Both calls name the same clip and length, so any difference between them comes from the
        // language change.
        const auto body = [&]() -> Task {
            co_await narrator.PlayClip(state, "v12.wav", 8);
            co_await narrator.PlayClip(state, "v12.wav", 8);
        };
        Task run = body();
        run.start();
        clock.advance(3);
        // Goes back to English 3 s into the first clip. At 4 s the German caption must still
        // stand; at 8 s the first wait ends and the second PlayClip starts within the same
        // advance, now in English.
        narrator.setLanguage("");
        clock.advance(1);
        QVERIFY(shown.text().startsWith(QString::fromUtf8("Hänge sie aneinander.")));
        clock.advance(4);
        // Two entries mean that the language change itself started no clip: one is from the first
        // call and one from the second.
        QCOMPARE(log.size(), std::size_t(2));
        QCOMPARE(log.back().path, folder.path("v12.wav"));
        QVERIFY(shown.text().startsWith("Place them head to tail."));
    }
};

// QLabel needs a QApplication, which QTEST_MAIN creates before it runs the tests.
QTEST_MAIN(TestNarrator)
#include "tst_narrator.moc"
