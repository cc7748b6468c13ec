/*
 * Intercepts a widget's tooltip event and shows its text escaped, through a filter that the widget
 * owns and that is found again by its object name.
 */
#include "runtime/canvas/PlainToolTip.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace quorvane {

namespace {

const QString filterName = QStringLiteral("plainToolTip");

class PlainToolTipFilter final : public QObject
{
public:
    explicit PlainToolTipFilter(QWidget &widget) : QObject(&widget) { setObjectName(filterName); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const QString text = widget->toolTip();
        // An empty text closes a tip still showing from before.
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpacePre),
                           widget, QRect(), widget->toolTipDuration());
        // Returning true keeps the event from the widget's own handler, which would show the
        // unescaped text.
        return true;
    }
};

} // namespace

void keepToolTipPlain(QWidget &widget)
{
    // Only direct children are searched, so a filter belonging to a nested widget does not count
    // as this one's.
    if (widget.findChild<QObject *>(filterName, Qt::FindDirectChildrenOnly))
        return;
    widget.installEventFilter(new PlainToolTipFilter(widget));
}

} // namespace quorvane
