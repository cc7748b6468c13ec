/*
 * Drives the program's start from the files it reads to the way it ends. Each test fills an
 * application folder, hands it to StartUp through the test services, calls begin and then works
 * the terms window or the main window by the names of their controls. The first item of agree.dat
 * decides which of the two appears, and accepting the terms leads from one to the other. The tests
 * then check the outcome, the finished signal and what is left on disk. Where a message box is
 * due, its answer has to be armed before the call that shows it.
 */
#include "runtime/canvas/StageLabel.h"
#include "shell/Artwork.h"
#include "shell/MainWindow.h"
#include "shell/StartUp.h"
#include "shell/TermsWindow.h"
#include "support/FileSizeLimit.h"
#include "support/TestServices.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Mixes the cases a line reader has to handle: LF and CR LF endings, a comma, a blank line,
// leading spaces and a last line without an ending.
const QByteArray licence = "Terms of use\nFirst, a rule\r\n\r\n  indented line\nlast line";

// An application folder with the files the program reads at start.
class AppFolder
{
public:
    // Makes a folder that starts without complaint; tests spoil single files afterwards. The agree
    // bytes are written as given, so an empty array makes an empty file and not a missing one.
    explicit AppFolder(const QByteArray &agree)
    {
        // The 3 angles and the 60.0 that the tests expect come from this fixture.
        copy(QStringLiteral(QUORVANE_FIXTURES "/angles/three-lines.dat"), "angle2.dat");
        write("license.txt", licence);
        write("agree.dat", agree);
    }

