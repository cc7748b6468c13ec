/*
 * Loads a list of numbers from a text file into a fixed array and looks them up by a 1-based
 * index. Loading stops with an exception at the first bad item, so a caller gets a whole table or
 * none.
 */
#include "runtime/core/AngleTable.h"

#include "runtime/core/DataFileError.h"

#include <QCoreApplication>

namespace quorvane {

// Index 1 reads entries[0]. With two angles loaded, index 3 gives 0 although the array has room
// for it.
double AngleTable::operator()(int index) const
{
    if (index < 1 || index > capacity || index > angleCount)
        return 0;
    return entries[static_cast<std::size_t>(index - 1)];
}

AngleTable LoadAngleTable(const QString &path)
{
    const datafile::Text text = datafile::Read(path, datafile::largest::angleTable);
    AngleTable table;
    int item = 0;
    for (const QString &line : text.lines) {
        if (line.trimmed().isEmpty())
            continue;
        QStringList items = line.split(QLatin1Char(','));
        // "30, 45," followed by a line break: the comma and the break are one separator.
        if (items.size() > 1 && items.last().trimmed().isEmpty())
            items.removeLast();
        // The item count runs on across lines, so messages give an item's place in the whole file.
        // The capacity test comes before the write below, which keeps item 101 from landing
        // outside the array.
        for (const QString &raw : items) {
            ++item;
            if (item > AngleTable::capacity)
                throw DataFileError(
                    text.path, QCoreApplication::translate("DataFileError", "more than %1 angles.")
                                   .arg(AngleTable::capacity));
            const QString trimmed = raw.trimmed();
            // Only one trailing comma is forgiven: "30,,45" fails with item 2, and a line holding
            // a lone comma fails as an empty item.
            if (trimmed.isEmpty())
                throw DataFileError(
                    text.path,
                    QCoreApplication::translate("DataFileError", "item %1 is empty.").arg(item));
            const auto value = datafile::StrictNumber(trimmed);
            if (!value)
                throw DataFileError(text.path,
                                    QCoreApplication::translate("DataFileError",
                                                                "item %1 (\"%2\") is not a number.")
                                        .arg(item)
                                        .arg(datafile::Excerpt(trimmed)));
            table.entries[static_cast<std::size_t>(item - 1)] = *value;
            table.angleCount = item;
        }
    }
    // A table without a single angle would pose nothing but 0 degree problems.
    if (item == 0)
        throw DataFileError(
            text.path, QCoreApplication::translate("DataFileError", "the file holds no angles."));
    return table;
}

} // namespace quorvane
