#pragma once

#include <QLabel>
#include <vector>

namespace quorvane {

// A cell of a table, given by the rules around it: the layout coordinates (twips) of the rule,
// or frame edge, on each of its four sides.
struct TextCell
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// A label whose text is kept exactly as the program sets it (CR LF line breaks, leading and
// trailing spaces); it shows CR LF as a line break.
//
// On a stage the label paints only its face: the stage paints its text above the drawn lines,
// so an arrow never crosses a figure out. A label given cells (a table's column) shows each of
// its paragraphs, the parts between blank lines, centred in its own cell.
class StageLabel : public QLabel
{
    Q_OBJECT
public:
    // Text from the program's files is shown as it is, never read as markup.
    explicit StageLabel(QWidget *parent = nullptr) : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
    }

    void setCaption(const QString &caption);
    const QString &caption() const { return caption_; }

    void setTextPaintedByStage(bool byStage) { textPaintedByStage_ = byStage; }
    bool textPaintedByStage() const { return textPaintedByStage_; }

    void setCells(std::vector<TextCell> cells) { cells_ = std::move(cells); }
    const std::vector<TextCell> &cells() const { return cells_; }
    // The shown text's paragraphs, one for each cell, their lines without the spaces that
    // pushed them into place.
    std::vector<QStringList> paragraphs() const;

signals:
    void captionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
    std::vector<TextCell> cells_;
    bool textPaintedByStage_ = false;
};

} // namespace quorvane
