#include "document/TabellenDokument.h"

#include "platform/Dateien.h"
#include "platform/Fehler.h"
#include "platform/Textkodierung.h"
#include "platform/Textzeilen.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

using textzeilen::trimme;

namespace {

const QString kSektion = QStringLiteral("Personendaten");
const QString kCrLf = QStringLiteral("\r\n");
const QString kBenutzerName = QStringLiteral("BenutzerName");
const QString kBlutgruppe = QStringLiteral("Blutgruppe");

// The date text of a path: the ten characters before its last four (".tab").
QString datumstextVon(const QString& pfad) {
    const qsizetype ende = qMax<qsizetype>(0, pfad.size() - 4);
    const qsizetype anfang = qMax<qsizetype>(0, ende - 10);
    return pfad.mid(anfang, ende - anfang);
}

// INI key and value are trimmed of blanks and tabs only.
QString trimmeIni(const QString& text) {
    qsizetype anfang = 0, ende = text.size();
    while (anfang < ende && (text[anfang] == u' ' || text[anfang] == u'\t')) ++anfang;
    while (ende > anfang && (text[ende - 1] == u' ' || text[ende - 1] == u'\t')) --ende;
    return text.mid(anfang, ende - anfang);
}

// The reader takes a value out of a pair of enclosing quotes and trims it; a value that
// has such a pair of its own, or blanks at either end (a long value cut off after a
// blank), gets one more pair, so that it reads back as it was.
QString alsKopfwert(const QString& wert) {
    const QString t = trimmeIni(wert);
    const bool umschlossen =
        t.size() >= 2 && (t.front() == u'"' || t.front() == u'\'') && t.back() == t.front();
    return umschlossen || t.size() != wert.size() ? u'"' + wert + u'"' : wert;
}

bool istSektionsanfang(const QString& zeile) { return trimmeIni(zeile).startsWith(u'['); }

bool istUnsereSektion(const QString& zeile) {
    return trimmeIni(zeile).compare(u'[' + kSektion + u']', Qt::CaseInsensitive) == 0;
}

// Index range [erste, ende) of the lines inside the section, or nothing.
std::optional<std::pair<qsizetype, qsizetype>> sektionsbereich(const QStringList& zeilen) {
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (!istUnsereSektion(zeilen[i])) continue;
        qsizetype ende = i + 1;
        while (ende < zeilen.size() && !istSektionsanfang(zeilen[ende])) ++ende;
        return std::make_pair(i + 1, ende);
    }
    return std::nullopt;
}

bool istSchluesselzeile(const QString& zeile, const QString& schluessel) {
    const qsizetype gleich = zeile.indexOf(u'=');
    return gleich >= 0 && trimmeIni(zeile.left(gleich)).compare(schluessel, Qt::CaseInsensitive) == 0;
}

void pruefePfadlaenge(const QString& pfad) {
    if (pfad.size() > kMaxDateipfadLaenge)
        throw VeltaroFehler(QStringLiteral("Der Dateipfad ist zu lang (%1 Zeichen, höchstens %2 sind möglich):\r\n%3\r\n"
                                           "Bitte wählen Sie einen kürzeren Ordner oder Namen; es wurde nichts gespeichert.")
                                .arg(pfad.size())
                                .arg(kMaxDateipfadLaenge)
                                .arg(QDir::toNativeSeparators(pfad)));
}

// `rest` is appended as it is: bytes the program keeps without reading them.
void schreibeText(const QString& pfad, const QString& text, const QByteArray& rest = {}) {
    pruefePfadlaenge(pfad);
    const QByteArray bytes = textkodierung::nachWindows1252OderFehler(text, QFileInfo(pfad).fileName());
    dateien::schreibeSicher(pfad, bytes + rest);
}

} // namespace

QString BasispfadVon(const QString& Dateipfad) {
    QString basis = Dateipfad;
    if (const qsizetype i = basis.indexOf(QStringLiteral(".tab")); i >= 0) basis.remove(i, 4);
    if (const qsizetype i = basis.indexOf(QStringLiteral(".TAB")); i >= 0) basis.remove(i, 4);
    return basis;
}

QString BemerkungsdateiVon(const QString& Dateipfad) { return BasispfadVon(Dateipfad) + QStringLiteral(".txt"); }