    QString path() const { return dir_.path(); }
    QString file(const QString &name) const { return dir_.filePath(name); }
    // Opening for writing empties the file first, so a second write replaces what the constructor
    // put there. The file closes at the end of the function, and its bytes are on disk before
    // StartUp reads them.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile out(file(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    void copy(const QString &from, const QString &name)
    {
        // QFile::copy does not overwrite, so an existing file has to go first. The result is not
        // checked because in the constructor there is nothing to remove yet.
        QFile::remove(file(name));
        QVERIFY(QFile::copy(from, file(name)));
    }
    void remove(const QString &name) { QVERIFY(QFile::remove(file(name))); }
    // A file that cannot be opened gives a marker, which keeps it apart from an empty one in a
    // comparison.
    QByteArray read(const QString &name) const
    {
        QFile in(file(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }

private:
    QTemporaryDir dir_;
};

// One run of the program's start against its own folder.
struct Launch
{
    // Does not call begin, so a test can still change the folder. The spy is attached here, before
    // begin, to catch a finished signal that is sent while begin is running.
    explicit Launch(const QByteArray &agree) : folder(agree)
    {
        services.services.appFolder = folder.path();
        startUp = std::make_unique<StartUp>(services.services);
        finished = std::make_unique<QSignalSpy>(startUp.get(), &StartUp::finished);
    }

    TermsWindow *terms() const { return startUp->termsWindow(); }
    // Uses terms() without a check, so it is only for the time while the terms window exists.
    template <typename T> T *termsControl(const QString &name) const
    {
        return terms()->findChild<T *>(name);
    }
    // Lets events run until the welcome screen is open, as it appears some time after the main
    // window. Both failures return a marker text, so the caller's comparison shows what went
    // wrong. The main window must exist already.
    QString versionLine() const
    {
        if (!QTest::qWaitFor([this] { return startUp->mainWindow()->isOpen("frmWelcome"); }))
            return QString("<no welcome screen>");
        QMdiSubWindow *welcome = startUp->mainWindow()->subWindow("frmWelcome");
        return welcome ? welcome->widget()->findChild<StageLabel *>("Label2")->caption()
                       : QString("<no welcome screen>");
    }

    // Destroyed from the last to the first: the spy goes before the StartUp it watches, and
    // StartUp before the folder and the services.
    TestServices services;
    AppFolder folder;
    std::unique_ptr<StartUp> startUp;
    std::unique_ptr<QSignalSpy> finished;
};

} // namespace

class StartUpTest : public QObject
{
    Q_OBJECT

private slots:
    // Only an exact "no" as the first item brings up the terms; the rows try the edges of what
    // counts as an item.
    void firstItemOfAgreeDecidesWhetherTermsShow_data()
    {
        QTest::addColumn<QByteArray>("agree");
        QTest::addColumn<bool>("termsShown");
        QTest::newRow("no") << QByteArray("no\r\n") << true;
        QTest::newRow("no without a line break") << QByteArray("no") << true;
        // The quotes are taken off before the comparison, so this item is the same as a bare no.
        QTest::newRow("quoted no") << QByteArray("\"no\"\r\n") << true;
        // The comma ends the first item; neither the 1 nor the yes on the next line counts.
        QTest::newRow("no, then more items") << QByteArray("no,1\r\nyes\r\n") << true;
        QTest::newRow("yes") << QByteArray("yes\r\n") << false;
        // The comparison minds capitals.
        QTest::newRow("No is not no") << QByteArray("No\r\n") << false;
        QTest::newRow("nothing like no") << QByteArray("accepted 2024\n") << false;
        // A comma inside quotes does not end the item, which is therefore "no, thanks" as a whole.
        QTest::newRow("no inside a quoted item") << QByteArray("\"no, thanks\"\r\n") << false;
    }
    void firstItemOfAgreeDecidesWhetherTermsShow()
    {
        QFETCH(QByteArray, agree);
        QFETCH(bool, termsShown);
        Launch launch(agree);
        const StartUp::Outcome outcome = launch.startUp->begin();

        QCOMPARE(launch.finished->count(), 0);
        // begin only reads the file; it is written when the terms are accepted.
        QCOMPARE(launch.folder.read("agree.dat"), agree);
        if (termsShown) {
            QCOMPARE(outcome, StartUp::Outcome::AwaitingTerms);
            QVERIFY(launch.terms() && launch.terms()->isVisible());
            QCOMPARE(launch.terms()->objectName(), QString("frmAgree"));
            QCOMPARE(launch.terms()->windowTitle(), QString("License"));
            // A close box and the program's icon, nothing to minimise or maximise.
            const Qt::WindowFlags flags = launch.terms()->windowFlags();
            QCOMPARE(launch.terms()->windowType(), Qt::Dialog);
            QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
            // Icons cannot be compared directly, so both are drawn at the same size and compared
            // as images.
            QCOMPARE(launch.terms()->windowIcon().pixmap(32).toImage(),
                     QIcon(smallLogo()).pixmap(32).toImage());
            QVERIFY(!launch.startUp->mainWindow());
            // The angles are not read while the terms are still open, so the count stays at 0.
            QCOMPARE(launch.services.angles.angleCount, 0);
            return;
        }
        QCOMPARE(outcome, StartUp::Outcome::Running);
        QVERIFY(!launch.terms());
        MainWindow *main = launch.startUp->mainWindow();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main->objectName(), QString("MDIForm"));
        QVERIFY(main->isMaximized());
        // The main window is on screen first; the welcome screen follows its first paint.
        QVERIFY(!main->isOpen("frmWelcome"));
        QTRY_VERIFY(main->isOpen("frmWelcome"));
        QVERIFY(main->windowHandle()->isExposed());
        // A maximised child names itself in the caption, as in every multiple-document program.
        QCOMPARE(main->windowTitle(), QString("Quorvane - [Welcome]"));
        QCOMPARE(launch.versionLine(), QString("Version 4.0.0"));
        QCOMPARE(QCoreApplication::applicationName(), QString("Quorvane"));
        QCOMPARE(launch.services.angles.angleCount, 3);
        QCOMPARE(launch.services.angles(3), 60.0);
    }

