#include "runtime/stage/Services.h"
#include "support/TestServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

} // namespace

class ProgramFoldersTest : public QObject
{
    Q_OBJECT

private slots:
    void theFoldersFollowWhereTheProgramRuns()
    {
        QTemporaryDir root;
        const QString build = QDir(root.path()).filePath("build/app");
        write(QDir(build).filePath("angle2.dat"), "30\r\n");
        const ProgramFolders fromBuild = FindProgramFolders(build, "/home/x/.local/share/Quorvane");
        QCOMPARE(fromBuild.data, build);
        QCOMPARE(fromBuild.user, build);

        const QString bin = QDir(root.path()).filePath("usr/bin");
        const ProgramFolders installed = FindProgramFolders(bin, "/home/x/.local/share/Quorvane");
        QCOMPARE(installed.data, QDir(root.path()).filePath("usr/share/quorvane"));
        QCOMPARE(installed.user, QString("/home/x/.local/share/Quorvane"));
    }

    void theUsersCopyIsSeededOnceAndWritable()
    {
        Installed installed;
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
