#include "runtime/stage/CaptionBar.h"

#include "runtime/stage/Twips.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

// Eleven points of the layout, within sizes that stay easy to read on any classroom screen.
constexpr double captionTwips = 220;
constexpr int smallestPixels = 14;
constexpr int largestPixels = 30;

} // namespace

CaptionBar::CaptionBar(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("caption"));
    setAccessibleName(QStringLiteral("Narration caption"));
    // The scripts are the program's files: shown as they are, never read as markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    look.setColor(QPalette::WindowText, colours::white);
    setPalette(look);
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

void CaptionBar::fitWindow(QSize windowSize, QSizeF designTwips)
{
    const double scale = std::min(windowSize.width() / designTwips.width(),
                                  windowSize.height() / designTwips.height());
    QFont look(QStringLiteral("MS Sans Serif"));
    look.setPixelSize(
        std::clamp(int(std::lround(captionTwips * scale)), smallestPixels, largestPixels));
    const QFontMetrics metrics(look);
    const int gap = std::max(4, metrics.lineSpacing() / 3);
    const int textWidth =
        std::min(windowSize.width() - 2 * gap, measure * metrics.averageCharWidth());
    const int side = std::max(gap, (windowSize.width() - textWidth) / 2);
    setFont(look);
    setContentsMargins(side, gap, side, gap);
    setFixedHeight(lines * metrics.lineSpacing() + 2 * gap);
}

} // namespace quorvane
