#pragma once

#include "runtime/canvas/Twips.h"

#include <QLabel>
#include <QPointF>

namespace quorvane {

class Stage;

// A label showing a web address, blue and underlined, that opens the address when clicked.
class LinkLabel final : public QLabel
{
    Q_OBJECT
public:
    LinkLabel(const QString &name, const QString &address, QWidget *parent = nullptr);

    const QString &address() const { return address_; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString address_;
    bool pressed_ = false;
};

// Whether the text is an absolute http or https address; nothing else is handed to the browser.
bool isWebAddress(const QString &text);

// Asks the desktop to show the address in the user's browser. Does not wait and ignores
// failures: a missing browser must not interrupt a lesson.
void openWebAddress(const QString &address);

// The maker's link placed on a stage at `topLeft` (twips), sized to its text in `font`.
LinkLabel *addMakerLink(Stage &stage, QPointF topLeft, FontSpec font);

} // namespace quorvane
