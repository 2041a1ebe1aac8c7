/*
 * Tests how the chart page for chosen catalogue lines is built and written to disk. The helper
 * `zeile` builds catalogue lines, and `eingabe` wraps them into a `VerlaufsseitenEingabe`.
 * `ErstelleVerlaufsseite` returns the page lines in memory. `SchreibeVerlaufsseite` writes them to
 * "<user>-<years>/" under the output folder and copies `Chart.min.js` from the data root's
 * `scripts` folder, appending notes to the caller's list. The `Seite` fixture shares one temporary
 * directory, a stub script and that list. `dateien::setzeSchreibsperre` is used to make chosen
 * writes fail. The pure helpers for names, sizes and info lines are checked with tables of cases.
 */
#include "chart/Verlaufsseite.h"
#include "common/Testhilfen.h"
#include "platform/Fehler.h"

#include "platform/Dateien.h"
#include "platform/Textkodierung.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testhilfen::lies;
using testhilfen::schreib;

namespace {

// Builds one tab-separated catalogue line with the fixed user prefix "Nutzer_". For example,
// `zeile("01_02_2016", "14,0", "12-16")` gives
// "Nutzer_01_02_2016\tHämoglobin\tWert=14,0\tEinheit=g/dl\tRef.=12-16". Tests with another user
// name must replace that prefix themselves.
QString zeile(const QString& datum, const QString& wert, const QString& bereich,
              const QString& untersuchung = u"Hämoglobin"_qs, const QString& einheit = u"g/dl"_qs) {
    return QStringLiteral("Nutzer_") + datum + u'\t' + untersuchung + QStringLiteral("\tWert=") + wert +
           QStringLiteral("\tEinheit=") + einheit + QStringLiteral("\tRef.=") + bereich;
}

// Input for user "Nutzer" with exactly one chosen test. Tests that chart several tests overwrite
// `Auswahl` afterwards.
VerlaufsseitenEingabe eingabe(const QStringList& zeilen, const QString& auswahl = u"Hämoglobin"_qs) {
    VerlaufsseitenEingabe e;
    e.BenutzerName = QStringLiteral("Nutzer");
    e.GewaehlteZeilen = zeilen;
    e.Auswahl = {auswahl};
    return e;
}

// Three values, all from 2016, so the output folder is always "Nutzer-2016". The byte-exact
// fixture comparisons depend on exactly these rows.
const QStringList kHaemoglobin{zeile("01_02_2016", "14,0", "12-16"), zeile("01_05_2016", "15,5", "12-16"),
                               zeile("01_09_2016", "17", "12-16")};

// The data root keeps its trailing "/" because "scripts/Chart.min.js" is appended to it directly.
// The expected messages below join the path the same way. The stub content tells a copied script
// apart from one already present.
class Seite : public ::testing::Test {
protected:
    void SetUp() override {
        ausgabe = dir.filePath("html");
        wurzel = dir.filePath("daten/");
        schreib(wurzel + "scripts/Chart.min.js", "/* Chart.js */");
    }
    QTemporaryDir dir;
    QString ausgabe, wurzel;
    // Notes are appended here across calls within one test, so tests clear it before each further
    // call they check.
    QList<VerlaufsMeldung> meldungen;
};

// The whole page is compared byte for byte with a stored fixture, so any change to the page text
// needs the fixture updated.
TEST_F(Seite, HaemoglobinSeiteByteGenau) {
    const QString pfad = SchreibeVerlaufsseite(eingabe(kHaemoglobin), ausgabe, wurzel, meldungen);
    EXPECT_EQ(pfad, ausgabe + "/Nutzer-2016/Nutzer.html");
    EXPECT_EQ(lies(pfad), lies(testhilfen::fixture("chart/Haemoglobin.html")));
    EXPECT_EQ(lies(ausgabe + "/Nutzer-2016/Chart.min.js"), "/* Chart.js */");
    EXPECT_TRUE(meldungen.isEmpty());
}

// An existing script in the target folder is left as it is, while the page itself is replaced.
TEST_F(Seite, VorhandenesChartJsBleibtSeiteWirdUeberschrieben) {
    schreib(ausgabe + "/Nutzer-2016/Chart.min.js", "eigenes");
    schreib(ausgabe + "/Nutzer-2016/Nutzer.html", "alt");
    SchreibeVerlaufsseite(eingabe(kHaemoglobin), ausgabe, wurzel, meldungen);
    EXPECT_EQ(lies(ausgabe + "/Nutzer-2016/Chart.min.js"), "eigenes");
    EXPECT_EQ(lies(ausgabe + "/Nutzer-2016/Nutzer.html"),
              lies(testhilfen::fixture("chart/Haemoglobin.html")));
}

// A missing source script only adds a `Hinweis`; the page is still written. The message quotes the
// root path exactly as it was passed in.
TEST_F(Seite, FehlendesChartJsWirdGemeldetSeiteTrotzdemGeschrieben) {
    const QString andereWurzel = dir.filePath("leer/");
    SchreibeVerlaufsseite(eingabe(kHaemoglobin), ausgabe, andereWurzel, meldungen);
    EXPECT_TRUE(QFileInfo::exists(ausgabe + "/Nutzer-2016/Nutzer.html"));
    EXPECT_EQ(meldungen, (QList<VerlaufsMeldung>{
                             {VerlaufsMeldung::Art::Hinweis, "Datei \"" + andereWurzel +
                                                                 "scripts/Chart.min.js\" konnte nicht in den "
                                                                 "Ordner:\"2016\" kopiert werden! "}}));
}

// Values that are no numbers cannot be drawn: one message in the user's words, and no
// folder or page is written (an earlier page stays as it was).
TEST_F(Seite, NichtZeichenbareWerteSchreibenNichts) {
    // Each case holds lines whose values are not numbers, plus the single note expected for them.
    struct Fall {
        const char* name;
        QStringList zeilen;
        QString meldung;
    };
    const Fall faelle[] = {
        {"Titer",
         {zeile("01_02_2016", "1:40", "  < 1:80", "ANA", ""), zeile("01_05_2016", "1:160", "  < 1:80", "ANA", "")},
         u"Für „ANA“ kann kein Verlaufsdiagramm gezeichnet werden: Die Werte sind keine Zahlen (zum Beispiel "
         u"„1:40“) und lassen sich nicht als Linie zeichnen."_qs},
        {"Teststreifen",
         {zeile("01_02_2016", "+", "  negativ", "U-Blut", ""), zeile("01_05_2016", "negativ", "  negativ", "U-Blut", "")},
         u"Für „U-Blut“ kann kein Verlaufsdiagramm gezeichnet werden: Die Werte sind keine Zahlen (zum Beispiel "
         u"„+“) und lassen sich nicht als Linie zeichnen."_qs},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Removes earlier output so the existence check below sees only what this call wrote.
        QDir(ausgabe).removeRecursively();
        meldungen.clear();
        // The chosen name is taken from the first line itself, so the selection matches the lines
        // being charted.
        const QString name = ZerlegeVerlaufseintrag(f.zeilen.first()).Untersuchung;
        // An empty path is the sign that no page was written.
        EXPECT_EQ(SchreibeVerlaufsseite(eingabe(f.zeilen, name), ausgabe, wurzel, meldungen), QString());
        EXPECT_EQ(meldungen, (QList<VerlaufsMeldung>{{VerlaufsMeldung::Art::Hinweis, f.meldung}}));
        EXPECT_FALSE(QFileInfo::exists(ausgabe));
    }
    // A page from an earlier run must survive a later run whose values cannot be drawn.
    schreib(ausgabe + "/Nutzer-2016/Nutzer.html", "alt");
    meldungen.clear();
    SchreibeVerlaufsseite(eingabe(faelle[0].zeilen, "ANA"), ausgabe, wurzel, meldungen);
    EXPECT_EQ(lies(ausgabe + "/Nutzer-2016/Nutzer.html"), "alt");
}

// Numbers against ranges that cannot be drawn as a band: the line without bands, and a note why.
TEST_F(Seite, ZahlenOhneZeichenbarenBereichOhneBaender) {
    // These are numbers, but "< 1:80" is no range that can be drawn as a band. Only the value line
    // gets data, and a note is added to the page.
    const QStringList zeilen{zeile("01_02_2016", "40", "  < 1:80", "Borrelien-AK", "U/ml"),
                             zeile("01_05_2016", "120", "  < 1:80", "Borrelien-AK", "U/ml")};
    const QString pfad = SchreibeVerlaufsseite(eingabe(zeilen, "Borrelien-AK"), ausgabe, wurzel, meldungen);
    EXPECT_TRUE(meldungen.isEmpty());
    const QStringList seite = QString::fromLatin1(lies(pfad)).split("\r\n");
    // The value dataset holds 40 and 120, each followed by a comma. It is followed by the first
    // band's dataset.
    EXPECT_TRUE(seite.contains("data: [40,120,] , },  {label: 'Rot 1 weniger wie Referenzbereich: nieder',steppedLine: "
                               "'middle',backgroundColor:'#ED1761',borderColor:'#ED1761', borderWidth: 1,fill: "
                               "'start', pointRadius: 0.1,pointHoverRadius: 0.1,"));
    // All five band datasets stay empty.
    EXPECT_EQ(seite.count("data: [] , },"), 5);
    // The page is written in Windows-1252 and read back as Latin-1. The expected note goes through
    // the same encoding so that „ and “, which are not Latin-1, compare as the same bytes.
    EXPECT_TRUE(seite.contains(QString::fromLatin1(textkodierung::nachWindows1252OderFehler(
        u"<br>Ohne Referenzbereich gezeichnet: Der Referenzbereich „&lt; 1:80“ lässt sich nicht als Band "
        u"darstellen."_qs, "x"))));
}

// The write block is a predicate on the target path; where it returns true, that write fails.
TEST_F(Seite, FehlschlagendesSchreibenLaesstAlteSeiteUndMeldetKopie) {
    schreib(ausgabe + "/Nutzer-2016/Nutzer.html", "alt");
    // The page cannot be written: the old page stays, nothing is reported as written.
    dateien::setzeSchreibsperre([](const QString& pfad) { return pfad.endsWith(u"Nutzer.html"); });
    // A failed page write throws, and the old page keeps its content.
    EXPECT_THROW(SchreibeVerlaufsseite(eingabe(kHaemoglobin), ausgabe, wurzel, meldungen), VeltaroFehler);
    EXPECT_EQ(lies(ausgabe + "/Nutzer-2016/Nutzer.html"), "alt");
    // The script cannot be copied: the page is written and the user is told.
    dateien::setzeSchreibsperre([](const QString& pfad) { return pfad.endsWith(u"Chart.min.js"); });
    meldungen.clear();
    SchreibeVerlaufsseite(eingabe(kHaemoglobin), ausgabe, wurzel, meldungen);
    // The block is cleared with an empty predicate so it does not reach later writes or tests.
    dateien::setzeSchreibsperre({});
    EXPECT_FALSE(QFileInfo::exists(ausgabe + "/Nutzer-2016/Chart.min.js"));
    EXPECT_EQ(meldungen, (QList<VerlaufsMeldung>{{VerlaufsMeldung::Art::Hinweis,
                                                  "Datei \"" + wurzel +
                                                      "scripts/Chart.min.js\" konnte nicht in den "
                                                      "Ordner:\"2016\" kopiert werden! "}}));
}

// A name with an umlaut, an apostrophe, an underscore and "#" must still give exactly one folder
// holding the script and the page.
TEST_F(Seite, UngewoehnlicherBenutzernameSchreibtNurInDenAusgabeordner) {
    const QString name = u"Jörg O'Neil_#2"_qs;
    QStringList zeilen = kHaemoglobin;
    // Swaps the fixed prefix of each line for the unusual user name.
    for (QString& z : zeilen) z.replace(u"Nutzer_"_qs, name + u'_');
    VerlaufsseitenEingabe e = eingabe(zeilen);
    e.BenutzerName = name;
    const QString pfad = SchreibeVerlaufsseite(e, ausgabe, wurzel, meldungen);
    EXPECT_EQ(pfad, ausgabe + "/" + name + "-2016/" + name + ".html");
    EXPECT_TRUE(meldungen.isEmpty());
    QStringList geschrieben;
    // Lists every file under the output folder, to show that nothing else was written.
    QDirIterator it(ausgabe, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) geschrieben << QDir(ausgabe).relativeFilePath(it.next());
    geschrieben.sort();
    EXPECT_EQ(geschrieben, (QStringList{name + "-2016/Chart.min.js", name + "-2016/" + name + ".html"}));
    // The dates are read although the name holds a "_".
    const QString seite = QString::fromLatin1(lies(pfad));
    // The date part "01_09_2016" is found behind the name's own "_" and shown as '01.09.2016'.
    EXPECT_TRUE(seite.contains("'01.09.2016'")) << seite.toStdString();
}

// A plain file stands where the output folder should be, so creating the folder fails. A note is
// added first, then the call throws.
TEST_F(Seite, OrdnerNichtErstellbarWirdGemeldetUndSpeichernScheitert) {
    schreib(ausgabe, "eine Datei, kein Ordner");
    try {
        SchreibeVerlaufsseite(eingabe(kHaemoglobin), ausgabe, wurzel, meldungen);
        FAIL();
    } catch (const VeltaroFehler& e) {
        EXPECT_TRUE(e.meldung().endsWith(" kann nicht erstellt werden"));
    }
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.first().text, "Ordner \"Nutzer-2016\" konnte nicht erstellt werden! ");
}

