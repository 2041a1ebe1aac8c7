// Writes the chart pages that the browser check opens: each into its own folder below
// the given output folder, with Chart.min.js copied beside it as the program does.
// Beside them "baender.json" says, per page, every measured value and whether the
// range rule judges it normal: the browser check finds it in the green band or not.
//   seiten_schreiben <output folder> <Chart.min.js> <example data folder>
#include "chart/Verlaufskatalog.h"
#include "chart/Verlaufsseite.h"
#include "document/Dezimalzahl.h"
#include "document/Referenzbereich.h"
#include "platform/Fehler.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

QString zeile(const QString& datum, const QString& wert, const QString& untersuchung, const QString& einheit,
              const QString& bereich) {
    return QStringLiteral("Nutzer_") + datum + u'\t' + untersuchung + QStringLiteral("\tWert=") + wert +
           QStringLiteral("\tEinheit=") + einheit + QStringLiteral("\tRef.=") + bereich;
}

struct Seite {
    QString benutzer;
    QStringList zeilen;
    QString untersuchung;
    QString ordner = {};      // below the output folder; empty: the output folder itself
    QStringList auswahl = {}; // several tests on one page; empty: `untersuchung` alone
};

// What the browser check expects of a page of several tests: per chart, per date of all
// their dates (oldest first), the value measured then or null.
QJsonObject vergleichspruefung(const QString& relativ, const QStringList& zeilen, const QStringList& auswahl) {
    QStringList daten;
    for (const QString& z : zeilen)
        if (!daten.contains(*DatumsteilDerQuelle(z))) daten << *DatumsteilDerQuelle(z);
    std::sort(daten.begin(), daten.end(), [](const QString& a, const QString& b) {
        return VergleicheNachDatum(u"x_"_qs + a, u"x_"_qs + b, false) < 0;
    });
    QJsonArray diagramme;
    for (const QString& name : auswahl) {
        QJsonArray werte;
        for (const QString& datum : daten) {
            QJsonValue wert = QJsonValue::Null;
            for (const QString& z : zeilen)
                if (GehoertZurUntersuchung(z, name) && *DatumsteilDerQuelle(z) == datum)
                    wert = double(*dezimalzahl::skaliert(ZerlegeVerlaufseintrag(z).Messwert)) / dezimalzahl::kSkala;
            werte.append(wert);
        }
        diagramme.append(werte);
    }
    QJsonArray beschriftungen;
    for (const QString& datum : daten)
        beschriftungen.append(QString(datum).replace(u'_', u'.'));
    return QJsonObject{{"seite", relativ}, {"beschriftungen", beschriftungen}, {"diagramme", diagramme}};
}

