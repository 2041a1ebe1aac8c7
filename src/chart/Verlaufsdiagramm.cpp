/*
 * Turns the dated work lines of one test into the head and configuration lines of a Chart.js line
 * chart, with an optional green reference band and red bands below and above it.
 * ErzeugeVerlaufsdiagramm sorts the lines by date and rejects the whole chart if any value is not
 * a number. It then reads each row's range into a band and derives the value axis's top and bottom
 * with the clamped scaled helpers at the top of the file. Last, it maps the rows onto their own
 * dates or onto a shared date axis. The escape helpers make test names, units and dates fit inside
 * script strings and HTML.
 */
#include "chart/Verlaufsdiagramm.h"

#include "chart/Verlaufskatalog.h"
#include "document/Dezimalzahl.h"
#include "document/Referenzbereich.h"
#include "platform/Fehler.h"
#include "platform/Textzeilen.h"

#include <limits>
#include <optional>
#include <vector>

using dezimalzahl::kSkala;
using textzeilen::trimme;

namespace {

// All numbers are held scaled by 10 000 (as the range evaluation holds them), so the
// axis arithmetic is exact decimal arithmetic.
constexpr qint64 kGrenze = std::numeric_limits<qint64>::max();

// Narrows a 128-bit intermediate back to qint64, clamping to plus or minus the largest qint64, so
// the two ends are symmetric and negation can never overflow.
qint64 klemme(__int128 wert) {
    if (wert > kGrenze) return kGrenze;
    if (wert < -kGrenze) return -kGrenze;
    return static_cast<qint64>(wert);
}

// Lifts a whole number into the held scale, so ganz(20) is 20 × kSkala; the argument must be small
// enough that the product fits.
constexpr qint64 ganz(qint64 n) {
    return n * kSkala;
}

// A number written with decimal comma. Text without a digit (a lone ",") is none: in
// the script it would become a bare ".".
std::optional<qint64> zahl(const QString& text) {
    // Only text with at least one digit goes on to dezimalzahl::skaliert, which then decides
    // whether the rest is a number.
    if (!std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return dezimalzahl::skaliert(text);
}

// In ErzeugeVerlaufsdiagramm every row has already passed zahl() on the same field, so this throw
// cannot happen there.
qint64 zahlOderFehler(const QString& text) {
    if (const auto z = zahl(text)) return *z;
    throw VeltaroFehler::keinGleitkommawert(text);
}

// Rounds up to a whole number. Division truncates toward zero, which is already the ceiling for
// negative values: 2.3 becomes 3, and -2.3 becomes -2.
qint64 aufrunden(qint64 s) {
    __int128 q = s / kSkala;
    if (s % kSkala > 0) ++q;
    return klemme(q * kSkala);
}

// Rounds down to a multiple of 10. A negative remainder moves the quotient one step lower, so 17
// becomes 10 and -3 becomes -10.
qint64 abrundenAufZehner(qint64 s) {
    const qint64 zehn = ganz(10);
    qint64 q = s / zehn;
    if (s % zehn < 0) --q;
    return klemme(static_cast<__int128>(q) * zehn);
}

// Rounds down to a multiple of 5 in the same way, for example -0.5 becomes -5 and 7 becomes 5.
qint64 abrundenAufFuenfer(qint64 s) {
    const qint64 fuenf = ganz(5);
    qint64 q = s / fuenf;
    if (s % fuenf < 0) --q;
    return klemme(static_cast<__int128>(q) * fuenf);
}

// Differences of two held values: values at the ends of the range (a number such as
// 1e30) must not overflow.
qint64 abstandVon(qint64 a, qint64 b) {
    // Subtracts in 128 bits, then clamps.
    return klemme(static_cast<__int128>(a) - b);
}

// Multiplies in 128 bits, then clamps, so the axis formulas that double or multiply by 17 cannot
// wrap around.
qint64 mal(qint64 s, int faktor) {
    return klemme(static_cast<__int128>(s) * faktor);
}

// Computed numbers: the shortest form with ",", then the first "," as ".".
QString zahlText(qint64 s) {
    // The number in the decimal-comma form that dezimalzahl writes.
    return dezimalzahl::alsText(s);
}
QString mitPunkt(QString text) {
    // Replaces only the first comma, so "1,5" becomes the script literal "1.5".
    if (const qsizetype komma = text.indexOf(u','); komma >= 0) text[komma] = u'.';
    return text;
}
// Turns a held value into a literal for the chart's data arrays.
QString skriptZahl(qint64 s) {
    return mitPunkt(zahlText(s));
}

// Joins with a comma without leaving a leading one. Appending "5" to an empty series gives "5",
// and appending it to "0" gives "0,5"; the chart's red top series relies on the second case.
void haengeAn(QString& reihe, const QString& eintrag) {
    reihe += u',' + eintrag;
    if (reihe.startsWith(u',')) reihe.remove(0, 1);
}

// The field before the next tab; the line loses it and its tab and is trimmed.
// Without a tab the field is empty and the line stays as it is.
QString feldBisTab(QString& zeile) {
    // For "a\tb\tc" it returns "a" and leaves "b\tc" in the line.
    const qsizetype tab = zeile.indexOf(u'\t');
    if (tab < 0) return {};
    const QString feld = zeile.left(tab);
    zeile = trimme(zeile.mid(tab + 1));
    return feld;
}

// Everything after the first "=", for example "Wert=5,2" gives "5,2". Text without "=" is returned
// unchanged.
QString ohneSchluessel(const QString& feld) {
    const qsizetype gleich = feld.indexOf(u'=');
    return gleich >= 0 ? feld.mid(gleich + 1) : feld;
}

// "<= 5" names the same bound as "< 5", as the range rule reads it.
QString ohneGleich(const QString& text) {
    // Text that does not start with "=" is returned untrimmed, and a stripped "= 5" keeps its
    // leading space. Callers trim afterwards.
    const QString getrimmt = trimme(text);
    return getrimmt.startsWith(u'=') ? getrimmt.mid(1) : text;
}

// Used as the whole chart title once the rows' ranges differ.
const QString kBereichshinweis = QStringLiteral(" (Enthält unterschiedliche Referenzbereiche!)");

} // namespace

// Numbers of 0 or below give "diagramm1", the same id as number 1.
QString Diagrammname(int nummer) {
    return QStringLiteral("diagramm") + QString::number(nummer > 0 ? nummer : 1);
}

// A set top bit marks a system colour index, resolved through the callback; without a callback the
// colour is 0. The value holds red in its lowest byte, so the six hex digits are reversed in
// pairs: 0x0000FF is printed "0000FF" and becomes "#FF0000".
QString KurvenfarbeAlsCss(quint32 farbe, const Systemfarbe& systemfarbe) {
    if (farbe & 0x80000000u) farbe = systemfarbe ? systemfarbe(farbe & 0x7FFFFFFFu) : 0;
    const QString ziffern = QStringLiteral("%1").arg(farbe & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
    return u'#' + ziffern.mid(4, 2) + ziffern.mid(2, 2) + ziffern.mid(0, 2);
}

// Counts non-overlapping occurrences by how much text removal shortens the string. "aa" in "aaa"
// leaves "a", so (3 - 1) / 2 gives 1.
int ZaehleVorkommen(const QString& teil, const QString& text) {
    if (teil.isEmpty() || text.isEmpty()) return 0;
    return static_cast<int>((text.size() - QString(text).remove(teil).size()) / teil.size());
}

// Escapes text for either kind of quoted script string: quotes, backslash, line breaks and the
// characters that could end a script block are written as escapes.
QString AlsSkriptText(const QString& text) {
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            ergebnis += QStringLiteral("\\\\");
            break;
        case u'\'':
            ergebnis += QStringLiteral("\\'");
            break;
        case u'"':
            ergebnis += QStringLiteral("\\\"");
            break;
        case u'\r':
            ergebnis += QStringLiteral("\\r");
            break;
        case u'\n':
            ergebnis += QStringLiteral("\\n");
            break;
        // "<" could start "</script>" or "<!--"; "&" matters if the page is ever read as XHTML.
        case u'<':
            ergebnis += QStringLiteral("\\x3C");
            break;
        case u'&':
            ergebnis += QStringLiteral("\\x26");
            break;
        // U+2028 and U+2029 count as line terminators in older script engines and would end an
        // unescaped string literal.
        case 0x2028:
            ergebnis += QStringLiteral("\\u2028");
            break;
        case 0x2029:
            ergebnis += QStringLiteral("\\u2029");
            break;
        default:
            // The remaining control characters and DEL become two-digit hex escapes, for example a
            // tab becomes "\x09".
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                ergebnis += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                ergebnis += c;
        }
    }
    return ergebnis;
}

