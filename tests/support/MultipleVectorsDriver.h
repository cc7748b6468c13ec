/*
 * Opens a multiple-vectors window on a good.dat of its own and supplies the expected table texts
 * and the point comparison to check it with. The bytes go into a ProblemFolder whose path is then
 * passed to WindowDriver, so the file exists before the window is constructed. The driver keeps
 * the folder, so a test can rewrite the file while the window is open.
 */
#pragma once

#include "support/ProblemFolder.h"
#include "support/WindowDriver.h"

#include <QTest>
#include <cmath>
#include <memory>

namespace quorvane::testing {

// The multiple-vectors tables as they read for the one record " 3 , 4 , 2 , 60 , 0 , 45 ".
inline const QString multipleVectorColumn = QStringLiteral(
    "   Vector\r\n   (Color)\r\n\r\n   Blue\r\n\r\n   Green\r\n\r\n   Yellow\r\n\r\n   Red");
inline const QString blankMagnitudes =
    QStringLiteral("Magnitude\r\n(Relative)\r\n\r\n \r\n\r\n \r\n\r\n \r\n\r\n ");
inline const QString blankDirections =
    QStringLiteral("Direction\r\n(Degrees)\r\n\r\n \r\n\r\n \r\n\r\n \r\n\r\n ");

// The Red row is `last` exactly as given, so a value needs its own leading space, as in " 7".
inline QString magnitudes(const QString &last)
{
    // The record starts 3, 4, yet Blue reads 4 and Green 3; the directions keep the record's
    // order.
    return QStringLiteral("Magnitude\r\n(Relative)\r\n\r\n 4\r\n\r\n 3\r\n\r\n 2\r\n\r\n") + last;
}
inline QString directions(const QString &last)
{
    return QStringLiteral("Direction\r\n(Degrees)\r\n\r\n 60\r\n\r\n 0 \r\n\r\n 45\r\n\r\n") + last;
}

// Within `tolerance` twips.
inline bool near(QPointF actual, QPointF expected, double tolerance)
{
    return std::hypot(actual.x() - expected.x(), actual.y() - expected.y()) <= tolerance;
}
inline QByteArray show(QPointF point)
{
    return QByteArray::number(point.x()) + ", " + QByteArray::number(point.y());
}
// A macro, because a failed QVERIFY2 has to return from the calling test itself.
#define QUORVANE_NEAR(actual, expected, tolerance)                                                 \
    QVERIFY2(quorvane::testing::near(actual, expected, tolerance),                                 \
             quorvane::testing::show(actual) + " is not within " #tolerance " of " +               \
                 quorvane::testing::show(expected))

// A multiple-vectors window on virtual time whose good.dat holds `goodDat`.
template <typename Window> struct MultipleVectorsDriver : WindowDriver<Window>
{
    explicit MultipleVectorsDriver(const QByteArray &goodDat = ProblemFolder::oneRecord)
        : MultipleVectorsDriver(std::make_unique<ProblemFolder>(goodDat))
    {}
    // The base is initialised before `folder`, so the path is read while `data` still owns the
    // folder.
    explicit MultipleVectorsDriver(std::unique_ptr<ProblemFolder> data)
        : WindowDriver<Window>(Seed{}, data->path()), folder(std::move(data))
    {}

    // The visible members of Line3(0) .. Line3(11), as their indices.
    QString shownLines() const
    {
        QStringList indices;
        for (int index = 0; index <= 11; ++index) {
            if (this->line3(index).visible())
                indices << QString::number(index);
        }
        return indices.join(QLatin1Char(' '));
    }

    std::unique_ptr<ProblemFolder> folder;
};

} // namespace quorvane::testing
