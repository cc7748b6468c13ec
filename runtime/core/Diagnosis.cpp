#include "runtime/core/Diagnosis.h"

#include "runtime/core/NumberRules.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

constexpr double magnitudeTolerance = 0.02; // of the magnitude compared with
constexpr double directionTolerance = 2;    // degrees

// The feedback texts, one for each mistake a check can name; %1 stands for the vectors added,
// by the colours the screen shows them in.
constexpr std::array<std::pair<Mistake, const char *>, 7> feedback = {{
    {Mistake::Correct, QT_TRANSLATE_NOOP("Diagnosis", "Correct.")},
    {Mistake::CalculatorDirection,
     QT_TRANSLATE_NOOP("Diagnosis",
                       "Your direction is 180° from the right one: a calculator's arctangent "
                       "gives that when the horizontal sum is negative, and then the resultant "
                       "points left.")},
    {Mistake::SupplementaryDirection,
     QT_TRANSLATE_NOOP("Diagnosis", "Your direction is the supplement of the right one: check "
                                    "which side of the vertical the resultant points to.")},
    {Mistake::AddedOppositeMagnitudes,
     QT_TRANSLATE_NOOP("Diagnosis",
                       "You added the magnitudes; for opposite directions take their difference.")},
    {Mistake::SubtractedSameMagnitudes,
     QT_TRANSLATE_NOOP("Diagnosis",
                       "You subtracted the magnitudes; for the same direction add them.")},
    {Mistake::SummedLengthsAtAnAngle,
     QT_TRANSLATE_NOOP("Diagnosis",
                       "%1 is only the sum of the lengths; at an angle the resultant is shorter.")},
    {Mistake::RadiansForDegrees,
     QT_TRANSLATE_NOOP("Diagnosis",
                       "Your direction looks like radians; the answer is in degrees.")},
}};

// What is off, where no rule names the mistake: a line for the magnitude, one for the direction.
// %1 is a figure; the resultant is Red on every screen.
enum class Off
{
    Short,
    Over,
    CounterClockwise,
    Clockwise,
    WholeTurns // %1 typed, %2 the right direction as shown
};
constexpr std::array<std::pair<Off, const char *>, 5> offLines = {{
    {Off::Short, QT_TRANSLATE_NOOP("Diagnosis", "Your magnitude is %1 % short of Red's.")},
    {Off::Over, QT_TRANSLATE_NOOP("Diagnosis", "Your magnitude is %1 % over Red's.")},
    {Off::CounterClockwise,
     QT_TRANSLATE_NOOP("Diagnosis", "Your direction is %1° counter-clockwise of Red's.")},
    {Off::Clockwise, QT_TRANSLATE_NOOP("Diagnosis", "Your direction is %1° clockwise of Red's.")},
    {Off::WholeTurns,
     QT_TRANSLATE_NOOP("Diagnosis", "%1° points the same way as %2°, but this test grades the "
                                    "angle as typed: enter %2.")},
}};

// The vectors in the order the vector tables list them.
constexpr std::array<const char *, 3> vectorColours = {QT_TRANSLATE_NOOP("Diagnosis", "Blue"),
                                                       QT_TRANSLATE_NOOP("Diagnosis", "Green"),
                                                       QT_TRANSLATE_NOOP("Diagnosis", "Yellow")};

// How a feedback line is worded: in English with full stops, as the results keep it whatever
// the student's language, or as the student is shown it. Both are made from the same facts, so
// the kept line never depends on the language it was shown in.
struct Wording
{
    bool shown = false;
    NumberConvention numbers;

    QString text(const char *source) const
    {
        return shown ? QCoreApplication::translate("Diagnosis", source) : QString::fromUtf8(source);
    }
    QString figure(const QString &englishFigure) const
    {
        if (!shown)
            return englishFigure;
        QString figure = englishFigure;
        if (numbers.decimal != QStringLiteral("."))
            figure.replace(QLatin1Char('.'), numbers.decimal);
        return FigureText(figure, numbers);
    }
};

bool sameMagnitude(double typed, double expected)
{
    return std::isfinite(typed) &&
           std::abs(typed - expected) <= magnitudeTolerance * std::abs(expected);
}

// How far apart two directions are, the short way round: 0 to 180 degrees.
double turnBetween(double degrees, double otherDegrees)
{
    const double apart = std::fmod(std::abs(degrees - otherDegrees), 360.0);
    return std::min(apart, 360 - apart);
}

bool sameDirection(double typed, double expected)
{
    return std::isfinite(typed) && std::isfinite(expected) &&
           turnBetween(typed, expected) <= directionTolerance;
}

