/*
 * Turns the chosen catalogue lines into the HTML page of a trend chart and writes it.
 * ErstelleVerlaufsseite first drops repeated spellings of the chosen tests. With one test left, it
 * builds a single-test page, where each group from VerlaufsGruppen becomes one chart. With two or
 * more, it builds a comparison page whose charts share one date axis and one label margin. Both
 * kinds take their size from the years the lines cover and end with the info text read through the
 * caller's LiesInfotext. SchreibeVerlaufsseite builds the page first and only then creates the
 * folder, writes the page and copies the chart script beside it.
 */
#include "chart/Verlaufsseite.h"

#include "chart/Verlaufskatalog.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Textkodierung.h"
#include "storage/Datenordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Joins the lines of one group in VerlaufsGruppen; ErstelleVerlaufsseite splits the group on it
// again.
const QString kTrennzeichen = QStringLiteral("##");
// Every chart of a single-test page gets this same canvas markup; the comparison page builds its
// own canvas ids through Diagrammname instead.
const QString kDiagrammplatz =
    QStringLiteral("<div class=\"chart-container\"><canvas id=\"diagramm1\"></canvas></div>");

} // namespace

// 220 pixels per year. Fewer than three years (under 500) are widened to 500 and drawn taller,
// with ratio 1.3 instead of 2.5. The width then snaps to a step: 3 years give 660 and so 600, 4
// give 880 and so 850, 5 give 1100 and so 1150, and 6 or more give 1300. A count of 0 gives 500 at
// ratio 1.3.
Diagrammgroesse DiagrammgroesseFuerJahre(qsizetype jahre) {
    qint64 w = static_cast<qint64>(jahre) * 220;
    QString verhaeltnis = QStringLiteral("2.5");
    if (w < 500) {
        verhaeltnis = QStringLiteral("1.3");
        w = 500;
    }
    int breite;
    if (w >= 1300)
        breite = 1300;
    else if (w >= 1200)
        breite = 1200;
    else if (w >= 1100)
        breite = 1150;
    else if (w >= 1000)
        breite = 1000;
    else if (w > 900)
        breite = 900;
    else if (w > 850)
        breite = 850;
    else if (w > 700)
        breite = 700;
    else if (w > 600)
        breite = 600;
    else
        breite = 500;
    return {breite, verhaeltnis};
}

QString Ausgabeordnername(const QString& benutzerName, const QString& jahrestext) {
    return benutzerName + u'-' + jahrestext;
}

QString Seitendateiname(const QString& benutzerName) {
    return benutzerName + QStringLiteral(".html");
}

QString Ueberschriftzeile(const QString& benutzerName) {
    return QStringLiteral("<center><b><u>Blutbildverlauf  von ") + AlsHtmlText(benutzerName) +
           QStringLiteral(" </b></u>");
}

// An item that no line belongs to still gives a group, the empty text. Equal groups, such as two
// spellings of one test that collect the same lines, are kept once because TSortierteListe ignores
// equal items. The result is ordered by VergleicheNachSpalte on characters 27 to 31 of each
// group's text.
QStringList VerlaufsGruppen(const QStringList& gewaehlteZeilen, const QStringList& auswahl) {
    TSortierteListe gruppen;
    for (const QString& eintrag : auswahl) {
        QString gruppe;
        for (const QString& zeile : gewaehlteZeilen)
            if (GehoertZurUntersuchung(zeile, eintrag)) gruppe += kTrennzeichen + zeile;
        // Each matching line was prefixed with the separator, so only the first needs it removed:
        // lines a and b give "a##b".
        if (gruppe.startsWith(kTrennzeichen)) gruppe.remove(0, kTrennzeichen.size());
        gruppen.Add(gruppe);
    }
    TSpecialStringList sortiert;
    sortiert.Eintraege = gruppen.Eintraege();
    sortiert.CustomSort(VergleicheNachSpalte);
    return sortiert.Eintraege;
}

QString Infozeile(const QString& untersuchung, const std::optional<QString>& infotext, bool anzeigen) {
    if (!anzeigen) return {};
    // The info text is plain text; the page shows it as such.
    QString text = AlsHtmlText(infotext ? *infotext
                                        : QStringLiteral("Keine Information vorhanden zu:  ") + untersuchung);
    const QString name = AlsHtmlText(untersuchung);
    // Breaks the line after the first place the escaped name appears; an empty name is skipped,
    // because indexOf would find it at position 0.
    if (const qsizetype p = name.isEmpty() ? -1 : text.indexOf(name); p >= 0)
        text.insert(p + name.size(), QStringLiteral("<br>"));
    // Five is the length of "----\r", so the markup lands between that CR and its LF, and the
    // replacement below no longer sees a CRLF there.
    if (text.contains(QStringLiteral("----\r\n")))
        text.insert(text.indexOf(QStringLiteral("----\r")) + 5, QStringLiteral("<br></center></center>"));
    // The page would run the lines together: each line break of the text stays one.
    static const QRegularExpression zeilenende(QStringLiteral("(?<!<br>)\r\n"));
    // The lookbehind skips a CRLF already preceded by <br>, such as the one after the name:
    // "Ferritin<br>\r\nText" stays as it is, while "a\r\nb" becomes "a<br>\r\nb".
    text.replace(zeilenende, QStringLiteral("<br>\r\n"));
    return text;
}

