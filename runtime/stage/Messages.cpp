#include "runtime/stage/Messages.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace quorvane {

void showMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("message"));
    // A message may quote a data file: its text is shown as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace quorvane
