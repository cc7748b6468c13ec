/*
 * Checks that the windows can be used by keyboard and through assistive technology. Most tests
 * take a window name from a table, open that window with `Windowed`, and inspect it in one of two
 * ways: `tabRound` presses Tab and notes where the focus goes, while `collectReachable` walks the
 * tree of accessible interfaces. The results are compared with the window's actual child widgets,
 * so that student controls are found and maintenance controls are not. Both ways need the window
 * shown, and Tab needs it active as well. The last test types an answer, submits it with Enter and
 * reads the graded figures back.
 */
#include "runtime/canvas/StageLabel.h"
#include "runtime/exercise/StageWindow.h"
#include "runtime/program/Messages.h"
#include "shell/MainWindow.h"
#include "shell/TermsWindow.h"
#include "shell/WindowCatalog.h"
#include "support/TestServices.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Qt owns and caches the interface, so callers must not delete it.
QAccessibleInterface *readable(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The policy is a set of bits, so controls that accept both Tab and clicks pass too, while
// click-only ones do not. `isVisible` is true only once the window itself is shown.
bool takesKeyboardFocus(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

// The controls Tab visits from the window's first one, in order, until it comes round again.
QList<QWidget *> tabRound(QWidget *window)
{
    QList<QWidget *> visited;
    QWidget *first = window->nextInFocusChain();
    // The focus chain is a ring, so the search ends either at a control that takes Tab or back at
    // the window, which means there is none and the list stays empty.
    while (first != window && !takesKeyboardFocus(first))
        first = first->nextInFocusChain();
    if (first == window)
        return visited;
    first->setFocus(Qt::TabFocusReason);
    // The round normally ends when Tab arrives at a control already in the list, so each control
    // is listed once. The limit of 200 ends it in any case.
    for (int step = 0; step < 200; ++step) {
        QWidget *now = QApplication::focusWidget();
        if (!now || visited.contains(now))
            break;
        visited.append(now);
        // The key goes to the control that has the focus now, so a control that kept Tab for
        // itself would end the round early and be noticed by the caller.
        QTest::keyClick(now, Qt::Key_Tab);
    }
    return visited;
}

// Compares the round with the window's child widgets in both directions: each focusable control
// must be reached, and each control reached must be a focusable child. A failure returns from this
// helper only.
void checkTabRound(QWidget *window)
{
    QList<QWidget *> focusable;
    for (QWidget *child : window->findChildren<QWidget *>())
        if (takesKeyboardFocus(child))
            focusable.append(child);
    // With no focusable control at all, the loops below would pass without checking anything.
    QVERIFY(!focusable.isEmpty());
    const QList<QWidget *> visited = tabRound(window);
    // Tab enters a group of radio buttons once; the arrow keys choose within it.
    const auto reached = [&](QWidget *control) {
        if (visited.contains(control))
            return true;
        if (!qobject_cast<QRadioButton *>(control))
            return false;
        // Another radio button with the same parent is enough, since that stands for the whole
        // group.
        return std::any_of(visited.begin(), visited.end(), [&](QWidget *seen) {
            return qobject_cast<QRadioButton *>(seen) && seen->parent() == control->parent();
        });
    };
    for (QWidget *control : focusable)
        QVERIFY2(reached(control), qPrintable(control->objectName()));
    for (QWidget *control : visited)
        QVERIFY2(focusable.contains(control), qPrintable(control->objectName()));
}

// Every object assistive technology reaches from `top`, walking down its tree.
void collectReachable(QAccessibleInterface *top, QSet<QObject *> &reached, int depth = 0)
{
    // A child may have no interface, so null is accepted here. The depth limit keeps the recursion
    // bounded.
    if (!top || depth > 30)
        return;
    // Some interfaces have no `QObject` behind them; they are not noted, but their children are
    // still walked.
    if (top->object())
        reached.insert(top->object());
    for (int index = 0; index < top->childCount(); ++index)
        collectReachable(top->child(index), reached, depth + 1);
}

struct Windowed
{
    explicit Windowed(const QString &name) : window(makeStageWindow(name, services.services))
    {
        window->resize(1024, 700);
        window->show();
        // Qt gives the keyboard focus only within the active window, so without this `focusWidget`
        // could be null and the Tab round empty.
        QApplication::setActiveWindow(window.get());
    }
    // Must stay ahead of `window`: it is constructed first, since the window is made from it, and
    // destroyed last.
    TestServices services;
    std::unique_ptr<QWidget> window;
};

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void topLevelWindowsAreTitledWindowsOrDialogs()
    {
        TermsWindow terms(QStringLiteral("Terms\r\n"));
        terms.show();
        QCOMPARE(readable(&terms)->role(), QAccessible::Dialog);
        QCOMPARE(readable(&terms)->text(QAccessible::Name), QString("License"));

        TestServices services;
        MainWindow main(services.services);
        main.show();
        QCOMPARE(readable(&main)->role(), QAccessible::Window);
        QVERIFY(!readable(&main)->text(QAccessible::Name).isEmpty());

        QAccessible::Role messageRole = QAccessible::NoRole;
        QString messageName;
        QString messageText;
        // `showMessage` does not return while its box is open, so the inspection is queued
        // beforehand. It runs from the box's own event loop, copies out what the checks need and
        // closes the box, which lets the call below return.
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            messageRole = readable(box)->role();
            messageName = readable(box)->text(QAccessible::Name);
            // The box may hold several labels, for instance one for an icon, so their names are
            // joined and searched for the message.
            for (QLabel *label : box->findChildren<QLabel *>())
                messageText += readable(label)->text(QAccessible::Name);
            box->close();
        });
        // Set before the message is shown, because the box is expected to carry the application's
        // name as its title.
        QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
        showMessage(&main, QStringLiteral("You must first input your answers"));
        QVERIFY(messageRole == QAccessible::Dialog || messageRole == QAccessible::AlertMessage);
        QCOMPARE(messageName, QString("Quorvane"));
        QVERIFY(messageText.contains("You must first input your answers"));
    }

    void everyBoxPictureAndButtonHasAName_data()
    {
        QTest::addColumn<QString>("name");
        // The rows come from the catalogue of windows, so a window added there is covered without
        // a change here.
        for (const QString &name : stageWindowNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyBoxPictureAndButtonHasAName()
    {
        QFETCH(QString, name);
        Windowed w(name);
        for (QLineEdit *box : w.window->findChildren<QLineEdit *>())
            QVERIFY2(!readable(box)->text(QAccessible::Name).isEmpty(),
                     qPrintable(box->objectName()));
        for (QLabel *label : w.window->findChildren<QLabel *>()) {
            // Only labels with a picture are held to this. A text label can be read by its text,
            // but a picture needs an accessible name set on it, so the widget's own property is
            // asked for.
            if (!label->pixmap().isNull())
                QVERIFY2(!label->accessibleName().isEmpty(), qPrintable(label->objectName()));
        }
        for (QPushButton *button : w.window->findChildren<QPushButton *>())
            QVERIFY2(!readable(button)->text(QAccessible::Name).isEmpty(),
                     qPrintable(button->objectName()));
    }

    // Tab reaches every control that takes the keyboard, each once, and comes round again.
    void tabReachesEveryControl_data() { everyBoxPictureAndButtonHasAName_data(); }

    // Record Data, Working, Trial and the other maintenance controls are for whoever keeps the
    // program: no student reaches them, by pointer, keyboard or assistive tool.
    void maintenanceControlsAreOutOfReach_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("controls");
        // Shared by both multiple-vector rows, which append these boxes to their buttons.
        const QStringList recordBoxes{"Text1", "Text2", "Text3", "Text4",
                                      "Text5", "Text6", "Text7", "Text8"};
        QTest::newRow("multiple vectors")
            << "frmVector2B" << QStringList{"cmdRecord", "cmdWorking", "cmdTrial2"} + recordBoxes;
        QTest::newRow("multiple vectors test")
            << "frmVector2BT"
            << QStringList{"Command4", "cmdTrial", "cmdWorking", "Command2"} + recordBoxes;
        QTest::newRow("general method") << "frmVector2A" << QStringList{"Command1"};
        QTest::newRow("general method test")
            << "frmVector2AT" << QStringList{"cmdWorik3", "Command1", "Command2"};
        QTest::newRow("parallelogram") << "frmVector1" << QStringList{"Command2"};
        QTest::newRow("parallelogram test") << "frmVector1T" << QStringList{"cmdWorking"};
    }
    void maintenanceControlsAreOutOfReach()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, controls);
        Windowed w(name);
        QSet<QObject *> reached;
        collectReachable(readable(w.window.get()), reached);
        // The walk does reach the student's own controls.
        for (QPushButton *button : w.window->findChildren<QPushButton *>()) {
            // Buttons hidden within the window are left out. The rest must be found, which shows
            // that the walk works and that a control absent from `reached` is really out of reach.
            if (button->isVisibleTo(w.window.get()))
                QVERIFY2(reached.contains(button), qPrintable(button->objectName()));
        }
        for (const QString &controlName : controls) {
            auto *control = w.window->findChild<QWidget *>(controlName);
            // The control has to exist; a misspelt name would otherwise count as unreachable.
            QVERIFY2(control, qPrintable(controlName));
            QVERIFY2(!reached.contains(control), qPrintable(controlName));
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
            // The record boxes are line edits with nothing to press, so they are finished after
            // the focus check.
            auto *button = qobject_cast<QPushButton *>(control);
            if (!button)
                continue;
            QSignalSpy pressed(button, &QAbstractButton::clicked);
            // `click()` works on a hidden button as long as it is enabled, so being out of sight
            // is not enough to pass; the same press is then tried through the accessible action,
            // if there is one.
            button->click();
            if (QAccessibleActionInterface *actions = readable(button)->actionInterface())
                actions->doAction(QAccessibleActionInterface::pressAction());
            QTest::qWait(300); // an assistive press clicks after a short animation
            QVERIFY2(pressed.isEmpty(), qPrintable(controlName));
        }
    }

    void tabReachesEveryControl()
    {
        QFETCH(QString, name);
        Windowed w(name);
        checkTabRound(w.window.get());
    }
    void tabReachesEveryControlOfTheTerms()
    {
        // The terms window is constructed directly, not by `makeStageWindow`, so it is shown and
        // made active here.
        TermsWindow terms(QStringLiteral("Terms\r\n"));
        terms.show();
        QApplication::setActiveWindow(&terms);
        checkTabRound(&terms);
    }

    // In a self test the student types the answer, then reaches Check Answer: the boxes come
    // first in the order of the table, Check Answer after them.
    void aSelfTestIsTypedThenChecked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("newButton");
        QTest::addColumn<QString>("checkButton");
        QTest::addColumn<QString>("magnitudeColumn"); // of the vector table
        QTest::addColumn<int>("firstBox"); // the student's magnitude box is Text<firstBox>
        QTest::newRow("same direction") << "frmVector3AT"
                                        << "cmdNew"
                                        << "cmdCheckAnswer"
                                        << "Label4" << 1;
        QTest::newRow("opposite directions") << "frmVector5AT"
                                             << "Command6"
                                             << "cmdCheckAns"
                                             << "Label11" << 1;
        QTest::newRow("parallelogram") << "frmVector1T"
                                       << "cmdNew"
                                       << "cmdCheckAns"
                                       << "Label3" << 1;
        QTest::newRow("general method") << "frmVector2AT"
                                        << "cmdNew"
                                        << "cmdAns"
                                        << "Label3" << 1;
        // Starts at Text9 because Text1 to Text8 in this window are the maintenance boxes listed
        // above.
        QTest::newRow("multiple vectors") << "frmVector2BT"
                                          << "cmdNew"
                                          << "cmdCheck"
                                          << "Label3" << 9;
    }
    void aSelfTestIsTypedThenChecked()
    {
        QFETCH(QString, name);
        QFETCH(QString, newButton);
        QFETCH(QString, checkButton);
        QFETCH(QString, magnitudeColumn);
        QFETCH(int, firstBox);
        Windowed w(name);
        // Offset 0 is the magnitude, 1 the angle and 2 the first figure filled in by the check:
        // Text3 where the first box is Text1, Text11 where it is Text9.
        const auto textBox = [&](int offset) {
            return w.window->findChild<QLineEdit *>(
                QStringLiteral("Text%1").arg(firstBox + offset));
        };
        w.window->findChild<QPushButton *>(newButton)->click();
        // Lets the new problem finish drawing before the Tab order is read and answers are typed.
        w.services.clock.runUntilIdle();
        auto *check = w.window->findChild<QPushButton *>(checkButton);
        auto *magnitude = textBox(0);
        auto *angle = textBox(1);

        const QList<QWidget *> visited = tabRound(w.window.get());
        // `indexOf` gives -1 for a control that was not visited, and -1 would pass as smaller than
        // any position. Once the magnitude is known to be in the list, the two comparisons prove
        // the others are too.
        QVERIFY(visited.indexOf(magnitude) >= 0);
        QVERIFY(visited.indexOf(magnitude) < visited.indexOf(angle));
        QVERIFY(visited.indexOf(angle) < visited.indexOf(check));

        // Enter in an answer box is Check Answer.
        magnitude->setText("5");
        angle->setText("0");
        // The Tab round above moved the focus around, so it is brought back to the box before
        // Enter is pressed.
        magnitude->setFocus();
        QTest::keyClick(magnitude, Qt::Key_Return);
        // Shows that Enter by itself started the check, since no button was clicked after the new
        // problem.
        QVERIFY(qobject_cast<StageWindow *>(w.window.get())->running());
        w.services.clock.runUntilIdle();
        auto *answer = textBox(2);
        QVERIFY(!answer->text().isEmpty());
        // A screen reader reads the graded figures and the table after the check.
        QCOMPARE(readable(answer)->text(QAccessible::Value), answer->text());
        QVERIFY(!readable(answer)->text(QAccessible::Name).isEmpty());
        auto *magnitudes = w.window->findChild<StageLabel *>(magnitudeColumn);
        // The table column is one label, so its accessible name must contain the graded figure;
        // the box's text is trimmed because only the figure itself has to match.
        QVERIFY(readable(magnitudes)->text(QAccessible::Name).contains(answer->text().trimmed()));

        // Once checked, Enter does nothing more.
        const QString graded = answer->text();
        angle->setText("180");
        QTest::keyClick(magnitude, Qt::Key_Return);
        w.services.clock.runUntilIdle();
        QCOMPARE(answer->text(), graded);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
