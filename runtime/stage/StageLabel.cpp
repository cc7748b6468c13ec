#include "runtime/stage/StageLabel.h"

namespace quorvane {

void StageLabel::setCaption(const QString &caption)
{
    caption_ = caption;
    QStringList lines = caption.split(QStringLiteral("\r\n"));
    // Centred text is centred on what can be seen: a leading space would push it aside.
    if (alignment() & Qt::AlignHCenter) {
        for (QString &line : lines)
            line = line.trimmed();
    }
    setText(lines.join(QLatin1Char('\n')));
    emit captionChanged();
}

} // namespace quorvane
