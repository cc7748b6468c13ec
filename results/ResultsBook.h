#pragma once

#include "results/ResultsStore.h"
#include "runtime/program/ResultsLog.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace quorvane {

// The program's one results store, and the student's word about it: what goes wrong with the
// file is told once in a run, in a message that names the file, and never stops a self test.
class ResultsBook final : public QObject, public ResultsLog
{
    Q_OBJECT
public:
    explicit ResultsBook(const QString &path, ResultsStore::Options options = {},
                         QObject *parent = nullptr);

    ResultsStore &store() { return store_; }
    void record(const CheckRecord &record, QWidget *window) override;
    ChildWindow *makeWindow(const std::vector<SelfTestName> &tests, QWidget *window) override;
    // Tells the student of the store's problem, if there is one and it has not been told yet.
    void tellOnce(QWidget *window);
    // The records changed (one added, all cleared).
    void notifyChanged() { emit changed(); }

signals:
    void changed();

private:
    ResultsStore store_;
    bool told_ = false;
};

} // namespace quorvane
