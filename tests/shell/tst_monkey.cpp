// Ten thousand random actions through the main window, as a restless class would make them:
// menu choices and button presses (also while a run pauses), random text in the boxes, windows
// closed in the middle of their runs, and virtual time passing by random amounts. It passes when
// nothing crashes, the sanitizers stay quiet, and every closed window is really gone.
//
// The seed is printed first; QUORVANE_MONKEY_SEED=<n> replays a run, QUORVANE_MONKEY_ACTIONS=<n>
// changes its length.
#include "shell/MainWindow.h"
#include "shell/WindowCatalog.h"
#include "support/TestServices.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <random>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

std::uint64_t settingOr(const char *name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

template <typename T> QList<T *> usable(const QList<T *> &widgets)
{
    QList<T *> found;
    for (T *widget : widgets)
        if (widget->isVisible() && widget->isEnabled())
            found.append(widget);
    return found;
}

class Monkey
{
public:
    Monkey(std::uint64_t seed, MainWindow &main, TestServices &services)
        : random_(seed), main_(main), services_(services)
    {}

    // One random action; returns what it did, for the failure message.
    QString act()
    {
        const int roll = pick(100);
        if (roll < 14)
            return chooseMenuItem();
        if (roll < 42)
            return pressButton();
        if (roll < 62)
            return typeIntoABox();
        if (roll < 67)
            return closeAWindow();
        if (roll < 72)
            return switchWindows();
        return letTimePass();
    }

    // Windows closed so far that must be gone once deferred deletions have run.
    QList<QPointer<QWidget>> closed;
    // The windows whose buttons were pressed at least once.
    QSet<QString> pressedIn;

private:
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    template <typename T> T *any(const QList<T *> &list)
    {
        return list.isEmpty() ? nullptr : list[pick(int(list.size()))];
    }

    QList<QMdiSubWindow *> children() const
    {
        return usable(main_.findChild<QMdiArea *>()->subWindowList());
    }

    QString chooseMenuItem()
    {
        QList<QAction *> actions;
        for (QAction *item : main_.menuBar()->actions()) {
            const QList<QAction *> entries =
                item->menu() ? item->menu()->actions() : QList<QAction *>{item};
            for (QAction *entry : entries)
                // The main window's own Exit would end the program, and the test with it.
                if (entry->isEnabled() && !entry->isSeparator() &&
                    entry->objectName() != QLatin1String("mnuExit"))
                    actions.append(entry);
        }
        QAction *chosen = any(actions);
        if (!chosen)
            return QStringLiteral("no menu item");
        const QString name = chosen->objectName() + QLatin1Char(' ') + chosen->text();
        chosen->trigger();
        return QStringLiteral("menu ") + name;
    }

    QString pressButton()
    {
        QMdiSubWindow *child = any(children());
        QPushButton *button = child ? any(usable(child->findChildren<QPushButton *>())) : nullptr;
        if (!button)
            return QStringLiteral("no button");
        const QString name =
            child->widget()->objectName() + QLatin1Char('.') + button->objectName();
        pressedIn.insert(child->widget()->objectName());
        button->click();
        return QStringLiteral("press ") + name;
    }

    QString randomText()
    {
        static const QStringList pieces = {
            QStringLiteral("7"),          QStringLiteral("45"),       QStringLiteral("-3.5"),
            QStringLiteral("1e308"),      QStringLiteral(" "),        QStringLiteral("seven"),
            QStringLiteral("&H7FFFFFFF"), QStringLiteral("0.0"),      QStringLiteral("ß∑√π"),
            QStringLiteral("日本語"),     QStringLiteral("<b>9</b>"), QStringLiteral("😀"),
            QStringLiteral("180"),        QStringLiteral("."),        QStringLiteral("1,5")};
        QString text;
        const int count = 1 + pick(4);
        for (int index = 0; index < count; ++index)
            text += pieces[pick(int(pieces.size()))];
        if (pick(20) == 0)
            text = text.repeated(2000); // very long
        return text;
    }

    QString typeIntoABox()
    {
        QMdiSubWindow *child = any(children());
        QLineEdit *box = child ? any(usable(child->findChildren<QLineEdit *>())) : nullptr;
        if (!box)
            return QStringLiteral("no box");
        const QString name = child->widget()->objectName() + QLatin1Char('.') + box->objectName();
        const QString text = randomText();
        box->setFocus();
        if (text.size() > 40) {
            box->setText(text);
        } else {
            box->clear();
            // Key by key, as typed; the events carry their text, so any script comes through.
            for (const QChar character : text) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
                QApplication::sendEvent(box, &press);
            }
        }
        if (pick(4) == 0)
            QTest::keyClick(box, Qt::Key_Return);
        return QStringLiteral("type %1 chars into %2").arg(text.size()).arg(name);
    }

    QString closeAWindow()
    {
        QMdiSubWindow *child = any(children());
        if (!child)
            return QStringLiteral("nothing to close");
        const QString name = child->widget()->objectName();
        QPointer<QWidget> frame = child;
        QPointer<QWidget> content = child->widget();
        // A window may refuse to close; one that agrees must be gone.
        if (!child->close())
            return QStringLiteral("close refused by ") + name;
        closed << frame << content;
        return QStringLiteral("close ") + name;
    }

    QString switchWindows()
    {
        QMdiSubWindow *child = any(children());
        if (!child)
            return QStringLiteral("nothing to switch to");
        main_.findChild<QMdiArea *>()->setActiveSubWindow(child);
        return QStringLiteral("activate ") + child->widget()->objectName();
    }

    QString letTimePass()
    {
        // Mostly a frame or two, sometimes a narration's length.
        const double seconds = pick(5) == 0 ? pick(600) / 10.0 : pick(30) / 100.0;
        services_.clock.advance(seconds);
        return QStringLiteral("wait %1 s").arg(seconds);
    }

    std::mt19937_64 random_;
    MainWindow &main_;
    TestServices &services_;
};

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void tenThousandRandomActions()
    {
        const std::uint64_t seed = settingOr("QUORVANE_MONKEY_SEED", 20261215);
        const int actions = int(settingOr("QUORVANE_MONKEY_ACTIONS", 10000));
        qInfo("monkey seed %llu, %d actions (replay with QUORVANE_MONKEY_SEED=%llu)",
              static_cast<unsigned long long>(seed), actions,
              static_cast<unsigned long long>(seed));

        TestServices services(seed);
        QPointer<MainWindow> main = new MainWindow(services.services);
        main->openAtStartUp();
        QApplication::setActiveWindow(main);
        QVERIFY(QTest::qWaitFor([&] { return main->isOpen(QStringLiteral("frmWelcome")); }));

        // Every message box is answered as soon as it opens, from inside its own event loop.
        QTimer answerer;
        answerer.setInterval(0);
        QObject::connect(&answerer, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        answerer.start();

        Monkey monkey(seed, *main, services);
        QString last;
        for (int step = 0; step < actions; ++step) {
            last = monkey.act();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(main && main->isVisible(),
                     qPrintable(QStringLiteral("seed %1, step %2 (%3): the main window is gone")
                                    .arg(seed)
                                    .arg(step)
                                    .arg(last)));
            for (const QPointer<QWidget> &window : monkey.closed)
                QVERIFY2(!window,
                         qPrintable(QStringLiteral("seed %1, step %2 (%3): a closed window "
                                                   "lives on")
                                        .arg(seed)
                                        .arg(step)
                                        .arg(last)));
            monkey.closed.clear();
        }
        answerer.stop();
        delete main;

        // A monkey that never reached a window has tested nothing there.
        if (actions >= 10000) {
            for (const QString &name : stageWindowNames())
                QVERIFY2(monkey.pressedIn.contains(name),
                         qPrintable(QStringLiteral("seed %1: no button of %2 was pressed")
                                        .arg(seed)
                                        .arg(name)));
        }
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
