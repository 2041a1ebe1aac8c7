#include "chart/Verlaufskatalog.h"

#include "document/Referenzbereich.h"
#include "platform/Dateien.h"
#include "platform/Fehler.h"
#include "platform/Pfade.h"
#include "platform/Textzeilen.h"

#include <QCollator>
#include <QDirIterator>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <thread>
#include <unordered_map>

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

// A short text's hash (FNV-1a over its UTF-16 units), continuing from `hash`. The
// catalogue hashes two or three short texts per row; the library's hash is made for
// long keys and costs several times more here.
size_t streuwert(QStringView text, size_t hash = 14695981039346656037ull) {
    for (const QChar c : text)
        hash = (hash ^ c.unicode()) * 1099511628211ull;
    return hash;
}

bool gleich(QStringView a, QStringView b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// Numbers for the distinct test names, found from a view of the name and its hash: a
// catalogue meets the same few dozen names in every file.
class Namensnummern {
public:
    // The name's number; a name not met before gets the next one.
    int nummer(QStringView name, size_t hash) {
        const auto erster = erste_.constFind(hash);
        for (int i = erster == erste_.cend() ? -1 : *erster; i >= 0; i = naechste_[i])
            if (gleich(namen_[i], name)) return i;
        const int neu = int(namen_.size());
        namen_.append(name.toString());
        naechste_.push_back(erster == erste_.cend() ? -1 : *erster);
        erste_.insert(hash, neu);
        return neu;
    }
    const QStringList& namen() const { return namen_; }

private:
    QHash<size_t, int> erste_;  // hash of a name: its newest number
    std::vector<int> naechste_; // the number before it with the same hash
    QStringList namen_;
};

using GeleseneDatei = TGeleseneKatalogdatei;

// The judgements of one reader of table files, each value and range judged once: a
// user's files repeat the same ranges and many of the same values, and looking a
// judgement up costs less than judging again. The judging depends on nothing else.
class Urteile {
public:
    // IstWertNormal of the value and range; its messages are appended to `meldungen`.
    // `fehler`: a number of the value or range could not be read.
    bool istNormal(QStringView wert, QStringView bereich, QStringList& meldungen, bool& fehler) {
        const size_t hash = streuwert(bereich, streuwert(wert) * 31);
        const auto [anfang, ende] = urteile_.equal_range(hash);
        for (auto it = anfang; it != ende; ++it) {
            const Urteil& u = it->second;
            if (gleich(u.wert, wert) && gleich(u.bereich, bereich)) {
                meldungen += u.meldungen;
                fehler = !u.meldungen.isEmpty();
                return u.normal;
            }
        }
        SammelnderMelder sammler;
        const bool normal = IstWertNormal(wert, bereich, &sammler);
        meldungen += sammler.meldungen;
        fehler = !sammler.meldungen.isEmpty();
        urteile_.emplace(hash, Urteil{wert.toString(), bereich.toString(), normal, sammler.meldungen});
        return normal;
    }

private:
    struct Urteil {
        QString wert, bereich;
        bool normal;
        QStringList meldungen;
    };
    std::unordered_multimap<size_t, Urteil> urteile_;
};

GeleseneDatei liesKatalogdatei(const QString& pfad, const QString& benutzerName, Urteile& urteile) {
    GeleseneDatei datei;
    const auto bytes = dateien::lies(pfad);
    // The places of the fields are kept as 32-bit numbers; no table file comes near that.
    if (!bytes || bytes->size() > std::numeric_limits<qint32>::max()) return datei;
    datei.gelesen = true;
    datei.quelle = QuelleAusPfad(pfad, benutzerName);
    datei.text = textzeilen::tabellenText(*bytes);
    QChar* anfang = datei.text.data();
    // Where a field stands in the text; a tab or line feed in it becomes a blank there,
    // as in every field read from a row. Most rows hold neither.
    bool steuerzeichen = false;
    auto stelle = [anfang, &steuerzeichen](QStringView feld, qint32& wo, qint32& laenge) {
        wo = qint32(feld.data() - anfang);
        laenge = qint32(feld.size());
        if (steuerzeichen) BereinigeFeld(anfang + wo, laenge);
        return QStringView(anfang + wo, laenge);
    };
    const QList<QStringView> dateizeilen = textzeilen::tabellenZeilenSichten(datei.text);
    datei.zeilen.reserve(dateizeilen.size());
    for (const QStringView dateizeile : dateizeilen) {
        if (trimme(dateizeile).isEmpty() || !IstZeilenzeile(dateizeile)) continue;
        steuerzeichen = dateizeile.contains(u'\t') || dateizeile.contains(u'\n');
        const TDateizeilenTeile teile = TeileDerDateizeile(dateizeile);
        GeleseneDatei::Zeile zeile{};
        TZeilenspeicher::Felder& f = zeile.felder;
        const QStringView name = stelle(teile.Untersuchung, f.untersuchung, f.untersuchungLaenge);
        const QStringView wert = stelle(teile.Messwert, f.wert, f.wertLaenge);
        stelle(teile.Einheit, f.einheit, f.einheitLaenge);
        const QStringView bereich = stelle(teile.Referenzbereich, f.bereich, f.bereichLaenge);

        zeile.normal = urteile.istNormal(wert, bereich, datei.meldungen, zeile.auswertungsfehler);
        // "0" is not measured and "?" left open: neither has a place on a chart.
        if (IstOffenOderUngemessen(wert)) continue;
        zeile.hash = streuwert(name);
        datei.zeilen.push_back(zeile);
    }
    return datei;
}

// Reads the files on every processor core; the results keep the files' order.
std::vector<GeleseneDatei> liesKatalogdateien(const QStringList& dateien, const QString& benutzerName) {
    std::vector<GeleseneDatei> gelesen(dateien.size());
    std::atomic<qsizetype> naechste{0};
    auto arbeite = [&] {
        Urteile urteile;
        for (qsizetype i = naechste++; i < dateien.size(); i = naechste++) {
            try {
                gelesen[i] = liesKatalogdatei(dateien[i], benutzerName, urteile);
            } catch (...) {
                gelesen[i].fehler = std::current_exception();
            }
        }
    };
    const qsizetype helfer =
        qMin<qsizetype>(dateien.size(), qMax<qsizetype>(1, std::thread::hardware_concurrency())) - 1;
    std::vector<std::thread> threads;
    for (qsizetype i = 0; i < helfer; ++i)
        threads.emplace_back(arbeite);
    arbeite();
    for (std::thread& t : threads)
        t.join();
    return gelesen;
}

} // namespace

