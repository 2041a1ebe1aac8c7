#include "platform/Dateien.h"

#include "platform/Fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace dateien {

namespace {
Schreibsperre& sperre() {
    static Schreibsperre s;
    return s;
}
} // namespace

void setzeSchreibsperre(Schreibsperre s) { sperre() = std::move(s); }

std::optional<QByteArray> lies(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
    return datei.readAll();
}

void schreibeSicher(const QString& pfad, const QByteArray& bytes) {
    QSaveFile datei(pfad);
    // Writing straight into the file would be the only way where the folder forbids
    // new files; we rather fail than risk a half-written table.
    datei.setDirectWriteFallback(false);
    const bool geschrieben = datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size();
    if (!geschrieben || (sperre() && sperre()(pfad))) {
        datei.cancelWriting();
        throw VeltaroFehler::nichtErstellbar(QDir::toNativeSeparators(pfad));
    }
    if (!datei.commit()) throw VeltaroFehler::nichtErstellbar(QDir::toNativeSeparators(pfad));
}

bool kopiereOhneUeberschreiben(const QString& quelle, const QString& ziel) {
    if (QFileInfo::exists(ziel)) return false;
    if (sperre() && sperre()(ziel)) return false;
    return QFile::copy(quelle, ziel);
}

} // namespace dateien
