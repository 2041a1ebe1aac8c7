/*
 * Checks ErzeugeVerlaufsdiagramm against catalogue lines built by zeile. Table-driven suites
 * compare the exact series and axis strings the chart page receives, check that the green band at
 * each date agrees with IstWertNormal, and check that ranges giving no band still draw the values
 * with a note. Single tests cover the title for differing ranges, later charts, point labels,
 * values that are no numbers, an unreadable date, huge numbers and KurvenfarbeAlsCss. Expected
 * numbers use the page script's "." as decimal point, while the catalogue lines write ",".
 */
#include "chart/Verlaufsdiagramm.h"
#include "common/Testhilfen.h"
#include "document/Dezimalzahl.h"
#include "document/Referenzbereich.h"
#include "platform/Fehler.h"

#include <gtest/gtest.h>

namespace {

using Art = VerlaufsMeldung::Art;

// A catalogue line of the user Nutzer; `datum` as in the file name ("01_02_2016").
QString zeile(const QString& datum, const QString& wert, const QString& bereich,
              const QString& untersuchung = u"Hämoglobin"_qs, const QString& einheit = u"g/dl"_qs) {
    // Lays out the fields as the catalogue holds them: the date follows "Nutzer_" as in a file
    // name, then come the test, value, unit and range, separated by tabs and each after its label.
    // The range is passed through verbatim, leading blanks included.
    return QStringLiteral("Nutzer_") + datum + u'\t' + untersuchung + QStringLiteral("\tWert=") + wert +
           QStringLiteral("\tEinheit=") + einheit + QStringLiteral("\tRef.=") + bereich;
}

// Each text field is the exact string expected in the VerlaufsDiagramm member of the same name, so
// trailing commas and separators matter; neuestesLinks sets NeuestesDatumLinks.
struct Achsenfall {
    const char* name;
    QStringList zeilen;
    bool neuestesLinks;
    QString beschriftungen, werte, hoch, nieder, rotNieder, rotUnten, rotOben, unten, oben;
};

// Lets googletest print a failing case by its name instead of its bytes.
void PrintTo(const Achsenfall& f, std::ostream* os) {
    *os << f.name;
}

class Achsen : public ::testing::TestWithParam<Achsenfall> {};

TEST_P(Achsen, ReihenUndGrenzenWieBerechnet) {
    const Achsenfall& f = GetParam();
    VerlaufsEinstellungen e;
    e.NeuestesDatumLinks = f.neuestesLinks;
    QList<VerlaufsMeldung> meldungen;
    const VerlaufsDiagramm d = ErzeugeVerlaufsdiagramm(f.zeilen, e, meldungen);
    EXPECT_TRUE(meldungen.isEmpty());
    ASSERT_TRUE(d.Erzeugt);
    EXPECT_EQ(d.Beschriftungen, f.beschriftungen);
    EXPECT_EQ(d.Werte, f.werte);
    EXPECT_EQ(d.Hoch, f.hoch);
    EXPECT_EQ(d.Nieder, f.nieder);
    EXPECT_EQ(d.RotNieder, f.rotNieder);
    EXPECT_EQ(d.RotUnten, f.rotUnten);
    EXPECT_EQ(d.RotOben, f.rotOben);
    EXPECT_EQ(d.Unten, f.unten);
    EXPECT_EQ(d.Oben, f.oben);
    // The page carries exactly these: the axis line and the five band datasets.
    const QString seite = (d.Kopfzeilen + d.Konfigurationszeilen).join(u'\n');
    // The blank after the top value keeps an expected top of 40 from matching a page whose axis
    // says 400.
    EXPECT_TRUE(
        seite.contains(QStringLiteral("min: ") + f.unten + QStringLiteral(",  max: ") + f.oben + u' '));
    for (const QString& reihe : {f.rotNieder, f.hoch, f.nieder, f.rotUnten, f.rotOben})
        EXPECT_TRUE(seite.contains(QStringLiteral("data: [") + reihe + QStringLiteral("] , },")));
}

// In EinMesswertWirdFlacheLinie one measurement becomes two equal labels and values, a flat line.
// AeltestesLinks gives rows out of date order and expects them oldest first, and NeuestesLinks
// reverses labels and values. In QuelleOhneDatumOhneBeschriftung the undated row gets no label,
// and its value 14.0 follows the dated 15.5.
const Achsenfall kAchsenfaelle[] = {
    {"EinMesswertWirdFlacheLinie",
     {zeile("01_02_2016", "14,0", "12-16")},
     false,
     "'01.02.2016','01.02.2016',",
     "14.0,14.0,",
     "16,16",
     "12,12",
     "12,12",
     "0",
     "20,20",
     "0",
     "20"},
    // The green band of a lower bound reaches the top of the axis.
    {"NurUntergrenzeMitObergrenzeAusTabelle",
     {zeile("01_02_2016", "75", "> 60"), zeile("01_05_2016", "80", "> 60")},
     false,
     "'01.02.2016','01.05.2016',",
     "75,80,",
     "100,100",
     "60,60",
     "60,60",
     "20,20",
     "150,150,",
     "20",
     "100"},
    // 3 × 1.7 = 5.1 would be no whole number for the axis; it becomes 6.
    {"NurUntergrenzeZwischenEinsUndDrei",
     {zeile("01_02_2016", "2,5", ">= 2"), zeile("01_05_2016", "4", ">= 2")},
     false,
     "'01.02.2016','01.05.2016',",
     "2.5,4,",
     "6,6",
     "2,2",
     "2,2",
     "0,0",
     "6,6,",
     "0",
     "6"},
    // The row runs the band step for the bound and again as a comma range; each row
    // keeps one band, red below the exact bound.
    {"NurUntergrenzeMitKomma",
     {zeile("01_02_2016", "5,0", "> 4,5"), zeile("01_05_2016", "6,0", "> 4,5")},
     false,
     "'01.02.2016','01.05.2016',",
     "5.0,6.0,",
     "10,10",
     "4.5,4.5",
     "4.5,4.5",
     "0,0",
     "10,10,",
     "0",
     "10"},
    {"KommaBereich",
     {zeile("01_02_2016", "0,8", "0,5-1,2"), zeile("01_05_2016", "1,0", "0,5-1,2")},
     false,
     "'01.02.2016','01.05.2016',",
     "0.8,1.0,",
     "1.2,1.2",
     "0.5,0.5",
     "0.5,0.5",
     "0,0",
     "4,4,",
     "0",
     "4"},
    {"KommaObergrenzeAchseAufGroesstenWert",
     {zeile("01_02_2016", "0,3", "< 0,5")},
     false,
     "'01.02.2016','01.02.2016',",
     "0.3,0.3,",
     "0.5,0.5",
     "0,0",
     "0,0",
     "0",
     "1,1",
     "0",
     "1"},
    {"BisWirdStrich",
     {zeile("01_02_2016", "3", "1 bis 5")},
     false,
     "'01.02.2016','01.02.2016',",
     "3,3,",
     "5,5",
     "1,1",
     "1,1",
     "0",
     "10,10",
     "0",
     "10"},
    {"GroessterWertUeberDerAchse",
     {zeile("01_02_2016", "14,0", "12-16"), zeile("01_05_2016", "29", "12-16")},
     false,
     "'01.02.2016','01.05.2016',",
     "14.0,29,",
     "16,16",
     "12,12",
     "12,12",
     "0,0",
     "49,49",
     "0",
     "49"},
    {"NurObergrenze",
     {zeile("01_02_2016", "3", "< 5", "CRP", "mg/l"), zeile("01_05_2016", "12", "< 5", "CRP", "mg/l")},
     false,
     "'01.02.2016','01.05.2016',",
     "3,12,",
     "5,5",
     "0,0",
     "0,0",
     "0,0",
     "32,32",
     "0",
     "32"},
    // The first row in date order sets the red top; the axis comes down by 40, then 10,
    // but not below the highest bound: every band is shown whole.
    {"NeuestesLinksOberkanteVonErsterZeile",
     {zeile("01_02_2016", "14,0", "12-16"), zeile("01_05_2016", "20", "10-40")},
     true,
     "'01.05.2016','01.02.2016',",
     "20,14.0,",
     "40,16",
     "10,12",
     "10,12",
     "0,0",
     "80,80,",
     "0",
     "40"},
    {"AeltestesLinks",
     {zeile("01_05_2016", "20", "10-40"), zeile("01_02_2016", "14,0", "12-16")},
     false,
     "'01.02.2016','01.05.2016',",
     "14.0,20,",
     "16,40",
     "12,10",
     "12,10",
     "0,0",
     "30,30,",
     "0",
     "40"},
    {"QuelleOhneDatumOhneBeschriftung",
     {QStringLiteral("Nutzer\tHämoglobin\tWert=14,0\tEinheit=g/dl\tRef.=12-16"),
      zeile("01_05_2016", "15,5", "12-16")},
     false,
     "'01.05.2016',",
     "15.5,14.0,",
     "16,16",
     "12,12",
     "12,12",
     "0,0",
     "30,30,",
     "0",
     "20"},
};

// The case names become the test names, so each must be a valid googletest name of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Verlauf, Achsen, ::testing::ValuesIn(kAchsenfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Verlaufsdiagramm, TitelUndBereichslisteBeiUnterschiedlichenBereichen) {
    QList<VerlaufsMeldung> meldungen;
    const VerlaufsDiagramm d =
        ErzeugeVerlaufsdiagramm({zeile("01_02_2016", "14,0", "12-16"), zeile("01_05_2016", "13", "11-15"),
                                 zeile("01_09_2016", "14", "12-16")},
                                {}, meldungen);
    EXPECT_EQ(d.Titel, u" (Enthält unterschiedliche Referenzbereiche!)"_qs);
    // Rows one and three share 12-16, so the list names each different range once, in order of
    // first appearance, joined by " und " and a line break.
    EXPECT_EQ(d.Konfigurationszeilen.last(), u"Hämoglobin Referenzbereiche: 12-16 und \r\n11-15 "_qs);
    EXPECT_TRUE(d.UnterschiedlicheBereiche);
}

