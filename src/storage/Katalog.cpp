#include "storage/Katalog.h"

#include "document/TabellenDokument.h"
#include "platform/Pfade.h"
#include "platform/Textzeilen.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <vector>

using pfade::kTrenner;

namespace {

// What a folder-list entry begins with; the multi-folder filter drops it.
const QString kNurDieImOrdner = QStringLiteral("Nur die im Ordner");

// "../": how every entry names the per-user data folder.
QString nachOben() {
    return QStringLiteral("..") + kTrenner;
}

// A file found below the per-user data folder.
struct Fund {
    QString relativerOrdner; // "/2017/"; the per-user folder itself is "/"
    QString dateiname;
};

// File masks match without regard to case: files copied from Windows are often ".TAB".
class Maske {
public:
    explicit Maske(const QString& maske) {
        // "*.tab" and the like, the only form the program uses, without a pattern engine.
        static const QRegularExpression einfach(QStringLiteral(R"(^\*\.[^*?\[\]]+$)"));
        if (einfach.match(maske).hasMatch())
            endung_ = maske.mid(1);
        else
            muster_ = QRegularExpression::fromWildcard(maske, Qt::CaseInsensitive);
    }
    bool passt(const QString& name) const {
        if (!endung_.isEmpty()) return name.endsWith(endung_, Qt::CaseInsensitive);
        return muster_.match(name).hasMatch();
    }

private:
    QString endung_;
    QRegularExpression muster_;
};

// Visits a folder and, at any depth, every folder below it. Links to folders are not
// followed, so a link back up cannot make the walk endless.
void besuche(const QString& ordnerpfad, const QString& relativ, const Maske& maske, QList<Fund>& funde) {
    QDirIterator it(ordnerpfad, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    QStringList unterordner;
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = info.fileName();
        if (info.isDir()) {
            if (!info.isSymLink()) unterordner.append(name);
        } else if (maske.passt(name)) {
            funde.append({relativ, name});
        }
    }
    for (const QString& name : unterordner)
        besuche(ordnerpfad + name + kTrenner, relativ + name + kTrenner, maske, funde);
}

QList<Fund> sammle(const QString& wurzel, const QString& maske) {
    QList<Fund> funde;
    if (!wurzel.isEmpty()) besuche(pfade::mitTrenner(wurzel), QString(kTrenner), Maske(maske), funde);
    return funde;
}

bool istBeispielOrdner(const QString& wurzel) {
    return pfade::mitTrenner(wurzel).contains(kTrenner + QStringLiteral("Veltaro-Beispiel"));
}

// Which folders a filter lets through.
class Ordnerfilter {
public:
    explicit Ordnerfilter(const QString& filter) {
        if (filter.contains(kFilterAlle)) {
            alle_ = true;
        } else if (filter.contains(QStringLiteral("Nur"))) {
            const qsizetype i = filter.indexOf(nachOben());
            if (i >= 0) schluessel_ = filter.mid(i + 3, 4);
        }
    }
    bool laesstDurch(const QString& relativerOrdner) const {
        if (alle_) return true;
        if (!schluessel_) return false;
        // The entry of the per-user folder itself ("../") has no year: its own files.
        if (schluessel_->isEmpty()) return relativerOrdner == kTrenner;
        return relativerOrdner.contains(*schluessel_);
    }

private:
    bool alle_ = false;
    std::optional<QString> schluessel_;
};

void fuegeHinzu(QStringList& liste, const QList<Fund>& funde, const QString& filter) {
    const Ordnerfilter ordnerfilter(filter);
    for (const Fund& fund : funde)
        if (ordnerfilter.laesstDurch(fund.relativerOrdner))
            liste.append(QStringLiteral("..") + fund.relativerOrdner + fund.dateiname);
}

// Several filters may list the same file; it is shown once. The same file always gives
// the same entry text, so only equal texts are repeats: two files whose names differ
// only in case are two files here and both are listed.
QStringList ohneWiederholungen(const QStringList& eintraege) {
    QStringList ergebnis;
    ergebnis.reserve(eintraege.size());
    QSet<QString> gesehen;
    gesehen.reserve(eintraege.size());
    for (const QString& eintrag : eintraege) {
        if (gesehen.contains(eintrag)) continue;
        gesehen.insert(eintrag);
        ergebnis.append(eintrag);
    }
    return ergebnis;
}

TDateiliste fertigeListe(const QStringList& eintraege, std::optional<bool> beispielmodus) {
    TDateiliste liste{ohneWiederholungen(eintraege), beispielmodus};
    SortiereNachDatum(liste.Eintraege);
    return liste;
}

std::optional<bool> beispielmodusVon(const QString& wurzel) {
    if (wurzel.isEmpty()) return std::nullopt;
    return istBeispielOrdner(wurzel);
}

// Text order without regard to case; texts equal in that sense by their exact text, so
// the order is total and the same on every run.
int textVergleich(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c : QString::compare(a, b, Qt::CaseSensitive);
}

// "08.02.2017" or "08_02_2017": exactly two digits, two digits, four digits.
std::optional<QDate> datumAusText(const QString& text) {
    if (text.size() != 10) return std::nullopt;
    auto ziffer = [&](int i) { return text[i] >= u'0' && text[i] <= u'9' ? text[i].unicode() - u'0' : -1; };
    auto trenner = [&](int i) { return text[i] == u'.' || text[i] == u'_'; };
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (ziffer(i) < 0) return std::nullopt;
    if (!trenner(2) || !trenner(5)) return std::nullopt;
    const QDate datum(ziffer(6) * 1000 + ziffer(7) * 100 + ziffer(8) * 10 + ziffer(9),
                      ziffer(3) * 10 + ziffer(4), ziffer(0) * 10 + ziffer(1));
    if (!datum.isValid()) return std::nullopt;
    return datum;
}

bool istJahresordner(const QString& name) {
    return name.size() == 4 &&
           std::all_of(name.begin(), name.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QStringList LiesDieOrdnerEin(const QString& wurzel, const QString& maske) {
    QStringList ordner;
    for (const Fund& fund : sammle(wurzel, maske))
        if (ordner.isEmpty() || ordner.last() != fund.relativerOrdner) ordner.append(fund.relativerOrdner);
    ordner = ohneWiederholungen(ordner);
    std::sort(ordner.begin(), ordner.end(),
              [](const QString& a, const QString& b) { return textVergleich(a, b) < 0; });
    QStringList eintraege{kAlleDateienEintrag};
    for (const QString& relativ : ordner)
        eintraege.append(kNurImOrdnerEintrag + relativ);
    return eintraege;
}

QString JahresOrdnerEintrag(const QString& jahr) {
    return kNurImOrdnerEintrag + kTrenner + jahr + kTrenner;
}

TDateiliste GetFilesInDirectory(const QString& wurzel, const QString& maske, const QString& filter,
                                const QStringList& bisher) {
    QStringList eintraege = bisher;
    fuegeHinzu(eintraege, sammle(wurzel, maske), filter);
    return fertigeListe(eintraege, beispielmodusVon(wurzel));
}

TDateiliste DateilisteFuerOrdnerauswahl(const QString& wurzel, const QString& maske,
                                        const QString& ordnerauswahl) {
    QStringList filter;
    if (ordnerauswahl.contains(u'#')) {
        const QStringList stuecke = ordnerauswahl.split(u'#');
        for (qsizetype i = 0; i < stuecke.size(); ++i) {
            // What follows the last "#" counts only when it can name a folder.
            if (i == stuecke.size() - 1 && stuecke[i].size() <= 1) continue;
            filter.append(kNurDieImOrdner + u' ' + stuecke[i]);
        }
    } else {
        filter.append(ordnerauswahl);
    }
    const QList<Fund> funde = sammle(wurzel, maske);
    QStringList eintraege;
    for (const QString& f : filter)
        fuegeHinzu(eintraege, funde, f);
    return fertigeListe(eintraege, beispielmodusVon(wurzel));
}

TOrdnerwahl DateilisteFuerOrdnerwahl(const QString& wurzel, const QString& maske, const QStringList& ausgewaehlt,
                                     const std::optional<QString>& aktuell) {
    const TDateiliste auswahl = DateilisteFuerAuswahl(wurzel, maske, ausgewaehlt);
    if (auswahl.Eintraege.size() >= 2) return {auswahl, OrdnerfilterAusAuswahl(ausgewaehlt)};
    const QString eintrag = aktuell.value_or(kAlleDateienEintrag);
    const QString filter = eintrag.contains(QStringLiteral("Alle Dateien auflisten")) ? kFilterAlle : eintrag;
    TDateiliste einzeln = GetFilesInDirectory(wurzel, maske, filter);
    // Nothing scanned: the example stripes stay as the selection's list left them.
    if (!einzeln.Beispielmodus) einzeln.Beispielmodus = auswahl.Beispielmodus;
    return {einzeln, textzeilen::trimme(eintrag)};
}

QString OrdnerfilterAusAuswahl(const QStringList& ausgewaehlt) {
    if (ausgewaehlt.size() == 1) return ausgewaehlt.first();
    QString filter;
    for (const QString& eintrag : ausgewaehlt) {
        filter.prepend(eintrag);
        if (filter.contains(kNurDieImOrdner)) filter = u'#' + filter.mid(kNurDieImOrdner.size());
    }
    return filter;
}

TDateiliste DateilisteFuerAuswahl(const QString& wurzel, const QString& maske,
                                  const QStringList& ausgewaehlt) {
    const QList<Fund> funde = sammle(wurzel, maske);
    QStringList eintraege;
    for (const QString& eintrag : ausgewaehlt)
        fuegeHinzu(eintraege, funde, eintrag);
    return fertigeListe(eintraege, beispielmodusVon(wurzel));
}

TDatumsschluessel DatumsschluesselVon(const QString& eintrag) {
    const QString name = pfade::dateiname(eintrag);
    const qsizetype strich = name.indexOf(u'_');
    std::optional<QDate> datum = datumAusText(name.mid(strich + 1, 10));
    // A user name with "_" puts the date further back; the name ends in it all the same.
    if (!datum) datum = datumAusText(DatumAusDateiname(name).Anzeige);
    return {datum, eintrag};
}

bool KommtVor(const TDatumsschluessel& a, const TDatumsschluessel& b) {
    if (a.datum.has_value() != b.datum.has_value()) return a.datum.has_value();
    if (a.datum && *a.datum != *b.datum) return *a.datum < *b.datum;
    return textVergleich(a.text, b.text) < 0;
}

bool DatumsVergleich(const QString& a, const QString& b) {
    return KommtVor(DatumsschluesselVon(a), DatumsschluesselVon(b));
}

void SortiereNachDatum(QStringList& eintraege) {
    std::vector<TDatumsschluessel> schluessel;
    schluessel.reserve(eintraege.size());
    for (const QString& eintrag : eintraege)
        schluessel.push_back(DatumsschluesselVon(eintrag));
    std::stable_sort(schluessel.begin(), schluessel.end(), KommtVor);
    for (qsizetype i = 0; i < eintraege.size(); ++i)
        eintraege[i] = schluessel[i].text;
}

TOrdnerVonDatei OrdnerVonGewaehlterDatei(const QString& pfad) {
    const QStringList teile = pfad.split(kTrenner);
    // The nearest folder around the file that is a year folder; the folder holding it is
    // the per-user data folder. A subfolder of a year folder belongs to that year.
    for (qsizetype i = teile.size() - 2; i >= 1; --i) {
        if (!istJahresordner(teile[i]) || teile[i - 1].isEmpty()) continue;
        return {JahresOrdnerEintrag(teile[i]), teile[i - 1]};
    }
    // Not in a year folder: the file lies in the per-user data folder itself.
    return {kFilterAlle, teile.size() >= 2 ? teile[teile.size() - 2] : QString()};
}

QString PfadVonDateiEintrag(const QString& benutzerOrdnerPfad, const QString& eintrag) {
    const QString rest = eintrag.startsWith(nachOben()) ? eintrag.mid(3) : eintrag;
    return benutzerOrdnerPfad.isEmpty() ? rest : pfade::mitTrenner(benutzerOrdnerPfad) + rest;
}

bool IstTabellendatei(const QString& dateiname) { return Maske(kTabellenMaske).passt(dateiname); }
