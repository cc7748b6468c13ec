/*
 * Shows a student's recorded checks: a summary row for each self test, then a chart and a paged
 * table for the current row. The records are read through one ResultsBook. Its change signal leads
 * to refresh(), which refills the summary and ends in showChosenTest(); a change of row leads
 * there directly. An export runs as a separate job, and while it is tracked both buttons stay
 * disabled. Clearing asks first, then announces the change through the book.
 */
#include "results/ResultsWindow.h"

#include "results/AttemptsTable.h"
#include "results/ErrorChart.h"
#include "results/ErrorFigures.h"
#include "results/ExportFileDialog.h"
#include "results/ResultsBook.h"
#include "results/ResultsExport.h"
#include "results/ResultsTrend.h"
#include "runtime/core/Diagnosis.h"
#include "runtime/core/ShownPath.h"
#include "runtime/program/Messages.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvane {

namespace {

// Shared by the summary and the attempts table, so that a time reads alike in both.
const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// A figure as it is kept, as the student reads it; the student's own typing as it was typed.
enum class Kept
{
    Figure,
    Typed
};

// A magnitude and a direction as one vector, "7 at 30°", kept on one line; either alone as it is.
QString vectorText(const QString &magnitude, const QString &direction, Kept kept,
                   const NumberConvention &numbers)
{
    const auto shown = [&](const QString &text) {
        return kept == Kept::Figure ? ShownFigure(text, numbers) : FigureText(text, numbers);
    };
    const QString size = magnitude.trimmed();
    QString angle = direction.trimmed();
    // A missing magnitude keeps its place as a dash: an empty one with "30" reads "– at 30°", and
    // with no direction either just "–".
    const QString sizeShown = size.isEmpty() ? QStringLiteral("–") : shown(size);
    if (angle.isEmpty())
        return sizeShown;
    // Typed text may already carry the sign, so "30" and "30°" both end as "30°".
    if (!angle.endsWith(u'°'))
        angle += u'°';
    // Kept on one line in every language: its spaces do not break.
    QString pattern =
        ResultsWindow::tr("%1 at %2", "a vector in the table of attempts: magnitude at direction");
    // Done before the figures go in, so that spaces within a figure are left as they are.
    pattern.replace(QLatin1Char(' '), QChar(0x00A0));
    // Both texts go in with one call. Chained calls would take a "%2" typed in the magnitude for
    // the direction's place.
    return pattern.arg(sizeShown, shown(angle));
}

// The givens vector by vector, "3 at 0°; 4 at 90°", from the table's "3; 4" and "0; 90"; as the
// two lists when they do not pair up.
QString givenVectors(const QString &magnitudes, const QString &directions,
                     const NumberConvention &numbers)
{
    const QString between = QStringLiteral("; ");
    // An empty text splits into one empty item, so a record without givens still pairs up and
    // reads as a single dash.
    const QStringList sizes = magnitudes.split(between);
    const QStringList angles = directions.split(between);
    // Items are paired by position, so the counts must agree: "3; 4" with "0" alone gives "3; 4 /
    // 0" instead of a wrong pairing.
    if (sizes.size() != angles.size())
        return ShownFigure(magnitudes, numbers) + QStringLiteral(" / ") +
               ShownFigure(directions, numbers);
    QStringList vectors;
    for (qsizetype n = 0; n < sizes.size(); ++n)
        vectors.append(vectorText(sizes[n], angles[n], Kept::Figure, numbers));
    return vectors.join(between);
}

// A self test's caption as the Self Test menu names it, in English as the records and the
// export keep it.
QString captionOf(const std::vector<SelfTestName> &tests, const QString &window)
{
    // A window that is not in the list falls back to its own name, so a record of it can still be
    // told apart.
    for (const SelfTestName &test : tests) {
        if (test.window == window)
            return test.caption;
    }
    return window;
}

// The same caption as the student reads it in the menu.
QString shownCaption(const std::vector<SelfTestName> &tests, const QString &window)
{
    // The English caption is itself the key of the lookup, so a caption without a translation
    // comes back in English.
    return QCoreApplication::translate("MainMenu", captionOf(tests, window).toUtf8().constData());
}

} // namespace

