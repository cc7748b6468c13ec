#include "runtime/core/NumberRules.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace quorvane {

namespace {

constexpr double largest = std::numeric_limits<double>::max();

// Walks a typed text one character at a time, stepping over blanks wherever they are: "1 2"
// reads as 12, as it always has.
class TypedText
{
public:
    explicit TypedText(const QString &text) : text_(text) {}

    // The next character that is not a blank, or a null character at the end.
    char16_t peek()
    {
        while (position_ < text_.size() && isBlank(text_[position_].unicode()))
            ++position_;
        return position_ < text_.size() ? text_[position_].unicode() : u'\0';
    }
    void take() { ++position_; }
    // The character after the next one that is not a blank, skipping blanks again.
    char16_t peekAfterNext()
    {
        peek();
        TypedText rest(text_);
        rest.position_ = position_ + 1;
        return rest.peek();
    }

private:
    static bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

    const QString &text_;
    qsizetype position_ = 0;
};

bool isDecimalDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

int digitValue(char16_t c, int base)
{
    int value = base;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < base ? value : -1;
}

// A typed value too large for a double keeps its sign and becomes the largest finite double:
// every later sum, product and percent error then stays a number that can be shown.
double clampToFinite(double value)
{
    if (std::isinf(value))
        return std::copysign(largest, value);
    return value;
}

// The digits after "&H" or "&O".
double readPrefixed(TypedText &text, int base)
{
    double value = 0;
    for (int digit = digitValue(text.peek(), base); digit >= 0;
         digit = digitValue(text.peek(), base)) {
        value = value * base + digit;
        text.take();
    }
    return clampToFinite(value);
}

// significant: the mantissa's digits with leading and trailing zeros removed (not empty).
// scale: the value is 0.<significant> times ten to the power scale.
double decimalValue(bool negative, const std::string &significant, std::int64_t scale)
{
    // Beyond these the value is certainly out of range; checking first keeps the exponent text
    // short whatever was typed.
    if (scale > 310)
        return negative ? -largest : largest;
    if (scale < -330)
        return 0;
    const std::string number = "0." + significant + 'e' + std::to_string(scale);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range)
        value = scale > 0 ? largest : 0;
    else if (error != std::errc() || end != number.data() + number.size())
        value = 0;
    return negative && value != 0 ? -value : value;
}