TEST(Verlaufsdiagramm, WeiteresDiagrammOhneKonfigurationsanfang) {
    QList<VerlaufsMeldung> meldungen;
    VerlaufsEinstellungen e;
    // A counter above zero marks a chart after the first on the page, whose configuration starts
    // directly at its labels.
    e.Diagrammzaehler = 1;
    const VerlaufsDiagramm d = ErzeugeVerlaufsdiagramm({zeile("01_02_2016", "14,0", "12-16")}, e, meldungen);
    EXPECT_TRUE(d.Konfigurationszeilen.first().startsWith(QStringLiteral("labels:  [")));
}

// A number of the page's script ("3.5") as a scaled value.
qint64 skriptwert(const QString& text) {
    // Turns the script's decimal point back into the comma that dezimalzahl::skaliert reads; the
    // text must be a number.
    return *dezimalzahl::skaliert(QString(text).replace(u'.', u','));
}

struct Bandfall {
    const char* name;
    QList<std::pair<QString, QString>> werte; // value and range, one examination a month
    // "Achse" expects the band top to equal d.Oben, the axis top, as for a lower bound alone.
    QStringList unten, oben;                  // the band of each examination; "Achse": the axis top
};

void PrintTo(const Bandfall& f, std::ostream* os) {
    *os << f.name;
}

