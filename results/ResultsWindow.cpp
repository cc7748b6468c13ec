#include "results/ResultsWindow.h"

#include "results/ExportFileDialog.h"
#include "results/ResultsBook.h"
#include "results/ResultsExport.h"
#include "runtime/stage/Messages.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Errors further out than this are shown only as beyond it: the figure of a wild answer is all
// digits and would crowd out the rest.
constexpr double shownErrorLimit = 1000;

std::optional<QString> beyondLimit(double error)
{
    if (error > shownErrorLimit)
        return QStringLiteral("> 1000 %");
    if (error < -shownErrorLimit)
        return QStringLiteral("< -1000 %");
    return std::nullopt;
}

QString percent(const std::optional<double> &value)
{
    if (!value)
        return QStringLiteral("–");
    return beyondLimit(*value).value_or(QString::number(*value, 'g', 6));
}

// The same with its percent sign, for a sentence.
QString percentWithSign(const std::optional<double> &value)
{
    return value && beyondLimit(*value) ? percent(value) : percent(value) + QStringLiteral(" %");
}

// A stored error as the table of attempts shows it.
QString shownError(const QString &stored)
{
    bool ok = false;
    const double error = stored.trimmed().toDouble(&ok);
    return ok ? beyondLimit(error).value_or(stored) : stored;
}

QString captionOf(const std::vector<SelfTestName> &tests, const QString &window)
{
    for (const SelfTestName &test : tests) {
        if (test.window == window)
            return test.caption;
    }
    return window;
}

} // namespace

// A self test's attempts, newest first, read from the store a page at a time as the table is
// scrolled, so a long history opens at once.
class AttemptsModel final : public QAbstractTableModel
{
public:
    static constexpr int page = 200;

    explicit AttemptsModel(ResultsStore &store, QObject *parent)
        : QAbstractTableModel(parent), store_(store)
    {}

    void show(const QString &test, qint64 total)
    {
        beginResetModel();
        test_ = test;
        total_ = total;
        rows_ = store_.newest(test, page);
        endResetModel();
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(headings().size());
    }
    bool canFetchMore(const QModelIndex &parent) const override
    {
        return !parent.isValid() && static_cast<qint64>(rows_.size()) < total_;
    }
    void fetchMore(const QModelIndex &parent) override
    {
        if (parent.isValid())
            return;
        std::vector<CheckRecord> more =
            store_.newest(test_, page, static_cast<qint64>(rows_.size()));
        if (more.empty()) {
            total_ = static_cast<qint64>(rows_.size());
            return;
        }
        const int first = static_cast<int>(rows_.size());
        beginInsertRows({}, first, first + static_cast<int>(more.size()) - 1);
        std::move(more.begin(), more.end(), std::back_inserter(rows_));
        endInsertRows();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        const CheckRecord &record = rows_[static_cast<size_t>(index.row())];
        switch (index.column()) {
        case 0:
            return record.time.toString(timeFormat);
        case 1:
            return record.givenMagnitudes;
        case 2:
            return record.givenDirections;
        case 3:
            return record.typedMagnitude;
        case 4:
            return record.typedDirection;
        case 5:
            return record.answerMagnitude;
        case 6:
            return record.answerDirection;
        case 7:
            return shownError(record.magnitudeError);
        case 8:
            return shownError(record.directionError);
        case 9:
            return record.mistake;
        case 10:
            return record.login;
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Vertical)
            return QString::number(total_ - section); // the attempt's number
        return headings().value(section);
    }

private:
    static QStringList headings()
    {
        return {QStringLiteral("Time"),
                QStringLiteral("Magnitudes given"),
                QStringLiteral("Directions given"),
                QStringLiteral("Magnitude typed"),
                QStringLiteral("Direction typed"),
                QStringLiteral("Magnitude answer"),
                QStringLiteral("Direction answer"),
                QStringLiteral("Magnitude error %"),
                QStringLiteral("Direction error %"),
                QStringLiteral("Likely mistake"),
                QStringLiteral("Login")};
    }

