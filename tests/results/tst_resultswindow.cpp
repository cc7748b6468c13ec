/*
 * Drives the My Results window and checks what it shows, exports and clears. Apart from the test
 * on row wrapping, which builds the window by itself, each test sets up a ResultsProgram: check
 * records are written to a results file, the program is pointed at a book on that file, and the
 * window is opened from the menu. The tests then reach widgets by object name and compare their
 * text, models, chart series or painted pixels with figures worked out by hand or by a second
 * calculation here. New checks are made through the same book the window reads, so they show
 * without reopening. Choosers and confirmers put in by a test stand in for dialogs that would
 * otherwise wait for a user.
 */
#include "results/ResultsBook.h"
#include "results/ResultsWindow.h"
#include "runtime/core/NumberRules.h"
#include "shell/MainMenu.h"
#include "support/ProgramDriver.h"
#include "support/ResultsFixture.h"
#include "support/StageLook.h"

#include <QAbstractItemModel>
#include <QChartView>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// `second` goes straight into QTime, so it has to stay within 0 to 59; a caller with more records
// takes a remainder or adds seconds afterwards. The errors are passed as text, which lets a test
// give a figure far out of range or one that is no number. They need not agree with the typed and
// right answers, which stay 7 at 0° here.
CheckRecord attempt(const QString &test, int second, const QString &magnitudeError,
                    const QString &directionError)
{
    CheckRecord record;
    record.time = QDateTime(QDate(2026, 5, 4), QTime(10, 0, second), Qt::OffsetFromUTC, 0);
    record.test = test;
    // Markup in the login: a later check expects the table's model to hand it back letter for
    // letter.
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

// Rows end in CR LF, and the empty piece after the last one is dropped, so a file of two checks
// gives 3 lines with its headings. A file that cannot be opened gives an empty list, which fails a
// comparison of the count. A line break of the same kind inside a field would count as another
// line.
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
    // In `language` ("de", "ar"...), chosen in the main window before My Results opens; English
    // when empty.
    explicit ResultsProgram(const std::vector<CheckRecord> &records,
                            const std::function<void(const QString &)> &prepare = {},
                            const QString &language = {})
        : book(folder.path())
    {
        {
            // The store lives in a block of its own, so it is gone before `prepare` changes the
            // file, for example by taking its write permission away. `book` was built earlier, in
            // the initialiser list, when these records were not yet written.
            ResultsStore store(folder.path());
            for (const CheckRecord &record : records)
                store.append(record);
        }
        // `prepare` gets the path of the results file itself, not of its folder, and runs before
        // the window has read anything from it.
        if (prepare)
            prepare(folder.path());
        // Has to come before the menu command below, as the window opened there is to show this
        // book and not one of the program's own.
        program.services.services.results = &book;
        if (!language.isEmpty())
            program.choose(QStringLiteral("mnuLanguage_") + language);
        program.choose(QStringLiteral("mnuResults"));
        // The cast gives null when no such window is open or it is of another class. The methods
        // below use the pointer unchecked, so a test that doubts the opening verifies it first.
        window = qobject_cast<ResultsWindow *>(program.window(QStringLiteral("frmResults")));
    }

    // Rows are the self tests in the summary's order and columns run: name, number of checks, time
    // of the last one, median magnitude error, median direction error. The cell must exist, as its
    // item is used without a check for null.
    QString summaryCell(int row, int column) const
    {
        return window->findChild<QTableWidget *>("summary")->item(row, column)->text();
    }
    // Looks the model up anew at each call, so a test that chooses another test or clears the
    // results asks again instead of trusting an earlier pointer.
    QAbstractItemModel *attempts() const
    {
        return window->findChild<QTableView *>("attempts")->model();
    }

    // The order of these members matters. `book` is initialised from the folder's path, so the
    // folder comes first; and as members are destroyed in reverse, the program, which holds a
    // pointer to `book`, goes before it, and the folder goes last.
    ResultsFolder folder;
    ResultsBook book;
    ProgramDriver program;
    // Found in the program, not owned here, so it is never deleted by this struct.
    ResultsWindow *window = nullptr;
};

// The median of the absolute errors among the last five attempts up to `at` that have a figure,
// worked out here apart from the program.
std::optional<double> medianOfLastFive(const std::vector<std::optional<double>> &errors, size_t at)
{
    std::vector<double> window;
    // `at` is unsigned, so `at - 4` would wrap to a huge number for the first four attempts; they
    // start from 0 instead. For `at` = 6 the loop takes indexes 2 to 6.
    for (size_t n = at >= 4 ? at - 4 : 0; n <= at; ++n) {
        if (errors[n])
            window.push_back(std::abs(*errors[n]));
    }
    if (window.empty())
        return std::nullopt;
    std::sort(window.begin(), window.end());
    const size_t middle = window.size() / 2;
    return window.size() % 2 ? window[middle] : (window[middle - 1] + window[middle]) / 2;
}

// Compares the whole name, so "Magnitude" does not find "Magnitude, median of the last five".
// Names are in the language of the window, and a caller has to pass them translated. Null means no
// series of that name, or one that is not made of points.
QXYSeries *seriesNamed(QChartView *chart, const QString &name)
{
    for (QAbstractSeries *series : chart->chart()->series()) {
        if (series->name() == name)
            return qobject_cast<QXYSeries *>(series);
    }
    return nullptr;
}

} // namespace