class Baender : public ::testing::TestWithParam<Bandfall> {};

// Every value that the range rule judges normal lies in the green band at its date, and
// every other value outside it; the bands are the ranges' exact bounds.
TEST_P(Baender, WerteImGruenenBandGenauWennNormal) {
    const Bandfall& f = GetParam();
    QStringList zeilen;
    int monat = 1;
    for (const auto& [wert, bereich] : f.werte)
        zeilen << zeile(QStringLiteral("15_%1_2016").arg(monat++, 2, 10, QLatin1Char('0')), wert, bereich, "Wert", "E");
    QList<VerlaufsMeldung> meldungen;
    const VerlaufsDiagramm d = ErzeugeVerlaufsdiagramm(zeilen, {}, meldungen);
    EXPECT_TRUE(meldungen.isEmpty());
    ASSERT_TRUE(d.Erzeugt);
    // Every range in these cases gives a band, so no note may appear.
    EXPECT_TRUE(d.OhneBandHinweis.isEmpty()) << d.OhneBandHinweis.toStdString();
    const qsizetype n = f.werte.size();
    const QStringList hoch = d.Hoch.split(u','), nieder = d.Nieder.split(u','), rotNieder = d.RotNieder.split(u',');
    // A single value is drawn as two points, so each band series then has two entries; otherwise
    // there is one per value.
    ASSERT_EQ(hoch.size(), n == 1 ? 2 : n);
    ASSERT_EQ(nieder.size(), hoch.size());
    ASSERT_EQ(rotNieder.size(), hoch.size());
    const qint64 achseUnten = skriptwert(d.Unten), achseOben = skriptwert(d.Oben);
    for (qsizetype i = 0; i < n; ++i) {
        const auto& [wert, bereich] = f.werte[i];
        SCOPED_TRACE(wert.toStdString() + " gegen " + bereich.toStdString());
        EXPECT_EQ(nieder[i], f.unten[i]);
        EXPECT_EQ(rotNieder[i], f.unten[i]); // red up to the very bound
        EXPECT_EQ(hoch[i], f.oben[i] == "Achse" ? d.Oben : f.oben[i]);
        const qint64 v = *dezimalzahl::skaliert(wert);
        // The band counts both bounds as inside, so a value equal to either bound must be one the
        // rule judges normal, as "5" against "<= 5" or "3,5" against "3,5 - 5,1".
        const bool imGruenen = skriptwert(nieder[i]) <= v && v <= skriptwert(hoch[i]);
        EXPECT_EQ(imGruenen, IstWertNormal(wert, bereich));
        // The axis shows the value and the whole band.
        EXPECT_LE(achseUnten, v);
        EXPECT_GE(achseOben, v);
        // The axis bottom may equal a lower bound of zero or more but must lie strictly below a
        // negative one; the added 1 is one scaled unit.
        EXPECT_LT(achseUnten, skriptwert(nieder[i]) + (skriptwert(nieder[i]) < 0 ? 0 : 1));
        EXPECT_LE(skriptwert(hoch[i]), achseOben);
    }
}