// The info mark "*" is dropped, and characters below 32 or among \/:*?"<>| become "-". User "Anna"
// with "*Ferritin" and "HbA1c/Hb" gives "Anna - Vergleich Ferritin, HbA1c-Hb.html".
QString Vergleichsdateiname(const QString& benutzerName, const QStringList& untersuchungen) {
    QStringList namen;
    for (QString name : untersuchungen) {
        if (name.startsWith(u'*')) name.remove(0, 1);
        // Characters that a file name cannot hold on one of the systems the files move between.
        for (QChar& c : name)
            if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c)) c = u'-';
        namen << name;
    }
    return benutzerName + QStringLiteral(" - Vergleich ") + namen.join(QStringLiteral(", ")) + QStringLiteral(".html");
}

namespace {

// More distinct tests than this give a page with only a Grund and no charts.
constexpr qsizetype kHoechstensVergleichen = 6;

// The generator's settings for the charts of a page covering `jahre` years.
VerlaufsEinstellungen einstellungenFuer(const VerlaufsseitenEingabe& eingabe, const Jahresordner& jahre) {
    const Diagrammgroesse groesse = DiagrammgroesseFuerJahre(jahre.Jahre.size());
    VerlaufsEinstellungen einstellungen;
    einstellungen.Diagrammbreite = groesse.Breite;
    einstellungen.Seitenverhaeltnis = groesse.Seitenverhaeltnis;
    einstellungen.KurvenFarbe = eingabe.KurvenFarbe;
    einstellungen.NeuestesDatumLinks = eingabe.NeuestesDatumLinks;
    einstellungen.systemfarbe = eingabe.systemfarbe;
    return einstellungen;
}

// Several tests on one page: a chart per test, stacked, all on the dates of all of them.
VerlaufsSeite erstelleVergleichsseite(const VerlaufsseitenEingabe& eingabe, const QStringList& auswahl,
                                      QList<VerlaufsMeldung>& meldungen) {
    VerlaufsSeite seite;
    if (auswahl.size() > kHoechstensVergleichen) {
        seite.Grund = QStringLiteral("Bitte wählen Sie für ein gemeinsames Verlaufsdiagramm höchstens %1 "
                                     "Untersuchungen aus.")
                          .arg(kHoechstensVergleichen);
        return seite;
    }
    const Jahresordner jahre = ErstelleJahresordnerstr(eingabe.GewaehlteZeilen);
    seite.Jahrestext = jahre.Text;
    seite.Dateiname = Vergleichsdateiname(eingabe.BenutzerName, auswahl);

    // The shared time axis: every date of the chosen tests, in the order of a chart.
    QList<QStringList> gruppen;
    TSpecialStringList alle;
    for (const QString& name : auswahl) {
        gruppen << ZeilenDerUntersuchung(eingabe.GewaehlteZeilen, name);
        alle.Eintraege << gruppen.last();
    }
    // SortiereNachDatum throws for an unreadable date, so such a line stops the whole page before
    // any chart is made.
    SortiereNachDatum(alle, eingabe.NeuestesDatumLinks);
    // Each date part enters the axis once, at its first place in date order; lines without "_" add
    // nothing.
    QStringList achse;
    for (const QString& zeile : alle.Eintraege)
        if (const auto datum = DatumsteilDerQuelle(zeile); datum && !achse.contains(*datum)) achse << *datum;

    VerlaufsEinstellungen einstellungen = einstellungenFuer(eingabe, jahre);
    einstellungen.Datumsachse = achse;
    // Every chart gets the room the widest value label needs, so that the dates line up.
    auto erzeuge = [&](QList<VerlaufsMeldung>& ziel) {
        QList<VerlaufsDiagramm> diagramme;
        for (qsizetype k = 0; k < gruppen.size(); ++k) {
            // Charts are numbered from 1 in the order of the chosen tests; the canvases below take
            // the same numbers through Diagrammname.
            einstellungen.Diagrammnummer = int(k) + 1;
            diagramme << ErzeugeVerlaufsdiagramm(gruppen[k], einstellungen, ziel);
        }
        return diagramme;
    };
    // Two passes over all charts. The first sends its messages to `vorab`, which is then dropped;
    // it finds the widest label margin and any reason a chart cannot be drawn. Such a reason ends
    // the page here, with nothing added to `meldungen`. The lambda holds `einstellungen` by
    // reference, so the second pass draws every chart with the raised Randbreite, and only its
    // messages reach the caller.
    QList<VerlaufsMeldung> vorab;
    for (const VerlaufsDiagramm& d : erzeuge(vorab)) {
        if (!d.Grund.isEmpty()) {
            seite.Grund = d.Grund;
            return seite;
        }
        einstellungen.Randbreite = qMax(einstellungen.Randbreite, d.Randbreite);
    }
    const QList<VerlaufsDiagramm> diagramme = erzeuge(meldungen);

    QStringList namen;
    for (const VerlaufsDiagramm& d : diagramme)
        namen << d.Untersuchung;
    // There is one chart per chosen test, at least two here, so first() exists; only the first
    // chart's header lines go into the page head.
    seite.Zeilen << QStringLiteral(
                        "<!doctype html><html><head><title>Veltaro</title><script src=\"Chart.min.js\"></script>")
                 << Ueberschriftzeile(eingabe.BenutzerName) << QStringLiteral("<br>") + AlsHtmlText(namen.join(u", "))
                 << diagramme.first().Kopfzeilen;
    for (qsizetype k = 0; k < diagramme.size(); ++k)
        seite.Zeilen << QStringLiteral("<div class=\"chart-container\"><canvas id=\"") + Diagrammname(int(k) + 1) +
                            QStringLiteral("\"></canvas></div>")
                     << diagramme[k].Konfigurationszeilen;
    // The info texts of the tests follow the charts.
    for (QString name : namen) {
        if (name.startsWith(u'*')) name.remove(0, 1);
        // The reader is called only when info texts are shown and a reader was given; otherwise
        // Infozeile gets nothing.
        const std::optional<QString> infotext =
            eingabe.InfotextAnzeigen && eingabe.LiesInfotext ? eingabe.LiesInfotext(name) : std::nullopt;
        if (const QString info = Infozeile(name, infotext, eingabe.InfotextAnzeigen); !info.isEmpty())
            seite.Zeilen << QStringLiteral("<br><br>") + info;
        // Ends up as the last test's name once the loop is done.
        seite.Untersuchung = name;
    }
    seite.Zeilen << QStringLiteral("</body></html>");
    return seite;
}

} // namespace

