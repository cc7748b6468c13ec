/*
 * Holds the number rules to tables of exact cases and to thousands of random values: writing a
 * double as text, reading typed text back, writing percent errors, isolating figures among
 * right-to-left words and cutting to a number of decimals. The tables give the expected text or
 * double outright, while the random tests compare one rule with another or with printf and strtod.
 * Reading is tested at two levels: TextValue, which gives a double for whatever it is handed, and
 * ReadTypedNumber, which follows a language's convention and may answer with a message instead.
 * Some tables and checks use one rule to judge another, so a change to one can fail tests named
 * after its neighbour.
 */
#include "runtime/core/NumberRules.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

using namespace quorvane;

namespace {

// The overflow rows expect this value, with the typed sign, instead of infinity.
constexpr double largest = std::numeric_limits<double>::max();

// Exact comparison with both values in the message: the rules promise exact digits, and QCOMPARE
// on doubles is fuzzy.
QString describe(double value)
{
    // Seventeen significant digits tell any two different doubles apart. With 15, 0.1 + 0.2 and
    // 0.3 would both print as 0.3 and a failure message would show two equal numbers.
    return QString::number(value, 'g', 17);
}

} // namespace

// Qt Test runs each slot as a test, and where a slot of the same name ending in _data exists, that
// runs first and the test is repeated for each row it added. The column names and types given in a
// _data slot must match the QFETCH lines of its test.
class NumberRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Within the limit an error is its figure, exactly as NumberText gives it; beyond, the
    // limit it passes.
    void errorText_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ordinary") << -957.7 << "-957.7";
        // The leading blank stands where a minus would, so figures with and without one keep the
        // same width.
        QTest::newRow("zero") << 0.0 << " 0";
        // The limit itself still belongs to the plain figures; the rows at 1000.1 and -1000.1 pin
        // the other side of the boundary.
        QTest::newRow("at the limit") << 1000.0 << " 1000";
        QTest::newRow("at the limit below") << -1000.0 << "-1000";
        QTest::newRow("just over") << 1000.1 << "> 1000";
        QTest::newRow("just under") << -1000.1 << "< -1000";
        QTest::newRow("a typed 1e308") << -1.79769313486e307 << "< -1000";
    }
    void errorText()
    {
        QFETCH(double, percent);
        QFETCH(QString, shown);
        QCOMPARE(ErrorText(percent), shown);
        // Ties the two rules together, so a change to how NumberText writes a figure must show in
        // errors too. Rows beyond the limit skip this, since their text is the limit and not the
        // figure.
        if (std::abs(percent) <= shownErrorLimit)
            QCOMPARE(ErrorText(percent), NumberText(percent));
    }

    void numberText_data();
    void numberText();
    void numberTextNeverUsesExponentOrLocale_data();
    void numberTextNeverUsesExponentOrLocale();
    void textValue_data();
    void textValue();
    void textValueReadsWhatNumberTextWrites();
    // Shares the table of textValue, so a row added there is also read through the English
    // convention. A new row with a digit after a comma would need the same exception as "stops at
    // a comma".
    void typedNumberInEnglishReadsAsTextValue_data() { textValue_data(); }
    void typedNumberInEnglishReadsAsTextValue();
    void typedNumberInEnglishNeverReadsOtherwise();
    void typedNumberPerLanguage_data();
    void typedNumberPerLanguage();
    void numberTextPerLanguage_data();
    void numberTextPerLanguage();
    void figuresAreIsolatedOnlyAmongRightToLeftWords();
    void typedNumberReadsWhatNumberTextWritesInEachLanguage();
    void cutDown_data();
    void cutDown();
};

