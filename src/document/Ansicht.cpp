/*
 * Builds the document view's display lines and marks which rows are painted red or yellow.
 * BeurteileZeile judges one row, and nimmAuf numbers that row and adds its display line. The two
 * Ansicht functions run nimmAuf over freshly read rows or over edited lines. Markierungen turns
 * the resulting row numbers back into character spans.
 */
#include "document/Ansicht.h"

// A value of "0", or one holding "?", skips the range evaluation unless the test is starred, so it
// raises no message and leaves `auswertungsfehler` untouched.
Zeilenurteil BeurteileZeile(const TMesswertZeile& z, AuswertungsMelder* melder, bool* auswertungsfehler) {
    const bool stern = z.Untersuchung.contains(u'*');
    const bool offen = z.Messwert.contains(u'?');
    const bool ungemessen = z.Messwert == u"0";
    bool normal = true;
    if (stern || (!offen && !ungemessen)) {
        bool fehler = false;
        normal = IstWertNormal(z.Messwert, z.Referenzbereich, melder, &fehler);
        if (auswertungsfehler) *auswertungsfehler = fehler;
    }
    // A starred row is evaluated only for its messages and is never red; a starred row with an
    // open value ("?") is neither red nor yellow.
    return {!offen && !ungemessen && !stern && !normal, stern && !offen};
}

namespace {
void nimmAuf(Dokumentansicht& ansicht, const TMesswertZeile& zeile, AuswertungsMelder* melder) {
    // Counted before the append, so n is the 1-based number of the row being added.
    const int n = ansicht.zeilen.size() + 1;
    const Zeilenurteil urteil = BeurteileZeile(zeile, melder, &ansicht.auswertungsfehler);
    if (urteil.rot) ansicht.RotListe.append(n);
    if (urteil.gelb) ansicht.GelbListe.append(n);
    ansicht.zeilen.append(BaueAnzeigezeile(zeile));
}
} // namespace

Dokumentansicht AnsichtBeimLaden(const QList<TMesswertZeile>& zeilen, AuswertungsMelder* melder) {
    Dokumentansicht ansicht;
    for (const auto& zeile : zeilen) nimmAuf(ansicht, zeile, melder);
    return ansicht;
}

Dokumentansicht AnsichtNachBearbeitung(const QStringList& anzeigezeilen, AuswertungsMelder* melder) {
    Dokumentansicht ansicht;
    // Lines that ZeileAusAnzeige rejects are neither kept nor counted, so the numbers refer to the
    // rebuilt list.
    for (const QString& anzeige : anzeigezeilen)
        if (const auto zeile = ZeileAusAnzeige(anzeige)) nimmAuf(ansicht, *zeile, melder);
    return ansicht;
}

QList<Markierung> Markierungen(const QStringList& zeilen, const QList<int>& RotListe, const QList<int>& GelbListe) {
    QList<Markierung> ergebnis;
    auto markiere = [&](int n, Markierung::Art art) {
        if (n < 1 || n > zeilen.size()) return;
        const QString& t = zeilen[n - 1];
        const int gleich = NamensendeInAnzeige(t);
        const int ref = t.indexOf(QStringLiteral("Ref.="));
        // If the name ends at index 3 and "Ref.=" starts at 13, red covers 9 characters from index
        // 4 through the tab at 12; yellow covers 8 and stops before that tab.
        const int laenge = ref - gleich - (art == Markierung::Rot ? 1 : 2);
        if (gleich < 0 || ref < 0 || laenge <= 0) return;
        ergebnis.append({n - 1, gleich + 1, laenge, art});
    };
    for (int n : RotListe) markiere(n, Markierung::Rot);
    for (int n : GelbListe) markiere(n, Markierung::Gelb);
    return ergebnis;
}