    // Every text of the terms window exactly as written, the two spaces before "License" too.
    void termsWindowTextsAsWritten()
    {
        Launch launch("no\r\n");
        launch.startUp->begin();
        QCOMPARE(launch.terms()->windowTitle(), QString("License"));
        QCOMPARE(launch.termsControl<StageLabel>("Label1")->caption(),
                 QString("Software License Agreement"));
        // The label starts with 40 spaces, written as a count here so that the number can be seen.
        QCOMPARE(launch.termsControl<StageLabel>("Label2")->caption(),
                 QString(40, QLatin1Char(' ')) +
                     "You must read the License Agreement in order to continue.");
        QCOMPARE(launch.termsControl<QRadioButton>("Option1")->text(),
                 QString("I accept terms of the  License."));
        QCOMPARE(launch.termsControl<QRadioButton>("Option2")->text(),
                 QString("I do not accept terms of the  License."));
        QCOMPARE(launch.termsControl<QPushButton>("Command1")->text(), QString("Next >"));
        QCOMPARE(launch.termsControl<QPushButton>("Command2")->text(), QString("Cancel"));
    }

    // Follows an acceptance from the click to the file, the main window and the next start.
    void acceptingWritesYesAndOpensTheMainWindow()
    {
        Launch launch("no\r\n");
        launch.startUp->begin();
        QVERIFY(!launch.termsControl<QRadioButton>("Option1")->isChecked());
        QVERIFY(!launch.termsControl<QRadioButton>("Option2")->isChecked());
        // Refusal is chosen first, so the click on acceptance has to clear it: the two buttons
        // exclude each other.
        launch.termsControl<QRadioButton>("Option2")->click();
        launch.termsControl<QRadioButton>("Option1")->click();
        QVERIFY(!launch.termsControl<QRadioButton>("Option2")->isChecked());
        // Clears itself when the window is deleted. The test needs that because StartUp gives up
        // its own pointer, which says nothing about whether the window is really gone.
        QPointer<TermsWindow> terms = launch.terms();
        launch.termsControl<QPushButton>("Command1")->click();

        QCOMPARE(launch.folder.read("agree.dat"), QByteArray("yes\r\n"));
        QCOMPARE(launch.startUp->outcome(), StartUp::Outcome::Running);
        QCOMPARE(launch.finished->count(), 0);
        QVERIFY(launch.startUp->mainWindow()->isVisible());
        QCOMPARE(launch.versionLine(), QString("Version 4.0.0"));
        QCOMPARE(launch.services.angles.angleCount, 3);
        QVERIFY(!launch.terms());
        QTRY_VERIFY(!terms); // gone once its click is handled

        // The next start passes straight to the main window.
        StartUp again(launch.services.services);
        // A second StartUp on the same folder finds the yes that was just saved.
        QCOMPARE(again.begin(), StartUp::Outcome::Running);
        QVERIFY(!again.termsWindow());
    }

