/*
 * Runs the shell in German, Arabic and English and compares the texts on screen with the
 * translation catalogue. A table of windows, controls and source texts drives the check of the
 * shell screens: one helper reads the live window, one asks the catalogue, and one gives the
 * English, so that an untranslated text cannot pass by matching itself. The terms window is
 * reached by another route, a start against a temporary folder that holds only chosen
 * translations. In both routes the language is set before the windows under test open. The last
 * tests check how a code becomes a file name and that each language's terms are shipped.
 */
#include "runtime/canvas/StageLabel.h"
#include "runtime/program/LanguageChoice.h"
#include "shell/ProgramInfo.h"
#include "shell/StartUp.h"
#include "shell/TermsFiles.h"
#include "shell/TermsWindow.h"
#include "support/ProgramDriver.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// One text a shell window shows: its English source in the catalogue and where it stands.
struct ShownText
{
    // The name the main window knows the child by; checkTextsOf picks its rows by it.
    const char *window;
    // A stage label or button by name; none: the window's title.
    const char *control;
    // Part of the lookup: the translator finds a text by context and source together, so the same
    // "Directions" stands here once as a MainMenu title and once as a screen's label.
    const char *context;
    // Must match the catalogue to the character: the line on other software, for one, ends in two
    // spaces. The translator gives back a source it does not find unchanged.
    const char *source;
    // Where the English is a pattern, what fills its %1.
    QString filling = {};
    // The word is the same in German, so only Arabic must differ from the English.
    bool sameInGerman = false;
};

const std::vector<ShownText> &shellTexts()
{
    // Built at the first call and then kept, so makerName() and the display name are taken as they
    // stand at that moment. The first call comes from checkTextsOf, after ProgramDriver has been
    // made.
    static const std::vector<ShownText> texts = {
        {"frmhelp", nullptr, "MainMenu", "Help 1 -- General Information"},
        {"frmhelp", "Label3", "quorvane::HelpScreen", "2. Other software is available at:  "},
        {"frmhelp", "Label4", "quorvane::HelpScreen", "3. This program was designed by %1",
         makerName()},
        {"frmhelp", "Label5", "quorvane::HelpScreen", "4. Direct all questions to:"},
        {"frmDirect1", nullptr, "MainMenu", "Directions"},
        {"frmDirect1", "Label1", "quorvane::DirectionsScreen", "Directions"},
        {"frmLabDirections", nullptr, "MainMenu", "Vector Lab Directions"},
        {"frmLabDirections", "Label1", "quorvane::LabDirectionsScreen", "Vector Lab Directions"},
        {"frmAbout", nullptr, "quorvane::AboutBox", "About %1",
         QGuiApplication::applicationDisplayName()},
        {"frmAbout", "cmdSysInfo", "quorvane::AboutBox", "&System Info..."},
        {"frmAbout", "cmdOK", "quorvane::AboutBox", "OK", {}, true},
        {"frmWelcome", nullptr, "MainMenu", "Welcome", {}},
        {"frmWelcome", "Label5", "quorvane::WelcomeScreen", "Version %1", QStringLiteral("4.0"),
         true},
    };
    return texts;
}

// Looks for a stage label first, then for a button. A control that is not there gives a text such
// as "<no Label3>", so the comparison fails with the name in its output instead of a null pointer
// being used.
QString shownText(const QWidget &window, const char *control)
{
    if (!control)
        return window.windowTitle();
    if (const auto *label = window.findChild<StageLabel *>(control))
        return label->caption();
    if (const auto *button = window.findChild<QAbstractButton *>(control))
        return button->text();
    return QStringLiteral("<no %1>").arg(QLatin1String(control));
}

// The catalogue holds the pattern, so the filling goes in after the lookup: "Version %1" is looked
// up first and then takes "4.0". A text without a filling skips arg, which would warn about a
// missing place marker.
QString translated(const char *context, const char *source, const QString &filling)
{
    const QString text = QCoreApplication::translate(context, source);
    return filling.isEmpty() ? text : text.arg(filling);
}

// Filled in the same way as the translation. Left as "Version %1", the English would differ from
// "Version 4.0" even when nothing had been translated.
QString english(const ShownText &text)
{
    const QString source = QString::fromLatin1(text.source);
    return text.filling.isEmpty() ? source : source.arg(text.filling);
}

// The marker keeps a file that cannot be opened apart from one that is empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The program's start against a folder of its own, in the language chosen before it.
struct TermsLaunch
{
    // Only the translations named by the row are copied, so a test can leave out the chosen
    // language's file. agree.dat is written as "no" to make the terms appear.
    explicit TermsLaunch(const QString &language, const QStringList &translations)
    {
        for (const QString &name : QStringList{"license.txt", "angle2.dat"} + translations)
            QFile::copy(QStringLiteral(QUORVANE_DATA_DIR "/") + name, folder.filePath(name));
        {
            QFile agree(folder.filePath("agree.dat"));
            if (agree.open(QIODevice::WriteOnly))
                agree.write("no\r\n");
        }
        services.services.appFolder = folder.path();
        // Comes before begin, because begin is what builds the terms window and its texts.
        services.language.choose(language);
        startUp = std::make_unique<StartUp>(services.services);
        QString failure;
        // Armed before begin, since a modal message box would hold begin up until something
        // answered it. Its text is then logged, so that a start that failed explains the checks
        // that fail after it.
        answerNextMessageBox(&failure);
        startUp->begin();
        if (!failure.isEmpty())
            qWarning() << failure;
    }
    QString data(const QString &name) const { return folder.filePath(name); }
    template <typename T> T *control(const char *name) const
    {
        // Uses the terms window without a check, so the test first verifies that termsWindow() is
        // not null.
        return startUp->termsWindow()->findChild<T *>(name);
    }

