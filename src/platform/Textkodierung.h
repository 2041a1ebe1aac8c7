#pragma once
// Text files of the program are Windows-1252 bytes. In memory every text is a QString;
// each Windows-1252 byte is exactly one UTF-16 unit, so character positions agree.
#include <QByteArray>
#include <QString>
#include <optional>

namespace textkodierung {

QString ausWindows1252(const QByteArray& bytes);
// One Windows-1252 byte, for readers that decode byte by byte.
QChar zeichenAusWindows1252(unsigned char byte);

// Text files written by other programs or by Linux editors are often UTF-8: a file that
// begins with the UTF-8 byte order mark, or that is valid UTF-8 and holds a byte above
// 127, is read as UTF-8 (a Windows-1252 text that is also valid UTF-8 does not occur
// in practice: it would need letters such as "Ã" right before symbols such as "¤").
bool istUtf8(const QByteArray& bytes);
// The text of UTF-8 bytes, without a byte order mark.
QString ausUtf8(const QByteArray& bytes);

// Encodes text as Windows-1252. Returns nothing when a character has no Windows-1252
// byte; `erstesFremdzeichen` then receives the first such character.
std::optional<QByteArray> nachWindows1252(const QString& text, QString* erstesFremdzeichen = nullptr);

// Whether every character of the text can be stored in a Windows-1252 file.
bool istDarstellbar(const QString& text);

// Like nachWindows1252, but throws VeltaroFehler with a German explanation naming the
// character and the file it was meant for.
QByteArray nachWindows1252OderFehler(const QString& text, const QString& dateiname);

} // namespace textkodierung
