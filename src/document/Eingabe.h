#pragma once
// What the user types into the entry fields before it becomes a row: the measured
// value, the reference range, the insert position and the date fields. Every rule
// here is a function of text; the main window only reads and writes its fields.
#include <QString>
#include <QStringList>
#include <optional>

namespace eingabe {

// --- Measured value ---

// Blood-cell counts must be entered on the program's unit scale so that examinations
// can be compared. `ok` is false when the value lies above the largest value of a
// blood-cell group the test name falls into. A value that is no number gives one
// message per group (in group order) but does not by itself make it false.
struct Wertpruefung {
    bool ok = true;
    QStringList meldungen;
};
Wertpruefung PruefeMesswert(const QString& untersuchung, const QString& wert);

// The question asked when a blood-cell value is off the scale.
QString Einheitsfrage(const QString& untersuchung);

inline const QString kEingabeHilfe = QStringLiteral("Eingabe-Hilfe.pdf");
inline const QString kEingabeHilfeFehlt =
    QStringLiteral("Die Datei: Eingabe-Hilfe.pdf existiert nicht mehr!");

// The value field keeps a plain decimal number with a decimal comma: blanks and
// control characters go from both ends, a "." becomes ",", anything else that is
// no such number (a "-" after the first character, letters, an empty field) makes
// the field "0" (`zurueckgesetzt`).
struct Messwertfeld {
    QString text;
    bool zurueckgesetzt = false;
};
Messwertfeld NormalisiereMesswertfeld(const QString& text);

// The value of a selected row as the value field gets it: a bound prefix such as
// "<5" loses its first character, an open value "?" shows as "0".
QString WertFuersEingabefeld(const QString& messwert);

// The stepper's value for a row value: the number times 10 000, or nothing when the
// value is "-", "+", a titre or no number (the stepper then keeps its value).
std::optional<qint64> FestwertAus(const QString& wert);

// --- Reference range ---

// Blank, "+", ",", "-", ".", digits, "<", "=", ">", A-Z and a-z; everything else,
// umlauts, "µ" and typographic dashes included, becomes "?" (length unchanged).
struct Referenzpruefung {
    QString text;
    bool ersetzt = false;
};
Referenzpruefung PruefeReferenzText(const QString& text);
bool IstErlaubtImReferenzbereich(QChar zeichen);
// Takes the first "?" out again.
QString OhneErstesFragezeichen(const QString& text);

inline const QString kUnerlaubteZeichen = QStringLiteral("Unerlaubte(s) Zeichen im Referenzbereich!");

// --- Rows ---

// A row composed from the four entry fields, in the view's form ("Ref.=" followed
// by two blanks). Control characters in a field become blanks: a tab or line break
// would otherwise split the row into other fields or into two rows.
QString ZeileAusFeldern(const QString& untersuchung, const QString& wert, const QString& einheit,
                        const QString& referenzbereich);

// The insert dialogue: its title, its prompt, and the check of the answer.
inline const QString kEinfuegenTitel = QStringLiteral("Wo soll die Zeile eingefügt werden?");
QString EinfuegePrompt(int zeilenzahl, int ausgewaehlteZeile);
// The answer, trimmed, must be a plain number from 0 to `zeilenzahl`; otherwise
// `meldung` tells why (a number too large for any position is "too high").
struct Einfuegeposition {
    std::optional<int> position;
    QString meldung;
};
Einfuegeposition PruefeEinfuegeposition(const QString& antwort, int zeilenzahl);

// --- Date fields ---

// The month field after a change: above 12 gives "12", empty "01", one digit gets a
// leading "0", more than two characters "01". Text that is no number gives "01".
QString NormalisiereMonat(const QString& text);

bool IstSchaltjahr(int jahr);
// Days of a month (1..12); without a known year February has 29.
int TageImMonat(int monat, std::optional<int> jahr);

// The day field as the one-second tick leaves it: empty, longer than three
// characters or no number gives "01", one digit gets a leading "0". With a loaded
// document date, a day beyond the month's last day becomes that day ("30").
// `monat` is the month field's text, `jahr` the document's year.
QString NormalisiereTag(const QString& tag, bool datumGeladen, const QString& monat, const QString& jahr);

} // namespace eingabe