void NumberRulesTest::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 7.0 << " 7";
    QTest::newRow("three") << 3.0 << " 3";
    QTest::newRow("negative whole") << -2.0 << "-2";
    QTest::newRow("decimal") << 12.5 << " 12.5";
    // No zero is written before the point, with or without a minus.
    QTest::newRow("below one") << 0.5 << " .5";
    QTest::newRow("quarter") << 0.25 << " .25";
    QTest::newRow("negative below one") << -0.3 << "-.3";
    QTest::newRow("negative decimal") << -33.4 << "-33.4";
    QTest::newRow("zero") << 0.0 << " 0";
    // -0.0 equals 0.0 as a double, but its sign bit could still put a minus in the text.
    QTest::newRow("negative zero") << -0.0 << " 0";
    // The sum is 0.30000000000000004. Rounded to 15 digits it is .300000000000000, and the zeros
    // at the end are dropped.
    QTest::newRow("binary noise is rounded away") << 0.1 + 0.2 << " .3";
    QTest::newRow("cut to 15 digits") << 1.0 / 3 << " .333333333333333";
    QTest::newRow("rounded at digit 15") << 2.0 / 3 << " .666666666666667";
    // The value has 16 significant digits, so rounding to 15 turns all the nines over. The whole
    // part grows from two digits to three, and the point must move with it.
    QTest::newRow("rounding carries into a new digit") << 99.99999999999999 << " 100";
    QTest::newRow("figure to 15 digits") << 8.65759839492344 << " 8.65759839492344";
    QTest::newRow("10^15 in full") << 1e15 << " 1000000000000000";
    // The first 15 digits round to 123456789012346, and three zeros fill the places up to the
    // original 18 digits.
    QTest::newRow("large, zeros after digit 15") << 123456789012345678.0 << " 123456789012346000";
    QTest::newRow("small fraction") << 1e-7 << " .0000001";
    QTest::newRow("negative small fraction") << -1.5e-10 << "-.00000000015";
    QTest::newRow("infinity shown as zero") << std::numeric_limits<double>::infinity() << " 0";
    QTest::newRow("minus infinity shown as zero")
        << -std::numeric_limits<double>::infinity() << " 0";
    QTest::newRow("nan shown as zero") << std::numeric_limits<double>::quiet_NaN() << " 0";
}

void NumberRulesTest::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText(value), text);
}

void NumberRulesTest::numberTextNeverUsesExponentOrLocale_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("zeros"); // after the digits for large values, before them for small

    // The largest double is about 1.79769313486232e308, a number of 309 digits: 15 that are shown
    // and 294 zeros.
    QTest::newRow("largest double") << largest << "179769313486232" << 294;
    // This is about 4.94065645841247e-324, so its first digit is in decimal place 324, behind 323
    // zeros.
    QTest::newRow("smallest double")
        << std::numeric_limits<double>::denorm_min() << "494065645841247" << 323;
    QTest::newRow("1e300") << 1e300 << "1" << 300;
}

void NumberRulesTest::numberTextNeverUsesExponentOrLocale()
{
    QFETCH(double, value);
    QFETCH(QString, digits);
    QFETCH(int, zeros);

    // A teacher's German or French desktop must not turn the point into a comma.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = NumberText(value);
    // Put back before the comparison, because a failing QCOMPARE returns from the function at once
    // and would leave the German locale in force for the tests that follow.
    QLocale::setDefault(previous);

    // The zeros fill up to the point for large values and follow the point for small ones, so the
    // same two columns serve both.
    const QString expected = value >= 1
                                 ? QLatin1Char(' ') + digits + QString(zeros, QLatin1Char('0'))
                                 : QStringLiteral(" .") + QString(zeros, QLatin1Char('0')) + digits;
    QCOMPARE(text, expected);
}