// With one value the point is drawn twice on the same date. The decimal comma of "14,0" becomes
// "14.0" in the script, and the page says only one value exists.
TEST(Verlaufsseite, EinzelnerMesswert) {
    QList<VerlaufsMeldung> meldungen;
    const VerlaufsSeite s = ErstelleVerlaufsseite(eingabe({zeile("01_02_2016", "14,0", "12-16")}), meldungen);
    ASSERT_GT(s.Zeilen.size(), 5);
    EXPECT_EQ(s.Zeilen.mid(1, 3), (QStringList{"<center><b><u>Blutbildverlauf  von Nutzer </b></u>",
                                               "<br><br>Nur ein Messwert vorhanden!<br>",
                                               "<div class=\"chart-container\"><canvas "
                                               "id=\"diagramm1\"></canvas></div></center>"}));
    EXPECT_TRUE(s.Zeilen.contains("labels:  ['01.02.2016','01.02.2016',], datasets: [{label: 'g/dl',"));
    EXPECT_TRUE(
        s.Zeilen.contains("data: [14.0,14.0,] , },  {label: 'Rot 1 weniger wie Referenzbereich: "
                          "nieder',steppedLine: 'middle',backgroundColor:'#ED1761',borderColor:'#ED1761', "
                          "borderWidth: 1,fill: 'start', pointRadius: 0.1,pointHoverRadius: 0.1,"));
}

