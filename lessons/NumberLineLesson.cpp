/*
 * Builds the number line in stages, then places ten random signed numbers on it, each as a caption
 * in a grid and a circle on the axis. start() narrates the build-up, while
 * continueWithNewNumbers() clears the circles and goes straight to new numbers. Both draw ten
 * different magnitudes first and pass them to showSignedNumbers(), which picks a sign for each as
 * its turn comes. Captions and circles outlive a run, so each run decides what to clear.
 */
#include "lessons/NumberLineLesson.h"

#include "runtime/canvas/DrawingSurface.h"
#include "runtime/core/NumberRules.h"
#include "runtime/core/Picks.h"
#include "scenes/StageWords.h"

#include <QPushButton>
#include <algorithm>

namespace quorvane {

namespace {

constexpr double axisY = 6000;
// The x of the number 0 on the stage. It equals axisY by coincidence of the layout, and the two
// are used for different directions.
constexpr double zero = 6000;
constexpr double markRadius = 200;
constexpr int zeroTick = 12;
// Marks a slot not yet filled. It must stay a value that no draw can give, or a drawn number would
// be taken for an empty slot.
constexpr int emptySlot = -99;

const FontSpec formFont{QStringLiteral("MS Sans Serif"), 13.5, true};

// "0", "+1" to "+10" to the right of it and "-1" to "-10" to the left, each ending near its tick.
// A sign stays before its figure among words that read right to left.
NumberLineLayout numberLineLayout(const NumberConvention &numbers)
{
    // The label for 0 goes in first, so label(0) finds it; entries 1 to 10 are then the positive
    // numbers and 11 to 20 the negative ones.
    NumberLineLayout layout{axisY, 6240, 495, formFont, {{0, 5880, 255, QStringLiteral("0")}}};
    constexpr std::array<std::pair<double, double>, 10> positive = {{{6120, 495},
                                                                     {6720, 375},
                                                                     {7080, 495},
                                                                     {7680, 375},
                                                                     {8160, 375},
                                                                     {8760, 375},
                                                                     {9240, 375},
                                                                     {9720, 375},
                                                                     {10200, 375},
                                                                     {10800, 495}}};
    constexpr std::array<std::pair<double, double>, 10> negative = {{{5160, 495},
                                                                     {4440, 735},
                                                                     {4200, 375},
                                                                     {3720, 375},
                                                                     {3000, 615},
                                                                     {2760, 375},
                                                                     {2160, 375},
                                                                     {1680, 375},
                                                                     {1080, 495},
                                                                     {480, 615}}};
    for (int k = 1; k <= 10; ++k) {
        // right(1) keeps just the last character, the digit itself for 1 to 9. For 10 it would
        // leave "0" and give "+0", so that label is written out.
        const QString plus =
            k == 10 ? QStringLiteral("+10") : QStringLiteral("+") + NumberText(k).right(1);
        layout.labels.push_back(
            {k, positive[k - 1].first, positive[k - 1].second, FigureText(plus, numbers)});
    }
    // For k = 3 this adds label 13 with the text of -3 at x 4200, taken from entry 2 of the table.
    for (int k = 1; k <= 10; ++k) {
        layout.labels.push_back(
            {10 + k, negative[k - 1].first, negative[k - 1].second, StageNumber(-k, numbers)});
    }
    return layout;
}

} // namespace

// line_ is built from convention_, so convention_ must be declared before it in the class: members
// are initialised in order of declaration, not in the order written here.
NumberLineLesson::NumberLineLesson(Services &services, QWidget *parent)
    : StageWindow(services, QStringLiteral("frmIntro"), tr("The Number Line"), {11625, 6690},
                  parent),
      convention_(StudentNumbers(services)), line_(stage(), numberLineLayout(convention_))
{
    stage().addLabel(QStringLiteral("Label2"), {4200, 240, 3375, 735}, tr("The Number Line"),
                     {QStringLiteral("MS Sans Serif"), 18, true}, QColor(),
                     Qt::AlignHCenter | Qt::AlignTop);
    auto *startButton = stage().addButton(QStringLiteral("Command6"), {3960, 1800, 1695, 855},
                                          tr("Start"), formFont);
    auto *continueButton = stage().addButton(QStringLiteral("command1"), {6360, 1800, 1695, 855},
                                             tr("Continue"), formFont);
    heading_ = stage().addLabel(QStringLiteral("Label7"), {3960, 3000, 4095, 495},
                                tr("Random Signed Numbers"), formFont, QColor(),
                                Qt::AlignHCenter | Qt::AlignTop);
    constexpr std::array<double, 5> lefts = {3480, 4440, 5400, 6480, 7440};
    const FontSpec numberFont{QStringLiteral("MS Sans Serif"), 18, true};
    // Two rows of five: slot 7 is named Label6(8) and stands at left 5400 in the lower row, top
    // 4560. The labels start hidden and empty, and showSignedNumbers() fills them in slot order.
    for (int slot = 0; slot < 10; ++slot) {
        const double top = slot < 5 ? 3720 : 4560;
        StageLabel *number =
            stage().addLabel(QStringLiteral("Label6(%1)").arg(slot + 1),
                             {lefts[std::size_t(slot % 5)], top, 735, 735}, QString(), numberFont,
                             QColor(), Qt::AlignRight | Qt::AlignTop);
        // The text colour is set once, here, so the numbers stay blue even in a Continue run,
        // whose circles are red.
        QPalette look = number->palette();
        look.setColor(QPalette::WindowText, colours::blue);
        number->setPalette(look);
        number->hide();
        numbers_[std::size_t(slot)] = number;
    }
    connect(startButton, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, start()); });
    connect(continueButton, &QPushButton::clicked, this,
            [this] { beginRun(RunSlot::Kind::Lesson, continueWithNewNumbers()); });
    addExitMenu();

    // Only the axis is on view until a run builds the rest of the line.
    stage().drawingSurface().clear();
    heading_->hide();
    line_.setLabelsVisible(false);
    line_.setTicksVisible(false);
}

