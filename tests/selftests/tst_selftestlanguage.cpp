/*
 * Opens self-test windows in a chosen language and checks what they read, show and record. A
 * `SelfTestIn` sets the language and an in-memory log in its own services before it makes the
 * window, then presses buttons and types answers while a virtual clock runs the drawing out.
 * Number rules are checked by typing the same answers under several languages; wording is checked
 * against the translation catalogue. One test runs the same problem in English and in German, and
 * expects translated feedback but an identical record. Two parallel tables, sharing one index,
 * give the button names and English texts of each self test.
 */
#include "runtime/canvas/StageLabel.h"
#include "runtime/core/CheckRecord.h"
#include "runtime/core/NumberRules.h"
#include "runtime/program/ResultsLog.h"
#include "support/ResultsFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Keeps the records in memory, so a test can count and compare them after a check. It has no
// window to offer, so `makeWindow` gives null.
class CheckLog final : public ResultsLog
{
public:
    void record(const CheckRecord &record, QWidget *) override { records.push_back(record); }
    ChildWindow *makeWindow(const std::vector<SelfTestName> &, QWidget *) override
    {
        return nullptr;
    }

    // In the order the checks were made; still empty after an answer the window refused to read.
    std::vector<CheckRecord> records;
};

// The buttons of each self test, by object name: New Problem, then Check Answer.
struct SelfTestButtons
{
    const char *window;
    const char *newProblem;
    const char *check;
};

// A row's position here is also its index into `selfTestTexts`, so a row added or moved in one
// table must be added or moved in the other.
constexpr SelfTestButtons selfTests[] = {{"frmVector3AT", "cmdNew", "cmdCheckAnswer"},
                                         {"frmVector5AT", "Command6", "cmdCheckAns"},
                                         {"frmVector1T", "cmdNew", "cmdCheckAns"},
                                         {"frmVector2AT", "cmdNew", "cmdAns"},
                                         {"frmVector2BT", "cmdNew", "cmdCheck"}};

// The reference returned points into the static table, so `SelfTestIn` may hold it for as long as
// it likes. A name outside the table ends the run through `qFatal`, which is why nothing is
// returned after the loop.
const SelfTestButtons &buttonsOf(const QString &window)
{
    for (const SelfTestButtons &test : selfTests) {
        if (window == QLatin1String(test.window))
            return test;
    }
    qFatal("no such self test");
}

// One self test opened after the student chose `language`, recording into a log of its own.
struct SelfTestIn
{
    SelfTestIn(const QString &language, const QString &name, std::uint64_t seed = 1)
        : services(seed), buttons(buttonsOf(name))
    {
        // Language first, then the log, then the window: the window is made from these services,
        // so both must be in place by then.
        if (!services.language.choose(language))
            qFatal("the language could not be chosen");
        services.services.results = &log;
        // The cast gives null for a window that is not a `StageWindow`, and the check below stops
        // the run before anything uses it. Otherwise `window` owns the result.
        window.reset(qobject_cast<StageWindow *>(makeStageWindow(name, services.services)));
        if (!window)
            qFatal("no such self test");
    }

    // Gives null when no button has that name; the callers use the result unchecked, so the names
    // in `selfTests` must match the window's object names.
    QPushButton *button(const char *name) const
    {
        return window->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // Counts from the student's magnitude box: 0 is the magnitude, 1 the direction, and from 2 on
    // come the figures the window fills in. So `box(2)` is Text3 in most self tests but Text11 in
    // frmVector2BT, where counting starts at 9.
    QLineEdit *box(int index) const
    {
        return window->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(index + firstBox()));
    }
    int firstBox() const
    {
        return QLatin1String(buttons.window) == QLatin1String("frmVector2BT") ? 9 : 1;
    }
    QString feedback() const
    {
        return window->findChild<StageLabel *>(QStringLiteral("Feedback"))->caption();
    }
    // Clicks, then moves the virtual clock in steps of 0.05 until the window has stopped running.
    // A click that starts nothing, such as a refused answer, leaves the loop at once.
    void runToEnd(QPushButton *pressed)
    {
        pressed->click();
        while (window->running())
            services.clock.advance(0.05);
    }
    // New Problem has to run to its end before the answers go in, and both answers must be in
    // before Check Answer is pressed.
    void check(const QString &magnitude, const QString &direction)
    {
        runToEnd(button(buttons.newProblem));
        box(0)->setText(magnitude);
        box(1)->setText(direction);
        runToEnd(button(buttons.check));
    }

