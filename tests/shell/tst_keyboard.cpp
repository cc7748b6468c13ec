// The program used as a keyboard user would: every key goes to the main window's own window, the
// way a window system delivers it, and reaches the menu bar, an open menu or the focused control
// from there. Nothing is clicked and no handler is called directly.
#include "runtime/exercise/StageWindow.h"
#include "shell/ProgramInfo.h"
#include "support/ProgramDriver.h"
#include "support/ResultsFixture.h"

#include <QAbstractButton>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Where a menu item sits, counted as the arrow keys count: over the enabled, visible entries only.
struct MenuPlace
{
    int title = 0;
    int item = -1; // -1: the title itself is the command
    QString caption;
};

QList<QAction *> reachable(const QList<QAction *> &actions)
{
    QList<QAction *> shown;
    for (QAction *action : actions) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator())
            shown.append(action);
    }
    return shown;
}

struct KeyboardUser
{
    ProgramDriver &program;

    QWindow *window() const { return program.main->windowHandle(); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(window(), key, modifiers);
    }
    void type(const QString &text) const
    {
        for (const QChar character : text)
            QTest::keyClick(window(), character.toLatin1());
    }
    // Alt enters the menu bar; the arrows walk to the item and Return chooses it.
    void choose(const MenuPlace &place) const
    {
        QTest::keyPress(window(), Qt::Key_Alt);
        QTest::keyRelease(window(), Qt::Key_Alt);
        for (int step = 0; step < place.title; ++step)
            key(Qt::Key_Right);
        if (place.item >= 0) {
            key(Qt::Key_Down);
            for (int step = 0; step < place.item; ++step)
                key(Qt::Key_Down);
        }
        key(Qt::Key_Return);
    }
    // The place of the item now in the menu bar, at its top level, with this caption.
    MenuPlace barItem(const QString &caption) const
    {
        const QList<QAction *> titles = reachable(program.main->menuBar()->actions());
        for (int title = 0; title < titles.size(); ++title) {
            if (titles[title]->text() == caption)
                return {title, -1, caption};
        }
        return {-1, -1, caption};
    }
};

// Every command of the main menu that opens a window: all but the main "Exit" and the languages.
QList<MenuPlace> windowCommands(const ProgramDriver &program)
{
    QList<MenuPlace> places;
    const QList<QAction *> titles = reachable(program.main->menuBar()->actions());
    for (int title = 0; title < titles.size(); ++title) {
        QMenu *menu = titles[title]->menu();
        if (titles[title]->objectName() == QStringLiteral("mnuLanguage"))
            continue;
        if (menu == nullptr) {
            if (titles[title]->objectName() != QStringLiteral("mnuExit"))
                places.append({title, -1, titles[title]->text()});
            continue;
        }
        const QList<QAction *> items = reachable(menu->actions());
        for (int item = 0; item < items.size(); ++item)
            places.append({title, item, titles[title]->text() + " > " + items[item]->text()});
    }
    return places;
}

QStringList captions(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts.append(action->text());
    return texts;
}

// The button a student starts a lesson or a self test with, if the window has one.
QPushButton *startButton(QWidget *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if ((button->text() == QStringLiteral("Start") ||
             button->text() == QStringLiteral("New Problem")) &&
            button->isVisibleTo(window) && button->isEnabled())
            return button;
    }
    return nullptr;
}

QLineEdit *boxNamed(QWidget *window, const QString &accessibleName)
{
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (box->accessibleName() == accessibleName)
            return box;
    }
    return nullptr;
}

bool typeable(const QWidget *widget)
{
    const auto *box = qobject_cast<const QLineEdit *>(widget);
    return box != nullptr && box->isEnabled() && !box->isReadOnly();
}

// Answers the next message box that opens with a key, as a student would, and notes its text.
void answerNextMessageWith(Qt::Key key, QString *text)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, key, text] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            *text = box->text();
            QTest::keyClick(box->windowHandle(), key);
        }
    });
    poll->start();
}

