#pragma once
// Colours are stored as Windows colour integers: 0x00BBGGRR, red in the low byte;
// values with the top bit set name a system colour.
#include <QColor>
#include <QPalette>

namespace farben {

constexpr qint32 kRot = 255;
constexpr qint32 kGelb = 65535;
constexpr qint32 kSilber = 12632256;
constexpr qint32 kBlaugruen = 8421376;
constexpr qint32 kLimone = 65280;
constexpr qint32 kSchwarz = 0;
constexpr qint32 kWeiss = 16777215;
constexpr qint32 kDunkelblau = 10485760;
constexpr qint32 kButtonFace = static_cast<qint32>(0x8000000F);
constexpr qint32 kWindow = static_cast<qint32>(0x80000005);

inline bool istSystemfarbe(qint32 farbe) { return (static_cast<quint32>(farbe) & 0x80000000u) != 0; }

inline QColor alsQColor(qint32 farbe) {
    if (istSystemfarbe(farbe)) {
        const QPalette palette;
        switch (static_cast<quint32>(farbe) & 0xFF) {
        case 0x05: return palette.color(QPalette::Base);
        case 0x0F: return palette.color(QPalette::Button);
        default: return palette.color(QPalette::Window);
        }
    }
    const auto wert = static_cast<quint32>(farbe);
    return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}

inline qint32 ausQColor(const QColor& farbe) {
    return static_cast<qint32>(farbe.red() | (farbe.green() << 8) | (farbe.blue() << 16));
}

} // namespace farben

#include <QWidget>

// Gives a control a background colour (the window colour, or the base colour of lists
// and edit fields).
inline void setzeHintergrund(QWidget* widget, qint32 farbe, QPalette::ColorRole rolle = QPalette::Window) {
    QPalette palette = widget->palette();
    palette.setColor(rolle, farben::alsQColor(farbe));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

inline void setzeTextfarbe(QWidget* widget, qint32 farbe) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(rolle, farben::alsQColor(farbe));
    widget->setPalette(palette);
}

// A list shows its items on the base colour, not on the window colour.
inline void setzeListenfarbe(QWidget* liste, qint32 farbe) {
    QPalette palette = liste->palette();
    palette.setColor(QPalette::Base, farben::alsQColor(farbe));
    liste->setPalette(palette);
}