// Continue calls this too, because it can be pressed before Start has ever shown the line.
void NumberLineLesson::showWholeLine()
{
    line_.setLabelsVisible(true);
    line_.setTicksVisible(true);
}

// Shows 0 alone with its tick first, then the whole line after the next clip. That build-up is
// seen only while the line is still hidden; nothing here hides it again, so a later run starts
// with the line complete. Numbers from an earlier run also stay until their slots are written
// over.
Task NumberLineLesson::start()
{
    // Circles of earlier runs stay: Start adds to them.
    heading_->hide();
    co_await PlayClip(QStringLiteral("numbers.wav"), 42);
    line_.label(0)->show();
    line_.tick(zeroTick).show();
    co_await PlayClip(QStringLiteral("numberline1.wav"), 17);
    showWholeLine();
    co_await PlayClip(QStringLiteral("numberline2.wav"), 25);
    co_await PlayClip(QStringLiteral("numberline3.wav"), 13);
    const std::array<int, 10> magnitudes = drawTenMagnitudes();
    heading_->show();
    co_await showSignedNumbers(magnitudes, colours::blue);
    co_await PlayClip(QStringLiteral("continue.wav"), 5);
}

Task NumberLineLesson::continueWithNewNumbers()
{
    stage().drawingSurface().clear();
    showWholeLine();
    heading_->show();
    // Numbers already on view keep their place, empty, until their turn comes again.
    for (StageLabel *number : numbers_)
        number->setCaption(QString());
    const std::array<int, 10> magnitudes = drawTenMagnitudes();
    co_await showSignedNumbers(magnitudes, colours::red);
    co_await PlayClip(QStringLiteral("continue.wav"), 5);
}

// Slots fill from the front, so a filled last slot means that all ten are. Draws of 4, 7 and 4 put
// 4 in slot 0 and 7 in slot 1, and the second 4 is dropped. The loop ends only if PickMagnitudes
// can give at least ten different values, so randomMax must not be lowered without shortening the
// array.
std::array<int, 10> NumberLineLesson::drawTenMagnitudes()
{
    std::array<int, 10> drawn;
    drawn.fill(emptySlot);
    state_.randomMax = 10;
    while (drawn.back() == emptySlot) {
        PickMagnitudes(state_, services_.random, services_.beeper);
        // A value already drawn is dropped; a new one takes the first empty slot.
        const auto known = std::find(drawn.begin(), drawn.end(), state_.randA);
        // The inner search always finds a slot, because the loop condition has just seen that the
        // last one is empty.
        if (known == drawn.end())
            *std::find(drawn.begin(), drawn.end(), emptySlot) = state_.randA;
    }
    return drawn;
}

// The array is taken by value so that it lives in the coroutine across the pauses. The colour is
// set once for the whole run and applies to the circles only.
Task NumberLineLesson::showSignedNumbers(std::array<int, 10> magnitudes, QColor markColour)
{
    DrawingSurface &surface = stage().drawingSurface();
    surface.setDrawColour(markColour);
    for (std::size_t slot = 0; slot < magnitudes.size(); ++slot) {
        co_await pause(2);
        PickSigns(state_, services_.random, services_.beeper);
        // The sign turns the magnitude into a position: 7 with signA at -1 gives -7, and its
        // circle is centred 7 * twipsPerUnit left of zero on the axis.
        const int number = magnitudes[slot] * state_.signA;
        numbers_[slot]->setCaption(StageNumber(number, convention_));
        surface.circle({zero + twipsPerUnit * number, axisY}, markRadius);
        // Shown only after its caption is set, so a label appearing for the first time already has
        // its number. In a later run the label is already on view and this changes nothing.
        numbers_[slot]->show();
    }
}

} // namespace quorvane
