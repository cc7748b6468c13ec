#pragma once

#include "lab/LabFigure.h"
#include "lab/LabPointer.h"
#include "lab/VectorHandle.h"
#include "lab/VectorLab.h"
#include "support/TestServices.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace quorvane::testing {

// The lab at the reference scale (15 twips to the pixel), driven through its pointer, keys and
// buttons.
struct Lab
{
    // In `language` ("de", "ar"...), chosen before the lab opens; English when empty.
    explicit Lab(std::uint64_t seed = 1, const QString &language = {})
        : services(seed), window(open(services, language))
    {
        window->resize(window->sizeHint());
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    QPoint at(QPointF twips) const
    {
        Stage &stage = window->stage();
        return window->pointer()->mapFrom(&stage, stage.toPixels(twips).toPoint());
    }
    void press(QPointF twips, Qt::KeyboardModifiers keys = {}) const
    {
        QTest::mousePress(window->pointer(), Qt::LeftButton, keys, at(twips));
    }
    void move(QPointF twips, Qt::KeyboardModifiers keys = {}) const
    {
        if (keys == Qt::NoModifier)
            QTest::mouseMove(window->pointer(), at(twips));
        else
            QTest::mouseEvent(QTest::MouseMove, window->pointer(), Qt::NoButton, keys, at(twips));
    }
    void release(QPointF twips, Qt::KeyboardModifiers keys = {}) const
    {
        QTest::mouseRelease(window->pointer(), Qt::LeftButton, keys, at(twips));
    }
    // Takes hold at `from`, passes half way, lets go at `to`.
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers keys = {}) const
    {
        press(from, keys);
        move((from + to) / 2, keys);
        move(to, keys);
        release(to, keys);
    }
    void dragHead(int index, QPointF to, Qt::KeyboardModifiers keys = {}) const
    {
        drag(window->figure().tip(index), to, keys);
    }
    // Sets a vector by dragging its head exactly where that value ends.
    void set(int index, Polar value) const
    {
        dragHead(index, labTip(window->figure().vectors()[std::size_t(index)].tail, value));
    }
    Polar value(int index) const { return window->figure().vectors()[std::size_t(index)].value; }
    QPointF tail(int index) const { return window->figure().vectors()[std::size_t(index)].tail; }
    template <typename Control> Control *control(const char *name) const
    {
        return window->findChild<Control *>(QString::fromLatin1(name));
    }
    void click(const char *name) const { control<QPushButton>(name)->click(); }
    // The last row of the vector table: the red resultant's.
    QString redRow(LabTable::Column column) const
    {
        return window->table().cell(LabTable::rows - 1, column)->caption();
    }
    QCheckBox *componentsBox() const { return control<QCheckBox>("chkComponents"); }
    // The rows of a components table column, without its heading.
    QStringList componentRows(const StageLabel *column) const
    {
        return column->caption().split(QStringLiteral("\r\n")).mid(1);
    }
    QString description(int index) const
    {
        return QAccessible::queryAccessibleInterface(window->handle(index))
            ->text(QAccessible::Description);
    }

    TestServices services;
    std::unique_ptr<VectorLab> window;

private:
    static std::unique_ptr<VectorLab> open(TestServices &services, const QString &language)
    {
        if (!language.isEmpty())
            services.language.choose(language);
        return std::make_unique<VectorLab>(services.services);
    }
};

} // namespace quorvane::testing
