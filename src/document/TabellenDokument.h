#pragma once
// One examination: the table file (".tab") with its small INI-style header and one
// line per laboratory test, and the remark file beside it (same name, ".txt").
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct TMesswertZeile {
    QString Untersuchung;    // test name; a "*" marks a test with an info text
    QString Messwert;        // as entered: "14,2", "<5", "?", "0", "negativ", "1:80" ...
    QString Einheit;         // may be empty
    QString Referenzbereich; // after reading: the text after "Ref.=", not trimmed

    bool operator==(const TMesswertZeile&) const = default;
};

struct TTabellenDokument {
    QString Dateipfad;
    QString Basispfad; // Dateipfad without ".tab"/".TAB"; the remark file is Basispfad + ".txt"
    QString BenutzerName;
    QString Blutgruppe;
    QString Tag, Monat, Jahr;
    QList<TMesswertZeile> Zeilen;
    QString Bemerkung;
    bool Geaendert = false;
    bool BemerkungGeaendert = false;
    // False when the table file was not read (see Lesefehler); the rows are then empty.
    bool Gelesen = false;
    enum class TLesefehler {
        Keiner,
        NichtLesbar, // missing, or cannot be read
        ZuGross,     // larger than kMaxTabellendateiGroesse
        ZeileZuLang, // a line longer than kMaxZeilenlaenge
        KeineTabelle, // neither the header section nor a row line
    };
    TLesefehler Lesefehler = TLesefehler::Keiner;
    // A table file that exists but was not read in full: nothing may write over it, or
    // what was never shown would be lost.
    QString GeschuetzterPfad;
    // The file was UTF-8 (from another program or editor); a save writes Windows-1252.
    bool AlsUtf8Gelesen = false;
};

// What the user is told once when a UTF-8 table file was opened.
QString Utf8Hinweis(const QString& Dateipfad);

// The longest table file path the program handles.
constexpr int kMaxDateipfadLaenge = 255;
// The largest table file the program opens: 8 MiB, some 160,000 rows of the usual
// length, which the view shows in about a second and a half. A larger file is refused.
constexpr qint64 kMaxTabellendateiGroesse = 8 * 1024 * 1024;
// The longest line of a table file the program opens (a test name of this length is
// already far beyond any real one); the view would take seconds to draw longer ones.
constexpr qsizetype kMaxZeilenlaenge = 10000;

// What the user is told when a table file was not read; empty when it was.
QString LesefehlerMeldung(const TTabellenDokument& dokument);
// Throws VeltaroFehler when `pfad` is the document's file that was not read in full.
void PruefeUeberschreibbar(const TTabellenDokument& dokument, const QString& pfad);

// The date part of a table file name ("Benutzer1_05_03_2017.tab": 05, 03, 2017). A part
// the name does not supply stays empty (optional), so the caller keeps its old value.
struct DateinameDatum {
    std::optional<QString> Tag, Monat, Jahr;
    QString Anzeige; // "05.03.2017"
};
DateinameDatum DatumAusDateiname(const QString& pfad);
// The name a new table file gets: "Benutzer1_05_03_2017.tab" (the reverse of the above).
QString TabellenDateiname(const QString& benutzerName, const QString& tag, const QString& monat, const QString& jahr);

// Reads the table file with its remark. Without `AlsVorlage` the date comes from the
// file name. `vorher` supplies the date that stays when the name gives none.
TTabellenDokument LiesTabellenDatei(const QString& Dateipfad, bool AlsVorlage,
                                    const TTabellenDokument& vorher = {});

// The header values, rows and reading state of a table file from its bytes (the part of
// LiesTabellenDatei that needs no file). `Gelesen` and `Lesefehler` tell the outcome.
void LiesTabelleAusBytes(const QByteArray& bytes, TTabellenDokument& dokument);

// The whole table file as text, from the rows as the view shows them (display lines).
QString TabellenDateiText(const QString& benutzerName, const QString& blutgruppe, const QStringList& anzeigezeilen);

// Writes the document's rows to `pfad` (temporary file, then renamed over the old one).
// Throws VeltaroFehler: path too long, a character Windows-1252 cannot hold, or the
// file cannot be written. The old file is then unchanged.
void SchreibTabellenDatei(const TTabellenDokument& dokument, const QString& pfad);
void SchreibTabellenDatei(const QString& benutzerName, const QString& blutgruppe, const QStringList& anzeigezeilen,
                          const QString& pfad);

// The display form: name, tab, "=", tab, value, tab, unit, tab, "Ref.=" + range, 21 blanks.
QString BaueAnzeigezeile(const TMesswertZeile& zeile);
// Parses a display line back; a blank line gives no row. Empty fields keep their place,
// and a test name may hold "=".
std::optional<TMesswertZeile> ZeileAusAnzeige(const QString& anzeigezeile);
// Where the test name of a display line ends: the first "=" with a tab on both sides,
// else the first "="; -1 without "=".
qsizetype NamensendeInAnzeige(const QString& anzeigezeile);

// A row line of a table file ("Name  Wert=...  Einheit=...  Ref.=  ..."); the header's
// own key lines never are. A tab or line feed inside a field reads as a blank.
bool IstZeilenzeile(QStringView zeile);
TMesswertZeile ZeileAusDateizeile(QStringView zeile);
// The four fields of a row line where they stand in it: name, value and unit trimmed,
// the range as it follows "Ref.=". Tabs and line feeds are still in them.
struct TDateizeilenTeile {
    QStringView Untersuchung, Messwert, Einheit, Referenzbereich;
};
TDateizeilenTeile TeileDerDateizeile(QStringView zeile);
// Appends one field of a row line; a tab or line feed in it becomes a blank.
void HaengeFeldAn(QString& ziel, QStringView feld);
// The same in place.
void BereinigeFeld(QChar* feld, qsizetype laenge);
QString Dateizeile(const TMesswertZeile& zeile);

QString BasispfadVon(const QString& Dateipfad);
QString BemerkungsdateiVon(const QString& Dateipfad);

// The header section "[Personendaten]", read and changed by the rules of an INI file.
QString LiesKopfWert(const QString& pfad, const QString& schluessel);
QString KopfWertAusZeilen(const QStringList& zeilen, const QString& schluessel);
QStringList SetzeKopfWertInZeilen(QStringList zeilen, const QString& schluessel, const QString& wert);
// Throws VeltaroFehler when the file cannot be written; it is then unchanged.
void SchreibKopfWert(const QString& pfad, const QString& schluessel, const QString& wert);

// The remark file: the text as the remark box holds it, CR LF between lines, no line
// end after the last character. Throws VeltaroFehler like the table writer.
void SchreibBemerkung(const QString& Basispfad, const QString& bemerkung);