void NumberRulesTest::textValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("decimal") << "12.5" << 12.5;
    QTest::newRow("blanks around") << " 45 " << 45.0;
    QTest::newRow("stops at a comma") << "3,7" << 3.0;
    QTest::newRow("blank inside the digits") << "1 2" << 12.0;
    // With the blanks stepped over, this is "-3.5": they may stand between sign, digits and point
    // alike.
    QTest::newRow("tab, line feed and return anywhere") << "\t-\n3\r. 5" << -3.5;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("only blanks") << " \t " << 0.0;
    QTest::newRow("negative below one") << "-.5" << -0.5;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("blank after the sign") << "- 5" << -5.0;
    QTest::newRow("two signs") << "--5" << 0.0;
    QTest::newRow("unit after the number") << "5 cm" << 5.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("exponent with sign") << "1E+2" << 100.0;
    QTest::newRow("D exponent") << "2D2" << 200.0;
    QTest::newRow("negative D exponent") << "2d-2" << 0.02;
    QTest::newRow("blank before exponent digits") << "1e 2" << 100.0;
    // An exponent mark with no digits behind it is left out and the number before it still counts.
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "1e+" << 1.0;
    QTest::newRow("exponent without mantissa") << "e5" << 0.0;
    QTest::newRow("hexadecimal") << "&H1F" << 31.0;
    QTest::newRow("hexadecimal, small letters, blank") << "&h f f" << 255.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    // 8 is no octal digit, so reading ends after the 7, just as a decimal number ends at a letter.
    QTest::newRow("octal stops at 8") << "&O78" << 7.0;
    QTest::newRow("octal without digits") << "&O8" << 0.0;
    QTest::newRow("unknown prefix") << "&X1" << 0.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    QTest::newRow("small decimal") << "0.000123" << 0.000123;
    // Building the value digit by digit in a double would round at many steps and could miss the
    // last bit. The comparison is exact, so the text has to be converted with a single rounding.
    QTest::newRow("many digits, rounded once")
        << "123456789012345678901234567890" << 123456789012345678901234567890.0;
    QTest::newRow("smallest double")
        << "4.9406564584124654e-324" << std::numeric_limits<double>::denorm_min();
    QTest::newRow("largest double") << "1.7976931348623157e308" << largest;
    // Too large for a double: the largest finite double with the sign typed, so every sum and
    // percent error computed from it can still be shown.
    QTest::newRow("overflow") << "1e999" << largest;
    QTest::newRow("negative overflow") << "-1e999" << -largest;
    QTest::newRow("overflow just past the largest") << "1.8e308" << largest;
    QTest::newRow("overflow by digits") << "1" + QString(400, QLatin1Char('0')) << largest;
    // The exponent has more digits than a 64-bit integer can hold, so a reader that counts it in
    // one must stop it from wrapping round.
    QTest::newRow("overflow by huge exponent") << "1e99999999999999999999999" << largest;
    // 300 hexadecimal digits reach about 2^1200, while a double ends just below 2^1024.
    QTest::newRow("hexadecimal overflow") << "&H" + QString(300, QLatin1Char('F')) << largest;
    QTest::newRow("underflow") << "1e-999" << 0.0;
    QTest::newRow("underflow by digits") << "." + QString(400, QLatin1Char('0')) + "1" << 0.0;
    // The digits alone are 1e-21; the exponent of 20 brings them back to 0.1. Giving up on the
    // mantissa as too small before applying the exponent would lose the number.
    QTest::newRow("zeros after the point count")
        << "0." + QString(20, QLatin1Char('0')) + "1e20" << 0.1;
    // This is the Arabic-Indic digit three, which Unicode classes as a digit. A reader built on
    // QChar::isDigit would take it for one.
    QTest::newRow("not a western digit") << QString(QChar(0x0663)) << 0.0;
}

void NumberRulesTest::textValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double read = TextValue(text);
    // 0.0 == -0.0 is true, so the sign bit is compared as well. Texts such as "-" and "--5" must
    // therefore give a plain zero, not a negative one.
    QVERIFY2(read == value && std::signbit(read) == std::signbit(value),
             qPrintable(describe(read) + " != " + describe(value)));
}

void NumberRulesTest::textValueReadsWhatNumberTextWrites()
{
    // Anything shown can be typed back: the two rules agree on every value, to the 15 digits
    // shown, whatever its size.
    QRandomGenerator random(20240607);
    // The fixed seed gives the same values in each run, so a failure can be repeated.
    for (int i = 0; i < 20000; ++i) {
        // The factor lies from 0.5 up to 1.5 and the power of two from -1070 to 1019. That reaches
        // into the subnormal doubles but stays clear of both zero and infinity.
        const double magnitude = std::ldexp(random.generateDouble() + 0.5,
                                            static_cast<int>(random.bounded(-1070, 1020)));
        const double value = random.bounded(2) ? magnitude : -magnitude;
        // printf rounds a tie to even, as NumberText does (QString::number rounds it up).
        char reference[64];
        // One digit before the point and 14 after it make the 15 significant digits that
        // NumberText shows: 2.0 / 3 becomes 6.66666666666667e-01. Reading that back gives the
        // double the round trip must end in, which is often not the value it began with.
        std::snprintf(reference, sizeof reference, "%.14e", value);
        const double expected = std::strtod(reference, nullptr);
        const double read = TextValue(NumberText(value));
        QVERIFY2(read == expected, qPrintable(NumberText(value) + " read as " + describe(read) +
                                              ", not " + describe(expected)));
    }
}

void NumberRulesTest::typedNumberInEnglishReadsAsTextValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // The result is a variant: a double when the text was read, or a QString with the message when
    // it was refused.
    const auto read = ReadTypedNumber(text, NumberConventionOf(QStringLiteral("en")));
    // The one text of the English table that stops at a comma with a digit after it: no longer
    // a silent 3.
    if (QByteArray(QTest::currentDataTag()) == "stops at a comma") {
        // The row is picked out by its name, so renaming it in textValue_data breaks this test.
        // Its value column, 3, is not used here.
        QVERIFY(std::holds_alternative<QString>(read));
        return;
    }
    QVERIFY2(std::holds_alternative<double>(read), qPrintable(text));
    const double number = std::get<double>(read);
    QVERIFY2(number == value && std::signbit(number) == std::signbit(value),
             qPrintable(describe(number) + " != " + describe(value)));
}

