/*
 * Checks where the program finds its data, where it writes a user's files, and how start-up reacts
 * when either place is damaged. The tests that need files lay them out in a QTemporaryDir of their
 * own. One layout keeps data and written files together beside the program; the other ships the
 * data in a share folder and puts writable copies in a folder of the user's. A test places both
 * folders in its TestServices, once as FindProgramFolders() returned them, and then StartUp or
 * WritableFilePath() works on them. The layout has to be on disk before those calls.
 */
#include "runtime/stage/Services.h"
#include "shell/StartUp.h"
#include "support/FileSizeLimit.h"
#include "support/TestServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Makes the parent folders first, so a test can name a path deep in an empty layout; a file
// already there is emptied and replaced. A failed QVERIFY records the failure but returns only
// from this helper, not from the test that called it.
void write(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

// A file that cannot be opened reads as a marker text, so a comparison tells it from a file that
// is there but empty.
QByteArray read(const QString &path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

// A shipped folder with good.dat and a user's data folder that does not exist yet.
struct Installed
{
    // Declared ahead of shipped and own, whose initialisers call root.path(): members are
    // initialised in the order of their declaration. The folder and its contents are deleted with
    // this object.
    QTemporaryDir root;
    TestServices test;
    QString shipped = QDir(root.path()).filePath("share/quorvane");
    QString own = QDir(root.path()).filePath("home/.local/share/Quorvane");

    Installed()
    {
        // Only good.dat is shipped, and nothing is made under own, so a test can see whether the
        // code it calls creates that folder.
        write(QDir(shipped).filePath("good.dat"), "shipped\r\n");
        test.services.appFolder = shipped;
        test.services.userFolder = own;
    }
};

// The shipped files, whole, in `folder`.
void ship(const QString &folder)
{
    // write() truncates, so in a folder made by Installed the one-word good.dat gives way to the
    // line of numbers below.
    write(QDir(folder).filePath("agree.dat"), "yes\r\n");
    write(QDir(folder).filePath("license.txt"), "Terms\r\n");
    write(QDir(folder).filePath("angle2.dat"), "30, 45, 60\r\n");
    write(QDir(folder).filePath("good.dat"), " 3 , 4 , 2 , 60 , 0 , 45 \r\n");
}

// An environment variable set for the life of this object.
class EnvironmentVariable
{
public:
    EnvironmentVariable(const char *name, const QByteArray &value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), before_(qgetenv(name))
    {
        // The member initialisers have already saved the old state; once this call is made it can
        // no longer be read.
        qputenv(name, value);
    }
    ~EnvironmentVariable()
    {
        // qgetenv gives an empty array both for an unset variable and for one set to nothing, so
        // had_ decides between putting back and unsetting.
        if (had_)
            qputenv(name_, before_);
        else
            qunsetenv(name_);
    }
    // A copy would restore the variable a second time, perhaps over a value set since.
    EnvironmentVariable(const EnvironmentVariable &) = delete;
    EnvironmentVariable &operator=(const EnvironmentVariable &) = delete;

private:
    // The pointer is kept, not the text, so the name must outlive this object; a string literal
    // does.
    const char *name_;
    bool had_;
    QByteArray before_;
};

} // namespace

class ProgramFoldersTest : public QObject
{
    Q_OBJECT

private slots:
    void theFoldersFollowWhereTheProgramRuns()
    {
        QTemporaryDir root;
        const QString build = QDir(root.path()).filePath("build/app");
        // With data beside the program all three folders are the program's own, and the user's
        // folder passed in goes unused.
        write(QDir(build).filePath("angle2.dat"), "30\r\n");
        const ProgramFolders fromBuild = FindProgramFolders(build, "/home/x/.local/share/Quorvane");
        QCOMPARE(fromBuild.data, build);
        QCOMPARE(fromBuild.user, build);
        QCOMPARE(fromBuild.modules, build);

        const QString bin = QDir(root.path()).filePath("usr/bin");
        // The share folder is made but left empty, so the installed layout has to be recognised
        // without any data file in it.
        QVERIFY(QDir().mkpath(QDir(root.path()).filePath("usr/share/quorvane")));
        const ProgramFolders installed = FindProgramFolders(bin, "/home/x/.local/share/Quorvane");
        QCOMPARE(installed.data, QDir(root.path()).filePath("usr/share/quorvane"));
        QCOMPARE(installed.user, QString("/home/x/.local/share/Quorvane"));
        // filePath() only joins the two parts; cleanPath() takes out any ".." steps so that the
        // texts can be equal.
        QCOMPARE(installed.modules,
                 QDir::cleanPath(QDir(bin).filePath(QStringLiteral(QUORVANE_MODULES_FROM_BIN))));
        QVERIFY(installed.modules.startsWith(QDir(root.path()).filePath("usr/lib")));
    }

    // The start-up message names the file at fault, and for a user's folder that cannot hold the
    // user's files, the folder and why, whatever data file is missing from the layout.
    void startUpMessagesNameTheRightFileAndFolder_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("damage");
        // %own stands for the user's folder, %root for the test's; empty: no message
        QTest::addColumn<QString>("message");

        QTest::newRow("portable, whole") << false << ""
                                         << "";
        QTest::newRow("portable, angle2.dat deleted") << false << "remove angle2.dat"
                                                      << "angle2.dat: the file is missing.";
        QTest::newRow("portable, agree.dat deleted") << false << "remove agree.dat"
                                                     << "agree.dat: the file is missing.";
        // With two files gone one message is expected, and it names angle2.dat: the order in which
        // missing files are reported is part of the check.
        QTest::newRow("portable, angle2.dat and good.dat deleted")
            << false << "remove angle2.dat, good.dat"
            << "angle2.dat: the file is missing.";
        QTest::newRow("installed, whole") << true << ""
                                          << "";
        QTest::newRow("installed, angle2.dat deleted") << true << "remove angle2.dat"
                                                       << "angle2.dat: the file is missing.";
        QTest::newRow("installed, a file in the folder's place")
            << true << "file as folder"
            << "agree.dat: your own copy cannot be made in %own (%own is not a folder).";
        // The bracket names the part of the path that is in the way. Here share is a plain file,
        // so it is named and not the Quorvane folder wanted below it.
        QTest::newRow("installed, the folder below a file")
            << true << "folder below a file"
            << "agree.dat: your own copy cannot be made in %own (%root/home/.local/share is "
               "not a folder).";
        QTest::newRow("installed, XDG_DATA_HOME=/dev/null")
            << true << "below /dev/null"
            << "agree.dat: your own copy cannot be made in %own (/dev/null is not a "
               "folder).";
        // The reason after the bracket is left open, because the test compares only the start of
        // the message.
        QTest::newRow("installed, full disk")
            << true << "full disk"
            << "agree.dat: your own copy cannot be made in %own (";
        QTest::newRow("installed, read-only folder")
            << true << "read-only folder"
            << "agree.dat: your own copy cannot be made in %own (";
    }
    void startUpMessagesNameTheRightFileAndFolder()
    {
        QFETCH(bool, installed);
        QFETCH(QString, damage);
        QFETCH(QString, message);
        if (damage == "read-only folder" && geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        QTemporaryDir root;
        // In the portable layout the program's folder also holds the data, so shipped below is bin
        // itself.
        const QString bin = QDir(root.path()).filePath(installed ? "usr/bin" : "Quorvane");
        QVERIFY(QDir().mkpath(bin));
        const QString shipped = installed ? QDir(root.path()).filePath("usr/share/quorvane") : bin;
        ship(shipped);
        QString own = QDir(root.path()).filePath("home/.local/share/Quorvane");
        // mid(7) drops the seven characters of "remove ": "remove angle2.dat, good.dat" leaves
        // "angle2.dat, good.dat", which splits into two names.
        if (damage.startsWith("remove "))
            for (const QString &name : damage.mid(7).split(", "))
                QVERIFY(QFile::remove(QDir(shipped).filePath(name)));
        if (damage == "file as folder")
            write(own, "not a folder");
        // The file takes the place of the parent of own, so own cannot even be created.
        if (damage == "folder below a file") {
            write(QDir(root.path()).filePath("home/.local/share"), "not a folder");
        }
        if (damage == "below /dev/null")
            own = "/dev/null/Quorvane";
        if (damage == "read-only folder") {
            QVERIFY(QDir().mkpath(own));
            // The owner may list and enter the folder but not create a file in it.
            QVERIFY(QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }

        // Called after the damage, so the search sees the damaged layout; the data folder must
        // still be found when angle2.dat is gone.
        const ProgramFolders folders = FindProgramFolders(bin, own);
        QCOMPARE(folders.data, shipped);
        TestServices test;
        test.services.appFolder = folders.data;
        test.services.userFolder = folders.user;
        StartUp startUp(test.services);
        QString shown;
        // Set up ahead of begin(), because the message box comes up during that call.
        if (!message.isEmpty())
            answerNextMessageBox(&shown);
        {
            // The limit lives only in this block, around begin(); the rest of the test has to
            // write and clean up without it.
            std::unique_ptr<FileSizeLimit> full;
            if (damage == "full disk")
                full = std::make_unique<FileSizeLimit>(0);
            startUp.begin();
        }
        // Write permission comes back before the checks, since a failing one returns at once and
        // QTemporaryDir must still be able to clear the folder.
        if (damage == "read-only folder")
            QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        // The placeholders are filled in only now because both paths differ from run to run.
        message.replace("%own", own).replace("%root", root.path());
        // Every text starts with an empty one, so the rows without a message need a check of their
        // own.
        if (message.isEmpty())
            QVERIFY2(shown.isEmpty(), qPrintable(shown));
        else
            QVERIFY2(shown.startsWith(message), qPrintable(shown));
        QCOMPARE(startUp.outcome(),
                 message.isEmpty() ? StartUp::Outcome::Running : StartUp::Outcome::Ended);
        // A copy that could not be made is not left half made.
        if (installed && !message.isEmpty() && !damage.startsWith("remove "))
            QVERIFY(!QFileInfo(QDir(own).filePath("agree.dat")).isFile());
    }

    // A relative XDG_DATA_HOME is no place at all: the user's folder is under ~/.local/share.
    void theUsersFolderIgnoresARelativeDataHome_data()
    {
        QTest::addColumn<QByteArray>("dataHome");
        QTest::addColumn<QString>("under");
        QTest::newRow("absolute") << QByteArray("/srv/classroom/data") << "/srv/classroom/data/";
        // The relative value must not be resolved against the working folder; the expected path
        // starts at the home folder.
        QTest::newRow("relative") << QByteArray("data/here") << QDir::homePath() + "/.local/share/";
        QTest::newRow("dot") << QByteArray(".") << QDir::homePath() + "/.local/share/";
        // This row sets the variable to an empty value, which must lead to the home folder as
        // well.
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.local/share/";
    }
    void theUsersFolderIgnoresARelativeDataHome()
    {
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, under);
        // The destructor restores the variable even when a check below fails and returns early.
        const EnvironmentVariable set("XDG_DATA_HOME", dataHome);
        const QString folder = UserDataFolder();
        QVERIFY2(folder.startsWith(under), qPrintable(folder));
        QVERIFY2(QDir::isAbsolutePath(folder), qPrintable(folder));
        QVERIFY2(folder.endsWith(QCoreApplication::applicationName()), qPrintable(folder));
    }

    // What a kill between writing and renaming left is gone at the next start; nothing else is.
    void leftoversOfInterruptedWritesAreRemoved_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("portable") << false;
        QTest::newRow("installed") << true;
    }
    void leftoversOfInterruptedWritesAreRemoved()
    {
        QFETCH(bool, installed);
        Installed folders;
        ship(folders.shipped);
        // An empty userFolder makes the shipped folder the writable one, so the leftovers are laid
        // there.
        if (!installed)
            folders.test.services.userFolder.clear();
        const QString writable = installed ? folders.own : folders.shipped;
        // A leftover is the name of a file the program writes, a dot, and exactly six letters or
        // digits.
        const QStringList leftovers{"agree.dat.Ab12Cd", "good.dat.XYZ789", "agree.dat.000000"};
        // Each name breaks that pattern in one way: three characters after the dot, seven
        // characters, a file that is not among those cleaned up (angle2.dat, notes.txt), a letter
        // in front, and a hyphen among the six.
        const QStringList kept{"agree.dat.tmp",    "agree.dat.Ab12Cde", "angle2.dat.Ab12Cd",
                               "notes.txt.Ab12Cd", "xagree.dat.Ab12Cd", "agree.dat.Ab-2Cd"};
        for (const QString &name : leftovers + kept)
            write(QDir(writable).filePath(name), "partial");
        // "Folder" has six letters, so the name alone would match; it must stay because it is a
        // directory.
        QVERIFY(QDir(writable).mkdir("good.dat.Folder"));

        StartUp startUp(folders.test.services);
        startUp.begin();
        QCOMPARE(startUp.outcome(), StartUp::Outcome::Running);
        for (const QString &name : leftovers)
            QVERIFY2(!QFile::exists(QDir(writable).filePath(name)), qPrintable(name));
        for (const QString &name : kept + QStringList{"good.dat.Folder"})
            QVERIFY2(QFile::exists(QDir(writable).filePath(name)), qPrintable(name));
        // The real agree.dat must survive the clean-up, also in the portable case, where it lies
        // among the leftovers.
        QCOMPARE(read(QDir(folders.shipped).filePath("agree.dat")), QByteArray("yes\r\n"));
    }

    void theUsersCopyIsSeededOnceAndWritable()
    {
        Installed installed;
        // The shipped file is made read-only because a plain copy would take over its permissions;
        // the user's copy must be writable all the same.
        QFile::setPermissions(QDir(installed.shipped).filePath("good.dat"),
                              QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        const QString path = WritableFilePath(installed.test.services, "good.dat");
        QCOMPARE(path, QDir(installed.own).filePath("good.dat"));
        QCOMPARE(read(path), QByteArray("shipped\r\n"));
        QVERIFY(QFile::permissions(path) & QFileDevice::WriteOwner);

        // What the user's copy holds now is kept: it is never seeded again.
        write(path, "recorded\r\n");
        QCOMPARE(read(WritableFilePath(installed.test.services, "good.dat")),
                 QByteArray("recorded\r\n"));
        QCOMPARE(read(QDir(installed.shipped).filePath("good.dat")), QByteArray("shipped\r\n"));
    }

    // With nothing shipped to seed from, the path names a missing file for the reader to report.
    void nothingShippedLeavesTheFileMissing()
    {
        Installed installed;
        // Installed ships good.dat only, so there is no agree.dat to copy.
        const QString path = WritableFilePath(installed.test.services, "agree.dat");
        QCOMPARE(path, QDir(installed.own).filePath("agree.dat"));
        QVERIFY(!QFile::exists(path));
    }

    // Run from the build folder everything is read and written beside the program, as always.
    void oneFolderWritesBesideTheProgram()
    {
        Installed installed;
        // An empty user's folder and one equal to the shipped folder must both mean the same
        // single place.
        installed.test.services.userFolder.clear();
        QCOMPARE(WritableFilePath(installed.test.services, "good.dat"),
                 QDir(installed.shipped).filePath("good.dat"));
        installed.test.services.userFolder = installed.shipped;
        QCOMPARE(WritableFilePath(installed.test.services, "good.dat"),
                 QDir(installed.shipped).filePath("good.dat"));
        QVERIFY(!QDir(installed.own).exists());
    }
};

QTEST_MAIN(ProgramFoldersTest)
#include "tst_programfolders.moc"