// The chart of a test holds its own values only, not those of a test whose name begins
// the same way; "*Ferritin" and "Ferritin" are one test.
TEST(Verlaufsseite, NurDieGewaehlteUntersuchung) {
    // "Transferrin" is a prefix of this name, so prefix matching would wrongly mix the two tests.
    const QString saettigung = u"Transferrinsättigung"_qs;
    QList<VerlaufsMeldung> meldungen;
    const VerlaufsSeite s = ErstelleVerlaufsseite(
        eingabe({zeile("01_02_2016", "2,5", "2,0 - 3,6", "Transferrin", "g/l"),
                 zeile("01_03_2016", "30", "16 - 45", saettigung, "%"),
                 zeile("01_05_2016", "2,8", "2,0 - 3,6", "Transferrin", "g/l"),
                 zeile("01_06_2016", "25", "16 - 45", saettigung, "%")},
                "Transferrin"),
        meldungen);
    // Only the two Transferrin dates appear on the axis.
    EXPECT_TRUE(s.Zeilen.contains("labels:  ['01.02.2016','01.05.2016',], datasets: [{label: 'g/l',"));
    const VerlaufsSeite f = ErstelleVerlaufsseite(
        eingabe({zeile("01_02_2016", "20", "30 - 400", "*Ferritin", "ng/ml"),
                 zeile("01_05_2016", "50", "30 - 400", "Ferritin", "ng/ml")},
                "Ferritin"),
        meldungen);
    // "*Ferritin" and "Ferritin" are merged, giving both dates for the chosen "Ferritin".
    EXPECT_TRUE(f.Zeilen.contains("labels:  ['01.02.2016','01.05.2016',], datasets: [{label: 'ng/ml',"));
    EXPECT_TRUE(meldungen.isEmpty());
}

