#include "shell/MainWindow.h"

#include "runtime/core/DataFileError.h"
#include "runtime/exercise/StageWindow.h"
#include "runtime/program/LanguageChoice.h"
#include "runtime/program/Messages.h"
#include "shell/Artwork.h"
#include "shell/ChildFrame.h"
#include "shell/FirstControl.h"
#include "shell/MainMenu.h"
#include "shell/ProgramInfo.h"
#include "shell/RestorePlacement.h"
#include "shell/WelcomeScreen.h"
#include "shell/WindowCatalog.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>

namespace quorvane {

namespace {

// A child's frame, which reports that it closed: a closed child lingers, hidden, until its
// deferred deletion, and must not count as open meanwhile.
class ChildSubWindow final : public QMdiSubWindow
{
public:
    explicit ChildSubWindow(std::function<void()> closed) : closed_(std::move(closed)) {}

protected:
    void closeEvent(QCloseEvent *event) override
    {
        QMdiSubWindow::closeEvent(event);
        if (event->isAccepted() && closed_)
            std::exchange(closed_, nullptr)();
    }

private:
    std::function<void()> closed_;
};

// Calls `call` once, after the widget's first paint and the rest of the frame painted with it.
class AfterFirstPaint final : public QObject
{
public:
    AfterFirstPaint(QWidget &widget, std::function<void()> call)
        : QObject(&widget), call_(std::move(call))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && call_) {
            // Queued behind the frame this paint belongs to.
            QTimer::singleShot(0, parent(), std::exchange(call_, nullptr));
            object->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> call_;
};

} // namespace

MainWindow::MainWindow(Services &services, std::unique_ptr<SystemInformation> system,
                       QWidget *parent)
    : QMainWindow(parent), services_(services), system_(std::move(system))
{
    setObjectName(QStringLiteral("MDIForm"));
    setWindowTitle(applicationTitle());
    // The children's frames show it too.
    setWindowIcon(QIcon(smallLogo()));
    new RestorePlacement(this);
    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("workspace"));
    // The directions screen opens restored over a maximised self test; it must stay so.
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // Closing a child gives the focus back to the one the student used before it.
    area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(area_);
    buildMenus();
    connect(area_, &QMdiArea::subWindowActivated, this, &MainWindow::showMenusOf);
    // The workspace forgets the maximised child's name in the caption when a window over it
    // (help, directions) closes; named again once the workspace is done activating.
    connect(area_, &QMdiArea::subWindowActivated, this, &MainWindow::nameActiveChildLater);
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *active) {
        if (active != nullptr && active == subWindow(QStringLiteral("frmWelcome")))
            showWelcomeAsBackdrop(active);
    });
}

MainWindow::~MainWindow()
{
    // The children go first, while the bookkeeping their closing reports to is still here.
    area_->disconnect(this);
    delete area_;
}

void MainWindow::buildMenus()
{
    for (const MenuTitle &title : mainMenu()) {
        if (title.items.empty()) {
            auto *action = new QAction(this);
            translateCaption(action, title.command.caption);
            setUpCommand(action, title.command.name, title.command.window);
            mainItems_.append(action);
            continue;
        }
        auto *menu = new QMenu(this);
        translateCaption(menu->menuAction(), title.command.caption);
        menu->setObjectName(title.command.name);
        menu->menuAction()->setObjectName(title.command.name);
        for (const MenuCommand &item : title.items) {
            if (item.caption.isEmpty()) {
                menu->addSeparator()->setObjectName(item.name);
                continue;
            }
            QAction *action = menu->addAction(QString());
            translateCaption(action, item.caption);
            setUpCommand(action, item.name, item.window);
        }
        mainItems_.append(menu->menuAction());
    }
    buildLanguageMenu();
    menuBar()->addActions(mainItems_);
}

void MainWindow::buildLanguageMenu()
{
    LanguageChoice *choice = services_.language;
    if (!choice)
        return;
    auto *menu = new QMenu(this);
    translateCaption(menu->menuAction(),
                     QString::fromLatin1(QT_TRANSLATE_NOOP("MainMenu", "Language")));
    menu->setObjectName(QStringLiteral("mnuLanguage"));
    menu->menuAction()->setObjectName(QStringLiteral("mnuLanguage"));
    auto *group = new QActionGroup(menu);
    const auto addChoice = [&](QAction *action, const QString &code) {
        action->setCheckable(true);
        action->setChecked(code == choice->remembered());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
    };
    QAction *system = menu->addAction(QString());
    system->setObjectName(QStringLiteral("mnuLanguageSystem"));
    translateCaption(system, QString::fromLatin1(QT_TRANSLATE_NOOP("MainMenu", "System default")));
    addChoice(system, {});
    // Each language in its own name, so a student finds it whatever the menus speak now.
    for (const ProgramLanguage &language : programLanguages()) {
        QAction *action = menu->addAction(language.ownName);
        action->setObjectName(QStringLiteral("mnuLanguage_") + language.code);
        addChoice(action, language.code);
    }
    const auto about = std::find_if(mainItems_.begin(), mainItems_.end(), [](const QAction *item) {
        return item->objectName() == QStringLiteral("mnuabout");
    });
    mainItems_.insert(about, menu->menuAction());
}