// What the browser check needs of a page: its place, and per point in date order the value
// and the range rule's judgement.
QJsonObject bandpruefung(const QString& relativ, QStringList zeilen) {
    std::sort(zeilen.begin(), zeilen.end(), [](const QString& a, const QString& b) {
        return VergleicheNachDatum(a, b, false) < 0;
    });
    QJsonArray punkte;
    for (const QString& z : zeilen) {
        const VerlaufsFelder f = ZerlegeVerlaufseintrag(z);
        const double wert = double(*dezimalzahl::skaliert(f.Messwert)) / dezimalzahl::kSkala;
        punkte.append(QJsonObject{{"wert", wert},
                                  {"text", QString(f.Messwert).replace(u',', u'.')},
                                  {"normal", IstWertNormal(f.Messwert, f.Referenzbereich)}});
    }
    return QJsonObject{{"seite", relativ}, {"punkte", punkte}};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication anwendung(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: seiten_schreiben <Ausgabeordner> <Chart.min.js> <Beispieldaten>\n");
        return 2;
    }
    const QString ausgabe = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/';
    const QString datenwurzel = ausgabe + QStringLiteral("daten/");
    QDir().mkpath(datenwurzel + QStringLiteral("scripts"));
    if (!QFile::copy(QString::fromLocal8Bit(argv[2]), datenwurzel + QStringLiteral("scripts/Chart.min.js"))) {
        std::fprintf(stderr, "Chart.min.js fehlt: %s\n", argv[2]);
        return 2;
    }

    const QString hb = QStringLiteral("Hämoglobin");
    // Quotes, a backslash, markup and the end of a script element in the names.
    const QString boese =
        QStringLiteral("Bö\"se' \\ <b>&amp; </script><script>window.eingeschleust=1</script>");
    const QString boeseEinheit = QStringLiteral("m<g>/\"l'\\");
    QList<Seite> seiten = {
        {QStringLiteral("Drei"),
         {zeile("01_02_2016", "14,0", hb, "g/dl", "12-16"), zeile("01_05_2016", "15,5", hb, "g/dl", "12-16"),
          zeile("01_09_2016", "17", hb, "g/dl", "12-16")},
         hb},
        {QStringLiteral("Einer"), {zeile("01_02_2016", "14,0", hb, "g/dl", "12-16")}, hb},
        {QStringLiteral("Boese"),
         {zeile("01_02_2016", "14,0", boese, boeseEinheit, "12-16"),
          zeile("01_05_2016", "15,5", boese, boeseEinheit, "12-16")},
         boese},
    };

    // The shapes of ranges, each with values inside and outside, some close to a bound.
    struct Form {
        const char* name;
        QList<std::pair<const char*, const char*>> werte; // value, range; one per month of 2016
        const char* untersuchung = "Wert";
        const char* einheit = "E";
    };
    const Form formen[] = {
        {"Strich", {{"4", "3,5 - 5,1"}, {"3,2", "3,5 - 5,1"}, {"5,3", "3,5 - 5,1"}, {"3,6", "3,5 - 5,1"}}},
        {"Bis", {{"134", "135 bis 145"}, {"140", "135 bis 145"}, {"147", "135 bis 145"}}},
        {"Kleiner", {{"3", "< 5"}, {"12", "< 5"}, {"4,5", "<= 5"}}},
        {"Groesser", {{"44", "> 40"}, {"38", "> 40"}, {"52", "> 40"}, {"91", "> 60"}}},
        {"GroesserKomma", {{"8,1", "> 3,9"}, {"3,5", "> 3,9"}, {"4,2", ">= 3,9"}}},
        // 13 is also the whole part of the lower bound: it carries its label all the same.
        {"Dezimal", {{"13,4", "13,5 - 17,5"}, {"12,0", "13,5 - 17,5"}, {"13", "13,5 - 17,5"}, {"15", "13,5 - 17,5"}}},
        // Not in the example data: a small set of Base Excess values.
        {"NegativeUntergrenze",
         {{"1,5", "-2 - +3"}, {"-3,1", "-2 - +3"}, {"2,4", "-2 - +3"}, {"4", "-2 bis +3"}, {"-0,5", "-2 - +3"}},
         "Base Excess",
         "mmol/l"},
        // The range changes at the newest examination: its own band is drawn around it.
        {"Wechselnd", {{"14", "12 - 16"}, {"15,5", "12 - 16"}, {"15,5", "11 - 15"}}},
        // A long value at the right edge: its label needs room beside the chart.
        {"LangerWert", {{"1500", "1000 - 2000"}, {"1234,56", "1000 - 2000"}}},
        {"WechselndMitte", {{"14", "12 - 16"}, {"15,5", "11 - 15"}, {"15,5", "12 - 16"}}},
    };
    QStringList bandseiten;
    for (const Form& form : formen) {
        Seite s{QString::fromLatin1(form.name), {}, QString::fromUtf8(form.untersuchung)};
        int monat = 1;
        for (const auto& [wert, bereich] : form.werte)
            s.zeilen << zeile(QStringLiteral("15_%1_2016").arg(monat++, 2, 10, QLatin1Char('0')),
                              QString::fromUtf8(wert), s.untersuchung, QString::fromUtf8(form.einheit),
                              QStringLiteral("  ") + QString::fromUtf8(bereich));
        bandseiten << s.benutzer;
        seiten << s;
    }

    // The shipped example data, as the user "Beispiel" charts it.
    const QString beispiel = QString::fromLocal8Bit(argv[3]);
    QStringList dateien;
    QDirIterator it(beispiel, {"*.tab"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        dateien << it.next();
    dateien.sort();
    const TVerlaufsKatalog katalog = ErstelleVerlaufskatalog(dateien, QStringLiteral("Beispiel"));
    for (const char* name : {"HDL-Cholesterin", "eGFR", "Kalium", "Hämoglobin", "*Ferritin", "Folsäure", "Eisen",
                             "Transferrin"}) {
        const QString untersuchung = QString::fromUtf8(name);
        Seite s{QStringLiteral("Beispiel"), ZeilenDerUntersuchung(katalog.AlleWerte, untersuchung), untersuchung,
                QStringLiteral("beispiel/") + QString(untersuchung).remove(u'*') + u'/'};
        seiten << s;
    }

    // Several tests of the example data on one page.
    {
        const QStringList auswahl{u"Hämoglobin"_qs, u"*Ferritin"_qs, u"Eisen"_qs};
        Seite s{QStringLiteral("Beispiel"), {}, auswahl.first(), QStringLiteral("beispiel/Vergleich/"), auswahl};
        for (const QString& name : auswahl)
            s.zeilen << ZeilenDerUntersuchung(katalog.AlleWerte, name);
        seiten << s;
    }

    QJsonArray pruefungen, vergleiche;
    for (const Seite& s : seiten) {
        VerlaufsseitenEingabe eingabe;
        eingabe.BenutzerName = s.benutzer;
        eingabe.GewaehlteZeilen = s.zeilen;
        eingabe.Auswahl = s.auswahl.isEmpty() ? QStringList{s.untersuchung} : s.auswahl;
        eingabe.InfotextAnzeigen = true;
        eingabe.LiesInfotext = [](const QString&) { return std::optional<QString>(); };
        eingabe.KurvenFarbe = 10485760; // the first run's navy
        eingabe.NeuestesDatumLinks = false;
        QList<VerlaufsMeldung> meldungen;
        try {
            const QString pfad = SchreibeVerlaufsseite(eingabe, ausgabe + s.ordner, datenwurzel, meldungen);
            const QString relativ = QDir(ausgabe).relativeFilePath(pfad);
            std::printf("%s\n", qPrintable(relativ));
            if (!s.auswahl.isEmpty())
                vergleiche.append(vergleichspruefung(relativ, s.zeilen, s.auswahl));
            else if (!s.ordner.isEmpty() || bandseiten.contains(s.benutzer))
                pruefungen.append(bandpruefung(relativ, s.zeilen));
        } catch (const VeltaroFehler& fehler) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(s.benutzer), fehler.what());
            return 1;
        }
        for (const VerlaufsMeldung& m : meldungen)
            std::fprintf(stderr, "%s: %s\n", qPrintable(s.benutzer), qPrintable(m.text));
        if (!meldungen.isEmpty()) return 1;
    }
    for (const auto& [name, inhalt] : {std::pair{"baender.json", pruefungen}, std::pair{"vergleiche.json", vergleiche}}) {
        QFile json(ausgabe + QString::fromLatin1(name));
        if (!json.open(QIODevice::WriteOnly) || json.write(QJsonDocument(inhalt).toJson()) < 0) return 2;
    }
    return 0;
}