// Escapes the five characters that are special in HTML text and quoted attributes.
QString AlsHtmlText(const QString& text) {
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            ergebnis += QStringLiteral("&amp;");
            break;
        case u'<':
            ergebnis += QStringLiteral("&lt;");
            break;
        case u'>':
            ergebnis += QStringLiteral("&gt;");
            break;
        case u'"':
            ergebnis += QStringLiteral("&quot;");
            break;
        case u'\'':
            ergebnis += QStringLiteral("&#39;");
            break;
        default:
            ergebnis += c;
        }
    }
    return ergebnis;
}

// Fields come in the order source, test, value, unit, range. A line with too few tabs leaves its
// rest in the range: for "Q\tU\t5" the value and unit are empty and the range is "5". The range is
// not trimmed; the value and unit lose any "key=" prefix.
VerlaufsFelder ZerlegeVerlaufseintrag(const QString& eintrag) {
    QString zeile = eintrag;
    VerlaufsFelder f;
    f.Quelle = feldBisTab(zeile);
    f.Untersuchung = feldBisTab(zeile);
    f.Messwert = feldBisTab(zeile);
    f.Einheit = feldBisTab(zeile);
    f.Referenzbereich = ohneSchluessel(zeile);
    f.Messwert = trimme(ohneSchluessel(f.Messwert));
    f.Einheit = trimme(ohneSchluessel(f.Einheit));
    f.Quelle = trimme(f.Quelle);
    f.Untersuchung = trimme(f.Untersuchung);
    return f;
}

