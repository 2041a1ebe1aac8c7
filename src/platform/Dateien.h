#pragma once
// Reading and writing whole files. Every file the program writes goes through
// schreibeSicher: the bytes go to a temporary file beside the target, which is then
// renamed over it, so a failed or interrupted write leaves the old file as it was.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace dateien {

// The whole file; nothing when it is missing or cannot be read to its end.
std::optional<QByteArray> lies(const QString& pfad);

// A file that is there but cannot be opened for reading (no read permission, a
// failing disk). Such a file is never written over: its content is unknown.
bool istUnlesbar(const QString& pfad);

// Throws VeltaroFehler ("Datei %s kann nicht erstellt werden") when the file cannot be
// written, and refuses (VeltaroFehler::nichtLesbar) to replace a file that exists but
// cannot be read; the previous content of the file is then unchanged.
void schreibeSicher(const QString& pfad, const QByteArray& bytes);

// Copies a file where none exists yet; an existing target is never replaced. False when
// the copy failed (or the target existed).
bool kopiereOhneUeberschreiben(const QString& quelle, const QString& ziel);

// Test seams. While set, every write whose path the predicate accepts fails after the
// temporary file was written and before it replaces the target, and copies to such a
// path fail; every read of a path the read predicate accepts fails as on a file
// without read permission.
using Schreibsperre = std::function<bool(const QString& pfad)>;
void setzeSchreibsperre(Schreibsperre sperre);
using Lesesperre = std::function<bool(const QString& pfad)>;
void setzeLesesperre(Lesesperre sperre);

} // namespace dateien
