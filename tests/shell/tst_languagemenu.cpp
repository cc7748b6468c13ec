/*
 * Checks that choosing a language retranslates the main window at once, survives in the settings
 * file, and leaves a running lesson alone. Menu actions are triggered by object name, since their
 * captions change with the language. The results are then read from three places: the actions'
 * text and check marks, a second LanguageChoice opened on the settings file, and the clips and
 * captions a lesson produces. Lessons run on a virtual clock that the tests advance themselves, so
 * two runs can be compared by their end time. Queued events are flushed after a choice, before
 * captions or directions are compared.
 */
#include "runtime/canvas/StageLabel.h"
#include "runtime/exercise/CaptionBar.h"
#include "runtime/exercise/StageWindow.h"
#include "runtime/program/LanguageChoice.h"
#include "shell/MainWindow.h"
#include "support/ProgramDriver.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <map>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// findChild gives null for an unknown name, and the callers use the result unchecked, so the name
// must be one the main window has.
QAction *item(const ProgramDriver &program, const QString &name)
{
    return program.main->findChild<QAction *>(name);
}

// Reads the choice back through a fresh LanguageChoice on the same settings.ini, so the answer
// comes from what was stored and not from the object the program is using.
QString remembered(const ProgramDriver &program)
{
    return LanguageChoice(program.services.settingsFolder.filePath(QStringLiteral("settings.ini")),
                          {})
        .remembered();
}

// What a lesson shows and has played once its run has ended.
struct LessonEnd
{
    // Keyed by the label's object name, so the comparison does not depend on the order in which
    // findChildren lists the labels.
    std::map<QString, QString> captions;
    QStringList clips;
    // Virtual time on the program's own clock, not time on the wall.
    double seconds = 0;

    bool operator==(const LessonEnd &) const = default;
};

// Runs "Same Direction" from its Start to its end, choosing `language` after `after` seconds.
void runSameDirection(const QString &language, double after, LessonEnd &end)
{
    // A new driver for each run, so both runs start from a fresh clock and an empty list of clips.
    ProgramDriver program;
    program.choose(QStringLiteral("mnuSame"));
    auto *lesson = qobject_cast<StageWindow *>(program.window(QStringLiteral("frmVector3A")));
    lesson->findChild<QPushButton *>(QStringLiteral("Command6"))->click();
    program.services.clock.advance(after);
    // An empty language makes this the undisturbed run to compare with.
    if (!language.isEmpty()) {
        // A lesson already over at this moment would make the comparison prove nothing.
        QVERIFY(lesson->running());
        program.choose(QStringLiteral("mnuLanguage_") + language);
        QCoreApplication::sendPostedEvents();
        // This branch is for right-to-left languages: with "de" it would fail here. The change of
        // direction is what the open lesson must not follow.
        QVERIFY(QGuiApplication::isRightToLeft());
        // The open lesson keeps the direction it opened in.
        QCOMPARE(program.main->subWindow(QStringLiteral("frmVector3A"))->layoutDirection(),
                 Qt::LeftToRight);
        QCOMPARE(lesson->layoutDirection(), Qt::LeftToRight);
    }
    program.services.clock.runUntilIdle();
    QVERIFY(!lesson->running());
    for (const StageLabel *label : lesson->findChildren<StageLabel *>())
        end.captions[label->objectName()] = label->caption();
    // Filled only once the run has ended. A check that fails earlier returns from this function
    // alone and leaves `end` empty, which is why the result is an out parameter and the caller has
    // to look for failure.
    end.clips = program.services.clipNames();
    end.seconds = program.services.clock.now();
}

} // namespace

