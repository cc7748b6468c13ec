/*
 * Checks which text boxes can take keyboard focus as their state changes. One test puts three
 * boxes on a shown, active stage, switches the middle one through several states, presses Tab in
 * the first and looks at where focus lands; the other checks the focus policy of a box kept out of
 * sight.
 */
#include "runtime/canvas/Stage.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace quorvane;

// Tab from the first box of three, where the middle one may not be typed into.
class StageTextBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void tabPassesOverABoxThatCannotBeTypedInto_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("stops");
        QTest::newRow("typeable") << true << false << true;
        QTest::newRow("read-only") << true << true << false;
        QTest::newRow("disabled") << false << false << false;
        QTest::newRow("disabled and read-only") << false << true << false;
    }

    void tabPassesOverABoxThatCannotBeTypedInto()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, readOnly);
        QFETCH(bool, stops);
        Stage stage({3000, 1000}, Qt::white);
        QLineEdit *first = stage.addTextBox("Text1", {0, 0, 900, 375}, "first");
        QLineEdit *middle = stage.addTextBox("Text2", {1000, 0, 900, 375}, "middle");
        QLineEdit *last = stage.addTextBox("Text3", {2000, 0, 900, 375}, "last");
        stage.show();
        QApplication::setActiveWindow(&stage);
        // Focus is reported only for the active window, so activation must finish before focus is
        // set.
        QVERIFY(QTest::qWaitForWindowActive(&stage));

        // Taken out of use and back again: the box follows its latest state.
        middle->setReadOnly(true);
        middle->setEnabled(false);
        middle->setEnabled(enabled);
        // In the typeable row this lifts the last bar and the box must take focus again; in the
        // disabled row, lifting read-only alone must not bring it back.
        middle->setReadOnly(readOnly);

        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stops ? middle : last);
    }

    void aBoxKeptOutOfSightStaysOutOfTheChain()
    {
        Stage stage({3000, 1000}, Qt::white);
        QLineEdit *box = stage.addTextBox("Text1", {0, 0, 900, 375}, "kept");
        box->setEnabled(false);
        stage.keepOutOfSight(box);
        // Enabling could put the box back into the chain, so it comes after keepOutOfSight.
        box->setEnabled(true);
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(StageTextBoxTest)
#include "tst_stagetextbox.moc"