void MainWindow::translateCaption(QAction *action, const QString &caption)
{
    captions_.emplace_back(action, caption.toUtf8());
    action->setText(QCoreApplication::translate("MainMenu", captions_.back().second.constData()));
}

void MainWindow::translateCaptions()
{
    for (const auto &[action, caption] : captions_)
        action->setText(QCoreApplication::translate("MainMenu", caption.constData()));
}

void MainWindow::chooseLanguage(const QString &code)
{
    // A window open now goes on as it opened, in its language and direction, so nothing it is
    // running moves under the student; it takes the new language when it is opened again.
    for (QMdiSubWindow *sub : area_->subWindowList())
        sub->setLayoutDirection(sub->layoutDirection());
    if (!services_.language->choose(code))
        showMessage(this, tr("The language could not be saved; it holds until the program ends."));
}

void MainWindow::setUpCommand(QAction *action, const QString &name, const QString &window)
{
    action->setObjectName(name);
    if (window.isEmpty()) {
        connect(action, &QAction::triggered, this, &QWidget::close);
        return;
    }
    action->setEnabled(canOpen(window));
    connect(action, &QAction::triggered, this, [this, window] { openChild(window); });
}

bool MainWindow::canOpen(const QString &name)
{
    return findWindow(name) != nullptr;
}

void MainWindow::openAtStartUp()
{
    // Where no window manager honours the maximised state (a bare kiosk display) the window
    // must still fill the screen.
    if (const QScreen *screen = this->screen())
        setGeometry(screen->availableGeometry());
    showMaximized();
    // The welcome screen follows the main window's first paint: the window is on screen at once,
    // and the screen's fonts and picture load just after it.
    new AfterFirstPaint(*area_->viewport(), [this] {
        openChild(QStringLiteral("frmWelcome"));
        if (QMdiSubWindow *sub = subWindow(QStringLiteral("frmWelcome")))
            static_cast<WelcomeScreen *>(sub->widget())->setVersionLine(versionLine());
    });
}

bool MainWindow::isOpen(const QString &name) const
{
    return subWindow(name) != nullptr;
}

QMdiSubWindow *MainWindow::subWindow(const QString &name) const
{
    const auto found = children_.find(name);
    return found == children_.end() ? nullptr : found->second.data();
}

void MainWindow::bringIntoView(QMdiSubWindow *sub)
{
    if (sub->isMinimized() || sub->isHidden())
        sub->showNormal();
    // Open but behind the window the student clicked since, it must come to the front too.
    area_->setActiveSubWindow(sub);
    sub->raise();
}

void MainWindow::showWelcomeAsBackdrop(QMdiSubWindow *welcome)
{
    // The welcome screen is the workspace's backdrop. The student chooses it (or reaches it with
    // Ctrl+Tab) for the main menus while a lesson runs; that must not bury a restored lesson
    // behind it, out of reach. A maximised window, though, would hide it wholly while its title
    // and menus are the ones shown: it comes in front of those.
    welcome->raise();
    for (QMdiSubWindow *other : area_->subWindowList(QMdiArea::StackingOrder)) {
        if (other != welcome && other->isVisible() && !other->isMaximized())
            other->raise();
    }
}

void MainWindow::connectChild(const WindowEntry &entry, ChildWindow *child, QMdiSubWindow *sub)
{
    connect(child, &ChildWindow::exitRequested, sub, &QMdiSubWindow::close);
    if (entry.replaces) {
        connect(child, &ChildWindow::exitRequested, this,
                [this, replaced = QString::fromLatin1(entry.replaces)] { openChild(replaced); });
    }
    if (auto *stageWindow = qobject_cast<StageWindow *>(child)) {
        connect(stageWindow, &StageWindow::directionsRequested, this,
                [this](const QString &window) { openChild(window); });
    }
}

