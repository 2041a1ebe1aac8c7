// Entry checks: the value rule, the value field normaliser (a normal text stays as it
// is when the field handler runs again on it), the range character check and the
// small field rules never fail and keep their promises.
// Input: test name, 0, value, 0, unit, 0, range (UTF-8, as typed).
#include "Fuzzhilfen.h"

#include "document/Eingabe.h"
#include "document/TabellenDokument.h"
#include "platform/Textzeilen.h"

#include <algorithm>

using namespace fuzzhilfen;
using namespace eingabe;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const auto f = felder(bytes(daten, groesse), 4);
    const QString name = getippt(f[0]), wert = getippt(f[1]), einheit = getippt(f[2]),
                  bereich = getippt(f[3]);

    (void)PruefeMesswert(name, wert);
    (void)Einheitsfrage(name);
    (void)WertFuersEingabefeld(wert);
    (void)FestwertAus(wert);

    const Messwertfeld feld = NormalisiereMesswertfeld(wert);
    const Messwertfeld nochmal = NormalisiereMesswertfeld(feld.text);
    pruefe(nochmal.text == feld.text && !nochmal.zurueckgesetzt, "Messwertfeld nicht beständig", feld.text,
           nochmal.text);

    const Referenzpruefung r = PruefeReferenzText(bereich);
    pruefe(r.text.size() == bereich.size(), "Referenzprüfung ändert die Länge", bereich, r.text);
    for (const QChar c : r.text)
        pruefe(c == u'?' || IstErlaubtImReferenzbereich(c), "unerlaubtes Zeichen bleibt", bereich, r.text);
    const bool unerlaubt =
        std::any_of(bereich.begin(), bereich.end(), [](QChar c) { return !IstErlaubtImReferenzbereich(c); });
    pruefe(r.ersetzt == unerlaubt, "Ersetzt-Marke", bereich, r.text);
    const QString ohne = OhneErstesFragezeichen(r.text);
    pruefe(ohne.size() == r.text.size() - (r.text.contains(u'?') ? 1 : 0), "erstes Fragezeichen", r.text,
           ohne);

    // A row composed from the fields parses back to its fields, control characters blank.
    if (!name.contains(u'=')) {
        auto erwartet = [](QString t) {
            for (QChar& c : t)
                if (c.unicode() < 32) c = u' ';
            return textzeilen::trimme(t);
        };
        const auto zeile = ZeileAusAnzeige(ZeileAusFeldern(name, wert, einheit, bereich));
        const TMesswertZeile soll{erwartet(name), erwartet(wert), erwartet(einheit), erwartet(bereich)};
        const bool leer = soll == TMesswertZeile{};
        pruefe(leer || (zeile && *zeile == soll), "Zeile aus Feldern",
               soll.Untersuchung + u'|' + soll.Messwert + u'|' + soll.Einheit + u'|' + soll.Referenzbereich,
               zeile ? zeile->Untersuchung + u'|' + zeile->Messwert + u'|' + zeile->Einheit + u'|' +
                           zeile->Referenzbereich
                     : QString());
    }

    const int zeilenzahl = f[2].size();
    const Einfuegeposition pos = PruefeEinfuegeposition(name, zeilenzahl);
    pruefe(pos.position.has_value() == pos.meldung.isEmpty(), "Einfügeposition ohne Meldung");
    if (pos.position) pruefe(*pos.position >= 0 && *pos.position <= zeilenzahl, "Einfügeposition ausserhalb");

    const QString monat = NormalisiereMonat(wert);
    pruefe(monat.size() == 2 && monat[0].isDigit() && monat[1].isDigit(), "Monat", wert, monat);
    for (const bool geladen : {false, true}) {
        const QString tag = NormalisiereTag(name, geladen, einheit, bereich);
        pruefe(!tag.isEmpty() && tag.size() <= 3, "Tag", name, tag);
    }
    return 0;
}
