/*
 * Keeps a line edit's tooltip, accessible description, cursor and focus policy in step with its
 * text and state. On each paint, shortened() chooses between QLineEdit's own drawing and an elided
 * one, and both that test and the elided text use the width from textRoom().
 */
#include "runtime/canvas/StageTextBox.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace quorvane {

StageTextBox::StageTextBox(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        setToolTip(text);
        describe();
        // While the box has focus the cursor stays put, or each typed character would send it to
        // the start.
        if (!hasFocus())
            showStart();
    });
}

void StageTextBox::setLongest(int characters)
{
    setMaxLength(characters);
    // A new limit that leaves the text as it was emits no textChanged, so the description is
    // renewed here.
    describe();
}

void StageTextBox::describe()
{
    // QLineEdit's own limit is no limit a student would meet.
    constexpr int unlimited = 32767;
    if (maxLength() >= unlimited) {
        setAccessibleDescription(text());
        return;
    }
    const QString limit = tr("Takes up to %1 characters").arg(maxLength());
    // With "12" and a limit of 5 this reads "12. Takes up to 5 characters"; filling both places in
    // one call leaves a "%2" within the text alone.
    setAccessibleDescription(text().isEmpty() ? limit : tr("%1. %2").arg(text(), limit));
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
    setFocusPolicy(isEnabled() && !isReadOnly() ? Qt::StrongFocus : Qt::NoFocus);
}

void StageTextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    showStart();
}

QRect StageTextBox::textRoom() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // QLineEdit keeps two pixels clear on either side of its text.
    constexpr int sideMargin = 2;
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .marginsRemoved(textMargins())
        .adjusted(sideMargin, 0, -sideMargin, 0);
}

bool StageTextBox::shortened() const
{
    // Text exactly as wide as the room still counts as fitting.
    return !hasFocus() && fontMetrics().horizontalAdvance(text()) > textRoom().width();
}

void StageTextBox::paintEvent(QPaintEvent *event)
{
    if (!shortened()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // QLineEdit's painting is skipped on this path, so the frame is drawn here, before the text it
    // would otherwise cover.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect room = textRoom();
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}

void StageTextBox::showStart()
{
    // Moving the cursor scrolls the text back to its beginning and also drops any selection.
    setCursorPosition(0);
}

} // namespace quorvane
