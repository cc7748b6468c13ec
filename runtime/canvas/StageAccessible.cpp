/*
 * Supplies Qt's accessibility interfaces for the stage and its text boxes. Once the factory is
 * installed, Qt calls it with a class name and an object, and it answers with an interface for the
 * two classes it knows. The stage's interface renumbers Qt's child list around controls that carry
 * a marker property, read afresh on each query. The text box's interface reads straight from the
 * line edit, and its text changes pass through one check that the box is enabled and not
 * read-only.
 */
#include "runtime/canvas/StageAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWidget>

namespace quorvane {

namespace {

// Stored as a dynamic property, so a control that was never marked reads as an invalid variant,
// which converts to false.
constexpr const char *leftOutProperty = "quorvaneLeftOutOfAccessibility";

// A null child counts as kept. Counting, lookup and indexing all ask here, so their numbering
// agrees.
bool leftOut(const QAccessibleInterface *child)
{
    // An interface may have no object behind it; the widget test must come before the static cast.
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
        int count = 0;
        for (int index = 0; index < QAccessibleWidget::childCount(); ++index)
            count += leftOut(QAccessibleWidget::child(index)) ? 0 : 1;
        return count;
    }

    // Numbers only the kept children. With A, a left-out control and B in Qt's list, child(1)
    // passes A as number 0, skips the second and returns B. A negative or too large number yields
    // null.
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

    // The inverse of child(): the position among kept children, or -1. Comparing pointers works
    // because Qt caches one interface for each object.
    int indexOfChild(const QAccessibleInterface *wanted) const override
    {
        // Without this test a left-out control would match in the loop and be given the number of
        // the kept child after it.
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

    // Takes screen coordinates. Runs from the last child to the first because later siblings lie
    // on top, so the uppermost of two overlapping controls wins. Going through the filtered
    // child() means a point over a left-out control finds what else lies there, or null.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int index = childCount() - 1; index >= 0; --index) {
            QAccessibleInterface *candidate = child(index);
            if (candidate && candidate->rect().contains(x, y))
                return candidate;
        }
        return nullptr;
    }
};

// A text box of the stage. Qt's own interface for a line edit writes into it whatever assistive
// technology sends, read-only or disabled as it may be; this one writes only where a student
// could type, so no figure the program shows can be changed from outside.
class TextBoxAccessible final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxAccessible(QLineEdit *box) : QAccessibleWidget(box, QAccessible::EditableText)
    {}

    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
    // Asked anew on each use, so the reported state and the write check follow the box when it is
    // enabled or locked later.
    bool typeable() const { return box()->isEnabled() && !box()->isReadOnly(); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        write(text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = typeable();
        state.readOnly = !typeable();
        state.selectableText = true;
        return state;
    }
    // The caller gets a bare void pointer, and each base class sits at its own address within this
    // object; the cast to the exact base is what makes that pointer usable.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Reading.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    // A line edit holds one selection, so adding one replaces the one before.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        // Qt's line edit wants a length, not an end: 2 to 5 becomes start 2, length 3.
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QFontMetrics metrics(box()->font());
        const QRect room = box()->contentsRect();
        const QString text = box()->text();
        const int left = metrics.horizontalAdvance(text.left(offset));
        // The offset just past the last character is a valid cursor position but has no character
        // to measure, so its width is 0.
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 0;
        const QPoint origin = box()->mapToGlobal(room.topLeft());
        return {origin.x() + left, origin.y(), width, room.height()};
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // Moving the cursor is what makes a line edit scroll; the end of the range is not used.
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }

    // Writing, only where a student could type.
    void deleteText(int start, int end) override
    {
        // text() returns a copy, so the edit is made on that copy and reaches the box only if
        // write() lets it. Deleting 1 to 3 from "1234" offers "14".
        write(box()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString &text) override
    {
        write(box()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString &text) override
    {
        write(box()->text().replace(start, end - start, text));
    }

private:
    // The one way text reaches the box from this class. setText() emits textChanged but not
    // textEdited, so listeners to the latter alone do not hear of it.
    void write(const QString &text)
    {
        if (!typeable())
            return;
        // No more than the student could type.
        box()->setText(text.left(box()->maxLength()));
    }
};

// Qt's cache takes ownership of the interface returned; null leaves the object to other factories.
QAccessibleInterface *stageAccessible(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // Must match the meta-object's full name, namespace included: after a rename the comparison
    // would quietly fail and Qt's standard interface be used.
    if (className == QLatin1String("quorvane::Stage"))
        return new StageAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1String("quorvane::StageTextBox"))
        return new TextBoxAccessible(static_cast<QLineEdit *>(object));
    return nullptr;
}

} // namespace

void installStageAccessibility()
{
    // A static's initialiser runs once, so repeated calls install the factory a single time.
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
    return control.property(leftOutProperty).toBool();
}

} // namespace quorvane
