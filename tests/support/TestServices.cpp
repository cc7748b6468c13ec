/*
 * Builds the services a window test runs on, finds generator seeds by trial, and answers modal
 * message boxes. The seeds come from running PickMagnitudes itself, so a window given such a seed
 * draws the wanted pair on its first pick.
 */
#include "support/TestServices.h"

#include "runtime/core/LessonState.h"
#include "runtime/core/Picks.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

namespace quorvane::testing {

// The player factory captures `this`, so its players log into this object's `played` and the
// object must stay where it was built.
TestServices::TestServices(std::uint64_t seed, int seconds)
    : random([seconds] { return seconds; }, seed),
      services{random,
               beeper,
               angles,
               clock,
               [this] { return std::make_unique<RecordingPlayer>(played, clock); },
               QStringLiteral(QUORVANE_APP_DIR)}
{
    services.language = &language;
}

QStringList TestServices::clipNames() const
{
    QStringList names;
    for (const PlayedClip &clip : played)
        names.append(clip.path.section(QLatin1Char('/'), -1));
    return names;
}

std::uint64_t seedForMagnitudes(int randomMax, int a, int b)
{
    for (std::uint64_t seed = 1; seed < 1000000; ++seed) {
        // A fresh generator and state for each seed, so that no earlier try affects the draw.
        RandomSource random([] { return 0; }, seed);
        CountingBeeper beeper;
        LessonState state;
        state.randomMax = randomMax;
        PickMagnitudes(state, random, beeper);
        if (state.randA == a && state.randB == b)
            return seed;
    }
    throw std::runtime_error("no seed gives these magnitudes");
}

EqualFirstPick equalFirstPick(int randomMax, int a)
{
    const std::uint64_t seed = seedForMagnitudes(randomMax, a, a);
    RandomSource random([] { return 0; }, seed);
    CountingBeeper beeper;
    LessonState state;
    state.randomMax = randomMax;
    PickMagnitudes(state, random, beeper);
    // The same generator and state carry on, so this draw is the one that follows the equal pair.
    PickMagnitudes(state, random, beeper);
    return {seed, state.randA, state.randB};
}

void answerNextMessageBox(QString *text, bool *plainText)
{
    // A timer is needed because a modal box blocks its caller while its own event loop still
    // delivers timeouts. Until a box appears the polling goes on, so `text` and `plainText` must
    // stay valid.
    auto *poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, text, plainText] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *text = box->text();
            if (plainText)
                *plainText = box->textFormat() == Qt::PlainText;
            box->accept();
            // Deleted later, since the timer's own timeout is still being handled here.
            poll->deleteLater();
        }
    });
    poll->start();
}

} // namespace quorvane::testing