std::vector<TGeleseneKatalogdatei> LiesKatalogdateien(const QStringList& dateien, const QString& benutzerName) {
    return liesKatalogdateien(dateien, benutzerName);
}

TVerlaufEintrag Verlaufseintrag(QStringView quelle, QStringView untersuchung, QStringView wert,
                                QStringView einheit, QStringView bereich) {
    TVerlaufEintrag zeile;
    zeile.reserve(quelle.size() + untersuchung.size() + wert.size() + einheit.size() + bereich.size() + 24);
    zeile.append(quelle).append(u'\t').append(untersuchung).append(QLatin1String("\tWert=")).append(wert);
    zeile.append(QLatin1String("\tEinheit=")).append(einheit).append(QLatin1String("\tRef.=")).append(bereich);
    return zeile;
}

void TZeilenspeicher::NeueDatei(const QString& quelle, const QString& text) { dateien_.append({quelle, text}); }

void TZeilenspeicher::Add(const Felder& felder) { zeilen_.push_back({qint32(dateien_.size() - 1), felder}); }

TVerlaufEintrag TZeilenspeicher::operator[](qsizetype i) const {
    const Zeile& z = zeilen_[i];
    const Datei& d = dateien_[z.datei];
    const QStringView text(d.text);
    const Felder& f = z.felder;
    return Verlaufseintrag(d.quelle, text.mid(f.untersuchung, f.untersuchungLaenge), text.mid(f.wert, f.wertLaenge),
                           text.mid(f.einheit, f.einheitLaenge), text.mid(f.bereich, f.bereichLaenge));
}

TZeilenspeicher TZeilenspeicher::Auswahl(const std::vector<qsizetype>& nummern) const {
    TZeilenspeicher auswahl;
    auswahl.dateien_ = dateien_;
    auswahl.zeilen_.reserve(nummern.size());
    for (const qsizetype i : nummern)
        auswahl.zeilen_.push_back(zeilen_[i]);
    return auswahl;
}

QStringList TZeilenspeicher::Eintraege() const {
    QStringList zeilen;
    zeilen.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        zeilen.append((*this)[i]);
    return zeilen;
}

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

QStringList KatalogDateien(const QStringList& dateiliste, const QString& benutzerordner) {
    // The whole folder tree once, in a fixed order; each year then picks its files from it.
    QStringList alle;
    QDirIterator it(benutzerordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (pfad.endsWith(QStringLiteral(".tab"), Qt::CaseInsensitive)) alle.append(pfad);
    }
    std::sort(alle.begin(), alle.end());
    // The folder path of each file, taken once: every year looks through all of them.
    QList<QStringView> ordner;
    ordner.reserve(alle.size());
    for (const QString& pfad : alle)
        ordner.append(QStringView(pfad).left(qMax<qsizetype>(0, pfad.lastIndexOf(u'/'))));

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
        for (qsizetype i = 0; i < alle.size(); ++i) {
            if (!ordner[i].contains(jahr) || aufgenommen.contains(alle[i])) continue;
            aufgenommen.insert(alle[i]);
            dateien.append(alle[i]);
        }
    }
    return dateien;
}

