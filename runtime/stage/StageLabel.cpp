#include "runtime/stage/StageLabel.h"

namespace quorvane {

void StageLabel::setCaption(const QString &caption)
{
    caption_ = caption;
    QString shown = caption;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setText(shown);
}

} // namespace quorvane
