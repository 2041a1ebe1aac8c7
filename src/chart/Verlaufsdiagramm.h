#pragma once
// The variable middle of the trend-chart page: the style that sizes the chart, the
// script that writes each value beside its point, and the Chart.js configuration with
// the measured curve and the stepped datasets that paint the reference range as green
// and red bands. Pure text: catalogue lines in, page lines out.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// A message the chart window shows, in the order they came.
struct VerlaufsMeldung {
    enum class Art {
        Hinweis,     // plain message with OK
        Information, // information message with OK
    };
    Art art;
    QString text;
    bool operator==(const VerlaufsMeldung&) const = default;
};

// Resolves a system colour (Windows colour value with the top bit set; the argument is
// the value without that bit) to its current BGR value.
using Systemfarbe = std::function<quint32(quint32 index)>;

// A Windows colour value (BGR, red in the low byte) as CSS "#RRGGBB".
QString KurvenfarbeAlsCss(quint32 farbe, const Systemfarbe& systemfarbe = {});

// How often `teil` occurs in `text`; 0 when either is empty.
int ZaehleVorkommen(const QString& teil, const QString& text);

// Text for the inside of a single-quoted script string: quotes, backslashes, line
// breaks and the characters that could end the script element are escaped.
QString AlsSkriptText(const QString& text);
// Text for HTML content: & < > " ' become entities.
QString AlsHtmlText(const QString& text);

// The fields of a catalogue line, each with its key ("Wert=" ...) removed. Source,
// test, value and unit are trimmed; the range keeps blanks that followed "Ref.=".
struct VerlaufsFelder {
    QString Quelle, Untersuchung, Messwert, Einheit, Referenzbereich;
};
VerlaufsFelder ZerlegeVerlaufseintrag(const QString& zeile);

// The id of a chart's canvas: "diagramm1" for the page's only chart, else by its number.
QString Diagrammname(int nummer);

struct VerlaufsEinstellungen {
    int Diagrammbreite = 500;
    QString Seitenverhaeltnis = QStringLiteral("1.3");
    int Diagrammzaehler = 0; // charts already on this page
    // Several charts stacked on one page: this chart's number (1, 2, ...), the dates of the
    // shared time axis in display order, as in the sources ("08_02_2017"), and the room
    // right of the chart for value labels (0: from this chart's longest value). The
    // page's only chart has number 0, its own dates and its own room.
    int Diagrammnummer = 0;
    QStringList Datumsachse;
    int Randbreite = 0;
    quint32 KurvenFarbe = 255;
    bool NeuestesDatumLinks = false;
    Systemfarbe systemfarbe;
};

struct VerlaufsDiagramm {
    QStringList Kopfzeilen;           // style and value script, then "</head><body><center>"
    QStringList Konfigurationszeilen; // chart configuration script, optional range list
    bool Erzeugt = false;             // false when the values cannot be charted
    QString Grund;                    // why not, in the user's words
    QString OhneBandHinweis;          // why the chart has no bands, shown under it
    bool UnterschiedlicheBereiche = false;
    QString Untersuchung, Einheit; // of the last line in date order
    int Randbreite = 0;            // the room its own value labels need right of the chart

    // The chart as the page states it, for the callers' checks.
    QString Beschriftungen, Werte, Hoch, Nieder, RotNieder, RotUnten, RotOben;
    QString Oben, Unten, Titel;
};

// Generates one chart from the catalogue lines of one test. Each examination's band is
// drawn around its own point; every value the range rule (IstWertNormal) judges normal
// lies in its green band, every other value outside it. Where a range cannot be drawn so,
// the chart shows the values without bands and says why (OhneBandHinweis); values that
// are no numbers give no chart and the reason (Grund). An unreadable date throws
// VeltaroFehler. `meldungen` is kept for callers that collect messages.
VerlaufsDiagramm ErzeugeVerlaufsdiagramm(const QStringList& arbeitszeilen,
                                         const VerlaufsEinstellungen& einstellungen,
                                         QList<VerlaufsMeldung>& meldungen);