// Several tests on one page: a chart each, on the dates of all of them; where a test was
// not measured its line has a gap, its bands go on.
TEST_F(Seite, MehrereUntersuchungenAufEinerZeitachse) {
    // A is measured on 01.02, 01.03 and 01.05; B on 01.03 and 01.09; C on 01.02 and 01.09.
    // Together they make a four-date axis.
    const QStringList zeilen{zeile("01_02_2016", "14", "12 - 16", "A", "g/dl"),
                             zeile("01_03_2016", "15", "12 - 16", "A", "g/dl"),
                             zeile("01_05_2016", "13", "11 - 15", "A", "g/dl"),
                             zeile("01_03_2016", "30", "10 - 50", "B", "%"),
                             zeile("01_09_2016", "60", "10 - 50", "B", "%"),
                             zeile("01_02_2016", "2,5", "< 5", "C", "mg/l"),
                             zeile("01_09_2016", "7", "< 5", "C", "mg/l")};
    VerlaufsseitenEingabe e = eingabe(zeilen, "A");
    e.Auswahl = {"A", "B", "C"};
    const QString pfad = SchreibeVerlaufsseite(e, ausgabe, wurzel, meldungen);
    EXPECT_TRUE(meldungen.isEmpty());
    // With several tests chosen the page gets its own comparison name, so the single-test page
    // name is not used.
    EXPECT_EQ(pfad, ausgabe + "/Nutzer-2016/Nutzer - Vergleich A, B, C.html");
    EXPECT_FALSE(QFileInfo::exists(ausgabe + "/Nutzer-2016/Nutzer.html"));
    const QStringList seite = QString::fromLatin1(lies(pfad)).split("\r\n");
    const QString achse = "labels:  ['01.02.2016','01.03.2016','01.05.2016','01.09.2016',], datasets: [{label: '";
    EXPECT_EQ(seite.filter("labels:  [").size(), 3);
    EXPECT_TRUE(seite.contains(achse + "g/dl',"));
    EXPECT_TRUE(seite.contains(achse + "%',"));
    EXPECT_TRUE(seite.contains(achse + "mg/l',"));
    const auto datenMit = [&seite](const QString& anfang) {
        return seite.filter(QRegularExpression("^data: \\[" + QRegularExpression::escape(anfang))).size();
    };
    // A has no value on 01.09, so its fourth slot is null.
    EXPECT_EQ(datenMit("14,15,13,null,] , },  {label: 'Rot 1"), 1);
    EXPECT_EQ(datenMit("null,30,null,60,] , },  {label: 'Rot 1"), 1);
    // C's "2,5" is written with a decimal point.
    EXPECT_EQ(datenMit("2.5,null,null,7,] , },  {label: 'Rot 1"), 1);
    // The bands: at a date without a value the nearest earlier examination's range.
    EXPECT_EQ(datenMit("16,16,15,15] , },"), 1);
    EXPECT_EQ(datenMit("50,50,50,50] , },"), 1);
    // One chart each, each started once the page has loaded.
    for (const char* id : {"diagramm1", "diagramm2", "diagramm3"}) {
        EXPECT_EQ(seite.filter(QStringLiteral("<canvas id=\"%1\">").arg(id)).size(), 1) << id;
        EXPECT_EQ(seite.filter(QStringLiteral("[{id: '%1'").arg(id)).size(), 1) << id;
    }
    // Each chart is started through its own entry, not through a `window.onload` handler.
    EXPECT_EQ(seite.filter("window.onload").size(), 0);
    EXPECT_EQ(seite[1], "<center><b><u>Blutbildverlauf  von Nutzer </b></u>");
    // The second page line names the chosen tests in order.
    EXPECT_EQ(seite[2], "<br>A, B, C");
}

