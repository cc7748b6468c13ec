#pragma once

#include "runtime/core/NumberRules.h"
#include "runtime/program/ChildWindow.h"
#include "runtime/program/ResultsLog.h"

#include <QLocale>
#include <QPointer>
#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace quorvane {

class AttemptsModel;
class AttemptsTable;
class ErrorChart;
class ResultsBook;
class ResultsExport;

// "My Results": for each self test the attempts, the last one's date and the medians of the
// last five errors; a chart of the chosen test's errors over its attempts (the last 500 at most)
// with the same figures as text for a screen reader; its attempts, newest first; where the file
// is; and the teacher's export and the clearing of all results. The export runs beside the
// window, with its progress shown and a way to stop it.
class ResultsWindow final : public ChildWindow
{
    Q_OBJECT
public:
    static constexpr int chartedAttempts = 500;

    // The tests' captions as the menu's source names them: the window shows them in the student's
    // language and the export writes them as they are. Figures follow `locale`, the student's
    // language when the window opens.
    ResultsWindow(ResultsBook &book, std::vector<SelfTestName> tests,
                  const QLocale &locale = QLocale::c(), QWidget *parent = nullptr);
    ~ResultsWindow() override;

    QSize sizeHint() const override { return {1000, 700}; }

    // Where the export goes: by default ExportFileDialog; empty for none.
    void setExportChooser(std::function<QString()> choose) { chooseExport_ = std::move(choose); }
    // Whether to clear, given the question; by default a message box that asks.
    void setClearConfirmer(std::function<bool(const QString &)> confirm)
    {
        confirmClear_ = std::move(confirm);
    }
    // The self test shown in the chart and the table.
    QString chosenTest() const;
    void chooseTest(int row);
    // Whether an export is under way.
    bool exporting() const { return !exportJob_.isNull(); }

private:
    void refresh();
    void enableButtons();
    void showChosenTest();
    void exportResults();
    void exportEnded(const QString &path, const QString &failure, bool stopped, qint64 rows);
    void clearResults();

    ResultsBook &book_;
    std::vector<SelfTestName> tests_;
    NumberConvention numbers_;
    QTableWidget *summary_ = nullptr;
    ErrorChart *chart_ = nullptr;
    AttemptsTable *attempts_ = nullptr;
    QLabel *noAttempts_ = nullptr;
    AttemptsModel *model_ = nullptr;
    QLabel *location_ = nullptr;
    QPushButton *export_ = nullptr;
    QPushButton *clear_ = nullptr;
    QPointer<ResultsExport> exportJob_;
    bool anyRecords_ = false;
    std::function<QString()> chooseExport_;
    std::function<bool(const QString &)> confirmClear_;
};

} // namespace quorvane
