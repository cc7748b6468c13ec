/*
 * Drives the program's main window and checks how child windows open, stack, resize and close, and
 * whose items stand in the menu bar meanwhile. The usual path is to choose a main menu item by its
 * object name, look up the child by its window name, and then read the active window, the stacking
 * order, the geometry or the captions. Menu items and windows have separate names, such as
 * mnuSameT and frmVector3AT, which the data tables pair up. Every test builds its own program, so
 * nothing typed, opened or moved in one row reaches the next.
 */
#include "runtime/canvas/Stage.h"
#include "runtime/exercise/StageWindow.h"
#include "shell/Artwork.h"
#include "shell/MainWindow.h"
#include "shell/WindowCatalog.h"
#include "support/ProgramDriver.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// The captions of the main menus from left to right. Tests compare the whole list, so adding,
// renaming or moving a top-level item means changing it here too. A single caption would not do as
// a sign that the main menus are showing, since "Exit" also stands in the bar of many children.
const QStringList mainItems{
    "Help",    "Introduction", "Simple Cases", "At An Angle", "Multiple Vectors",
    "Explore", "Self Test",    "Language",     "About",       "Exit"};

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the table
// for the slot of the same name without the ending. The test body then runs once per row, and
// QFETCH finds a column by the name given in addColumn, so the two must match exactly.
class NavigationTest : public QObject
{
    Q_OBJECT

private slots:

    // After help or the directions close over a maximised child, the caption names it again.
    void captionNamesTheActiveChildAgain_data()
    {
        QTest::addColumn<QString>("over");
        QTest::newRow("help") << "frmhelp";
        QTest::newRow("directions") << "frmDirect1";
    }
    // The expected caption is put together from the child's own title before the second window
    // opens, then compared twice: once to show that it held at the start, and once after the
    // second window has closed.
    void captionNamesTheActiveChildAgain()
    {
        QFETCH(QString, over);
        ProgramDriver program;
        program.choose("mnuSameT");
        // Events still queued are delivered before the caption is read, so an update that arrives
        // through the event queue is counted.
        QCoreApplication::sendPostedEvents();
        const QString named = "Quorvane - [" + program.window("frmVector3AT")->windowTitle() + "]";
        QCOMPARE(program.main->windowTitle(), named);
        program.main->openChild(over);
        QCoreApplication::sendPostedEvents();
        program.main->subWindow(over)->close();
        QCoreApplication::sendPostedEvents();
        // Checked ahead of the caption: if another child had become active, a wrong caption would
        // only be the consequence.
        QCOMPARE(program.activeWindow(), QString("frmVector3AT"));
        QCOMPARE(program.main->windowTitle(), named);
    }

    // Restored from maximised, the main window comes back centred, with its title bar on the
    // screen, not at the screen's full size.
    void mainWindowRestoresToACentredSize()
    {
        ProgramDriver program;
        // The starting state matters, because showNormal() on a window that was not maximised
        // would prove nothing about restoring.
        QVERIFY(program.main->isMaximized());
        program.main->showNormal();
        QCoreApplication::sendPostedEvents();
        const QRect available = program.main->screen()->availableGeometry();
        const QRect placed = program.main->geometry();
        QVERIFY(placed.width() < available.width() && placed.height() < available.height());
        QVERIFY(available.contains(placed));
        // Leaves room for rounding when sizes are halved to find a centre. The horizontal and
        // vertical distances are added, so one pixel off each way gives 2 and passes, while two
        // across and one down gives 3 and fails.
        QVERIFY((placed.center() - available.center()).manhattanLength() <= 2);
    }

