#include "results/ResultsBook.h"
#include "results/ResultsWindow.h"
#include "support/ProgramDriver.h"
#include "support/ResultsFixture.h"

#include <QAbstractItemModel>
#include <QChartView>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <algorithm>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

CheckRecord attempt(const QString &test, int second, const QString &magnitudeError,
                    const QString &directionError)
{
    CheckRecord record;
    record.time = QDateTime(QDate(2026, 5, 4), QTime(10, 0, second), Qt::OffsetFromUTC, 0);
    record.test = test;
    record.login = QStringLiteral("<b>kim</b>");
    record.givenMagnitudes = QStringLiteral("3; 4");
    record.givenDirections = QStringLiteral("0; 0");
    record.typedMagnitude = QStringLiteral("7");
    record.typedDirection = QStringLiteral("0");
    record.answerMagnitude = QStringLiteral("7");
    record.answerDirection = QStringLiteral("0");
    record.magnitudeError = magnitudeError;
    record.directionError = directionError;
    return record;
}

QStringList csvLines(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)
               : QStringList();
}

// The program with a results file of its own holding `records`, then changed by `prepare`, and
// My Results opened from the menu.
struct ResultsProgram
{
    explicit ResultsProgram(const std::vector<CheckRecord> &records,
                            const std::function<void(const QString &)> &prepare = {})
        : book(folder.path())
    {
        {
            ResultsStore store(folder.path());
            for (const CheckRecord &record : records)
                store.append(record);
        }
        if (prepare)
            prepare(folder.path());
        program.services.services.results = &book;
        program.choose(QStringLiteral("mnuResults"));
        window = qobject_cast<ResultsWindow *>(program.window(QStringLiteral("frmResults")));
    }

    QString summaryCell(int row, int column) const
    {
        return window->findChild<QTableWidget *>("summary")->item(row, column)->text();
    }
    QAbstractItemModel *attempts() const
    {
        return window->findChild<QTableView *>("attempts")->model();
    }

    ResultsFolder folder;
    ResultsBook book;
    ProgramDriver program;
    ResultsWindow *window = nullptr;
};

} // namespace

class ResultsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Its own Exit command closes My Results and nothing else.
    void exitClosesTheWindow()
    {
        ResultsProgram results({});
        QVERIFY(results.window);
        const QList<QAction *> actions = results.window->menuActions();
        const auto exit = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
            return action->text().remove(QLatin1Char('&')) == QStringLiteral("Exit");
        });
        QVERIFY(exit != actions.end());
        (*exit)->trigger();
        QTRY_VERIFY(!results.program.main->isOpen(QStringLiteral("frmResults")));
        QVERIFY(results.program.main->isOpen(QStringLiteral("frmWelcome")));
    }

    void showsEachTestItsChartAndItsAttempts()
    {
        const QString same = QStringLiteral("frmVector3AT");
        const QString general = QStringLiteral("frmVector2AT");
        ResultsProgram results({attempt(same, 1, QStringLiteral("-50"), QStringLiteral("0")),
                                attempt(same, 2, QStringLiteral("10"), QStringLiteral("-4")),
                                attempt(same, 3, QStringLiteral("-20"), QStringLiteral("2")),
                                attempt(general, 4, QStringLiteral("1.5"), QStringLiteral("3"))});
        QVERIFY(results.window);
        QCOMPARE(results.program.activeWindow(), QStringLiteral("frmResults"));
        QCOMPARE(results.window->windowTitle(), QStringLiteral("My Results"));

        QCOMPARE(results.summaryCell(0, 0), QStringLiteral("Same Direction Test"));
        QCOMPARE(results.summaryCell(0, 1), QStringLiteral("3"));
        QCOMPARE(results.summaryCell(0, 2), QStringLiteral("2026-05-04 10:00:03"));
        QCOMPARE(results.summaryCell(0, 3), QStringLiteral("20"));
        QCOMPARE(results.summaryCell(0, 4), QStringLiteral("2"));
        QCOMPARE(results.summaryCell(1, 1), QStringLiteral("0"));
        QCOMPARE(results.summaryCell(3, 0), QStringLiteral("General Method Test"));
        QCOMPARE(results.summaryCell(3, 3), QStringLiteral("1.5"));

        // The chart's text alternative gives its figures; the table lists newest first.
        auto *chart = results.window->findChild<QChartView *>("chart");
        QCOMPARE(chart->accessibleDescription(),
                 QStringLiteral("Attempts 1 to 3. attempt 1: magnitude 50 %, direction 0 %; "
                                "attempt 2: magnitude 10 %, direction 4 %; attempt 3: magnitude "
                                "20 %, direction 2 %."));
        QAbstractItemModel *attempts = results.attempts();
        QCOMPARE(attempts->rowCount(), 3);
        QCOMPARE(attempts->index(0, 0).data().toString(), QStringLiteral("2026-05-04 10:00:03"));
        QCOMPARE(attempts->index(0, 7).data().toString(), QStringLiteral("-20"));
        QCOMPARE(attempts->headerData(0, Qt::Vertical).toString(), QStringLiteral("3"));
        QCOMPARE(attempts->index(2, 10).data().toString(), QStringLiteral("<b>kim</b>"));

        results.window->chooseTest(3);
        QCOMPARE(results.window->chosenTest(), general);
        QCOMPARE(results.attempts()->rowCount(), 1);
        QVERIFY(chart->accessibleName().contains(QStringLiteral("General Method Test")));

        auto *location = results.window->findChild<QLabel *>("location");
        QCOMPARE(location->textFormat(), Qt::PlainText);
        QVERIFY(location->text().endsWith(QDir::toNativeSeparators(results.folder.path())));
    }

    void aCheckWhileItIsOpenShowsAtOnce()
    {
        ResultsProgram results({});
        QCOMPARE(results.attempts()->rowCount(), 0);
        QVERIFY(!results.window->findChild<QPushButton *>("cmdExport")->isEnabled());
        RecordingSelfTest test(QStringLiteral("frmVector3AT"), &results.book);
        test.check(QStringLiteral("5"), QStringLiteral("0"));
        QCOMPARE(results.summaryCell(0, 1), QStringLiteral("1"));
        QCOMPARE(results.attempts()->rowCount(), 1);
        QVERIFY(results.window->findChild<QPushButton *>("cmdExport")->isEnabled());
    }

    void longHistoryIsReadAPageAtATime()
    {
        std::vector<CheckRecord> many;
        for (int n = 0; n < 450; ++n)
            many.push_back(attempt(QStringLiteral("frmVector5AT"), n % 60, QString::number(n),
                                   QStringLiteral("0")));
        ResultsProgram results(many);
        results.window->chooseTest(1);
        QAbstractItemModel *attempts = results.attempts();
        QVERIFY(attempts->rowCount() < 450);
        while (attempts->canFetchMore({}))
            attempts->fetchMore({});
        QCOMPARE(attempts->rowCount(), 450);
        QCOMPARE(attempts->headerData(449, Qt::Vertical).toString(), QStringLiteral("1"));
        // The chart keeps to the last 500; here all of them.
        QVERIFY(
            results.window->findChild<QChartView *>("chart")->accessibleDescription().startsWith(
                QStringLiteral("Attempts 1 to 450.")));
    }

    void clearAsksWithTheCountAndExportWritesTheFile()
    {
        ResultsProgram results({attempt(QStringLiteral("frmVector3AT"), 1, "1", "2"),
                                attempt(QStringLiteral("frmVector1T"), 2, "3", "4")});
        const QString csv = results.folder.path(QStringLiteral("out.csv"));
        results.window->setExportChooser([csv] { return csv; });
        results.window->findChild<QPushButton *>("cmdExport")->click();
        QTRY_VERIFY(!results.window->exporting());
        QCOMPARE(csvLines(csv).size(), 3);

        QString asked;
        bool answer = false;
        results.window->setClearConfirmer([&](const QString &question) {
            asked = question;
            return answer;
        });
        results.window->findChild<QPushButton *>("cmdClear")->click();
        QVERIFY2(asked.contains(QStringLiteral("All 2 recorded checks")), qPrintable(asked));
        QCOMPARE(results.book.store().count(), qint64(2));
        answer = true;
        results.window->findChild<QPushButton *>("cmdClear")->click();
        QCOMPARE(results.book.store().count(), qint64(0));
        QCOMPARE(results.summaryCell(0, 1), QStringLiteral("0"));
        QCOMPARE(results.attempts()->rowCount(), 0);
    }

    // A wild answer's error is shown only as beyond ±1000 %, and the chart's axis stays readable.
    void extremeErrorsAreShownAsBeyondTheLimit()
    {
        const QString same = QStringLiteral("frmVector3AT");
        ResultsProgram results({attempt(same, 1, QStringLiteral("1.79769e+307"), "-5000"),
                                attempt(same, 2, QStringLiteral("2e9"), "-1000"),
                                attempt(same, 3, QStringLiteral("1000"), "4")});
        QCOMPARE(results.summaryCell(0, 3), QStringLiteral("> 1000 %"));
        QCOMPARE(results.summaryCell(0, 4), QStringLiteral("1000"));
        QAbstractItemModel *attempts = results.attempts();
        QCOMPARE(attempts->index(2, 7).data().toString(), QStringLiteral("> 1000 %"));
        QCOMPARE(attempts->index(2, 8).data().toString(), QStringLiteral("< -1000 %"));
        QCOMPARE(attempts->index(1, 8).data().toString(), QStringLiteral("-1000"));
        QCOMPARE(attempts->index(0, 7).data().toString(), QStringLiteral("1000"));

        auto *chart = results.window->findChild<QChartView *>("chart");
        QCOMPARE(chart->accessibleDescription(),
                 QStringLiteral("Attempts 1 to 3. attempt 1: magnitude > 1000 %, direction > 1000 "
                                "%; attempt 2: magnitude > 1000 %, direction 1000 %; attempt 3: "
                                "magnitude 1000 %, direction 4 %."));
        const QList<QAbstractAxis *> axes = chart->chart()->axes(Qt::Vertical);
        QCOMPARE(axes.size(), 1);
        const auto *errorAxis = qobject_cast<QValueAxis *>(axes[0]);
        QVERIFY(errorAxis->max() >= 1000 && errorAxis->max() <= 1500);
    }

    // A file only readable: its records are shown and exported, the student is told that new
    // checks cannot be kept, and none is added. Decided by the permission bits, so it holds for
    // an administrator too, whom the system would let write the file.
    void readOnlyFileIsShownAndExported()
    {
        MessageCatcher messages;
        const auto readOnly =
            QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QByteArray before;
        ResultsProgram results({attempt(QStringLiteral("frmVector3AT"), 1, "1", "2"),
                                attempt(QStringLiteral("frmVector3AT"), 2, "3", "4")},
                               [&](const QString &path) {
                                   QFile::setPermissions(path, readOnly);
                                   QFile file(path);
                                   QVERIFY(file.open(QIODevice::ReadOnly));
                                   before = file.readAll();
                               });
        QCOMPARE(results.summaryCell(0, 1), QStringLiteral("2"));
        QCOMPARE(results.attempts()->rowCount(), 2);
        QVERIFY(results.window->findChild<QPushButton *>("cmdExport")->isEnabled());
        QVERIFY(!results.window->findChild<QPushButton *>("cmdClear")->isEnabled());
        QVERIFY(results.window->findChild<QLabel *>("location")
                    ->text()
                    .contains(QStringLiteral("new checks cannot be kept")));
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts()[0].contains(QStringLiteral("new checks cannot be kept")));

        const QString csv = results.folder.path(QStringLiteral("out.csv"));
        results.window->setExportChooser([csv] { return csv; });
        results.window->findChild<QPushButton *>("cmdExport")->click();
        QTRY_VERIFY(!results.window->exporting());
        QCOMPARE(csvLines(csv).size(), 3);

        RecordingSelfTest test(QStringLiteral("frmVector3AT"), &results.book);
        test.check(QStringLiteral("5"), QStringLiteral("0"));
        QCOMPARE(results.summaryCell(0, 1), QStringLiteral("2"));
        QCOMPARE(messages.texts().size(), 1);
        QFile file(results.folder.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QFile::setPermissions(results.folder.path(), readOnly | QFileDevice::WriteOwner);
    }

    // A long export runs beside the window with its progress; stopped, it leaves no file.
    void exportRunsBesideTheWindowAndCanBeStopped()
    {
        const int records = 30000;
        MessageCatcher messages;
        ResultsProgram results({},
                               [](const QString &path) { QVERIFY(fillResults(path, records)); });
        const QString csv = results.folder.path(QStringLiteral("out.csv"));
        results.window->setExportChooser([csv] { return csv; });
        auto *exportButton = results.window->findChild<QPushButton *>("cmdExport");

        exportButton->click();
        QVERIFY(results.window->exporting());
        QVERIFY(!exportButton->isEnabled());
        auto *progress = results.window->findChild<QProgressDialog *>("exportProgress");
        QVERIFY(progress);
        progress->findChild<QPushButton *>()->click(); // its Cancel
        QTRY_VERIFY(!results.window->exporting());
        QVERIFY(exportButton->isEnabled());
        QCOMPARE(QDir(results.folder.dir.path()).entryList({QStringLiteral("out*")}, QDir::Files),
                 QStringList());

        exportButton->click();
        QVERIFY(results.window->exporting());
        QVERIFY(!QFileInfo::exists(csv));
        QTRY_VERIFY_WITH_TIMEOUT(!results.window->exporting(), 300000);
        QCOMPARE(csvLines(csv).size(), records + 1);
        QVERIFY(messages.texts().isEmpty());
    }

    // The save dialog opens in the documents folder, or home without one, and refuses a name
    // that Qt's dialog would read as a list of other files.
    void exportDialogStartsInDocumentsAndTakesTheNameAsTyped_data()
    {
        QTest::addColumn<bool>("documents");
        QTest::newRow("documents folder") << true;
        QTest::newRow("no documents folder") << false;
    }

    void exportDialogStartsInDocumentsAndTakesTheNameAsTyped()
    {
        QFETCH(bool, documents);
        QTemporaryDir home;
        const QByteArray homeBefore = qgetenv("HOME");
        const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
        const bool configSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        const QString folder = documents ? home.filePath(QStringLiteral("Documents")) : home.path();
        QVERIFY(QDir().mkpath(folder));

        ResultsProgram results({attempt(QStringLiteral("frmVector3AT"), 1, "1", "2")});
        MessageCatcher messages;
        QString openedIn;
        bool refused = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            openedIn = dialog->directory().absolutePath();
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setText(QStringLiteral("my \"q\" file.csv"));
            QMetaObject::invokeMethod(dialog, "accept");
            refused = dialog->isVisible();
            name->setText(QStringLiteral("out.csv"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        results.window->findChild<QPushButton *>("cmdExport")->click();
        QTRY_VERIFY(!results.window->exporting());
        qputenv("HOME", homeBefore);
        if (configSet)
            qputenv("XDG_CONFIG_HOME", configBefore);
        else
            qunsetenv("XDG_CONFIG_HOME");

        QCOMPARE(openedIn, QDir(folder).absolutePath());
        QVERIFY(refused);
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts()[0].contains(QStringLiteral("quotation marks")));
        QCOMPARE(csvLines(QDir(folder).filePath(QStringLiteral("out.csv"))).size(), 2);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("out.csv")});
        QVERIFY(!QFileInfo::exists(QStringLiteral("q")));
    }

    void keyboardReachesEveryPart()
    {
        ResultsProgram results({attempt(QStringLiteral("frmVector3AT"), 1, "1", "2")});
        QStringList names;
        for (QWidget *part : results.window->findChildren<QWidget *>()) {
            if (part->focusPolicy() & Qt::TabFocus && part->isVisibleTo(results.window) &&
                !part->objectName().isEmpty())
                names.append(part->objectName());
        }
        names.sort();
        QCOMPARE(names, QStringList({"attempts", "chart", "cmdClear", "cmdExport", "summary"}));
        for (const char *name : {"summary", "attempts", "chart"})
            QVERIFY(!results.window->findChild<QWidget *>(name)->accessibleName().isEmpty());
    }
};

QTEST_MAIN(ResultsWindowTest)
#include "tst_resultswindow.moc"
