#include "runtime/core/DataFileError.h"
#include "runtime/core/ProblemSetFile.h"
#include "runtime/program/Services.h"
#include "shell/StartUp.h"
#include "support/FileSizeLimit.h"
#include "support/TestServices.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

QByteArray read(const QString &path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

// A shipped folder with good.dat and a user's data folder that does not exist yet.
struct Installed
{
    QTemporaryDir root;
    TestServices test;
    QString shipped = QDir(root.path()).filePath("share/quorvane");
    QString own = QDir(root.path()).filePath("home/.local/share/Quorvane");

    Installed()
    {
        write(QDir(shipped).filePath("good.dat"), "shipped\r\n");
        test.services.appFolder = shipped;
        test.services.userFolder = own;
    }
};

// The shipped files, whole, in `folder`.
void ship(const QString &folder)
{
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
        qputenv(name, value);
    }
    ~EnvironmentVariable()
    {
        if (had_)
            qputenv(name_, before_);
        else
            qunsetenv(name_);
    }
    EnvironmentVariable(const EnvironmentVariable &) = delete;
    EnvironmentVariable &operator=(const EnvironmentVariable &) = delete;

private:
    const char *name_;
    bool had_;
    QByteArray before_;
};

} // namespace

class ProgramFoldersTest : public QObject
{
    Q_OBJECT

private slots:
    // Installed only where the executable lies in the bin folder of a prefix that holds both the
    // data and the modules; anything else, a folder planted beside a portable copy included, is
    // the portable layout with everything beside the program.
    void theFoldersFollowWhereTheProgramRuns_data()
    {
        QTest::addColumn<QString>("program"); // the executable's folder, under the test's root
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<bool>("installed");
        const QString data = "usr/share/quorvane";
        const QString modules =
            QDir::cleanPath(QDir("usr/bin").filePath(QStringLiteral(QUORVANE_MODULES_FROM_BIN)));
        QTest::newRow("build folder") << "build/app" << QStringList{} << false;
        QTest::newRow("installed") << "usr/bin" << QStringList{data, modules} << true;
        QTest::newRow("data but no modules") << "usr/bin" << QStringList{data} << false;
        QTest::newRow("modules but no data") << "usr/bin" << QStringList{modules} << false;
        QTest::newRow("portable copy with a planted prefix beside it")
            << "usb/Quorvane" << QStringList{"usb/share/quorvane", "usb/lib/quorvane"} << false;
        QTest::newRow("portable copy in a folder named like a prefix's")
            << "usr/Quorvane" << QStringList{data, modules} << false;
    }
    void theFoldersFollowWhereTheProgramRuns()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, folders);
        QFETCH(bool, installed);
        QTemporaryDir root;
        const QDir at(root.path());
        for (const QString &folder : folders + QStringList{program})
            QVERIFY(at.mkpath(folder));
        const QString executable = at.filePath(program);
        const ProgramFolders found =
            FindProgramFolders(executable, "/home/x/.local/share/Quorvane");
        if (installed) {
            QCOMPARE(found.data, at.filePath("usr/share/quorvane"));
            QCOMPARE(found.user, QString("/home/x/.local/share/Quorvane"));
            QCOMPARE(found.modules, at.filePath(folders.at(1)));
        } else {
            QCOMPARE(found.data, executable);
            QCOMPARE(found.user, executable);
            QCOMPARE(found.modules, executable);
        }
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
        QTest::newRow("portable, angle2.dat deleted")
            << false << "remove angle2.dat"
            << "angle2.dat in %data: the file is missing.";
        QTest::newRow("portable, agree.dat deleted") << false << "remove agree.dat"
                                                     << "agree.dat in %data: the file is missing.";
        QTest::newRow("portable, angle2.dat and good.dat deleted")
            << false << "remove angle2.dat, good.dat"
            << "angle2.dat in %data: the file is missing.";
        QTest::newRow("installed, whole") << true << ""
                                          << "";
        QTest::newRow("installed, angle2.dat deleted")
            << true << "remove angle2.dat"
            << "angle2.dat in %data: the file is missing.";
        QTest::newRow("installed, agree.dat deleted") << true << "remove agree.dat"
                                                      << "agree.dat in %own: the file is missing.";
        QTest::newRow("installed, a file in the folder's place")
            << true << "file as folder"
            << "agree.dat: your own copy cannot be made in %own (%own is not a folder).";
        QTest::newRow("installed, the folder below a file")
            << true << "folder below a file"
            << "agree.dat: your own copy cannot be made in %own (%root/home/.local/share is "
               "not a folder).";
        QTest::newRow("installed, XDG_DATA_HOME=/dev/null")
            << true << "below /dev/null"
            << "agree.dat: your own copy cannot be made in %own (/dev/null is not a "
               "folder).";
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
        const QString bin = QDir(root.path()).filePath(installed ? "usr/bin" : "Quorvane");
        QVERIFY(QDir().mkpath(bin));
        if (installed)
            QVERIFY(QDir(bin).mkpath(QStringLiteral(QUORVANE_MODULES_FROM_BIN)));
        const QString shipped = installed ? QDir(root.path()).filePath("usr/share/quorvane") : bin;
        ship(shipped);
        QString own = QDir(root.path()).filePath("home/.local/share/Quorvane");
        if (damage.startsWith("remove "))
            for (const QString &name : damage.mid(7).split(", "))
                QVERIFY(QFile::remove(QDir(shipped).filePath(name)));
        if (damage == "file as folder")
            write(own, "not a folder");
        if (damage == "folder below a file") {
            write(QDir(root.path()).filePath("home/.local/share"), "not a folder");
        }
        if (damage == "below /dev/null")
            own = "/dev/null/Quorvane";
        if (damage == "read-only folder") {
            QVERIFY(QDir().mkpath(own));
            QVERIFY(QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }

        const ProgramFolders folders = FindProgramFolders(bin, own);
        QCOMPARE(folders.data, shipped);
        TestServices test;
        test.services.appFolder = folders.data;
        test.services.userFolder = folders.user;
        StartUp startUp(test.services);
        QString shown;
        if (!message.isEmpty())
            answerNextMessageBox(&shown);
        {
            std::unique_ptr<FileSizeLimit> full;
            if (damage == "full disk")
                full = std::make_unique<FileSizeLimit>(0);
            startUp.begin();
        }
        if (damage == "read-only folder")
            QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        message.replace("%own", own)
            .replace("%root", root.path())
            .replace("%data", QDir::toNativeSeparators(shipped));
        if (message.isEmpty())
            QVERIFY2(shown.isEmpty(), qPrintable(shown));
        else
            QVERIFY2(shown.startsWith(message), qPrintable(shown));
        // Without angle2.dat the program runs on; only the angle windows stay closed.
        QCOMPARE(startUp.outcome(), message.isEmpty() || message.startsWith("angle2.dat")
                                        ? StartUp::Outcome::Running
                                        : StartUp::Outcome::Ended);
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
        QTest::newRow("relative") << QByteArray("data/here") << QDir::homePath() + "/.local/share/";
        QTest::newRow("dot") << QByteArray(".") << QDir::homePath() + "/.local/share/";
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.local/share/";
    }
    void theUsersFolderIgnoresARelativeDataHome()
    {
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, under);
        const EnvironmentVariable set("XDG_DATA_HOME", dataHome);
        const QString folder = UserDataFolder();
        QVERIFY2(folder.startsWith(under), qPrintable(folder));
        QVERIFY2(QDir::isAbsolutePath(folder), qPrintable(folder));
        QVERIFY2(folder.endsWith(QCoreApplication::applicationName()), qPrintable(folder));
    }

    // What a kill between writing and renaming left is gone at the next start; nothing else is,
    // whatever its name or age: a person's files in the same folder are theirs.
    void onlyTheProgramsOwnOldLeftoversAreRemoved_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minutesOld");
        QTest::addColumn<bool>("removed");
        for (const bool installed : {false, true}) {
            const char *layout = installed ? "installed" : "portable";
            const auto row = [&](const char *what) {
                return &(QTest::addRow("%s, %s", layout, what) << installed);
            };
            *row("a teacher's backup of good.dat") << "good.dat.backup" << 60 << false;
            *row("a teacher's backup of agree.dat") << "agree.dat.backup" << 60 << false;
            *row("a teacher's numbered copy") << "agree.dat.bak1" << 60 << false;
            *row("six letters made by a person") << "good.dat.ABCDEF" << 60 << false;
            *row("an old unfinished write of good.dat")
                << ".good.dat.quorvane-unfinished-Ab12Cd" << 60 << true;
            *row("an old unfinished write of agree.dat")
                << ".agree.dat.quorvane-unfinished-000000" << 11 << true;
            *row("an unfinished write still going on")
                << ".good.dat.quorvane-unfinished-Ab12Cd" << 0 << false;
            *row("just younger than a leftover")
                << ".good.dat.quorvane-unfinished-Ab12Cd" << 9 << false;
            *row("the mark with a longer tail")
                << ".good.dat.quorvane-unfinished-Ab12Cde" << 60 << false;
        }
    }
    void onlyTheProgramsOwnOldLeftoversAreRemoved()
    {
        QFETCH(bool, installed);
        QFETCH(QString, name);
        QFETCH(int, minutesOld);
        QFETCH(bool, removed);
        Installed folders;
        ship(folders.shipped);
        if (!installed)
            folders.test.services.userFolder.clear();
        const QString file = QDir(installed ? folders.own : folders.shipped).filePath(name);
        write(file, "partial");
        {
            QFile touched(file);
            QVERIFY(touched.open(QIODevice::ReadWrite));
            QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesOld),
                                        QFileDevice::FileModificationTime));
        }

        StartUp startUp(folders.test.services);
        startUp.begin();
        QCOMPARE(startUp.outcome(), StartUp::Outcome::Running);
        QCOMPARE(QFile::exists(file), !removed);
        QCOMPARE(read(QDir(folders.shipped).filePath("agree.dat")), QByteArray("yes\r\n"));
    }

    // A write that fails leaves no temporary file behind, and one that succeeds none either.
    void writesLeaveNoTemporaryFiles()
    {
        Installed installed;
        ship(installed.shipped);
        const QString agree = QDir(installed.shipped).filePath("agree.dat");
        {
            const FileSizeLimit full(0);
            QVERIFY_THROWS_EXCEPTION(DataFileError, datafile::ReplaceWhole(agree, "no\r\n"));
        }
        datafile::ReplaceWhole(agree, "no\r\n");
        QCOMPARE(read(agree), QByteArray("no\r\n"));
        QCOMPARE(QDir(installed.shipped).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"agree.dat", "angle2.dat", "good.dat", "license.txt"}));
    }

    void theUsersCopyIsSeededOnceAndWritable()
    {
        Installed installed;
        write(QDir(installed.shipped).filePath("agree.dat"), "no\r\n");
        QFile::setPermissions(QDir(installed.shipped).filePath("agree.dat"),
                              QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        const QString path = WritableFilePath(installed.test.services, "agree.dat");
        QCOMPARE(path, QDir(installed.own).filePath("agree.dat"));
        QCOMPARE(read(path), QByteArray("no\r\n"));
        QVERIFY(QFile::permissions(path) & QFileDevice::WriteOwner);

        // What the user's copy holds now is kept: it is never seeded again.
        write(path, "yes\r\n");
        QCOMPARE(read(WritableFilePath(installed.test.services, "agree.dat")),
                 QByteArray("yes\r\n"));
        QCOMPARE(read(QDir(installed.shipped).filePath("agree.dat")), QByteArray("no\r\n"));
    }

    // A new package's problems reach a user who opened the multiple vectors windows before, and
    // what that user recorded is kept: in the copy of the old shipped file an earlier version
    // made, the records that are not shipped problems are the user's own.
    void packageUpdatesOfTheProblemsReachTheUser_data()
    {
        QTest::addColumn<QByteArray>("earlierCopy"); // the user's good.dat; empty: none
        QTest::addColumn<QList<int>>("seen");        // first magnitudes of the problems read
        const QByteArray oldShipped = " 1 , 1 , 1 , 10 , 0 , 10 \r\n 2 , 2 , 2 , 20 , 0 , 20 \r\n";
        const QByteArray recorded = " 7 , 7 , 7 , 70 , 0 , 70 \r\n";
        QTest::newRow("never opened before") << QByteArray() << QList<int>{1, 3, 4};
        // A problem the update dropped is still in the old copy: it cannot be told from the
        // user's own, so it is kept as theirs.
        QTest::newRow("opened before, nothing recorded") << oldShipped << QList<int>{1, 3, 4, 2};
        QTest::newRow("opened before and recorded")
            << oldShipped + recorded << QList<int>{1, 3, 4, 2, 7};
    }
    void packageUpdatesOfTheProblemsReachTheUser()
    {
        QFETCH(QByteArray, earlierCopy);
        QFETCH(QList<int>, seen);
        Installed installed;
        // The update dropped problem 2 and added 3 and 4.
        const QString shipped = QDir(installed.shipped).filePath("good.dat");
        const QByteArray update = " 1 , 1 , 1 , 10 , 0 , 10 \r\n 3 , 3 , 3 , 30 , 0 , 30 \r\n"
                                  " 4 , 4 , 4 , 40 , 0 , 40 \r\n";
        write(shipped, update);
        const QString copy = QDir(installed.own).filePath("good.dat");
        if (!earlierCopy.isEmpty())
            write(copy, earlierCopy);
        const auto firstMagnitudes = [&] {
            QList<int> magnitudes;
            for (const ProblemSet &set : ReadProblemSets(ProblemSetFiles(installed.test.services)))
                magnitudes.append(int(set[0]));
            return magnitudes;
        };
        QCOMPARE(firstMagnitudes(), seen);

        // Recording adds to the user's file of their own, a shipped problem again too; the
        // shipped file and the earlier copy stay as they are.
        for (const double magnitude : {9.0, 1.0}) {
            LessonState record;
            record.setMagA = record.setMagB = record.setMagC = magnitude;
            record.setAngleB = record.setTurnC = 10 * magnitude;
            AppendProblemSet(RecordedProblemsPath(installed.test.services), record);
        }
        QCOMPARE(firstMagnitudes(), seen << 9 << 1);
        QCOMPARE(read(QDir(installed.own).filePath("recorded.dat")),
                 QByteArray(" 9 , 9 , 9 , 90 , 0 , 90 \r\n 1 , 1 , 1 , 10 , 0 , 10 \r\n"));
        QCOMPARE(read(shipped), update);
        QCOMPARE(read(copy), earlierCopy.isEmpty() ? QByteArray("<missing>") : earlierCopy);
    }

    // Run from one folder, the one good.dat is read and added to, as always.
    void oneFolderReadsAndRecordsTheOneGoodDat()
    {
        Installed installed;
        installed.test.services.userFolder.clear();
        const QString goodDat = QDir(installed.shipped).filePath("good.dat");
        write(goodDat, " 1 , 1 , 1 , 10 , 0 , 10 \r\n");
        QCOMPARE(RecordedProblemsPath(installed.test.services), goodDat);
        AppendProblemSet(RecordedProblemsPath(installed.test.services), LessonState{});
        QCOMPARE(ReadProblemSets(ProblemSetFiles(installed.test.services)).size(), std::size_t(2));
        QVERIFY(!QDir(installed.own).exists());
    }

    // With nothing shipped to seed from, the path names a missing file for the reader to report.
    void nothingShippedLeavesTheFileMissing()
    {
        Installed installed;
        const QString path = WritableFilePath(installed.test.services, "agree.dat");
        QCOMPARE(path, QDir(installed.own).filePath("agree.dat"));
        QVERIFY(!QFile::exists(path));
    }

    // Run from the build folder everything is read and written beside the program, as always.
    void oneFolderWritesBesideTheProgram()
    {
        Installed installed;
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