QString TabellenDateiname(const QString& benutzerName, const QString& tag, const QString& monat, const QString& jahr) {
    return benutzerName + u'_' + tag + u'_' + monat + u'_' + jahr + QStringLiteral(".tab");
}

DateinameDatum DatumAusDateiname(const QString& pfad) {
    DateinameDatum datum;
    QString text = datumstextVon(pfad);
    datum.Anzeige = QString(text).replace(u'_', u'.');
    if (const qsizetype i = text.indexOf(u'_'); i >= 0) {
        datum.Tag = trimme(text.left(i));
        text = text.mid(i + 1);
    }
    if (const qsizetype i = text.indexOf(u'_'); i >= 0) {
        datum.Monat = trimme(text.left(i));
        text = text.mid(i + 1);
    }
    if (!trimme(text).isEmpty()) datum.Jahr = trimme(text);
    return datum;
}

bool IstZeilenzeile(QStringView zeile) {
    // A header line is never a row, even when its value holds "Wert=" (a blood group
    // typed as such): the next load would otherwise show it as an extra row. The key is
    // trimmed like a test name, so that no row is ever written as a header line.
    const qsizetype gleich = zeile.indexOf(u'=');
    if (gleich >= 0)
        for (const QString& kopf : {kBenutzerName, kBlutgruppe})
            if (const QStringView schluessel = trimme(zeile.left(gleich));
                schluessel.size() == kopf.size() && schluessel.compare(kopf, Qt::CaseInsensitive) == 0)
                return false;
    return textzeilen::finde(zeile, u"Wert=") >= 0;
}

TDateizeilenTeile TeileDerDateizeile(QStringView text) {
    constexpr QStringView kWert = u"Wert=", kEinheit = u"Einheit=", kRef = u"Ref.=";
    TDateizeilenTeile teile;
    const qsizetype w = textzeilen::finde(text, kWert);
    teile.Untersuchung = text.left(qMax<qsizetype>(w, 0));
    const QStringView rest1 = w >= 0 ? text.mid(w + kWert.size()) : text;
    // Lines the program writes have all three keys; for hand-made ones nothing is lost:
    // a missing key leaves its field empty and the text goes to the next field.
    QStringView rest2;
    if (const qsizetype e = textzeilen::finde(rest1, kEinheit); e >= 0) {
        teile.Messwert = rest1.left(e);
        rest2 = rest1.mid(e + kEinheit.size());
    } else if (const qsizetype r = textzeilen::finde(rest1, kRef); r >= 0) {
        teile.Messwert = rest1.left(r);
        rest2 = rest1.mid(r);
    } else {
        teile.Messwert = rest1;
    }
    if (const qsizetype r = textzeilen::finde(rest2, kRef); r >= 0) {
        teile.Einheit = rest2.left(r);
        teile.Referenzbereich = rest2.mid(r + kRef.size());
    } else {
        teile.Einheit = rest2;
    }
    teile.Untersuchung = trimme(teile.Untersuchung);
    teile.Messwert = trimme(teile.Messwert);
    teile.Einheit = trimme(teile.Einheit);
    return teile;
}

void BereinigeFeld(QChar* feld, qsizetype laenge) {
    // The display line separates its fields by tabs, and the view breaks lines at a line
    // feed: in a field of a hand-made line either would move the text after it into
    // another field or row (or into the header), so both read as blanks.
    for (QChar* c = feld; c != feld + laenge; ++c)
        if (unsigned(c->unicode()) - 9u < 2u) *c = u' '; // tab (9) or line feed (10)
}

void HaengeFeldAn(QString& ziel, QStringView feld) {
    const qsizetype anfang = ziel.size();
    ziel.append(feld);
    BereinigeFeld(ziel.data() + anfang, feld.size());
}

TMesswertZeile ZeileAusDateizeile(QStringView zeile) {
    const TDateizeilenTeile teile = TeileDerDateizeile(zeile);
    TMesswertZeile z;
    HaengeFeldAn(z.Untersuchung, teile.Untersuchung);
    HaengeFeldAn(z.Messwert, teile.Messwert);
    HaengeFeldAn(z.Einheit, teile.Einheit);
    HaengeFeldAn(z.Referenzbereich, teile.Referenzbereich);
    return z;
}