    // Declared before `window` on purpose of order: members are destroyed in reverse, so the
    // window goes first, while the services and the log it was given still exist.
    TestServices services;
    CheckLog log;
    const SelfTestButtons &buttons;
    std::unique_ptr<StageWindow> window;
};

// What each self test says in English, by its translation context, in the order of selfTests.
struct SelfTestTexts
{
    // `context` and the English text together form the lookup key in the catalogue. `caption` is
    // the window's title, `heading` the text of Label6, and `missing` the message for an
    // unanswered check.
    const char *context;
    const char *caption;
    const char *heading;
    const char *missing;
};

// These strings must match the program's source texts to the character, final full stops included,
// because a lookup with a different text finds no translation.
constexpr SelfTestTexts selfTestTexts[] = {
    {"quorvane::SameDirectionTest", "Testing Vectors in Same Direction",
     "Vectors In The Same Direction - Self Test", "You must first input your answers"},
    {"quorvane::OppositeDirectionTest", "Testing Vectors In Opposite Directions",
     "Vectors In The Opposite Directions Self Test", "You must input your answer first."},
    {"quorvane::ParallelogramTest", "Testing Vectors at An Angle", "Parallelogram Method Self Test",
     "You must first input your answers"},
    {"quorvane::GeneralMethodTest", "Testing Vectors at An Angle",
     "General Vector Method Self Test", "You must first input your answers."},
    {"quorvane::MultipleVectorsTest", "Multiple Vectors At An Angle", "Multiple Vector - Self Test",
     "You must first input your answer."}};

// Qt hands back the English text itself when no installed catalogue has an entry, so a missing
// translation shows up as a result equal to `english`.
QString translated(const char *context, const char *english)
{
    return QCoreApplication::translate(context, english);
}

} // namespace

