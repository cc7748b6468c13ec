#pragma once

#include <QWidget>

namespace quorvane {

class Stage;

// Paints the stage's lines and shapes; transparent to the mouse so the widgets below and above
// it work as usual.
class StageOverlay final : public QWidget
{
public:
    explicit StageOverlay(Stage *stage);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Stage *stage_;
};

} // namespace quorvane
