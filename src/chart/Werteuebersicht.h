#pragma once
// All values at a glance: one row per test, one column per examination (table file),
// each value judged by the range rule. Built from what the trend catalogue's reader gives
// for each file, so a file is read once and every row parsed and judged by the same rules.
// Also the export of what the overview shows, as a CSV file for a spreadsheet.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

enum class TBewertung { Normal, Ausserhalb, NichtBewertbar };

// "normal", "außerhalb", "nicht bewertbar".
QString BewertungsText(TBewertung bewertung);

// The judgement of a value: out of range by IstWertNormal; not judgeable when a number of
// the value or range could not be read or there is no range at all.
TBewertung BewerteWert(bool normal, bool auswertungsfehler, QStringView referenzbereich);

struct TUebersichtsSpalte {
    QString Pfad;               // the table file
    std::optional<QDate> Datum; // the examination date from the file name
    QString Beschriftung;       // "08.02.2017", or the file name when it carries no date
};

// One value. The texts are views into the file texts the overview keeps.
struct TUebersichtsWert {
    int Spalte;
    QStringView Untersuchung; // as written in the file, "*" included
    QStringView Messwert;
    QStringView Einheit;
    QStringView Referenzbereich; // trimmed
    TBewertung Bewertung;
};

struct TUebersichtsZeile {
    QString Name;          // without a leading "*"
    bool Infomarke = false; // written with "*" in at least one file
    std::vector<TUebersichtsWert> Werte; // in column order, at most one per column
    int Neuester = 0;      // index in Werte of the value of the newest date
    bool JemalsAusserhalb = false;

    const TUebersichtsWert* WertIn(int spalte) const;
    const TUebersichtsWert& NeuesterWert() const { return Werte[Neuester]; }
    // The unit differs from that of the newest value (compared without regard to case).
    bool AndereEinheit(const TUebersichtsWert& wert) const;
};

struct TWerteuebersicht {
    QList<TUebersichtsSpalte> Spalten; // by date, newest first with "Neuestes Datum links"
    std::vector<TUebersichtsZeile> Zeilen; // by name, German collation
    QStringList NichtLesbar; // files that could not be read, in the order given
    QStringList Texte;       // the file texts the values point into
};

// Builds the overview of the given table files. A file that cannot be read is named in
// NichtLesbar and left out; the others are shown. Files without a date in their name
// come last. A test that appears twice in one file shows its first value.
TWerteuebersicht ErstelleWerteuebersicht(const QStringList& dateien, bool neuestesDatumLinks);

// The search field's rule: the test's name contains the text, without regard to case.
bool PasstZurSuche(const QString& name, const QString& suche);

// The order of a column of values: numbers (decimal comma, a leading "<" or ">" ignored)
// by size and before texts, texts by German collation; -1, 0 or 1.
int VergleicheMesswerte(QStringView a, QStringView b);

// The CSV of the shown values: one line per value, columns
// Datum;Untersuchung;Messwert;Einheit;Referenzbereich;Bewertung, rows in the order of
// `zeilen`, within a row the columns in the order of `spalten`. UTF-8 with byte order
// mark, CR LF, quoted where a field needs it; a text field that a spreadsheet would take
// for a formula gets a leading apostrophe.
QByteArray WerteuebersichtAlsCsv(const TWerteuebersicht& uebersicht, const QList<int>& zeilen,
                                 const QList<int>& spalten);

// One CSV field: neutralised (leading "=", "+", "-", "@", tab or CR, unless the whole
// field is a plain number such as "-1,5") and quoted when it holds ";", a quote, CR or LF.
QString CsvFeld(const QString& text);
