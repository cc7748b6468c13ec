#include "runtime/stage/LabelPlacement.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {

namespace {

constexpr double step = 120; // twips a label moves to clear another text
constexpr int tries = 16;

// Whether `place` covers a text shown on the stage: a label, a box or a button; a panel (a label
// without text) too while `panels` says so.
bool coversText(const Stage &stage, const QWidget *self, const QRect &place, bool panels)
{
    for (const QWidget *other : stage.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other == self || !other->isVisible())
            continue;
        const auto *label = qobject_cast<const QLabel *>(other);
        const bool text = (label && (panels || !label->text().isEmpty())) ||
                          qobject_cast<const QLineEdit *>(other) ||
                          qobject_cast<const QAbstractButton *>(other);
        if (text && other->geometry().intersects(place))
            return true;
    }
    return false;
}

} // namespace

void PlaceClearOfText(Stage &stage, StageLabel &label, const FontSpec &font, QPointF anchor,
                      double degrees)
{
    const QFontMetrics metrics(stageFont(font, 1 / referenceTwipsPerPixel));
    const QRectF inside(QPointF(0, 0), stage.designSize());
    // A text wider than the stage is given the stage's width, and shown shortened there.
    const QSizeF size(
        std::min((metrics.horizontalAdvance(label.text()) + 8) * referenceTwipsPerPixel,
                 inside.width()),
        std::min((metrics.height() + 2) * referenceTwipsPerPixel, inside.height()));
    const auto placeAt = [&](double towards, int attempt) {
        const double radians = towards * std::numbers::pi / 180;
        const QPointF away(std::cos(radians), -std::sin(radians));
        // The label's edge nearest the anchor faces it: to its right, its left edge; above,
        // its bottom edge; and so on round.
        const QPointF toCorner(size.width() / 2 * (1 - away.x()),
                               size.height() / 2 * (1 - away.y()));
        QRectF place(anchor + away * (attempt * step) - toCorner, size);
        place.moveLeft(std::clamp(place.left(), inside.left(), inside.right() - size.width()));
        place.moveTop(std::clamp(place.top(), inside.top(), inside.bottom() - size.height()));
        return place;
    };
    // Onwards first, then to either side, then back: a label pushed against the stage's edge
    // by other texts is better beside its mark than under a button. Where every place near the
    // mark lies on a table, a place on its bare panel is better than one on its words.
    QRectF chosen = placeAt(degrees, 0);
    bool clear = false;
    for (const bool panels : {true, false}) {
        for (const double turn : {0.0, 90.0, -90.0, 180.0}) {
            for (int attempt = 0; attempt < tries && !clear; ++attempt) {
                const QRectF place = placeAt(degrees + turn, attempt);
                if (!coversText(stage, &label, stage.toPixels(place).toAlignedRect(), panels)) {
                    chosen = place;
                    clear = true;
                }
            }
        }
        if (clear)
            break;
    }
    stage.replace(&label, {chosen.left(), chosen.top(), chosen.width(), chosen.height()});
}

} // namespace quorvane