// A self test's attempts, newest first, read from the store a page at a time as the table is
// scrolled, so a long history opens at once.
class AttemptsModel final : public QAbstractTableModel
{
public:
    // Rows asked of the store in one read: 450 attempts arrive as 200, 200 and 50.
    static constexpr int page = 200;
    // These positions must agree with the cases in data() and the order of headings(); moving a
    // column means changing all three.
    static constexpr int timeColumn = 0;
    static constexpr int givenColumn = 1;
    static constexpr int mistakeColumn = 6;

    AttemptsModel(ResultsStore &store, const NumberConvention &numbers, QObject *parent)
        : QAbstractTableModel(parent), store_(store), numbers_(numbers), headings_(headings())
    {}

    // Starts again at the newest page of `test`. `total` is the test's whole count, often more
    // than the rows read here: it decides whether more can be fetched and numbers the rows. The
    // fields change inside the reset, so that a view drops its old indexes together with the old
    // rows.
    void show(const QString &test, qint64 total)
    {
        beginResetModel();
        test_ = test;
        total_ = total;
        rows_ = store_.newest(test, page);
        endResetModel();
    }

    // Counts the rows read so far, not the attempts on record. A valid parent is a cell, and cells
    // have no rows beneath them.
    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(headings_.size());
    }
    bool canFetchMore(const QModelIndex &parent) const override
    {
        return !parent.isValid() && static_cast<qint64>(rows_.size()) < total_;
    }
    void fetchMore(const QModelIndex &parent) override
    {
        if (parent.isValid())
            return;
        // The number of rows held is also the number to skip: with 200 held, the next page begins
        // at the 201st newest.
        std::vector<CheckRecord> more =
            store_.newest(test_, page, static_cast<qint64>(rows_.size()));
        // Fewer records were found than the total promised. Lowering it to the rows held makes
        // canFetchMore() false, so that a view does not go on asking.
        if (more.empty()) {
            total_ = static_cast<qint64>(rows_.size());
            return;
        }
        const int first = static_cast<int>(rows_.size());
        // Both ends are inclusive: 200 rows held and 50 more announce rows 200 to 249. The
        // announcement has to come before the vector grows.
        beginInsertRows({}, first, first + static_cast<int>(more.size()) - 1);
        std::move(more.begin(), more.end(), std::back_inserter(rows_));
        endInsertRows();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // A screen reader gets the same text as the cell shows; other roles are left to the view's
        // defaults.
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        const CheckRecord &record = rows_[static_cast<size_t>(index.row())];
        switch (index.column()) {
        case 0:
            return record.time.toString(timeFormat);
        case 1:
            return givenVectors(record.givenMagnitudes, record.givenDirections, numbers_);
        case 2:
            return vectorText(record.typedMagnitude, record.typedDirection, Kept::Typed, numbers_);
        case 3:
            return vectorText(record.answerMagnitude, record.answerDirection, Kept::Figure,
                              numbers_);
        case 4:
            return ShownStoredError(record.magnitudeError, numbers_);
        case 5:
            return ShownStoredError(record.directionError, numbers_);
        case mistakeColumn: {
            // Kept in English, as the check was told when it was graded, and worded again in
            // the student's language. A line the program cannot word again stays English, read
            // left to right among right-to-left words, its full stop at its end.
            const QString shown = ShownKeptFeedback(record.mistake, numbers_);
            return shown == record.mistake ? FigureText(shown, numbers_) : shown;
        }
        case 7:
            return record.login;
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // Newest first, so the numbers run downwards: of 250 attempts the top row is 250 and the
        // next 249, even while older pages are still unread.
        if (orientation == Qt::Vertical)
            return QString::number(total_ - section); // the attempt's number
        return headings_.value(section);
    }

private:
    static QStringList headings()
    {
        // Magnitude and direction share a column, as a vector, so that every column fits beside
        // a readable likely mistake on a small screen.
        return {ResultsWindow::tr("Time"),
                ResultsWindow::tr("Vectors given"),
                ResultsWindow::tr("Typed"),
                ResultsWindow::tr("Answer"),
                ResultsWindow::tr("Magnitude\nerror %"),
                ResultsWindow::tr("Direction\nerror %"),
                ResultsWindow::tr("Likely mistake"),
                ResultsWindow::tr("Login")};
    }

    // Read again on scrolling, so the store must outlive the model.
    ResultsStore &store_;
    NumberConvention numbers_;
    // Translated once, when the model is made.
    QStringList headings_;
    QString test_;
    qint64 total_ = 0;
    // The attempts read so far, newest first; a table row is an index into this.
    std::vector<CheckRecord> rows_;
};