void NumberRulesTest::typedNumberInEnglishNeverReadsOtherwise()
{
    // Whatever is typed, English reads it as it always has, or refuses it because a comma cut it
    // short; nothing else changes.
    const QString alphabet = QStringLiteral("0123456789.,+- eEdD&hHoO\tx");
    const NumberConvention english = NumberConventionOf(QStringLiteral("en"));
    QRandomGenerator random(20261216);
    int refusals = 0;
    for (int i = 0; i < 20000; ++i) {
        QString text;
        // Lengths run from 0 to 7, so the empty text is tried too.
        for (int length = int(random.bounded(8)); length > 0; --length)
            text += alphabet[int(random.bounded(int(alphabet.size())))];
        const auto read = ReadTypedNumber(text, english);
        if (std::holds_alternative<QString>(read)) {
            QVERIFY2(text.contains(QLatin1Char(',')), qPrintable(text));
            ++refusals;
            continue;
        }
        const double expected = TextValue(text);
        // NaN is unequal to itself, so two NaN results have to be accepted separately.
        QVERIFY2(std::get<double>(read) == expected ||
                     (std::isnan(expected) && std::isnan(std::get<double>(read))),
                 qPrintable(text));
    }
    // If no text had been refused, the check on commas above would have passed without being run.
    QVERIFY(refusals > 0);
}

void NumberRulesTest::typedNumberPerLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<double>("value");

    const QStringList commaLanguages{"de", "es", "fr", "pt_BR"};
    // Language and text together make the row name, which keeps the names apart when the same text
    // is tried in several languages. The value is ignored for refused rows.
    const auto row = [](const QString &language, const char *text, bool refused, double value) {
        QTest::addRow("%s \"%s\"", qPrintable(language), text)
            << language << QString::fromUtf8(text) << refused << value;
    };
    // English as it always was, with "3,7" and ",5" refused instead of read as 3 and 0.
    row("en", "3,7", true, 0);
    row("en", "3.7", false, 3.7);
    row("en", "-,5", true, 0);
    row("en", "-.5", false, -0.5);
    row("en", "1,000", true, 0);
    for (const QString &language : commaLanguages) {
        row(language, "3,7", false, 3.7);
        row(language, "3.7", true, 0);
        row(language, "-,5", false, -0.5);
        row(language, "-.5", true, 0);
        // Could be meant as one or as a thousand, so it is refused instead of guessed at.
        row(language, "1.000", true, 0);
        // A second separator of the language's own kind just ends the number, as "1.2.3" does in
        // English. In the next row the foreign separator has a digit behind it, and that is
        // refused.
        row(language, "3,7,5", false, 3.7);
        row(language, "3,7.5", true, 0);
        row(language, "1,5e3", false, 1500);
        row(language, "3, 7", false, 3.7);
    }
    // Arabic's own separator, and the full stop of a Latin keyboard.
    row("ar", "3\u066b7", false, 3.7);
    row("ar", "3.7", false, 3.7);
    row("ar", "3,7", true, 0);
    row("ar", "-\u066b5", false, -0.5);
    for (const QString &language : QStringList{"en", "de", "es", "fr", "pt_BR", "ar"}) {
        // A blank has always been stepped over, so a space between groups of digits keeps the
        // number whole in every language.
        row(language, "1 000", false, 1000);
        row(language, "abc", false, 0);
        row(language, "", false, 0);
        row(language, "1e999", false, largest);
        row(language, "5 cm", false, 5);
        row(language, "3,", false, 3);
        // A separator with no digit behind it cuts nothing off, so even the foreign one is
        // accepted: "3." reads as 3 in German and "3," as 3 in English.
        row(language, "3.", false, 3);
        row(language, "&H1F", false, 31);
    }
}

void NumberRulesTest::typedNumberPerLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(double, value);
    const NumberConvention convention = NumberConventionOf(language);
    const auto read = ReadTypedNumber(text, convention);
    if (refused) {
        // For German the message must contain "3,7", whatever was typed.
        QVERIFY(std::holds_alternative<QString>(read));
        // The message shows the separator to use.
        QVERIFY2(std::get<QString>(read).contains(QStringLiteral("3") + convention.decimal + "7"),
                 qPrintable(std::get<QString>(read)));
        return;
    }
    QVERIFY2(std::holds_alternative<double>(read), qPrintable(text));
    QCOMPARE(std::get<double>(read), value);
}