    ResultsStore &store_;
    QString test_;
    qint64 total_ = 0;
    std::vector<CheckRecord> rows_;
};

ResultsWindow::ResultsWindow(ResultsBook &book, std::vector<SelfTestName> tests, QWidget *parent)
    : QWidget(parent), book_(book), tests_(std::move(tests))
{
    setObjectName(QStringLiteral("frmResults"));
    setWindowTitle(QStringLiteral("My Results"));
    setAttribute(Qt::WA_DeleteOnClose);

    summary_ = new QTableWidget(static_cast<int>(tests_.size()), 5, this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setAccessibleName(QStringLiteral("Results of each self test"));
    summary_->setHorizontalHeaderLabels({QStringLiteral("Self test"), QStringLiteral("Attempts"),
                                         QStringLiteral("Last attempt"),
                                         QStringLiteral("Median magnitude error %\n(last five)"),
                                         QStringLiteral("Median direction error %\n(last five)")});
    summary_->verticalHeader()->hide();
    summary_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    summary_->setSelectionBehavior(QAbstractItemView::SelectRows);
    summary_->setSelectionMode(QAbstractItemView::SingleSelection);
    summary_->setTabKeyNavigation(false);
    summary_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    summary_->horizontalHeader()->setStretchLastSection(true);
    summary_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    summary_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summary_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summary_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    export_ = new QPushButton(QStringLiteral("Export…"), this);
    export_->setObjectName(QStringLiteral("cmdExport"));
    export_->setAccessibleDescription(
        QStringLiteral("Writes every recorded check to a CSV file for a spreadsheet"));
    clear_ = new QPushButton(QStringLiteral("Clear results…"), this);
    clear_->setObjectName(QStringLiteral("cmdClear"));
    clear_->setAccessibleDescription(QStringLiteral("Removes every recorded check, after asking"));
    connect(export_, &QPushButton::clicked, this, &ResultsWindow::exportResults);
    connect(clear_, &QPushButton::clicked, this, &ResultsWindow::clearResults);

    auto *chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart_ = new QChartView(chart, this);
    chart_->setObjectName(QStringLiteral("chart"));
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setFocusPolicy(Qt::StrongFocus);
    chart_->setMinimumHeight(180);

    model_ = new AttemptsModel(book_.store(), this);
    attempts_ = new QTableView(this);
    attempts_->setObjectName(QStringLiteral("attempts"));
    attempts_->setModel(model_);
    attempts_->setTabKeyNavigation(false);
    attempts_->setSelectionBehavior(QAbstractItemView::SelectRows);
    attempts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    attempts_->setWordWrap(false);
    attempts_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    attempts_->horizontalHeader()->setStretchLastSection(true);
    attempts_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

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
    layout->addWidget(chart_, 1);
    layout->addWidget(attempts_, 1);
    layout->addWidget(location_);

    setTabOrder(summary_, export_);
    setTabOrder(export_, clear_);
    setTabOrder(clear_, chart_);
    setTabOrder(chart_, attempts_);

    auto *exit = new QAction(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &ResultsWindow::exitRequested);
    menuActions_.append(exit);

    chooseExport_ = [this] { return ExportFileDialog::choose(this); };
    confirmClear_ = [this](const QString &question) {
        QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), question,
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("message"));
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };

    if (!tests_.empty())
        summary_->setCurrentCell(0, 0);
    refresh();
    connect(summary_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous)
            showChosenTest();
    });
    connect(&book_, &ResultsBook::changed, this, &ResultsWindow::refresh);
    book_.tellOnce(this);
}

ResultsWindow::~ResultsWindow() = default;

QString ResultsWindow::chosenTest() const
{
    const int row = summary_->currentRow();
    return row >= 0 && row < static_cast<int>(tests_.size())
               ? tests_[static_cast<size_t>(row)].window
               : QString();
}

