#pragma once
// Small helpers for laying out the dialogs at their designed positions.
#include <QDialog>
#include <QFont>
#include <QListWidget>
#include <QStringList>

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

// The texts of a list's selected items, in the list's order.
inline QStringList ausgewaehlt(const QListWidget* liste) {
    QStringList texte;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->isSelected()) texte << liste->item(i)->text();
    return texte;
}

} // namespace dialogbau
