// The trend chart as the user meets it: the button, the choice dialog, the page written
// beside Chart.js and handed to the browser.
#include "common/Testhilfen.h"
#include "dialogs/Dialogfenster.h"
#include "gui/Fensterumgebung.h"
#include "platform/Textkodierung.h"
#include "platform/widgets/Anwendung.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using testhilfen::lies;
using testhilfen::schreib;

namespace {

const QString kBrowserordner = QStringLiteral("Veltaro im Browser/");

QStringList eintraege(const QListWidget* liste) {
    QStringList texte;
    for (int i = 0; i < liste->count(); ++i)
        texte << liste->item(i)->text();
    return texte;
}

QStringList ausgewaehlt(const QListWidget* liste) {
    QStringList texte;
    for (const QListWidgetItem* e : liste->selectedItems())
        texte << e->text();
    return texte;
}

// Every page written below the chart output folder, relative to it.
QStringList seiten(Fensterumgebung& u) {
    QStringList gefunden;
    QDirIterator it(u.pfad(kBrowserordner), {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        gefunden << QDir(u.pfad(kBrowserordner)).relativeFilePath(it.next());
    return gefunden;
}

// The example user as shipped, with Chart.js in the program's "scripts" folder.
TMainForm& starteBeispiel(Fensterumgebung& u) {
    u.kopiereProgrammdaten();
    schreib(u.pfad("scripts/Chart.min.js"),
            lies(VELTARO_QUELLORDNER "/node_modules/chart.js/dist/Chart.min.js"));
    TMainForm& form = u.starte();
    u.zeige();
    return form;
}

// What the user saw in the dialog when it was first drawn.
struct Dialogbild {
    QStringList links, rechts, linksMarkiert, rechtsMarkiert;
    QString ordner;
};

// Shows the dialog as the program would, lets its first paint run, and then does `tun`
// (clicks inside the dialog); closes it with "Abbrechen".
std::function<int(QDialog&)> imDialog(Dialogbild& bild, std::function<void(TVerlaufForm&)> tun) {
    return [&bild, tun](QDialog& dialog) {
        auto& d = static_cast<TVerlaufForm&>(dialog);
        d.show();
        Fensterumgebung::warte(50);
        bild = {eintraege(d.auffaelligeListe), eintraege(d.alleListe), ausgewaehlt(d.auffaelligeListe),
                ausgewaehlt(d.alleListe), d.ordnerLabel->text()};
        tun(d);
        QTest::mouseClick(d.abbrechenKnopf, Qt::LeftButton);
        return d.result();
    };
}

// A click on the item `text` of a list, as the user does it.
void klicke(QListWidget* liste, const QString& text, Qt::KeyboardModifiers tasten = {}) {
    const auto treffer = liste->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1) << text.toStdString();
    liste->scrollToItem(treffer.first());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, tasten, liste->visualItemRect(treffer.first()).center());
}

// The first line of the page that contains `teil`.
QString zeileMit(const QStringList& zeilen, const QString& teil) {
    for (const QString& z : zeilen)
        if (z.contains(teil)) return z;
    return {};
}

void ok(TVerlaufForm& d) {
    mitFehlerbox([&] { QTest::mouseClick(d.okKnopf, Qt::LeftButton); });
}

TEST(Verlauf, BeispielnutzerZeichnetHaemoglobin) {
    Fensterumgebung u;
    TMainForm& form = starteBeispiel(u);
    ASSERT_TRUE(form.AusgewaehlterText.startsWith("Leukozyten\t="));
    Dialogbild bild;
    u.dialoge.dialogaktionen = {imDialog(bild, [](TVerlaufForm& d) {
        klicke(d.alleListe, "Hämoglobin");
        ok(d);
    })};
    QTest::mouseClick(form.verlaufKnopf, Qt::LeftButton);

    // Left: the tests at least once outside their range; the selected row's test is preselected.
    EXPECT_EQ(bild.links, (QStringList{"*Ferritin",
                                       "*HbA1c",
                                       "*TSH",
                                       "BSG",
                                       "Cholesterin gesamt",
                                       "CRP",
                                       "Eisen",
                                       "Gamma-GT",
                                       "Glucose",
                                       "GPT",
                                       "Hämatokrit",
                                       "Hämoglobin",
                                       "Harnsäure",
                                       "LDL-Cholesterin",
                                       "Leukozyten",
                                       "Lymphozyten",
                                       "MCH (HbE)",
                                       "MCV",
                                       "Neutrophile",
                                       "Thrombozyten",
                                       "Transferrin",
                                       "Triglyceride",
                                       "U-Blut",
                                       "U-Eiweiß",
                                       "U-Leukos",
                                       "U-Nitrit",
                                       "Vitamin D"}));
    EXPECT_EQ(bild.linksMarkiert, QStringList{"Leukozyten"});
    EXPECT_TRUE(bild.rechtsMarkiert.isEmpty());
    // Right: every test of the eight examinations.
    EXPECT_EQ(bild.rechts.size(), 54);
    for (const char* name : {"ANA", "U-Nitrit", "Folsäure", "Vitamin B12", "Hämoglobin", "PSA"})
        EXPECT_TRUE(bild.rechts.contains(name)) << name;
    EXPECT_EQ(bild.ordner, QString(20, ' ') + "           Allen Ordnern             " + QString(21, ' '));

    const QString ordner = u.pfad(kBrowserordner + "Beispiel-2015 bis 2016 bis 2017/");
    const QString seite = ordner + "Beispiel.html";
    EXPECT_EQ(u.dialoge.dialog(),
              (QStringList{"Dialog|Verlaufsdiagramm|VerlaufForm|", "System||" + seite + "|"}));
    EXPECT_EQ(u.dialoge.geoeffnet, QStringList{seite});
    EXPECT_EQ(seiten(u), QStringList{"Beispiel-2015 bis 2016 bis 2017/Beispiel.html"});
    EXPECT_EQ(lies(ordner + "Chart.min.js"), lies(u.pfad("scripts/Chart.min.js")));

    const QByteArray bytes = lies(seite);
    const QStringList zeilen = textkodierung::ausWindows1252(bytes).split("\r\n");
    ASSERT_GT(zeilen.size(), 10);
    EXPECT_EQ(zeilen[0],
              "<!doctype html><html><head><title>Veltaro</title><script src=\"Chart.min.js\"></script>");
    EXPECT_EQ(zeilen[1], "<center><b><u>Blutbildverlauf  von Beispiel </b></u>");
    EXPECT_EQ(zeilen[2], "<div class=\"chart-container\"><canvas id=\"diagramm1\"></canvas></div>");
    // Eight examinations, newest first as the first run sets it; the range of the rows in the title.
    EXPECT_EQ(zeileMit(zeilen, "labels:"),
              "labels:  ['08.02.2017','15.01.2017','24.10.2016','07.06.2016','18.02.2016',"
              "'03.12.2015','21.09.2015','12.03.2015',], datasets: [{label: 'g/dl',");
    EXPECT_EQ(zeileMit(zeilen, "fontSize : 16"),
              "{display: true, fontSize : 16,text: 'Hämoglobin  Referenzbereich:   13,5 - 17,5 g/dl'}, ");
    // The info text of the test follows the chart, its name set apart by a line break.
    const QString text = textkodierung::ausWindows1252(bytes);
    const qsizetype info = text.indexOf("Hämoglobin<br> (Hb) – roter Blutfarbstoff<br>\r\n<br>\r\nHämoglobin ist");
    EXPECT_GT(info, text.indexOf("</script>"));
    EXPECT_TRUE(text.endsWith("\r\n</body></html>\r\n"));
}

TEST(Verlauf, OhneWerteSagtDerDialogBescheid) {
    Fensterumgebung u;
    u.kopiereProgrammdaten();
    u.einstellungen->Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(u.ordner());
    u.einstellungen->Schreib_String_in_Registry("BenutzerName", "Anna");
    u.einstellungen->Schreib_String_in_Registry("GalerieVerzeichnisName", "Veltaro-Anna");
    // Every value "0": nothing was measured.
    const QString datei = u.pfad("Veltaro-Anna/2017/Anna_08_02_2017.tab");
    schreib(datei, "[Personendaten]\r\nBenutzerName=Anna\r\n \r\n"
                   "Kalium  Wert=0  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n"
                   "Glucose  Wert=0  Einheit=mg/dl  Ref.=  70 - 100\r\n");
    u.einstellungen->Schreib_String_in_Registry("TabellenDateiName", datei);
    TMainForm& form = u.starte();
    u.zeige();
    u.dialoge.protokoll.clear();

    Dialogbild bild;
    u.dialoge.dialogaktionen = {imDialog(bild, ok)};
    QTest::mouseClick(form.verlaufKnopf, Qt::LeftButton);

    EXPECT_TRUE(bild.links.isEmpty());
    EXPECT_TRUE(bild.rechts.isEmpty());
    EXPECT_EQ(u.dialoge.dialog(),
              (QStringList{"Dialog|Verlaufsdiagramm|VerlaufForm|",
                           "Information|Information|Sie haben noch keine Werte eingetragen!|OK"}));
    EXPECT_TRUE(seiten(u).isEmpty());
    EXPECT_TRUE(u.dialoge.geoeffnet.isEmpty());
}

// A value that is no number cannot be charted: one message says so in the user's words,
// and no folder or page is written. ("?", left open, is simply not charted.)
TEST(Verlauf, NichtZeichenbareWerteMeldenUndSchreibenNichts) {
    Fensterumgebung u;
    TMainForm& form = starteBeispiel(u);
    const QString datei = u.pfad("Veltaro-Beispiel/2017/Beispiel_15_01_2017.tab");
    testhilfen::schreib(datei, testhilfen::lies(datei) +
                                   testhilfen::w1252(u"Folsäure  Wert=hoch  Einheit=ng/ml  Ref.=  > 5,4\r\n"_qs));
    Dialogbild bild;
    u.dialoge.dialogaktionen = {imDialog(bild, [](TVerlaufForm& d) {
        klicke(d.alleListe, "Folsäure");
        ok(d);
        klicke(d.auffaelligeListe, "U-Blut");
        ok(d);
    })};
    QTest::mouseClick(form.verlaufKnopf, Qt::LeftButton);

    EXPECT_EQ(u.dialoge.dialog(),
              (QStringList{"Information|Information|(11) Falsche Eingabe beim Messwert: hoch|OK",
                           "Dialog|Verlaufsdiagramm|VerlaufForm|",
                           u"Nachricht|Veltaro|Für „Folsäure“ kann kein Verlaufsdiagramm gezeichnet werden: Die Werte sind "
                           u"keine Zahlen (zum Beispiel „hoch“) und lassen sich nicht als Linie zeichnen.|OK"_qs,
                           u"Nachricht|Veltaro|Für „U-Blut“ kann kein Verlaufsdiagramm gezeichnet werden: Die Werte sind "
                           u"keine Zahlen (zum Beispiel „+“) und lassen sich nicht als Linie zeichnen.|OK"_qs}));
    EXPECT_TRUE(seiten(u).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(u.pfad(kBrowserordner + "Beispiel-2017")));
    EXPECT_TRUE(u.dialoge.geoeffnet.isEmpty());
}

// The chosen test's values only: a test whose name begins another's (Transferrin,
// Transferrinsättigung, both in the shipped templates) is not mixed in.
TEST(Verlauf, NurDieWerteDerGewaehltenUntersuchung) {
    Fensterumgebung u;
    TMainForm& form = starteBeispiel(u);
    schreib(u.pfad("Veltaro-Beispiel/2017/Beispiel_20_03_2017.tab"),
            testhilfen::w1252(u"[Personendaten]\r\nBenutzerName=Beispiel\r\n \r\n"
                              u"Transferrinsättigung  Wert=30  Einheit=%  Ref.=  16 - 45\r\n"
                              u"Eisenbindungskapazität  Wert=300  Einheit=µg/dl  Ref.=  250 - 450\r\n"_qs));
    QStringList gewaehlt;
    Dialogbild bild;
    u.dialoge.dialogaktionen = {imDialog(bild, [&](TVerlaufForm& d) {
        klicke(d.auffaelligeListe, "Transferrin");
        gewaehlt = d.gewaehlteZeilen;
        ok(d);
    })};
    QTest::mouseClick(form.verlaufKnopf, Qt::LeftButton);

    EXPECT_EQ(gewaehlt.size(), 2);
    ASSERT_EQ(u.dialoge.geoeffnet.size(), 1);
    const QStringList zeilen = textkodierung::ausWindows1252(lies(u.dialoge.geoeffnet.first())).split("\r\n");
    EXPECT_EQ(zeileMit(zeilen, "labels:"), "labels:  ['08.02.2017','15.01.2017',], datasets: [{label: 'g/l',");
    EXPECT_TRUE(zeileMit(zeilen, "] , },  {label: 'Rot 1").startsWith("data: [3.3,3.9,] , },"));
}

// The chart belongs to the person whose file is open: after Anna opens a file of the
// example user, the page is titled and written for him, and Anna's own page stays.
TEST(Verlauf, DiagrammGehoertDerPersonDerOffenenDatei) {
    Fensterumgebung u;
    u.kopiereProgrammdaten();
    schreib(u.pfad("scripts/Chart.min.js"), lies(VELTARO_QUELLORDNER "/node_modules/chart.js/dist/Chart.min.js"));
    u.einstellungen->Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(u.ordner());
    u.einstellungen->Schreib_String_in_Registry("BenutzerName", "Anna");
    u.einstellungen->Schreib_String_in_Registry("GalerieVerzeichnisName", "Veltaro-Anna");
    const QString annasDatei = u.pfad("Veltaro-Anna/2017/Anna_08_02_2017.tab");
    schreib(annasDatei, "[Personendaten]\r\nBenutzerName=Anna\r\n \r\n"
                        "Kalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n");
    const QString annasSeite = u.pfad(kBrowserordner + "Anna-2017/Anna.html");
    schreib(annasSeite, "Annas Seite");
    u.einstellungen->Schreib_String_in_Registry("TabellenDateiName", annasDatei);
    TMainForm& form = u.starte();
    u.zeige();
    ASSERT_EQ(form.sitzung.dokument().BenutzerName, "Anna");

    u.dialoge.antworten = {u.pfad("Veltaro-Beispiel/2017/Beispiel_08_02_2017.tab")};
    form.oeffnen->trigger();
    ASSERT_EQ(form.sitzung.dokument().BenutzerName, "Beispiel");
    Dialogbild bild;
    u.dialoge.dialogaktionen = {imDialog(bild, [](TVerlaufForm& d) {
        klicke(d.alleListe, "Kalium");
        ok(d);
    })};
    QTest::mouseClick(form.verlaufKnopf, Qt::LeftButton);

    const QString seite = u.pfad(kBrowserordner + "Beispiel-2017/Beispiel.html");
    EXPECT_EQ(u.dialoge.geoeffnet, QStringList{seite});
    const QStringList zeilen = textkodierung::ausWindows1252(lies(seite)).split("\r\n");
    ASSERT_GT(zeilen.size(), 2);
    EXPECT_EQ(zeilen[1], "<center><b><u>Blutbildverlauf  von Beispiel </b></u>");
    EXPECT_EQ(lies(annasSeite), "Annas Seite");
    EXPECT_EQ(seiten(u), (QStringList{"Anna-2017/Anna.html",
                                      "Beispiel-2017/Beispiel.html"}));
}

// A click in the left list charts that list's lines: the out-of-range values and the
// in-range values of the same test. A second OK for the same years replaces the page and
// keeps the Chart.js already there; nothing chosen draws nothing.
TEST(Verlauf, AuswahlLinksUndZweiterKlick) {
    Fensterumgebung u;
    TMainForm& form = starteBeispiel(u);
    const QString ordner = u.pfad(kBrowserordner + "Beispiel-2015 bis 2016 bis 2017/");
    schreib(ordner + "Chart.min.js", "/* eigenes */");
    Dialogbild bild;
    QStringList gewaehlt;
    u.dialoge.dialogaktionen = {imDialog(bild, [&](TVerlaufForm& d) {
        d.auffaelligeListe->clearSelection();
        d.alleListe->clearSelection();
        ok(d); // nothing chosen
        klicke(d.auffaelligeListe, "Gamma-GT");
        gewaehlt = d.gewaehlteZeilen;
        ok(d);
        ok(d);
    })};
    QTest::mouseClick(form.verlaufKnopf, Qt::LeftButton);

    EXPECT_EQ(gewaehlt.size(), 7); // seven examinations have Gamma-GT
    const QString seite = ordner + "Beispiel.html";
    EXPECT_EQ(u.dialoge.geoeffnet, (QStringList{seite, seite}));
    EXPECT_EQ(lies(ordner + "Chart.min.js"), "/* eigenes */");
    EXPECT_EQ(zeileMit(textkodierung::ausWindows1252(lies(seite)).split("\r\n"), "fontSize : 16"),
              "{display: true, fontSize : 16,text: 'Gamma-GT  Referenzbereich:   \\x3C 60 U/l'}, ");
}

// Ctrl-clicks choose several tests: one page with a chart for each, under a name of its
// own beside the single pages; a plain click afterwards charts one test as before.
TEST(Verlauf, MehrereUntersuchungenAufEinerSeite) {
    Fensterumgebung u;
    TMainForm& form = starteBeispiel(u);
    QStringList gewaehlt, auswahl;
    Dialogbild bild;
    u.dialoge.dialogaktionen = {imDialog(bild, [&](TVerlaufForm& d) {
        klicke(d.alleListe, "Hämoglobin");
        klicke(d.alleListe, "*Ferritin", Qt::ControlModifier);
        klicke(d.alleListe, "Eisen", Qt::ControlModifier);
        gewaehlt = d.gewaehlteZeilen;
        auswahl = d.Auswahl();
        ok(d);
        klicke(d.alleListe, "Eisen");
        ok(d);
    })};
    QTest::mouseClick(form.verlaufKnopf, Qt::LeftButton);

    EXPECT_EQ(auswahl, (QStringList{"*Ferritin", "Eisen", "Hämoglobin"}));
    EXPECT_EQ(gewaehlt.size(), 5 + 2 + 8);
    const QString vergleich = "Beispiel-2015 bis 2016 bis 2017/Beispiel - Vergleich Ferritin, Eisen, Hämoglobin.html";
    const QString einzeln = "Beispiel-2017/Beispiel.html";
    EXPECT_EQ(u.dialoge.geoeffnet, (QStringList{u.pfad(kBrowserordner + vergleich), u.pfad(kBrowserordner + einzeln)}));
    EXPECT_EQ(seiten(u), (QStringList{vergleich, einzeln}));
    const QStringList zeilen = textkodierung::ausWindows1252(lies(u.pfad(kBrowserordner + vergleich))).split("\r\n");
    EXPECT_EQ(zeilen.filter("<canvas id=").size(), 3);
    EXPECT_TRUE(zeilen.contains("<br>*Ferritin, Eisen, Hämoglobin"));
}

// The save question of the button: Yes saves and lists every year folder, No leaves the
// file alone and puts the first-run settings back.
TEST(Verlauf, SpeicherfrageVorDemKatalog) {
    struct Fall {
        bool ja;
        QStringList dateiliste;
        bool kaliumImKatalog; // Kalium was only measured in 2016
        QString benutzerName;
    };
    const Fall faelle[] = {
        {true, {"../2016/Anna_01_06_2016.tab", "../2017/Anna_08_02_2017.tab"}, true, "Anna"},
        {false, {"../2017/Anna_08_02_2017.tab"}, false, "Beispiel"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.ja);
        Fensterumgebung u;
        u.kopiereProgrammdaten();
        u.einstellungen->Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(u.ordner());
        u.einstellungen->Schreib_String_in_Registry("BenutzerName", "Anna");
        u.einstellungen->Schreib_String_in_Registry("GalerieVerzeichnisName", "Veltaro-Anna");
        u.einstellungen->Schreib_String_in_Registry("Ordnerauswahl", "Nur die im Ordner ../2017/");
        const QByteArray kopf = "[Personendaten]\r\nBenutzerName=Anna\r\n \r\n";
        schreib(u.pfad("Veltaro-Anna/2016/Anna_01_06_2016.tab"),
                kopf + "Kalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n");
        const QString offen = u.pfad("Veltaro-Anna/2017/Anna_08_02_2017.tab");
        const QByteArray inhalt = kopf + "Glucose  Wert=120  Einheit=mg/dl  Ref.=  70 - 100\r\n";
        schreib(offen, inhalt);
        u.einstellungen->Schreib_String_in_Registry("TabellenDateiName", offen);
        TMainForm& form = u.starte();
        u.zeige();
        ASSERT_EQ(eintraege(form.dateiwahl->dateiliste), QStringList{"../2017/Anna_08_02_2017.tab"});
        u.dialoge.protokoll.clear();
        form.sitzung.setzeGeaendert(true);
        u.dialoge.antworten = {fall.ja};
        Dialogbild bild;
        u.dialoge.dialogaktionen = {imDialog(bild, [](TVerlaufForm&) {})};
        QTest::mouseClick(form.verlaufKnopf, Qt::LeftButton);

        ASSERT_FALSE(u.dialoge.dialog().isEmpty());
        EXPECT_EQ(u.dialoge.dialog().first(),
                  "Bestätigung|Bestätigung|Möchten Sie die Datei speichern?|&Ja,&Nein");
        EXPECT_EQ(u.dialoge.dialog().last(), "Dialog|Verlaufsdiagramm|VerlaufForm|");
        EXPECT_EQ(eintraege(form.dateiwahl->dateiliste), fall.dateiliste);
        EXPECT_EQ(bild.rechts.contains("Kalium"), fall.kaliumImKatalog);
        EXPECT_EQ(bild.links, QStringList{"Glucose"});
        EXPECT_EQ(lies(offen), inhalt);
        EXPECT_EQ(u.einstellungen->Lies_String_aus_Registry("BenutzerName"), fall.benutzerName);
        EXPECT_EQ(form.sitzung.dokument().Geaendert, !fall.ja);
    }
}

// The folder label as drawn in the dialog's font.
TEST(Verlauf, OrdnerbeschriftungNachPixelbreite) {
    Fensterumgebung u;
    u.kopiereProgrammdaten();
    u.starte();
    const QFontMetrics masse(u.fenster->VerlaufForm->ordnerLabel->font());
    const auto breite = [&masse](const QString& t) { return masse.horizontalAdvance(t); };
    const QString blanks20(20, ' '), blanks21(21, ' ');

    EXPECT_EQ(Ordnerbeschriftung("Alle", breite),
              blanks20 + "           Allen Ordnern             " + blanks21);
    EXPECT_EQ(Ordnerbeschriftung("Nur die im Ordner ../2017/", breite),
              blanks20 + "Nur die im Ordner ../2017/" + blanks21);

    // Two folders: " Ordner " in front, widened with blanks to 360 pixels.
    const QString zwei = Ordnerbeschriftung("# ../2017/# ../2016/", breite);
    EXPECT_TRUE(zwei.startsWith(" Ordner  ../2017/ ../2016/ ")) << zwei.toStdString();
    EXPECT_GE(breite(zwei), 360);
    EXPECT_LT(breite(zwei.chopped(1)), 360);

    // Many folders, wider than the label: as they are, without "#".
    QString viele, erwartet;
    for (int jahr = 2000; jahr < 2020; ++jahr) {
        viele += QStringLiteral("# ../%1/").arg(jahr);
        erwartet += QStringLiteral(" ../%1/").arg(jahr);
    }
    EXPECT_EQ(Ordnerbeschriftung(viele, breite), erwartet);
}

} // namespace
