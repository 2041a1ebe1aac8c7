// Writes the chart pages that the browser check opens: each into its own folder below
// the given output folder, with Chart.min.js copied beside it as the program does.
//   seiten_schreiben <output folder> <Chart.min.js>
#include "chart/Verlaufsseite.h"
#include "platform/Fehler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication anwendung(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: seiten_schreiben <Ausgabeordner> <Chart.min.js>\n");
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
    const Seite seiten[] = {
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

    for (const Seite& s : seiten) {
        VerlaufsseitenEingabe eingabe;
        eingabe.BenutzerName = s.benutzer;
        eingabe.GewaehlteZeilen = s.zeilen;
        eingabe.Auswahl = {s.untersuchung};
        eingabe.InfotextAnzeigen = true;
        eingabe.LiesInfotext = [](const QString&) { return std::optional<QString>(); };
        eingabe.KurvenFarbe = 10485760; // the first run's navy
        eingabe.NeuestesDatumLinks = false;
        QList<VerlaufsMeldung> meldungen;
        try {
            const QString pfad = SchreibeVerlaufsseite(eingabe, ausgabe, datenwurzel, meldungen);
            std::printf("%s\n", qPrintable(QDir(ausgabe).relativeFilePath(pfad)));
        } catch (const VeltaroFehler& fehler) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(s.benutzer), fehler.what());
            return 1;
        }
        for (const VerlaufsMeldung& m : meldungen)
            std::fprintf(stderr, "%s: %s\n", qPrintable(s.benutzer), qPrintable(m.text));
        if (!meldungen.isEmpty()) return 1;
    }
    return 0;
}
