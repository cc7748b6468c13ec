/*
 * Registers fallback families for two Windows font names with Qt, which tries them in the listed
 * order when the named face is not installed.
 */
#include "runtime/program/WindowLook.h"

#include <QFont>
#include <QStringList>

namespace quorvane {

void installFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("Times New Roman"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

} // namespace quorvane