// Holds no members: each test, and each data row, builds its own driver or services, so a window
// or settings object is not carried into the next.
class LanguageMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void standsBeforeAboutWithEachLanguageInItsOwnName()
    {
        ProgramDriver program;
        const QStringList bar = program.menuBar();
        // Adjacent, not merely earlier: with "Language" at index 4, "About" has to be at 5.
        QCOMPARE(bar.indexOf(QStringLiteral("Language")) + 1, bar.indexOf(QStringLiteral("About")));
        const QMenu *menu = program.main->findChild<QMenu *>(QStringLiteral("mnuLanguage"));
        QStringList items;
        for (const QAction *action : menu->actions()) {
            items.append(action->text());
            QVERIFY(action->isCheckable() && action->isEnabled());
            // Compares both ways: the system entry must be checked, and the others must not be.
            QCOMPARE(action->isChecked(), action->objectName() == "mnuLanguageSystem");
        }
        // The order matters as well as the names: the keyboard test reaches "Deutsch" by its index
        // 2 and the system entry by 0.
        QCOMPARE(items, QStringList({"System default", "English", "Deutsch", "Español", "Français",
                                     "Português (Brasil)", "العربية"}));
    }

    void aChoiceIsCheckedKeptAndShownAtOnce_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("titles"); // Help, Self Test, Language, Exit
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("de") << "de" << QStringList{"Hilfe", "Selbsttest", "Sprache", "Beenden"}
                            << Qt::LeftToRight;
        QTest::newRow("es") << "es" << QStringList{"Ayuda", "Autoevaluación", "Idioma", "Salir"}
                            << Qt::LeftToRight;
        QTest::newRow("fr") << "fr" << QStringList{"Aide", "Autoévaluation", "Langue", "Quitter"}
                            << Qt::LeftToRight;
        QTest::newRow("pt_BR") << "pt_BR" << QStringList{"Ajuda", "Autoavaliação", "Idioma", "Sair"}
                               << Qt::LeftToRight;
        QTest::newRow("ar") << "ar" << QStringList{"مساعدة", "اختبار ذاتي", "اللغة", "خروج"}
                            << Qt::RightToLeft;
        // English chosen outright reads the same as the English desktop default, so here the check
        // marks and the stored code are what tell the two apart.
        QTest::newRow("en") << "en" << QStringList{"Help", "Self Test", "Language", "Exit"}
                            << Qt::LeftToRight;
    }
    void aChoiceIsCheckedKeptAndShownAtOnce()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, titles);
        QFETCH(Qt::LayoutDirection, direction);
        ProgramDriver program;
        // Taken before the choice, because these titles serve twice: as the source strings to
        // translate below, and as the bar that must come back at the end.
        const QStringList english = program.menuBar();

        program.choose(QStringLiteral("mnuLanguage_") + code);
        QVERIFY(item(program, QStringLiteral("mnuLanguage_") + code)->isChecked());
        QVERIFY(!item(program, QStringLiteral("mnuLanguageSystem"))->isChecked());
        QCOMPARE(remembered(program), code);
        QCoreApplication::sendPostedEvents();
        QStringList shown;
        // Same order as the "titles" column, since the two lists are compared position by
        // position.
        for (const char *name : {"mnuHelp", "mnuSelfT", "mnuLanguage", "mnuExit"})
            shown.append(item(program, QString::fromLatin1(name))->text());
        QCOMPARE(shown, titles);
        // Every title of the bar speaks the language, and the window reads in its direction.
        QCOMPARE(program.menuBar().size(), english.size());
        // The fixed words above pin four titles; this loop covers the whole bar. In German, the
        // position that held "Help" must now hold what the "MainMenu" context gives for "Help",
        // which is "Hilfe".
        for (int title = 0; title < english.size(); ++title)
            QCOMPARE(program.menuBar()[title],
                     QCoreApplication::translate("MainMenu", english[title].toUtf8().constData()));
        QCOMPARE(program.main->layoutDirection(), direction);

        // "System default" forgets the choice and follows the desktop (English here) again,
        // every caption exactly as it was.
        program.choose(QStringLiteral("mnuLanguageSystem"));
        QVERIFY(item(program, QStringLiteral("mnuLanguageSystem"))->isChecked());
        QVERIFY(!item(program, QStringLiteral("mnuLanguage_") + code)->isChecked());
        // The stored choice must be gone too, not just the check mark.
        QCOMPARE(remembered(program), QString());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(program.menuBar(), english);
        QCOMPARE(program.main->layoutDirection(), Qt::LeftToRight);
    }

    void theRememberedChoiceIsCheckedAtTheStart()
    {
        TestServices services;
        // Made before the main window exists, so the window has to pick the language up while it
        // is being built.
        QVERIFY(services.language.choose(QStringLiteral("fr")));
        MainWindow main(services.services);
        QVERIFY(main.findChild<QAction *>(QStringLiteral("mnuLanguage_fr"))->isChecked());
        QVERIFY(!main.findChild<QAction *>(QStringLiteral("mnuLanguageSystem"))->isChecked());
        QCOMPARE(main.findChild<QAction *>(QStringLiteral("mnuabout"))->text(),
                 QStringLiteral("À propos"));
    }

    // A choice that cannot be written is said once, and holds while the program runs.
    void aChoiceThatCannotBeKeptIsSaid()
    {
        TestServices services;
        // /dev/null is not a directory on Unix-like systems, so no file can be created beneath it
        // and saving fails whatever the user's rights.
        LanguageChoice unwritable(QStringLiteral("/dev/null/settings.ini"), {});
        // Swapped in before the window is built. Declared before `main`, the object also outlives
        // it.
        services.services.language = &unwritable;
        MainWindow main(services.services);
        QString text;
        // Armed before the trigger, because a modal box can hold up the call that opens it.
        answerNextMessageBox(&text);
        main.findChild<QAction *>(QStringLiteral("mnuLanguage_es"))->trigger();
        // The message is expected in Spanish: the new language already applies when the failure to
        // save it is reported.
        QTRY_COMPARE(text, QStringLiteral("No se pudo guardar el idioma; se mantiene hasta que "
                                          "se cierre el programa."));
        QVERIFY(main.findChild<QAction *>(QStringLiteral("mnuLanguage_es"))->isChecked());
        QCOMPARE(unwritable.current(), QStringLiteral("es"));
    }

    // A lesson opened after a choice shows its captions in that language and asks for that
    // language's clips; one opened before keeps speaking English.
    void aLessonOpenedAfterAChoiceSpeaksIt()
    {
        ProgramDriver program;
        program.choose(QStringLiteral("mnuLanguage_de"));
        program.choose(QStringLiteral("mnuSame"));
        auto *lesson = qobject_cast<StageWindow *>(program.window(QStringLiteral("frmVector3A")));
        QCOMPARE(lesson->narrator().language(), QStringLiteral("de"));
        lesson->findChild<QPushButton *>(QStringLiteral("Command6"))->click();
        program.services.clock.advance(1);
        const auto *caption = lesson->findChild<CaptionBar *>();
        QVERIFY(caption);
        QVERIFY2(caption->text().contains(QStringLiteral("Vektoren zu addieren")),
                 qPrintable(caption->text()));
        QVERIFY(!program.services.played.empty());
        // Only the end of the path is compared, as the folder before it may differ between
        // machines. The check above comes first because front() needs a clip to return.
        QVERIFY2(
            program.services.played.front().path.endsWith(QLatin1String("narration/de/v12.wav")),
            qPrintable(program.services.played.front().path));
    }

    // A lesson running when the language changes ends exactly as it would have, at the same
    // time; it takes the new language's direction only when it is opened again.
    void aRunningLessonGoesOnUnbroken()
    {
        LessonEnd unchanged;
        runSameDirection({}, 0, unchanged);
        // Two empty results would compare equal, so the reference run must have produced
        // something. This also stops the test if that run failed early.
        QVERIFY(!unchanged.captions.empty() && !unchanged.clips.isEmpty());
        LessonEnd changed;
        runSameDirection(QStringLiteral("ar"), 12, changed);
        // A failed QVERIFY inside the helper does not end this function, so it has to be asked for
        // here.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(changed.clips, unchanged.clips);
        // QCOMPARE allows doubles a tiny relative difference, so rounding from advancing the clock
        // in different steps does not count.
        QCOMPARE(changed.seconds, unchanged.seconds);
        QVERIFY(changed.captions == unchanged.captions);

        ProgramDriver program;
        program.choose(QStringLiteral("mnuSame"));
        program.choose(QStringLiteral("mnuLanguage_ar"));
        program.main->subWindow(QStringLiteral("frmVector3A"))->close();
        QCoreApplication::sendPostedEvents();
        program.choose(QStringLiteral("mnuSame"));
        // Looked up again by name, since the window closed above is not the one to check.
        QCOMPARE(program.main->subWindow(QStringLiteral("frmVector3A"))->layoutDirection(),
                 Qt::RightToLeft);
    }
};

// Supplies a QApplication, which widgets need. The .moc include follows because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_MAIN(LanguageMenuTest)
#include "tst_languagemenu.moc"