// One test chosen: the page of that test, as it has always been; "*Ferritin" with
// "Ferritin" is one test too. More than six: a message, nothing written.
TEST_F(Seite, EineUntersuchungUnveraendertZuVieleGemeldet) {
    VerlaufsseitenEingabe e = eingabe(kHaemoglobin);
    // The two spellings count as one test, so the result is exactly the single-test fixture page.
    e.Auswahl = {u"Hämoglobin"_qs, u"*Hämoglobin"_qs};
    const QString pfad = SchreibeVerlaufsseite(e, ausgabe, wurzel, meldungen);
    EXPECT_EQ(pfad, ausgabe + "/Nutzer-2016/Nutzer.html");
    EXPECT_EQ(lies(pfad), lies(testhilfen::fixture("chart/Haemoglobin.html")));

    QDir(ausgabe).removeRecursively();
    // Seven tests are more than the limit of six, so the call gives a note and an empty path and
    // writes nothing.
    e.Auswahl = {"A", "B", "C", "D", "E", "F", "G"};
    EXPECT_EQ(SchreibeVerlaufsseite(e, ausgabe, wurzel, meldungen), QString());
    EXPECT_EQ(meldungen, (QList<VerlaufsMeldung>{{VerlaufsMeldung::Art::Hinweis,
                                                  u"Bitte wählen Sie für ein gemeinsames Verlaufsdiagramm höchstens "
                                                  u"6 Untersuchungen aus."_qs}}));
    EXPECT_FALSE(QFileInfo::exists(ausgabe));
}

