/*
 * Runs two data-driven tests of an angle2.dat that cannot be used: one meets it after a good table
 * is already loaded, the other at program start. The first swaps the application folder under a
 * running program, tries a window, then swaps the folder back. The second takes StartUp through
 * its beginning with an empty file and then tries one menu item per row. In both,
 * answerNextMessageBox is called before the step that raises the box, because the collected text
 * is compared as soon as that step returns.
 */
#include "runtime/exercise/StageWindow.h"
#include "shell/StartUp.h"
#include "shell/WindowCatalog.h"
#include "support/AngleDriver.h"
#include "support/ProgramDriver.h"
#include "support/ResultsFixture.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QtTest>

using namespace quorvane;
using namespace quorvane::testing;

// The angle windows read angle2.dat again when they open. A file that fails then keeps that one
// window closed, with a message naming the file, its folder and what is wrong; everything else
// carries on.
class DataFileOnOpenTest : public QObject
{
    Q_OBJECT

private slots:
    void aBrokenAngleTableKeepsTheWindowClosed_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        const QByteArray notANumber("15\n30\nabc\n");
        // Items are counted from 1, so in 15, 30, abc the bad one is item 3. The folder exists
        // only once the test body has made it, so %dir holds its place until then.
        const QString notANumberMessage("angle2.dat in %dir: item 3 (\"abc\") is not a number.");
        const QList<std::pair<const char *, const char *>> windows{{"mnuparallel", "frmVector1"},
                                                                   {"mnuparallelT", "frmVector1T"},
                                                                   {"mnuGen", "frmVector2A"},
                                                                   {"mnuGenT", "frmVector2AT"}};
        for (const auto &[item, window] : windows) {
            // A window that hasStageWindow does not know gets no rows; each of the others gets
            // two, one per kind of damage.
            if (!hasStageWindow(window))
                continue;
            QTest::addRow("%s, not a number", window)
                << item << window << notANumber << notANumberMessage;
            // Two commas in a row enclose an empty item: 15 is item 1, the gap is item 2.
            QTest::addRow("%s, empty item", window)
                << item << window << QByteArray("15,,30") << "angle2.dat in %dir: item 2 is empty.";
        }
    }

    void aBrokenAngleTableKeepsTheWindowClosed()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);

        ProgramDriver program;
        AngleFolder good("15\n30\n45\n");
        program.services.services.appFolder = good.path();
        // The table is loaded here directly, so the program holds three known angles before the
        // folder is changed.
        program.services.angles = LoadAngleTable(QDir(good.path()).filePath("angle2.dat"));
        // A lesson in the middle of its run, which must not notice anything.
        program.choose("mnuSame");
        auto *lesson = static_cast<StageWindow *>(program.window("frmVector3A"));
        lesson->findChild<QPushButton *>("Command6")->click();
        // One step of the clock leaves the run unfinished; the check of running() further down
        // relies on that.
        program.services.clock.advance(1);
        // Taken after the lesson has started and before the broken folder is set, so any
        // difference later comes from the failed opening alone.
        const QStringList openBefore = program.openWindows();
        const QString activeBefore = program.activeWindow();

        AngleFolder broken(contents);
        // Only the folder changes; the table in services.angles stays as loaded, which is what the
        // count and value checks below depend on.
        program.services.services.appFolder = broken.path();
        QString shown;
        answerNextMessageBox(&shown);
        program.choose(item);
        // The message shows the folder with the platform's own separators, so the expected text is
        // converted the same way.
        QCOMPARE(shown, message.replace("%dir", QDir::toNativeSeparators(broken.path())));
        QVERIFY(!program.main->isOpen(window));
        QCOMPARE(program.openWindows(), openBefore);
        QCOMPARE(program.activeWindow(), activeBefore);
        // The table the program had is kept, and nothing was written.
        QCOMPARE(program.services.angles.angleCount, 3);
        // The table is indexed from 1: of 15, 30 and 45, angles(3) is the last.
        QCOMPARE(program.services.angles(3), 45.0);
        // The listing would show an added file, and the read that follows would show changed bytes
        // in the existing one.
        QCOMPARE(QDir(broken.path()).entryList(QDir::Files), QStringList{"angle2.dat"});
        QFile file(QDir(broken.path()).filePath("angle2.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), contents);

        // The lesson's run goes on to its end.
        QVERIFY(lesson->running());
        // The clock moves only when the test drives it, so the lesson is still running at the
        // check above and finishes within this call.
        program.services.clock.runUntilIdle();
        QVERIFY(!lesson->running());
        QVERIFY(lesson->stage().line("Line3", 2).visible());

        // Once the file is mended the window opens.
        program.services.services.appFolder = good.path();
        // The same program object is used without a restart, so this passes only if the file is
        // read afresh at each opening.
        program.choose(item);
        QVERIFY(program.main->isOpen(window));
    }

    // An angle2.dat without a single angle at start: the program is told and runs on; every
    // window but the four angle windows opens, and those say why they do not.
    void withoutAnglesOnlyTheAngleWindowsStayClosed_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("opens");
        // Eleven windows are expected to open and four to stay closed. The window name also serves
        // as the row name, so it has to be unique in this list.
        const QList<std::tuple<const char *, const char *, bool>> windows{
            {"mnuNLine", "frmIntro", true},         {"mnuScal", "frmIntro1", true},
            {"mnuVectors", "frmVector4A", true},    {"mnuSame", "frmVector3A", true},
            {"mnuSameT", "frmVector3AT", true},     {"mnuOpp", "frmVector5A", true},
            {"mnuOppT", "frmVector5AT", true},      {"mnuMany", "frmVector2B", true},
            {"mnuManyT", "frmVector2BT", true},     {"mnuLab", "frmVectorLab", true},
            {"mnuResults", "frmResults", true},     {"mnuparallel", "frmVector1", false},
            {"mnuparallelT", "frmVector1T", false}, {"mnuGen", "frmVector2A", false},
            {"mnuGenT", "frmVector2AT", false}};
        for (const auto &[item, window, opens] : windows)
            QTest::newRow(window) << item << window << opens;
    }
    void withoutAnglesOnlyTheAngleWindowsStayClosed()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(bool, opens);
        // Zero bytes give the message about a file without angles, not the one about an empty
        // item.
        AngleFolder folder("");
        const QDir at(folder.path());
        // The folder gets these three files as well, so that the first box met during the start is
        // the one about the angles.
        for (const auto &[name, bytes] :
             {std::pair{"agree.dat", QByteArray("yes\r\n")},
              std::pair{"license.txt", QByteArray("Terms\r\n")},
              std::pair{"good.dat", QByteArray(" 3 , 4 , 2 , 60 , 0 , 45 \r\n")}}) {
            QFile file(at.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        TestServices test;
        test.services.appFolder = folder.path();
        ResultsFolder results;
        ResultsBook book(results.path());
        // Only a pointer is stored. The book is declared before startUp and so outlives it.
        test.services.results = &book;
        const QString message = QStringLiteral("angle2.dat in %1: the file holds no angles.")
                                    .arg(QDir::toNativeSeparators(folder.path()));

        StartUp startUp(test.services);
        QString shown;
        answerNextMessageBox(&shown);
        QCOMPARE(startUp.begin(), StartUp::Outcome::Running);
        QCOMPARE(shown, message);
        MainWindow *main = startUp.mainWindow();
        // The welcome window need not be open yet when begin() returns, so the event loop is run
        // until it is.
        QVERIFY(QTest::qWaitFor([main] { return main->isOpen("frmWelcome"); }));

        // Cleared so that the message from the start cannot pass for the one the menu item should
        // give.
        shown.clear();
        // Only the four angle windows are expected to raise a box here; for the others the text
        // has to stay empty.
        if (!opens)
            answerNextMessageBox(&shown);
        main->findChild<QAction *>(item)->trigger();
        QCOMPARE(main->isOpen(window), opens);
        QCOMPARE(shown, opens ? QString() : message);
    }
};

QTEST_MAIN(DataFileOnOpenTest)
#include "tst_datafileonopen.moc"
