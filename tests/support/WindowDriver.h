#pragma once

#include "runtime/canvas/StageAccessible.h"
#include "runtime/exercise/StageWindow.h"
#include "support/TestServices.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace quorvane::testing {

// The generator's seed for a window whose picks a test does not force.
struct Seed
{
    std::uint64_t value = 1;
};

// One lesson or self-test window on virtual time, with its first pick of magnitudes (up to
// randomMax) forced to (a, b), and the controls a test presses and reads, found by their names.
template <typename Window> struct WindowDriver
{
    WindowDriver(int a, int b, int randomMax = 10)
        : services(seedForMagnitudes(randomMax, a, b)),
          window(std::make_unique<Window>(services.services))
    {}
    // A window opened with `appFolder` as its application folder, for the data files it reads.
    WindowDriver(int a, int b, int randomMax, const QString &appFolder)
        : services(seedForMagnitudes(randomMax, a, b)),
          window(std::make_unique<Window>(inFolder(services, appFolder)))
    {}
    explicit WindowDriver(Seed seed)
        : services(seed.value), window(std::make_unique<Window>(services.services))
    {}
    // With the data files of `appFolder` in place of the application folder's.
    WindowDriver(Seed seed, const QString &appFolder)
        : services(seed.value), window(std::make_unique<Window>(inFolder(services, appFolder)))
    {}

    QPushButton *button(const char *name) const
    {
        return window->template findChild<QPushButton *>(name);
    }
    QLineEdit *box(int number) const
    {
        return window->template findChild<QLineEdit *>(QStringLiteral("Text%1").arg(number));
    }
    QString caption(const char *label) const
    {
        return window->template findChild<StageLabel *>(label)->caption();
    }
    LineRef line3(int index) const { return window->stage().line(QStringLiteral("Line3"), index); }
    // A maintenance control takes no click: a test reaches what it does through its signal.
    void press(const char *name) const
    {
        QPushButton *control = button(name);
        if (leftOutOfAccessibility(*control))
            emit control->clicked();
        else
            control->click();
    }
    // What a self test shows after a check besides its figures: the student's arrow and the
    // feedback line (empty while hidden).
    LineRef studentArrow() const { return window->stage().line(QStringLiteral("StudentArrow"), 0); }
    QString feedback() const
    {
        const auto *label = window->template findChild<StageLabel *>("Feedback");
        return label->isVisibleTo(window.get()) ? label->caption() : QString();
    }

    // Presses a button and lets virtual time pass until the window's run has ended; returns how
    // long the run took.
    double runToEnd(const char *name)
    {
        const double started = services.clock.now();
        press(name);
        while (window->running())
            services.clock.advance(0.05);
        return services.clock.now() - started;
    }

    TestServices services;
    std::unique_ptr<Window> window;

private:
    static Services &inFolder(TestServices &services, const QString &appFolder)
    {
        services.services.appFolder = appFolder;
        return services.services;
    }
};

} // namespace quorvane::testing