// What the window graded right: within the tolerance as typed, and not graded wholly wrong (an
// angle graded all or nothing, or against an answer of 0, gives 100 for any other figure).
bool magnitudeGradedRight(const CheckFacts &facts)
{
    return sameMagnitude(facts.typedMagnitude, facts.answerMagnitude) &&
           std::abs(facts.magnitudeError) < 100;
}

bool directionGradedRight(const CheckFacts &facts)
{
    return std::isfinite(facts.typedDirection) &&
           std::abs(facts.typedDirection - facts.answerDirection) <= directionTolerance &&
           std::abs(facts.directionError) < 100;
}

// Right only give or take whole turns: the same way on the screen, but not the figure graded.
bool wholeTurnsOff(const CheckFacts &facts)
{
    return sameDirection(facts.typedDirection, facts.answerDirection) &&
           std::abs(facts.typedDirection - facts.answerDirection) > directionTolerance;
}

// A figure in a feedback line: at most two decimals, none that are zeros. A typed figure may be
// as large as a double goes; past hundredths' reach it is shown as it is.
QString figure(double value)
{
    const double rounded = std::abs(value) < 1e15 ? std::round(value * 100) / 100 : value;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'g', 12);
}

// How far off a figure is, in a feedback line: beyond the limit the results show errors to, it is
// told as beyond it, as a typed figure may be as large as a double goes.
QString offFigure(double off)
{
    return off > shownErrorLimit ? ErrorText(off) : figure(off);
}

QString offLine(Off off, const Wording &wording)
{
    for (const auto &[which, text] : offLines) {
        if (which == off)
            return wording.text(text);
    }
    return {};
}

QString wholeTurnsLine(const CheckFacts &facts, const Wording &wording)
{
    return offLine(Off::WholeTurns, wording)
        .arg(wording.figure(figure(facts.typedDirection)),
             wording.figure(figure(facts.shownDirection.value_or(facts.answerDirection))));
}

// Each part that is off, by how much, against the figures graded.
QString whatIsOff(const CheckFacts &facts, const Wording &wording)
{
    QStringList lines;
    if (!magnitudeGradedRight(facts)) {
        const double error = facts.magnitudeError;
        const double off = std::abs(error);
        lines.append(offLine(error >= 0 ? Off::Short : Off::Over, wording)
                         .arg(wording.figure(offFigure(off))));
    }
    if (wholeTurnsOff(facts)) {
        lines.append(wholeTurnsLine(facts, wording));
    } else if (!directionGradedRight(facts)) {
        const double turn = facts.typedDirection - facts.answerDirection;
        lines.append(offLine(turn >= 0 ? Off::CounterClockwise : Off::Clockwise, wording)
                         .arg(wording.figure(offFigure(std::abs(turn)))));
    }
    return lines.join(QLatin1Char(' '));
}

QString mistakeLine(Mistake mistake, int vectorCount, const Wording &wording)
{
    QStringList added;
    for (int index = 0; index < std::clamp(vectorCount, 1, int(vectorColours.size())); ++index)
        added.append(wording.text(vectorColours[std::size_t(index)]));
    for (const auto &[which, text] : feedback) {
        if (which != mistake)
            continue;
        const QString line = wording.text(text);
        return line.contains(QLatin1String("%1")) ? line.arg(added.join(QStringLiteral(" + ")))
                                                  : line;
    }
    return {};
}

QString feedbackLine(const CheckFacts &facts, const Wording &wording)
{
    switch (const Mistake mistake = Diagnose(facts)) {
    case Mistake::None:
        return whatIsOff(facts, wording);
    case Mistake::WholeTurnsOff:
        return wholeTurnsLine(facts, wording);
    default:
        return mistakeLine(mistake, facts.vectorCount, wording);
    }
}

// A kept off-line as a pattern over its part of a kept line, each of its figures captured: a
// figure holds no space, but for the sign of one beyond the limit ("> 1000").
QString offPattern(Off off)
{
    QString pattern = QRegularExpression::escape(offLine(off, Wording{}));
    for (const char *marker : {"%1", "%2"}) {
        pattern.replace(QRegularExpression::escape(QString::fromLatin1(marker)),
                        QStringLiteral("((?:[<>] )?\\S+?)"));
    }
    return pattern;
}