// The comparison file name drops a leading "*" and turns "/" into "-".
TEST(Ausgabe, VergleichsseiteHatEigenenNamen) {
    EXPECT_EQ(Vergleichsdateiname("Nutzer", {"*Ferritin", "Eisen", "pH/Wert"}),
              "Nutzer - Vergleich Ferritin, Eisen, pH-Wert.html");
}

// With nothing chosen, the page is only its head line, an empty line and the closing tags.
TEST(Verlaufsseite, NichtsGewaehlt) {
    QList<VerlaufsMeldung> meldungen;
    VerlaufsseitenEingabe e = eingabe({});
    e.Auswahl.clear();
    EXPECT_EQ(ErstelleVerlaufsseite(e, meldungen).Zeilen,
              (QStringList{
                  "<!doctype html><html><head><title>Veltaro</title><script src=\"Chart.min.js\"></script>",
                  "", "</body></html>"}));
}

// A name or unit cannot end the script or inject markup; the browser shows the same text.
TEST(Verlaufsseite, FeindlicheNamenWerdenMaskiert) {
    // Strings that try to close the script and add markup; the expected lines show how each one is
    // escaped in its context.
    const QString name = QStringLiteral("X'</script><img src=x onerror=alert(1)>&\\");
    const QString einheit = QStringLiteral("mg\"</script>");
    QList<VerlaufsMeldung> meldungen;
    VerlaufsseitenEingabe e = eingabe({zeile("01_02_2016", "14", "12-16", name, einheit),
                                       zeile("01_05_2016", "15", "11-15", name, einheit)},
                                      name);
    e.BenutzerName = QStringLiteral("A<b>&");
    e.InfotextAnzeigen = true;
    const QStringList zeilen = ErstelleVerlaufsseite(e, meldungen).Zeilen;
    const QString seite = zeilen.join("\r\n");

    // Only the page's own three script tags remain. Inside script strings "<" becomes \x3C, and in
    // HTML it becomes &lt;.
    EXPECT_EQ(seite.count("</script>"), 3);
    EXPECT_EQ(seite.count("<img"), 0);
    // The user name in the heading is HTML-escaped.
    EXPECT_EQ(zeilen[1], "<center><b><u>Blutbildverlauf  von A&lt;b&gt;&amp; </b></u>");
    EXPECT_TRUE(
        zeilen.contains("labels:  ['01.02.2016','01.05.2016',], datasets: [{label: 'mg\\\"\\x3C/script>',"));
    EXPECT_TRUE(
        zeilen.contains(" if ((label == 'mg\\\"\\x3C/script>') || (label == \"Goal 2\")) {  return true;   } "
                        "else { return false;  }   }}, "));
    // With two ranges, both are named in the text, joined by "und" and a line break.
    EXPECT_TRUE(
        zeilen.contains("X&#39;&lt;/script&gt;&lt;img src=x onerror=alert(1)&gt;&amp;\\ Referenzbereiche: "
                        "12-16 und \r\n11-15 "));
    // With the info text switched on, the second-to-last line is the no-information line,
    // HTML-escaped.
    EXPECT_EQ(zeilen[zeilen.size() - 2],
              "<br><br><br>Keine Information vorhanden zu:  "
              "X&#39;&lt;/script&gt;&lt;img src=x onerror=alert(1)&gt;&amp;\\<br>");

    // The title, a script string, with a single range.
    e.GewaehlteZeilen = {zeile("01_02_2016", "14", "12-16", name, einheit)};
    // With a single range, the chart title is a script string holding the name, range and unit,
    // escaped with backslashes.
    EXPECT_TRUE(
        ErstelleVerlaufsseite(e, meldungen)
            .Zeilen.contains("{display: true, fontSize : 16,text: 'X\\'\\x3C/script>\\x3Cimg src=x "
                             "onerror=alert(1)>\\x26\\\\  Referenzbereich: 12-16 mg\\\"\\x3C/script>'}, "));
}

