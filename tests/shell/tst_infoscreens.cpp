#include "runtime/canvas/StageLabel.h"
#include "shell/MainWindow.h"
#include "shell/ProgramInfo.h"
#include "shell/SystemInformation.h"
#include "shell/WebLink.h"
#include "support/ProgramDriver.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <map>
#include <memory>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// A system with the registry values, files and startable programs a test gives it.
class FakeSystem final : public SystemInformation
{
public:
    // Looks the pair up as one string, key and name joined by a bar. A pair that was not put in
    // the map gives nullopt, which differs from a value that is present but empty.
    std::optional<QString> localMachineValue(const QString &key, const QString &name) const override
    {
        const auto found = values.find(key + "|" + name);
        if (found == values.end())
            return std::nullopt;
        return found->second;
    }
    // An exact comparison, letter case included, so a test has to list the path just as the code
    // under test builds it.
    bool fileExists(const QString &path) const override { return files.contains(path); }
    // Records the attempt before deciding the outcome, so a start that fails also appears in the
    // started list.
    bool start(const QString &program) override
    {
        started.append(program);
        return startable.contains(program);
    }

    std::map<QString, QString> values; // "key|name" -> value
    QStringList files;
    QStringList startable;
    QStringList started;
};

// Both entries are written in the joined form that FakeSystem looks up. MSINFO is the last part of
// the key in the first, but the name of the value in the second.
const QString pathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO|PATH";
const QString folderKey = "SOFTWARE\\Microsoft\\Shared Tools Location|MSINFO";

// Receives what the desktop would hand to the browser.
class BrowserStandIn : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it has to stay a slot
    // named open that takes one QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

class InfoScreensTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, so the title is set before any program is
    // built.
    void initTestCase() { setApplicationTitle(); }

    void aboutTakesTheWelcomeScreensPlaceUntilOk_data()
    {
        QTest::addColumn<int>("key"); // 0: a click on OK
        QTest::newRow("OK clicked") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void aboutTakesTheWelcomeScreensPlaceUntilOk()
    {
        QFETCH(int, key);
        ProgramDriver program;
        // Before About has been opened the version stands in Label2; after the return it is
        // expected in Label5 in a shorter form, with Label2 empty. The two sets of checks
        // therefore describe different states of the same window.
        QCOMPARE(program.caption("frmWelcome", "Label2"), QString("Version 4.0.0"));

        program.choose("mnuabout");
        QWidget *about = program.window("frmAbout");
        QVERIFY(about);
        QVERIFY(!program.main->isOpen("frmWelcome"));
        QCOMPARE(about->windowTitle(), QString("About Quorvane"));
        QCOMPARE(program.caption("frmAbout", "lblTitle"), QString("Quorvane"));
        QCOMPARE(program.caption("frmAbout", "lblVersion"), QString("Version 4.0.0"));
        QCOMPARE(program.caption("frmAbout", "lblDescription"), QString("TOLVENBROOK"));
        QVERIFY(!about->findChild<QLabel *>("picIcon")->pixmap().isNull());

        auto *ok = about->findChild<QPushButton *>("cmdOK");
        // Zero stands for no key and selects the click. Otherwise the key goes to the OK button
        // itself, and Enter and Esc have to end the screen just as the click does.
        if (key == 0)
            ok->click();
        else
            QTest::keyClick(ok, Qt::Key(key));

        QVERIFY(!program.main->isOpen("frmAbout"));
        QVERIFY(program.main->isOpen("frmWelcome"));
        QCOMPARE(program.caption("frmWelcome", "Label2"), QString());
        QCOMPARE(program.caption("frmWelcome", "Label5"), QString("Version 4.0"));
        QCOMPARE(program.caption("frmWelcome", "Label3"), QString("Quorvane"));
        QVERIFY(!program.window("frmWelcome")->findChild<QLabel *>("Picture1")->pixmap().isNull());
    }

    void directionsScreenText()
    {
        ProgramDriver program;
        program.choose("mnuSameT");
        // The entry is found by its visible text in the menu bar as it stands after the lesson has
        // opened. If no entry matches, nothing is triggered and the check for the window below
        // fails. The loop walks the list that actions() returned, so a menu bar rebuilt by the
        // trigger does not alter that list.
        for (QAction *action : program.main->menuBar()->actions()) {
            if (action->text() == "Directions")
                action->trigger();
        }
        QWidget *directions = program.window("frmDirect1");
        QVERIFY(directions);
        QCOMPARE(directions->windowTitle(), QString("Directions"));
        QCOMPARE(program.caption("frmDirect1", "Label1"), QString("Directions"));
        QCOMPARE(program.caption("frmDirect1", "Label2"),
                 QString("1. Calculate or construct a graphic solution to the vector "
                         "problem.\r\n\r\n"
                         "2. Put the value of the resultant vector magnitude and the value of "
                         "the resultant angle in the space provided to determine your ability "
                         "to solve this problem.\r\n\r\n"
                         "3. The system will provide the correct answers and measure your "
                         "degree of accuracy."));
    }

    void helpScreenTexts()
    {
        ProgramDriver program;
        program.choose("mnuHelp");
        QWidget *help = program.window("frmhelp");
        QCOMPARE(help->windowTitle(), QString("Help 1 -- General Information"));
        // The two spaces at the end belong to the expected caption; a trimmed text would fail the
        // comparison.
        QCOMPARE(program.caption("frmhelp", "Label3"),
                 QString("2. Other software is available at:  "));
        QCOMPARE(program.caption("frmhelp", "Label4"),
                 QString("3. This program was designed by Tolvenbrook"));
        QCOMPARE(program.caption("frmhelp", "Label5"), QString("4. Direct all questions to:"));
        QCOMPARE(program.caption("frmhelp", "Label6"), QString("Tolvenbrook"));
    }

    void makersLinkOpensItsAddress_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("help screen") << "mnuHelp"
                                     << "frmhelp";
        QTest::newRow("About box") << "mnuabout"
                                   << "frmAbout";
    }
    void makersLinkOpensItsAddress()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        ProgramDriver program;
        program.choose(item);
        auto *link = program.window(window)->findChild<QLabel *>("lblLink");
        QCOMPARE(link->text(), QString("https://www.tolvenbrook.example/"));
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
        QVERIFY(link->font().underline());
        // Sized to its text: the whole address is seen, with no more than a little to spare.
        const int textWidth = link->fontMetrics().horizontalAdvance(link->text());
        // For a text 200 pixels wide, the label may be from 200 to 234 pixels wide, since 200 *
        // 1.15 + 4 = 234.
        QVERIFY2(link->width() >= textWidth && link->width() <= textWidth * 1.15 + 4,
                 qPrintable(QString("%1 for %2").arg(link->width()).arg(textWidth)));

        BrowserStandIn browser;
        QDesktopServices::setUrlHandler("https", &browser, "open");
        QTest::mouseClick(link, Qt::LeftButton);
        // Removed before the comparison, because a failing QCOMPARE returns from the function at
        // once and would leave the handler pointing at a destroyed object.
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(browser.opened, QList<QUrl>{QUrl("https://www.tolvenbrook.example/")});
    }

    void onlyWebAddressesGoToTheBrowser_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://www.tolvenbrook.example/" << true;
        QTest::newRow("http with a path") << "http://tolvenbrook.example/more/software" << true;
        // The scheme alone is not enough: this one is https but names no host, so it has to be
        // refused.
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("a file") << "file:///etc/passwd" << false;
        // A bare path has no scheme at all, as does the empty row below.
        QTest::newRow("a program") << "/usr/bin/xterm" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebAddressesGoToTheBrowser()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        BrowserStandIn browser;
        for (const char *scheme : {"http", "https", "file", "javascript"})
            QDesktopServices::setUrlHandler(scheme, &browser, "open");
        openWebAddress(address);
        for (const char *scheme : {"http", "https", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(browser.opened.size(), opened ? 1 : 0);
        // The predicate has to agree with what openWebAddress did for the same address.
        QCOMPARE(isWebAddress(address), opened);
    }

    void systemInformationIsStartedWhereTheRegistrySays_data()
    {
        QTest::addColumn<QString>("path");   // the PATH value; "-" when not there
        QTest::addColumn<QString>("folder"); // the MSINFO folder value; "-" when not there
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("startable");
        QTest::addColumn<QStringList>("started"); // what was tried, in order
        QTest::addColumn<bool>("result");

        const QString tool = "C:\\Tools\\msinfo32.exe";
        const QString inFolder = "C:\\Shared\\MSINFO32.EXE";
        // The files list does not contain the tool, yet it is started: a PATH value is used
        // without asking whether the file exists.
        QTest::newRow("first value found") << tool << "C:\\Shared" << QStringList{inFolder}
                                           << QStringList{tool} << QStringList{tool} << true;
        // The program in the second folder exists and could be started, but a failed start of the
        // first does not lead on to it.
        QTest::newRow("first value found, start fails")
            << tool << "C:\\Shared" << QStringList{inFolder} << QStringList{inFolder}
            << QStringList{tool} << false;
        // Without a PATH value the folder value is used, with \MSINFO32.EXE added: C:\Shared
        // becomes C:\Shared\MSINFO32.EXE.
        QTest::newRow("second value with the program")
            << "-"
            << "C:\\Shared" << QStringList{inFolder} << QStringList{inFolder}
            << QStringList{inFolder} << true;
        // The file exists but is not startable, so the attempt is recorded and the result is still
        // false.
        QTest::newRow("second value with the program, start fails")
            << "-"
            << "C:\\Shared" << QStringList{inFolder} << QStringList() << QStringList{inFolder}
            << false;
        // The folder holds some other file only. Nothing may be tried, even though the fake system
        // would have let the program start.
        QTest::newRow("second folder without the program")
            << "-"
            << "C:\\Shared" << QStringList{"C:\\Shared\\other.exe"} << QStringList{inFolder}
            << QStringList() << false;
        QTest::newRow("neither value")
            << "-"
            << "-" << QStringList{inFolder} << QStringList{inFolder} << QStringList() << false;
    }
    void systemInformationIsStartedWhereTheRegistrySays()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(QStringList, files);
        QFETCH(QStringList, startable);
        QFETCH(QStringList, started);
        QFETCH(bool, result);
        FakeSystem system;
        // A dash leaves the entry out of the map altogether, so the lookup gives nullopt and not
        // an empty string.
        if (path != "-")
            system.values[pathKey] = path;
        if (folder != "-")
            system.values[folderKey] = folder;
        system.files = files;
        system.startable = startable;

        QCOMPARE(StartSysInfo(system), result);
        // Compares the whole list in order, so an extra attempt fails the row even when the result
        // is right.
        QCOMPARE(system.started, started);
    }

    void systemInfoButtonOnThisSystemSaysItIsUnavailable()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows may have the system information tool");
#else
        ProgramDriver program;
        program.choose("mnuabout");
        QString shown;
        answerNextMessageBox(&shown);
        auto *button = program.window("frmAbout")->findChild<QPushButton *>("cmdSysInfo");
        // The ampersand is part of the button's text; Qt shows it as the underlined shortcut
        // letter.
        QCOMPARE(button->text(), QString("&System Info..."));
        button->click();
        QCOMPARE(shown, QString("System Information Is Unavailable At This Time"));
        // The message must not take the About box with it.
        QVERIFY(program.main->isOpen("frmAbout"));
#endif
    }
};

// Supplies main() with an application object. The moc file is included after it because the
// classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(InfoScreensTest)
#include "tst_infoscreens.moc"
