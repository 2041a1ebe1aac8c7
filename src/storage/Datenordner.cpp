#include "storage/Datenordner.h"

#include "platform/Fehler.h"
#include "platform/Pfade.h"

#include <QDir>

std::optional<QString> OrdnerImDatenordner(const QString& eltern, const QString& name) {
    if (eltern.isEmpty() || name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') ||
        name.contains(u'\\'))
        return std::nullopt;
    for (QChar c : name)
        if (c.unicode() < 32) return std::nullopt;
    const QString ordner = pfade::mitTrenner(eltern) + name + pfade::trenner();
    // The name alone decides, but the joined path is checked as well: nothing built
    // here may leave the parent, whatever the parent text holds.
    const QString wurzel = QDir::cleanPath(QDir::fromNativeSeparators(eltern)) + u'/';
    if (!QDir::cleanPath(QDir::fromNativeSeparators(ordner)).startsWith(wurzel)) return std::nullopt;
    return ordner;
}

QString OrdnerAusserhalbMeldung(const QString& eltern, const QString& name) {
    return QStringLiteral("Der Ordnername \"") + name + QStringLiteral("\" ist kein Ordner im Datenordner \"") +
           QDir::toNativeSeparators(eltern) + QStringLiteral("\"; er wird nicht verwendet und es wird dort nichts "
                                                             "geschrieben.");
}

QString OrdnerImDatenordnerOderFehler(const QString& eltern, const QString& name) {
    if (auto ordner = OrdnerImDatenordner(eltern, name)) return *ordner;
    throw VeltaroFehler(OrdnerAusserhalbMeldung(eltern, name));
}
