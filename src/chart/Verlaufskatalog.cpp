#include "chart/Verlaufskatalog.h"

#include "document/Referenzbereich.h"
#include "platform/Dateien.h"
#include "platform/Fehler.h"
#include "platform/Pfade.h"
#include "platform/Textzeilen.h"

#include <QCollator>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>

using textzeilen::trimme;

namespace {

const QCollator& kollator() {
    static const QCollator k = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return k;
}

bool nurZiffern(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// One row of a catalogue build, read and judged once; the judging's messages are kept
// because the second pass repeats them.
struct GeleseneZeile {
    QString untersuchung;
    QString wert;
    QString eintrag;
    bool normal = true;
    QStringList meldungen;
    int nummer = 0;
    bool gemessen = true;
};

} // namespace

int VergleicheOhneGrossschreibung(const QString& a, const QString& b) {
    return kollator().compare(a, b);
}

bool TSortierteListe::Add(const QString& text) {
    const auto stelle =
        std::lower_bound(eintraege_.begin(), eintraege_.end(), text, [](const QString& a, const QString& b) {
            return VergleicheOhneGrossschreibung(a, b) < 0;
        });
    if (stelle != eintraege_.end() && VergleicheOhneGrossschreibung(*stelle, text) == 0) return false;
    eintraege_.insert(stelle, text);
    return true;
}

void TSpecialStringList::CustomSort(const Vergleich& vergleich) {
    if (Sorted || Eintraege.size() < 2) return;
    std::stable_sort(Eintraege.begin(), Eintraege.end(),
                     [&vergleich](const QString& a, const QString& b) { return vergleich(a, b) < 0; });
}

std::optional<QString> DatumsteilDerQuelle(const QString& zeile) {
    const QString quelle = zeile.left(zeile.indexOf(u'\t'));
    const qsizetype strich = quelle.indexOf(u'_');
    if (strich < 0) return std::nullopt;
    const QString ende = quelle.right(10);
    const bool datumAmEnde = quelle.size() > 10 && quelle[quelle.size() - 11] == u'_' && ende[2] == u'_' &&
                             ende[5] == u'_' && std::all_of(ende.begin(), ende.end(), [](QChar c) {
                                 return c == u'_' || (c >= u'0' && c <= u'9');
                             });
    if (datumAmEnde && strich < quelle.size() - 11) return ende;
    return quelle.mid(strich + 1);
}

std::optional<QDate> DatumsSchluessel(const QString& zeile) {
    const auto teil = DatumsteilDerQuelle(zeile);
    if (!teil) return std::nullopt;
    const QString text = teil->left(10).replace(u'_', u'.');
    const QStringList teile = trimme(text).split(u'.');
    if (teile.size() == 3 && std::all_of(teile.begin(), teile.end(), nurZiffern) && teile[2].size() <= 4) {
        const QDate datum(teile[2].toInt(), teile[1].toInt(), teile[0].toInt());
        if (datum.isValid()) return datum;
    }
    throw VeltaroFehler(QStringLiteral("'%1' ist kein gültiges Datum").arg(text));
}

int VergleicheNachDatum(const QString& a, const QString& b, bool neuestesLinks) {
    const auto da = DatumsSchluessel(a), db = DatumsSchluessel(b);
    if (!da || !db) return da ? -1 : (db ? 1 : 0);
    const int ergebnis = *da < *db ? -1 : (*db < *da ? 1 : 0);
    return neuestesLinks ? -ergebnis : ergebnis;
}

int VergleicheNachSpalte(const QString& a, const QString& b) {
    const int ergebnis = VergleicheOhneGrossschreibung(a.mid(26, 5), b.mid(26, 5));
    return ergebnis < 0 ? -1 : (ergebnis > 0 ? 1 : 0);
}

void SortiereNachDatum(TSpecialStringList& liste, bool neuestesLinks) {
    if (liste.Sorted || liste.Eintraege.size() < 2) return;
    for (const QString& zeile : liste.Eintraege)
        DatumsSchluessel(zeile);
    liste.CustomSort([neuestesLinks](const QString& a, const QString& b) {
        return VergleicheNachDatum(a, b, neuestesLinks);
    });
}

QString QuelleAusPfad(const QString& pfad, const QString& benutzerName) {
    const qsizetype anfang = benutzerName.isEmpty() ? -1 : pfad.lastIndexOf(benutzerName);
    QString quelle = anfang >= 0 ? pfad.mid(anfang) : pfad;
    if (const qsizetype tab = quelle.indexOf(QStringLiteral(".tab"), 0, Qt::CaseInsensitive); tab >= 0)
        quelle.remove(tab, 4);
    return quelle;
}

TVerlaufEintrag Verlaufseintrag(const QString& quelle, const TMesswertZeile& zeile) {
    // Built in place: a catalogue holds one of these per measured value.
    const QString untersuchung = trimme(zeile.Untersuchung), wert = trimme(zeile.Messwert),
                  einheit = trimme(zeile.Einheit);
    TVerlaufEintrag eintrag;
    eintrag.reserve(quelle.size() + untersuchung.size() + wert.size() + einheit.size() +
                    zeile.Referenzbereich.size() + 24);
    eintrag.append(quelle).append(u'\t').append(untersuchung).append(QLatin1String("\tWert=")).append(wert);
    eintrag.append(QLatin1String("\tEinheit=")).append(einheit).append(QLatin1String("\tRef.="));
    eintrag.append(zeile.Referenzbereich);
    return eintrag;
}

QStringList KatalogDateien(const QStringList& dateiliste, const QString& benutzerordner) {
    // The whole folder tree once, in a fixed order; each year then picks its files from it.
    QStringList alle;
    QDirIterator it(benutzerordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (pfad.endsWith(QStringLiteral(".tab"), Qt::CaseInsensitive)) alle.append(pfad);
    }
    std::sort(alle.begin(), alle.end());

    const QString kennung = QStringLiteral("..") + pfade::trenner();
    QStringList dateien;
    QSet<QString> aufgenommen;
    QStringList erledigteJahre;
    QString jahr;
    for (const QString& eintrag : dateiliste) {
        if (const qsizetype p = eintrag.indexOf(kennung); p >= 0) jahr = eintrag.mid(p + kennung.size(), 4);
        if (jahr.isEmpty()) continue;
        if (std::any_of(erledigteJahre.begin(), erledigteJahre.end(),
                        [&](const QString& j) { return jahr.contains(j); }))
            continue;
        erledigteJahre.append(jahr);
        for (const QString& pfad : alle) {
            if (!QFileInfo(pfad).path().contains(jahr) || aufgenommen.contains(pfad)) continue;
            aufgenommen.insert(pfad);
            dateien.append(pfad);
        }
    }
    return dateien;
}

TVerlaufsKatalog ErstelleVerlaufskatalog(const QStringList& dateien, const QString& benutzerName,
                                         AuswertungsMelder* melder) {
    TVerlaufsKatalog katalog;
    katalog.Dateien = dateien;
    TSortierteListe untersuchungen, auffaellige;
    QList<GeleseneZeile> zeilen;
    // Each distinct test name gets a number; the sorted lists (whose comparison is slow)
    // see every name only once.
    QHash<QString, int> nummern;
    QStringList namen;
    std::vector<bool> inListe, inAuffaelligen;

    // Pass 1: every row read and judged once.
    for (const QString& pfad : dateien) {
        const auto bytes = dateien::lies(pfad);
        if (!bytes) throw VeltaroFehler::nichtOeffenbar(pfad);
        const QString quelle = QuelleAusPfad(pfad, benutzerName);
        for (const QString& dateizeile : textzeilen::tabellenZeilen(*bytes)) {
            if (trimme(dateizeile).isEmpty() || !IstZeilenzeile(dateizeile)) continue;
            const TMesswertZeile z = ZeileAusDateizeile(dateizeile);
            GeleseneZeile g{trimme(z.Untersuchung), trimme(z.Messwert), Verlaufseintrag(quelle, z), true, {}, 0};
            SammelnderMelder sammler;
            g.normal = IstWertNormal(g.wert, z.Referenzbereich, &sammler);
            g.meldungen = sammler.meldungen;
            if (melder)
                for (const QString& m : g.meldungen)
                    melder->meldung(m);
            auto nummer = nummern.constFind(g.untersuchung);
            if (nummer == nummern.cend()) {
                nummer = nummern.insert(g.untersuchung, namen.size());
                namen.append(g.untersuchung);
                inListe.push_back(false);
                inAuffaelligen.push_back(false);
            }
            g.nummer = *nummer;
            // "0" is not measured and "?" left open: neither has a place on a chart.
            g.gemessen = g.wert != u"0" && !g.wert.contains(u'?');
            if (g.gemessen) {
                katalog.AlleWerte.append(g.eintrag);
                if (!inListe[g.nummer]) untersuchungen.Add(g.untersuchung);
                inListe[g.nummer] = true;
            }
            if (g.gemessen && !g.normal) {
                if (!inAuffaelligen[g.nummer]) auffaellige.Add(g.untersuchung);
                inAuffaelligen[g.nummer] = true;
                katalog.AuffaelligeZeilen.append(g.eintrag);
            }
            zeilen.append(std::move(g));
        }
    }
    katalog.Untersuchungen = untersuchungen.Eintraege();
    katalog.AuffaelligeUntersuchungen = auffaellige.Eintraege();

    // Pass 2: per out-of-range test, the in-range rows of every test whose name contains
    // it join its store, in reading order. The judging is the same as in pass 1, so its
    // result and messages are taken from there.
    std::vector<char> passt(namen.size());
    for (const QString& name : katalog.AuffaelligeUntersuchungen) {
        for (int i = 0; i < namen.size(); ++i) passt[i] = namen[i].contains(name);
        for (const GeleseneZeile& g : zeilen) {
            if (melder)
                for (const QString& m : g.meldungen)
                    melder->meldung(m);
            if (g.normal && g.gemessen && passt[g.nummer]) katalog.AuffaelligeZeilen.append(g.eintrag);
        }
    }
    return katalog;
}

QStringList ZeilenDerUntersuchung(const QStringList& speicher, const QString& untersuchung) {
    TSortierteListe gewaehlt;
    for (const QString& zeile : speicher)
        if (zeile.contains(untersuchung)) gewaehlt.Add(zeile);
    return gewaehlt.Eintraege();
}

QString MarkierteUntersuchung(const QString& ausgewaehlterText) {
    const qsizetype gleich = NamensendeInAnzeige(ausgewaehlterText);
    return trimme(gleich >= 0 ? ausgewaehlterText.left(gleich) : ausgewaehlterText);
}

Jahresordner ErstelleJahresordnerstr(const QStringList& gewaehlteZeilen) {
    TSortierteListe jahre;
    for (const QString& zeile : gewaehlteZeilen) {
        const qsizetype tab = zeile.indexOf(u'\t');
        if (tab < 0) continue;
        QString quelle = zeile.left(tab);
        if (const qsizetype strich = quelle.lastIndexOf(u'_'); strich >= 0)
            quelle = quelle.mid(strich + 1, 4);
        jahre.Add(quelle);
    }
    QString text;
    for (const QString& jahr : jahre.Eintraege())
        text += QStringLiteral(" bis ") + jahr;
    text = trimme(text);
    if (text.startsWith(QStringLiteral("bis "))) text.remove(0, 4);
    return {jahre.Eintraege(), text};
}