// `book` is held by reference and must outlive the window. The form of the figures is fixed here
// from the locale's name, so a later change of language does not reach an open window.
ResultsWindow::ResultsWindow(ResultsBook &book, std::vector<SelfTestName> tests,
                             const QLocale &locale, QWidget *parent)
    : ChildWindow(QStringLiteral("frmResults"), tr("My Results"), parent), book_(book),
      tests_(std::move(tests)), numbers_(NumberConventionOf(locale.name()))
{
    // One row for each entry of tests_, in the same order: chosenTest() and refresh() use the row
    // number as an index into it.
    summary_ = new QTableWidget(static_cast<int>(tests_.size()), 5, this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setAccessibleName(tr("Results of each self test"));
    summary_->setHorizontalHeaderLabels({tr("Self test"), tr("Attempts"), tr("Last attempt"),
                                         tr("Median magnitude\nerror % (last five)"),
                                         tr("Median direction\nerror % (last five)")});
    summary_->verticalHeader()->hide();
    // Rows as tall as their text, to leave the chart room on a small screen.
    summary_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    summary_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    summary_->setSelectionBehavior(QAbstractItemView::SelectRows);
    summary_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves on to the next control instead of through every cell; the arrow keys still change
    // the row.
    summary_->setTabKeyNavigation(false);
    summary_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    summary_->horizontalHeader()->setStretchLastSection(true);
    // The size hint follows the contents and the fixed vertical policy holds the table to it,
    // which is why it can do without scroll bars.
    summary_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    summary_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summary_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summary_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    export_ = new QPushButton(tr("Export…"), this);
    export_->setObjectName(QStringLiteral("cmdExport"));
    export_->setAccessibleDescription(
        tr("Writes every recorded check to a CSV file for a spreadsheet"));
    clear_ = new QPushButton(tr("Clear results…"), this);
    clear_->setObjectName(QStringLiteral("cmdClear"));
    clear_->setAccessibleDescription(tr("Removes every recorded check, after asking"));
    connect(export_, &QPushButton::clicked, this, &ResultsWindow::exportResults);
    connect(clear_, &QPushButton::clicked, this, &ResultsWindow::clearResults);

    chart_ = new ErrorChart(locale, this);
    chart_->setObjectName(QStringLiteral("chart"));
    // Room for its title, axes and legend around a plot that still shows a trend.
    chart_->setMinimumHeight(240);

    model_ = new AttemptsModel(book_.store(), numbers_, this);
    attempts_ = new AttemptsTable(this);
    attempts_->setObjectName(QStringLiteral("attempts"));
    attempts_->setModel(model_);
    attempts_->setColumns(AttemptsModel::mistakeColumn,
                          {AttemptsModel::givenColumn, AttemptsModel::timeColumn});
    attempts_->setTabKeyNavigation(false);
    attempts_->setSelectionBehavior(QAbstractItemView::SelectRows);
    attempts_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // In place of the chart and the table while the chosen test has no attempts.
    noAttempts_ = new QLabel(this);
    noAttempts_->setObjectName(QStringLiteral("noAttempts"));
    noAttempts_->setTextFormat(Qt::PlainText);
    noAttempts_->setWordWrap(true);
    noAttempts_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    noAttempts_->setMargin(24);
    QFont larger = noAttempts_->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    noAttempts_->setFont(larger);

    location_ = new QLabel(this);
    location_->setObjectName(QStringLiteral("location"));
    location_->setTextFormat(Qt::PlainText);
    location_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(export_);
    buttons->addWidget(clear_);
    buttons->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addWidget(summary_, 1);
    top->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The chart and the table take one share each of the spare height. The notice that replaces
    // them takes two, so it fills the same room.
    layout->addWidget(chart_, 1);
    layout->addWidget(attempts_, 1);
    layout->addWidget(noAttempts_, 2);
    layout->addWidget(location_);

    // Each call puts its second widget right after its first, so the chain is built from the
    // front.
    setTabOrder(summary_, export_);
    setTabOrder(export_, clear_);
    setTabOrder(clear_, chart_);
    setTabOrder(chart_, attempts_);

    addExitMenu();

    // The two defaults can be replaced through the setters, so that exporting and clearing also
    // work without a dialog on screen.
    chooseExport_ = [this] { return ExportFileDialog::choose(this); };
    confirmClear_ = [this](const QString &question) {
        QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), question,
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("message"));
        box.setTextFormat(Qt::PlainText);
        // Pressing Enter straight away must not remove anything.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };

    // Chosen before refresh(), so that the first test is shown at once, and before the connection
    // below, so that this choice does not draw it a second time. Without tests no row is current.
    if (!tests_.empty())
        summary_->setCurrentCell(0, 0);
    refresh();
    // Moving sideways within a row changes the current cell too. Only a new row means another
    // test; showing the same one again would read the store anew and send the table back to its
    // top.
    connect(summary_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous)
            showChosenTest();
    });
    connect(&book_, &ResultsBook::changed, this, &ResultsWindow::refresh);
    book_.tellOnce(this);
}

