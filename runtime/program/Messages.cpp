#include "runtime/program/Messages.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <memory>

namespace quorvane {

namespace {

QMessageBox *makeMessage(QWidget *parent, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                                text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("message"));
    // A message may quote a data file: its text is shown as it is, never read as markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

} // namespace

void showMessage(QWidget *parent, const QString &text)
{
    const std::unique_ptr<QMessageBox> box(makeMessage(parent, text));
    box->exec();
}

void openMessage(QWidget *parent, const QString &text)
{
    QMessageBox *box = makeMessage(parent, text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace quorvane
