#include "runtime/stage/Messages.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace quorvane {

void showMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("message"));
    box.exec();
}

} // namespace quorvane
