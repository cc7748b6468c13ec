#include "runtime/stage/StageWindow.h"
#include "shell/WindowCatalog.h"
#include "support/AngleDriver.h"
#include "support/ProgramDriver.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

using namespace quorvane;
using namespace quorvane::testing;

// The angle windows read angle2.dat again when they open. A file that fails then keeps that one
// window closed, with a message naming the file and what is wrong; everything else carries on.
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
        const QString notANumberMessage("angle2.dat: item 3 (\"abc\") is not a number.");
        const QList<std::pair<const char *, const char *>> windows{{"mnuparallel", "frmVector1"},
                                                                   {"mnuparallelT", "frmVector1T"},
                                                                   {"mnuGen", "frmVector2A"},
                                                                   {"mnuGenT", "frmVector2AT"}};
        for (const auto &[item, window] : windows) {
            if (!hasStageWindow(window))
                continue;
            QTest::addRow("%s, not a number", window)
                << item << window << notANumber << notANumberMessage;
            QTest::addRow("%s, empty item", window)
                << item << window << QByteArray("15,,30") << "angle2.dat: item 2 is empty.";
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
        program.services.angles = LoadAngleTable(QDir(good.path()).filePath("angle2.dat"));
        // A lesson in the middle of its run, which must not notice anything.
        program.choose("mnuSame");
        auto *lesson = static_cast<StageWindow *>(program.window("frmVector3A"));
        lesson->findChild<QPushButton *>("Command6")->click();
        program.services.clock.advance(1);
        const QStringList openBefore = program.openWindows();
        const QString activeBefore = program.activeWindow();

        AngleFolder broken(contents);
        program.services.services.appFolder = broken.path();
        QString shown;
        answerNextMessageBox(&shown);
        program.choose(item);
        QCOMPARE(shown, message);
        QVERIFY(!program.main->isOpen(window));
        QCOMPARE(program.openWindows(), openBefore);
        QCOMPARE(program.activeWindow(), activeBefore);
        // The table the program had is kept, and nothing was written.
        QCOMPARE(program.services.angles.angleCount, 3);
        QCOMPARE(program.services.angles(3), 45.0);
        QCOMPARE(QDir(broken.path()).entryList(QDir::Files), QStringList{"angle2.dat"});
        QFile file(QDir(broken.path()).filePath("angle2.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), contents);

        // The lesson's run goes on to its end.
        QVERIFY(lesson->running());
        program.services.clock.runUntilIdle();
        QVERIFY(!lesson->running());
        QVERIFY(lesson->stage().line("Line3", 2).visible());

        // Once the file is mended the window opens.
        program.services.services.appFolder = good.path();
        program.choose(item);
        QVERIFY(program.main->isOpen(window));
    }
};

QTEST_MAIN(DataFileOnOpenTest)
#include "tst_datafileonopen.moc"
