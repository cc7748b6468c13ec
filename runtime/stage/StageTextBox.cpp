/*
 * Keeps a text box readable while it is not in use: a changed text goes to the tooltip and the
 * accessible description, and the cursor returns to the start when the box loses focus or is
 * disabled.
 */
#include "runtime/stage/StageTextBox.h"

#include <QEvent>

namespace quorvane {

StageTextBox::StageTextBox(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        setToolTip(text);
        setAccessibleDescription(text);
        // While the box has focus the cursor is left alone, or it would jump during typing.
        if (!hasFocus())
            showStart();
    });
}

void StageTextBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        showStart();
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange)
        followTypeability();
}

void StageTextBox::followTypeability()
{
    // A box kept out of sight stays out of the focus chain as it was put.
    if (isHidden())
        return;
    // A box that cannot be typed into is passed over by Tab and takes no focus from a click.
    setFocusPolicy(isEnabled() && !isReadOnly() ? Qt::StrongFocus : Qt::NoFocus);
}

void StageTextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    showStart();
}

void StageTextBox::showStart()
{
    setCursorPosition(0);
}

} // namespace quorvane
