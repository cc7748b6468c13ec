/*
 * Loads the results and sound modules through ProgramModules and checks what comes back, first
 * from the folder the build fills, then from temporary folders whose modules are absent, not
 * modules, interchanged or open to writing by others. On the good path a self test writes through
 * the results log into a store on disk, and the same log then makes the results window. On the
 * failing path the same calls still hand out a player and a log; the player reports by a warning,
 * the log by a message to the student. The expected texts hold paths, so each folder is set up
 * before they are completed.
 */
#include "results/ResultsStore.h"
#include "runtime/program/ChildWindow.h"
#include "runtime/program/SoundModule.h"
#include "shell/MainMenu.h"
#include "shell/ProgramModules.h"
#include "support/ResultsFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// The modules as the build makes them, beside the program.
const QString builtModules = QStringLiteral(QUORVANE_APP_DIR);

// Leaves the other fields at their defaults, because the test that uses it looks at the message to
// the student and not at what the record holds.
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
    // and My Results opens from the same module, as a child window whose Exit asks to leave.
    void resultsComeThroughTheirModule()
    {
        ResultsFolder folder;
        // Declared before the log and the window, so it is destroyed after them: what a module
        // made is gone before the object that loaded it.
        ProgramModules modules(builtModules);
        const std::unique_ptr<ResultsLog> log = modules.openResults(folder.path());
        QVERIFY(!QFile::exists(folder.path())); // nothing is loaded or opened before it is needed
        {
            // The block ends the self test before the store is opened on the same path, while the
            // log lives on for the window.
            RecordingSelfTest test(QStringLiteral("frmVector3AT"), log.get());
            test.check(QStringLiteral("7"), QStringLiteral("0"));
            test.check(QStringLiteral("8"), QStringLiteral("0"));
        }
        ResultsStore store(folder.path());
        // One record for each call of check, 7 and 8: the second does not replace the first,
        // though both come from the same test.
        QCOMPARE(store.count(), 2);

        // The window gets no parent that would delete it, so the unique_ptr owns it.
        const std::unique_ptr<ChildWindow> window(log->makeWindow(selfTestNames(), nullptr));
        QVERIFY(window);
        // A spy that failed to connect would count 0 just as an exit that never asked to leave;
        // isValid tells the two apart.
        const QSignalSpy leaving(window.get(), &ChildWindow::exitRequested);
        QVERIFY(leaving.isValid());
        QCOMPARE(window->menuActions().size(), 1);
        QCOMPARE(window->menuActions().front()->objectName(), QStringLiteral("mnuExit"));
        window->menuActions().front()->trigger();
        QCOMPARE(leaving.count(), 1);
    }

    void soundModuleMakesAPlayer()
    {
        // Goes below makeClipPlayer, which hands out a player even when the module fails; here a
        // failed load shows, with the module's own error text.
        ProgramModule module(builtModules, ProgramModules::soundFileName(), "sound");
        auto *sound = module.entry<SoundModule>();
        QVERIFY2(sound, qPrintable(module.error()));
        const std::unique_ptr<ClipPlayer> player = sound->makePlayer();
        QVERIFY(player);
        QTemporaryDir folder;
        player->play(folder.filePath(QStringLiteral("missing.wav"))); // silence, as for any
        player->stop();                                               // missing clip
    }

    // Without its modules the program still runs: the narration is silent (its captions still
    // show), and the student is told once, by the module's name and why, that results cannot be
    // kept. A module that others could have put there is not loaded at all.
    void missingModulesAreToldNotFatal_data()
    {
        QTest::addColumn<QString>("modules"); // how the folder holds them
        QTest::addColumn<QString>("reason");  // in the message, after the module's path
        QTest::newRow("no module") << "none"
                                   << "could not be loaded";
        QTest::newRow("a file that is no module") << "script"
                                                  << "could not be loaded";
        // Both files are plugins that load, but each lies under the other's name, so a check that
        // stops at loading would let them through.
        QTest::newRow("a Qt plugin that is not the module") << "swapped"
                                                            << "is not Quorvane's results module.";
        QTest::newRow("a folder others may write to") << "folder writable by others"
                                                      << "(others may change %folder)";
        QTest::newRow("a folder the group may write to") << "folder writable by the group"
                                                         << "(others may change %folder)";
        QTest::newRow("a module others may write to") << "module writable by others"
                                                      << "(others may change %module)";
    }
    void missingModulesAreToldNotFatal()
    {
        QFETCH(QString, modules);
        QFETCH(QString, reason);
        QTemporaryDir root;
        // A folder of its own inside the temporary one, so that widening its permissions leaves
        // the parent alone.
        const QString folderPath = QDir(root.path()).filePath("lib");
        QVERIFY(QDir().mkpath(folderPath));
        const QDir folder(folderPath);
        const QString sound = folder.filePath(ProgramModules::soundFileName());
        const QString results = folder.filePath(ProgramModules::resultsFileName());
        const QDir built(builtModules);
        if (modules == "script") {
            for (const QString &path : {sound, results}) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("#!/bin/sh\necho hello\n");
            }
        } else if (modules == "swapped") {
            QVERIFY(QFile::copy(built.filePath(ProgramModules::resultsFileName()), sound));
            QVERIFY(QFile::copy(built.filePath(ProgramModules::soundFileName()), results));
        } else if (modules != "none") {
            QVERIFY(QFile::copy(built.filePath(ProgramModules::soundFileName()), sound));
            QVERIFY(QFile::copy(built.filePath(ProgramModules::resultsFileName()), results));
            // The base is rwxr-xr-x and each row adds a single bit: WriteOther makes it rwxr-xrwx,
            // WriteGroup rwxrwxr-x. That one bit is what the module has to be refused for.
            const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                              QFileDevice::ExeOther;
            if (modules == "folder writable by others")
                QVERIFY(QFile::setPermissions(folderPath, mode | QFileDevice::WriteOther));
            if (modules == "folder writable by the group")
                QVERIFY(QFile::setPermissions(folderPath, mode | QFileDevice::WriteGroup));
            if (modules == "module writable by others") {
                for (const QString &path : {sound, results})
                    QVERIFY(QFile::setPermissions(path, mode | QFileDevice::WriteOther));
            }
        }
        // The temporary path is not known when the rows are written, hence the placeholders.
        // %module becomes the results file alone, since the reason is only sought in the results
        // message.
        reason.replace("%folder", QDir::toNativeSeparators(folderPath))
            .replace("%module", QDir::toNativeSeparators(results));
        ProgramModules loaded(folderPath);

        const std::unique_ptr<ClipPlayer> player = loaded.makeClipPlayer();
        // Set after the player is made and before it plays, so the warning has to come from play.
        // ignoreMessage also fails the test if no such warning arrives.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                QStringLiteral("narration is silent.*%1").arg(ProgramModules::soundFileName())));
        player->play(folder.filePath(QStringLiteral("v7.wav")));
        player->play(folder.filePath(QStringLiteral("v8.wav"))); // no second warning
        player->stop();

        const QString kept = folder.filePath(QStringLiteral("results.sqlite"));
        const std::unique_ptr<ResultsLog> log = loaded.openResults(kept);
        MessageCatcher messages;
        log->record(someCheck(), nullptr);
        log->record(someCheck(), nullptr);
        // Two records, one message. The wait allows for a message that arrives through the event
        // loop.
        QTRY_COMPARE(messages.texts().size(), 1);
        const QString told = messages.texts().first();
        QVERIFY2(told.startsWith(QStringLiteral("Your results cannot be kept or shown: ")),
                 qPrintable(told));
        QVERIFY2(told.contains(QDir::toNativeSeparators(results)), qPrintable(told));
        QVERIFY2(told.contains(reason), qPrintable(told));
        QVERIFY(!QFile::exists(kept));

        // My Results then says why, rather than opening empty.
        QVERIFY(!log->makeWindow(selfTestNames(), nullptr));
        // One message for the two records together and one more for the window that could not be
        // made.
        QCOMPARE(messages.texts().size(), 2);
    }
};

QTEST_MAIN(ProgramModulesTest)
#include "tst_programmodules.moc"
