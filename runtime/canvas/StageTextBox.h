#pragma once

#include <QLineEdit>

namespace quorvane {

// A text box of the stage. A figure too long for it is shown from its start whenever the box is
// not being typed into (a sign and the leading digits say the most), and the whole text is its
// tooltip and accessible description. A box that cannot be typed into (disabled or read-only) is
// no stop for Tab, nor for the focus a window hands on as it opens, until it can be typed into.
class StageTextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit StageTextBox(QWidget *parent = nullptr);

    // Whether the figure is too wide for the box and is shown shortened: its sign and leading
    // digits and an ellipsis, while the box is not being typed into.
    bool shortened() const;

    // Takes no more than `characters`, and tells assistive technology so.
    void setLongest(int characters);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showStart();
    QRect textRoom() const;
    void followTypeability();
    void describe();
};

} // namespace quorvane
