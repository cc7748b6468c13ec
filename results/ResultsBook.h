#pragma once

#include "results/ResultsStore.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace quorvane {

// The program's one results store, and the student's word about it: what goes wrong with the
// file is told once in a run, in a message that names the file, and never stops a self test.
class ResultsBook final : public QObject
{
    Q_OBJECT
public:
    explicit ResultsBook(const QString &path, ResultsStore::Options options = {},
                         QObject *parent = nullptr);

    ResultsStore &store() { return store_; }
    // Appends a graded check. A failure is told (once) over `window`, without waiting for the
    // student: a check runs on, it never stops for a message.
    void record(const CheckRecord &record, QWidget *window);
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