ResultsWindow::~ResultsWindow() = default;

// Gives an empty name when no row is current, which the table reports as -1.
QString ResultsWindow::chosenTest() const
{
    const int row = summary_->currentRow();
    return row >= 0 && row < static_cast<int>(tests_.size())
               ? tests_[static_cast<size_t>(row)].window
               : QString();
}

// Goes through the table's current cell, so the connection made in the constructor redraws the
// chart and the attempts just as a click does. Choosing the current row again redraws nothing.
void ResultsWindow::chooseTest(int row)
{
    summary_->setCurrentCell(row, 0);
}

// Reads every test's summary again and replaces the cells, then redraws the chosen test. The
// current row is not touched, so the student's choice outlasts a change in the book.
void ResultsWindow::refresh()
{
    ResultsStore &store = book_.store();
    qint64 attempts = 0;
    for (size_t row = 0; row < tests_.size(); ++row) {
        const TestSummary summary = store.summary(tests_[row].window);
        attempts += summary.attempts;
        const QStringList cells = {
            shownCaption(tests_, tests_[row].window), QString::number(summary.attempts),
            summary.last.isValid() ? summary.last.toString(timeFormat) : QStringLiteral("–"),
            ShownPercent(summary.medianMagnitudeError, numbers_),
            ShownPercent(summary.medianDirectionError, numbers_)};
        for (int column = 0; column < cells.size(); ++column) {
            // The table owns its items and deletes the one being replaced, so repeated refreshes
            // need no clean-up.
            auto *item = new QTableWidgetItem(cells[column]);
            if (column > 0)
                item->setTextAlignment(Qt::AlignCenter);
            summary_->setItem(static_cast<int>(row), column, item);
        }
    }
    const QString file = ShownPath(store.path());
    const bool open = store.open();
    // A store that is not open is reported as such first; whether it is read-only is asked only of
    // an open one.
    location_->setText(!open              ? tr("Your results cannot be kept in %1 now.").arg(file)
                       : store.readOnly() ? tr("Your results are read from %1, which may only be "
                                               "read: new checks cannot be kept there.")
                                                .arg(file)
                                          : tr("Your results are kept in %1").arg(file));
    location_->setAccessibleName(location_->text());
    // Counting every record again would read the whole index a second time.
    anyRecords_ = attempts > 0;
    // Both calls read anyRecords_, for the buttons and for the wording of the notice, so it has to
    // be set by now.
    enableButtons();
    showChosenTest();
}

