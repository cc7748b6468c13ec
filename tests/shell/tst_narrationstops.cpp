#include "runtime/exercise/StageWindow.h"
#include "runtime/program/Narration.h"
#include "shell/MainMenu.h"
#include "shell/WindowCatalog.h"
#include "support/ProgramDriver.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// What every narration player of the program was told, in order: "play <clip>" or "stop". The
// log outlives the players, so it still reads after their window has gone.
class LoggingPlayer final : public ClipPlayer
{
public:
    explicit LoggingPlayer(QStringList &log) : log_(log) {}
    void play(const QString &path) override
    {
        log_.append(QStringLiteral("play ") + path.section(QLatin1Char('/'), -1));
    }
    void stop() override { log_.append(QStringLiteral("stop")); }

private:
    QStringList &log_;
};

} // namespace

// A window that closes while its clip plays silences it: no voice goes on talking about a
// window that is no longer there.
class NarrationStopsTest : public QObject
{
    Q_OBJECT

private slots:
    void closingAWindowStopsItsClip_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("byExit"); // the window's own "Exit", or the close box
        for (const MenuTitle &title : mainMenu()) {
            for (const MenuCommand &command :
                 title.items.empty() ? std::vector<MenuCommand>{title.command} : title.items) {
                // The lab is the one window without a voice: the student drags, nothing is told.
                if (!hasStageWindow(command.window) ||
                    command.window == QLatin1String("frmVectorLab"))
                    continue;
                const QByteArray name = command.window.toLatin1();
                QTest::newRow(name + ", close box") << command.window << command.name << false;
                QTest::newRow(name + ", Exit") << command.window << command.name << true;
            }
        }
    }

    void closingAWindowStopsItsClip()
    {
        QFETCH(QString, window);
        QFETCH(QString, item);
        QFETCH(bool, byExit);
        ProgramDriver program;
        QStringList log;
        program.services.services.makePlayer = [&log] {
            return std::make_unique<LoggingPlayer>(log);
        };
        program.choose(item);
        auto *stageWindow = qobject_cast<StageWindow *>(program.window(window));
        QVERIFY(stageWindow);

        // The first button whose run starts a clip, pressed in the order the window made them.
        VirtualClock &clock = program.services.clock;
        for (QPushButton *button : stageWindow->findChildren<QPushButton *>()) {
            if (!button->isVisibleTo(stageWindow) || !button->isEnabled())
                continue;
            button->click();
            for (int step = 0; step < 200 && log.isEmpty() && stageWindow->running(); ++step)
                clock.advance(0.1);
            if (!log.isEmpty())
                break;
        }
        // A window whose narration went missing fails here rather than passing unheard.
        QVERIFY2(!log.isEmpty(), "no button of this window plays a clip");
        clock.advance(0.5); // in the middle of the clip
        QVERIFY(stageWindow->running());
        QVERIFY(log.last().startsWith(QStringLiteral("play ")));

        if (byExit) {
            QAction *exit = nullptr;
            for (QAction *action : stageWindow->menuActions()) {
                if (action->text() == QStringLiteral("Exit"))
                    exit = action;
            }
            QVERIFY(exit);
            exit->trigger();
        } else {
            program.main->subWindow(window)->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!program.main->isOpen(window));
        QCOMPARE(log.last(), QStringLiteral("stop"));

        // Nothing of the closed window plays later.
        const QStringList closed = log;
        clock.advance(120);
        QCOMPARE(log, closed);
    }
};

QTEST_MAIN(NarrationStopsTest)
#include "tst_narrationstops.moc"