void MainWindow::openChild(const QString &name)
{
    const WindowEntry *entry = findWindow(name);
    if (!entry)
        return;
    if (QMdiSubWindow *open = subWindow(name)) {
        // Minimised or hidden, the directions come back into view when asked for again: the
        // same window, nothing rebuilt.
        if (entry->comesForward)
            bringIntoView(open);
        return;
    }
    ChildWindow *child = nullptr;
    try {
        child = entry->make({services_, system_.get(), this});
    } catch (const DataFileError &error) {
        // A window that cannot read its data does not open; everything else carries on.
        showMessage(this, error.message());
        return;
    }
    if (!child)
        return;
    // The About box takes the welcome screen's place, and gives it back when it is left.
    if (entry->replaces)
        closeChild(QString::fromLatin1(entry->replaces));

    const ChildFrame &frame = entry->frame;
    auto *sub = new ChildSubWindow([this, name] { children_.erase(name); });
    sub->setWidget(child);
    sub->setWindowIcon(windowIcon());
    sub->setWindowFlags(frameFlags(frame));
    area_->addSubWindow(sub);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    if (frame.buttons != ChildFrame::Buttons::All)
        sub->setSystemMenu(nullptr);
    connectChild(*entry, child, sub);
    children_[name] = sub;

    if (frame.maximised) {
        sub->showMaximized();
    } else {
        // A child's size hint is its whole layout at the reference scale (a lesson's stage with
        // the caption strip under it); a workspace too small for that gets a scaled-down stage
        // rather than a window that runs off its edge.
        sub->resize(sub->sizeHint().boundedTo(area_->viewport()->size()));
        // Shrunk further, its text would fall under what reads.
        sub->setMinimumSize(sub->minimumSizeHint().boundedTo(sub->size()));
        if (frame.fixedSize)
            sub->setFixedSize(sub->size());
        // In the middle of the workspace, where the area's own placement would tuck it into a
        // corner beside a maximised window, partly out of sight.
        QRect placed(QPoint(), sub->size());
        placed.moveCenter(area_->viewport()->rect().center());
        sub->move(clearOfRestoredChildren(
            sub, QPoint(std::max(0, placed.left()), std::max(0, placed.top()))));
        sub->show();
    }
    area_->setActiveSubWindow(sub);
    // The frame hands the focus to the first control of its chain that takes Tab, even a disabled
    // one, which refuses it: the focus then stays in the window the menu was chosen over (or goes
    // back there when the menu bar lets go of it), and the workspace makes that one active again,
    // with its title and menus. So the child's first control takes the focus itself, with its
    // focus frame shown as after a Tab (a click anywhere hides the frame again).
    if (QWidget *first = firstControl(*child)) {
        first->setFocus(Qt::ShortcutFocusReason);
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
    }
}

QPoint MainWindow::clearOfRestoredChildren(QMdiSubWindow *sub, QPoint place) const
{
    // Two restored children of about the same size in the middle would hide one another almost
    // wholly; each newcomer steps down and right by a title bar, as a cascade does.
    const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    const auto taken = [&](QPoint at) {
        const QList<QMdiSubWindow *> others = area_->subWindowList();
        return std::any_of(others.begin(), others.end(), [&](const QMdiSubWindow *other) {
            return other != sub && other->isVisible() && !other->isMaximized() &&
                   (other->pos() - at).manhattanLength() < step;
        });
    };
    while (taken(place))
        place += QPoint(step, step);
    return place;
}

void MainWindow::closeChild(const QString &name)
{
    if (QMdiSubWindow *sub = subWindow(name))
        sub->close();
}

void MainWindow::showMenusOf(QMdiSubWindow *active)
{
    QList<QAction *> items = mainItems_;
    if (active) {
        if (const auto *owner = dynamic_cast<const MenuOwner *>(active->widget());
            owner && !owner->menuActions().isEmpty())
            items = owner->menuActions();
    }
    if (menuBar()->actions() == items)
        return;
    menuBar()->clear();
    menuBar()->addActions(items);
}

void MainWindow::nameActiveChildLater()
{
    QMetaObject::invokeMethod(this, &MainWindow::nameActiveChild, Qt::QueuedConnection);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        translateCaptions();
    // The window system's activation may come after the workspace's, and clear the name again.
    if (event->type() == QEvent::WindowTitleChange && windowTitle() == applicationTitle())
        nameActiveChildLater();
}

void MainWindow::nameActiveChild()
{
    const QMdiSubWindow *active = area_->activeSubWindow();
    if (active && active->isMaximized() && !active->windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("%1 - [%2]").arg(applicationTitle(), active->windowTitle()));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}

} // namespace quorvane
