/*
 * Checks that lesson windows show their words and figures in the chosen language. A sweep opens
 * each of eight windows twice, in English and in German or Arabic, each time with services of its
 * own, and compares titles, buttons and labels by object name. Three further tests run one lesson
 * each after reopening its window in the language, and compare table columns, arc labels and
 * signed numbers. There the language has to be chosen before the window is made, and expected
 * words are looked up after that choice.
 */
#include "lessons/DefinitionsLesson.h"
#include "lessons/GeneralMethodLesson.h"
#include "lessons/MultipleVectorsLesson.h"
#include "lessons/NumberLineLesson.h"
#include "lessons/OppositeDirectionLesson.h"
#include "lessons/ParallelogramLesson.h"
#include "lessons/SameDirectionLesson.h"
#include "lessons/VectorPositionsLesson.h"
#include "runtime/canvas/StageLabel.h"
#include "runtime/canvas/Tables.h"
#include "runtime/core/NumberRules.h"
#include "support/AngleDriver.h"
#include "support/ProblemFolder.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <functional>
#include <map>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using Opener = std::function<std::unique_ptr<StageWindow>(Services &)>;

// Hides the window's type behind one function type, so that eight different classes can fill the
// same test column. The caller owns the window it gets back.
template <typename Window> Opener opener()
{
    return [](Services &services) { return std::make_unique<Window>(services); };
}

// A window opened by a student who chose `language` first, as windows take the language they
// open in.
template <typename Window> void reopenIn(WindowDriver<Window> &driver, const QString &language)
{
    // The old window goes before the language changes, and the new one gets the driver's own
    // services, so what the driver set up there, its clock and its clip list carry on.
    driver.window.reset();
    QVERIFY(driver.services.language.choose(language));
    driver.window = std::make_unique<Window>(driver.services.services);
}

// What a window says, as copies that outlast it. Keying by object name lets two windows be
// compared whatever order their children are found in.
struct Texts
{
    QString title;
    std::map<QString, QString> labels;  // by object name
    std::map<QString, QString> buttons; // by object name
};

Texts textsOf(const StageWindow &window)
{
    Texts texts{window.windowTitle(), {}, {}};
    // The search goes through all levels of children. Two labels with the same object name would
    // share one entry, the later replacing the earlier, so names must be unique for each label to
    // be checked.
    for (const StageLabel *label : window.findChildren<StageLabel *>())
        texts.labels[label->objectName()] = label->caption();
    for (const QPushButton *button : window.findChildren<QPushButton *>())
        texts.buttons[button->objectName()] = button->text();
    return texts;
}

Texts textsIn(const Opener &open, const QString &language)
{
    // New services for each call keep one call's language from reaching the next. With no language
    // given nothing is chosen, and the caller takes the result as the English text.
    TestServices services;
    if (!language.isEmpty())
        services.language.choose(language);
    // The window is a temporary that lives until textsOf has made its copies, and it is destroyed
    // before the services it was built on.
    return textsOf(*open(services.services));
}

// Serves two ends: it finds the English labels that hold words at all, and it finds words left
// untranslated in Arabic, whose script shares no letter with this range.
bool hasLatinLetter(const QString &text)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return text.contains(latin);
}

// Words the stage's own classes write (the value scale's caption, the two-vector column): they
// are translated where they are drawn, not by the window that asks for them.
bool writtenByTheStage(const QString &english)
{
    // Compares English captions, so it has to be given the text of the English window, not of the
    // translated one.
    return english == QStringLiteral("Relative Value Scale") || english == twoVectorColumn();
}

// A figure as a window in `language` shows it, from its English digits.
QString figure(const QString &english, const QString &language)
{
    // The decimal sign is swapped in a copy first, then FigureText gives the figure its final
    // form. With a decimal comma " 36.8" becomes " 36,8".
    const NumberConvention numbers = NumberConventionOf(language);
    return FigureText(QString(english).replace(QLatin1Char('.'), numbers.decimal), numbers);
}

QString head(const QString &column)
{
    return column.section(QStringLiteral("\r\n"), 0, 0);
}

// Section -1 counts from the end, so this is the text after the last line break. In the columns
// read here that is the resultant's row.
QString lastRow(const QString &column)
{
    return column.section(QStringLiteral("\r\n"), -1);
}

} // namespace

class LessonLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyWordOfALessonSpeaksTheLanguage_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QString>("language");
        const std::vector<std::pair<const char *, Opener>> lessons = {
            {"definitions", opener<DefinitionsLesson>()},
            {"number line", opener<NumberLineLesson>()},
            {"vector positions", opener<VectorPositionsLesson>()},
            {"same direction", opener<SameDirectionLesson>()},
            {"opposite direction", opener<OppositeDirectionLesson>()},
            {"parallelogram", opener<ParallelogramLesson>()},
            {"general method", opener<GeneralMethodLesson>()},
            {"multiple vectors", opener<MultipleVectorsLesson>()}};
        // Two languages and eight lessons make sixteen rows, each named after both.
        for (const char *language : {"de", "ar"}) {
            for (const auto &[name, open] : lessons)
                QTest::addRow("%s %s", name, language) << open << QString::fromLatin1(language);
        }
    }
    void everyWordOfALessonSpeaksTheLanguage()
    {
        QFETCH(Opener, open);
        QFETCH(QString, language);
        const Texts english = textsIn(open, {});
        const Texts shown = textsIn(open, language);
        // Arabic allows the stricter check that no Latin letter is left. German shares the
        // alphabet with English, so there an untranslated text can be found only by its being
        // equal to the English one.
        const bool arabic = language == QStringLiteral("ar");

        QVERIFY(shown.title != english.title);
        QVERIFY(!arabic || !hasLatinLetter(shown.title));
        // The counts are compared first because the loop walks the English names: it would not
        // notice a button that exists in the translated window alone, and at() throws for a name
        // that is missing there.
        QCOMPARE(shown.buttons.size(), english.buttons.size());
        for (const auto &[name, text] : english.buttons) {
            QVERIFY2(!arabic || !hasLatinLetter(shown.buttons.at(name)), qPrintable(name));
            // "Start" is also the German word, so an equal text proves nothing for that button.
            if (language == QStringLiteral("de") && text != QStringLiteral("Start"))
                QVERIFY2(shown.buttons.at(name) != text, qPrintable(name));
        }
        QCOMPARE(shown.labels.size(), english.labels.size());
        for (const auto &[name, text] : english.labels) {
            // A caption without letters, such as a bare figure, may read the same in both
            // languages.
            if (!hasLatinLetter(text) || writtenByTheStage(text))
                continue;
            const QString &words = shown.labels.at(name);
            QVERIFY2(words != text, qPrintable(name + QStringLiteral(": ") + words));
            QVERIFY2(!arabic || !hasLatinLetter(words),
                     qPrintable(name + QStringLiteral(": ") + words));
        }
    }

    // The angle construction run silently to its end: the table's heads in the language, every
    // figure with its separator, and the run as long as in English.
    void anAngleLessonRunsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("magnitudeHead");
        QTest::addColumn<QString>("directionHead");
        QTest::newRow("de") << "de"
                            << "Betrag"
                            << "Richtung";
        QTest::newRow("ar") << "ar"
                            << "المقدار"
                            << "الاتجاه";
        QTest::newRow("en") << "en"
                            << "Magnitude"
                            << "Direction";
    }
    void anAngleLessonRunsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, magnitudeHead);
        QFETCH(QString, directionHead);
        AngleDriver<ParallelogramLesson> lesson(3, 4, 90);
        reopenIn(lesson, language);
        // translate() answers in the language in force at the call, so the expected unit line has
        // to be looked up after reopenIn, not before it.
        QCOMPARE(lesson.caption("Label4"),
                 tableColumn(directionHead, QCoreApplication::translate("StageWords", "(Degrees)"),
                             {figure(" 90", language), "0", "0"}));

        QCOMPARE(lesson.runToEnd("Command5"), 8.0);
        QCOMPARE(head(lesson.caption("Label3")), magnitudeHead);
        // Exact geometry gives 5 and 36.87 degrees for 3 and 4 at a right angle. The lesson's own
        // figures are 4.9 and 36.8, cut and not rounded, and those are what every language must
        // show.
        QCOMPARE(lastRow(lesson.caption("Label3")), figure(" 4.9", language));
        QCOMPARE(lastRow(lesson.caption("Label4")), figure(" 36.8", language));
        // The arc labels carry the figure without the leading blank it has in the table.
        QCOMPARE(lesson.caption("ResultantArcLabel"), figure("36.8°", language));
        QCOMPARE(lesson.caption("BlueArcLabel"), figure("90°", language));
    }

    void multipleVectorsRunInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("yellowArc");
        QTest::addColumn<QString>("vectorColumn");
        QTest::newRow("de") << "de"
                            << "45° von Blau"
                            << "   Vektor\r\n   (Farbe)\r\n\r\n   Blau\r\n\r\n   Grün\r\n\r\n   "
                               "Gelb\r\n\r\n   Rot";
        // U+2066 and U+2069 open and close a left-to-right isolate, which keeps "45°" in its own
        // order inside the right-to-left sentence.
        QTest::newRow("ar") << "ar"
                            << "\u206645°\u2069 من الأزرق"
                            << "   المتجه\r\n   (اللون)\r\n\r\n   أزرق\r\n\r\n   أخضر\r\n\r\n   "
                               "أصفر\r\n\r\n   أحمر";
        QTest::newRow("en") << "en"
                            << "45° from Blue"
                            << "   Vector\r\n   (Color)\r\n\r\n   Blue\r\n\r\n   Green\r\n\r\n   "
                               "Yellow\r\n\r\n   Red";
    }
    void multipleVectorsRunInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, yellowArc);
        QFETCH(QString, vectorColumn);
        // Declared before the driver, so the folder with good.dat is still there for the reopened
        // window and goes after it.
        const ProblemFolder folder;
        WindowDriver<MultipleVectorsLesson> lesson(Seed{}, folder.path());
        reopenIn(lesson, language);
        QCOMPARE(lesson.runToEnd("cmdWork2"), 17.2);
        QCOMPARE(lesson.caption("Label2"), vectorColumn);
        QCOMPARE(lesson.caption("YellowArcLabel"), yellowArc);
        QCOMPARE(lastRow(lesson.caption("Label4")), figure(" 50.2", language));
        // The boxes kept for Record hold the figures as good.dat writes them, in any language.
        QCOMPARE(lesson.box(8)->text(), QStringLiteral(" 50.2"));
    }

    // Every signed number of the number line reads with its sign before it, whichever way the
    // words around it run: the line's own labels and the numbers drawn for it.
    void signsStayWithTheirNumbers_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("ar") << "ar";
        QTest::newRow("de") << "de";
    }
    void signsStayWithTheirNumbers()
    {
        QFETCH(QString, language);
        WindowDriver<NumberLineLesson> lesson(Seed{});
        reopenIn(lesson, language);
        // The context is the class name with its namespace, as tr() inside the class uses it.
        // Under a wrong context translate() would hand back the English words.
        QCOMPARE(lesson.caption("Label7"), QCoreApplication::translate("quorvane::NumberLineLesson",
                                                                       "Random Signed Numbers"));
        // Indexes 1 to 10 hold the positive numbers and 11 to 20 the negative ones counted away
        // from zero: for k = 3, Label1(3) reads +3 and Label1(13) reads -3.
        for (int k = 1; k <= 10; ++k) {
            QCOMPARE(lesson.window->findChild<StageLabel *>(QStringLiteral("Label1(%1)").arg(k))
                         ->caption(),
                     figure(QStringLiteral("+%1").arg(k), language));
            QCOMPARE(
                lesson.window->findChild<StageLabel *>(QStringLiteral("Label1(%1)").arg(10 + k))
                    ->caption(),
                figure(QStringLiteral("-%1").arg(k), language));
        }

        lesson.runToEnd("command1");
        // A minus or a blank in the place of the sign, then 1 to 10. A zero, a plus sign or a
        // second blank fails. The numbers are random, so their form is checked and not their
        // value.
        const QRegularExpression signedNumber(QStringLiteral("^(-| )([1-9]|10)$"));
        for (int slot = 1; slot <= 10; ++slot) {
            QString number =
                lesson.window->findChild<StageLabel *>(QStringLiteral("Label6(%1)").arg(slot))
                    ->caption();
            if (language == QStringLiteral("ar")) {
                QVERIFY2(number.startsWith(QChar(0x2066)) && number.endsWith(QChar(0x2069)),
                         qPrintable(number));
                // Drops the two isolate marks, so that the pattern meets the bare number: "-7"
                // arrives as four characters and leaves as two.
                number = number.mid(1, number.size() - 2);
            }
            QVERIFY2(signedNumber.match(number).hasMatch(), qPrintable(number));
        }
    }
};

QTEST_MAIN(LessonLanguagesTest)
#include "tst_lessonlanguages.moc"
