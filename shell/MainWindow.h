#pragma once

#include "runtime/program/Services.h"
#include "shell/SystemInformation.h"

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace quorvane {

class ChildWindow;
struct WindowEntry;

// MDIForm: the multiple-document main window. Its menus open one child window per lesson, self
// test or information screen, at most one of each; while a child with its own menu items is
// active, those items stand in the menu bar instead of the main ones.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(Services &services,
                        std::unique_ptr<SystemInformation> system = makeHostSystemInformation(),
                        QWidget *parent = nullptr);
    ~MainWindow() override;

    // Shows the window maximised; the welcome screen with its version line follows the window's
    // first paint.
    void openAtStartUp();

    // Opens the named child unless it is open: an open child is neither rebuilt nor reset nor
    // brought to the front.
    void openChild(const QString &name);
    bool isOpen(const QString &name) const;
    // The open child's subwindow, or nullptr.
    QMdiSubWindow *subWindow(const QString &name) const;

    // Whether this build has the window at all; the menu items of the others are disabled.
    static bool canOpen(const QString &name);

signals:
    // "Exit" or the close box: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildMenus();
    void buildLanguageMenu();
    // Shows the menu item's English caption in the student's language, now and after each
    // change of language.
    void translateCaption(QAction *action, const QString &caption);
    void translateCaptions();
    void chooseLanguage(const QString &code);
    void setUpCommand(QAction *action, const QString &name, const QString &window);
    void connectChild(const WindowEntry &entry, ChildWindow *child, QMdiSubWindow *sub);
    QPoint clearOfRestoredChildren(QMdiSubWindow *sub, QPoint place) const;
    void closeChild(const QString &name);
    void bringIntoView(QMdiSubWindow *sub);
    void showWelcomeAsBackdrop(QMdiSubWindow *welcome);
    void showMenusOf(QMdiSubWindow *active);
    void nameActiveChild();
    void nameActiveChildLater();

    Services &services_;
    std::unique_ptr<SystemInformation> system_;
    QMdiArea *area_ = nullptr;
    QList<QAction *> mainItems_;
    std::vector<std::pair<QAction *, QByteArray>> captions_;
    std::map<QString, QPointer<QMdiSubWindow>> children_;
};

} // namespace quorvane
