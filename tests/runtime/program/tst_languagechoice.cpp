/*
 * Checks how the program's language is picked and put into effect. DesktopLanguage() turns four
 * locale variables into one of the program's language codes, and LanguageChoice lets a choice kept
 * in a settings file override that result. The later tests go through the application's
 * translators, default locale and layout direction, which are shared by the whole process, so a
 * LanguageChoice has to put them back when it ends or it would disturb the tests after it.
 * Settings files live in temporary folders, apart from one path that cannot be written on purpose.
 */
#include "runtime/program/LanguageChoice.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvane;

namespace {

// Asks the installed translators and gives back the source text when none of them has an entry.
// That is why an English result is simply "Help" itself.
QString translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

class LanguageChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    // The columns stand in order of precedence: the first variable that is not empty decides, and
    // those after it are not consulted. Codeset and modifier are dropped, so
    // "de_AT.ISO-8859-15@euro" becomes de_AT and, as there is no Austrian variant, de. English is
    // the result when nothing matches.
    void desktopLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("chosen");

        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "en";
        QTest::newRow("LANG alone") << ""
                                    << ""
                                    << ""
                                    << "de_DE.UTF-8"
                                    << "de";
        QTest::newRow("codeset and modifier") << ""
                                              << ""
                                              << ""
                                              << "de_AT.ISO-8859-15@euro"
                                              << "de";
        QTest::newRow("language without a country") << ""
                                                    << ""
                                                    << ""
                                                    << "fr"
                                                    << "fr";
        QTest::newRow("country the program has") << ""
                                                 << ""
                                                 << ""
                                                 << "pt_BR.UTF-8"
                                                 << "pt_BR";
        // A country the program lacks falls back to what it has for the language, even if that is
        // another country's variant.
        QTest::newRow("another country of a language") << ""
                                                       << ""
                                                       << ""
                                                       << "pt_PT"
                                                       << "pt_BR";
        QTest::newRow("Spanish of Mexico") << ""
                                           << ""
                                           << ""
                                           << "es_MX.UTF-8"
                                           << "es";
        QTest::newRow("Arabic of Egypt") << ""
                                         << ""
                                         << ""
                                         << "ar_EG.UTF-8"
                                         << "ar";
        QTest::newRow("English") << ""
                                 << ""
                                 << ""
                                 << "en_GB.UTF-8"
                                 << "en";
        QTest::newRow("a language the program lacks") << ""
                                                      << ""
                                                      << ""
                                                      << "ja_JP.UTF-8"
                                                      << "en";
        QTest::newRow("C") << ""
                           << ""
                           << ""
                           << "C"
                           << "en";
        QTest::newRow("C with a codeset") << ""
                                          << ""
                                          << ""
                                          << "C.UTF-8"
                                          << "en";
        QTest::newRow("POSIX") << ""
                               << ""
                               << ""
                               << "POSIX"
                               << "en";
        QTest::newRow("LC_MESSAGES over LANG") << ""
                                               << ""
                                               << "es_ES.UTF-8"
                                               << "de_DE.UTF-8"
                                               << "es";
        QTest::newRow("LC_ALL over LC_MESSAGES") << ""
                                                 << "fr_FR.UTF-8"
                                                 << "es_ES.UTF-8"
                                                 << "de_DE.UTF-8"
                                                 << "fr";
        QTest::newRow("LANGUAGE over LC_ALL") << "ar"
                                              << "fr_FR.UTF-8"
                                              << "es_ES.UTF-8"
                                              << "de_DE.UTF-8"
                                              << "ar";
        // "C" counts as a set value meaning English. It must not be skipped as if it were empty,
        // or LANG would make this German.
        QTest::newRow("C in LC_ALL over LANG") << ""
                                               << "C"
                                               << ""
                                               << "de_DE.UTF-8"
                                               << "en";
        // LANGUAGE is a list separated by colons, tried from the left: ja is lacking, so pt_BR is
        // taken and de is not reached.
        QTest::newRow("LANGUAGE list, first the program has") << "ja:pt_BR:de"
                                                              << ""
                                                              << ""
                                                              << "fr_FR.UTF-8"
                                                              << "pt_BR";
        QTest::newRow("LANGUAGE list with empty entries") << "::de:"
                                                          << ""
                                                          << ""
                                                          << ""
                                                          << "de";
        // A LANGUAGE list with no match ends in English and does not fall through to LANG, which
        // would have given de.
        QTest::newRow("LANGUAGE list of languages the program lacks") << "ja:ko"
                                                                      << ""
                                                                      << ""
                                                                      << "de_DE.UTF-8"
                                                                      << "en";
        // English counts as a language the program has, so it ends the search although de follows.
        QTest::newRow("LANGUAGE list English first") << "en_US:de"
                                                     << ""
                                                     << ""
                                                     << ""
                                                     << "en";
        QTest::newRow("hyphenated tag") << "pt-BR"
                                        << ""
                                        << ""
                                        << ""
                                        << "pt_BR";
    }
    void desktopLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, chosen);
        // The braces fill the variables by position, in the order of the columns: LANGUAGE,
        // LC_ALL, LC_MESSAGES, LANG.
        QCOMPARE(DesktopLanguage({language, lcAll, lcMessages, lang}), chosen);
    }

    // What the settings file holds decides, over the desktop; "System default" clears it.
    void rememberedChoice_data()
    {
        QTest::addColumn<QByteArray>("settings"); // the file as found; empty: no file
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("current"); // on a French desktop

        QTest::newRow("no file") << QByteArray() << ""
                                 << "fr";
        QTest::newRow("no choice") << QByteArray("[General]\n") << ""
                                   << "fr";
        QTest::newRow("German") << QByteArray("[General]\nlanguage=de\n") << "de"
                                << "de";
        // A remembered "en" is a real choice and differs from an empty one, which would leave the
        // French desktop to decide.
        QTest::newRow("English over the desktop") << QByteArray("[General]\nlanguage=en\n") << "en"
                                                  << "en";
        // An unknown code is reported as no choice at all, so remembered() is empty here and not
        // "ja".
        QTest::newRow("a language this version lacks")
            << QByteArray("[General]\nlanguage=ja\n") << ""
            << "fr";
        QTest::newRow("damaged file") << QByteArray("\x01\xff[[language") << ""
                                      << "fr";
    }
    void rememberedChoice()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, remembered);
        QFETCH(QString, current);
        const QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("settings.ini"));
        // An empty column leaves the path without a file. The block also matters in the other
        // rows: QFile closes and flushes when it ends, so the contents are on disk before
        // LanguageChoice is created below.
        if (!settings.isEmpty()) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(settings);
        }
        const LanguageChoice choice(file, {QString(), QString(), QString(), "fr_FR.UTF-8"});
        QCOMPARE(choice.remembered(), remembered);
        QCOMPARE(choice.current(), current);
    }

    void choiceIsRememberedUntilClearedAgain()
    {
        // The folder is deleted with this object, so it has to outlive each choice that uses the
        // file.
        const QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("settings.ini"));
        const LocaleVariables spanishDesktop{QString(), QString(), QString(), "es_ES.UTF-8"};
        {
            // Each block stands for one run of the program. The object is gone at its end, so the
            // next one can know the choice only from the file.
            LanguageChoice choice(file, spanishDesktop);
            QVERIFY(choice.choose(QStringLiteral("pt_BR")));
            QCOMPARE(choice.current(), QStringLiteral("pt_BR"));
        }
        {
            LanguageChoice choice(file, spanishDesktop);
            QCOMPARE(choice.remembered(), QStringLiteral("pt_BR"));
            // An empty code clears the choice, and the desktop's es takes over at once, within the
            // same run.
            QVERIFY(choice.choose(QString()));
            QCOMPARE(choice.current(), QStringLiteral("es"));
        }
        // A third object shows that the clearing was saved too, and not just held in memory.
        const LanguageChoice choice(file, spanishDesktop);
        QCOMPARE(choice.remembered(), QString());
        QCOMPARE(choice.current(), QStringLiteral("es"));
    }

    // Where it cannot be written, the choice still holds while the program runs.
    void choiceThatCannotBeSavedHoldsForTheRun()
    {
        // /dev/null is not a folder, so no file can be made beneath it, even by a user whom
        // permissions would not stop. choose() reports the failed save by returning false, yet
        // still installs the language: "Aide" appears without a call to apply().
        LanguageChoice choice(QStringLiteral("/dev/null/settings.ini"), {});
        QVERIFY(!choice.choose(QStringLiteral("fr")));
        QCOMPARE(choice.current(), QStringLiteral("fr"));
        QCOMPARE(translated("MainMenu", "Help"), QStringLiteral("Aide"));
    }

    // Applied, a language brings its catalogue, Qt's own for the standard dialogs, its locale
    // and its direction; English and the choice's end give back what was there before.
    void applyInstallsTheLanguage_data()
    {
        // Each column watches a separate effect: help the program's own catalogue, cancel Qt's,
        // decimal the default locale, and rightToLeft the layout direction. Arabic is the one row
        // that turns the direction and has a decimal sign other than the comma.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("de") << "de"
                            << "Hilfe"
                            << "Abbrechen"
                            << "," << false;
        QTest::newRow("es") << "es"
                            << "Ayuda"
                            << "Cancelar"
                            << "," << false;
        QTest::newRow("fr") << "fr"
                            << "Aide"
                            << "Annuler"
                            << "," << false;
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Ajuda"
                               << "Cancelar"
                               << "," << false;
        QTest::newRow("ar") << "ar"
                            << "مساعدة"
                            << "ألغِ"
                            << "٫" << true;
    }
    void applyInstallsTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, help);
        QFETCH(QString, cancel);
        QFETCH(QString, decimal);
        QFETCH(bool, rightToLeft);
        const QTemporaryDir folder;
        // Taken before any choice exists, as the locale that must come back later. It depends on
        // the machine, so it is compared by name and not with a fixed value.
        const QString before = QLocale().name();
        {
            LanguageChoice choice(folder.filePath(QStringLiteral("settings.ini")), {});
            // With no settings file and all four variables empty, the language is English, which
            // gives the starting point for the switches below.
            choice.apply();
            QCOMPARE(translated("MainMenu", "Help"), QStringLiteral("Help"));

            choice.choose(code);
            QCOMPARE(translated("MainMenu", "Help"), help);
            // QPlatformTheme is the context of Qt's own button texts, so this fails if only the
            // program's catalogue was loaded.
            QCOMPARE(translated("QPlatformTheme", "Cancel"), cancel);
            QCOMPARE(QLocale().decimalPoint(), decimal);
            QCOMPARE(QGuiApplication::isRightToLeft(), rightToLeft);

            // Going to English has to remove both catalogues and restore the earlier locale, not
            // set one named "en".
            choice.choose(QStringLiteral("en"));
            QCOMPARE(translated("MainMenu", "Help"), QStringLiteral("Help"));
            QCOMPARE(translated("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
            QCOMPARE(QLocale().name(), before);
            QVERIFY(QGuiApplication::isLeftToRight());

            // Chosen again so that the object ends with a language installed. Without this the
            // checks after the block would pass even if its destructor restored nothing.
            choice.choose(code);
        }
        QCOMPARE(translated("MainMenu", "Help"), QStringLiteral("Help"));
        QCOMPARE(QLocale().name(), before);
        QVERIFY(QGuiApplication::isLeftToRight());
    }
};

// Creates the one QApplication that the tests share; translators and layout direction belong to
// it. The moc output follows because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(LanguageChoiceTest)
#include "tst_languagechoice.moc"
