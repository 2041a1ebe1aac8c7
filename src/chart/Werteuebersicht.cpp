/*
 * Builds the value overview. It has one row per test, under the UntersuchungsSchluessel key, and
 * one column per readable table file, ordered by date. Each cell holds that file's value, unit and
 * range, with a rating. ErstelleWerteuebersicht reads all files through LiesKatalogdateien and
 * keeps each file's text in the overview. Its cells are views into those texts, so they stay valid
 * only while the overview lives. Each row's values stay in column order, which WertIn's binary
 * search needs. VergleicheMesswerte orders cells for sorting, and WerteuebersichtAlsCsv exports
 * chosen rows and columns, passing each field through CsvFeld.
 */
#include "chart/Werteuebersicht.h"

#include "chart/Verlaufskatalog.h"
#include "platform/Pfade.h"
#include "platform/Textzeilen.h"
#include "storage/Katalog.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

using textzeilen::trimme;

// NichtBewertbar, and any value outside the three named ones, gives "nicht bewertbar".
QString BewertungsText(TBewertung bewertung) {
    switch (bewertung) {
    case TBewertung::Normal: return QStringLiteral("normal");
    case TBewertung::Ausserhalb: return QStringLiteral("außerhalb");
    case TBewertung::NichtBewertbar: break;
    }
    return QStringLiteral("nicht bewertbar");
}

// A reading error or a blank range outweighs the normal flag: a value with an empty "Ref.=" range
// is not ratable even when judged normal.
TBewertung BewerteWert(bool normal, bool auswertungsfehler, QStringView referenzbereich) {
    if (auswertungsfehler || trimme(referenzbereich).isEmpty()) return TBewertung::NichtBewertbar;
    return normal ? TBewertung::Normal : TBewertung::Ausserhalb;
}

// Binary search by column; null when the file of that column has no value for this test.
const TUebersichtsWert* TUebersichtsZeile::WertIn(int spalte) const {
    const auto stelle = std::lower_bound(Werte.begin(), Werte.end(), spalte,
                                         [](const TUebersichtsWert& w, int s) { return w.Spalte < s; });
    return stelle != Werte.end() && stelle->Spalte == spalte ? &*stelle : nullptr;
}

// Units are compared case-insensitively, so "mg/dl" and "mg/dL" count as one.
bool TUebersichtsZeile::AndereEinheit(const TUebersichtsWert& wert) const {
    return wert.Einheit.compare(NeuesterWert().Einheit, Qt::CaseInsensitive) != 0;
}

