#pragma once

#include "runtime/core/AngleTable.h"
#include "runtime/core/Clock.h"
#include "runtime/core/RandomSource.h"
#include "runtime/program/LanguageChoice.h"
#include "runtime/program/Narration.h"
#include "runtime/program/Services.h"
#include "support/TestDoubles.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace quorvane::testing {

// Program-wide services for window tests: virtual time, counted beeps, a seeded generator, a
// narration log instead of sound, and a language choice of their own that starts in English on
// an English desktop, remembered in a folder of their own.
struct TestServices
{
    explicit TestServices(std::uint64_t seed = 1, int seconds = 0);

    VirtualClock clock;
    CountingBeeper beeper;
    RandomSource random;
    AngleTable angles;
    std::vector<PlayedClip> played;
    QTemporaryDir settingsFolder;
    LanguageChoice language{settingsFolder.filePath(QStringLiteral("settings.ini")), {}};
    Services services;

    // File names of the clips played so far, in order.
    QStringList clipNames() const;
};

// A seed whose first PickMagnitudes (with randomMax) draws randA == a and randB == b.
std::uint64_t seedForMagnitudes(int randomMax, int a, int b);

// A seed whose first PickMagnitudes draws a == b, and what its second PickMagnitudes draws.
struct EqualFirstPick
{
    std::uint64_t seed;
    int secondA;
    int secondB;
};
EqualFirstPick equalFirstPick(int randomMax, int a);

// Closes the next message box that opens (from a handler about to run) and returns its text
// through `text` once it has been seen, and whether it was shown as plain text.
void answerNextMessageBox(QString *text, bool *plainText = nullptr);

} // namespace quorvane::testing
