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
Lesesperre& lesesperre() {
    static Lesesperre s;
    return s;
}
bool leseGesperrt(const QString& pfad) { return lesesperre() && lesesperre()(pfad); }
} // namespace

void setzeSchreibsperre(Schreibsperre s) { sperre() = std::move(s); }
void setzeLesesperre(Lesesperre s) { lesesperre() = std::move(s); }

std::optional<QByteArray> lies(const QString& pfad) {
    if (leseGesperrt(pfad)) return std::nullopt;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = datei.readAll();
    // A read error part-way (a failing disk) must not pass for a shorter file.
    if (datei.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

bool istUnlesbar(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.exists() || info.isDir()) return false;
    if (leseGesperrt(pfad)) return true;
    QFile datei(pfad);
    return !datei.open(QIODevice::ReadOnly);
}

void schreibeSicher(const QString& pfad, const QByteArray& bytes) {
    if (istUnlesbar(pfad)) throw VeltaroFehler::nichtLesbar(QDir::toNativeSeparators(pfad));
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