TWerteuebersicht ErstelleWerteuebersicht(const QStringList& dateien, bool neuestesDatumLinks) {
    TWerteuebersicht uebersicht;
    // The user name is left empty, since the source field is not used here; results keep the
    // files' order, so gelesen[d] belongs to dateien[d].
    const std::vector<TGeleseneKatalogdatei> gelesen = LiesKatalogdateien(dateien, QString());

    // The columns: the readable files by date, oldest first; those without a date last.
    std::vector<int> lesbar;
    std::vector<std::optional<QDate>> daten(dateien.size());
    for (int d = 0; d < dateien.size(); ++d) {
        // A file that failed to read, or whose reading left an exception, becomes no column and is
        // listed in NichtLesbar.
        if (!gelesen[d].gelesen || gelesen[d].fehler) {
            uebersicht.NichtLesbar.append(dateien[d]);
            continue;
        }
        daten[d] = DatumsschluesselVon(dateien[d]).datum;
        lesbar.push_back(d);
    }
    // Dated files come before undated ones, with dates ascending; stable_sort keeps the list order
    // among equal dates and among the undated files.
    std::stable_sort(lesbar.begin(), lesbar.end(), [&](int a, int b) {
        if (daten[a].has_value() != daten[b].has_value()) return daten[a].has_value();
        return daten[a] && *daten[a] < *daten[b];
    });
    // Only the dated front part is reversed, so undated files stay at the end. Files A (2017), B
    // (no date) and C (2015) give C, A, B, and with newest left A, C, B.
    if (neuestesDatumLinks) {
        const auto ohneDatum = std::find_if(lesbar.begin(), lesbar.end(), [&](int d) { return !daten[d]; });
        std::reverse(lesbar.begin(), ohneDatum);
    }

    // The keys are views into the texts in uebersicht.Texte, which is why each text is appended
    // before its rows are read.
    QHash<QStringView, int> zeileVon;
    for (int spalte = 0; spalte < int(lesbar.size()); ++spalte) {
        const int d = lesbar[spalte];
        const TGeleseneKatalogdatei& datei = gelesen[d];
        const auto& datum = daten[d];
        uebersicht.Spalten.append({dateien[d], datum,
                                   datum ? datum->toString(QStringLiteral("dd.MM.yyyy"))
                                         : pfade::dateiname(dateien[d])});
        uebersicht.Texte.append(datei.text);
        const QStringView text(uebersicht.Texte.constLast());
        for (const TGeleseneKatalogdatei::Zeile& z : datei.zeilen) {
            const auto& f = z.felder;
            const QStringView name = text.mid(f.untersuchung, f.untersuchungLaenge);
            const QStringView schluessel = UntersuchungsSchluessel(name);
            auto stelle = zeileVon.find(schluessel);
            if (stelle == zeileVon.end()) {
                stelle = zeileVon.insert(schluessel, int(uebersicht.Zeilen.size()));
                uebersicht.Zeilen.emplace_back();
                uebersicht.Zeilen.back().Name = schluessel.toString();
            }
            TUebersichtsZeile& zeile = uebersicht.Zeilen[*stelle];
            // Values arrive in column order. A test met again in the same file, such as
            // "*Ferritin" after "Ferritin", keeps only its first value there, and Werte stays
            // sorted for WertIn.
            if (!zeile.Werte.empty() && zeile.Werte.back().Spalte == spalte) continue;
            const QStringView bereich = trimme(text.mid(f.bereich, f.bereichLaenge));
            const TBewertung bewertung = BewerteWert(z.normal, z.auswertungsfehler, bereich);
            zeile.Werte.push_back({spalte, name, text.mid(f.wert, f.wertLaenge),
                                   text.mid(f.einheit, f.einheitLaenge), bereich, bewertung});
            // Set once any spelling differs from its key, such as "*Ferritin".
            zeile.Infomarke = zeile.Infomarke || name != schluessel;
            zeile.JemalsAusserhalb = zeile.JemalsAusserhalb || bewertung == TBewertung::Ausserhalb;
        }
    }

    // The newest value: the first dated one with the newest date left, else the last dated one.
    for (TUebersichtsZeile& zeile : uebersicht.Zeilen) {
        // Every row has at least one value, because a row is only made together with one. With
        // newest left, the dated columns come first in descending order, so the first value is the
        // newest. Otherwise the newest is the last dated one, and a row with only undated values
        // takes its last value.
        int neuester = int(zeile.Werte.size()) - 1;
        int letzterDatierter = -1;
        for (int i = 0; i < int(zeile.Werte.size()); ++i)
            if (uebersicht.Spalten[zeile.Werte[i].Spalte].Datum) letzterDatierter = i;
        if (letzterDatierter >= 0) neuester = neuestesDatumLinks ? 0 : letzterDatierter;
        zeile.Neuester = neuester;
    }
    std::sort(uebersicht.Zeilen.begin(), uebersicht.Zeilen.end(),
              [](const TUebersichtsZeile& a, const TUebersichtsZeile& b) {
                  const int ergebnis = VergleicheOhneGrossschreibung(a.Name, b.Name);
                  // The plain comparison breaks ties between names that differ only in case. These
                  // are separate rows because the hash keys are case-sensitive, and the tie-break
                  // keeps their order from depending on reading order.
                  return ergebnis != 0 ? ergebnis < 0 : a.Name < b.Name;
              });
    return uebersicht;
}

