#include "shell/WebLink.h"

#include "runtime/canvas/Stage.h"
#include "shell/ProgramInfo.h"

#include <QDesktopServices>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>
#include <cmath>

namespace quorvane {

namespace {

// The text's extent in twips at the reference scale, where the stage gives a font of `points`
// a pixel size of points * 20 / 15.
QSizeF textExtentTwips(const QString &text, const FontSpec &face)
{
    const QFontMetricsF metrics(stageFont(face, 1.0 / referenceTwipsPerPixel));
    // Two pixels to spare: at other scales the pixel size is rounded differently.
    const double spare = 2;
    return {(metrics.horizontalAdvance(text) + spare) * referenceTwipsPerPixel,
            (metrics.height() + spare) * referenceTwipsPerPixel};
}

} // namespace

LinkLabel::LinkLabel(const QString &name, const QString &address, QWidget *parent)
    : QLabel(address, parent), address_(address)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("Web address"));
    setAccessibleDescription(tr("Opens %1 in the web browser").arg(address));
    QPalette look = palette();
    look.setColor(QPalette::WindowText, colours::blue);
    setPalette(look);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release on the label, as with a button.
    const bool clicked = pressed_ && event->button() == Qt::LeftButton &&
                         rect().contains(event->position().toPoint());
    pressed_ = false;
    if (clicked)
        openWebAddress(address_);
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        openWebAddress(address_);
        return;
    }
    QLabel::keyPressEvent(event);
}

bool isWebAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() &&
           (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) &&
           !url.host().isEmpty();
}

void openWebAddress(const QString &address)
{
    if (!isWebAddress(address))
        return;
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

LinkLabel *addMakerLink(Stage &stage, QPointF topLeft, FontSpec font)
{
    font.underline = true;
    const QString address = makerAddress();
    const QSizeF extent = textExtentTwips(address, font);
    auto *link = new LinkLabel(QStringLiteral("lblLink"), address, &stage);
    stage.place(link, {topLeft.x(), topLeft.y(), extent.width(), extent.height()}, font);
    return link;
}

} // namespace quorvane