// Runs virtual time until the window's run has ended.
void finishRun(ProgramDriver &program, const StageWindow *window)
{
    for (int step = 0; step < 2000 && window->running(); ++step)
        program.services.clock.advance(0.05);
    QVERIFY(!window->running());
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        program = std::make_unique<ProgramDriver>();
        // My Results opens on a results file of its own, never the program's.
        results = std::make_unique<ResultsBook>(resultsFolder.path());
        program->services.services.results = results.get();
        QVERIFY(QTest::qWaitForWindowActive(program->main.get()));
    }
    void cleanup()
    {
        program.reset();
        results.reset();
    }

    // Opens each window of the menu and leaves it again, with keys only.
    void everyWindowOfTheMenuOpensActiveAndFocused()
    {
        KeyboardUser user{*program};
        const QStringList mainItems = program->menuBar();
        const QList<MenuPlace> commands = windowCommands(*program);
        QVERIFY(commands.size() >= 13);
        for (const MenuPlace &command : commands) {
            const QStringList before = program->openWindows();
            user.choose(command);

            QMdiSubWindow *active = program->area()->activeSubWindow();
            QVERIFY2(active != nullptr, qPrintable(command.caption));
            QWidget *child = active->widget();
            const QString name = child->objectName();
            QVERIFY2(!before.contains(name), qPrintable(command.caption));

            const auto *owner = dynamic_cast<const MenuOwner *>(child);
            const QStringList ownItems = owner ? captions(owner->menuActions()) : QStringList();
            QCOMPARE(program->menuBar(), ownItems.isEmpty() ? mainItems : ownItems);
            if (!ownItems.isEmpty())
                QVERIFY2(ownItems.contains(QStringLiteral("Exit")), qPrintable(command.caption));

            if (active->isMaximized()) {
                QCOMPARE(program->main->windowTitle(),
                         QStringLiteral("%1 - [%2]").arg(applicationTitle(), child->windowTitle()));
            } else {
                QCOMPARE(active->windowTitle(), child->windowTitle());
                QVERIFY2(!program->main->windowTitle().contains(QStringLiteral("Welcome")),
                         qPrintable(command.caption));
            }

            QWidget *focus = QApplication::focusWidget();
            QVERIFY2(focus != nullptr && child->isAncestorOf(focus), qPrintable(command.caption));
            QVERIFY(focus->isEnabled() && focus->isVisible());
            if (QPushButton *start = startButton(child)) {
                QCOMPARE(focus, start);
            }
            QVERIFY2(!qobject_cast<QLineEdit *>(focus) || typeable(focus),
                     qPrintable(command.caption));

            // Left again by keys: its own "Exit" from the menu bar, or the focused button.
            const MenuPlace exit = user.barItem(QStringLiteral("Exit"));
            if (!ownItems.isEmpty() && exit.title >= 0)
                user.choose(exit);
            else
                user.key(Qt::Key_Space);
            QTRY_VERIFY2(!program->main->isOpen(name), qPrintable(command.caption));
            QCOMPARE(program->activeWindow(), QStringLiteral("frmWelcome"));
        }
    }

    // The languages are chosen as any other command is, and the menu keeps its place under
    // its new title.
    void aLanguageIsChosenByKeys()
    {
        KeyboardUser user{*program};
        const QStringList english = program->menuBar();
        const MenuPlace language = user.barItem(QStringLiteral("Language"));
        QVERIFY(language.title >= 0);
        user.choose({language.title, 2, QStringLiteral("Language > Deutsch")});
        QVERIFY(program->main->findChild<QAction *>(QStringLiteral("mnuLanguage_de"))->isChecked());
        QTRY_COMPARE(program->menuBar().first(), QStringLiteral("Hilfe"));

        const MenuPlace sprache = user.barItem(QStringLiteral("Sprache"));
        QCOMPARE(sprache.title, language.title);
        user.choose({sprache.title, 0, QStringLiteral("Sprache > Systemsprache")});
        QTRY_COMPARE(program->menuBar(), english);
    }

    void ctrlTabMovesBetweenOpenChildren()
    {
        KeyboardUser user{*program};
        const QList<MenuPlace> commands = windowCommands(*program);
        const auto place = [&](const QString &caption) {
            for (const MenuPlace &command : commands) {
                if (command.caption.endsWith(caption))
                    return command;
            }
            return MenuPlace{};
        };
        user.choose(place(QStringLiteral("Same Direction")));
        QCOMPARE(program->activeWindow(), QStringLiteral("frmVector3A"));
        // Back to the welcome screen, whose menu bar opens the next window.
        QTest::keyClick(user.window(), Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE(program->activeWindow(), QStringLiteral("frmWelcome"));
        QCOMPARE(program->menuBar(), captions(reachable(program->main->menuBar()->actions())));
        user.choose(place(QStringLiteral("Same Direction Test")));
        QCOMPARE(program->activeWindow(), QStringLiteral("frmVector3AT"));
        QCOMPARE(program->menuBar(), (QStringList{"Directions", "Exit"}));

        QTest::keyClick(user.window(), Qt::Key_Tab, Qt::ControlModifier);
        QTRY_VERIFY(program->activeWindow() != QStringLiteral("frmVector3AT"));
        QVERIFY(program->area()->activeSubWindow()->isAncestorOf(QApplication::focusWidget()));
    }

    // The child Ctrl+Tab makes active is the one shown in front, with its title and menus,
    // whichever windows are open.
    void ctrlTabActivatesTheWindowInFront_data()
    {
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("a self test") << QStringList{"mnuSameT"};
        QTest::newRow("a lesson, then a self test") << QStringList{"mnuSame", "mnuOppT"};
        QTest::newRow("the lab, then a self test") << QStringList{"mnuLab", "mnuGenT"};
        QTest::newRow("two self tests") << QStringList{"mnuparallelT", "mnuManyT"};
    }
    void ctrlTabActivatesTheWindowInFront()
    {
        QFETCH(QStringList, opened);
        for (const QString &item : opened)
            program->choose(item);
        KeyboardUser user{*program};
        const auto inFront = [this] {
            QMdiSubWindow *front = nullptr;
            for (QMdiSubWindow *sub : program->area()->subWindowList(QMdiArea::StackingOrder)) {
                if (sub->isVisible())
                    front = sub;
            }
            return front;
        };
        // Round every open window and back.
        for (qsizetype press = 0; press <= opened.size(); ++press) {
            QMdiSubWindow *before = program->area()->activeSubWindow();
            user.key(Qt::Key_Tab, Qt::ControlModifier);
            QTRY_VERIFY(program->area()->activeSubWindow() != before);
            QMdiSubWindow *active = program->area()->activeSubWindow();
            QCOMPARE(inFront(), active);
            QTRY_COMPARE(
                program->main->windowTitle(),
                QStringLiteral("%1 - [%2]").arg(applicationTitle(), active->windowTitle()));
            const auto *owner = dynamic_cast<const MenuOwner *>(active->widget());
            if (owner && !owner->menuActions().isEmpty())
                QCOMPARE(program->main->menuBar()->actions(), owner->menuActions());
            else
                QVERIFY(program->menuBarItem(QStringLiteral("Self Test")) != nullptr);
        }
    }

    void everySelfTestIsCompletedWithKeysAlone_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<Qt::Key>("answerKey");
        QTest::newRow("same direction") << "Same Direction Test"
                                        << "frmVector3AT" << Qt::Key_Return;
        QTest::newRow("opposite direction") << "Opposite Direction Test"
                                            << "frmVector5AT" << Qt::Key_Escape;
        QTest::newRow("parallelogram") << "Parallelogram Method Test"
                                       << "frmVector1T" << Qt::Key_Return;
        QTest::newRow("general method") << "General Method Test"
                                        << "frmVector2AT" << Qt::Key_Escape;
        QTest::newRow("multiple vectors") << "Multiple Vectors"
                                          << "frmVector2BT" << Qt::Key_Return;
    }

    void everySelfTestIsCompletedWithKeysAlone()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(Qt::Key, answerKey);
        KeyboardUser user{*program};
        const QList<MenuPlace> commands = windowCommands(*program);
        const auto command = std::find_if(commands.begin(), commands.end(), [&](const auto &c) {
            return c.caption == QStringLiteral("Self Test > ") + item;
        });
        QVERIFY(command != commands.end());
        user.choose(*command);
        QCOMPARE(program->activeWindow(), window);
        auto *test = qobject_cast<StageWindow *>(program->window(window));

        // Space presses New Problem, which has the focus; the magnitude box has it afterwards.
        user.key(Qt::Key_Space);
        finishRun(*program, test);
        QLineEdit *magnitude = boxNamed(test, QStringLiteral("Your resultant magnitude"));
        QLineEdit *angle = boxNamed(test, QStringLiteral("Your resultant angle in degrees"));
        QCOMPARE(QApplication::focusWidget(), magnitude);

        // Return on an empty box: the message is answered with a key, and typing goes on in the
        // box it asks for.
        QString said;
        answerNextMessageWith(answerKey, &said);
        user.key(Qt::Key_Return);
        QTRY_VERIFY(!said.isEmpty());
        // A window system gives the activation back to the main window; the offscreen one
        // leaves that to the program.
        QApplication::setActiveWindow(program->main.get());
        QVERIFY(QTest::qWaitForWindowActive(program->main.get()));
        QCOMPARE(QApplication::focusWidget(), magnitude);

        user.type(QStringLiteral("12"));
        user.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), angle);
        user.type(QStringLiteral("30"));
        user.key(Qt::Key_Return);
        finishRun(*program, test);
        QCOMPARE(magnitude->text(), QStringLiteral("12"));
        QCOMPARE(angle->text(), QStringLiteral("30"));
        for (const char *error :
             {"Percent error of your magnitude", "Percent error of your angle"}) {
            bool number = false;
            boxNamed(test, QString::fromLatin1(error))->text().toDouble(&number);
            QVERIFY2(number, error);
        }
    }

    void aBoxThatCannotBeTypedIntoIsOutOfTheTabOrder()
    {
        KeyboardUser user{*program};
        const QList<MenuPlace> commands = windowCommands(*program);
        const auto command = std::find_if(commands.begin(), commands.end(), [](const auto &c) {
            return c.caption == QStringLiteral("Self Test > Opposite Direction Test");
        });
        user.choose(*command);
        QWidget *test = program->window(QStringLiteral("frmVector5AT"));
        // Once round the whole chain: no stop is a box that cannot be typed into.
        QWidget *first = QApplication::focusWidget();
        for (int step = 0; step < 20; ++step) {
            user.key(Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(test->isAncestorOf(focus));
            QVERIFY2(!qobject_cast<QLineEdit *>(focus) || typeable(focus),
                     qPrintable(focus->objectName()));
            if (focus == first)
                return;
        }
        QFAIL("Tab never came back to where it started");
    }

private:
    std::unique_ptr<ProgramDriver> program;
    ResultsFolder resultsFolder;
    std::unique_ptr<ResultsBook> results;
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
