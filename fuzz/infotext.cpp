// Info texts, lexicon and abbreviation list: any info file (RTF or plain) is read and
// shown as HTML; web addresses lie inside their text; the word, lexicon and selection
// lookups stay inside their lines.
// Input: 2 bytes column/line number, then the info file's bytes; the same bytes serve
// as lexicon and abbreviation list.
#include "Fuzzhilfen.h"

#include "document/Infotext.h"
#include "platform/Textzeilen.h"

using namespace fuzzhilfen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    int zahl = 0;
    if (groesse >= 2) {
        zahl = static_cast<int8_t>(daten[0]) * 256 + daten[1];
        daten += 2, groesse -= 2;
    }
    const QByteArray eingabe = bytes(daten, groesse);

    const QList<Infoabsatz> absaetze = LiesInfotext(eingabe);
    const QString html = InfotextHtml(absaetze);
    pruefe(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive), "Skript im Infotext", {}, html);

    const QStringList zeilen = textzeilen::textZeilen(eingabe);
    for (const QString& zeile : zeilen.mid(0, 16)) {
        for (const Webadresse& w : Webadressen(zeile)) {
            pruefe(w.anfang >= 0 && w.laenge > 0 && w.anfang + w.laenge <= zeile.size(),
                   "Webadresse ausserhalb", zeile);
            pruefe(!w.ziel.isEmpty(), "Webadresse ohne Ziel", zeile);
        }
        (void)MitLinks(zeile);
        const QString wort = WortAnSpalte(zeile, zahl);
        pruefe(zeile.contains(wort), "Wort nicht aus der Zeile", zeile, wort);
        (void)Lexikoneintrag(zeilen, wort);
        const QString begriff = Abkuerzungsbegriff(zeile);
        const int gefunden = FindeZeileMitBegriff(zeilen, begriff);
        pruefe(gefunden >= -1 && gefunden < zeilen.size(), "Zeile des Begriffs ausserhalb");
        pruefe(KleinAZ(zeile).size() == zeile.size(), "KleinAZ ändert die Länge", zeile);
        (void)InfoName(zeile);
    }
    if (const auto auswahl = selectline(zeilen, zahl)) {
        const qsizetype gesamt = zeilen.join(u'\n').size();
        pruefe(auswahl->anfang >= 0 && auswahl->laenge >= 0 &&
                   auswahl->anfang + auswahl->laenge <= gesamt + 1,
               "Auswahl ausserhalb des Texts");
    }
    (void)StatusleistenHinweis(zahl, QString());
    return 0;
}
