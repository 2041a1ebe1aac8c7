#include "storage/Benutzername.h"

#include <QStringList>

bool IstGueltigerBenutzername(const QString& name) {
    if (name.isEmpty() || name.endsWith(u'.')) return false;
    for (QChar c : name)
        if (QStringLiteral("\"*/<>?\\|").contains(c)) return false;
    if (name.size() >= 3 && name.size() <= 6) {
        static const QStringList reserviert = [] {
            QStringList namen{"AUX", "NUL", "PRN", "CON", "CLOCK$"};
            for (int i = 1; i <= 9; ++i) namen << QStringLiteral("COM%1").arg(i) << QStringLiteral("LPT%1").arg(i);
            return namen;
        }();
        if (reserviert.contains(name.toUpper())) return false;
    }
    return true;
}
