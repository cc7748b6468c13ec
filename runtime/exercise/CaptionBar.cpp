#include "runtime/exercise/CaptionBar.h"

#include "runtime/canvas/PlainToolTip.h"
#include "runtime/canvas/Twips.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

// Eleven points of the layout, within sizes that stay easy to read on any classroom screen.
constexpr double captionTwips = 220;
constexpr int smallestPixels = 14;
constexpr int largestPixels = 30;
// The stage of most lessons and self tests.
constexpr QSizeF lessonTwips{11880, 7785};

// The countdown keeps its figure and its unit together.
QString unbreakableCountdown(QString text)
{
    static const QRegularExpression countdown(QStringLiteral("\\((\\d+) s\\)$"));
    text.replace(countdown, QStringLiteral("(\\1") + QChar(0x00A0) + QStringLiteral("s)"));
    return text;
}

} // namespace

CaptionBar::CaptionBar(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("caption"));
    setAccessibleName(tr("Narration caption"));
    // The scripts are the program's files: shown as they are, never read as markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    look.setColor(QPalette::WindowText, colours::white);
    setPalette(look);
    keepToolTipPlain(*this);
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

void CaptionBar::fitWindow(QSize windowSize, QSizeF designTwips)
{
    const auto scaleFor = [](QSizeF area, QSizeF design) {
        return std::min(area.width() / design.width(), area.height() / design.height());
    };
    // A restored window reads like a maximised lesson: the text is sized for a lesson's stage
    // filling the main window, or for this stage where that is larger.
    const double scale =
        std::max(scaleFor(windowSize, designTwips), scaleFor(window()->size(), lessonTwips));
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
    const int noticeLines = notice_.isEmpty() ? 0 : 1;
    setFixedHeight((lines + noticeLines) * metrics.lineSpacing() + 2 * gap);
    windowSize_ = windowSize;
    designTwips_ = designTwips;
}

QSize CaptionBar::minimumSizeHint() const
{
    return {0, height()};
}

QSize CaptionBar::sizeHint() const
{
    return {0, height()};
}

void CaptionBar::setNotice(const QString &text)
{
    notice_ = text;
    setAccessibleDescription(text);
    setToolTip(text);
    if (windowSize_.isValid())
        fitWindow(windowSize_, designTwips_);
    setVisible(true);
    update();
}

void CaptionBar::setVisible(bool visible)
{
    QLabel::setVisible(visible || !notice_.isEmpty());
}

QRect CaptionBar::captionArea() const
{
    // The notice has the strip's first line; the captions keep the lines under it.
    QRect area = contentsRect();
    if (!notice_.isEmpty())
        area.setTop(area.top() + QFontMetrics(font()).lineSpacing());
    return area;
}

QStringList CaptionBar::linesWithin(int width) const
{
    const QString shown = unbreakableCountdown(text());
    QStringList result;
    for (const QString &paragraph : shown.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            result.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
    }
    return result;
}

int CaptionBar::textWidth() const
{
    // The strip's width is a guess at 80 characters; where the words run wider, it narrows
    // until no line holds more.
    int width = std::max(1, contentsRect().width());
    for (QStringList shown = linesWithin(width);
         width > 40 && std::any_of(shown.begin(), shown.end(),
                                   [](const QString &line) { return line.size() > measure; });
         shown = linesWithin(width))
        width -= std::max(1, width / 20);
    return width;
}

QStringList CaptionBar::shownLines() const
{
    return linesWithin(textWidth());
}

void CaptionBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QStringList shown = shownLines();
    const QFontMetrics metrics(font());
    if (!notice_.isEmpty()) {
        // Shortened in the middle where it must be: the reason and the file come at its end.
        const QRect line(contentsRect().left(), contentsRect().top(), contentsRect().width(),
                         metrics.lineSpacing());
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop,
                         metrics.elidedText(notice_, Qt::ElideMiddle, line.width()));
    }
    const QRect area = captionArea();
    int y = area.top() + (area.height() - int(shown.size()) * metrics.lineSpacing()) / 2;
    for (const QString &line : shown) {
        painter.drawText(QRect(rect().left(), y, rect().width(), metrics.lineSpacing()),
                         Qt::AlignHCenter | Qt::AlignTop, line);
        y += metrics.lineSpacing();
    }
}

} // namespace quorvane