// QtTest runs the private slots as tests, and one ending in _data supplies the rows that the slot
// of the same name reads with QFETCH. The class has no data members: what a test needs is built
// inside its function and is gone when it returns.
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
        // The ampersand marks the shortcut letter in an action's text and may stand anywhere in
        // the word, so it is taken out before comparing.
        const auto exit = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
            return action->text().remove(QLatin1Char('&')) == QStringLiteral("Exit");
        });
        QVERIFY(exit != actions.end());
        (*exit)->trigger();
        // Waits, since a window may close only once the event loop has run. The welcome window
        // still being open afterwards shows that the command did not end the program.
        QTRY_VERIFY(!results.program.main->isOpen(QStringLiteral("frmResults")));
        QVERIFY(results.program.main->isOpen(QStringLiteral("frmWelcome")));
    }

    void showsEachTestItsChartAndItsAttempts()
    {
        const QString same = QStringLiteral("frmVector3AT");
        const QString general = QStringLiteral("frmVector2AT");
        // Three checks of one test and one of another, so that counts and medians would come out
        // wrong if the tests were mixed.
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
        // The signs are dropped before the median is taken: -50, 10 and -20 become 10, 20, 50 and
        // give 20. The directions 0, -4 and 2 give 2 in the next column.
        QCOMPARE(results.summaryCell(0, 3), QStringLiteral("20"));
        QCOMPARE(results.summaryCell(0, 4), QStringLiteral("2"));
        // A test without checks keeps its row in the summary, with a count of 0.
        QCOMPARE(results.summaryCell(1, 1), QStringLiteral("0"));
        QCOMPARE(results.summaryCell(3, 0), QStringLiteral("General Method Test"));
        QCOMPARE(results.summaryCell(3, 3), QStringLiteral("1.5"));

        // The chart's text alternative gives its figures; the table lists newest first.
        auto *chart = results.window->findChild<QChartView *>("chart");
        // The description gives errors without their sign, where the table further down keeps it.
        // The median is told for the first and last attempts only: attempt 1 has just its own 50
        // and 0 to go by, attempt 3 has all three and comes to 20 and 2.
        QCOMPARE(chart->accessibleDescription(),
                 QStringLiteral("Attempts 1 to 3. attempt 1: magnitude 50 %, direction 0 %; "
                                "attempt 2: magnitude 10 %, direction 4 %; attempt 3: magnitude "
                                "20 %, direction 2 %. Median of the last five: magnitude 50 %, "
                                "direction 0 % at attempt 1, magnitude 20 %, direction 2 % at "
                                "attempt 3."));
        QAbstractItemModel *attempts = results.attempts();
        QCOMPARE(attempts->rowCount(), 3);
        // Row 0 is attempt 3 and row 2 is attempt 1, so the row header counts down while the row
        // index goes up.
        QCOMPARE(attempts->index(0, 0).data().toString(), QStringLiteral("2026-05-04 10:00:03"));
        QCOMPARE(attempts->index(0, 4).data().toString(), QStringLiteral("-20"));
        QCOMPARE(attempts->headerData(0, Qt::Vertical).toString(), QStringLiteral("3"));
        QCOMPARE(attempts->index(2, 7).data().toString(), QStringLiteral("<b>kim</b>"));
        // Magnitude and direction read as one vector.
        QCOMPARE(attempts->index(0, 1).data().toString(),
                 QStringLiteral("3\u00A0at\u00A00°; 4\u00A0at\u00A00°"));
        // No-break spaces hold a magnitude and its direction together when the cell wraps; a pair
        // of vectors can part only at the ordinary space after the semicolon.
        QCOMPARE(attempts->index(0, 2).data().toString(), QStringLiteral("7\u00A0at\u00A00°"));

        // The argument is a row of the summary, so 3 is the General Method Test read above. The
        // attempts table and the chart's name must both follow the choice.
        results.window->chooseTest(3);
        QCOMPARE(results.window->chosenTest(), general);
        QCOMPARE(results.attempts()->rowCount(), 1);
        QVERIFY(chart->accessibleName().contains(QStringLiteral("General Method Test")));

        auto *location = results.window->findChild<QLabel *>("location");
        // Plain text, so that a folder whose name looks like markup is shown as it is written.
        QCOMPARE(location->textFormat(), Qt::PlainText);
        QVERIFY(location->text().endsWith(QDir::toNativeSeparators(results.folder.path())));
    }

    // My Results opens in the student's language: its words from the catalogue, the self tests
    // as the menu names them, the figures with the language's separator (kept whole among right
    // to left words) and the student's typing as it was typed.
    void wordsAndFiguresFollowTheStudentsLanguage_data()
    {
        // The columns hold the finished text expected on screen, one row to a language; the record
        // behind them is the same in each case.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("median");
        QTest::addColumn<QString>("directionError");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("percent"); // the median as the chart's description says it
        // Named so that the no-break space can be seen in the expected strings below.
        const QString space = QStringLiteral("\u00A0");
        // Figures the program writes take the decimal comma, but the typed 6.1 keeps its point, as
        // it repeats what the student entered.
        QTest::newRow("German") << "de"
                                << "1,5"
                                << "-2,25"
                                << "6,08" + space + "unter" + space + "34,71°"
                                << "6.1" + space + "unter" + space + "35°"
                                << "1,5 %";
        // U+2066 and U+2069 open and close a left-to-right isolate, which keeps a minus sign, a
        // percent sign or a degree sign on its proper side among Arabic words; U+066B is the
        // Arabic decimal separator. The typed 6.1 is isolated as well but keeps its own point.
        QTest::newRow("Arabic") << "ar"
                                << "\u20661\u066B5\u2069"
                                << "\u2066-2\u066B25\u2069"
                                << "\u20666\u066B08\u2069" + space + "بزاوية" + space +
                                       "\u206634\u066B71°\u2069"
                                << "\u20666.1\u2069" + space + "بزاوية" + space + "\u206635°\u2069"
                                << "\u20661\u066B5 %\u2069";
        QTest::newRow("English") << "en"
                                 << "1.5"
                                 << "-2.25"
                                 << "6.08" + space + "at" + space + "34.71°"
                                 << "6.1" + space + "at" + space + "35°"
                                 << "1.5 %";
    }
    void wordsAndFiguresFollowTheStudentsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, median);
        QFETCH(QString, directionError);
        QFETCH(QString, answer);
        QFETCH(QString, typed);
        QFETCH(QString, percent);
        // With a single check the median is that check's own error, so `median` serves for the
        // summary, for the attempts table and for the figure in the likely mistake.
        CheckRecord record = attempt(QStringLiteral("frmVector2AT"), 1, "1.5", "-2.25");
        record.typedMagnitude = QStringLiteral("6.1");
        record.typedDirection = QStringLiteral("35");
        record.answerMagnitude = QStringLiteral("6.08");
        record.answerDirection = QStringLiteral("34.71");
        record.mistake = QStringLiteral("Your magnitude is 1.5 % short of Red's.");
        MessageCatcher messages;
        ResultsProgram results({record}, {}, language);
        // QCoreApplication::translate returns the source text when the catalogue has no entry. For
        // German and Arabic the loop below therefore demands a different text; without it, a
        // missing entry would make both sides of the later comparisons English and they would
        // pass.
        const bool english = language == QStringLiteral("en");
        // Looks words up in the translation in force at the moment of the call, so it is of use
        // only after the program above has switched language.
        const auto shown = [](const char *context, const char *text) {
            return QCoreApplication::translate(context, text);
        };
        const char *const window = "quorvane::ResultsWindow";
        // The catalogue is in force, and holds a word of its own for these.
        for (const auto &[context, text] :
             {std::pair{window, "My Results"}, std::pair{window, "Self test"},
              std::pair{"ErrorChart", "Magnitude"}, std::pair{"MainMenu", "General Method Test"}})
            QVERIFY2(english == (shown(context, text) == QString::fromUtf8(text)), text);
        QCOMPARE(results.window->windowTitle(), shown(window, "My Results"));
        auto *summary = results.window->findChild<QTableWidget *>("summary");
        QCOMPARE(summary->horizontalHeaderItem(0)->text(), shown(window, "Self test"));
        // The line break is part of the source text by which the catalogue finds the entry, so it
        // has to be written exactly as in the window's own code.
        QCOMPARE(summary->horizontalHeaderItem(3)->text(),
                 shown(window, "Median magnitude\nerror % (last five)"));
        const QString caption = shown("MainMenu", "General Method Test");
        QCOMPARE(results.summaryCell(3, 0), caption);
        QCOMPARE(results.summaryCell(3, 3), median);
        QCOMPARE(results.window->findChild<QPushButton *>("cmdExport")->text(),
                 shown(window, "Export…"));

        results.window->chooseTest(3);
        QAbstractItemModel *attempts = results.attempts();
        QCOMPARE(attempts->headerData(6, Qt::Horizontal).toString(),
                 shown(window, "Likely mistake"));
        // The table keeps the sign where the summary drops it: the direction error below is still
        // -2.25 in the language's figures.
        QCOMPARE(attempts->index(0, 4).data().toString(), median);
        QCOMPARE(attempts->index(0, 5).data().toString(), directionError);
        QCOMPARE(attempts->index(0, 3).data().toString(), answer);
        QCOMPARE(attempts->index(0, 2).data().toString(), typed);
        // The likely mistake, kept in English, is worded in the student's language.
        const char *shortLine = "Your magnitude is %1 % short of Red's.";
        // The figure inside the stored sentence changes too: its 1.5 reads 1,5 in German, because
        // the sentence is matched to a pattern with %1 and filled in again.
        QCOMPARE(attempts->index(0, 6).data().toString(),
                 shown("Diagnosis", shortLine).arg(median));
        // Compares the pattern before it is filled, so a difference in the figure alone cannot
        // pass for a translated sentence.
        QCOMPARE(shown("Diagnosis", shortLine) == QString::fromUtf8(shortLine), english);

        auto *chart = results.window->findChild<QChartView *>("chart");
        QVERIFY(chart->chart()->title().contains(caption));
        QVERIFY(seriesNamed(chart, shown("ErrorChart", "Magnitude, median of the last five")));
        // Both axes are numbered: under the plot, each attempt; beside it, the errors.
        chart->resize(640, 360);
        // grab() delivers any resize still pending before it paints, so the plot area, read after
        // it, belongs to the same size as the picture.
        const QImage picture = chart->grab().toImage();
        const QRect plot = chart->chart()->plotArea().toRect();
        const int line = chart->fontMetrics().height();
        // Searches a strip one text line high under the plot and then the strip to its left. Both
        // begin three pixels away from the plot's edge, so that the axis line is not taken for a
        // figure.
        QVERIFY(inkColumns(picture, {plot.left(), plot.bottom() + 3, plot.width(), line}).found());
        QVERIFY(inkColumns(picture, {0, plot.top(), plot.left() - 3, plot.height()}).found());
        QVERIFY2(chart->accessibleDescription().contains(percent),
                 qPrintable(chart->accessibleDescription()));

        // A file's name keeps its slashes where they are written among right-to-left words.
        const auto named = [&language](const QString &path) {
            return language == QStringLiteral("ar") ? u'\u2066' + path + u'\u2069' : path;
        };
        QVERIFY(results.window->findChild<QLabel *>("location")
                    ->text()
                    .contains(named(QDir::toNativeSeparators(results.folder.path()))));

        // The confirmation names the file and its rows in the same words.
        const QString csv = results.folder.path(QStringLiteral("out.csv"));
        // Without a chooser of its own the window opens a file dialog, which would hold the test
        // up inside the click.
        results.window->setExportChooser([csv] { return csv; });
        results.window->findChild<QPushButton *>("cmdExport")->click();
        // The click only starts the export. The macro keeps the event loop running until it has
        // ended, and the message and the file are looked at after that.
        QTRY_VERIFY(!results.window->exporting());
        // Comparing the whole list also shows that this was the only message. Both names go into
        // one arg() call, so a percent sign and digit in a path cannot be taken for the next
        // placeholder.
        QCOMPARE(messages.texts(),
                 QStringList(shown(window, "Your results were exported to %1: 1 row, one for each "
                                           "check, below a row of headings.\n\nIn the folder %2")
                                 .arg(named(QStringLiteral("out.csv")),
                                      named(QDir::toNativeSeparators(results.folder.dir.path())))));
    }

    void aCheckWhileItIsOpenShowsAtOnce()
    {
        // With nothing recorded the export button is off, and one check is enough to turn it on.
        ResultsProgram results({});
        QCOMPARE(results.attempts()->rowCount(), 0);
        QVERIFY(!results.window->findChild<QPushButton *>("cmdExport")->isEnabled());
        // Has to be given the book the window reads; a second book on the same file would not show
        // that the window is told of a new check. The comparisons after the check do not wait, so
        // the window must be up to date by the time check() returns.
        RecordingSelfTest test(QStringLiteral("frmVector3AT"), &results.book);
        test.check(QStringLiteral("5"), QStringLiteral("0"));
        QCOMPARE(results.summaryCell(0, 1), QStringLiteral("1"));
        QCOMPARE(results.attempts()->rowCount(), 1);
        QVERIFY(results.window->findChild<QPushButton *>("cmdExport")->isEnabled());
    }

    void longHistoryIsReadAPageAtATime()
    {
        std::vector<CheckRecord> many;
        // The remainder keeps the seconds within what attempt() takes, so the times repeat after
        // each 60 records. The magnitude error is the record's index.
        for (int n = 0; n < 450; ++n)
            many.push_back(attempt(QStringLiteral("frmVector5AT"), n % 60, QString::number(n),
                                   QStringLiteral("0")));
        ResultsProgram results(many);
        results.window->chooseTest(1);
        QAbstractItemModel *attempts = results.attempts();
        // Choosing the test loads only the first page. The loop then does what a table view does
        // as the student scrolls down, until the model has no more to give.
        QVERIFY(attempts->rowCount() < 450);
        while (attempts->canFetchMore({}))
            attempts->fetchMore({});
        QCOMPARE(attempts->rowCount(), 450);
        // The last row is the oldest check, numbered 1, so the numbering counts the whole history
        // and not the rows loaded so far.
        QCOMPARE(attempts->headerData(449, Qt::Vertical).toString(), QStringLiteral("1"));
        // The chart keeps to the last 500; here all of them.
        QVERIFY(
            results.window->findChild<QChartView *>("chart")->accessibleDescription().startsWith(
                QStringLiteral("Attempts 1 to 450.")));
    }

    void clearAsksWithTheCountAndExportWritesTheFile()
    {
        MessageCatcher messages;
        // The two checks belong to different tests, and the window shows one test at a time.
        // Export and clear must still take in both: three lines with the headings, and a question
        // that speaks of 2.
        ResultsProgram results({attempt(QStringLiteral("frmVector3AT"), 1, "1", "2"),
                                attempt(QStringLiteral("frmVector1T"), 2, "3", "4")});
        const QString csv = results.folder.path(QStringLiteral("out.csv"));
        results.window->setExportChooser([csv] { return csv; });
        results.window->findChild<QPushButton *>("cmdExport")->click();
        QTRY_VERIFY(!results.window->exporting());
        QCOMPARE(csvLines(csv).size(), 3);

        QString asked;
        bool answer = false;
        // The first answer is no, and the store must still hold both checks after the click.
        results.window->setClearConfirmer([&](const QString &question) {
            asked = question;
            return answer;
        });
        results.window->findChild<QPushButton *>("cmdClear")->click();
        QVERIFY2(asked.contains(QStringLiteral("All 2 recorded checks")), qPrintable(asked));
        QCOMPARE(results.book.store().count(), qint64(2));
        answer = true;
        // Pressed as a student presses it, the button holds the focus when it goes grey: the
        // window stays in front, not buried behind the welcome screen the focus would pass to.
        auto *clear = results.window->findChild<QPushButton *>("cmdClear");
        // Focus is only given inside the active window, so the program's window is made active
        // first; the wait that follows allows for a window system that answers late.
        QApplication::setActiveWindow(results.program.main.get());
        clear->setFocus();
        QTRY_VERIFY(clear->hasFocus());
        // A real message box this time, with the results window as its parent, because the focus
        // leaves the window and comes back as it does for a student. A function that merely
        // returned true would not test that.
        results.window->setClearConfirmer([&](const QString &question) {
            QMessageBox box(QMessageBox::Question, QString(), question,
                            QMessageBox::Yes | QMessageBox::No, results.window);
            // Queued before exec() and run by the box's own event loop, where it presses Yes;
            // otherwise exec() would never return. Naming the box as context drops the call if the
            // box has gone.
            QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Yes)->click(); });
            return box.exec() == QMessageBox::Yes;
        });
        clear->click();
        QCOMPARE(results.book.store().count(), qint64(0));
        QVERIFY(!clear->isEnabled());
        QCOMPARE(results.program.activeWindow(), QStringLiteral("frmResults"));
        // In stacking order the last subwindow is the topmost one.
        QCOMPARE(results.program.area()->subWindowList(QMdiArea::StackingOrder).last(),
                 results.program.main->subWindow(QStringLiteral("frmResults")));
        // The focus the program gives back when it is active again stays in this window, on a
        // control the student can see and use.
        QWidget *focus = results.program.main->focusWidget();
        QVERIFY(results.window->isAncestorOf(focus));
        // The clear button is disabled by now, so the focus must have moved on to another control.
        QVERIFY(focus->isVisible() && focus->isEnabled());
        QCOMPARE(results.summaryCell(0, 1), QStringLiteral("0"));
        QCOMPARE(results.attempts()->rowCount(), 0);
    }

    // A wild answer's error is shown only as beyond ±1000 %, and the chart's axis stays readable.
    void extremeErrorsAreShownAsBeyondTheLimit()
    {
        const QString same = QStringLiteral("frmVector3AT");
        // Values on both sides of the limit and exactly at it. The magnitudes sort as 1000, 2e9,
        // 1.79769e+307, whose median 2e9 is beyond the limit; the directions without sign sort as
        // 4, 1000, 5000, whose median 1000 is still shown as a figure.
        ResultsProgram results({attempt(same, 1, QStringLiteral("1.79769e+307"), "-5000"),
                                attempt(same, 2, QStringLiteral("2e9"), "-1000"),
                                attempt(same, 3, QStringLiteral("1000"), "4")});
        QCOMPARE(results.summaryCell(0, 3), QStringLiteral("> 1000 %"));
        QCOMPARE(results.summaryCell(0, 4), QStringLiteral("1000"));
        QAbstractItemModel *attempts = results.attempts();
        QCOMPARE(attempts->index(2, 4).data().toString(), QStringLiteral("> 1000 %"));
        // The table keeps the side of the error, so -5000 reads "< -1000 %", while the chart's
        // description drops the sign and says "> 1000 %". An error of exactly -1000 stays a plain
        // figure.
        QCOMPARE(attempts->index(2, 5).data().toString(), QStringLiteral("< -1000 %"));
        QCOMPARE(attempts->index(1, 5).data().toString(), QStringLiteral("-1000"));
        QCOMPARE(attempts->index(0, 4).data().toString(), QStringLiteral("1000"));

        auto *chart = results.window->findChild<QChartView *>("chart");
        QCOMPARE(chart->accessibleDescription(),
                 QStringLiteral("Attempts 1 to 3. attempt 1: magnitude > 1000 %, direction > 1000 "
                                "%; attempt 2: magnitude > 1000 %, direction 1000 %; attempt 3: "
                                "magnitude 1000 %, direction 4 %. Median of the last five: "
                                "magnitude > 1000 %, direction > 1000 % at attempt 1, magnitude "
                                "> 1000 %, direction 1000 % at attempt 3."));
        // Magnitude and direction share one vertical axis. It must reach 1000 to hold the points
        // drawn at the limit, yet stop by 1500, or a single wild answer would flatten the others
        // to the bottom.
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
                                   // Done before the window opens, so the window meets the file
                                   // already without any write permission.
                                   QFile::setPermissions(path, readOnly);
                                   QFile file(path);
                                   // A failed check in here leaves the lambda and not the test,
                                   // which then goes on with `before` empty.
                                   QVERIFY(file.open(QIODevice::ReadOnly));
                                   before = file.readAll();
                               });
        QCOMPARE(results.summaryCell(0, 1), QStringLiteral("2"));
        QCOMPARE(results.attempts()->rowCount(), 2);
        QVERIFY(results.window->findChild<QPushButton *>("cmdExport")->isEnabled());
        // Clearing would have to write the file, so its button is off while export, which only
        // reads it, stays on.
        QVERIFY(!results.window->findChild<QPushButton *>("cmdClear")->isEnabled());
        QVERIFY(results.window->findChild<QLabel *>("location")
                    ->text()
                    .contains(QStringLiteral("new checks cannot be kept")));
        // One message on opening, although no check has been made yet; the label at the bottom
        // repeats it for as long as the window is open.
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts()[0].contains(QStringLiteral("new checks cannot be kept")));

        // The export can go into the same folder, since only the results file lost its write
        // permission.
        const QString csv = results.folder.path(QStringLiteral("out.csv"));
        results.window->setExportChooser([csv] { return csv; });
        results.window->findChild<QPushButton *>("cmdExport")->click();
        QTRY_VERIFY(!results.window->exporting());
        QCOMPARE(csvLines(csv).size(), 3);
        QCOMPARE(messages.texts().size(), 2); // the export's own

        RecordingSelfTest test(QStringLiteral("frmVector3AT"), &results.book);
        test.check(QStringLiteral("5"), QStringLiteral("0"));
        QCOMPARE(results.summaryCell(0, 1), QStringLiteral("2"));
        // Still two messages: the refused check brings no further one, as the student was told
        // when the window opened.
        QCOMPARE(messages.texts().size(), 2);
        QFile file(results.folder.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte for byte, so a change that leaves the count at 2 would be noticed as well.
        QCOMPARE(file.readAll(), before);
        // Windows does not delete a file marked read-only, so the owner's write permission is
        // given back before the fixture goes.
        QFile::setPermissions(results.folder.path(), readOnly | QFileDevice::WriteOwner);
    }

    // A long export runs beside the window with its progress; stopped, it leaves no file.
    void exportRunsBesideTheWindowAndCanBeStopped()
    {
        // Enough rows that the export is still running when the lines after the click look at it.
        // As a constant known at compile time it can be used in the lambda below without being
        // captured.
        const int records = 30000;
        MessageCatcher messages;
        ResultsProgram results({},
                               [](const QString &path) { QVERIFY(fillResults(path, records)); });
        const QString csv = results.folder.path(QStringLiteral("out.csv"));
        results.window->setExportChooser([csv] { return csv; });
        auto *exportButton = results.window->findChild<QPushButton *>("cmdExport");

        exportButton->click();
        // The click has returned while the export is still going, and the button is off so that a
        // second one cannot be started beside it.
        QVERIFY(results.window->exporting());
        QVERIFY(!exportButton->isEnabled());
        auto *progress = results.window->findChild<QProgressDialog *>("exportProgress");
        QVERIFY(progress);
        progress->findChild<QPushButton *>()->click(); // its Cancel
        QTRY_VERIFY(!results.window->exporting());
        QVERIFY(exportButton->isEnabled());
        // The pattern takes in more than out.csv, so a partly written file under a longer name
        // that begins the same way would be found too.
        QCOMPARE(QDir(results.folder.dir.path()).entryList({QStringLiteral("out*")}, QDir::Files),
                 QStringList());
        QCOMPARE(messages.texts().size(), 1);
        // A stopped export must not give a number of rows, which would read as if something had
        // been saved.
        QVERIFY2(messages.texts()[0].contains(QStringLiteral("stopped")) &&
                     !messages.texts()[0].contains(QStringLiteral("rows")),
                 qPrintable(messages.texts()[0]));

        // The same window exports again, which shows that stopping left nothing behind to block a
        // new run.
        exportButton->click();
        QVERIFY(results.window->exporting());
        // While the export runs, nothing stands under the chosen name yet, so a student cannot
        // open a file that is only half written.
        QVERIFY(!QFileInfo::exists(csv));
        // Allows five minutes, as the macro's usual five seconds may be too short for this many
        // rows on a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!results.window->exporting(), 300000);
        QCOMPARE(csvLines(csv).size(), records + 1);
        QCOMPARE(messages.texts().size(), 2);
        QVERIFY2(messages.texts()[1].contains(QStringLiteral("30000 rows")),
                 qPrintable(messages.texts()[1]));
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
        // These variables belong to the whole process and would carry over into later tests, so
        // their values are kept and put back.
        const QByteArray homeBefore = qgetenv("HOME");
        const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
        // qgetenv gives an empty value both for an unset variable and for an empty one; this tells
        // the two apart, so that an unset variable is unset again.
        const bool configSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // On Linux the documents folder can be redirected by a settings file in the configuration
        // folder. Pointing that at a folder which does not exist leaves the default, Documents
        // under the temporary home.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        const QString folder = documents ? home.filePath(QStringLiteral("Documents")) : home.path();
        QVERIFY(QDir().mkpath(folder));

        ResultsProgram results({attempt(QStringLiteral("frmVector3AT"), 1, "1", "2")});
        MessageCatcher messages;
        QString openedIn;
        bool refused = false;
        // Queued before the click, because the dialog runs an event loop of its own and the click
        // does not return until it closes. The lambda then finds the dialog open and works it.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            openedIn = dialog->directory().absolutePath();
            // The name field of Qt's own dialog, found by its object name; a dialog of the
            // operating system would have no such child.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setText(QStringLiteral("my \"q\" file.csv"));
            // accept() is protected in QFileDialog, so it is called through the meta-object. If
            // the dialog is still visible afterwards, the name was refused, and the plain one can
            // be tried in the same dialog.
            QMetaObject::invokeMethod(dialog, "accept");
            refused = dialog->isVisible();
            name->setText(QStringLiteral("out.csv"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        results.window->findChild<QPushButton *>("cmdExport")->click();
        QTRY_VERIFY(!results.window->exporting());
        // Restored before the comparisons below, since one that fails leaves the function at once.
        qputenv("HOME", homeBefore);
        if (configSet)
            qputenv("XDG_CONFIG_HOME", configBefore);
        else
            qunsetenv("XDG_CONFIG_HOME");

        QCOMPARE(openedIn, QDir(folder).absolutePath());
        QVERIFY(refused);
        QCOMPARE(messages.texts().size(), 2); // and the export's own
        // The refusal comes first and names the cause; the second message is that of the export
        // which then went through.
        QVERIFY(messages.texts()[0].contains(QStringLiteral("quotation marks")));
        QCOMPARE(csvLines(QDir(folder).filePath(QStringLiteral("out.csv"))).size(), 2);
        // The folder holds the one file and nothing made from the refused name. The next line
        // looks for a file called q in the working directory, where a relative name would have
        // landed.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("out.csv")});
        QVERIFY(!QFileInfo::exists(QStringLiteral("q")));
    }

    void keyboardReachesEveryPart()
    {
        ResultsProgram results({attempt(QStringLiteral("frmVector3AT"), 1, "1", "2")});
        QStringList names;
        for (QWidget *part : results.window->findChildren<QWidget *>()) {
            // isVisibleTo asks whether the part would show if the window did, so the result does
            // not depend on the window being on screen. Parts without a name, such as those Qt
            // makes inside its own widgets, are left out.
            if (part->focusPolicy() & Qt::TabFocus && part->isVisibleTo(results.window) &&
                !part->objectName().isEmpty())
                names.append(part->objectName());
        }
        // findChildren follows the widget tree, so the names are sorted to keep the comparison
        // independent of the layout.
        names.sort();
        QCOMPARE(names, QStringList({"attempts", "chart", "cmdClear", "cmdExport", "summary"}));
        for (const char *name : {"summary", "attempts", "chart"})
            QVERIFY(!results.window->findChild<QWidget *>(name)->accessibleName().isEmpty());
    }

    // Before any check there is nothing to chart: a sentence says so and where results come
    // from, in place of an empty chart and table.
    void noAttemptsSaysWhereResultsComeFrom_data()
    {
        QTest::addColumn<bool>("otherTestChecked");
        QTest::newRow("no records at all") << false;
        QTest::newRow("only another test's") << true;
    }

    void noAttemptsSaysWhereResultsComeFrom()
    {
        QFETCH(bool, otherTestChecked);
        std::vector<CheckRecord> records;
        // A check of a test other than the one chosen at opening: the program has results, but the
        // chosen test has none.
        if (otherTestChecked)
            records.push_back(attempt(QStringLiteral("frmVector2AT"), 1, "1", "2"));
        ResultsProgram results(records);
        QCOMPARE(results.window->chosenTest(), QStringLiteral("frmVector3AT"));
        auto *note = results.window->findChild<QLabel *>("noAttempts");
        QVERIFY(note->isVisibleTo(results.window));
        QVERIFY(!results.window->findChild<QChartView *>("chart")->isVisibleTo(results.window));
        QVERIFY(!results.window->findChild<QTableView *>("attempts")->isVisibleTo(results.window));
        QVERIFY2(note->text().contains(QStringLiteral("Check Answer")), qPrintable(note->text()));
        // The note has two wordings: it names the chosen test when other tests have results, and
        // says there are no results yet when nothing is recorded at all.
        QCOMPARE(note->text().contains(QStringLiteral("Same Direction Test")), otherTestChecked);
        QCOMPARE(note->text().contains(QStringLiteral("no results yet")), !otherTestChecked);
        QCOMPARE(note->textFormat(), Qt::PlainText);

        // A test with attempts shows them.
        RecordingSelfTest test(QStringLiteral("frmVector3AT"), &results.book);
        // One check is enough to replace the note by the chart, in the window that is already
        // open.
        test.check(QStringLiteral("5"), QStringLiteral("0"));
        QVERIFY(!note->isVisibleTo(results.window));
        QVERIFY(results.window->findChild<QChartView *>("chart")->isVisibleTo(results.window));
    }

    // Over many attempts the chart draws each as a dot and the median of the last five as a
    // line; the first charted attempts of a long history take in the ones just before them.
    void trendIsTheMedianOfTheLastFive_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("300 attempts") << 300;
        QTest::newRow("more than are charted") << 507;
    }

    void trendIsTheMedianOfTheLastFive()
    {
        QFETCH(int, count);
        const QString same = QStringLiteral("frmVector3AT");
        std::vector<CheckRecord> records;
        std::vector<std::optional<double>> magnitudes;
        std::vector<std::optional<double>> directions;
        // A fixed seed gives the same errors in each run, so a failure can be repeated. The
        // generator counts on unsigned arithmetic wrapping round, and its upper 16 bits are used,
        // so it yields 0 to 65535.
        quint32 seed = 12345;
        const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
        for (int n = 0; n < count; ++n) {
            // Falling errors with scatter, a wild answer now and then, and an unreadable one.
            const double magnitude = (int(next() % 4000) - 2000) / 100.0 * 300.0 / (n + 30);
            // Directions start below 90 and are halved by attempt index 50; indexes 5, 42, 79 and
            // so on get 5000 instead. The magnitudes above lie within 200 either way at first and
            // within 20 at index 270.
            const double direction = n % 37 == 5 ? 5000.0 : (next() % 900) / 10.0 * 50.0 / (n + 50);
            // Indexes 7, 48, 89 and so on have no readable magnitude. Their direction is still
            // good, so the two medians must be worked out apart from each other.
            const bool unreadable = n % 41 == 7;
            records.push_back(attempt(
                same, 0, unreadable ? QStringLiteral("?") : QString::number(magnitude, 'g', 6),
                QString::number(direction, 'g', 6)));
            records.back().time = records.back().time.addSecs(n); // in the order written
            // Read back from the same six-digit text that is written to the record, so rounding
            // cannot make the expected median differ from the program's.
            magnitudes.push_back(
                unreadable ? std::nullopt
                           : std::optional(QString::number(magnitude, 'g', 6).toDouble()));
            directions.push_back(QString::number(direction, 'g', 6).toDouble());
        }
        ResultsProgram results(records);
        auto *chart = results.window->findChild<QChartView *>("chart");
        // With 500 attempts charted, 507 give `first` = 7, and the first point lies at x = 8. Its
        // median looks back to indexes 3 to 7; the magnitude at 7 is unreadable, so four figures
        // remain and the middle two are averaged.
        const size_t first = count > ResultsWindow::chartedAttempts
                                 ? size_t(count - ResultsWindow::chartedAttempts)
                                 : 0;
        for (const auto &[name, errors] : {std::pair{QStringLiteral("Magnitude"), &magnitudes},
                                           std::pair{QStringLiteral("Direction"), &directions}}) {
            QXYSeries *dots = seriesNamed(chart, name);
            QXYSeries *trend =
                seriesNamed(chart, name + QStringLiteral(", median of the last five"));
            QVERIFY(dots && trend);
            QVERIFY(qobject_cast<QScatterSeries *>(dots));
            QVERIFY(qobject_cast<QLineSeries *>(trend) && !qobject_cast<QScatterSeries *>(trend));
            QList<QPointF> expected;
            for (size_t at = first; at < errors->size(); ++at) {
                // An attempt whose last five have no figure gets no point, and a median beyond
                // 1000 is drawn at 1000.
                if (const auto median = medianOfLastFive(*errors, at))
                    expected.append({double(at + 1), std::min(*median, 1000.0)});
            }
            const QList<QPointF> points = trend->points();
            // Compared before the loop, which uses the index of one list to read the other.
            QCOMPARE(points.size(), expected.size());
            for (qsizetype n = 0; n < points.size(); ++n) {
                QCOMPARE(points[n].x(), expected[n].x());
                QVERIFY2(qFuzzyCompare(points[n].y(), expected[n].y()),
                         qPrintable(QStringLiteral("%1 at attempt %2: %3, not %4")
                                        .arg(name)
                                        .arg(points[n].x())
                                        .arg(points[n].y())
                                        .arg(expected[n].y())));
            }
            // The trend ends at the summary's median of the last five.
            const int column = name == QStringLiteral("Magnitude") ? 3 : 4;
            // Written with six digits as in the summary, so the end of the line and the figure in
            // the table cannot tell the student different things.
            QCOMPARE(QString::number(points.last().y(), 'g', 6), results.summaryCell(0, column));
        }
        // A line drawn over the dots: added after them.
        const QList<QAbstractSeries *> series = chart->chart()->series();
        // Series are painted in the order they were added, so the later one lies on top.
        QVERIFY(series.indexOf(seriesNamed(chart, QStringLiteral("Magnitude"))) <
                series.indexOf(
                    seriesNamed(chart, QStringLiteral("Magnitude, median of the last five"))));
    }

    // The direction's trend is a dashed line from one attempt to the next: along it, between two
    // dots, stretches of its colour alternate with the white under it, more colour than white.
    void directionTrendIsDrawnDashed()
    {
        const QString test = QStringLiteral("frmVector3AT");
        // Equal direction errors make the trend a level line at 55, which can be followed along a
        // single row of pixels; the magnitudes at 10 keep the other line well away from it.
        ResultsProgram results({attempt(test, 1, "10", "55"), attempt(test, 2, "10", "55"),
                                attempt(test, 3, "10", "55")});
        auto *view = results.window->findChild<QChartView *>("chart");
        QXYSeries *trend = seriesNamed(view, QStringLiteral("Direction, median of the last five"));
        // Takes a value on the axes to a pixel of the view in three steps: chart, scene, view. The
        // series is passed because its axes decide the scale.
        const auto pixel = [view, trend](const QPointF &value) {
            QChart *chart = view->chart();
            return view->mapFromScene(chart->mapToScene(chart->mapToPosition(value, trend)));
        };
        const QImage image = view->grab().toImage();
        const QPoint from = pixel({1, 55});
        const QPoint to = pixel({2, 55});
        // The dots must be far enough apart for several dashes to fit between them.
        QVERIFY(to.x() - from.x() > 100);
        const QColor ink = trend->pen().color();
        int inked = 0;
        int bare = 0;
        // Ten pixels are left out at either end, so that the dots themselves do not count as ink.
        for (int x = from.x() + 10; x < to.x() - 10; ++x) {
            bool anyInk = false;
            bool allWhite = true;
            // Looks one pixel above and below as well, since rounding may put the line a row off.
            // A column counts as inked if any of the three has the exact colour and as bare only
            // if all three are white, so a blurred dash end counts as neither.
            for (int y = from.y() - 1; y <= from.y() + 1; ++y) {
                anyInk = anyInk || image.pixelColor(x, y) == ink;
                allWhite = allWhite && image.pixelColor(x, y) == QColor(Qt::white);
            }
            inked += anyInk ? 1 : 0;
            bare += allWhite ? 1 : 0;
        }
        QVERIFY2(bare > 0 && inked > bare,
                 qPrintable(QStringLiteral("%1 pixels of the line's colour, "
                                           "%2 white")
                                .arg(inked)
                                .arg(bare)));
    }

    // No vector's colour (blue, green, red, yellow, the grey answer): the chart's own, each at
    // 4.5 : 1 or better on its background, and magnitude and direction apart by more than hue.
    void chartColoursAreNotVectorColours()
    {
        ResultsProgram results({attempt(QStringLiteral("frmVector3AT"), 1, "10", "4"),
                                attempt(QStringLiteral("frmVector3AT"), 2, "20", "8")});
        auto *chart = results.window->findChild<QChartView *>("chart");
        const QColor background = chart->chart()->backgroundBrush().color();
        QList<QColor> colours;
        for (QAbstractSeries *series : chart->chart()->series()) {
            if (series->name().isEmpty())
                continue; // the background's colour under a trend line
            const auto *xy = qobject_cast<QXYSeries *>(series);
            const QColor colour = xy->pen().color();
            colours.append(colour);
            QVERIFY2(contrast(colour, background) >= 4.5, qPrintable(series->name()));
            // Saturation runs from 0 to 255 here, and a grey has next to none.
            QVERIFY2(colour.hslSaturation() > 80, qPrintable(series->name())); // not a grey
            for (const int vectorHue : {0, 60, 120, 240}) {
                // Hue is an angle, so the distance is taken the shorter way round: 350 against 0
                // is 350 apart by subtraction but really 10, which is too near to red.
                const int apart = std::abs(colour.hslHue() - vectorHue);
                QVERIFY2(std::min(apart, 360 - apart) >= 40, qPrintable(series->name()));
            }
        }
        // Two sets of dots and two trend lines. The count also fails if the loop met no named
        // series and so checked nothing.
        QCOMPARE(colours.size(), 4);
        const auto *magnitudeDots =
            qobject_cast<QScatterSeries *>(seriesNamed(chart, QStringLiteral("Magnitude")));
        const auto *directionDots =
            qobject_cast<QScatterSeries *>(seriesNamed(chart, QStringLiteral("Direction")));
        // The dots differ in shape and the trend lines in pen style, so the two can be told apart
        // by someone who does not see the colours.
        QVERIFY(magnitudeDots->markerShape() != directionDots->markerShape());
        QVERIFY(seriesNamed(chart, QStringLiteral("Magnitude, median of the last five"))
                    ->pen()
                    .style() !=
                seriesNamed(chart, QStringLiteral("Direction, median of the last five"))
                    ->pen()
                    .style());
    }

    // The likely mistake wraps within the window and each row is as tall as its text, so
    // nothing needs scrolling sideways.
    void mistakeWrapsInsteadOfScrollingSideways_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024 x 768") << QSize(1024, 768);
        QTest::newRow("800 x 600") << QSize(800, 600);
    }

    void mistakeWrapsInsteadOfScrollingSideways()
    {
        QFETCH(QSize, size);
        const QString multiple = QStringLiteral("frmVector2BT");
        CheckRecord wrong = attempt(multiple, 1, "-40.5", "-180");
        wrong.givenMagnitudes = QStringLiteral("3.5; 4.25; 5.75");
        wrong.givenDirections = QStringLiteral("135; 270; 315");
        wrong.mistake = QStringLiteral(
            "Your direction is 180° from the right one: a calculator's arctangent gives that when "
            "the horizontal sum is negative, and then the resultant points left.");
        // The window is built directly instead of through the program, so that its size can be
        // set. Folder, book and window are declared in this order so that they are destroyed in
        // the reverse one, each before what it uses.
        ResultsFolder folder;
        {
            ResultsStore store(folder.path());
            QVERIFY(store.append(wrong));
            // A newer check without a long mistake: it takes row 0 and serves as the row of
            // ordinary height to compare with.
            QVERIFY(store.append(attempt(multiple, 2, "1", "2")));
        }
        ResultsBook book(folder.path());
        ResultsWindow window(book, selfTestNames());
        // As it shows in the program's main window of that size: maximised, below the title
        // and the menu bar.
        window.resize(size.width(), size.height() - 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.chooseTest(4);
        // Lets the event loop run for a moment, so that column widths and row heights are settled
        // before they are measured.
        QTest::qWait(20);
        auto *table = window.findChild<QTableView *>("attempts");
        QVERIFY(table->width() < size.width());
        // A scroll bar whose maximum is 0 has nowhere to go.
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        const int mistake = 6;
        QCOMPARE(table->model()->headerData(mistake, Qt::Horizontal).toString(),
                 QStringLiteral("Likely mistake"));
        int right = 0;
        // Finds the right edge of the outermost column, which has to lie within the visible part
        // of the table.
        for (int column = 0; column < table->model()->columnCount(); ++column)
            right =
                std::max(right, table->columnViewportPosition(column) + table->columnWidth(column));
        QVERIFY2(right <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(right).arg(table->viewport()->width())));
        // The wrong answer's row (older, so second) holds its whole mistake.
        const QRect cell = table->visualRect(table->model()->index(1, mistake));
        // Measures the wrapped text in the cell's width less 8 pixels for its margins; 10000 is
        // merely a height the text will not reach.
        const QRect needed = table->fontMetrics().boundingRect(QRect(0, 0, cell.width() - 8, 10000),
                                                               Qt::TextWordWrap, wrong.mistake);
        QVERIFY2(cell.height() >= needed.height(),
                 qPrintable(QStringLiteral("%1 < %2").arg(cell.height()).arg(needed.height())));
        // The text needs more than two lines even at the wider size, so a row of fixed height
        // could not pass the check above by luck.
        QVERIFY(needed.height() > 2 * table->fontMetrics().height());
        QVERIFY(table->rowHeight(1) > table->rowHeight(0));
    }

    // After the export: the file's name and how many rows were written; a failure says why.
    void exportEndsWithAMessage_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("folderThere");
        QTest::addColumn<QString>("told");
        QTest::newRow("three checks") << 3 << true << "out.csv: 3 rows";
        // The comma is part of the expected text, so "1 rows" would not match.
        QTest::newRow("one check") << 1 << true << "out.csv: 1 row,";
        QTest::newRow("no such folder") << 2 << false << "could not be written";
    }

    void exportEndsWithAMessage()
    {
        QFETCH(int, records);
        QFETCH(bool, folderThere);
        QFETCH(QString, told);
        MessageCatcher messages;
        std::vector<CheckRecord> written;
        for (int n = 0; n < records; ++n)
            written.push_back(attempt(QStringLiteral("frmVector1T"), n, "1", "2"));
        ResultsProgram results(written);
        // The folder "none" is never made, so the file cannot be created and the export has to
        // report a failure.
        const QString csv = results.folder.path(folderThere ? QStringLiteral("out.csv")
                                                            : QStringLiteral("none/out.csv"));
        results.window->setExportChooser([csv] { return csv; });
        results.window->findChild<QPushButton *>("cmdExport")->click();
        QTRY_VERIFY(!results.window->exporting());
        QCOMPARE(messages.texts().size(), 1);
        const QString message = messages.texts()[0];
        QVERIFY2(message.contains(told), qPrintable(message));
        // Holds for both outcomes: the path that failed lies below the same folder, so the message
        // names it either way.
        QVERIFY(message.contains(QDir::toNativeSeparators(results.folder.dir.path())));
        if (folderThere)
            QCOMPARE(csvLines(csv).size(), records + 1); // below its headings
        else
            QVERIFY(!message.contains(QStringLiteral("row")));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a source file; without that, its meta-object code
// would be missing at link time.
QTEST_MAIN(ResultsWindowTest)
#include "tst_resultswindow.moc"