// The kept lines made from figures, each as the off-lines it joins: the magnitude's first.
const std::array<std::vector<Off>, 11> offSentences = {{{Off::Short},
                                                        {Off::Over},
                                                        {Off::CounterClockwise},
                                                        {Off::Clockwise},
                                                        {Off::WholeTurns},
                                                        {Off::Short, Off::CounterClockwise},
                                                        {Off::Short, Off::Clockwise},
                                                        {Off::Short, Off::WholeTurns},
                                                        {Off::Over, Off::CounterClockwise},
                                                        {Off::Over, Off::Clockwise},
                                                        {Off::Over, Off::WholeTurns}}};

} // namespace

Mistake Diagnose(const CheckFacts &facts)
{
    if (magnitudeGradedRight(facts) && directionGradedRight(facts))
        return Mistake::Correct;
    const bool magnitudeRight = sameMagnitude(facts.typedMagnitude, facts.answerMagnitude);
    const bool directionRight = sameDirection(facts.typedDirection, facts.answerDirection);
    if (magnitudeRight && wholeTurnsOff(facts))
        return Mistake::WholeTurnsOff;
    // An arctangent of y / x only knows the right half-plane: for a resultant pointing left it
    // gives the opposite direction. Vectors along one line need no arctangent.
    const bool answerPointsLeft = std::cos(facts.answerDirection * std::numbers::pi / 180) < 0;
    if (facts.kind == ProblemKind::AtAnAngle && magnitudeRight && answerPointsLeft &&
        sameDirection(facts.typedDirection, facts.answerDirection + 180))
        return Mistake::CalculatorDirection;
    if (magnitudeRight && sameDirection(facts.typedDirection, 180 - facts.answerDirection))
        return Mistake::SupplementaryDirection;
    const bool typedTheSum = sameMagnitude(facts.typedMagnitude, facts.sumOfMagnitudes);
    if (facts.kind == ProblemKind::OppositeDirection && typedTheSum)
        return Mistake::AddedOppositeMagnitudes;
    if (facts.kind == ProblemKind::SameDirection &&
        sameMagnitude(facts.typedMagnitude, facts.differenceOfMagnitudes))
        return Mistake::SubtractedSameMagnitudes;
    if (facts.kind == ProblemKind::AtAnAngle && typedTheSum)
        return Mistake::SummedLengthsAtAnAngle;
    constexpr double radiansPerDegree = std::numbers::pi / 180;
    if (!directionRight && std::isfinite(facts.typedDirection) &&
        std::abs(facts.typedDirection - facts.answerDirection * radiansPerDegree) <=
            directionTolerance * radiansPerDegree)
        return Mistake::RadiansForDegrees;
    return Mistake::None;
}

QString FeedbackText(Mistake mistake, int vectorCount)
{
    return mistakeLine(mistake, vectorCount, Wording{});
}

QString FeedbackText(const CheckFacts &facts)
{
    return feedbackLine(facts, Wording{});
}

QString ShownFeedback(const CheckFacts &facts, const NumberConvention &numbers)
{
    return feedbackLine(facts, {true, numbers});
}

QString ShownKeptFeedback(const QString &kept, const NumberConvention &numbers)
{
    const Wording shown{true, numbers};
    for (const auto &[mistake, text] : feedback) {
        for (int count = 1; count <= int(vectorColours.size()); ++count) {
            if (kept == mistakeLine(mistake, count, Wording{}))
                return mistakeLine(mistake, count, shown);
        }
    }
    // The kept words are English whatever the catalogue, so their patterns are made once.
    static const std::vector<QRegularExpression> keptLines = [] {
        std::vector<QRegularExpression> lines;
        for (const std::vector<Off> &sentences : offSentences) {
            QStringList patterns;
            for (const Off off : sentences)
                patterns.append(offPattern(off));
            lines.emplace_back(QStringLiteral("^%1$").arg(patterns.join(QLatin1Char(' '))));
        }
        return lines;
    }();
    for (std::size_t at = 0; at < offSentences.size(); ++at) {
        const std::vector<Off> &sentences = offSentences[at];
        const QRegularExpressionMatch match = keptLines[at].match(kept);
        if (!match.hasMatch())
            continue;
        QStringList lines;
        int next = 1;
        bool same = true;
        for (const Off off : sentences) {
            const QString first = match.captured(next++);
            if (off != Off::WholeTurns) {
                lines.append(offLine(off, shown).arg(shown.figure(first)));
                continue;
            }
            // The right direction stands twice in this line, the same both times.
            const QString right = match.captured(next++);
            same = same && match.captured(next++) == right;
            lines.append(offLine(off, shown).arg(shown.figure(first), shown.figure(right)));
        }
        if (same)
            return lines.join(QLatin1Char(' '));
    }
    return kept;
}

} // namespace quorvane
