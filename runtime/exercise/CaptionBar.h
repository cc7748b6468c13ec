#pragma once

#include <QLabel>
#include <QSizeF>
#include <QStringList>

namespace quorvane {

// The strip under a stage that shows what the narration is saying. Its text is as large as a
// maximised lesson's, in every window, and keeps to a readable measure; its
// height depends on the window's size alone, and its place is kept while no clip plays, so the
// stage never moves when a caption comes or goes.
class CaptionBar final : public QLabel
{
    Q_OBJECT
public:
    explicit CaptionBar(QWidget *parent = nullptr);

    // Sizes the text and the strip for a window of `windowSize` whose stage is laid out in
    // `designTwips`.
    void fitWindow(QSize windowSize, QSizeF designTwips);

    // The caption as it is shown, line by line. The countdown at its end, "(24 s)", is never
    // broken across lines.
    QStringList shownLines() const;

    // A line above the captions that says for the rest of the window's life why no narration is
    // heard. The strip then stays in sight between clips, one line taller.
    void setNotice(const QString &text);
    QString notice() const { return notice_; }

    // The strip's width follows its window, never the other way round: the side margins that
    // keep a line to its measure must not hold a window at a width it once had.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    void setVisible(bool visible) override;

    static constexpr int lines = 3;
    static constexpr int measure = 80; // characters a line, at the most

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList linesWithin(int width) const;
    int textWidth() const;
    QRect captionArea() const;

    QString notice_;
    QSize windowSize_;
    QSizeF designTwips_;
};

} // namespace quorvane
