#pragma once

#include <QLineEdit>

namespace quorvane {

// A text box of the stage. A figure too long for it is shown from its start whenever the box is
// not being typed into (a sign and the leading digits say the most), and the whole text is its
// tooltip and accessible description.
class StageTextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit StageTextBox(QWidget *parent = nullptr);

    // Whether the figure is too wide for the box and is shown shortened: its sign and leading
    // digits and an ellipsis, while the box is not being typed into.
    bool shortened() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showStart();
    QRect textRoom() const;
};

} // namespace quorvane