void ResultsWindow::chooseTest(int row)
{
    summary_->setCurrentCell(row, 0);
}

void ResultsWindow::refresh()
{
    ResultsStore &store = book_.store();
    qint64 attempts = 0;
    for (size_t row = 0; row < tests_.size(); ++row) {
        const TestSummary summary = store.summary(tests_[row].window);
        attempts += summary.attempts;
        const QStringList cells = {
            tests_[row].caption, QString::number(summary.attempts),
            summary.last.isValid() ? summary.last.toString(timeFormat) : QStringLiteral("–"),
            percent(summary.medianMagnitudeError), percent(summary.medianDirectionError)};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (column > 0)
                item->setTextAlignment(Qt::AlignCenter);
            summary_->setItem(static_cast<int>(row), column, item);
        }
    }
    const QString file = QDir::toNativeSeparators(store.path());
    const bool open = store.open();
    location_->setText(!open ? QStringLiteral("Your results cannot be kept in %1 now.").arg(file)
                       : store.readOnly()
                           ? QStringLiteral("Your results are read from %1, which may only be "
                                            "read: new checks cannot be kept there.")
                                 .arg(file)
                           : QStringLiteral("Your results are kept in %1").arg(file));
    location_->setAccessibleName(location_->text());
    // Counting every record again would read the whole index a second time.
    anyRecords_ = attempts > 0;
    enableButtons();
    showChosenTest();
}

void ResultsWindow::enableButtons()
{
    export_->setEnabled(anyRecords_ && !exporting());
    clear_->setEnabled(anyRecords_ && !exporting() && !book_.store().readOnly());
}

void ResultsWindow::showChosenTest()
{
    const QString test = chosenTest();
    const QString caption = captionOf(tests_, test);
    const TestSummary summary = book_.store().summary(test);
    model_->show(test, summary.attempts);
    attempts_->resizeColumnsToContents();
    attempts_->scrollToTop();
    attempts_->setAccessibleName(QStringLiteral("Attempts of %1, newest first").arg(caption));

    std::vector<CheckRecord> charted = book_.store().newest(test, chartedAttempts);
    std::reverse(charted.begin(), charted.end());
    const qint64 first = summary.attempts - static_cast<qint64>(charted.size()) + 1;

    QChart *chart = chart_->chart();
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes())
        chart->removeAxis(axis);
    chart->setTitle(QStringLiteral("%1: absolute percent error over the attempts").arg(caption));
    auto *magnitude = new QLineSeries(chart);
    magnitude->setName(QStringLiteral("Magnitude"));
    auto *direction = new QLineSeries(chart);
    direction->setName(QStringLiteral("Direction"));
    QStringList figures;
    double highest = 0;
    // Errors beyond the shown limit are drawn at it, so the axis keeps readable figures.
    const auto chartedAt = [](double error) { return std::min(error, shownErrorLimit); };
    qint64 number = first;
    for (const CheckRecord &record : charted) {
        const auto mag = AbsoluteError(record.magnitudeError);
        const auto dir = AbsoluteError(record.directionError);
        if (mag)
            magnitude->append(static_cast<double>(number), chartedAt(*mag));
        if (dir)
            direction->append(static_cast<double>(number), chartedAt(*dir));
        highest = std::max({highest, chartedAt(mag.value_or(0)), chartedAt(dir.value_or(0))});
        figures.append(QStringLiteral("attempt %1: magnitude %2, direction %3")
                           .arg(number)
                           .arg(percentWithSign(mag), percentWithSign(dir)));
        ++number;
    }
    const bool few = charted.size() <= 20;
    magnitude->setPointsVisible(few);
    direction->setPointsVisible(few);
    chart->addSeries(magnitude);
    chart->addSeries(direction);
    auto *attemptsAxis = new QValueAxis(chart);
    attemptsAxis->setTitleText(QStringLiteral("Attempt"));
    attemptsAxis->setLabelFormat(QStringLiteral("%d"));
    const double low = static_cast<double>(std::max<qint64>(first, 1));
    const double high = static_cast<double>(std::max<qint64>(summary.attempts, 1));
    attemptsAxis->setRange(low - 0.5, high + 0.5);
    // Ticks on whole attempts only, at most about ten of them.
    double step = 1;
    while ((high - low) / step > 10)
        step *= (QString::number(step).startsWith(QLatin1Char('2')) ? 2.5 : 2);
    attemptsAxis->setTickType(QValueAxis::TicksDynamic);
    attemptsAxis->setTickAnchor(low);
    attemptsAxis->setTickInterval(step);
    auto *errorAxis = new QValueAxis(chart);
    errorAxis->setTitleText(QStringLiteral("|% error|"));
    errorAxis->setRange(0, std::max(10.0, highest * 1.1));
    errorAxis->applyNiceNumbers();
    chart->addAxis(attemptsAxis, Qt::AlignBottom);
    chart->addAxis(errorAxis, Qt::AlignLeft);
    for (QLineSeries *series : {magnitude, direction}) {
        series->attachAxis(attemptsAxis);
        series->attachAxis(errorAxis);
    }

    chart_->setAccessibleName(
        QStringLiteral("Chart of the absolute percent errors of %1").arg(caption));
    chart_->setAccessibleDescription(charted.empty()
                                         ? QStringLiteral("No attempts yet.")
                                         : QStringLiteral("Attempts %1 to %2. %3.")
                                               .arg(first)
                                               .arg(summary.attempts)
                                               .arg(figures.join(QStringLiteral("; "))));
}