void NumberRulesTest::numberTextPerLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("en") << "en" << 3.7 << " 3.7";
    QTest::newRow("en below one") << "en" << -0.5 << "-.5";
    QTest::newRow("de") << "de" << 3.7 << " 3,7";
    QTest::newRow("de below one") << "de" << -0.5 << "-,5";
    QTest::newRow("de whole") << "de" << 12.0 << " 12";
    QTest::newRow("es") << "es" << 45.02 << " 45,02";
    QTest::newRow("fr") << "fr" << 0.25 << " ,25";
    // Thousands are not grouped. A grouping point would make the text unreadable on the way back,
    // since these languages refuse "1.000".
    QTest::newRow("pt_BR") << "pt_BR" << 1000.5 << " 1000,5";
    QTest::newRow("ar") << "ar" << 3.7 << QString::fromUtf8(" 3\u066b7");
    QTest::newRow("ar zero") << "ar" << 0.0 << " 0";
}

void NumberRulesTest::numberTextPerLanguage()
{
    QFETCH(QString, language);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText(value, NumberConventionOf(language)), text);
}

void NumberRulesTest::figuresAreIsolatedOnlyAmongRightToLeftWords()
{
    const QString figure = QStringLiteral("-45\u00b0");
    for (const char *language : {"en", "de", "es", "fr", "pt_BR"})
        QCOMPARE(FigureText(figure, NumberConventionOf(QString::fromLatin1(language))), figure);
    const QString arabic = FigureText(figure, NumberConventionOf(QStringLiteral("ar")));
    // U+2066 opens a left-to-right isolate and U+2069 closes it. Without them the minus and the
    // degree sign, which have no strong direction, could be moved to the other side of the digits
    // in Arabic text.
    QCOMPARE(arabic, QChar(0x2066) + figure + QChar(0x2069));
    // Empty text must stay empty, not become a pair of invisible marks that a check for emptiness
    // would miss.
    QCOMPARE(FigureText(QString(), NumberConventionOf(QStringLiteral("ar"))), QString());
}

void NumberRulesTest::typedNumberReadsWhatNumberTextWritesInEachLanguage()
{
    // What a language shows can be typed back in that language and reads as in English.
    QRandomGenerator random(20261217);
    for (const QString &language : QStringList{"en", "de", "es", "fr", "pt_BR", "ar"}) {
        const NumberConvention convention = NumberConventionOf(language);
        for (int i = 0; i < 2000; ++i) {
            // Gives values of either sign, below five million in size and down to small fractions,
            // so both whole parts and missing leading zeros come up.
            const double value =
                (random.generateDouble() - 0.5) * std::pow(10.0, int(random.bounded(-6, 8)));
            const auto read = ReadTypedNumber(NumberText(value, convention), convention);
            QVERIFY2(std::holds_alternative<double>(read),
                     qPrintable(language + ": " + NumberText(value, convention)));
            // The expected value goes through the English text, because both sides have then lost
            // the same digits beyond the fifteenth.
            QCOMPARE(std::get<double>(read), TextValue(NumberText(value)));
        }
    }
}

void NumberRulesTest::cutDown_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("cut");
    QTest::newRow("4.998 to tenths") << 4.99808845049209 << 1 << 4.9;
    QTest::newRow("4.998 to hundredths") << 4.99808845049209 << 2 << 4.99;
    QTest::newRow("36.886 to tenths") << 36.8863206222047 << 1 << 36.8;
    QTest::newRow("45.0228 to hundredths") << 45.0228 << 2 << 45.02;
    // Down means towards minus infinity, not towards zero: -3.33 lies between -3.4 and -3.3 and
    // gives the lower one.
    QTest::newRow("negative goes down") << -3.33 << 1 << -3.4;
    // Any allowance for binary noise must be smaller than the ten-millionth missing here, or this
    // would come out as 4.1.
    QTest::newRow("just below a tenth stays below") << 4.0999999 << 1 << 4.0;
    // Cut to tenths, then to hundredths: nothing more comes off.
    QTest::newRow("4.1 again") << 4.1 << 2 << 4.1;
    QTest::newRow("8.2 again") << 8.2 << 2 << 8.2;
    // In doubles 0.29 * 100 is 28.999999999999996, so a bare floor would give 0.28.
    QTest::newRow("0.29 again") << 0.29 << 2 << 0.29;
    QTest::newRow("zero") << 0.0 << 2 << 0.0;
}

void NumberRulesTest::cutDown()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, cut);
    QCOMPARE(CutDown(value, decimals), cut);
    // Cutting a value that is already cut must change nothing, or a figure would shrink each time
    // it passed through the rule.
    QCOMPARE(CutDown(CutDown(value, decimals), decimals), cut);
}

// Makes a main without an application object, so the rules are tested with no event loop running.
QTEST_APPLESS_MAIN(NumberRulesTest)
#include "tst_numberrules.moc"
