#include "results/ResultsBook.h"

#include "results/ResultsWindow.h"
#include "runtime/program/Messages.h"

namespace quorvane {

ResultsBook::ResultsBook(const QString &path, ResultsStore::Options options, QObject *parent)
    : QObject(parent), store_(path, options)
{}

void ResultsBook::record(const CheckRecord &record, QWidget *window)
{
    if (store_.append(record))
        emit changed();
    tellOnce(window);
}

ChildWindow *ResultsBook::makeWindow(const std::vector<SelfTestName> &tests, QWidget *)
{
    // The student's language is in force as the application's locale when the window opens.
    return new ResultsWindow(*this, tests, QLocale());
}

void ResultsBook::tellOnce(QWidget *window)
{
    if (told_ || store_.problem().isEmpty())
        return;
    told_ = true;
    openMessage(window, store_.problem());
}

} // namespace quorvane