// Ordinary punctuation, umlauts and "µ" pass through unchanged.
TEST(Verlaufsseite, GewoehnlicheNamenUnveraendert) {
    const QString name = u"*Eisen, gesamt/2.0 % - Ä 3"_qs;
    QList<VerlaufsMeldung> meldungen;
    const VerlaufsSeite s = ErstelleVerlaufsseite(
        eingabe({zeile("01_02_2016", "14", "12-16", name, u"µmol/l"_qs)}, name), meldungen);
    EXPECT_TRUE(s.Zeilen.contains(
        u"{display: true, fontSize : 16,text: '*Eisen, gesamt/2.0 % - Ä 3  Referenzbereich: 12-16 µmol/l'}, "_qs));
    EXPECT_TRUE(s.Zeilen.contains(u"labels:  ['01.02.2016','01.02.2016',], datasets: [{label: 'µmol/l',"_qs));
    // The page's test name drops the leading info mark "*".
    EXPECT_EQ(s.Untersuchung, u"Eisen, gesamt/2.0 % - Ä 3"_qs);
}

// `name` labels the case; `text` absent stands for no info text; `anzeigen` switches the info line
// on.
struct Infofall {
    const char* name;
    std::optional<QString> text;
    bool anzeigen;
    QString erwartet;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const Infofall& f, std::ostream* os) {
    *os << f.name;
}

class Info : public ::testing::TestWithParam<Infofall> {};

