#pragma once

#include "runtime/core/CheckRecord.h"

#include <QString>
#include <QtPlugin>
#include <memory>
#include <vector>

class QWidget;

namespace quorvane {

class ChildWindow;

// A self test as the "Self Test" menu names it: window name and caption.
struct SelfTestName
{
    QString window;
    QString caption;
};

// Where graded checks are kept, and the window that shows them to the student.
class ResultsLog
{
public:
    virtual ~ResultsLog() = default;
    // Appends a graded check. A failure is told (once) over `window`, without waiting for the
    // student: a check runs on, it never stops for a message.
    virtual void record(const CheckRecord &record, QWidget *window) = 0;
    // The "My Results" window for these self tests, without a parent, or none when results
    // cannot be shown (the student has then been told why, over `window`). It emits
    // exitRequested() when the student leaves it; the caller owns it.
    virtual ChildWindow *makeWindow(const std::vector<SelfTestName> &tests, QWidget *window) = 0;
};

// The entry point of the results module, which the program loads when results are first needed:
// the database and chart libraries then stay out of its start.
class ResultsModule
{
public:
    virtual ~ResultsModule() = default;
    virtual std::unique_ptr<ResultsLog> open(const QString &path) = 0;
};

} // namespace quorvane

#define QUORVANE_RESULTS_MODULE_IID "example.tolvenbrook.Quorvane.ResultsModule/1"
Q_DECLARE_INTERFACE(quorvane::ResultsModule, QUORVANE_RESULTS_MODULE_IID)