void ResultsWindow::exportResults()
{
    if (exporting())
        return;
    const QString path = chooseExport_ ? chooseExport_() : QString();
    if (path.isEmpty())
        return;
    const std::vector<SelfTestName> tests = tests_;
    auto *job = new ResultsExport(
        book_.store().path(), path,
        [tests](const QString &window) { return captionOf(tests, window); }, this);
    exportJob_ = job;
    auto *progress = new QProgressDialog(
        QStringLiteral("Exporting your results to\n%1").arg(QDir::toNativeSeparators(path)),
        QStringLiteral("Cancel"), 0, 0, this);
    progress->setObjectName(QStringLiteral("exportProgress"));
    progress->setWindowTitle(QStringLiteral("Export Results"));
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    connect(progress, &QProgressDialog::canceled, job, &ResultsExport::stop);
    connect(job, &ResultsExport::progressed, progress, [progress](qint64 written, qint64 total) {
        const qint64 top = std::max<qint64>(total, 1);
        const auto scaled = [top](qint64 n) { return static_cast<int>(n * 1000 / top); };
        progress->setMaximum(1000);
        progress->setValue(scaled(std::min(written, top)));
    });
    connect(job, &ResultsExport::finished, this,
            [this, job, progress, path](const QString &failure) {
                progress->deleteLater();
                job->deleteLater();
                exportJob_.clear();
                exportEnded(path, failure);
            });
    enableButtons();
    job->start();
}

void ResultsWindow::exportEnded(const QString &path, const QString &failure)
{
    enableButtons();
    if (!failure.isEmpty())
        showMessage(this, QStringLiteral("Your results could not be written to\n%1\n\n%2")
                              .arg(QDir::toNativeSeparators(path), failure));
}

void ResultsWindow::clearResults()
{
    const qint64 records = book_.store().count();
    if (records == 0)
        return;
    const QString question =
        QStringLiteral("Clear your results? All %1 recorded %2 will be removed from\n%3\n\nThis "
                       "cannot be undone.")
            .arg(records)
            .arg(records == 1 ? QStringLiteral("check") : QStringLiteral("checks"))
            .arg(QDir::toNativeSeparators(book_.store().path()));
    if (!confirmClear_ || !confirmClear_(question))
        return;
    if (book_.store().clear())
        book_.notifyChanged();
    book_.tellOnce(this);
}

} // namespace quorvane
