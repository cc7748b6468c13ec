/*
 * Rewrites a path for display, adding direction marks only under a right-to-left default locale.
 */
#include "runtime/core/ShownPath.h"

#include <QDir>
#include <QLocale>

namespace quorvane {

QString ShownPath(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    // An empty path stays empty, without invisible marks.
    if (native.isEmpty() || QLocale().textDirection() != Qt::RightToLeft)
        return native;
    return QChar(0x2066) + native + QChar(0x2069);
}

} // namespace quorvane
