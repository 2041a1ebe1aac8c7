/*
 * Turns the stored settings and the injected file and folder checks into one start decision
 * without touching the disk. EntscheideStart fills a TStartentscheidung step by step: the data
 * folder, the started-elsewhere notices, the user and chart folders, then the last opened file, so
 * its notices keep that order. The message functions word the later steps that depend on what the
 * disk does. LetzteDateiPfad resolves the stored last file for the first paint.
 */
#include "storage/Start.h"

#include "platform/Pfade.h"
#include "storage/Benutzername.h"

TStartentscheidung EntscheideStart(const TStarteingaben& e) {
    TStartentscheidung s;
    // Settings that could not be stored give no data location: the data stays in the
    // program folder, as the first start would have set it, and never in whatever folder
    // the program happened to be started from.
    s.ordner = TDatenordner(e.arbeitsordner, e.datenSpeicherOrt.isEmpty() ? e.arbeitsordner : e.datenSpeicherOrt);
    const TDatenordner& ordner = s.ordner;

    // Case is ignored and containment is enough, so a folder below the install location counts as
    // the same place. An empty install location, as on a first start, never counts as elsewhere.
    if (!e.installOrt.isEmpty() && !ordner.arbeitsordner().toLower().contains(e.installOrt.toLower())) {
        s.woandersGestartet = true;
        if (const auto fehler = GespeicherterBenutzernameFehler(e.benutzerName)) {
            s.meldungen << *fehler;
            s.benutzernameGemeldet = true;
        } else {
            s.benutzername = e.benutzerName;
        }
        s.meldungen << QStringLiteral("Programm \"Veltaro\" haben Sie schon mal an einem anderen Speicherort "
                                      "benutzt:\n\"") +
                           e.installOrt + QStringLiteral("\"\n\nIhre Daten finden Sie weiterhin im Ordner:\n\"") +
                           ordner.datenwurzel() + QStringLiteral("Veltaro-") + s.benutzername + u'"'
                    << QStringLiteral("Wenn Sie hier in diesem Ordner zukünftig Ihre Daten anlegen möchten,\ndann "
                                      "betätigen Sie den Menüpunkt \"Optionen|Registry-Eintrag löschen\"");
    }

    // An empty gallery name keeps the user folder as constructed. A name the folder object refuses
    // adds a notice, and the start goes on.
    if (!e.galerieVerzeichnisName.isEmpty() && !s.ordner.setzeBenutzerordner(e.galerieVerzeichnisName))
        s.meldungen << OrdnerAusserhalbMeldung(ordner.datenwurzel(), e.galerieVerzeichnisName);
    if (!s.ordner.setzeHtmlordner(e.htmlVerzeichnisName))
        s.meldungen << OrdnerAusserhalbMeldung(ordner.datenwurzel(), e.htmlVerzeichnisName);
    s.htmlordnerAnlegen = !e.istOrdner(ordner.htmlordner());

    QString letzte = e.tabellenDateiName;
    const auto vorhanden = [&](const QString& text) { return e.istDatei(ordner.absoluterPfad(text)); };
    // A vanished example file is looked for again. A text starting with "Veltaro-Beispiel" and the
    // separator is tried below the working folder, and any other text as it stands. Only a hit
    // replaces the stored name.
    if (letzte.contains(QStringLiteral("Beispiel")) && !vorhanden(letzte)) {
        const QString beispielanfang = QStringLiteral("Veltaro-Beispiel") + pfade::trenner();
        const QString neu = letzte.startsWith(beispielanfang) ? ordner.arbeitsordner() + letzte : letzte;
        if (e.istDatei(neu)) {
            s.neuerTabellenDateiName = neu;
            letzte = neu;
        }
    }
    // Runs after that search, so a relocated example file is not reported as missing; an empty
    // name means there is no last file.
    if (!letzte.isEmpty() && !vorhanden(letzte)) s.fehlendeDatei = letzte;
    return s;
}

QString HtmlordnerNichtErstelltMeldung(const TDatenordner& ordner) {
    return QStringLiteral("Ordner \"") + ordner.htmlordnerName() + QStringLiteral("\" konnte nicht erstellt werden! ");
}

QString HtmlordnerFehltMeldung(const TDatenordner& ordner) {
    return QStringLiteral("Ordner: ") + ordner.htmlordner() + QStringLiteral("\" existiert nicht! ") +
           QStringLiteral(" Das Programm wird beendet.");
}

QString LetzteDateiFehltMeldung(const QString& datei) {
    return QStringLiteral("Die zuletzt geöffnete Datei \"") + datei + QStringLiteral("\" existiert nicht mehr!");
}

QString NeustartMeldung() { return QStringLiteral("Programm wird beendet! Starten Sie es danach nochmal!"); }

QString InstallOrtFehltMeldung(const QString& installOrt) {
    return QStringLiteral("Der Ordner \"") + installOrt + QStringLiteral("\" existiert nicht mehr!") +
           QStringLiteral("\n\r") + QStringLiteral("Der Eintrag in der Registry wird gelöscht.") +
           QStringLiteral("\n\r") + QStringLiteral("Danach wird das Programm beendet und Sie müssen es noch mal starten. ");
}

QString LetzteDateiPfad(const TDatenordner& ordner, const QString& tabellenDateiName,
                        const std::function<bool(const QString&)>& istDatei) {
    const QString& wurzel = ordner.datenwurzel();
    // The data-root prefix is tried before absoluterPfad and is taken only when that file exists.
    if (tabellenDateiName.contains(wurzel)) return tabellenDateiName;
    return istDatei(wurzel + tabellenDateiName) ? wurzel + tabellenDateiName : ordner.absoluterPfad(tabellenDateiName);
}