TVerlaufsKatalog ErstelleVerlaufskatalog(const QStringList& dateien, const QString& benutzerName,
                                         AuswertungsMelder* melder) {
    TVerlaufsKatalog katalog;
    katalog.Dateien = dateien;
    TSortierteListe untersuchungen, auffaellige;
    // The sorted lists compare slowly: each distinct test name goes in only once.
    Namensnummern nummern;
    std::vector<bool> inListe, inAuffaelligen;
    // Per test number: where its measured in-range lines stand in AlleWerte.
    std::vector<std::vector<qsizetype>> normaleZeilen;
    // The out-of-range line store, as numbers of lines in AlleWerte.
    std::vector<qsizetype> auffaelligeZeilen;

    // Pass 1: every row read and judged once; the files are read side by side, their
    // results taken in order.
    const std::vector<GeleseneDatei> gelesen = liesKatalogdateien(dateien, benutzerName);
    qsizetype zeilenzahl = 0;
    for (const GeleseneDatei& datei : gelesen)
        zeilenzahl += qsizetype(datei.zeilen.size());
    katalog.AlleWerte.reserve(zeilenzahl);
    for (qsizetype d = 0; d < dateien.size(); ++d) {
        const GeleseneDatei& datei = gelesen[d];
        if (datei.fehler) std::rethrow_exception(datei.fehler);
        if (!datei.gelesen) throw VeltaroFehler::nichtOeffenbar(dateien[d]);
        if (melder)
            for (const QString& m : datei.meldungen)
                melder->meldung(m);
        katalog.AlleWerte.NeueDatei(datei.quelle, datei.text);
        for (const GeleseneDatei::Zeile& zeile : datei.zeilen) {
            const QStringView name =
                QStringView(datei.text).mid(zeile.felder.untersuchung, zeile.felder.untersuchungLaenge);
            const int nummer = nummern.nummer(name, zeile.hash);
            if (nummer == int(inListe.size())) {
                inListe.push_back(false);
                inAuffaelligen.push_back(false);
                normaleZeilen.emplace_back();
            }
            if (!inListe[nummer]) untersuchungen.Add(nummern.namen()[nummer]);
            inListe[nummer] = true;
            (zeile.normal ? normaleZeilen[nummer] : auffaelligeZeilen).push_back(katalog.AlleWerte.size());
            if (!zeile.normal) {
                if (!inAuffaelligen[nummer]) auffaellige.Add(nummern.namen()[nummer]);
                inAuffaelligen[nummer] = true;
            }
            katalog.AlleWerte.Add(zeile.felder);
        }
    }
    katalog.Untersuchungen = untersuchungen.Eintraege();
    katalog.AuffaelligeUntersuchungen = auffaellige.Eintraege();

    // Pass 2: per out-of-range test, the in-range rows of the same test join its store, in reading order. The judging is the same as in pass 1, so its
    // result and messages are taken from there.
    const QStringList& namen = nummern.namen();
    std::vector<qsizetype> stellen;
    for (const QString& name : katalog.AuffaelligeUntersuchungen) {
        if (melder)
            for (const GeleseneDatei& datei : gelesen)
                for (const QString& m : datei.meldungen)
                    melder->meldung(m);
        stellen.clear();
        int passende = 0;
        for (qsizetype i = 0; i < namen.size(); ++i) {
            if (!GleicheUntersuchung(namen[i], name)) continue;
            stellen.insert(stellen.end(), normaleZeilen[i].begin(), normaleZeilen[i].end());
            ++passende;
        }
        if (passende > 1) std::sort(stellen.begin(), stellen.end());
        auffaelligeZeilen.insert(auffaelligeZeilen.end(), stellen.begin(), stellen.end());
    }
    katalog.AuffaelligeZeilen = katalog.AlleWerte.Auswahl(auffaelligeZeilen);
    return katalog;
}

QStringView UntersuchungsSchluessel(QStringView untersuchung) {
    untersuchung = trimme(untersuchung);
    if (untersuchung.startsWith(u'*')) untersuchung = trimme(untersuchung.mid(1));
    return untersuchung;
}

bool GleicheUntersuchung(QStringView a, QStringView b) {
    return UntersuchungsSchluessel(a) == UntersuchungsSchluessel(b);
}

bool GehoertZurUntersuchung(const TVerlaufEintrag& zeile, const QString& untersuchung) {
    const qsizetype anfang = zeile.indexOf(u'\t');
    if (anfang < 0) return false;
    const qsizetype ende = zeile.indexOf(u'\t', anfang + 1);
    return GleicheUntersuchung(QStringView(zeile).mid(anfang + 1, ende < 0 ? -1 : ende - anfang - 1), untersuchung);
}

QStringList ZeilenDerUntersuchung(const TZeilenspeicher& speicher, const QString& untersuchung) {
    TSortierteListe gewaehlt;
    for (qsizetype i = 0; i < speicher.size(); ++i)
        if (const TVerlaufEintrag zeile = speicher[i]; GehoertZurUntersuchung(zeile, untersuchung))
            gewaehlt.Add(zeile);
    return gewaehlt.Eintraege();
}

QStringList ZeilenDerUntersuchung(const QStringList& zeilen, const QString& untersuchung) {
    TSortierteListe gewaehlt;
    for (const TVerlaufEintrag& zeile : zeilen)
        if (GehoertZurUntersuchung(zeile, untersuchung)) gewaehlt.Add(zeile);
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
