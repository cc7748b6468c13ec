#pragma once

#include <QLabel>

namespace quorvane {

// A label whose text is kept exactly as the program sets it (CR LF line breaks, leading and
// trailing spaces); it shows CR LF as a line break.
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

signals:
    void captionChanged();

private:
    QString caption_;
};

} // namespace quorvane
