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

    static constexpr int lines = 3;
    static constexpr int measure = 80; // characters a line, at the most

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList linesWithin(int width) const;
    int textWidth() const;
};

} // namespace quorvane
