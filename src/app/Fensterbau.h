#pragma once
// The labels of the main window's areas: a caption in a given font, or on the silver strip.
#include "platform/widgets/Farben.h"
#include "dialogs/Dialogbau.h"

#include <QLabel>

namespace fensterbau {

inline QLabel* label(QWidget* eltern, const QString& text, int x, int y, int b, int h, const QFont& schrift) {
    auto* l = dialogbau::platziere<QLabel>(eltern, x, y, b, h, text);
    l->setFont(schrift);
    return l;
}

inline QLabel* silberLabel(QWidget* eltern, const QString& text, int x, int y, int b, int h) {
    QLabel* l = label(eltern, text, x, y, b, h, dialogbau::verdana(13));
    setzeHintergrund(l, farben::kSilber);
    return l;
}

} // namespace fensterbau
