// Display lines: a row built into its display line and parsed back is the same row, for
// trimmed fields without tabs and a test name without "=". The file form of a row reads
// back the same way. Any other text must parse and mark without failing.
// Input: test name, 0, value, 0, unit, 0, range (Windows-1252).
#include "Fuzzhilfen.h"

#include "document/Ansicht.h"
#include "document/TabellenDokument.h"
#include "platform/Textzeilen.h"

using namespace fuzzhilfen;
using textzeilen::trimme;

namespace {

QString alsText(const TMesswertZeile& z) {
    return z.Untersuchung + u'|' + z.Messwert + u'|' + z.Einheit + u'|' + z.Referenzbereich;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray eingabe = bytes(daten, groesse);
    const auto f = felder(eingabe, 4);
    const TMesswertZeile zeile{trimme(datei(f[0])), trimme(datei(f[1])), trimme(datei(f[2])),
                               trimme(datei(f[3]))};

    // The whole input as one display line, and as the lines of an edited view.
    const QString roh = datei(eingabe);
    (void)ZeileAusAnzeige(roh);
    const QStringList ansichtszeilen = roh.split(u'\n');
    const Dokumentansicht ansicht = AnsichtNachBearbeitung(ansichtszeilen, nullptr);
    for (const Markierung& m : Markierungen(ansicht.zeilen, ansicht.RotListe, ansicht.GelbListe)) {
        pruefe(m.zeile >= 0 && m.zeile < ansicht.zeilen.size(), "Markierung ausserhalb der Zeilen");
        pruefe(m.anfang >= 0 && m.laenge > 0 && m.anfang + m.laenge <= ansicht.zeilen[m.zeile].size(),
               "Markierung ausserhalb der Zeile", ansicht.zeilen[m.zeile]);
    }

    bool ohneTab = true;
    for (const QString* feld : {&zeile.Untersuchung, &zeile.Messwert, &zeile.Einheit, &zeile.Referenzbereich})
        ohneTab = ohneTab && !feld->contains(u'\t');
    if (ohneTab && !zeile.Untersuchung.contains(u'=')) {
        const QString anzeige = BaueAnzeigezeile(zeile);
        const auto zurueck = ZeileAusAnzeige(anzeige);
        pruefe(zurueck.has_value(), "Anzeigezeile ohne Zeile", alsText(zeile));
        pruefe(*zurueck == zeile, "Anzeigezeile hin und zurück", alsText(zeile), alsText(*zurueck));
    }

    // The file form: the keys are cut at their first occurrence, so the fields must not
    // hold the keys that follow them (a tab or line feed in a field reads as a blank).
    bool ohneZeilenvorschub = true;
    for (const QString* feld : {&zeile.Untersuchung, &zeile.Messwert, &zeile.Einheit, &zeile.Referenzbereich})
        ohneZeilenvorschub = ohneZeilenvorschub && !feld->contains(u'\n');
    if (ohneTab && ohneZeilenvorschub && !zeile.Untersuchung.contains(QStringLiteral("Wert=")) &&
        !zeile.Messwert.contains(QStringLiteral("Einheit=")) &&
        !zeile.Messwert.contains(QStringLiteral("Ref.=")) &&
        !zeile.Einheit.contains(QStringLiteral("Ref.="))) {
        const QString dateizeile = Dateizeile(zeile);
        pruefe(IstZeilenzeile(dateizeile), "Dateizeile ist keine Zeilenzeile", dateizeile);
        TMesswertZeile gelesen = ZeileAusDateizeile(dateizeile);
        gelesen.Referenzbereich = trimme(gelesen.Referenzbereich);
        pruefe(gelesen == zeile, "Dateizeile hin und zurück", alsText(zeile), alsText(gelesen));
    }
    return 0;
}
