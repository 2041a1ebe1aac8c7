/*
 * Checks a proposed user name and gives back the message the user sees, or nothing when the name
 * can be used. The tests run in a fixed order: empty or ending in ".", a forbidden or control
 * character, a reserved device name, and finally a character the table files cannot store. Only
 * that last test gets its own message. The other two functions wrap this check.
 */
#include "storage/Benutzername.h"

#include "platform/Textkodierung.h"

#include <QStringList>

std::optional<QString> BenutzernameFehler(const QString& name) {
    const QString ungueltig =
        QStringLiteral("Der Benutzername \"") + name + QStringLiteral("\" enthält ungültige Zeichen.");
    if (name.isEmpty() || name.endsWith(u'.')) return ungueltig;
    for (QChar c : name)
        if (QStringLiteral("\"*/<>?\\|").contains(c) || c.unicode() < 32) return ungueltig;
    // Every reserved name has 3 to 6 characters, so the list is built (once, on the first such
    // call) and searched only for names of that length. For example, "com3" becomes "COM3" and is
    // refused.
    if (name.size() >= 3 && name.size() <= 6) {
        static const QStringList reserviert = [] {
            QStringList namen{"AUX", "NUL", "PRN", "CON", "CLOCK$"};
            for (int i = 1; i <= 9; ++i) namen << QStringLiteral("COM%1").arg(i) << QStringLiteral("LPT%1").arg(i);
            return namen;
        }();
        if (reserviert.contains(name.toUpper())) return ungueltig;
    }
    QString fremd;
    // The message quotes whatever the conversion put into `fremd`.
    if (!textkodierung::nachWindows1252(name, &fremd))
        return QStringLiteral("Der Benutzername \"") + name + QStringLiteral("\" enthält das Zeichen \"") + fremd +
               QStringLiteral("\", das in den Tabellen-Dateien nicht gespeichert werden kann.\r\n"
                              "Bitte geben Sie den Namen ohne dieses Zeichen ein.");
    return std::nullopt;
}

bool IstGueltigerBenutzername(const QString& name) { return !BenutzernameFehler(name); }

std::optional<QString> GespeicherterBenutzernameFehler(const QString& name) {
    // An empty stored name means none was stored, which is not an error.
    if (name.isEmpty()) return std::nullopt;
    const auto fehler = BenutzernameFehler(name);
    if (!fehler) return std::nullopt;
    return *fehler + QStringLiteral("\r\nDer in den Einstellungen gespeicherte Name wird nicht verwendet; bitte "
                                    "geben Sie Ihren Namen neu ein.");
}
