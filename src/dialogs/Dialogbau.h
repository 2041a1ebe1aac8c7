#pragma once
// Small helpers for laying out the dialogs at their designed positions.
#include <QDialog>
#include <QFont>

namespace dialogbau {

inline QFont verdana(int pixel, bool fett = false) {
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}

template <typename T, typename... A> T* platziere(QWidget* eltern, int x, int y, int b, int h, A&&... args) {
    auto* widget = new T(std::forward<A>(args)..., eltern);
    widget->setGeometry(x, y, b, h);
    return widget;
}

inline void fest(QDialog* dialog, int breite, int hoehe) {
    dialog->setFixedSize(breite, hoehe);
    dialog->setModal(true);
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

} // namespace dialogbau
