#pragma once
// Text files of the program are Windows-1252 bytes. In memory every text is a QString;
// each Windows-1252 byte is exactly one UTF-16 unit, so character positions agree.
#include <QByteArray>
#include <QString>
#include <optional>

namespace textkodierung {

QString ausWindows1252(const QByteArray& bytes);

// Encodes text as Windows-1252. Returns nothing when a character has no Windows-1252
// byte; `erstesFremdzeichen` then receives the first such character.
std::optional<QByteArray> nachWindows1252(const QString& text, QString* erstesFremdzeichen = nullptr);

// Whether every character of the text can be stored in a Windows-1252 file.
bool istDarstellbar(const QString& text);

// Like nachWindows1252, but throws VeltaroFehler with a German explanation naming the
// character and the file it was meant for.
QByteArray nachWindows1252OderFehler(const QString& text, const QString& dateiname);

} // namespace textkodierung
