#include "results/ResultsStore.h"
#include "runtime/stage/SoundModule.h"
#include "shell/MainMenu.h"
#include "shell/ProgramModules.h"
#include "support/ResultsFixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// The modules as the build makes them, beside the program.
const QString builtModules = QStringLiteral(QUORVANE_APP_DIR);

CheckRecord someCheck()
{
    CheckRecord record;
    record.time = QDateTime::currentDateTime();
    record.test = QStringLiteral("frmVector3AT");
    record.typedMagnitude = QStringLiteral("7");
    return record;
}

} // namespace

class ProgramModulesTest : public QObject
{
    Q_OBJECT

private slots:
    // A check in a self test reaches the results file through the module the program loads,
    // and My Results opens from the same module.
    void resultsComeThroughTheirModule()
    {
        ResultsFolder folder;
        ProgramModules modules(builtModules);
        const std::unique_ptr<ResultsLog> log = modules.openResults(folder.path());
        QVERIFY(!QFile::exists(folder.path())); // nothing is loaded or opened before it is needed
        {
            RecordingSelfTest test(QStringLiteral("frmVector3AT"), log.get());
            test.check(QStringLiteral("7"), QStringLiteral("0"));
            test.check(QStringLiteral("8"), QStringLiteral("0"));
        }
        ResultsStore store(folder.path());
        QCOMPARE(store.count(), 2);

        const std::unique_ptr<QWidget> window(log->makeWindow(selfTestNames(), nullptr));
        QVERIFY(window);
        QVERIFY(window->metaObject()->indexOfSignal("exitRequested()") >= 0);
    }

    void soundModuleMakesAPlayer()
    {
        ProgramModule module(builtModules, ProgramModules::soundFileName());
        auto *sound = module.entry<SoundModule>();
        QVERIFY2(sound, qPrintable(module.error()));
        const std::unique_ptr<ClipPlayer> player = sound->makePlayer();
        QVERIFY(player);
        QTemporaryDir folder;
        player->play(folder.filePath(QStringLiteral("missing.wav"))); // silence, as for any
        player->stop();                                               // missing clip
    }

    // Without its modules the program still runs: the narration is silent (its captions still
    // show), and the student is told once, by the module's name, that results cannot be kept.
    void missingModulesAreToldNotFatal_data()
    {
        QTest::addColumn<QByteArray>("moduleContent"); // empty: no file at all
        QTest::newRow("no module") << QByteArray();
        QTest::newRow("a file that is no module") << QByteArray("#!/bin/sh\necho hello\n");
    }
    void missingModulesAreToldNotFatal()
    {
        QFETCH(QByteArray, moduleContent);
        QTemporaryDir folder;
        if (!moduleContent.isEmpty()) {
            for (const QString &name :
                 {ProgramModules::soundFileName(), ProgramModules::resultsFileName()}) {
                QFile file(folder.filePath(name));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(moduleContent);
            }
        }
        ProgramModules modules(folder.path());

        const std::unique_ptr<ClipPlayer> player = modules.makeClipPlayer();
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                QStringLiteral("narration is silent.*%1").arg(ProgramModules::soundFileName())));
        player->play(folder.filePath(QStringLiteral("v7.wav")));
        player->play(folder.filePath(QStringLiteral("v8.wav"))); // no second warning
        player->stop();

        const QString results = folder.filePath(QStringLiteral("results.sqlite"));
        const std::unique_ptr<ResultsLog> log = modules.openResults(results);
        MessageCatcher messages;
        log->record(someCheck(), nullptr);
        log->record(someCheck(), nullptr);
        QTRY_COMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().first().contains(ProgramModules::resultsFileName()));
        QVERIFY(messages.texts().first().startsWith(QStringLiteral("Your results cannot be kept")));
        QVERIFY(!QFile::exists(results));

        // My Results then says why, rather than opening empty.
        QVERIFY(!log->makeWindow(selfTestNames(), nullptr));
        QCOMPARE(messages.texts().size(), 2);
    }
};

QTEST_MAIN(ProgramModulesTest)
#include "tst_programmodules.moc"
