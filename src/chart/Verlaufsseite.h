#pragma once
// The trend-chart page as a whole: its size, folder and file name, the heading, the
// charts of the chosen test, the info text; and writing it with Chart.js beside it.
#include "chart/Verlaufsdiagramm.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct Diagrammgroesse {
    int Breite;
    QString Seitenverhaeltnis; // "2.5" or "1.3"
    bool operator==(const Diagrammgroesse&) const = default;
};
// From the number of years the values cover.
Diagrammgroesse DiagrammgroesseFuerJahre(qsizetype jahre);

// "Nutzer-2015 bis 2016"
QString Ausgabeordnername(const QString& benutzerName, const QString& jahrestext);
// "Nutzer.html"
QString Seitendateiname(const QString& benutzerName);
// The page of several tests in one view: "Nutzer - Vergleich Hämoglobin, Ferritin.html";
// a single test's page ("Nutzer.html") in the same folder never has this name.
QString Vergleichsdateiname(const QString& benutzerName, const QStringList& untersuchungen);
// "<center><b><u>Blutbildverlauf  von Nutzer </b></u>"
QString Ueberschriftzeile(const QString& benutzerName);

// The groups of a chart step: per chosen item, the chosen lines that contain it joined
// by "##"; sorted by the column comparison.
QStringList VerlaufsGruppen(const QStringList& gewaehlteZeilen, const QStringList& auswahl);

// The info line under the chart. `infotext` is the plain text of the test's info file
// (lines joined by CR LF), nothing when there is no such file. Empty when not shown.
QString Infozeile(const QString& untersuchung, const std::optional<QString>& infotext, bool anzeigen);

struct VerlaufsseitenEingabe {
    QString BenutzerName;
    QStringList GewaehlteZeilen; // the chosen test's catalogue lines, sorted
    // The chosen items of the list the user clicked last: one test gives its page; two to
    // six give one page with a chart for each, stacked on a shared time axis.
    QStringList Auswahl;
    bool InfotextAnzeigen = false;
    // The plain text of an info file by test name (without a leading "*").
    std::function<std::optional<QString>(const QString& untersuchung)> LiesInfotext;
    quint32 KurvenFarbe = 255;
    bool NeuestesDatumLinks = false;
    Systemfarbe systemfarbe;
};

struct VerlaufsSeite {
    QStringList Zeilen;
    QString Jahrestext;
    QString Untersuchung; // the charted test, without a leading "*"
    QString Grund;        // set when the test cannot be charted: why, for the user; no page then
    QString Dateiname;    // of the page in its folder
};

// The whole page text. Messages of the generator are appended to `meldungen`; a
// conversion error throws VeltaroFehler (see ErzeugeVerlaufsdiagramm).
VerlaufsSeite ErstelleVerlaufsseite(const VerlaufsseitenEingabe& eingabe, QList<VerlaufsMeldung>& meldungen);

// Creates the output folder (HTML output folder + user name + "-" + years), writes the
// page there as Windows-1252 with CR LF, and puts "Chart.min.js" from the data root's
// "scripts" folder beside it unless one is there already. Returns the page's path.
// Messages (folder not created, script missing) and the generator's go to `meldungen`
// in the order they arise. A test that cannot be charted gives its reason as the one
// message and an empty path: no folder and no page are written. Throws VeltaroFehler
// when the page cannot be generated or written; an existing page is then unchanged.
QString SchreibeVerlaufsseite(const VerlaufsseitenEingabe& eingabe, const QString& htmlAusgabeordner,
                              const QString& datenwurzel, QList<VerlaufsMeldung>& meldungen);
