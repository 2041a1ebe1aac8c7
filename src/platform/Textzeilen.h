#pragma once
// The two ways the program splits a file into lines. Every reader uses one of these.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace textzeilen {

// Byte 26 (Ctrl-Z) ends every text file: nothing after it counts.
QByteArray bisDateiende(const QByteArray& bytes);

// Table files: a line ends at CR LF, at CR, at LF (files whose line ends a tool has
// converted) and at a byte 26, which older programs put at the end of a file: what
// follows it is kept as lines of its own. A last line without line end still counts.
// The text is Windows-1252, unless the file is UTF-8 (see textkodierung::istUtf8);
// `utf8` then tells so.
QStringList tabellenZeilen(const QByteArray& bytes, bool* utf8 = nullptr);
// The same lines as views into the file's text (`tabellenText`, which must outlive
// them), for readers that keep only a part of each line.
QString tabellenText(const QByteArray& bytes, bool* utf8 = nullptr);
QList<QStringView> tabellenZeilenSichten(const QString& text);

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

// Where `muster` (not empty) first stands in `text`, from `ab` on; -1 when nowhere.
// For the short keys of the file formats this is quicker than a general search: it
// looks for the first character and compares only there.
qsizetype finde(QStringView text, QStringView muster, qsizetype ab = 0);
// The same with the letters A to Z read as a to z; `muster` is written small.
qsizetype findeKlein(QStringView text, QLatin1StringView muster, qsizetype ab = 0);

} // namespace textzeilen
