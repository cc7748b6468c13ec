#include "results/ResultsBook.h"

#include <QGuiApplication>
#include <QMessageBox>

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

void ResultsBook::tellOnce(QWidget *window)
{
    if (told_ || store_.problem().isEmpty())
        return;
    told_ = true;
    // Opened, not executed: no event loop of its own inside a running check.
    auto *box = new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                                store_.problem(), QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("message"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace quorvane
