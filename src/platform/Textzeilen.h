#pragma once
// The two ways the program splits a file into lines. Every reader uses one of these.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace textzeilen {

// Byte 26 (Ctrl-Z) ends every text file: nothing after it counts.
QByteArray bisDateiende(const QByteArray& bytes);

// Table files: a line ends at CR; an LF right after the CR belongs to that line end;
// a lone LF is an ordinary character. A last line without line end still counts.
QStringList tabellenZeilen(const QByteArray& bytes);

// Lexicon, abbreviation list, overall templates, INI header: a line ends at CR LF,
// at CR or at LF.
// `bisSteuerZ` false keeps what follows a byte 26 (for rewriting a file in place).
QStringList textZeilen(const QByteArray& bytes, bool bisSteuerZ = true);

// Every line break (CR LF, lone CR, lone LF) becomes CR LF.
QString mitCrLf(const QString& text);

// Trim as the program uses it everywhere: every character with a code of 32 or
// less goes from both ends.
QString trimme(const QString& text);
QStringView trimme(QStringView text);

} // namespace textzeilen