// WechselndeFormen gives each row its own band: "< 5" runs from 0 to 5, "> 4,5" from 4.5 to the
// axis top, and "3 - 6" from 3 to 6. In MehrstelligNegativ, -10,5 lies just past the bound -10 and
// falls outside.
const Bandfall kBandfaelle[] = {
    {"StrichBereich", {{"11", "  12 - 16"}, {"14", "  12 - 16"}, {"17", "  12 - 16"}}, {"12", "12", "12"},
     {"16", "16", "16"}},
    {"BisBereich", {{"134", "  135 bis 145"}, {"140", "  135 bis 145"}, {"146", "  135 bis 145"}},
     {"135", "135", "135"}, {"145", "145", "145"}},
    {"Obergrenze", {{"3", "  < 5"}, {"5", "  <= 5"}, {"5,0001", "  < 5"}, {"12", "  <5"}}, {"0", "0", "0", "0"},
     {"5", "5", "5", "5"}},
    {"Untergrenze", {{"44", "  > 40"}, {"39", "  > 40"}, {"52", "  >= 40"}}, {"40", "40", "40"},
     {"Achse", "Achse", "Achse"}},
    {"UntergrenzeMitTabellenobergrenze", {{"79", "  > 60"}, {"91", "  > 60"}, {"59", "  > 60"}}, {"60", "60", "60"},
     {"Achse", "Achse", "Achse"}},
    {"UntergrenzeDezimal", {{"8,1", "  > 3,9"}, {"3,8", "  > 3,9"}, {"3,9", "  >= 3,9"}}, {"3.9", "3.9", "3.9"},
     {"Achse", "Achse", "Achse"}},
    {"DezimaleGrenzen", {{"3,2", "  3,5 - 5,1"}, {"3,5", "  3,5 - 5,1"}, {"5,1", "  3,5 - 5,1"}, {"5,2", "  3,5 - 5,1"}},
     {"3.5", "3.5", "3.5", "3.5"}, {"5.1", "5.1", "5.1", "5.1"}},
    {"DezimaleGrenzenHaemoglobin", {{"13,4", "  13,5 - 17,5"}, {"12,0", "  13,5 - 17,5"}, {"15,0", "  13,5 - 17,5"}},
     {"13.5", "13.5", "13.5"}, {"17.5", "17.5", "17.5"}},
    {"NegativeUntergrenze", {{"1,5", "  -2 - +3"}, {"-3,1", "  -2 - +3"}, {"-1", "  -2 bis +3"}, {"4", "  -2 - +3"}},
     {"-2", "-2", "-2", "-2"}, {"3", "3", "3", "3"}},
    {"NegativeBeideGrenzen", {{"-3", "  -5 - -1"}, {"-6", "  -5 - -1"}}, {"-5", "-5"}, {"-1", "-1"}},
    {"NegativOhnePlus", {{"7", "  -5 - 5"}, {"-4", "  -5 - 5"}}, {"-5", "-5"}, {"5", "5"}},
    {"MehrstelligNegativ", {{"-5", "  -10 - +10"}, {"-10,5", "  -10 - +10"}, {"-2,4", "  -2,5 - 3"}},
     {"-10", "-10", "-2.5"}, {"10", "10", "3"}},
    {"WechselndeBereiche", {{"15,5", "  12 - 16"}, {"15,5", "  11 - 15"}, {"11,5", "  11 - 15"}, {"11,5", "  12 - 16"}},
     {"12", "11", "11", "12"}, {"16", "15", "15", "16"}},
    {"WechselndeFormen", {{"4", "  < 5"}, {"4", "  > 4,5"}, {"4", "  3 - 6"}}, {"0", "4.5", "3"}, {"5", "Achse", "6"}},
    {"EinWert", {{"14,0", "  12 - 16"}}, {"12", "12"}, {"16", "16"}},
};