    // Installed, the shipped folder is read-only: the acceptance is kept in the user's own folder,
    // seeded from the shipped agree.dat, and the shipped copy stays as it was.
    void anInstalledProgramKeepsTheAcceptanceInTheUsersFolder()
    {
        Launch launch("no\r\n");
        QTemporaryDir home;
        // Only the parent exists so far; the folder itself has to be made when the acceptance is
        // saved.
        const QString own = QDir(home.path()).filePath("Quorvane");
        launch.services.services.userFolder = own;
        // Takes away the right to write, as in an installed folder.
        QFile::setPermissions(launch.folder.file("agree.dat"), QFileDevice::ReadOwner);
        launch.startUp->begin();
        QVERIFY(launch.terms());
        launch.termsControl<QRadioButton>("Option1")->click();
        launch.termsControl<QPushButton>("Command1")->click();

        QCOMPARE(launch.startUp->outcome(), StartUp::Outcome::Running);
        QFile saved(QDir(own).filePath("agree.dat"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("yes\r\n"));
        // Still no here, so the second start below can only reach the main window by reading the
        // user's copy.
        QCOMPARE(launch.folder.read("agree.dat"), QByteArray("no\r\n"));

        StartUp again(launch.services.services);
        QCOMPARE(again.begin(), StartUp::Outcome::Running);
    }

    void anythingButAcceptanceEndsTheProgram_data()
    {
        QTest::addColumn<QString>("option"); // option button chosen first, if any
        QTest::addColumn<QString>("button"); // pressed: Command1, Command2, or "close box"
        // With neither option chosen, Next counts as a refusal.
        QTest::newRow("Next with nothing chosen") << QString() << "Command1";
        QTest::newRow("Next with refusal chosen") << "Option2"
                                                  << "Command1";
        QTest::newRow("Cancel") << QString() << "Command2";
        // Choosing acceptance does nothing by itself; it takes Next to save it.
        QTest::newRow("Cancel after accepting") << "Option1"
                                                << "Command2";
        QTest::newRow("close box") << "Option1"
                                   << "close box";
    }
    void anythingButAcceptanceEndsTheProgram()
    {
        QFETCH(QString, option);
        QFETCH(QString, button);
        Launch launch("no\r\n");
        launch.startUp->begin();
        if (!option.isEmpty())
            launch.termsControl<QRadioButton>(option)->click();
        // The close box has no button to click, so the window is closed directly.
        if (button == "close box")
            launch.terms()->close();
        else
            launch.termsControl<QPushButton>(button)->click();

        QCOMPARE(launch.finished->count(), 1);
        // Refusing is an ordinary end with exit code 0; start files that cannot be used give
        // another code.
        QCOMPARE(launch.finished->at(0).at(0).toInt(), 0);
        QCOMPARE(launch.startUp->outcome(), StartUp::Outcome::Ended);
        // The window is hidden but still there, so terms() can be used after the end.
        QVERIFY(!launch.terms()->isVisible());
        QVERIFY(!launch.startUp->mainWindow());
        // Nothing was saved, so the next start asks again.
        QCOMPARE(launch.folder.read("agree.dat"), QByteArray("no\r\n"));
    }

    void termsTextIsEveryLineOfTheLicenceWithCrLf_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("last line unterminated")
            << licence << "Terms of use\r\nFirst, a rule\r\n\r\n  indented line\r\nlast line\r\n";
        QTest::newRow("last line terminated") << QByteArray("one\r\ntwo\n") << "one\r\ntwo\r\n";
        // Each LF ends a line: "one" and two blank lines give three CR LF pairs, and the last LF
        // does not start a fourth line.
        QTest::newRow("blank lines at the end") << QByteArray("one\n\n\n") << "one\r\n\r\n\r\n";
    }
    void termsTextIsEveryLineOfTheLicenceWithCrLf()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        Launch launch("no\r\n");
        // Replaced after Launch is made, which works because the licence is not read before begin.
        launch.folder.write("license.txt", file);
        launch.startUp->begin();
        QCOMPARE(launch.terms()->termsText(), shown);
        // The box shows each CR LF as one line break, not two.
        auto *text = launch.termsControl<QPlainTextEdit>("Text1");
        QVERIFY(text->isReadOnly());
        // QPlainTextEdit returns its line breaks as LF alone, so the expected text is brought to
        // the same form.
        QCOMPARE(text->toPlainText(), QString(shown).replace("\r\n", "\n"));
    }

    // Each row names the damage in words that the test below turns into changes in the folder. An
    // empty name means that the agree bytes are the damage themselves.
    void unusableStartFilesAreReported_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QByteArray>("agree");
        QTest::addColumn<bool>("accept");     // press Next with the acceptance chosen
        QTest::addColumn<QString>("message"); // %dir stands for the folder
        // Whether the program ends; without angle2.dat only the angle windows stay closed.
        QTest::addColumn<bool>("ends");

        QTest::newRow("agree.dat missing") << "remove agree.dat" << QByteArray() << false
                                           << "agree.dat in %dir: the file is missing." << true;
        QTest::newRow("agree.dat empty")
            << "" << QByteArray() << false << "agree.dat in %dir: the file is empty." << true;
        // A line of spaces holds no item either, so the file counts as empty although it has
        // bytes.
        QTest::newRow("agree.dat holds only line breaks")
            << "" << QByteArray("\r\n \r\n") << false << "agree.dat in %dir: the file is empty."
            << true;
        QTest::newRow("agree.dat unreadable") << "agree.dat is a folder" << QByteArray() << false
                                              << "agree.dat in %dir: this is a folder" << true;
        QTest::newRow("license.txt missing")
            << "remove license.txt" << QByteArray("no\r\n") << false
            << "license.txt in %dir: the file is missing." << true;
        QTest::newRow("license.txt empty") << "empty license.txt" << QByteArray("no\r\n") << false
                                           << "license.txt in %dir: the file is empty." << true;
        QTest::newRow("license.txt only blank lines")
            << "blank license.txt" << QByteArray("no\r\n") << false
            << "license.txt in %dir: the file is empty." << true;
        QTest::newRow("angle2.dat missing") << "remove angle2.dat" << QByteArray("yes\r\n") << false
                                            << "angle2.dat in %dir: the file is missing." << false;
        // Items are counted from 1, and the message quotes the one that failed.
        QTest::newRow("angle2.dat malformed")
            << "malformed angle2.dat" << QByteArray("yes\r\n") << false
            << "angle2.dat in %dir: item 3 (\"abc\") is not a number." << false;
        QTest::newRow("angle2.dat empty")
            << "empty angle2.dat" << QByteArray("yes\r\n") << false
            << "angle2.dat in %dir: the file holds no angles." << false;
        QTest::newRow("angle2.dat blank")
            << "blank angle2.dat" << QByteArray("yes\r\n") << false
            << "angle2.dat in %dir: the file holds no angles." << false;
        // Here begin passes without a message, because the angles are read only after the
        // acceptance; the box appears at the click on Next.
        QTest::newRow("angle2.dat missing when the terms are accepted")
            << "remove angle2.dat" << QByteArray("no\r\n") << true
            << "angle2.dat in %dir: the file is missing." << false;
        // Markup in a data file is quoted as it stands, never rendered.
        QTest::newRow("angle2.dat with markup")
            << "markup in angle2.dat" << QByteArray("yes\r\n") << false
            << "angle2.dat in %dir: item 2 (\"<b>45</b>\") is not a number." << false;
        // The expected text stops after the quoted item because only the start of the message is
        // compared.
        QTest::newRow("angle2.dat with an image")
            << "image in angle2.dat" << QByteArray("yes\r\n") << false
            << "angle2.dat in %dir: item 1 (\"<img src=/dev/zero>\"" << false;
        // Files that are not ordinary files, or far too large, are refused before they are read.
        QTest::newRow("agree.dat linked to a device")
            << "agree.dat links to /dev/zero" << QByteArray() << false
            << "agree.dat in %dir: this is not an ordinary file." << true;
        QTest::newRow("agree.dat far too large")
            << "agree.dat over a megabyte" << QByteArray() << false
            << "agree.dat in %dir: the file is too large" << true;
        QTest::newRow("angle2.dat a named pipe")
            << "angle2.dat is a named pipe" << QByteArray("yes\r\n") << false
            << "angle2.dat in %dir: this is not an ordinary file." << false;
        QTest::newRow("license.txt a named pipe")
            << "license.txt is a named pipe" << QByteArray("no\r\n") << false
            << "license.txt in %dir: this is not an ordinary file." << true;
    }
    // Spoils the folder as the row says, starts the program and checks both the message and
    // whether the program goes on. Only the rows that damage angle2.dat expect it to keep running.
    void unusableStartFilesAreReported()
    {
        QFETCH(QString, damage);
        QFETCH(QByteArray, agree);
        QFETCH(bool, accept);
        QFETCH(QString, message);
        QFETCH(bool, ends);
        Launch launch(agree);
        // The folder gets its name only at run time. The separators are made native because the
        // message shows them so.
        message.replace("%dir", QDir::toNativeSeparators(launch.folder.path()));
        // "remove " has 7 characters, so mid(7) leaves the file name: "remove agree.dat" gives
        // agree.dat.
        if (damage.startsWith("remove "))
            launch.folder.remove(damage.mid(7));
        if (damage == "agree.dat is a folder") {
            // The file has to go first, as a folder cannot take a name that is in use.
            launch.folder.remove("agree.dat");
            QVERIFY(QDir(launch.folder.path()).mkdir("agree.dat"));
        }
        if (damage == "malformed angle2.dat")
            launch.folder.copy(QUORVANE_FIXTURES "/angles/not-a-number.dat", "angle2.dat");
        if (damage == "empty angle2.dat")
            launch.folder.write("angle2.dat", "");
        if (damage == "empty license.txt")
            launch.folder.write("license.txt", "");
        if (damage == "blank license.txt")
            launch.folder.write("license.txt", "\r\n  \r\n\t\n");
        if (damage == "blank angle2.dat")
            launch.folder.write("angle2.dat", " \r\n\t\r\n");
        // Split at the commas, the markup is item 2, the number the message has to give.
        if (damage == "markup in angle2.dat")
            launch.folder.write("angle2.dat", "30, <b>45</b>, 60\r\n");
        if (damage == "image in angle2.dat")
            launch.folder.write("angle2.dat", "<img src=/dev/zero>\r\n");
        // 5 bytes and 1,048,576 spaces make 1,048,581 bytes. The file begins with a valid yes, so
        // its size is the only ground for refusing it.
        if (damage == "agree.dat over a megabyte")
            launch.folder.write("agree.dat", "yes\r\n" + QByteArray(1 << 20, ' '));
#ifdef Q_OS_UNIX
        // Reading /dev/zero never reaches an end, so the file has to be refused by its kind and
        // not by its contents.
        if (damage == "agree.dat links to /dev/zero") {
            launch.folder.remove("agree.dat");
            QVERIFY(QFile::link("/dev/zero", launch.folder.file("agree.dat")));
        }
        // Serves both pipe rows: the first word of the damage is the file, so "license.txt is a
        // named pipe" gives license.txt.
        if (damage.endsWith(" is a named pipe")) {
            const QString name = damage.section(' ', 0, 0);
            launch.folder.remove(name);
            // Opening a pipe to read normally waits for a writer, and there is none here, so the
            // start must look at the kind of file before it opens it.
            QCOMPARE(mkfifo(QFile::encodeName(launch.folder.file(name)).constData(), 0600), 0);
        }
#else
        if (damage.contains("named pipe") || damage.contains("/dev/zero"))
            QSKIP("no named pipes or devices here");
#endif

        QString shown;
        bool plainText = false;
        // Armed once, before begin, and good for either moment: the box may come in begin or, in
        // the row that accepts, at the click on Next.
        answerNextMessageBox(&shown, &plainText);
        launch.startUp->begin();
        if (accept) {
            launch.termsControl<QRadioButton>("Option1")->click();
            launch.termsControl<QPushButton>("Command1")->click();
        }

        QVERIFY2(shown.startsWith(message), qPrintable(shown));
        // The box must show its text as plain text; otherwise the rows with markup would be drawn
        // as formatting or an image.
        QVERIFY(plainText);
        if (!ends) {
            QCOMPARE(launch.startUp->outcome(), StartUp::Outcome::Running);
            QCOMPARE(launch.finished->count(), 0);
            QVERIFY(launch.startUp->mainWindow()->isVisible());
            return;
        }
        QCOMPARE(launch.startUp->outcome(), StartUp::Outcome::Ended);
        // The code must not be 0, and the finished signal has to carry the same value that
        // exitCode() returns.
        QVERIFY(launch.startUp->exitCode() != 0);
        QCOMPARE(launch.finished->count(), 1);
        QCOMPARE(launch.finished->at(0).at(0).toInt(), launch.startUp->exitCode());
        QVERIFY(!launch.startUp->mainWindow());
        // Both cases pass: with a bad agree.dat there may be no terms window at all, with a bad
        // license.txt there may be one that is not shown.
        QVERIFY(!launch.terms() || !launch.terms()->isVisible());
    }

    // Unlike a file that cannot be read, a failed save does not stop the program: the student has
    // accepted and goes on to the main window.
    void acceptanceThatCannotBeSavedIsReportedAndTheProgramGoesOn()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs a file size limit to make the write fail");