VerlaufsSeite ErstelleVerlaufsseite(const VerlaufsseitenEingabe& eingabe, QList<VerlaufsMeldung>& meldungen) {
    // "*Ferritin" and "Ferritin" are one test.
    QStringList auswahl;
    // Keeps the first spelling of each test: ["*Ferritin", "Ferritin", "Hb"] gives ["*Ferritin",
    // "Hb"] and so a comparison page, while ["*Ferritin", "Ferritin"] leaves a single test.
    for (const QString& name : eingabe.Auswahl)
        if (std::none_of(auswahl.begin(), auswahl.end(),
                         [&name](const QString& schon) { return GleicheUntersuchung(schon, name); }))
            auswahl << name;
    if (auswahl.size() > 1) return erstelleVergleichsseite(eingabe, auswahl, meldungen);

    VerlaufsSeite seite;
    seite.Dateiname = Seitendateiname(eingabe.BenutzerName);
    const Jahresordner jahre = ErstelleJahresordnerstr(eingabe.GewaehlteZeilen);
    seite.Jahrestext = jahre.Text;
    VerlaufsEinstellungen einstellungen = einstellungenFuer(eingabe, jahre);

    QStringList kopf{QStringLiteral(
        "<!doctype html><html><head><title>Veltaro</title><script src=\"Chart.min.js\"></script>")};
    QStringList konfiguration;
    int ueberschriften = 0;
    bool unterschiedlicheBereiche = false;
    QString untersuchung;
    // The groups come from the original Auswahl, not the reduced list; two spellings of one test
    // that collect the same lines make equal groups, of which VerlaufsGruppen keeps one.
    for (const QString& gruppe : VerlaufsGruppen(eingabe.GewaehlteZeilen, eingabe.Auswahl)) {
        const QStringList teile = gruppe.split(kTrennzeichen);
        // The lines of a group are sorted and freed of repeats before charting.
        TSortierteListe arbeitszeilen;
        for (const QString& zeile : teile)
            arbeitszeilen.Add(zeile);
        // The heading goes in once, before the first chart.
        if (++ueberschriften == 1) kopf << Ueberschriftzeile(eingabe.BenutzerName);
        // A group of a single line gets a notice and a closing center tag after its canvas.
        if (teile.size() == 1)
            kopf << QStringLiteral("<br><br>Nur ein Messwert vorhanden!<br>")
                 << kDiagrammplatz + QStringLiteral("</center>");
        else
            kopf << kDiagrammplatz;
        const VerlaufsDiagramm diagramm =
            ErzeugeVerlaufsdiagramm(arbeitszeilen.Eintraege(), einstellungen, meldungen);
        // A chart that cannot be drawn ends the page with its reason; the page lines gathered so
        // far are dropped, but messages of earlier charts stay in `meldungen`.
        if (!diagramm.Grund.isEmpty()) {
            seite.Grund = diagramm.Grund;
            return seite;
        }
        kopf << diagramm.Kopfzeilen;
        konfiguration << diagramm.Konfigurationszeilen;
        // This flag and the test name below keep the values of the last group's chart.
        unterschiedlicheBereiche = diagramm.UnterschiedlicheBereiche;
        untersuchung = diagramm.Untersuchung;
        // Raised after each chart, so each group's chart is made with its own count.
        ++einstellungen.Diagrammzaehler;
    }
    // With no group at all the name stays empty, and a shown info line then gives the "Keine
    // Information" text.
    if (untersuchung.startsWith(u'*')) untersuchung.remove(0, 1);
    seite.Untersuchung = untersuchung;

    const bool anzeigen = eingabe.InfotextAnzeigen;
    const std::optional<QString> infotext =
        anzeigen && eingabe.LiesInfotext ? eingabe.LiesInfotext(untersuchung) : std::nullopt;
    const QString info = Infozeile(untersuchung, infotext, anzeigen);

    // Differing ranges push the info text three line breaks further down.
    seite.Zeilen << kopf << konfiguration
                 << (unterschiedlicheBereiche ? QStringLiteral("<br><br><br>") + info : info)
                 << QStringLiteral("</body></html>");
    return seite;
}