INSTANTIATE_TEST_SUITE_P(Verlauf, Baender, ::testing::ValuesIn(kBandfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the measured points carry labels: the script writes the values of the first
// dataset, whatever they equal, and nothing of the bands.
TEST(Verlaufsdiagramm, NurMesspunkteBeschriftet) {
    QList<VerlaufsMeldung> meldungen;
    const VerlaufsDiagramm d = ErzeugeVerlaufsdiagramm(
        {zeile("01_02_2016", "12,0", "13,5 - 17,5"), zeile("01_05_2016", "20", "13,5 - 17,5")}, {}, meldungen);
    const QString kopf = d.Kopfzeilen.join(u'\n');
    EXPECT_TRUE(kopf.contains("[context.data.datasets[0]].forEach(function (dataset)"));
    EXPECT_FALSE(kopf.contains("if (dataset.data[i]=="));
}

// bereich is the range as the note quotes it, without the row's leading blanks: "  < 1:80" is
// quoted as "< 1:80".
struct Ohnebandfall {
    const char* name;
    QStringList zeilen;
    QString bereich; // named in the note
};

void PrintTo(const Ohnebandfall& f, std::ostream* os) {
    *os << f.name;
}

class OhneBand : public ::testing::TestWithParam<Ohnebandfall> {};

// Numbers against a range that gives no band: the values are drawn, no band, a note why;
// no developer's message and no runtime error.
TEST_P(OhneBand, WerteOhneBaenderMitHinweis) {
    const Ohnebandfall& f = GetParam();
    QList<VerlaufsMeldung> meldungen;
    const VerlaufsDiagramm d = ErzeugeVerlaufsdiagramm(f.zeilen, {}, meldungen);
    EXPECT_TRUE(meldungen.isEmpty());
    ASSERT_TRUE(d.Erzeugt);
    EXPECT_TRUE(d.Grund.isEmpty());
    EXPECT_EQ(d.OhneBandHinweis, u"Ohne Referenzbereich gezeichnet: Der Referenzbereich „"_qs + f.bereich +
                                     u"“ lässt sich nicht als Band darstellen."_qs);
    for (const QString& reihe : {d.Hoch, d.Nieder, d.RotNieder, d.RotUnten, d.RotOben})
        EXPECT_TRUE(reihe.isEmpty()) << reihe.toStdString();
    const QString seite = (d.Kopfzeilen + d.Konfigurationszeilen).join(u'\n');
    // Each of the five band datasets is still written, with empty data.
    EXPECT_EQ(seite.count("data: [] , },"), 5);
    // The note is appended as the last configuration line, after a line-break tag.
    EXPECT_TRUE(d.Konfigurationszeilen.last().startsWith("<br>Ohne Referenzbereich gezeichnet: "));
    // Without a band, the axis still spans every value.
    for (const QString& z : f.zeilen) {
        const qint64 v = *dezimalzahl::skaliert(ZerlegeVerlaufseintrag(z).Messwert);
        EXPECT_LE(skriptwert(d.Unten), v);
        EXPECT_GE(skriptwert(d.Oben), v);
    }
}

// In NurEineZahl the first row has a usable range, yet the lone number "16" of the second row
// leaves the whole chart without bands. OhneBereich quotes its blank range as empty.
const Ohnebandfall kOhnebandfaelle[] = {
    {"ObergrenzeKeineZahl", {zeile("01_02_2016", "14", "12-abc")}, "12-abc"},
    {"UntergrenzeKeineZahl", {zeile("01_02_2016", "14", "abc-16")}, "abc-16"},
    {"KommaUntergrenzeKeineZahl", {zeile("01_02_2016", "14", "x-1,0")}, "x-1,0"},
    {"KommaObergrenzeKeineZahl", {zeile("01_02_2016", "14", "1,0-x")}, "1,0-x"},
    {"Qualitativ", {zeile("01_02_2016", "1", "negativ"), zeile("01_05_2016", "-1", "negativ")}, "negativ"},
    {"NurUntergrenzeKeineZahl", {zeile("01_02_2016", "14", "> abc")}, "> abc"},
    {"Titerbereich", {zeile("01_02_2016", "40", "  < 1:80"), zeile("01_05_2016", "200", "  < 1:80")}, "< 1:80"},
    {"OhneBereich", {zeile("01_02_2016", "14", ""), zeile("01_05_2016", "15", "  ")}, ""},
    {"NurEineZahl", {zeile("01_02_2016", "14", "  12-16"), zeile("01_05_2016", "15", "  16")}, "16"},
    // The rule compares no value without a minus sign with such a range; a band would contradict it.
    {"NegativeWerte", {zeile("01_02_2016", "-12", "  < 5")}, "< 5"},
};

INSTANTIATE_TEST_SUITE_P(Verlauf, OhneBand, ::testing::ValuesIn(kOhnebandfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Values that are no numbers give no chart, and the reason in the user's words; an
// unreadable date is still a runtime error.
TEST(Verlaufsdiagramm, WerteOhneZahlGebenKeinDiagramm) {
    QList<VerlaufsMeldung> meldungen;
    const VerlaufsDiagramm d = ErzeugeVerlaufsdiagramm(
        {zeile("01_02_2016", "1:80", "1:80", "ANA", ""), zeile("01_05_2016", "1:40", "1:80", "ANA", "")}, {},
        meldungen);
    // Values like "1:80" stop the chart without any runtime message; Grund names the test and the
    // first such value.
    EXPECT_FALSE(d.Erzeugt);
    EXPECT_TRUE(d.Kopfzeilen.isEmpty());
    EXPECT_TRUE(d.Konfigurationszeilen.isEmpty());
    EXPECT_EQ(d.Grund, u"Für „ANA“ kann kein Verlaufsdiagramm gezeichnet werden: Die Werte sind keine Zahlen (zum "
                       u"Beispiel „1:80“) und lassen sich nicht als Linie zeichnen."_qs);
    EXPECT_TRUE(meldungen.isEmpty());
    // The date is read from the file-name part and reported with "_" shown as ".". Because "xx"
    // cannot be read, the call must throw VeltaroFehler, and FAIL catches the case where it
    // returns instead.
    try {
        ErzeugeVerlaufsdiagramm({zeile("xx_02_2016", "14", "12-16"), zeile("01_05_2016", "15", "12-16")}, {},
                                meldungen);
        FAIL();
    } catch (const VeltaroFehler& e) {
        EXPECT_EQ(e.meldung(), u"'xx.02.2016' ist kein gültiges Datum"_qs);
    }
}

// Numbers far beyond any lab value (a mistyped exponent) are held at the ends of the
// range; the axis arithmetic must neither overflow nor fail.
TEST(Verlaufsdiagramm, RiesigeZahlenGebenEinDiagramm) {
    QList<VerlaufsMeldung> meldungen;
    const VerlaufsDiagramm d = ErzeugeVerlaufsdiagramm({zeile("01_01_2017", "-1e30", "  1 - 2"),
                                                        zeile("02_01_2017", "5", "  > 1e30"),
                                                        zeile("03_01_2017", "1e30", "  1 - 1e30")},
                                                       VerlaufsEinstellungen{}, meldungen);
    EXPECT_EQ(meldungen, QList<VerlaufsMeldung>{});
    ASSERT_TRUE(d.Erzeugt);
    EXPECT_EQ(d.Oben, "922337203685477.5807");
    EXPECT_EQ(d.Unten, "-922337203685477.5807");
    // The first row's top of 2 stays. The second row's open top and the third row's 1e30 both end
    // at the largest value, as do the axis top and every red top; the axis bottom is its negative.
    EXPECT_EQ(d.Hoch, "2,922337203685477.5807,922337203685477.5807");
    EXPECT_EQ(d.RotOben, "922337203685477.5807,922337203685477.5807,922337203685477.5807");
}

TEST(Kurvenfarbe, WindowsFarbeAlsCss) {
    // The number is read as a Windows colour with red in the lowest byte: 8421376 is 0x808000,
    // that is blue 0x80, green 0x80 and red 0, giving #008080.
    EXPECT_EQ(KurvenfarbeAlsCss(255), "#FF0000");
    EXPECT_EQ(KurvenfarbeAlsCss(65535), "#FFFF00");
    EXPECT_EQ(KurvenfarbeAlsCss(8421376), "#008080");
    EXPECT_EQ(KurvenfarbeAlsCss(12632256), "#C0C0C0");
    // A value with the top bit set is looked up by its low part through the given function. Here 5
    // yields 0x123456, whose lowest byte 0x56 becomes the red part.
    EXPECT_EQ(KurvenfarbeAlsCss(0x80000005u, [](quint32 index) { return index == 5 ? 0x123456u : 0u; }),
              "#563412");
}

} // namespace
