#include "runtime/canvas/StageLabel.h"

namespace quorvane {

void StageLabel::setCaption(const QString &caption)
{
    QStringList lines = caption.split(QStringLiteral("\r\n"));
    // Centred text is centred on what can be seen: a leading space would push it aside.
    if (alignment() & Qt::AlignHCenter) {
        for (QString &line : lines)
            line = line.trimmed();
    }
    const QString shown = lines.join(QLatin1Char('\n'));
    // The same words again change nothing on the screen: no refit, no repaint.
    if (caption == caption_ && shown == text())
        return;
    caption_ = caption;
    if (textPaintedByStage_) {
        // Only the face is the label's own, and new words leave it as it was: the stage repaints
        // the text where it changed, rather than the label's whole box on every change.
        const bool updatesWereOff = testAttribute(Qt::WA_UpdatesDisabled);
        setAttribute(Qt::WA_UpdatesDisabled, true);
        setText(shown);
        setAttribute(Qt::WA_UpdatesDisabled, updatesWereOff);
    } else {
        setText(shown);
    }
    emit captionChanged();
}

std::vector<QStringList> StageLabel::paragraphs() const
{
    std::vector<QStringList> found;
    for (const QString &paragraph : text().split(QStringLiteral("\n\n"))) {
        QStringList lines = paragraph.split(QLatin1Char('\n'));
        for (QString &line : lines)
            line = line.trimmed();
        found.push_back(lines);
    }
    return found;
}

void StageLabel::paintEvent(QPaintEvent *event)
{
    // The face is filled before this is called; the stage paints the text.
    if (!textPaintedByStage_)
        QLabel::paintEvent(event);
}

} // namespace quorvane