// The rules of TextValue, with `points` the characters read as the decimal point. Leaves `typed`
// at the first character that is not part of the number.
double readTypedValue(TypedText &typed, const QString &points)
{
    if (typed.peek() == u'&') {
        typed.take();
        const char16_t kind = typed.peek();
        typed.take();
        if (kind == u'H' || kind == u'h')
            return readPrefixed(typed, 16);
        if (kind == u'O' || kind == u'o')
            return readPrefixed(typed, 8);
        return 0;
    }

    bool negative = false;
    if (typed.peek() == u'+' || typed.peek() == u'-') {
        negative = typed.peek() == u'-';
        typed.take();
    }

    std::string significant;
    std::int64_t scale = 0; // as in decimalValue, for the digits read so far
    bool anyDigit = false;
    bool afterPoint = false;
    for (char16_t c = typed.peek();; c = typed.peek()) {
        if (isDecimalDigit(c)) {
            anyDigit = true;
            if (significant.empty() && c == u'0') {
                // A leading zero only moves the point when it comes after it.
                if (afterPoint)
                    --scale;
            } else {
                significant += static_cast<char>(c);
                if (!afterPoint)
                    ++scale;
            }
        } else if (points.contains(QChar(c)) && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
        typed.take();
    }
    if (!anyDigit)
        return 0;

    const char16_t marker = typed.peek();
    if (marker == u'E' || marker == u'e' || marker == u'D' || marker == u'd') {
        typed.take();
        bool negativeExponent = false;
        if (typed.peek() == u'+' || typed.peek() == u'-') {
            negativeExponent = typed.peek() == u'-';
            typed.take();
        }
        // Saturates far beyond any double so a long run of exponent digits cannot overflow.
        std::int64_t exponent = 0;
        for (char16_t c = typed.peek(); isDecimalDigit(c); c = typed.peek()) {
            exponent = std::min<std::int64_t>(exponent * 10 + (c - u'0'), 1'000'000'000);
            typed.take();
        }
        scale += negativeExponent ? -exponent : exponent;
    }

    significant.erase(significant.find_last_not_of('0') + 1);
    if (significant.empty())
        return 0;
    return decimalValue(negative, significant, scale);
}

} // namespace

QString ErrorText(double percent)
{
    return ErrorText(percent, NumberConvention{});
}

QString ErrorText(double percent, const NumberConvention &convention)
{
    if (percent > shownErrorLimit)
        return QStringLiteral("> 1000");
    if (percent < -shownErrorLimit)
        return QStringLiteral("< -1000");
    return NumberText(percent, convention);
}

QString NumberText(double value)
{
    // inf and nan can only come from a fault upstream; a student is better served by " 0" than
    // by words that are not numbers.
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral(" 0");

    // 15 significant digits, rounded once from the exact binary value: "d.dddddddddddddde+XX".
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                            std::chars_format::scientific, 14);
    if (error != std::errc())
        return QStringLiteral(" 0");
    const std::string scientific(buffer, end);
    const std::size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    const int exponent = std::stoi(scientific.substr(e + 1));
    digits.erase(digits.find_last_not_of('0') + 1);

    // Plain decimal always, even for the largest and smallest doubles (a few hundred
    // characters at worst): a student never meets exponent notation.
    std::string text(1, value < 0 ? '-' : ' ');
    if (exponent >= 0) {
        const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= wholeDigits) {
            text += digits + std::string(wholeDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, wholeDigits) + '.' + digits.substr(wholeDigits);
        }
    } else {
        text += '.' + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

double TextValue(const QString &text)
{
    TypedText typed(text);
    return readTypedValue(typed, QStringLiteral("."));
}

double TypedValue(const QString &text, const NumberConvention &convention)
{
    TypedText typed(text);
    return readTypedValue(typed, convention.decimalsRead);
}

std::variant<double, QString> ReadTypedNumber(const QString &text,
                                              const NumberConvention &convention)
{
    TypedText typed(text);
    const double value = readTypedValue(typed, convention.decimalsRead);
    const char16_t stop = typed.peek();
    if (stop != u'\0' && convention.refused.contains(QChar(stop)) &&
        isDecimalDigit(typed.peekAfterNext())) {
        // Read as its whole part, "3,7" would be graded as 3 without a word.
        return QCoreApplication::translate("NumberRules",
                                           "Type the decimal separator as \"%1\", as in %2.")
            .arg(convention.decimal, QStringLiteral("3") + convention.decimal + QLatin1Char('7'));
    }
    return value;
}

QString NumberText(double value, const NumberConvention &convention)
{
    QString text = NumberText(value);
    return convention.decimal == QStringLiteral(".")
               ? text
               : text.replace(QLatin1Char('.'), convention.decimal);
}

QString FigureText(const QString &figure, const NumberConvention &convention)
{
    if (!convention.rightToLeft || figure.isEmpty())
        return figure;
    return QChar(0x2066) + figure + QChar(0x2069);
}

QString ShownFigure(const QString &figure, const NumberConvention &convention)
{
    QString shown = figure;
    if (convention.decimal != QStringLiteral("."))
        shown.replace(QLatin1Char('.'), convention.decimal);
    return FigureText(shown, convention);
}

NumberConvention NumberConventionOf(const QString &language)
{
    const QLocale locale(language);
    const bool rightToLeft = locale.textDirection() == Qt::RightToLeft;
    const QString decimal = locale.decimalPoint();
    if (decimal == QStringLiteral("."))
        return {.rightToLeft = rightToLeft};
    if (decimal == QStringLiteral(","))
        return {decimal, decimal, QStringLiteral("."), rightToLeft};
    return {decimal, decimal + QLatin1Char('.'), QStringLiteral(","), rightToLeft};
}

double CutDown(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // A decimal that binary cannot hold exactly lands a hair beside the whole number it stands
    // for once scaled; flooring that would take a digit off a value that was already cut.
    const double whole = std::round(scaled);
    if (std::abs(scaled - whole) <= 1e-9 * std::max(1.0, std::abs(scaled)))
        return whole / scale;
    return std::floor(scaled) / scale;
}

} // namespace quorvane
