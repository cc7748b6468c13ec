#pragma once

#include <QLabel>

namespace quorvane {

// A label whose text is kept exactly as the program sets it (CR LF line breaks, leading and
// trailing spaces); it shows CR LF as a line break.
class StageLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setCaption(const QString &caption);
    const QString &caption() const { return caption_; }

private:
    QString caption_;
};

} // namespace quorvane