void ResultsWindow::enableButtons()
{
    export_->setEnabled(anyRecords_ && !exporting());
    // Exporting only reads, so it is offered for a read-only store as well; clearing has to write.
    clear_->setEnabled(anyRecords_ && !exporting() && !book_.store().readOnly());
    keepFocusIn(summary_);
}

void ResultsWindow::showChosenTest()
{
    const QString test = chosenTest();
    const QString caption = shownCaption(tests_, test);
    const TestSummary summary = book_.store().summary(test);
    model_->show(test, summary.attempts);
    attempts_->fitToContents();
    attempts_->scrollToTop();
    attempts_->setAccessibleName(tr("Attempts of %1, newest first").arg(caption));

    // The trend of the first charted attempts takes in the ones just before them.
    std::vector<CheckRecord> read = book_.store().newest(test, chartedAttempts + trendSpan - 1);
    // The store gives the newest first, while the chart and its trend run from the oldest on.
    std::reverse(read.begin(), read.end());
    // The leading records that only feed the trend and are not charted themselves. Of 700 attempts
    // 500 + 5 - 1 = 504 are read, which leaves 4; of 30 all are read, and the smaller of the two
    // sizes keeps the subtraction at 0.
    const size_t history = read.size() - std::min<size_t>(read.size(), chartedAttempts);
    std::vector<AttemptErrors> errors;
    errors.reserve(read.size());
    for (const CheckRecord &record : read)
        errors.push_back(
            {AbsoluteError(record.magnitudeError), AbsoluteError(record.directionError)});
    // The number of the first charted attempt, counted from 1: with 700 attempts and 504 read it
    // is 700 - (504 - 4) + 1 = 201, and with 30 it is 30 - 30 + 1 = 1.
    const qint64 first = summary.attempts - static_cast<qint64>(read.size() - history) + 1;
    chart_->plot(caption, errors, history, first);

    const bool none = summary.attempts == 0;
    // anyRecords_ covers all the listed tests, so the first text appears only when none of them
    // has an attempt; the second is for a chosen test that alone is empty. The text is set even
    // while the label is hidden.
    noAttempts_->setText(
        !anyRecords_
            ? tr("You have no results yet.\n\nEach time you press Check Answer in a self test (the "
                 "Self Test menu), the check is kept here: your answer, its errors and the likely "
                 "mistake, so that you can see how you improve.")
            : tr("No attempts at %1 yet.\n\nEach time you press Check Answer in %1, the check is "
                 "kept here.")
                  .arg(caption));
    noAttempts_->setAccessibleName(noAttempts_->text());
    noAttempts_->setVisible(none);
    chart_->setVisible(!none);
    attempts_->setVisible(!none);
    keepFocusIn(summary_);
}