    // A restored child stops shrinking where its layout's text would fall under 10 px.
    void aChildStopsShrinkingWhileItsTextReads_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("definitions") << "frmIntro1";
        QTest::newRow("number line") << "frmIntro";
        QTest::newRow("directions") << "frmDirect1";
    }
    // Asks for a frame smaller than the layout allows, then reads the fonts at the size it
    // actually got, which is where the text is smallest.
    void aChildStopsShrinkingWhileItsTextReads()
    {
        QFETCH(QString, window);
        ProgramDriver program;
        program.main->openChild(window);
        QMdiSubWindow *sub = program.main->subWindow(window);
        QVERIFY(!sub->isMaximized());
        // Qt holds a resize to the widget's minimum size. Without a larger minimum the frame would
        // become exactly 240 by 160, and the strict comparisons below would fail.
        sub->resize(240, 160);
        QCoreApplication::sendPostedEvents();
        const Stage *stage = sub->widget()->findChild<Stage *>();
        QVERIFY(sub->width() > 240 && sub->height() > 160);
        // Hidden and blank labels are passed over, as they show no text to read. A font sized in
        // points reports a pixel size of -1, so a label must have its font set in pixels to pass.
        for (const QLabel *label : stage->findChildren<QLabel *>()) {
            if (label->isVisible() && !label->text().trimmed().isEmpty())
                QVERIFY2(label->font().pixelSize() >= 10,
                         qPrintable(QStringLiteral("%1 at %2 px")
                                        .arg(label->objectName())
                                        .arg(label->font().pixelSize())));
        }
    }
    // Flattens the menu bar into one string per top-level item, "name=caption", followed by its
    // entries in brackets. One comparison thus fixes names, captions and order together, down to
    // the two spaces in "General  Method". A separator has no caption and appears as
    // "mnuResultsBar=".
    void menuTreeCaptionsAndNames()
    {
        ProgramDriver program;
        QStringList tree;
        for (QAction *top : program.main->menuBar()->actions()) {
            QString entry = top->objectName() + "=" + top->text();
            // Items without a menu, such as Help, stay a bare "name=caption". Only one level is
            // read: an entry with a submenu of its own would be listed by name and caption,
            // without its contents.
            if (QMenu *menu = top->menu()) {
                QStringList items;
                for (QAction *item : menu->actions())
                    items.append(item->objectName() + "=" + item->text());
                entry += "[" + items.join(", ") + "]";
            }
            tree.append(entry);
        }
        QCOMPARE(tree, QStringList({
                           "mnuHelp=Help",
                           "mnuIntro=Introduction[mnuNLine=Number Line, mnuScal=Scalars, "
                           "mnuVectors=Vectors]",
                           "mnuSimple=Simple Cases[mnuSame=Same Direction, mnuOpp=Opposite "
                           "Direction]",
                           "mnuangle=At An Angle[mnuparallel=Parallelogram Method, "
                           "mnuGen=General  Method]",
                           "mnuMany=Multiple Vectors",
                           "mnuExplore=Explore[mnuLab=Vector Lab]",
                           "mnuSelfT=Self Test[mnuSameT=Same Direction Test, "
                           "mnuOppT=Opposite Direction Test, mnuparallelT=Parallelogram Method "
                           "Test, mnuGenT=General Method Test, mnuManyT=Multiple Vectors, "
                           "mnuResultsBar=, mnuResults=My Results]",
                           "mnuLanguage=Language[mnuLanguageSystem=System default, "
                           "mnuLanguage_en=English, mnuLanguage_de=Deutsch, "
                           "mnuLanguage_es=Español, mnuLanguage_fr=Français, "
                           "mnuLanguage_pt_BR=Português (Brasil), mnuLanguage_ar=العربية]",
                           "mnuabout=About",
                           "mnuExit=Exit",
                       }));
    }

    // Each row pairs a main menu item with the one window it must open. The row names are free
    // text for the test report; the item is found by its object name.
    void itemsOfWindowsNotInThisBuildAreDisabled_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("Number Line") << "mnuNLine"
                                     << "frmIntro";
        QTest::newRow("Scalars") << "mnuScal"
                                 << "frmIntro1";
        QTest::newRow("Vectors") << "mnuVectors"
                                 << "frmVector4A";
        QTest::newRow("Same Direction") << "mnuSame"
                                        << "frmVector3A";
        QTest::newRow("Opposite Direction") << "mnuOpp"
                                            << "frmVector5A";
        QTest::newRow("Parallelogram Method") << "mnuparallel"
                                              << "frmVector1";
        QTest::newRow("General Method") << "mnuGen"
                                        << "frmVector2A";
        QTest::newRow("Multiple Vectors") << "mnuMany"
                                          << "frmVector2B";
        QTest::newRow("Same Direction Test") << "mnuSameT"
                                             << "frmVector3AT";
        QTest::newRow("Opposite Direction Test") << "mnuOppT"
                                                 << "frmVector5AT";
        QTest::newRow("Parallelogram Method Test") << "mnuparallelT"
                                                   << "frmVector1T";
        QTest::newRow("General Method Test") << "mnuGenT"
                                             << "frmVector2AT";
        QTest::newRow("Multiple Vectors Test") << "mnuManyT"
                                               << "frmVector2BT";
        QTest::newRow("Help") << "mnuHelp"
                              << "frmhelp";
        QTest::newRow("About") << "mnuabout"
                               << "frmAbout";
    }
    // The expected state is worked out from the window catalog rather than written in the table,
    // so a row holds whether or not its window is there: the item is enabled exactly when it is,
    // and visible in both cases.
    void itemsOfWindowsNotInThisBuildAreDisabled()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        ProgramDriver program;
        QAction *action = program.main->findChild<QAction *>(item);
        // Help and About count as present whatever hasStageWindow() answers for them.
        const bool built = hasStageWindow(window) || item == "mnuHelp" || item == "mnuabout";
        QCOMPARE(action->isEnabled(), built);
        QVERIFY(action->isVisible());
        // Triggering a disabled action does nothing in Qt, so there is no window to look for in
        // such a row.
        if (!built)
            return;
        // An enabled item opens exactly its window.
        action->trigger();
        QVERIFY(program.main->isOpen(window));
        QCOMPARE(program.activeWindow(), window);
    }

    void anOpenWindowIsLeftAsItIs_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("lesson") << "mnuSame"
                                << "frmVector3A";
        QTest::newRow("self test") << "mnuSameT"
                                   << "frmVector3AT";
        QTest::newRow("help") << "mnuHelp"
                              << "frmhelp";
        QTest::newRow("About") << "mnuabout"
                               << "frmAbout";
    }
    // Choosing the item of a window that is already open must change nothing: not the frame, its
    // place, the list of open windows, nor which one is active. Directions behave differently and
    // have their own tests below.
    void anOpenWindowIsLeftAsItIs()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        ProgramDriver program;
        program.choose(item);
        QMdiSubWindow *first = program.main->subWindow(window);
        QVERIFY(first);
        // Kept so that a second choice which places the window anew shows up, even if the frame
        // stays the same object.
        const QRect placed = first->geometry();
        // Another window in front; choosing the first again must not bring it forward.
        program.choose(window == "frmhelp" ? "mnuSameT" : "mnuHelp");
        // The window in front is the self test in the help row and help in the other rows, so it
        // always differs from the one under test.
        const QString inFront = program.activeWindow();
        QVERIFY(inFront != window);
        const QStringList open = program.openWindows();

        program.choose(item);
        // The same pointer means the frame was not rebuilt, and the unchanged list below means
        // that no second one was added beside it.
        QCOMPARE(program.main->subWindow(window), first);
        QCOMPARE(program.openWindows(), open);
        QCOMPARE(program.activeWindow(), inFront);
        QCOMPARE(first->geometry(), placed);
    }

    // Checks the content widget as well as the text: a rebuilt screen would have a new widget and
    // an empty box, and the student's answer would be lost.
    void aSecondChoiceKeepsWhatTheStudentTyped()
    {
        ProgramDriver program;
        program.choose("mnuSameT");
        QWidget *test = program.main->subWindow("frmVector3AT")->widget();
        // The window opens with New Problem focused; the student moves into the box first.
        program.box("frmVector3AT", "Text1")->setFocus();
        QTest::keyClicks(program.box("frmVector3AT", "Text1"), "12.5");
        program.choose("mnuSameT");
        QCOMPARE(program.main->subWindow("frmVector3AT")->widget(), test);
        QCOMPARE(program.box("frmVector3AT", "Text1")->text(), QString("12.5"));
    }

    // Closing and deleting are two steps here. The window counts as closed at once, while its
    // widget is deleted later, so a new choice in between must build a new window and not find the
    // old one.
    void exitUnloadsAndTheNextChoiceBuildsAfresh()
    {
        ProgramDriver program;
        program.choose("mnuSameT");
        // A QPointer turns null when its widget is deleted, which makes the later deletion visible
        // without touching freed memory.
        QPointer<QWidget> test = program.main->subWindow("frmVector3AT")->widget();
        QTest::keyClicks(program.box("frmVector3AT", "Text1"), "7");
        program.menuBarItem("Exit")->trigger();
        QVERIFY(!program.main->isOpen("frmVector3AT"));
        // At once, before the closed window is even deleted.
        program.choose("mnuSameT");
        QVERIFY(program.main->isOpen("frmVector3AT"));
        QVERIFY(program.main->subWindow("frmVector3AT")->widget() != test);
        // The earlier "7" must not come back with the new window.
        QCOMPARE(program.box("frmVector3AT", "Text1")->text(), QString());
        // Runs the event loop until the deferred deletion has happened, so the list below is read
        // once the old window is really gone.
        QTRY_VERIFY(!test);
        QCOMPARE(program.openWindows(), QStringList({"frmWelcome", "frmVector3AT"}));
    }

    // The directions screen is shared: choosing Directions from a second self test must bring up
    // the frame the first one opened, not make another.
    void directionsOpenOneScreenForAllSelfTests()
    {
        ProgramDriver program;
        program.choose("mnuSameT");
        program.menuBarItem("Directions")->trigger();
        QMdiSubWindow *directions = program.main->subWindow("frmDirect1");
        QVERIFY(directions);
        QCOMPARE(program.activeWindow(), QString("frmDirect1"));
        // By default QMdiArea maximises the next window activated while a maximised one is active.
        // This line and the next check that directions open restored and leave the test beneath
        // them maximised.
        QVERIFY(!directions->isMaximized());
        QVERIFY(program.main->subWindow("frmVector3AT")->isMaximized());

        program.choose("mnuOppT");
        QCOMPARE(program.activeWindow(), QString("frmVector5AT"));
        program.menuBarItem("Directions")->trigger();
        QCOMPARE(program.main->subWindow("frmDirect1"), directions);
        // The same screen, brought to the front over the test it was chosen from.
        QCOMPARE(program.activeWindow(), QString("frmDirect1"));
        // The list keeps the order of opening, not of stacking: frmDirect1 stands before
        // frmVector5AT although it has just been brought to the front.
        QCOMPARE(program.openWindows(),
                 QStringList({"frmWelcome", "frmVector3AT", "frmDirect1", "frmVector5AT"}));
    }

    // Directions chosen again always come to the front, however the student left them: behind
    // the test they clicked, behind another test, minimised or hidden.
    void directionsComeToTheFrontWhenChosenAgain_data()
    {
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("leaveBy");
        // Three self tests times three ways of leaving gives nine rows. The "activate the test"
        // rows have no branch of their own in the test, since it activates the test window in
        // every row anyway.
        for (const char *test : {"mnuManyT", "mnuSameT", "mnuGenT"}) {
            QTest::addRow("%s, test clicked", test) << test << "activate the test";
            QTest::addRow("%s, minimised", test) << test << "minimise";
            QTest::addRow("%s, hidden", test) << test << "hide";
        }
    }
    void directionsComeToTheFrontWhenChosenAgain()
    {
        QFETCH(QString, test);
        QFETCH(QString, leaveBy);
        ProgramDriver program;
        program.choose(test);
        const QString testWindow = program.activeWindow();
        program.menuBarItem("Directions")->trigger();
        QMdiSubWindow *directions = program.main->subWindow("frmDirect1");
        QVERIFY(directions);
        if (leaveBy == "minimise")
            directions->showMinimized();
        if (leaveBy == "hide")
            directions->hide();
        // Done in every row, after any minimising or hiding, so that the test is active and its
        // Directions item is back in the menu bar to be chosen.
        program.area()->setActiveSubWindow(program.main->subWindow(testWindow));
        QCOMPARE(program.activeWindow(), testWindow);
        // In StackingOrder the last entry is the topmost window. Active and topmost are checked
        // separately, because a window can be one without being the other.
        QCOMPARE(
            program.area()->subWindowList(QMdiArea::StackingOrder).last()->widget()->objectName(),
            testWindow);

        // The first round returns from the way the row left the screen. The second returns from
        // plainly lying behind the test, as the end of the loop activates the test again.
        for (int again = 0; again < 2; ++again) {
            program.menuBarItem("Directions")->trigger();
            QCOMPARE(program.main->subWindow("frmDirect1"), directions);
            QVERIFY(directions->isVisible());
            QVERIFY(!directions->isMinimized());
            QCOMPARE(program.activeWindow(), QString("frmDirect1"));
            QCOMPARE(program.area()->subWindowList(QMdiArea::StackingOrder).last(), directions);
            program.area()->setActiveSubWindow(program.main->subWindow(testWindow));
        }
    }

    void minimisedDirectionsComeBack_data()
    {
        QTest::addColumn<bool>("minimise"); // or hide
        QTest::newRow("minimised") << true;
        QTest::newRow("hidden") << false;
    }
    // Beyond the frame coming back visible, the widget inside it must be the same one, so the
    // screen is shown again and not rebuilt.
    void minimisedDirectionsComeBack()
    {
        QFETCH(bool, minimise);
        ProgramDriver program;
        program.choose("mnuSameT");
        program.menuBarItem("Directions")->trigger();
        QMdiSubWindow *directions = program.main->subWindow("frmDirect1");
        QWidget *screen = directions->widget();
        if (minimise)
            directions->showMinimized();
        else
            directions->hide();
        program.area()->setActiveSubWindow(program.main->subWindow("frmVector3AT"));
        program.menuBarItem("Directions")->trigger();
        QCOMPARE(program.main->subWindow("frmDirect1"), directions);
        QCOMPARE(directions->widget(), screen);
        QVERIFY(directions->isVisible());
        QVERIFY(!directions->isMinimized());
        QCOMPARE(program.activeWindow(), QString("frmDirect1"));
    }

    void theActiveChildsItemsStandInTheMenuBar_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("leaveBy"); // the caption that closes it again
        QTest::newRow("lesson") << "mnuSame" << QStringList{"Exit"} << "Exit";
        QTest::newRow("self test") << "mnuSameT" << QStringList{"Directions", "Exit"} << "Exit";
        QTest::newRow("lesson of a top-level item") << "mnuMany" << QStringList{"Exit"} << "Exit";
        QTest::newRow("vector lab") << "mnuLab" << QStringList{"Directions", "Exit"} << "Exit";
        QTest::newRow("help") << "mnuHelp" << QStringList{"Exit"} << "Exit";
        QTest::newRow("About: no menu of its own") << "mnuabout" << mainItems << "";
    }
    // Compares the whole menu bar before, during and after a child is active, so main items left
    // standing beside the child's own would fail as well.
    void theActiveChildsItemsStandInTheMenuBar()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, shown);
        QFETCH(QString, leaveBy);
        ProgramDriver program;
        QCOMPARE(program.activeWindow(), QString("frmWelcome"));
        QCOMPARE(program.menuBar(), mainItems);

        program.choose(item);
        QCOMPARE(program.menuBar(), shown);
        // About brings no items of its own, so the "Exit" in the bar is the main menu's and not a
        // way to close that window. The row ends here.
        if (leaveBy.isEmpty())
            return;
        program.menuBarItem(leaveBy)->trigger();
        QCOMPARE(program.activeWindow(), QString("frmWelcome"));
        QCOMPARE(program.menuBar(), mainItems);
    }

    // Covers changes of the active child both by closing one over another and by activating one
    // while the rest stay open.
    void menuBarFollowsTheActiveChild()
    {
        ProgramDriver program;
        program.choose("mnuSameT");
        program.menuBarItem("Directions")->trigger();
        QCOMPARE(program.menuBar(), QStringList{"Exit"});
        // The directions screen's Exit closes only it; the test's items come back.
        program.menuBarItem("Exit")->trigger();
        QCOMPARE(program.activeWindow(), QString("frmVector3AT"));
        QCOMPARE(program.menuBar(), QStringList({"Directions", "Exit"}));

        // Nothing is closed here: activation alone must exchange the items, and exchange them
        // back.
        program.area()->setActiveSubWindow(program.main->subWindow("frmWelcome"));
        QCOMPARE(program.menuBar(), mainItems);
        program.area()->setActiveSubWindow(program.main->subWindow("frmVector3AT"));
        QCOMPARE(program.menuBar(), QStringList({"Directions", "Exit"}));
    }

    // Builds the main window directly, because a program from ProgramDriver starts with frmWelcome
    // open and would still have an active child after the lesson closes.
    void withNoChildOpenTheMainItemsShow()
    {
        // Declared before the window, and therefore destroyed after it.
        TestServices services;
        MainWindow main(services.services);
        main.show();
        main.openChild("frmVector3A");
        main.subWindow("frmVector3A")->close();
        QCOMPARE(main.findChild<QMdiArea *>()->activeSubWindow(), nullptr);
        QStringList captions;
        for (QAction *action : main.menuBar()->actions())
            captions.append(action->text());
        QCOMPARE(captions, mainItems);
    }

    // An empty item means that the window is open from the start. An empty QSize is invalid and
    // means that the size is not checked. For About, 385 by 247 pixels stands for 5775 by 3705
    // twips.
    void childFramesFollowTheWindowTable_data()
    {
        QTest::addColumn<QString>("item"); // how it is opened: a main menu item or "Directions"
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QString>("buttons");    // none, close (the close box only) or all
        QTest::addColumn<QSize>("restoredSize"); // inside the frame, pixels at 15 twips each
        QTest::newRow("welcome") << ""
                                 << "frmWelcome" << true << "none" << QSize();
        QTest::newRow("help") << "mnuHelp"
                              << "frmhelp" << true << "all" << QSize();
        QTest::newRow("About") << "mnuabout"
                               << "frmAbout" << false << "none" << QSize(385, 247);
        QTest::newRow("directions") << "Directions"
                                    << "frmDirect1" << false << "close" << QSize(716, 380);
        QTest::newRow("lesson") << "mnuSame"
                                << "frmVector3A" << true << "none" << QSize();
        QTest::newRow("self test") << "mnuSameT"
                                   << "frmVector3AT" << true << "none" << QSize();
        // Stage windows that open restored are sized by their layout (next test).
        QTest::newRow("number line") << "mnuNLine"
                                     << "frmIntro" << false << "none" << QSize();
        QTest::newRow("definitions") << "mnuScal"
                                     << "frmIntro1" << false << "all" << QSize();
        QTest::newRow("vector positions") << "mnuVectors"
                                          << "frmVector4A" << true << "none" << QSize();
    }
    void childFramesFollowTheWindowTable()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(bool, maximised);
        QFETCH(QString, buttons);
        QFETCH(QSize, restoredSize);
        ProgramDriver program;
        // Directions is not a main menu item; it reaches the menu bar through an active self test,
        // so one has to be opened first.
        if (item == "Directions") {
            program.choose("mnuSameT");
            program.menuBarItem("Directions")->trigger();
        } else if (!item.isEmpty()) {
            program.choose(item);
        }
        QMdiSubWindow *sub = program.main->subWindow(window);
        QVERIFY(sub);
        QCOMPARE(sub->isMaximized(), maximised);
        const Qt::WindowFlags flags = sub->windowFlags();
        // Without CustomizeWindowHint a frame keeps Qt's standard buttons. With it, only the
        // buttons asked for by their own flags appear, so the flags are checked one by one just in
        // that case.
        const bool all = !flags.testFlag(Qt::CustomizeWindowHint);
        QCOMPARE(all, buttons == "all");
        if (!all) {
            QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), buttons == "close");
            QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
            // No window menu, so nothing offers to minimise it either.
            QVERIFY(!sub->systemMenu());
        }
        // Both the frame and the widget inside it carry the attribute, so closing a window frees
        // its content too and the next choice starts afresh.
        QVERIFY(sub->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(sub->widget()->testAttribute(Qt::WA_DeleteOnClose));
        // Measures the widget inside the frame, so the width of borders and title bar, which
        // depends on the style, does not enter into it.
        if (!maximised && restoredSize.isValid())
            QCOMPARE(sub->widget()->size(), restoredSize);
        // Only the About box has a fixed frame.
        QCOMPARE(sub->minimumSize() == sub->maximumSize(), window == "frmAbout");
        // Every frame carries the program's icon, not the toolkit's.
        QCOMPARE(sub->windowIcon().pixmap(16).toImage(), QIcon(smallLogo()).pixmap(16).toImage());
    }

    // A lesson that opens restored shows its whole stage at full scale, one pixel for 15 twips,
    // with the caption strip under it, inside the workspace.
    void restoredLessonsShowTheirWholeLayout_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("stageSize");
        QTest::newRow("number line") << "mnuNLine"
                                     << "frmIntro" << QSize(775, 446);
        QTest::newRow("definitions") << "mnuScal"
                                     << "frmIntro1" << QSize(761, 441);
    }
    // Checks the layout from top to bottom: the stage at its exact size, the caption directly
    // below it, and the caption ending at the lesson's lower edge. The 775 by 446 pixels of the
    // number line stand for 11625 by 6690 twips.
    void restoredLessonsShowTheirWholeLayout()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QSize, stageSize);
        ProgramDriver program;
        program.choose(item);
        QMdiSubWindow *sub = program.main->subWindow(window);
        QVERIFY(sub && !sub->isMaximized());
        auto *lesson = qobject_cast<StageWindow *>(sub->widget());
        QVERIFY(lesson);
        const Stage &stage = lesson->stage();
        QCOMPARE(stage.size(), stageSize);
        // QCOMPARE allows a small relative difference between doubles, so the scale need not match
        // to the last bit.
        QCOMPARE(stage.pixelsPerTwip(), 1.0 / 15);
        const QWidget *caption = lesson->findChild<QLabel *>("caption");
        // QRect::bottom() is the last row inside the rectangle, top + height - 1. A stage at 0
        // with height 446 ends at 445, so the caption must begin at 446, with neither gap nor
        // overlap.
        QCOMPARE(caption->geometry().top(), stage.geometry().bottom() + 1);
        QVERIFY(caption->height() > 40);
        QCOMPARE(caption->geometry().bottom(), lesson->height() - 1);
        QVERIFY(program.area()->viewport()->rect().contains(sub->geometry()));
    }

    // A window follows the main window back from a great width: laid out for the new size,
    // every button of it inside the main window.
    void aChildFollowsTheMainWindowBackFromAGreatWidth_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("wide");
        QTest::newRow("self test, 3400 wide") << "mnuSameT"
                                              << "frmVector3AT" << QSize(3400, 1900);
        QTest::newRow("self test, 2560 wide") << "mnuGenT"
                                              << "frmVector2AT" << QSize(2560, 1440);
        QTest::newRow("lab, 3400 wide") << "mnuLab"
                                        << "frmVectorLab" << QSize(3400, 1900);
        QTest::newRow("lab, 2560 wide") << "mnuLab"
                                        << "frmVectorLab" << QSize(2560, 1440);
    }
    // Widens the main window, waits for the child to follow, then shrinks it to 1000 by 740.
    // Layouts and resizes may need several turns of the event loop, hence the QTRY checks, which
    // repeat until they hold or time out.
    void aChildFollowsTheMainWindowBackFromAGreatWidth()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QSize, wide);
        ProgramDriver program;
        program.choose(item);
        QWidget *child = program.window(window);
        QVERIFY(child != nullptr);
        program.main->showNormal();
        QTRY_VERIFY(!program.main->isMaximized());
        QTest::qWait(20);
        program.main->resize(wide);
        QTRY_COMPARE(program.main->size(), wide);
        // Makes sure that the child really grew. Half of 2560 is 1280, already more than the final
        // 1000, so the child has to shrink again to pass the end of the test.
        QTRY_VERIFY2(child->width() > wide.width() / 2,
                     qPrintable(QString::number(child->width())));
        const QSize usual(1000, 740);
        program.main->resize(usual);
        QTRY_COMPARE(program.main->size(), usual);
        const QRect inside = program.main->rect();
        // Gathers names rather than a yes or no, so a failure says which buttons stick out. It is
        // called again on each try of the QTRY_COMPARE below, and maps each button into the main
        // window's coordinates before comparing.
        const auto outside = [&] {
            QStringList names;
            for (const QPushButton *button : child->findChildren<QPushButton *>()) {
                const QRect place(button->mapTo(program.main.get(), QPoint()), button->size());
                if (button->isVisible() && !inside.contains(place))
                    names.append(button->objectName());
            }
            return names;
        };
        QTRY_COMPARE(outside(), QStringList());
        QVERIFY(child->width() <= usual.width());
    }

    // The welcome screen may become active, which brings back the main menus, but it must not be
    // raised over an open lesson, which it would cover, being maximised.
    void theWelcomeScreenStaysBehindWhenChosen()
    {
        ProgramDriver program;
        program.choose("mnuNLine");
        QMdiSubWindow *lesson = program.main->subWindow("frmIntro");
        lesson->widget()->findChild<QPushButton *>("command1")->click();
        // To open another window the student goes to the welcome screen for the main menus.
        program.area()->setActiveSubWindow(program.main->subWindow("frmWelcome"));
        QCOMPARE(program.menuBar(), mainItems);
        // Here the active window and the topmost one differ: the welcome screen has the menus
        // while the lesson stays in view.
        QCOMPARE(program.area()->subWindowList(QMdiArea::StackingOrder).last(), lesson);
        program.choose("mnuScal");
        // This Exit belongs to the definitions just opened. Closing them must hand activation back
        // to the welcome screen, again without lifting it over the lesson.
        program.menuBarItem("Exit")->trigger();
        QCOMPARE(program.activeWindow(), QString("frmWelcome"));
        QCOMPARE(program.area()->subWindowList(QMdiArea::StackingOrder).last(), lesson);
        QVERIFY(lesson->isVisible());
    }

    // The second lesson is opened while the first is still there, by way of the welcome screen,
    // and both positions are read only afterwards, so a shift of the first would count too.
    void restoredLessonsDoNotHideOneAnother()
    {
        ProgramDriver program;
        program.choose("mnuNLine");
        program.area()->setActiveSubWindow(program.main->subWindow("frmWelcome"));
        program.choose("mnuScal");
        const QPoint numberLine = program.main->subWindow("frmIntro")->pos();
        const QPoint definitions = program.main->subWindow("frmIntro1")->pos();
        // The second steps down and right, so the first one's title bar stays in sight.
        QVERIFY(definitions.y() - numberLine.y() >= 15);
        QVERIFY(definitions.x() - numberLine.x() >= 15);
    }

    // Closes the frame in the middle of a run. The clock is virtual, so three seconds of the run
    // pass without waiting.
    void theDefinitionsCloseBoxClosesItLikeExit()
    {
        ProgramDriver program;
        program.choose("mnuScal");
        QPointer<QWidget> lesson = program.window("frmIntro1");
        lesson->findChild<QPushButton *>("cmdStart")->click();
        program.services.clock.advance(3);
        program.main->subWindow("frmIntro1")->close();
        QVERIFY(!program.main->isOpen("frmIntro1"));
        QTRY_VERIFY(!lesson);
        // The run went with its window.
        QVERIFY(program.services.clock.idle());
        // Exactly one clip was started, so closing set off no further one.
        QCOMPARE(program.services.clipNames(), QStringList{"v7.wav"});
    }
};

// Supplies main() with an application object and runs the slots. The .moc include after it is
// needed because the Q_OBJECT class is declared in this .cpp file and not in a header.
QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
