#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace quorvane {

// Layouts are written in twips (1440 to the inch, origin top left, y down). At the reference
// scale one pixel is 15 twips.
constexpr double referenceTwipsPerPixel = 15.0;

// left, top, width, height in twips
struct TwipRect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    QRectF toRectF() const { return {left, top, width, height}; }
};

// A font as the layouts name it; sizes in points (20 twips to the point).
struct FontSpec
{
    QString family = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

inline FontSpec headingFont()
{
    return {QStringLiteral("MS Sans Serif"), 13.5, true, false, false};
}

namespace colours {
inline const QColor peach{0xFF, 0xE0, 0xC0};
inline const QColor blue{0x00, 0x00, 0xFF};
inline const QColor green{0x00, 0xFF, 0x00};
inline const QColor lightGreen{0x80, 0xFF, 0x80};
inline const QColor yellow{0xFF, 0xFF, 0x00};
inline const QColor red{0xFF, 0x00, 0x00};
inline const QColor magenta{0xFF, 0x00, 0xFF};
inline const QColor cyan{0x00, 0xFF, 0xFF};
inline const QColor paleCyan{0x80, 0xFF, 0xFF};
inline const QColor lightCyan{0xC0, 0xFF, 0xFF};
inline const QColor lightYellow{0xFF, 0xFF, 0xC0};
inline const QColor darkGrey{0x40, 0x40, 0x40};
inline const QColor grey{0x80, 0x80, 0x80};
inline const QColor black{0x00, 0x00, 0x00};
inline const QColor white{0xFF, 0xFF, 0xFF};
// The face of a text box that cannot be typed into.
inline const QColor inactiveFace{0xDC, 0xDC, 0xDC};
} // namespace colours

} // namespace quorvane
