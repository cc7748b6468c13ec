#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace {

// The data files and narration clips as the build puts them beside the program.
void copyProgramFolder(const QString &to)
{
    const QDir built(QStringLiteral(QUORVANE_APP_DIR));
    for (const QString &name : built.entryList({"*.dat", "*.txt", "*.wav"}, QDir::Files))
        QVERIFY(QFile::copy(built.filePath(name), QDir(to).filePath(name)));
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// A login's limit on the size of files (ulimit -f, a full quota) makes a write beyond it fail;
// the program reports that as any failed write and carries on. The program runs as a process of
// its own here, under a real limit and with the limit's signal as the system sets it, so nothing
// in the test can keep the signal from ending it.
class FileSizeLimitTest : public QObject
{
    Q_OBJECT

private slots:
    void aWriteBeyondTheLimitIsToldAndTheProgramGoesOn_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("limit"); // bytes a file may hold
        QTest::addColumn<QByteArray>("agree");
        QTest::addColumn<QString>("message"); // %dir for the folder; empty: none expected
        QTest::newRow("terms accepted, no room at all")
            << "terms" << 0 << QByteArray("no\r\n")
            << "agree.dat in %dir: the file cannot be written";
        QTest::newRow("a check recorded")
            << "check" << 16384 << QByteArray("yes\r\n") << "Your results cannot be kept";
        QTest::newRow("a lesson narrated") << "narration" << 16384 << QByteArray("yes\r\n") << "";
    }
    void aWriteBeyondTheLimitIsToldAndTheProgramGoesOn()
    {
        QFETCH(QString, mode);
        QFETCH(int, limit);
        QFETCH(QByteArray, agree);
        QFETCH(QString, message);
        QTemporaryDir folder;
        copyProgramFolder(folder.path());
        write(folder.filePath("agree.dat"), agree);

        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.setChildProcessModifier([limit] {
            // The signal's own action, whatever this test inherited.
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit size{};
            getrlimit(RLIMIT_FSIZE, &size);
            size.rlim_cur = rlim_t(limit);
            setrlimit(RLIMIT_FSIZE, &size);
        });
        program.start(QStringLiteral(QUORVANE_PROGRAM_PROBE), {mode, folder.path()});
        QVERIFY(program.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(output.endsWith("survived\n"), qPrintable(output));
        if (message.isEmpty())
            QVERIFY2(!output.contains("message: "), qPrintable(output));
        else
            QVERIFY2(output.contains("message: " + QString(message).replace("%dir", folder.path())),
                     qPrintable(output));
        // Nothing half written took the acceptance's place.
        QFile kept(folder.filePath("agree.dat"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), agree);
    }
};

QTEST_MAIN(FileSizeLimitTest)
#include "tst_filesizelimit.moc"