// A self test in the student's language: its words translated, its typed answers read and its
// figures shown in the language's convention, and its record the same in every language.
class SelfTestLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void typedAnswersAreReadInTheWindowsConvention_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<double>("graded");
        // `typed` goes through `fromUtf8` because one row holds a character outside Latin-1. On
        // refused rows `graded` is not read.
        const auto row = [](const char *language, const char *typed, bool refused, double graded) {
            QTest::addRow("%s \"%s\"", language, typed)
                << QString::fromLatin1(language) << QString::fromUtf8(typed) << refused << graded;
        };
        // English takes the point as its decimal separator and refuses the comma, even with no
        // digit before it; a space between thousands is accepted.
        row("en", "3,7", true, 0);
        row("en", "3.7", false, 3.7);
        row("en", "-,5", true, 0);
        row("en", "1 000", false, 1000);
        // The mirror image of English: 3,7 reads as 3.7, the point is refused, and "-,5" is minus
        // one half.
        for (const char *language : {"de", "es", "fr", "pt_BR"}) {
            row(language, "3,7", false, 3.7);
            row(language, "3.7", true, 0);
            row(language, "-,5", false, -0.5);
            row(language, "1 000", false, 1000);
        }
        // Arabic accepts two decimal separators, the point and U+066B, and refuses the Latin
        // comma.
        row("ar", "3,7", true, 0);
        row("ar", "3.7", false, 3.7);
        row("ar", "3\u066b7", false, 3.7);
        row("ar", "-,5", true, 0);
        row("ar", "1 000", false, 1000);
    }
    // Graded as the language reads it; or, cut short at the other convention's separator, told
    // why and left open to be written again, with nothing graded or kept.
    void typedAnswersAreReadInTheWindowsConvention()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(double, graded);
        SelfTestIn test(language, QStringLiteral("frmVector3AT"));
        MessageCatcher messages;
        // A direction of 0 has no separator in it, so only the magnitude can be the cause of a
        // refusal.
        test.check(typed, QStringLiteral("0"));
        if (refused) {
            // The number reader returns either a value or the text of its refusal. Asking it
            // directly gives the exact message the window has to show, once and with nothing
            // added.
            const auto refusal = ReadTypedNumber(typed, NumberConventionOf(language));
            QVERIFY(std::holds_alternative<QString>(refusal));
            QCOMPARE(messages.texts(), QStringList{std::get<QString>(refusal)});
            QVERIFY(test.log.records.empty());
            // The box must still be open to typing and the button live, so that the student can
            // correct the answer and check again.
            QVERIFY(test.box(0)->isEnabled() && !test.box(0)->isReadOnly());
            QVERIFY(test.button(test.buttons.check)->isEnabled());
            QCOMPARE(test.box(2)->text(), QString());
            QCOMPARE(test.box(0)->text(), typed);
            return;
        }
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(test.window->state().measuredMag, graded);
        QCOMPARE(test.log.records.size(), std::size_t(1));
        // The record keeps the text as the student wrote it, so "3,7" stays with its comma
        // although it was graded as 3.7.
        QCOMPARE(test.log.records.front().typedMagnitude, typed);
    }

    // The same wrong answer in English and then in German: shown in German with comma figures,
    // kept in the same English record, figure for figure.
    void aCheckIsShownInTheLanguageAndKeptInEnglish()
    {
        CheckRecord kept;
        QStringList englishFigures;
        {
            // Both windows use the default seed of 1, so they set the same problem. The inner
            // scope closes the English window before the German one is made.
            SelfTestIn english(QStringLiteral("en"), QStringLiteral("frmVector1T"));
            english.check(QStringLiteral("1"), QStringLiteral("3"));
            QCOMPARE(english.log.records.size(), std::size_t(1));
            kept = english.log.records.front();
            QCOMPARE(english.feedback(), kept.mistake);
            // Boxes 2 to 5 are the answer table; their English figures are kept for the comparison
            // with the German ones.
            for (int index = 2; index < 6; ++index)
                englishFigures.append(english.box(index)->text());
        }
        SelfTestIn german(QStringLiteral("de"), QStringLiteral("frmVector1T"));
        german.check(QStringLiteral("1"), QStringLiteral("3"));
        QCOMPARE(german.log.records.size(), std::size_t(1));
        CheckRecord record = german.log.records.front();
        // The two checks happen at different moments, so the time is levelled and every other
        // compared field has to agree by itself.
        record.time = kept.time;
        QCOMPARE(record, kept);

        // A magnitude far short and a direction off: the line carries figures with decimals.
        const char *shortLine = "Your magnitude is %1 % short of Red's.";
        // Makes sure this problem and answer do give the line with a decimal figure; without one,
        // the separator checks below would have nothing to look at.
        QVERIFY2(kept.mistake.startsWith(QStringLiteral("Your magnitude is ")) &&
                     kept.mistake.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))),
                 qPrintable(kept.mistake));
        const QString shown = german.feedback();
        const QString germanShort = translated("Diagnosis", shortLine);
        QVERIFY(germanShort != QString::fromUtf8(shortLine));
        // Only the words ahead of `%1` can be compared, since the shown line has a figure in its
        // place.
        QVERIFY2(shown.startsWith(germanShort.left(germanShort.indexOf(QStringLiteral("%1")))),
                 qPrintable(shown));
        QVERIFY2(shown.startsWith(QStringLiteral("Dein Betrag ist ")), qPrintable(shown));
        QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("\\d,\\d"))), qPrintable(shown));
        // A point counts only between two digits, so the full stop at the end of a sentence does
        // not fail this.
        QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))),
                 qPrintable(shown));

        // The answer table: the English figures with the comma.
        bool anyDecimal = false;
        for (int index = 2; index < 6; ++index) {
            const QString english = englishFigures.at(index - 2);
            // A copy is made because `replace` changes the string it is called on. An English
            // "2.5" must appear as "2,5".
            QCOMPARE(german.box(index)->text(),
                     QString(english).replace(QLatin1Char('.'), QLatin1Char(',')));
            // Whole numbers look the same in both languages, so at least one figure must have had
            // a decimal point for the comparison to mean something.
            anyDecimal = anyDecimal || english.contains(QLatin1Char('.'));
        }
        QVERIFY(anyDecimal);
    }

    // The components a student asks for after a check are written with the language's separator,
    // like every other figure of the window.
    void theComponentsFollowTheConvention_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const char *language : {"de", "ar"}) {
            for (const char *window : {"frmVector1T", "frmVector2AT", "frmVector2BT"})
                QTest::addRow("%s %s", language, window) << language << window;
        }
    }
    void theComponentsFollowTheConvention()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        SelfTestIn test(language, window);
        // The check comes first because the components appear only once the solution has been
        // drawn.
        test.check(QStringLiteral("3"), QStringLiteral("20"));
        test.window->findChild<QCheckBox *>(QStringLiteral("chkComponents"))->click();
        const QString decimal = NumberConventionOf(language).decimal;
        for (const char *column : {"ComponentsX", "ComponentsY"}) {
            const QString figures =
                test.window->findChild<StageLabel *>(QString::fromLatin1(column))->caption();
            // The separator is escaped so that it is matched literally. `\d` matches only 0 to 9
            // here, so the Arabic window too must use these digits around its own separator.
            QVERIFY2(figures.contains(QRegularExpression(
                         QStringLiteral("\\d%1\\d").arg(QRegularExpression::escape(decimal)))),
                     qPrintable(figures));
            QVERIFY2(!figures.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))),
                     qPrintable(figures));
        }
    }

    // Every word of a self test that a student reads comes from the catalogue of the chosen
    // language, none left in English; English keeps its own words.
    void aSelfTestSpeaksTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("test");
        for (const char *language : {"de", "ar", "en"}) {
            for (int test = 0; test < int(std::size(selfTests)); ++test)
                QTest::addRow("%s %s", language, selfTests[test].window) << language << test;
        }
    }
    void aSelfTestSpeaksTheChosenLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, test);
        const SelfTestTexts &texts = selfTestTexts[test];
        SelfTestIn window(language, QString::fromLatin1(selfTests[test].window));
        const bool english = language == QStringLiteral("en");
        // The first comparison alone would pass for an untranslated text, since the lookup falls
        // back to English. The second closes that gap: shown and source must be equal in English
        // and different elsewhere. A failed `QVERIFY2` leaves only the lambda, so the remaining
        // texts are still looked at.
        const auto check = [english](const QString &shown, const char *context,
                                     const char *source) {
            QVERIFY2(shown == translated(context, source), qPrintable(shown));
            // A catalogue that had lost the text would leave it in English.
            QVERIFY2(english == (shown == QString::fromUtf8(source)), qPrintable(shown));
        };
        // The button texts are looked up under the context shared by the self tests, the title,
        // heading and message under the context of each one.
        const char *base = "quorvane::SelfTestWindow";
        check(window.button(window.buttons.newProblem)->text(), base, "New Problem");
        check(window.button(window.buttons.check)->text(), base, "Check Answer");
        const auto *directions =
            window.window->findChild<QAction *>(QStringLiteral("mnuDirections"));
        QVERIFY(directions);
        check(directions->text(), "quorvane::StageWindow", "Directions");
        check(window.window->windowTitle(), texts.context, texts.caption);
        const auto *heading = window.window->findChild<StageLabel *>(QStringLiteral("Label6"));
        QVERIFY(heading);
        check(heading->caption(), texts.context, texts.heading);

        MessageCatcher messages;
        window.runToEnd(window.button(window.buttons.newProblem));
        // With a problem set but no magnitude, Check Answer has only its message to give, so a
        // plain click is enough and no clock has to run.
        window.box(0)->clear();
        window.button(window.buttons.check)->click();
        const QStringList asked = messages.texts();
        // Also guards `front()` below, which needs a list that is not empty.
        QCOMPARE(asked.size(), 1);
        check(asked.front(), texts.context, texts.missing);
    }
};

QTEST_MAIN(SelfTestLanguageTest)
#include "tst_selftestlanguage.moc"