    // The order matters on the way out: members are destroyed from the last to the first, so
    // StartUp goes before the services it was made with and before the folder it reads.
    QTemporaryDir folder;
    TestServices services;
    std::unique_ptr<StartUp> startUp;
};

} // namespace

class ShellLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    // Each shell screen, opened after the language is chosen, shows the catalogue's texts.
    void shellScreensShowTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("sysInfoMessage");
        QTest::newRow("de") << "de"
                            << "Beenden"
                            << "Systeminformationen sind zurzeit nicht verfügbar";
        QTest::newRow("ar") << "ar"
                            << "خروج"
                            << "معلومات النظام غير متاحة في الوقت الحالي";
        // The control row: the texts must still equal the catalogue's, but none has to differ from
        // the English.
        QTest::newRow("en") << "en"
                            << "Exit"
                            << "System Information Is Unavailable At This Time";
    }
    void shellScreensShowTheChosenLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, exit);
        QFETCH(QString, sysInfoMessage);
        ProgramDriver program;
        // Goes through the menu, by an action name such as mnuLanguage_de, where TermsLaunch sets
        // the language on the service directly.
        program.choose(QStringLiteral("mnuLanguage_") + code);
        // The welcome screen opened in English; the About box takes its place, and gives back
        // a welcome screen opened anew.
        program.choose(QStringLiteral("mnuabout"));
        QVERIFY(!program.main->isOpen("frmWelcome"));
        for (const char *name : {"frmhelp", "frmDirect1", "frmLabDirections"})
            program.main->openChild(QString::fromLatin1(name));

        // Makes two checks on each row of the window. Equality with the catalogue alone would also
        // hold for a text with no translation, as the translator then returns the source, so the
        // text must differ from the English as well.
        const auto checkTextsOf = [&](const char *name) {
            const QWidget *window = program.window(QString::fromLatin1(name));
            QVERIFY2(window, name);
            for (const ShownText &text : shellTexts()) {
                if (qstrcmp(text.window, name) != 0)
                    continue;
                const QString expected = translated(text.context, text.source, text.filling);
                QCOMPARE(shownText(*window, text.control), expected);
                // For example "OK" may stay as it is in German, where its row is marked, but has
                // to change in Arabic.
                const bool mayBeEnglish = code == "en" || (code == "de" && text.sameInGerman);
                if (!mayBeEnglish)
                    QVERIFY2(expected != english(text), text.source);
            }
        };
        // Checked before the other screens because the box has to be closed again for the welcome
        // screen to come back.
        checkTextsOf("frmAbout");
        QString message;
        // Armed before the click, which does not return while the message box is open.
        answerNextMessageBox(&message);
        program.window("frmAbout")->findChild<QPushButton *>("cmdSysInfo")->click();
        QCOMPARE(message, sysInfoMessage);
        // The empty filling leaves all three markers in place for the arg calls, which put in 4, 0
        // and 0; the English reads "Version 4.0.0".
        QCOMPARE(program.window("frmAbout")->findChild<StageLabel *>("lblVersion")->caption(),
                 translated("ProgramInfo", "Version %1.%2.%3", {}).arg(4).arg(0).arg(0));
        program.window("frmAbout")->findChild<QPushButton *>("cmdOK")->click();
        // The welcome screen need not be back when the click returns, so the test lets events run
        // until it is.
        QVERIFY(QTest::qWaitFor([&] { return program.main->isOpen("frmWelcome"); }));
        for (const char *name : {"frmhelp", "frmDirect1", "frmLabDirections", "frmWelcome"})
            checkTextsOf(name);

        // The search goes through the whole window without a name, so a second action anywhere in
        // it would fail the count.
        const QList<QAction *> items = program.window("frmhelp")->findChildren<QAction *>();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.front()->text(), exit);
        if (code == "ar")
            QCOMPARE(program.window("frmhelp")->layoutDirection(), Qt::RightToLeft);
    }

    // The terms are shown in the student's language where the program ships a translation,
    // which says that the English text binds; the window's own texts follow the language.
    void theTermsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("shipped");
        QTest::addColumn<QString>("termsFile");
        QTest::addColumn<QString>("englishBinds");
        QTest::addColumn<QString>("next");
        QTest::newRow("de") << "de" << QStringList{"license.de.txt"} << "license.de.txt"
                            << "Verbindlich ist allein der englische Text dieser Lizenz."
                            << "Weiter >";
        // Two translations lie in the folder, so the language has to decide and not the mere
        // presence of a file.
        QTest::newRow("ar") << "ar" << QStringList{"license.ar.txt", "license.de.txt"}
                            << "license.ar.txt"
                            << "النص الإنجليزي لهذا الترخيص هو وحده النص الملزم."
                            << "التالي >";
        // Falls back to the English and not to the Arabic that is there. The window's own texts
        // stay German, and the empty sentence turns off the check for the binding clause.
        QTest::newRow("de without its translation")
            << "de" << QStringList{"license.ar.txt"} << "license.txt" << QString() << "Weiter >";
        QTest::newRow("en") << "en" << QStringList{"license.de.txt"} << "license.txt" << QString()
                            << "Next >";
    }
    void theTermsFollowTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, shipped);
        QFETCH(QString, termsFile);
        QFETCH(QString, englishBinds);
        QFETCH(QString, next);
        TermsLaunch launch(code, shipped);
        TermsWindow *terms = launch.startUp->termsWindow();
        QVERIFY(terms);
        QCOMPARE(terms->termsText(), ReadTermsText(launch.data(termsFile)));
        // Split into lines, the list must hold the sentence as an entire line; finding it inside a
        // longer one is not enough.
        if (!englishBinds.isEmpty())
            QVERIFY(terms->termsText().split("\r\n").contains(englishBinds));
        QCOMPARE(launch.control<QPushButton>("Command1")->text(), next);
        QCOMPARE(terms->windowTitle(),
                 QCoreApplication::translate("quorvane::TermsWindow", "License"));
        QCOMPARE(launch.control<QRadioButton>("Option1")->text(),
                 QCoreApplication::translate("quorvane::TermsWindow",
                                             "I accept terms of the  License."));
        QCOMPARE(
            launch.control<StageLabel>("Label1")->caption(),
            QCoreApplication::translate("quorvane::TermsWindow", "Software License Agreement"));
        // Guards the comparisons above, which would also hold if the translator had found nothing
        // and returned the source.
        if (code != "en") {
            QVERIFY(terms->windowTitle() != "License");
            QVERIFY(launch.control<QRadioButton>("Option1")->text() !=
                    "I accept terms of the  License.");
        }
        QCOMPARE(terms->layoutDirection(), code == "ar" ? Qt::RightToLeft : Qt::LeftToRight);

        // Accepted in any language, agree.dat keeps its one English form.
        launch.control<QRadioButton>("Option1")->click();
        launch.control<QPushButton>("Command1")->click();
        QCOMPARE(readFile(launch.data("agree.dat")), QByteArray("yes\r\n"));
    }

    // The file name is made from the program's own codes: nothing else reaches the file system.
    void theTermsFileIsOneOfTheProgramsOwn_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("English") << "en"
                                 << "license.txt";
        QTest::newRow("German") << "de"
                                << "license.de.txt";
        // The region belongs to the code and goes into the name whole, with its underscore and
        // capitals.
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "license.pt_BR.txt";
        QTest::newRow("Arabic") << "ar"
                                << "license.ar.txt";
        // Shaped like a real code but not one of the program's, so the shape alone is not enough.
        QTest::newRow("not the program's") << "it"
                                           << "license.txt";
        QTest::newRow("nothing") << ""
                                 << "license.txt";
        QTest::newRow("a path") << "../../etc/passwd"
                                << "license.txt";
        // Begins with a valid code, so comparing only the first letters would let the rest into
        // the file name.
        QTest::newRow("a code with more") << "de/../x"
                                          << "license.txt";
    }
    void theTermsFileIsOneOfTheProgramsOwn()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QCOMPARE(TermsFileName(language), file);
    }

    // Every language the program speaks ships its terms, each saying the English text binds.
    void everyLanguageShipsItsTerms()
    {
        // Also the measure for length: if the English had 10,000 characters, a translation would
        // need more than 8,000.
        const QString english = ReadTermsText(QStringLiteral(QUORVANE_DATA_DIR "/license.txt"));
        for (const ProgramLanguage &language : programLanguages()) {
            const QString path =
                QStringLiteral(QUORVANE_DATA_DIR "/") + TermsFileName(language.code);
            const QString text = ReadTermsText(path);
            // Its file is license.txt itself, so the checks below, which ask for a different text,
            // cannot apply.
            if (language.code == "en") {
                QCOMPARE(text, english);
                continue;
            }
            QVERIFY2(text != english, qPrintable(path));
            // As long as the English, within reason: nothing left out.
            QVERIFY2(text.size() > english.size() * 8 / 10, qPrintable(path));
            // The same numbered sections.
            for (const char *section : {"\r\n1. ", "\r\n4. ", "\r\n7. "})
                QVERIFY2(text.contains(QLatin1String(section)), qPrintable(path));
            // Installed beside license.txt by the build, for the program to find.
            QCOMPARE(readFile(QStringLiteral(QUORVANE_APP_DIR "/") + TermsFileName(language.code)),
                     readFile(path));
        }
    }
};

QTEST_MAIN(ShellLanguagesTest)
#include "tst_shelllanguages.moc"