#else
        Launch launch("no\r\n");
        launch.startUp->begin();
        launch.termsControl<QRadioButton>("Option1")->click();
        QString shown;
        answerNextMessageBox(&shown);
        {
            // The limit lasts only for the click, so the write of agree.dat meets it while later
            // writes, the test's own output among them, do not.
            FileSizeLimit full(0);
            launch.termsControl<QPushButton>("Command1")->click();
        }
        QVERIFY2(shown.startsWith(QStringLiteral("agree.dat in %1: the file cannot be written")
                                      .arg(QDir::toNativeSeparators(launch.folder.path()))),
                 qPrintable(shown));
        QCOMPARE(launch.startUp->outcome(), StartUp::Outcome::Running);
        QCOMPARE(launch.finished->count(), 0);
        QVERIFY(launch.startUp->mainWindow()->isVisible());
        // The old file is whole: the terms come again next time.
        QCOMPARE(launch.folder.read("agree.dat"), QByteArray("no\r\n"));
        // The three are agree.dat, license.txt and angle2.dat, so the failed save has left no
        // partial file beside them.
        QCOMPARE(QDir(launch.folder.path()).entryList(QDir::Files).size(), 3);
#endif
    }

    void exitAndTheCloseBoxEndTheProgramAndItsRuns_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("main menu Exit") << true;
        QTest::newRow("close box") << false;
    }
    // Ends the program while a lesson is running, since a run left on the clock would outlast its
    // window.
    void exitAndTheCloseBoxEndTheProgramAndItsRuns()
    {
        QFETCH(bool, byMenu);
        Launch launch("yes\r\n");
        launch.startUp->begin();
        MainWindow *main = launch.startUp->mainWindow();
        main->findChild<QAction *>("mnuSame")->trigger();
        main->subWindow("frmVector3A")->findChild<QPushButton *>("Command6")->click();
        // The test clock moves only when told to, which stops the run at a fixed point, neither
        // unstarted nor finished.
        launch.services.clock.advance(2);
        QVERIFY(!launch.services.clock.idle()); // the lesson is in the middle of its run

        // Child windows can have an mnuExit of their own, as My Results does. The search stays
        // with the main window's direct children so that it finds the one that ends the program.
        if (byMenu)
            main->findChild<QAction *>("mnuExit", Qt::FindDirectChildrenOnly)->trigger();
        else
            main->close();
        // One signal for either way out, with no second one from the window closing.
        QCOMPARE(launch.finished->count(), 1);
        QCOMPARE(launch.finished->at(0).at(0).toInt(), 0);
        QCOMPARE(launch.startUp->outcome(), StartUp::Outcome::Ended);
        QVERIFY(!main->isVisible());

        // The services outlive StartUp, so the clock can still be asked afterwards whether
        // anything of the lesson is left on it.
        launch.startUp.reset();
        QVERIFY(launch.services.clock.idle()); // the run went with its window
    }
};

// A start-up that blocks (a named pipe opened, a device read to its end) shows as a failure
// within a short time, not as a test run that never ends.
int main(int argc, char *argv[])
{
    // In milliseconds, so each test function gets a minute. It is set before qExec, which is why
    // the file has a main of its own in place of QTEST_MAIN, and it replaces a value set outside.
    qputenv("QTEST_FUNCTION_TIMEOUT", "60000");
    // Has to exist before the first widget is made and to live until the tests are over.
    QApplication app(argc, argv);
    StartUpTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
