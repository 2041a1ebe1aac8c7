// Range evaluation and decimal numbers: any value and range give an answer without
// failing; an open ("?") or unmeasured ("0") value is normal without a message; a scaled
// number survives its shortest text form, blanks around it and a sign in front.
// Input: value, 0, range (Windows-1252).
#include "Fuzzhilfen.h"

#include "document/Dezimalzahl.h"
#include "document/Referenzbereich.h"

#include <limits>

using namespace fuzzhilfen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const auto f = felder(bytes(daten, groesse), 2);
    const QString wert = datei(f[0]), bereich = datei(f[1]);

    SammelnderMelder melder;
    bool fehler = false;
    const bool normal = IstWertNormal(wert, bereich, &melder, &fehler);
    pruefe(fehler == !melder.meldungen.isEmpty(), "Auswertungsfehler ohne Meldung oder umgekehrt");
    for (const QString& m : melder.meldungen)
        pruefe(m.startsWith(u'(') && m.contains(QStringLiteral(") Falsche Eingabe ")), "Meldungstext", {}, m);
    if (wert.contains(u'?') || wert == u"0")
        pruefe(normal && melder.meldungen.isEmpty(), "offener Wert beurteilt", wert);
    pruefe(IstWertNormal(wert, bereich) == normal, "Urteil ohne Melder anders");

    for (const QString& text : {wert, bereich}) {
        const auto s = dezimalzahl::skaliert(text);
        if (!s) continue;
        pruefe(*s != std::numeric_limits<qint64>::min(), "kleinster Wert erreicht", text);
        const QString kurz = dezimalzahl::alsText(*s);
        pruefe(dezimalzahl::skaliert(kurz) == s, "alsText hin und zurück", text, kurz);
        pruefe(dezimalzahl::skaliert(u' ' + text + u' ') == s, "Leerzeichen aussen", text);
        if (!text.isEmpty() && text[0] >= u'0' && text[0] <= u'9') {
            pruefe(dezimalzahl::skaliert(u'-' + text) == -*s, "Vorzeichen", text);
            pruefe(dezimalzahl::skaliert(u'+' + text) == s, "Pluszeichen", text);
        }
    }
    return 0;
}
