/*
 * Gives screen readers a stage's children without the controls marked as left out.
 * leaveOutOfAccessibility marks a control, and StageAccessible skips the marked ones when Qt asks
 * for children by number or by point. installStageAccessibility has to run before Qt first asks
 * for a stage's interface, since Qt keeps the one it has made.
 */
#include "runtime/stage/StageAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace quorvane {

namespace {

constexpr const char *leftOutProperty = "quorvaneLeftOutOfAccessibility";

bool leftOut(const QAccessibleInterface *child)
{
    // No interface, or one without a widget behind it, counts as not left out.
    const QObject *object = child ? child->object() : nullptr;
    return object && object->isWidgetType() &&
           leftOutOfAccessibility(*static_cast<const QWidget *>(object));
}

// Qt's own list of a widget's children, with the left-out controls taken away.
class StageAccessible final : public QAccessibleWidget
{
public:
    explicit StageAccessible(QWidget *stage) : QAccessibleWidget(stage) {}

    int childCount() const override
    {
        // Count, child and index have to number the children alike: with A, a left-out B, and C,
        // the count is 2, child(1) is C and indexOfChild(C) is 1.
        int count = 0;
        for (int index = 0; index < QAccessibleWidget::childCount(); ++index)
            count += leftOut(QAccessibleWidget::child(index)) ? 0 : 1;
        return count;
    }

    QAccessibleInterface *child(int wanted) const override
    {
        int seen = 0;
        for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
            QAccessibleInterface *candidate = QAccessibleWidget::child(index);
            if (leftOut(candidate))
                continue;
            if (seen++ == wanted)
                return candidate;
        }
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *wanted) const override
    {
        // A left-out control has no number and gets the same answer as a stranger.
        if (leftOut(wanted))
            return -1;
        int seen = 0;
        for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
            QAccessibleInterface *candidate = QAccessibleWidget::child(index);
            if (candidate == wanted)
                return seen;
            seen += leftOut(candidate) ? 0 : 1;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Backwards, because later children lie on top: where two overlap, the upper one is found.
        // Both the point and rect() are in screen coordinates.
        for (int index = childCount() - 1; index >= 0; --index) {
            QAccessibleInterface *candidate = child(index);
            if (candidate && candidate->rect().contains(x, y))
                return candidate;
        }
        return nullptr;
    }
};

QAccessibleInterface *stageAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("quorvane::Stage") && object && object->isWidgetType())
        return new StageAccessible(static_cast<QWidget *>(object));
    // Null tells Qt to look further for an interface.
    return nullptr;
}

} // namespace

void installStageAccessibility()
{
    // A static is initialised once, so repeated calls install the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(stageAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void leaveOutOfAccessibility(QWidget &control)
{
    control.setProperty(leftOutProperty, true);
}

bool leftOutOfAccessibility(const QWidget &control)
{
    // A control that was not marked has no such property, which reads as false.
    return control.property(leftOutProperty).toBool();
}

} // namespace quorvane
