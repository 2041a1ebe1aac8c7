#pragma once
// Reading and writing whole files. Every file the program writes goes through
// schreibeSicher: the bytes go to a temporary file beside the target, which is then
// renamed over it, so a failed or interrupted write leaves the old file as it was.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace dateien {

std::optional<QByteArray> lies(const QString& pfad);

// Throws VeltaroFehler ("Datei %s kann nicht erstellt werden") when the file cannot be
// written; the previous content of the file is then unchanged.
void schreibeSicher(const QString& pfad, const QByteArray& bytes);

// Copies a file where none exists yet; an existing target is never replaced. False when
// the copy failed (or the target existed).
bool kopiereOhneUeberschreiben(const QString& quelle, const QString& ziel);

// Test seam: while set, every write whose path the predicate accepts fails after the
// temporary file was written and before it replaces the target; copies to such a path fail.
using Schreibsperre = std::function<bool(const QString& pfad)>;
void setzeSchreibsperre(Schreibsperre sperre);

} // namespace dateien
