// The program as its main starts it, against a folder of the test's and the modules the build
// makes, driven to one write:
//   program_probe terms <folder>      accepts the terms of use (agree.dat holds "no")
//   program_probe check <folder>      checks an answer in the same direction test
//   program_probe narration <folder>  starts the same direction lesson, which narrates
// Every message box shown is closed and its text printed; "survived" follows at the end.
#include "shell/MainWindow.h"
#include "shell/Program.h"
#include "shell/TermsWindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

void click(QWidget *window, const char *button)
{
    window->findChild<QAbstractButton *>(QLatin1String(button))->click();
}

QWidget *openWindow(quorvane::MainWindow *main, const char *item, const QString &window)
{
    main->findChild<QAction *>(QLatin1String(item))->trigger();
    QMdiSubWindow *sub = main->subWindow(window);
    return sub ? sub->widget() : nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    quorvane::KeepRunningPastFileSizeLimit();
    QApplication app(argc, argv);
    quorvane::SetUpApplication();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    const QString &mode = args[1];
    const QString &folder = args[2];

    QTimer messages;
    QObject::connect(&messages, &QTimer::timeout, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible()) {
                std::printf("message: %s\n", qPrintable(box->text()));
                std::fflush(stdout);
                box->done(QMessageBox::Ok);
            }
        }
    });
    messages.start(20);

    quorvane::Program program({folder, folder, QStringLiteral(QUORVANE_APP_DIR)});
    program.begin();
    quorvane::StartUp &startUp = program.startUp();
    if (mode == QStringLiteral("terms")) {
        click(startUp.termsWindow(), "Option1");
        click(startUp.termsWindow(), "Command1");
    } else if (mode == QStringLiteral("check")) {
        QWidget *test =
            openWindow(startUp.mainWindow(), "mnuSameT", QStringLiteral("frmVector3AT"));
        const auto enabled = [test](const char *button) {
            return QTest::qWaitFor(
                [=] { return test->findChild<QWidget *>(QLatin1String(button))->isEnabled(); },
                30000);
        };
        click(test, "cmdNew");
        if (!enabled("cmdCheckAnswer"))
            return 3;
        test->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("7"));
        test->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("0"));
        click(test, "cmdCheckAnswer");
        // The check is recorded once its solution has been shown.
        if (!enabled("cmdNew"))
            return 3;
    } else if (mode == QStringLiteral("narration")) {
        click(openWindow(startUp.mainWindow(), "mnuSame", QStringLiteral("frmVector3A")),
              "Command6");
    } else {
        return 2;
    }
    // Long enough for a clip to start and a message to be shown.
    QTest::qWait(1500);
    std::puts("survived");
    return 0;
}
