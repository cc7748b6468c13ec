#pragma once

#include "support/WindowDriver.h"

#include <QFile>
#include <QPointF>
#include <QTemporaryDir>
#include <QtMath>

namespace quorvane::testing {

// An application folder of its own whose angle2.dat holds `contents`.
class AngleFolder
{
public:
    explicit AngleFolder(const QByteArray &contents)
    {
        QFile file(dir_.filePath(QStringLiteral("angle2.dat")));
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            qFatal("cannot write the test's angle table");
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// An angle window whose first problem is A = magA and B = magB (2 to 6) at `angle` degrees: the
// window reads an angle table that holds only that angle.
template <typename Window> struct AngleDriver : AngleFolder, WindowDriver<Window>
{
    AngleDriver(int magA, int magB, double angle)
        : AngleFolder(QByteArray::number(angle)), WindowDriver<Window>(magA - 1, magB - 1, 5,
                                                                       AngleFolder::path())
    {}
};

// Within `twips` of each other.
inline bool near(QPointF a, QPointF b, double twips = 1)
{
    return qAbs(a.x() - b.x()) <= twips && qAbs(a.y() - b.y()) <= twips;
}

} // namespace quorvane::testing