QString SchreibeVerlaufsseite(const VerlaufsseitenEingabe& eingabe, const QString& htmlAusgabeordner,
                              const QString& datenwurzel, QList<VerlaufsMeldung>& meldungen) {
    // The page first: a test that cannot be charted leaves no folder and no page behind.
    const VerlaufsSeite seite = ErstelleVerlaufsseite(eingabe, meldungen);
    if (!seite.Grund.isEmpty()) {
        meldungen.append({VerlaufsMeldung::Art::Hinweis, seite.Grund});
        return {};
    }
    const QString jahrestext = seite.Jahrestext;
    const QString ordnername = Ausgabeordnername(eingabe.BenutzerName, jahrestext);
    // A user name or year text that would lead out of the output folder writes nothing.
    const QString ordner = OrdnerImDatenordnerOderFehler(htmlAusgabeordner, ordnername).chopped(1);
    // A failed mkpath is only reported; writing the page is still tried.
    if (!QFileInfo(ordner).isDir() && !QDir().mkpath(ordner))
        meldungen.append(
            {VerlaufsMeldung::Art::Hinweis,
             QStringLiteral("Ordner \"") + ordnername + QStringLiteral("\" konnte nicht erstellt werden! ")});

    const QString pfad = ordner + pfade::trenner() + seite.Dateiname;
    // Lines are joined by CR LF, and the text ends with one too. The conversion runs as an
    // argument, so it fails before schreibeSicher is reached.
    const QString text = seite.Zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    dateien::schreibeSicher(pfad, textkodierung::nachWindows1252OderFehler(text, QFileInfo(pfad).fileName()));

    const QString skript = ordner + pfade::trenner() + QStringLiteral("Chart.min.js");
    // An existing script is never replaced; the copy comes from the "scripts" folder of the data
    // root.
    if (!QFileInfo::exists(skript)) {
        const QString quelle = pfade::mitTrenner(datenwurzel) + QStringLiteral("scripts") + pfade::trenner() +
                               QStringLiteral("Chart.min.js");
        // A page without its script draws nothing: a copy that fails is reported like a missing one.
        if (!QFileInfo::exists(quelle) || !dateien::kopiereOhneUeberschreiben(quelle, skript))
            meldungen.append(
                {VerlaufsMeldung::Art::Hinweis, QStringLiteral("Datei \"") + quelle +
                                                    QStringLiteral("\" konnte nicht in den Ordner:\"") +
                                                    jahrestext + QStringLiteral("\" kopiert werden! ")});
    }
    return pfad;
}
