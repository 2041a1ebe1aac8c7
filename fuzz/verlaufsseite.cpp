// Chart page: any catalogue lines give a page or a VeltaroFehler. Nothing from the
// input may end or open a script element: the page holds exactly the script tags the
// generator writes. Everything read from Windows-1252 files must be writable as such.
// Input: 1 byte options, user name, 0, chosen item, 0, catalogue lines (LF between).
#include "Fuzzhilfen.h"

#include "chart/Verlaufskatalog.h"
#include "chart/Verlaufsseite.h"
#include "platform/Fehler.h"

using namespace fuzzhilfen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    uint8_t optionen = 0;
    if (groesse >= 1) {
        optionen = daten[0];
        ++daten, --groesse;
    }
    const auto f = felder(bytes(daten, groesse), 3);
    VerlaufsseitenEingabe eingabe;
    eingabe.BenutzerName = datei(f[0]);
    const QString auswahl = datei(f[1]);
    QStringList zeilen = datei(f[2]).split(u'\n');
    if (zeilen.size() > 40) zeilen = zeilen.mid(0, 40);
    eingabe.GewaehlteZeilen = ZeilenDerUntersuchung(zeilen, auswahl);
    if (optionen & 1) eingabe.Auswahl = {auswahl};
    eingabe.InfotextAnzeigen = optionen & 2;
    eingabe.NeuestesDatumLinks = optionen & 4;
    eingabe.KurvenFarbe = (optionen & 8) ? 0x80000005u : 255u;
    if (optionen & 16)
        eingabe.LiesInfotext = [&](const QString&) -> std::optional<QString> { return datei(f[1]); };

    QList<VerlaufsMeldung> meldungen;
    VerlaufsSeite seite;
    try {
        seite = ErstelleVerlaufsseite(eingabe, meldungen);
    } catch (const VeltaroFehler&) {
        return 0; // an unreadable number or date: the runtime's error box
    }

    // The generator's own tags stand alone or at the start of their lines.
    qsizetype eigeneAnfaenge = 0, eigeneEnden = 0;
    for (const QString& zeile : seite.Zeilen) {
        if (zeile.startsWith(QStringLiteral("<script> ")) ||
            zeile.startsWith(QStringLiteral("<!doctype html>")))
            ++eigeneAnfaenge;
        if (zeile == u"</script>" || zeile.startsWith(QStringLiteral("<!doctype html>"))) ++eigeneEnden;
    }
    const QString text = seite.Zeilen.join(QStringLiteral("\r\n"));
    pruefe(text.count(QStringLiteral("<script"), Qt::CaseInsensitive) == eigeneAnfaenge, "fremdes <script",
           {}, text);
    pruefe(text.count(QStringLiteral("</script"), Qt::CaseInsensitive) == eigeneEnden, "fremdes </script", {},
           text);
    pruefe(!text.contains(QStringLiteral("<!--")), "Kommentaranfang im Skript", {}, text);
    pruefe(textkodierung::istDarstellbar(text), "Seite nicht als Windows-1252 speicherbar", {}, text);
    return 0;
}
