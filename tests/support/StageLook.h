#pragma once

#include "runtime/exercise/StageWindow.h"
#include "support/ProgramDriver.h"

#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSize>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace quorvane::testing {

// Where render checks leave their pictures, to be looked at after a run of the tests.
inline QString renderFolder()
{
    return QStringLiteral(QUORVANE_APP_DIR "/../tests/look");
}

// One lesson or self-test window opened through the main window at a given main-window size,
// played as a student would, and rendered.
class LookedAt
{
public:
    LookedAt(ProgramDriver &program, const QString &name, QSize size)
        : program_(program), name_(name), size_(size)
    {
        program.main->showNormal();
        // The restored window's own placement comes first; the size under test is set after it.
        QCoreApplication::processEvents();
        program.main->resize(size);
        QCoreApplication::sendPostedEvents();
        program.main->openChild(name);
        QCoreApplication::sendPostedEvents();
        window_ = qobject_cast<StageWindow *>(program.window(name));
    }

    StageWindow &window() const { return *window_; }
    Stage &stage() const { return window_->stage(); }

    QPushButton *button(const QString &text) const
    {
        for (QPushButton *button : window_->findChildren<QPushButton *>()) {
            if (button->text() == text && button->isVisible())
                return button;
        }
        return nullptr;
    }

    void runUntilIdle() { program_.services.clock.runUntilIdle(); }

    // A lesson's narrated run, or a self test's new problem answered with `answer` in each of
    // the student's boxes and checked.
    void playToEnd(const QString &answer = QStringLiteral("7"))
    {
        if (QPushButton *start = button(QStringLiteral("Start"))) {
            start->click();
            runUntilIdle();
            return;
        }
        button(QStringLiteral("New Problem"))->click();
        runUntilIdle();
        for (QLineEdit *box : window_->findChildren<QLineEdit *>()) {
            if (box->isEnabled() && box->isVisible())
                box->setText(answer);
        }
        button(QStringLiteral("Check Answer"))->click();
        runUntilIdle();
    }

    // A self test's new problem answered with the given magnitude and direction, and checked.
    void answer(const QString &magnitude, const QString &degrees)
    {
        button(QStringLiteral("New Problem"))->click();
        runUntilIdle();
        for (QLineEdit *box : window_->findChildren<QLineEdit *>()) {
            if (box->accessibleName() == QStringLiteral("Your resultant magnitude"))
                box->setText(magnitude);
            if (box->accessibleName() == QStringLiteral("Your resultant angle in degrees"))
                box->setText(degrees);
        }
        button(QStringLiteral("Check Answer"))->click();
        runUntilIdle();
    }

    QImage render() const
    {
        QCoreApplication::sendPostedEvents();
        return program_.main->grab().toImage();
    }
    QImage renderStage() const
    {
        QCoreApplication::sendPostedEvents();
        return stage().grab().toImage();
    }
    void save(const QString &suffix = QString()) const
    {
        render().save(QStringLiteral("%1/%2-%3x%4%5.png")
                          .arg(renderFolder(), name_)
                          .arg(size_.width())
                          .arg(size_.height())
                          .arg(suffix));
    }

private:
    ProgramDriver &program_;
    QString name_;
    QSize size_;
    StageWindow *window_ = nullptr;
};

} // namespace quorvane::testing

namespace quorvane::testing {

// Pixel facts of a rendered stage.
struct InkSpan
{
    int first = -1;
    int last = -1;
    bool found() const { return first >= 0; }
    double centre() const { return (first + last + 1) / 2.0; }
    int length() const { return found() ? last - first + 1 : 0; }
};

inline bool isDark(QRgb pixel)
{
    return QColor(pixel).lightness() < 100;
}

// The columns holding dark pixels within `area`.
inline InkSpan inkColumns(const QImage &image, const QRect &area)
{
    InkSpan span;
    const QRect within = area.intersected(image.rect());
    for (int x = within.left(); x <= within.right(); ++x) {
        for (int y = within.top(); y <= within.bottom(); ++y) {
            if (isDark(image.pixel(x, y))) {
                span.first = span.found() ? span.first : x;
                span.last = x;
                break;
            }
        }
    }
    return span;
}

// The run of pixels that are `wanted` through `at` (or the nearest such pixel within two
// pixels of it), along a row (horizontal) or a column.
template <typename Wanted>
InkSpan runWhere(const QImage &image, QPoint at, bool horizontal, Wanted &&wanted)
{
    const auto matches = [&](int step) {
        const QPoint p = horizontal ? QPoint(at.x() + step, at.y()) : QPoint(at.x(), at.y() + step);
        return image.rect().contains(p) && wanted(image.pixel(p));
    };
    int start = 0;
    for (const int step : {0, -1, 1, -2, 2}) {
        if (matches(step)) {
            start = step;
            break;
        }
        if (step == 2)
            return {};
    }
    int before = start;
    while (matches(before - 1))
        --before;
    int after = start;
    while (matches(after + 1))
        ++after;
    const int base = horizontal ? at.x() : at.y();
    return {base + before, base + after};
}

inline InkSpan runThrough(const QImage &image, QPoint at, bool horizontal, const QColor &colour)
{
    return runWhere(image, at, horizontal,
                    [&colour](QRgb pixel) { return QColor(pixel) == colour; });
}

// WCAG contrast ratio of two colours.
inline double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace quorvane::testing
