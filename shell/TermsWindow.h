#pragma once

#include <QWidget>

class QRadioButton;

namespace quorvane {

class Stage;

// frmAgree: the terms of use, shown before anything else until the student accepts them.
class TermsWindow final : public QWidget
{
    Q_OBJECT
public:
    // `termsText` as read: every line followed by CR LF.
    explicit TermsWindow(const QString &termsText, QWidget *parent = nullptr);

    const QString &termsText() const { return termsText_; }

signals:
    // "Next >" with the acceptance chosen.
    void accepted();
    // "Next >" without it, "Cancel", or the window's close box.
    void declined();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void next();
    void decide(bool accept);

    QString termsText_;
    Stage *stage_ = nullptr;
    QRadioButton *accept_ = nullptr;
    bool decided_ = false;
};

} // namespace quorvane