TEST_P(Info, Infozeile) {
    EXPECT_EQ(Infozeile("Ferritin", GetParam().text, GetParam().anzeigen), GetParam().erwartet);
}

// Each case's name becomes its test name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Verlauf, Info,
    ::testing::Values(
        Infofall{"Aus", QStringLiteral("Ferritin ist ..."), false, ""},
        Infofall{"OhneDatei", std::nullopt, true, "Keine Information vorhanden zu:  Ferritin<br>"},
        Infofall{"NameUndTrennlinie", QStringLiteral("Ferritin\r\n----\r\nSpeichereisen & Ferritin"), true,
                 "Ferritin<br>\r\n----\r<br></center></center>\nSpeichereisen &amp; Ferritin"},
        // Every line break of the text is one on the page too.
        Infofall{"Absaetze", QStringLiteral("Ferritin \u2013 Speichereisen\r\n\r\nEin Absatz.\r\nNoch einer."), true,
                 "Ferritin<br> \u2013 Speichereisen<br>\r\n<br>\r\nEin Absatz.<br>\r\nNoch einer."}),
    [](const auto& info) { return std::string(info.param.name); });

// Width and aspect ratio by number of years: 0 to 2 give 500 and "1.3"; 3 gives 600; 4 gives 850;
// 5 gives 1150; 6 or more give 1300. From 3 years on the ratio is "2.5".
TEST(Diagrammgroesse, BreiteUndSeitenverhaeltnisNachJahren) {
    const std::pair<int, Diagrammgroesse> faelle[] = {
        {0, {500, "1.3"}}, {1, {500, "1.3"}},  {2, {500, "1.3"}},  {3, {600, "2.5"}},
        {4, {850, "2.5"}}, {5, {1150, "2.5"}}, {6, {1300, "2.5"}}, {10, {1300, "2.5"}},
    };
    for (const auto& [jahre, groesse] : faelle)
        EXPECT_EQ(DiagrammgroesseFuerJahre(jahre), groesse) << jahre;
}

// The folder is "<user>-<year text>" and the page is "<user>.html".
TEST(Ausgabe, OrdnerUndDateiname) {
    EXPECT_EQ(Ausgabeordnername("Nutzer", "2015 bis 2016"), "Nutzer-2015 bis 2016");
    EXPECT_EQ(Seitendateiname("Nutzer"), "Nutzer.html");
}

} // namespace

// A user name or year text that would lead out of the output folder writes nothing,
// neither there nor anywhere else.
TEST_F(Seite, NameAusserhalbDesAusgabeordnersSchreibtNichts) {
    VerlaufsseitenEingabe e = eingabe(kHaemoglobin);
    // Joined with "-2016", this name would point two levels above the output folder.
    e.BenutzerName = "../../x";
    try {
        SchreibeVerlaufsseite(e, ausgabe, wurzel, meldungen);
        FAIL() << "kein Fehler gemeldet";
    } catch (const VeltaroFehler& f) {
        EXPECT_TRUE(f.meldung().startsWith(u"Der Ordnername \"../../x-2016\" ist kein Ordner im Datenordner"))
            << f.what();
    }
    // Walks the whole temporary directory, so a stray write anywhere inside it would show.
    QDirIterator alles(dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList gefunden;
    while (alles.hasNext()) gefunden << QDir(dir.path()).relativeFilePath(alles.next());
    gefunden.sort();
    EXPECT_EQ(gefunden, (QStringList{"daten", "daten/scripts", "daten/scripts/Chart.min.js"}));
    // The path the name would reach lies outside the temporary directory, so it is checked
    // separately.
    const QString aussen = QDir::cleanPath(ausgabe + "/../../x-2016");
    EXPECT_FALSE(QFileInfo::exists(aussen));
    EXPECT_FALSE(QFileInfo::exists(QDir::cleanPath(aussen + "/../../x.html")));
    // Removes that outside path if it was created, since the temporary directory does not cover
    // it.
    QDir(aussen).removeRecursively();
}