// Returns the chart text plus its title, axis and notes. Erzeugt is set only on the full path, not
// for empty input or for a test whose values are not numbers.
VerlaufsDiagramm ErzeugeVerlaufsdiagramm(const QStringList& arbeitszeilen,
                                         const VerlaufsEinstellungen& einstellungen,
                                         QList<VerlaufsMeldung>& meldungen) {
    Q_UNUSED(meldungen);
    VerlaufsDiagramm d;
    // Without any rows there is nothing to draw.
    if (arbeitszeilen.isEmpty()) return d;
    const QString farbe = KurvenfarbeAlsCss(einstellungen.KurvenFarbe, einstellungen.systemfarbe);

    TSpecialStringList liste;
    liste.Eintraege = arbeitszeilen;
    // Every per-row series below (bands, values, dates) follows this sorted order, oldest or
    // newest first as NeuestesDatumLinks says.
    SortiereNachDatum(liste, einstellungen.NeuestesDatumLinks);
    const qsizetype n = liste.Eintraege.size();

    // A value that is no number has no place on a value axis: no chart at all.
    for (const QString& zeile : liste.Eintraege) {
        // The first non-numeric value ends the build; the unit and test name of that row go with
        // the reason.
        const VerlaufsFelder f = ZerlegeVerlaufseintrag(zeile);
        if (!zahl(f.Messwert)) {
            d.Untersuchung = f.Untersuchung;
            d.Einheit = f.Einheit;
            d.Grund = QStringLiteral("Für \u201E") + f.Untersuchung +
                      QStringLiteral("\u201C kann kein Verlaufsdiagramm gezeichnet werden: Die Werte sind keine "
                                     "Zahlen (zum Beispiel \u201E") +
                      f.Messwert + QStringLiteral("\u201C) und lassen sich nicht als Linie zeichnen.");
            return d;
        }
    }

    // The band of one examination: its range's bounds, as drawn at its date.
    struct Band {
        QString nieder;            // the low bound as written, with "."
        QString rotUnten;          // the axis bottom as it stood at this row
        qint64 unten = 0, oben = 0; // the bounds
        bool gezeichnet = false;   // the range gave two readable bounds
        bool nurUntergrenze = false;
    };
    // One band per sorted row, with the same index as liste.Eintraege.
    std::vector<Band> baender(static_cast<size_t>(n));

    QString beschriftungen, werte;
    // These hold values rounded up to whole numbers. The largest starts at 0, and the smallest
    // starts at 1000, so it only takes part in the red-bottom test once a value falls below 1000.
    qint64 groesster = 0, kleinster = ganz(1000);
    // The exact extremes, used for the axis when no bands are drawn and for the lowest point.
    qint64 groessterWert = std::numeric_limits<qint64>::min(), kleinsterWert = kGrenze;
    qsizetype laengsterWert = 0;
    QStringList werteReihe, datumReihe; // per row, in date order
    qint64 oben = 0;
    QString unten;
    qint64 obereGrenze = 0, untereGrenze = 0;
    QString niederText, hochText;
    // rotOben starts as "0" so that haengeAn gives "0,…"; that prefix is stripped again before
    // use.
    QString rotUnten, rotOben = QStringLiteral("0");
    QString vorigerBereich;
    bool hinweis = false;
    QStringList bereichsliste;
    bool nurUntergrenze = false, titer = false, negativPositiv = false;
    QString untersuchung, einheit, bereich, R;
    // The first range that cannot be drawn as a band, for the note under the chart.
    std::optional<QString> ohneBand;
    Band* band = nullptr;

    // A text that is no number keeps the previous value, so bounds can carry over from an earlier
    // row.
    auto lies = [&](const QString& text, qint64& ziel) {
        if (const auto z = zahl(text)) ziel = *z;
    };
    // Records the current niederText and hochText as this row's band. The band is drawn only if
    // both are numbers, and it keeps its low bound as written but with ".". The step also appends
    // the current axis top to rotOben. The red bottom is "20" when the axis top lies at least 20
    // above the band top and every value so far rounds above 20, for example top 100, band top 40,
    // smallest 30. Otherwise it is "0".
    auto bandschritt = [&]() {
        const auto niederZahl = zahl(niederText);
        const auto hochZahl = zahl(hochText);
        band->gezeichnet = niederZahl && hochZahl;
        band->nieder = QString(niederText).replace(u',', u'.');
        band->unten = niederZahl.value_or(0);
        band->oben = hochZahl.value_or(0);
        haengeAn(rotOben, skriptZahl(oben));
        unten = (abstandVon(oben, band->oben) >= ganz(20) && kleinster > ganz(20)) ? QStringLiteral("20")
                                                                                  : QStringLiteral("0");
        band->rotUnten = unten;
    };

    // niederText, hochText, the two bounds and oben are not reset per row; only the three shape
    // flags are.
    for (qsizetype i = 0; i < n; ++i) {
        const QString& zeile = liste.Eintraege[i];
        band = &baender[static_cast<size_t>(i)];
        nurUntergrenze = titer = negativPositiv = false;
        const VerlaufsFelder f = ZerlegeVerlaufseintrag(zeile);
        untersuchung = f.Untersuchung;
        einheit = f.Einheit;
        bereich = f.Referenzbereich;
        const QString& wert = f.Messwert;

        // Cannot throw here, because of the check above.
        const qint64 v = zahlOderFehler(wert);
        // Compared against the rounded-up extreme: after 3.2 has set it to 4, a later 3.7 leaves
        // it at 4.
        if (v > groesster) groesster = aufrunden(v);
        if (v < kleinster) kleinster = aufrunden(v);
        groessterWert = qMax(groessterWert, v);
        kleinsterWert = qMin(kleinsterWert, v);
        // The longest value text sets the room kept right of the last point.
        laengsterWert = qMax(laengsterWert, wert.size());

        R = bereich;
        // R keeps the row's range untouched. The note is set once a row's range text is not found
        // inside the previous row's range text.
        if (!vorigerBereich.isEmpty() && !vorigerBereich.contains(R)) {
            hinweis = true;
            vorigerBereich.clear();
        }
        // Only the first "bis" is replaced, so "3 bis 7" is read as "3 - 7".
        if (const qsizetype bis = bereich.indexOf(QStringLiteral("bis")); bis >= 0)
            bereich.replace(bis, 3, u"-"_qs);
        // Only these shapes name bounds; any other text would borrow the previous row's.
        const bool hatGrenzen = bereich.contains(u'-') || bereich.contains(u'<') || bereich.contains(u'>');

        // Rows whose source has no date part add no label.
        if (const auto datum = DatumsteilDerQuelle(f.Quelle))
            beschriftungen += u'\'' + AlsSkriptText(QString(*datum).replace(u'_', u'.')) + QStringLiteral("',");

        // Only a lower bound: the axis top comes from a small table; the green band runs
        // from the bound up to the top of the axis.
        if (bereich.contains(u'>')) {
            // Strips everything up to ">=", or just the first character, then anything up to
            // another ">". " > 60" and ">= 60" both leave "60".
            nurUntergrenze = true;
            if (const qsizetype p = bereich.indexOf(QStringLiteral(">=")); p >= 0)
                bereich.remove(0, p + 2);
            else
                bereich.remove(0, 1);
            if (const qsizetype p = bereich.indexOf(u'>'); p >= 0) bereich.remove(0, p + 1);
            niederText = trimme(bereich);
            const qint64 x = zahl(niederText).value_or(0);
            // Lower bounds outside these four ranges get no new upper bound and keep the previous
            // row's, or 0.
            if (x >= ganz(1) && x < ganz(3))
                obereGrenze = ganz(3);
            else if (x >= ganz(3) && x < ganz(6))
                obereGrenze = ganz(6);
            else if (x >= ganz(50) && x < ganz(80))
                obereGrenze = ganz(90);
            else if (x >= ganz(90) && x < ganz(110))
                obereGrenze = ganz(120);
            obereGrenze = aufrunden(obereGrenze);
            // Axis top is 1.7 times the table's upper bound, rounded down to tens when that stays
            // above 0. For 60: the table gives 90, 90 × 1.7 = 153, and the axis top becomes 150.
            qint64 t = mal(obereGrenze, 17) / 10;
            if (abrundenAufZehner(t) > 0) t = abrundenAufZehner(t);
            // Below 10 the product keeps its fraction (3 × 1.7 = 5.1); the axis needs a
            // whole number.
            oben = aufrunden(t);
            // The band's own top is this table value, but the drawn green top of a
            // lower-bound-only band is the axis top.
            hochText = zahlText(obereGrenze);
            bandschritt();
        }

        // Titer values such as "1:80" and plus/minus results keep their shape flags; such rows
        // never get a drawn band.
        const QString klein = bereich.toLower();
        if ((klein.contains(QStringLiteral("titer")) || bereich.contains(u':')) && wert.contains(u':'))
            titer = true;
        // "negativ" is matched in any case but "neg" only as written. niederText becomes the whole
        // range text.
        if ((klein.contains(QStringLiteral("negativ")) || bereich.contains(QStringLiteral("neg"))) &&
            (wert.contains(u'-') || wert.contains(u'+'))) {
            negativPositiv = true;
            niederText = bereich;
        }

        // The value series in sorted order, with "."; datumReihe gets an empty entry where a row
        // has no date, so both lists stay aligned by row.
        werte += mitPunkt(wert) + u',';
        werteReihe << mitPunkt(wert);
        datumReihe << DatumsteilDerQuelle(f.Quelle).value_or(QString());

        // A negative lower bound: both bounds as the range rule reads them.
        const auto vorzeichenGrenzen = trimme(bereich).startsWith(u'-') ? GrenzenMitVorzeichen(bereich)
                                                                          : std::nullopt;
        // Axis top is 5 times the rounded upper bound, or twice the value's size if the value is
        // larger, rounded down to tens. Unlike the other shapes, it only ever raises oben. For "-5
        // - 10" with value 12, the top is 50.
        if (vorzeichenGrenzen) {
            niederText = vorzeichenGrenzen->unten.toString();
            hochText = vorzeichenGrenzen->oben.toString();
            lies(niederText, untereGrenze);
            lies(hochText, obereGrenze);
            // The size of the value: a leading minus is dropped.
            const qint64 a = zahl(wert.startsWith(u'-') ? wert.mid(1) : wert).value_or(0);
            qint64 t = mal(aufrunden(obereGrenze), 5);
            if (a > t) t = mal(aufrunden(a), 2);
            t = abrundenAufZehner(t);
            if (t > oben) oben = t;
            bandschritt();
        } else if (bereich.contains(u',')) {
            // Decimal-comma ranges. A later shape in the text overrides an earlier one. For "3,5 -
            // 5,2" the top is 6 × 2 = 12, rounded down to tens, so 10.
            const QString b = bereich;
            if (const qsizetype p = b.indexOf(u'-'); p >= 0) {
                niederText = b.left(p);
                hochText = b.mid(p + 1);
            }
            if (const qsizetype p = b.indexOf(u'<'); p >= 0) {
                niederText = QStringLiteral("0");
                hochText = ohneGleich(b.mid(p + 1));
            }
            // Upper bound is twice the lower bound. The text is taken from two characters after
            // ">", so it assumes ">=" or "> ".
            if (const qsizetype p = b.indexOf(u'>'); p >= 0) {
                niederText = trimme(b.mid(p + 2));
                if (const auto z = zahl(niederText)) obereGrenze = mal(*z, 2);
                hochText = zahlText(obereGrenze);
            }
            niederText = trimme(niederText);
            hochText = trimme(hochText);
            lies(niederText, untereGrenze);
            lies(hochText, obereGrenze);
            qint64 t = mal(aufrunden(obereGrenze), 2);
            if (abrundenAufZehner(t) > 0) t = abrundenAufZehner(t);
            oben = t;
            bandschritt();
        } else if (bereich.contains(u'-')) {
            // For "10 - 50" the top is 100. Products of 10 or less stay unrounded, so "1 - 4"
            // gives 8.
            const QString b = trimme(bereich);
            const qsizetype p = b.indexOf(u'-');
            niederText = trimme(b.left(p));
            hochText = trimme(b.mid(p + 1));
            lies(niederText, untereGrenze);
            lies(hochText, obereGrenze);
            qint64 t = mal(aufrunden(obereGrenze), 2);
            if (t > ganz(10)) t = abrundenAufZehner(t);
            oben = t;
            bandschritt();
        } else if (!nurUntergrenze && !titer && !negativPositiv) {
            // "< 5" is read as a band from 0 to 5. Range text with no bound keeps the previous
            // row's bound texts, which hatGrenzen then keeps from being drawn.
            if (const qsizetype p = bereich.indexOf(u'<'); p >= 0) {
                niederText = QStringLiteral("0");
                hochText = ohneGleich(bereich.mid(p + 1));
            }
            hochText.remove(QStringLiteral("negativ"), Qt::CaseInsensitive);
            niederText = trimme(niederText);
            hochText = trimme(hochText);
            lies(niederText, untereGrenze);
            lies(hochText, obereGrenze);
            oben = abrundenAufZehner(mal(aufrunden(obereGrenze), 2));
            bandschritt();
        }
        band->nurUntergrenze = nurUntergrenze;
        if (!hatGrenzen || titer || negativPositiv) band->gezeichnet = false;
        // The band must say what the range rule says about this very value; where it
        // cannot, the chart shows no bands rather than wrong ones.
        if (band->gezeichnet) {
            // A band of only a lower bound counts every value at or above it as inside.
            const bool imBand = v >= band->unten && (nurUntergrenze || v <= band->oben);
            if (imBand != IstWertNormal(wert, R)) band->gezeichnet = false;
        }
        // A single row without a drawable band makes the whole chart band-less, and the note names
        // the first such range.
        if (!band->gezeichnet && !ohneBand) ohneBand = trimme(R);

        // Distinct ranges in order of first appearance, compared without case, each followed by "
        // und " for the note under the chart.
        if (const QString eintrag = R + QStringLiteral(" und ");
            !bereichsliste.contains(eintrag, Qt::CaseInsensitive))
            bereichsliste.append(eintrag);
        vorigerBereich = R;
    }
    // Name and unit come from the last row in sorted order.
    d.Untersuchung = untersuchung;
    d.Einheit = einheit;
    d.UnterschiedlicheBereiche = hinweis;

    QString hoch, nieder, rotNieder;
    QStringList hochReihe, niederReihe, rotNiederReihe, rotUntenReihe;
    // Each bandschritt appended one axis top; n more are added and the leading "0," is dropped.
    // The red top level is the first recorded top: for recorded tops 10 and 20, "0,10,20,20,20"
    // becomes "10,20,20,20", so oben and every point become 10.
    if (!ohneBand) {
        // The red band above the range: one level for the whole chart.
        for (qsizetype i = 0; i < n; ++i)
            rotOben += u',' + skriptZahl(oben);
        if (rotOben.startsWith(QStringLiteral("0,")))
            rotOben.remove(0, 2);
        else if (rotOben.startsWith(u','))
            rotOben.remove(0, 1);
        const QString erstes = rotOben.section(u',', 0, 0);
        const qint64 erstesZahl = zahl(erstes).value_or(oben);
        if (erstesZahl != oben) oben = erstesZahl;
        if (n > 1) rotOben = (erstes + u',').repeated(n);

        // Bring the axis down towards the range, and up to the largest value.
        const qint64 abstand = abstandVon(oben, obereGrenze);
        // Steps the top down toward the last row's upper bound: top 100 and bound 50 differ by 50,
        // so the top drops by 40 to 60, and a difference of 10 is left.
        if (abstand > ganz(200))
            oben -= ganz(200);
        else if (abstand > ganz(100))
            oben -= ganz(100);
        else if (abstand > ganz(40))
            oben -= ganz(40);
        else if (abstand > ganz(30))
            oben -= ganz(30);
        else if (abstand > ganz(20))
            oben -= ganz(20);
        if (abstandVon(oben, obereGrenze) > ganz(10)) oben -= ganz(10);
        // If the largest rounded value reaches 2 below the top, the top becomes that value plus
        // 20, or the value itself below 5: largest 59 and top 60 give 79. The loop after this then
        // lifts the top above every band's upper bound; the red top series is not touched there.
        if (abstandVon(oben, ganz(2)) < groesster) {
            oben = groesster >= ganz(5) ? klemme(static_cast<__int128>(groesster) + ganz(20)) : groesster;
            rotOben = QStringList(n, skriptZahl(oben)).join(u',');
        }
        // The axis must show every band whole: its top above the highest bound.
        for (const Band& b : baender)
            if (!b.nurUntergrenze && b.oben > oben) oben = aufrunden(b.oben);

        // A lower-bound-only band is drawn up to the axis top. The red low series uses each band's
        // lower bound.
        for (const Band& b : baender) {
            hochReihe << skriptZahl(b.nurUntergrenze ? oben : b.oben);
            niederReihe << b.nieder;
            rotNiederReihe << skriptZahl(b.unten);
        }
        for (const Band& b : baender)
            rotUntenReihe << b.rotUnten;
        // A lower bound below the axis: the axis reaches below it and below every value.
        qint64 tiefstes = kleinsterWert;
        for (const Band& b : baender)
            tiefstes = qMin(tiefstes, b.unten);
        // unten is still the red bottom of the last row, "20" or "0". If any value or lower bound
        // lies below it, every row's bottom becomes that lowest minus 1, rounded down to fives:
        // lowest 3 gives 0, and lowest -3 gives -5.
        if (tiefstes < zahl(unten).value_or(0)) {
            unten = skriptZahl(abrundenAufFuenfer(abstandVon(tiefstes, ganz(1))));
            rotUntenReihe = QStringList(n, unten);
        }
    } else {
        // No bands: an axis for the values alone.
        qint64 t = aufrunden(klemme(static_cast<__int128>(qMax<qint64>(groessterWert, 0)) * 6 / 5));
        // Without bands the top is 1.2 times the largest non-negative value, rounded up; above 10
        // it is rounded down to tens plus 10. For 47: 56.4 rounds to 57, then 50 + 10 gives 60. A
        // top of 0 becomes 1. The band series stay empty.
        if (t > ganz(10)) t = klemme(static_cast<__int128>(abrundenAufZehner(t)) + ganz(10));
        oben = t > 0 ? t : ganz(1);
        unten = kleinsterWert < 0 ? skriptZahl(abrundenAufFuenfer(abstandVon(kleinsterWert, ganz(1))))
                                  : QStringLiteral("0");
        rotUnten.clear();
        rotOben.clear();
        d.OhneBandHinweis = QStringLiteral("Ohne Referenzbereich gezeichnet: Der Referenzbereich \u201E") + *ohneBand +
                            QStringLiteral("\u201C lässt sich nicht als Band darstellen.");
    }
    // The points of the chart: one per examination, or, on a time axis shared with other
    // charts, one per date of that axis, each with the row measured then (none: a gap in
    // the line; the bands go on with the nearest examination's range).
    qsizetype punkte = n;
    // Without a shared axis, one point per sorted row.
    if (einstellungen.Datumsachse.isEmpty()) {
        hoch = hochReihe.join(u',');
        nieder = niederReihe.join(u',');
        rotNieder = rotNiederReihe.join(u',');
        if (!ohneBand) rotUnten = rotUntenReihe.join(u',');
    } else {
        // Each date of the shared axis takes the last sorted row with that date, or null, which
        // leaves a gap. Bands follow the nearest earlier matched row, or row 0 before any match.
        // With the axis A, B, C and rows at A and C, B's value is null and its band is A's.
        punkte = einstellungen.Datumsachse.size();
        beschriftungen.clear();
        werte.clear();
        QStringList h, ni, rn, ru;
        qsizetype naechste = -1;
        for (const QString& datum : einstellungen.Datumsachse) {
            beschriftungen += u'\'' + AlsSkriptText(QString(datum).replace(u'_', u'.')) + QStringLiteral("',");
            const qsizetype zeile = datumReihe.lastIndexOf(datum);
            werte += (zeile >= 0 ? werteReihe[zeile] : QStringLiteral("null")) + u',';
            if (zeile >= 0) naechste = zeile;
            const qsizetype b = naechste >= 0 ? naechste : 0;
            if (ohneBand) continue;
            h << hochReihe[b];
            ni << niederReihe[b];
            rn << rotNiederReihe[b];
            ru << rotUntenReihe[b];
        }
        hoch = h.join(u',');
        nieder = ni.join(u',');
        rotNieder = rn.join(u',');
        rotUnten = ru.join(u',');
        if (!ohneBand) {
            const QString erstes = rotOben.section(u',', 0, 0);
            rotOben = punkte > 1 ? (erstes + u',').repeated(punkte) : erstes;
        }
    }
    {
        // A single measurement becomes a flat line of two equal points.
        if (punkte == 1) {
            // Labels and values end in a comma, so doubling them gives two equal points.
            beschriftungen += beschriftungen;
            werte += werte;
            if (!ohneBand) {
                for (QString* reihe : {&hoch, &nieder, &rotNieder})
                    *reihe = *reihe + u',' + *reihe;
                rotOben = skriptZahl(oben) + u',' + skriptZahl(oben);
            }
        }
        const QString titel = hinweis
                                  ? kBereichshinweis
                                  : untersuchung + QStringLiteral("  Referenzbereich: ") + R + u' ' + einheit;
        // Room right of the last point for its value label (15 pixels right of it, centred).
        const int rand = einstellungen.Randbreite > 0
                             ? einstellungen.Randbreite
                             : 15 + 4 * static_cast<int>(qMin<qsizetype>(laengsterWert, 40)) + 6;
        // The chart's own need is reported even when a fixed margin is given. A six-character
        // value needs 15 + 24 + 6 = 45 pixels.
        d.Randbreite = 15 + 4 * static_cast<int>(qMin<qsizetype>(laengsterWert, 40)) + 6;
        // A positive number marks one of several charts on a page. Their function names take the
        // number, and each adds its own load listener instead of replacing window.onload.
        const bool mehrere = einstellungen.Diagrammnummer > 0;
        const QString nr = mehrere ? QString::number(einstellungen.Diagrammnummer) : QString();

        d.Erzeugt = true;
        d.Beschriftungen = beschriftungen;
        d.Werte = werte;
        d.Hoch = hoch;
        d.Nieder = nieder;
        d.RotNieder = rotNieder;
        d.RotUnten = rotUnten;
        d.RotOben = rotOben;
        d.Oben = skriptZahl(oben);
        d.Unten = unten;
        d.Titel = titel;

        // The unit is the values' dataset label, and the tooltip filter below shows only the
        // dataset with that label.
        const QString einheitSkript = AlsSkriptText(einheit);
        QStringList& kopf = d.Kopfzeilen;
        // The head draws each non-null value of the first dataset in the curve colour 15 pixels
        // right of its point. The label goes above the point, or below it when the point is within
        // 20 pixels of the top.
        kopf << QStringLiteral(
                    "<style>canvas {-moz-user-select: none;-webkit-user-select: none;-ms-user-select: "
                    "none;}.chart-container {width: ") +
                    QString::number(einstellungen.Diagrammbreite) +
                    QStringLiteral(
                        "px;margin-left: 10px;margin-right: 10px;}.container {display: flex;flex-direction: "
                        "row;flex-wrap: wrap;justify-content: center;}")
             << QStringLiteral("</style></div>")
             << QStringLiteral(
                    "<script> var insideFontColor = '255,255,255'; var outsideFontColor = '0,0,0'; var "
                    "topThreshold = 20;")
             << QStringLiteral(
                    "var modifyCtx = function(ctx) { ctx.font = "
                    "Chart.helpers.fontString(Chart.defaults.global.defaultFontSize, 'normal', "
                    "Chart.defaults.global.defaultFontFamily);  ctx.textAlign = 'center';  ctx.textBaseline "
                    "= 'bottom';  return ctx;}; ")
             << QStringLiteral(
                    "var fadeIn = function(ctx, obj, x, y, black, step) { var ctx = modifyCtx(ctx); var "
                    "alpha = 0; ctx.fillStyle = black ? 'rgba(' + outsideFontColor + ',' + step + ')' : "
                    "'rgba(' + insideFontColor + ',' + step + ')';  ctx.fillStyle = '") +
                    farbe + QStringLiteral("'; ctx.fillText(obj, x+15, y);}; ")
             << QStringLiteral("var drawValue = function(context, step) { var ctx = context.chart.ctx; "
                               "[context.data.datasets[0]].forEach(function (dataset) { for (var i = 0; i < "
                               "dataset.data.length; i++) { var model = "
                               "dataset._meta[Object.keys(dataset._meta)[0]].data[i]._model;  ")
             << QStringLiteral("var textY = (model.y > topThreshold) ? model.y - 3 : model.y + 20")
             << QStringLiteral("if (dataset.data[i] === null) { }else {fadeIn(ctx, dataset.data[i], model.x, textY, "
                               "model.y > topThreshold, step); } } });};  ")
             << QStringLiteral("</script>") << QStringLiteral("</head><body><center>");

        QStringList& konf = d.Konfigurationszeilen;
        // Only a counter of 0 opens the script block and the config function; later lines start
        // straight at the labels.
        if (einstellungen.Diagrammzaehler == 0)
            konf << QStringLiteral("<script> function createConfig") + nr +
                        QStringLiteral("(colorName) {return {type:'line',data: { ");
        // Dataset order: the values, then red up to the lower bound, green up to the upper bound,
        // the lower bound line, red bottom and red top. The legend shows only the first.
        konf << QStringLiteral("labels:  [") + beschriftungen + QStringLiteral("], datasets: [{label: '") +
                    einheitSkript + QStringLiteral("',")
             << QStringLiteral("backgroundColor: '#0000FF',borderColor: '") + farbe +
                    QStringLiteral("',fill: false,  pointBackgroundColor: '") + farbe +
                    QStringLiteral("',pointBorderColor:'") + farbe +
                    (mehrere ? QStringLiteral("', spanGaps: false, ") : QStringLiteral("', "))
             << QStringLiteral("data: [") + werte +
                    QStringLiteral(
                        "] , },  {label: 'Rot 1 weniger wie Referenzbereich: nieder',steppedLine: "
                        "'middle',backgroundColor:'#ED1761',borderColor:'#ED1761', borderWidth: 1,fill: 'start', "
                        "pointRadius: 0.1,pointHoverRadius: 0.1,")
             << QStringLiteral("data: [") + rotNieder + QStringLiteral("] , },")
             << QStringLiteral(
                    " {label: 'Referenzbereich: hoch',steppedLine: "
                    "'middle',backgroundColor:'#25E432',borderColor:'#25E432', borderWidth : 1,fill: 'start', "
                    "pointRadius: 0.1,pointHoverRadius: 0.1,")
             << QStringLiteral("data: [") + hoch + QStringLiteral("] , },")
             << QStringLiteral(
                    " {label: 'Referenzbereich: nieder',steppedLine: "
                    "'middle',backgroundColor:'#25E432',borderColor:'#25E432', borderWidth : 1,fill: false, "
                    "pointRadius: 0.1,pointHoverRadius: 0.1,")
             << QStringLiteral("data: [") + nieder + QStringLiteral("] , },")
             << QStringLiteral(
                    " {label: 'Rotmin',steppedLine: 'middle',backgroundColor:'#ED1761',borderColor:'#ED1761', "
                    "borderWidth : 1,fill: false, pointRadius: 0.1,pointHoverRadius: 0.1,")
             << QStringLiteral("data: [") + rotUnten + QStringLiteral("] , },")
             << QStringLiteral(
                    " {label: 'Rotmax',steppedLine: 'middle',backgroundColor:'#ED1761',borderColor:'#ED1761', "
                    "borderWidth : 1,fill: 'start', pointRadius: 0.1,pointHoverRadius: 0.1,")
             << QStringLiteral("data: [") + rotOben + QStringLiteral("] , },") << QStringLiteral("]},")
             << QStringLiteral("options: {aspectRatio:") + einstellungen.Seitenverhaeltnis +
                    QStringLiteral(
                        " ,  legend: {  labels: {  filter: function(legendItem, chartData) {    if "
                        "(legendItem.datasetIndex === 0) {   return true;    }    return false;    }   }   "
                        "},elements: {line: {tension: 0}},layout: {padding: {right: ") +
                    QString::number(rand) + QStringLiteral("}},responsive: true,title:  ")
             << QStringLiteral("{display: true, fontSize : 16,text: '") + AlsSkriptText(titel) +
                    QStringLiteral("'}, ")
             << QStringLiteral(
                    "tooltips: { yAlign: 'top',   enabled: true,  filter: function(tooltipItems, data) { "
                    "var label = data.datasets[tooltipItems.datasetIndex].label; ")
             << QStringLiteral(" if ((label == '") + einheitSkript +
                    QStringLiteral(
                        "') || (label == \"Goal 2\")) {  return true;   } else { return false;  }   }}, ")
             << QStringLiteral(
                    "hover: { animationDuration: 0 },  animation: {  onComplete: function() {  "
                    "this.chart.controller.draw();  drawValue(this, 1);  },  onProgress: function(state) "
                    "{var animation = state.animationObject; ")
             << QStringLiteral("drawValue(this, animation.currentStep / animation.numSteps);  } }, ")
             << QStringLiteral(
                    "scales: {xAxes: [{display: true,scaleLabel: {\tdisplay: true,labelString: '     "
                    "'}\t}],yAxes: [{     ") +
                    // Charts stacked on one time axis: the same room for every value axis, so
                    // that a date stands at the same place in all of them.
                    (mehrere ? QStringLiteral("afterFit: function(scale) {scale.width = 80;}, ") : QString()) +
                    QStringLiteral("ticks: { beginAtZero: false, steps: 10, stepValue: 10, min: ") +
                    unten + QStringLiteral(",  max: ") + skriptZahl(oben) +
                    QStringLiteral(
                        "   },             display: true,   scaleLabel: {display: true,labelString: '") +
                    einheitSkript + QStringLiteral("'} ,}]}}};}   ")
             << QStringLiteral("function createPointStyleConfig") + nr +
                    QStringLiteral("(colorName) {var config = createConfig") + nr +
                    QStringLiteral("(colorName);config.options.legend.labels.usePointStyle = true;return config;}")
             << (mehrere ? QStringLiteral("window.addEventListener('load', function() {")
                         : QStringLiteral("window.onload = function() {")) +
                    QStringLiteral("[{id: '") + Diagrammname(einstellungen.Diagrammnummer) +
                    QStringLiteral("',config: createConfig") + nr +
                    QStringLiteral("()}].forEach(function(details) {var ctx = "
                                   "document.getElementById(details.id).getContext('2d');new Chart(ctx, "
                                   "details.config);")
             << (mehrere ? QStringLiteral("});});") : QStringLiteral("});};")) << QStringLiteral("</script>");

        if (hinweis) {
            // Trimming drops the last entry's trailing space, so the chop removes its "und": "1-5
            // und \r\n2-6 und " becomes "1-5 und \r\n2-6 ".
            QString liste = trimme(bereichsliste.join(QStringLiteral("\r\n")));
            if (liste.endsWith(u'd')) liste.chop(3);
            konf << AlsHtmlText(untersuchung + QStringLiteral(" Referenzbereiche: ") + liste);
        }
        // Placed below the chart, after a line break, whenever the chart had to be drawn without
        // bands.
        if (!d.OhneBandHinweis.isEmpty()) konf << QStringLiteral("<br>") + AlsHtmlText(d.OhneBandHinweis);
    }

    return d;
}