bool PasstZurSuche(const QString& name, const QString& suche) {
    return name.contains(trimme(suche), Qt::CaseInsensitive);
}

namespace {

// One leading "<" or ">" is dropped, and a comma is the decimal mark: "< 0,5" gives 0.5, "12,"
// gives 12 and ",5" gives 0.5. An empty text, a lone "," and "1.5" give nothing.
std::optional<double> zahlVon(QStringView text) {
    text = trimme(text);
    if (text.startsWith(u'<') || text.startsWith(u'>')) text = trimme(text.mid(1));
    static const QRegularExpression zahl(QStringLiteral("^[+-]?[0-9]*(,[0-9]*)?$"));
    if (text.isEmpty() || text == u"," || !zahl.match(text).hasMatch()) return std::nullopt;
    return text.toString().replace(u',', u'.').toDouble();
}

} // namespace

// Numbers sort before texts and by value, so "<5" comes after "4,9"; two texts fall back to the
// collation, reduced to -1, 0 or 1.
int VergleicheMesswerte(QStringView a, QStringView b) {
    const auto za = zahlVon(a), zb = zahlVon(b);
    if (za && zb) return *za < *zb ? -1 : (*zb < *za ? 1 : 0);
    if (za || zb) return za ? -1 : 1;
    const int ergebnis = VergleicheOhneGrossschreibung(a.toString(), b.toString());
    return ergebnis < 0 ? -1 : (ergebnis > 0 ? 1 : 0);
}

namespace {

// Stricter than zahlVon: it needs digits before a comma and after it, and it allows no "<" or ">".
bool istZahl(const QString& text) {
    static const QRegularExpression zahl(QStringLiteral("^[+-]?[0-9]+(,[0-9]+)?$"));
    return zahl.match(text).hasMatch();
}

} // namespace

QString CsvFeld(const QString& text) {
    QString feld = text;
    // A field starting with =, +, -, @, tab or CR gets a leading apostrophe, so a spreadsheet
    // takes it as text and not as a formula; a plain number such as "-3,5" is left alone. A field
    // holding ";", a quote, CR or LF is then quoted, with inner quotes doubled: a"b;c becomes
    // "a""b;c".
    if (!feld.isEmpty() && QStringLiteral("=+-@\t\r").contains(feld[0]) && !istZahl(feld)) feld.prepend(u'\'');
    if (feld.contains(u';') || feld.contains(u'"') || feld.contains(u'\r') || feld.contains(u'\n')) {
        feld.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        feld = u'"' + feld + u'"';
    }
    return feld;
}

QByteArray WerteuebersichtAlsCsv(const TWerteuebersicht& uebersicht, const QList<int>& zeilen,
                                 const QList<int>& spalten) {
    QString text = QStringLiteral("Datum;Untersuchung;Messwert;Einheit;Referenzbereich;Bewertung\r\n");
    // Rows and columns go out in the order the caller lists them; a cell without a value gives no
    // line.
    for (const int z : zeilen) {
        const TUebersichtsZeile& zeile = uebersicht.Zeilen[z];
        for (const int s : spalten) {
            const TUebersichtsWert* wert = zeile.WertIn(s);
            if (!wert) continue;
            const QStringList felder{uebersicht.Spalten[s].Beschriftung, zeile.Name, wert->Messwert.toString(),
                                     wert->Einheit.toString(), wert->Referenzbereich.toString(),
                                     BewertungsText(wert->Bewertung)};
            QStringList geschuetzt;
            for (const QString& feld : felder)
                geschuetzt.append(CsvFeld(feld));
            text += geschuetzt.join(u';') + QStringLiteral("\r\n");
        }
    }
    // The text is prefixed with the UTF-8 byte order mark.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