// Starts an export and returns; its progress and its end arrive by signals. Nothing happens while
// another export is tracked, when there is no chooser, or when the chooser gives an empty path.
void ResultsWindow::exportResults()
{
    if (exporting())
        return;
    const QString path = chooseExport_ ? chooseExport_() : QString();
    if (path.isEmpty())
        return;
    // The callback keeps its own copy of the captions, so that the job does not reach into the
    // window's members while it runs.
    const std::vector<SelfTestName> tests = tests_;
    auto *job = new ResultsExport(
        book_.store().path(), path,
        [tests](const QString &window) { return captionOf(tests, window); }, this);
    // From here until the finished handler clears it, exporting() is true, which keeps a second
    // export and the clearing out.
    exportJob_ = job;
    // With both ends of the range at 0 the bar only shows that work is under way, until the first
    // report gives it a scale.
    auto *progress = new QProgressDialog(tr("Exporting your results to\n%1").arg(ShownPath(path)),
                                         tr("Cancel"), 0, 0, this);
    progress->setObjectName(QStringLiteral("exportProgress"));
    progress->setWindowTitle(tr("Export Results"));
    // Reaching the maximum must neither close nor reset the dialog: the job's finished signal
    // decides when it goes.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    // Cancel only asks the job to stop. The clean-up still waits for finished, which says whether
    // it did.
    connect(progress, &QProgressDialog::canceled, job, &ResultsExport::stop);
    connect(job, &ResultsExport::progressed, progress, [progress](qint64 written, qint64 total) {
        // A total of 0 counts as 1, so that the division below is defined.
        const qint64 top = std::max<qint64>(total, 1);
        // The bar takes int while the counts have 64 bits, so progress is given in thousandths:
        // 250 of 2000 sets 250 * 1000 / 2000 = 125. Capping the count at the total keeps the value
        // within 1000.
        const auto scaled = [top](qint64 n) { return static_cast<int>(n * 1000 / top); };
        progress->setMaximum(1000);
        progress->setValue(scaled(std::min(written, top)));
    });
    connect(job, &ResultsExport::finished, this,
            [this, job, progress, path](const QString &failure, bool stopped) {
                // Out of sight before the message: it goes only when the message has closed.
                progress->hide();
                progress->deleteLater();
                // Deferred because the job is still sending the signal handled here, and its row
                // count is read below.
                job->deleteLater();
                // Cleared before exportEnded(), which enables the buttons again only if
                // exporting() is already false.
                exportJob_.clear();
                exportEnded(path, failure, stopped, job->written());
            });
    enableButtons();
    // Started last, with the signals connected, so that no report is missed.
    job->start();
}

// Tells one of three outcomes. A failure text goes first, even if the job was stopped as well;
// then a stop; otherwise success, with `rows` as the number written. The buttons are set before
// the message opens, so they are right behind it.
void ResultsWindow::exportEnded(const QString &path, const QString &failure, bool stopped,
                                qint64 rows)
{
    enableButtons();
    const QString shownPath = ShownPath(path);
    if (!failure.isEmpty()) {
        showMessage(this,
                    tr("Your results could not be written to\n%1\n\n%2").arg(shownPath, failure));
    } else if (stopped) {
        showMessage(this, tr("The export was stopped: nothing was written to\n%1").arg(shownPath));
    } else {
        const QFileInfo file(path);
        const QString folder = ShownPath(file.absolutePath());
        // A single row has a sentence of its own; 0 and larger counts share the other. The folder
        // is %2 in the first and %3 in the second, so the argument lists cannot be swapped.
        showMessage(
            this, rows == 1 ? tr("Your results were exported to %1: 1 row, one for each check, "
                                 "below a row of headings.\n\nIn the folder %2")
                                  .arg(ShownPath(file.fileName()), folder)
                            : tr("Your results were exported to %1: %2 rows, one for each check, "
                                 "below a row of headings.\n\nIn the folder %3")
                                  .arg(ShownPath(file.fileName()), QString::number(rows), folder));
    }
}

void ResultsWindow::clearResults()
{
    // Asked of the store itself, because the summary table adds up only the tests it lists, while
    // the question speaks of all recorded checks.
    const qint64 records = book_.store().count();
    if (records == 0)
        return;
    const QString file = ShownPath(book_.store().path());
    const QString question =
        records == 1 ? tr("Clear your results? All 1 recorded check will be removed from\n%1\n\n"
                          "This cannot be undone.")
                           .arg(file)
                     : tr("Clear your results? All %1 recorded checks will be removed from\n%2\n\n"
                          "This cannot be undone.")
                           .arg(QString::number(records), file);
    // A missing confirmer counts as a No, so nothing is cleared without an answer.
    if (!confirmClear_ || !confirmClear_(question))
        return;
    // Only a successful clearing is announced. Redrawing is left to the book's change signal,
    // which refresh() is connected to.
    if (book_.store().clear())
        book_.notifyChanged();
    book_.tellOnce(this);
}

} // namespace quorvane