QString Dateizeile(const TMesswertZeile& z) {
    return trimme(z.Untersuchung) + QStringLiteral("  Wert=") + trimme(z.Messwert) + QStringLiteral("  Einheit=") +
           trimme(z.Einheit) + QStringLiteral("  Ref.=  ") + trimme(z.Referenzbereich);
}

QString BaueAnzeigezeile(const TMesswertZeile& z) {
    return z.Untersuchung + QStringLiteral("\t=\t") + z.Messwert + u'\t' + z.Einheit + QStringLiteral("\tRef.=") +
           z.Referenzbereich + QString(21, u' ');
}

qsizetype NamensendeInAnzeige(const QString& anzeigezeile) {
    // The display form puts a tab on both sides of its "=", so a test name may hold "="
    // of its own (a name that is only "=" included).
    for (qsizetype i = anzeigezeile.indexOf(u'='); i >= 0; i = anzeigezeile.indexOf(u'=', i + 1))
        if (i > 0 && anzeigezeile[i - 1] == u'\t' && i + 1 < anzeigezeile.size() && anzeigezeile[i + 1] == u'\t')
            return i;
    return anzeigezeile.indexOf(u'=');
}

std::optional<TMesswertZeile> ZeileAusAnzeige(const QString& anzeigezeile) {
    if (trimme(anzeigezeile).isEmpty()) return std::nullopt;
    // The separator is looked for before trimming, while an empty name still has its tab.
    QString zeile = anzeigezeile;
    TMesswertZeile z;
    if (const qsizetype gleich = NamensendeInAnzeige(zeile); gleich >= 0) {
        z.Untersuchung = zeile.left(gleich);
        zeile = zeile.mid(gleich + 1);
        if (zeile.startsWith(u'\t')) zeile.remove(0, 1);
    } else {
        // Not a line the program builds; keep its text as the test name.
        z.Untersuchung = zeile;
        zeile.clear();
    }
    // One tab ends each field, so an empty value or unit keeps its place. A missing tab
    // leaves the field empty and the line as it is.
    auto feldBisTab = [&zeile]() {
        const qsizetype tab = zeile.indexOf(u'\t');
        if (tab < 0) return QString();
        QString feld = zeile.left(tab);
        zeile = zeile.mid(tab + 1);
        return feld;
    };
    z.Messwert = feldBisTab();
    z.Einheit = feldBisTab();
    if (const qsizetype ref = zeile.indexOf(QStringLiteral("Ref.=")); ref >= 0) zeile = zeile.mid(ref + 5);
    z.Referenzbereich = zeile;
    z.Untersuchung = trimme(z.Untersuchung);
    z.Messwert = trimme(z.Messwert);
    z.Einheit = trimme(z.Einheit);
    z.Referenzbereich = trimme(z.Referenzbereich);
    return z;
}

QString KopfWertAusZeilen(const QStringList& zeilen, const QString& schluessel) {
    const auto bereich = sektionsbereich(zeilen);
    if (!bereich) return {};
    for (qsizetype i = bereich->first; i < bereich->second; ++i) {
        if (!istSchluesselzeile(zeilen[i], schluessel)) continue;
        QString wert = trimmeIni(zeilen[i].mid(zeilen[i].indexOf(u'=') + 1));
        if (wert.size() >= 2 && (wert.front() == u'"' || wert.front() == u'\'') && wert.back() == wert.front())
            wert = wert.mid(1, wert.size() - 2);
        return wert.left(254);
    }
    return {};
}

QString LiesKopfWert(const QString& pfad, const QString& schluessel) {
    const auto bytes = dateien::lies(pfad);
    return bytes ? KopfWertAusZeilen(textzeilen::tabellenZeilen(*bytes), schluessel) : QString();
}

QStringList SetzeKopfWertInZeilen(QStringList zeilen, const QString& schluessel, const QString& wert) {
    const QString neueZeile = schluessel + u'=' + alsKopfwert(wert);
    const auto bereich = sektionsbereich(zeilen);
    if (!bereich) {
        zeilen << u'[' + kSektion + u']' << neueZeile;
        return zeilen;
    }
    qsizetype nachLetzter = bereich->first;
    for (qsizetype i = bereich->first; i < bereich->second; ++i) {
        if (istSchluesselzeile(zeilen[i], schluessel)) {
            zeilen[i] = neueZeile;
            return zeilen;
        }
        if (!trimmeIni(zeilen[i]).isEmpty()) nachLetzter = i + 1;
    }
    zeilen.insert(nachLetzter, neueZeile);
    return zeilen;
}

