/*
 * Builds folder paths below a parent and keeps the program's folder texts in TDatenordner. A name
 * is accepted only when it is one path component without control characters and the cleaned joined
 * path still lies under the cleaned parent. A refused per-user name leaves the old one in place,
 * while a refused HTML name falls back to the default. Folder texts are stored with a trailing
 * separator, or kept empty, so the other methods can join them by plain concatenation.
 */
#include "storage/Datenordner.h"

#include "platform/Fehler.h"
#include "platform/Pfade.h"

#include <QDir>

std::optional<QString> OrdnerImDatenordner(const QString& eltern, const QString& name) {
    // These names are refused before any path is joined, so the prefix test below only has to
    // catch what they miss.
    if (eltern.isEmpty() || name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') ||
        name.contains(u'\\'))
        return std::nullopt;
    for (QChar c : name)
        if (c.unicode() < 32) return std::nullopt;
    const QString ordner = pfade::mitTrenner(eltern) + name + pfade::trenner();
    // The name alone decides, but the joined path is checked as well: nothing built
    // here may leave the parent, whatever the parent text holds.
    const QString wurzel = QDir::cleanPath(QDir::fromNativeSeparators(eltern)) + u'/';
    // cleanPath drops the trailing slash, so the parent needs its own "/" to make the test exact.
    // For example, "C:/Daten" and "a" give "C:/Daten/a", which starts with "C:/Daten/". An empty
    // or "." result cleans to the parent itself, which fails the test.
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

namespace {
const QString kStandardHtmlordner = QStringLiteral("Veltaro im Browser");

// An empty folder stays empty instead of becoming a lone separator.
QString ordnertext(const QString& ordner) { return ordner.isEmpty() ? ordner : pfade::mitTrenner(ordner); }
} // namespace

TDatenordner::TDatenordner(const QString& arbeitsordner, const QString& datenwurzel)
    : arbeitsordner_(ordnertext(arbeitsordner)), datenwurzel_(ordnertext(datenwurzel)),
      htmlordnerName_(kStandardHtmlordner + pfade::trenner()) {}

QString TDatenordner::benutzerordner() const {
    // While no name is set this is empty, so jahresordner then returns only the year text.
    return benutzerordnerName_.isEmpty() ? QString() : datenwurzel_ + benutzerordnerName();
}

QString TDatenordner::benutzerordnerName() const {
    return benutzerordnerName_.isEmpty() ? QString() : benutzerordnerName_ + pfade::trenner();
}

bool TDatenordner::setzeBenutzerordner(const QString& name) {
    // With an empty data root every name is refused, because OrdnerImDatenordner rejects an empty
    // parent.
    if (!OrdnerImDatenordner(datenwurzel_, name)) return false;
    benutzerordnerName_ = name;
    return true;
}

QString TDatenordner::jahresordner(const QString& jahr) const { return benutzerordner() + jahr; }

bool TDatenordner::setzeHtmlordner(const QString& name) {
    // An empty name is allowed and gives the default folder. A name that escapes the data root,
    // such as "../x", also gets the default, but the method returns false.
    const bool erlaubt = name.isEmpty() || OrdnerImDatenordner(datenwurzel_, name);
    htmlordnerName_ = (erlaubt && !name.isEmpty() ? name : kStandardHtmlordner) + pfade::trenner();
    return erlaubt;
}

QString TDatenordner::absoluterPfad(const QString& pfad) const {
    // Relative texts join onto the working folder, which already ends in the separator. An empty
    // text stays empty.
    if (pfad.isEmpty() || QDir::isAbsolutePath(pfad)) return pfad;
    return arbeitsordner_ + pfad;
}