void SchreibKopfWert(const QString& pfad, const QString& schluessel, const QString& wert) {
    // A missing file gets a new header; one that exists but cannot be read is never
    // taken for an empty one, or its rows would be written over.
    const auto gelesen = dateien::lies(pfad);
    if (!gelesen && QFileInfo::exists(pfad)) throw VeltaroFehler::nichtLesbar(QDir::toNativeSeparators(pfad));
    // The lines as the reader sees them; a UTF-8 file is written back in the program's
    // own format, like every save does.
    const QStringList zeilen = textzeilen::tabellenZeilen(gelesen.value_or(QByteArray()));
    schreibeText(pfad, SetzeKopfWertInZeilen(zeilen, schluessel, wert).join(kCrLf) + kCrLf);
}

void LiesTabelleAusBytes(const QByteArray& bytes, TTabellenDokument& dok) {
    using TLesefehler = TTabellenDokument::TLesefehler;
    const QStringList zeilen = textzeilen::tabellenZeilen(bytes, &dok.AlsUtf8Gelesen);
    bool hatZeilen = false;
    for (const QString& zeile : zeilen) {
        if (zeile.size() > kMaxZeilenlaenge) {
            dok.Lesefehler = TLesefehler::ZeileZuLang;
            return;
        }
        hatZeilen = hatZeilen || IstZeilenzeile(zeile);
    }
    // Neither the header nor a single row: a file of another kind, which a save or a
    // header update would destroy.
    if (!hatZeilen && !sektionsbereich(zeilen)) {
        dok.Lesefehler = TLesefehler::KeineTabelle;
        return;
    }
    dok.Blutgruppe = KopfWertAusZeilen(zeilen, kBlutgruppe);
    dok.BenutzerName = KopfWertAusZeilen(zeilen, kBenutzerName);
    dok.Gelesen = true;
    for (const QString& zeile : zeilen)
        if (IstZeilenzeile(zeile)) dok.Zeilen.append(ZeileAusDateizeile(zeile));
}

TTabellenDokument LiesTabellenDatei(const QString& Dateipfad, bool AlsVorlage, const TTabellenDokument& vorher) {
    TTabellenDokument dok;
    dok.Tag = vorher.Tag;
    dok.Monat = vorher.Monat;
    dok.Jahr = vorher.Jahr;
    dok.Dateipfad = Dateipfad;
    dok.Basispfad = Dateipfad;
    if (Dateipfad.contains(QStringLiteral(".tab")) || Dateipfad.contains(QStringLiteral(".TAB"))) {
        dok.Basispfad = BasispfadVon(Dateipfad);
        const QFileInfo bemerkung(dok.Basispfad + QStringLiteral(".txt"));
        if (bemerkung.isFile() && bemerkung.size() > 0)
            if (const auto bytes = dateien::lies(bemerkung.filePath()))
                dok.Bemerkung = textzeilen::mitCrLf(textkodierung::ausWindows1252(textzeilen::bisDateiende(*bytes)));
    }
    using TLesefehler = TTabellenDokument::TLesefehler;
    auto nichtGelesen = [&dok, &Dateipfad](TLesefehler fehler) {
        dok.Lesefehler = fehler;
        if (QFileInfo(Dateipfad).isFile()) dok.GeschuetzterPfad = Dateipfad;
        return dok;
    };
    // A file too large for the view is not even read: opening it must not freeze the window.
    if (QFileInfo(Dateipfad).size() > kMaxTabellendateiGroesse) return nichtGelesen(TLesefehler::ZuGross);
    const auto bytes = dateien::lies(Dateipfad);
    if (!bytes || QFileInfo(Dateipfad).isDir()) return nichtGelesen(TLesefehler::NichtLesbar);

    LiesTabelleAusBytes(*bytes, dok);
    if (!dok.Gelesen) return nichtGelesen(dok.Lesefehler);
    if (!AlsVorlage) {
        const DateinameDatum datum = DatumAusDateiname(Dateipfad);
        if (datum.Tag) dok.Tag = *datum.Tag;
        if (datum.Monat) dok.Monat = *datum.Monat;
        if (datum.Jahr) dok.Jahr = *datum.Jahr;
    }
    return dok;
}

QString LesefehlerMeldung(const TTabellenDokument& dok) {
    const QString datei = QDir::toNativeSeparators(dok.Dateipfad);
    const QString unveraendert = QStringLiteral("\r\nSie wird nicht geöffnet und bleibt unverändert.");
    switch (dok.Lesefehler) {
    case TTabellenDokument::TLesefehler::Keiner:
        return {};
    case TTabellenDokument::TLesefehler::NichtLesbar:
        return QStringLiteral("Fehler beim Lesen der Datei: ") + dok.Dateipfad;
    case TTabellenDokument::TLesefehler::ZuGross:
        return QStringLiteral("Die Datei %1 ist zu groß für eine Tabellen-Datei (%2 MB; höchstens %3 MB werden "
                              "geöffnet).")
                   .arg(datei)
                   .arg(QLocale(QLocale::German).toString(QFileInfo(dok.Dateipfad).size() / (1024.0 * 1024.0), 'f', 1))
                   .arg(kMaxTabellendateiGroesse / (1024 * 1024)) +
               unveraendert;
    case TTabellenDokument::TLesefehler::KeineTabelle:
        return QStringLiteral("Die Datei %1 ist keine Veltaro-Tabelle: Sie hat weder den Kopf \"[Personendaten]\" "
                              "noch eine Zeile mit einem Messwert.")
                   .arg(datei) +
               unveraendert;
    case TTabellenDokument::TLesefehler::ZeileZuLang:
        return QStringLiteral("Die Datei %1 enthält eine Zeile mit mehr als %2 Zeichen; so lange Zeilen hat "
                              "keine Tabellen-Datei.")
                   .arg(datei, QLocale(QLocale::German).toString(qlonglong(kMaxZeilenlaenge))) +
               unveraendert;
    }
    return {};
}

QString Utf8Hinweis(const QString& Dateipfad) {
    return QStringLiteral("Die Datei %1 ist im Format UTF-8 gespeichert (von einem anderen Programm oder "
                          "Editor) und wurde so gelesen.\r\nBeim Speichern schreibt Veltaro sie in seinem eigenen "
                          "Format (Windows-1252).")
        .arg(QDir::toNativeSeparators(Dateipfad));
}

void PruefeUeberschreibbar(const TTabellenDokument& dok, const QString& pfad) {
    if (dok.GeschuetzterPfad.isEmpty() || pfad != dok.GeschuetzterPfad) return;
    if (dok.Lesefehler == TTabellenDokument::TLesefehler::NichtLesbar)
        throw VeltaroFehler::nichtLesbar(QDir::toNativeSeparators(pfad));
    throw VeltaroFehler(QStringLiteral("Die Datei %1 wurde nicht geöffnet und wird deshalb nicht verändert.")
                                .arg(QDir::toNativeSeparators(pfad)));
}

QString TabellenDateiText(const QString& benutzerName, const QString& blutgruppe, const QStringList& anzeigezeilen) {
    QString text =
        QStringLiteral("[Personendaten]") + kCrLf + kBenutzerName + u'=' + alsKopfwert(benutzerName) + kCrLf;
    // Kept across saves; the header reader finds it anywhere in the section.
    if (!blutgruppe.isEmpty()) text += kBlutgruppe + u'=' + alsKopfwert(blutgruppe) + kCrLf;
    text += QStringLiteral(" ") + kCrLf;
    for (const QString& anzeige : anzeigezeilen)
        if (const auto zeile = ZeileAusAnzeige(anzeige)) text += Dateizeile(*zeile) + kCrLf;
    return text;
}

void SchreibTabellenDatei(const QString& benutzerName, const QString& blutgruppe, const QStringList& anzeigezeilen,
                          const QString& pfad) {
    schreibeText(pfad, TabellenDateiText(benutzerName, blutgruppe, anzeigezeilen));
}

void SchreibTabellenDatei(const TTabellenDokument& dokument, const QString& pfad) {
    QStringList anzeige;
    for (const auto& zeile : dokument.Zeilen) anzeige.append(BaueAnzeigezeile(zeile));
    SchreibTabellenDatei(dokument.BenutzerName, dokument.Blutgruppe, anzeige, pfad);
}

void SchreibBemerkung(const QString& Basispfad, const QString& bemerkung) {
    schreibeText(Basispfad + QStringLiteral(".txt"), textzeilen::mitCrLf(bemerkung));
}
