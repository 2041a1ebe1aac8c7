#include "chart/Verlaufsdiagramm.h"
#include "common/Testhilfen.h"
#include "platform/Fehler.h"

#include <gtest/gtest.h>

namespace {

using Art = VerlaufsMeldung::Art;

// A catalogue line of the user Nutzer; `datum` as in the file name ("01_02_2016").
QString zeile(const QString& datum, const QString& wert, const QString& bereich,
              const QString& untersuchung = u"Hämoglobin"_qs, const QString& einheit = u"g/dl"_qs) {
    return QStringLiteral("Nutzer_") + datum + u'\t' + untersuchung + QStringLiteral("\tWert=") + wert +
           QStringLiteral("\tEinheit=") + einheit + QStringLiteral("\tRef.=") + bereich;
}

struct Achsenfall {
    const char* name;
    QStringList zeilen;
    bool neuestesLinks;
    QString beschriftungen, werte, hoch, nieder, rotNieder, rotUnten, rotOben, unten, oben;
};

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
    EXPECT_TRUE(
        seite.contains(QStringLiteral("min: ") + f.unten + QStringLiteral(",  max: ") + f.oben + u' '));
    for (const QString& reihe : {f.rotNieder, f.hoch, f.nieder, f.rotUnten, f.rotOben})
        EXPECT_TRUE(seite.contains(QStringLiteral("data: [") + reihe + QStringLiteral("] , },")));
}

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
    {"NurUntergrenzeMitObergrenzeAusTabelle",
     {zeile("01_02_2016", "75", "> 60"), zeile("01_05_2016", "80", "> 60")},
     false,
     "'01.02.2016','01.05.2016',",
     "75,80,",
     "90,90",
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
     "3,3",
     "2,2",
     "2,2",
     "0,0",
     "6,6,",
     "0",
     "6"},
    // The row runs the band step for the bound and again as a comma range; the
    // surplus items of the band series are dropped.
    {"NurUntergrenzeMitKomma",
     {zeile("01_02_2016", "5,0", "> 4,5"), zeile("01_05_2016", "6,0", "> 4,5")},
     false,
     "'01.02.2016','01.05.2016',",
     "5.0,6.0,",
     "6,6",
     "4.5,4.5",
     "4,4",
     "0,0,0,0",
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
     "0,0",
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
    // The first row in date order sets the red top; the axis comes down by 40, then 10.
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
     "30"},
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
     "30"},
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

INSTANTIATE_TEST_SUITE_P(Verlauf, Achsen, ::testing::ValuesIn(kAchsenfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Verlaufsdiagramm, TitelUndBereichslisteBeiUnterschiedlichenBereichen) {
    QList<VerlaufsMeldung> meldungen;
    const VerlaufsDiagramm d =
        ErzeugeVerlaufsdiagramm({zeile("01_02_2016", "14,0", "12-16"), zeile("01_05_2016", "13", "11-15"),
                                 zeile("01_09_2016", "14", "12-16")},
                                {}, meldungen);
    EXPECT_EQ(d.Titel, u" (Enthält unterschiedliche Referenzbereiche!)"_qs);
    EXPECT_EQ(d.Konfigurationszeilen.last(), u"Hämoglobin Referenzbereiche: 12-16 und \r\n11-15 "_qs);
    EXPECT_TRUE(d.UnterschiedlicheBereiche);
}

TEST(Verlaufsdiagramm, WeiteresDiagrammOhneKonfigurationsanfang) {
    QList<VerlaufsMeldung> meldungen;
    VerlaufsEinstellungen e;
    e.Diagrammzaehler = 1;
    const VerlaufsDiagramm d = ErzeugeVerlaufsdiagramm({zeile("01_02_2016", "14,0", "12-16")}, e, meldungen);
    EXPECT_TRUE(d.Konfigurationszeilen.first().startsWith(QStringLiteral("labels:  [")));
}

struct Fehlerfall {
    const char* name;
    QStringList zeilen;
    QList<VerlaufsMeldung> meldungen;
    QString fehler; // empty: no error, and no chart part
};

void PrintTo(const Fehlerfall& f, std::ostream* os) {
    *os << f.name;
}

class Fehler : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(Fehler, MeldungenInReihenfolgeDannLaufzeitfehler) {
    const Fehlerfall& f = GetParam();
    QList<VerlaufsMeldung> meldungen;
    QString fehler;
    VerlaufsDiagramm d;
    try {
        d = ErzeugeVerlaufsdiagramm(f.zeilen, {}, meldungen);
    } catch (const VeltaroFehler& e) {
        fehler = e.meldung();
    }
    EXPECT_EQ(fehler, f.fehler);
    EXPECT_EQ(meldungen, f.meldungen);
    if (f.fehler.isEmpty()) {
        EXPECT_FALSE(d.Erzeugt);
        EXPECT_TRUE(d.Kopfzeilen.isEmpty());
        EXPECT_TRUE(d.Konfigurationszeilen.isEmpty());
    }
}

const QString kFalsch = QStringLiteral(" Falsche Eingabe im Referenzbereich: ");

const Fehlerfall kFehlerfaelle[] = {
    {"StrichBereichObergrenze",
     {zeile("01_02_2016", "14", "12-abc")},
     {{Art::Information, "(5_)" + kFalsch + "abc"}},
     u"'abc' ist kein gültiger Gleitkommawert"_qs},
    {"StrichBereichUntergrenze",
     {zeile("01_02_2016", "14", "abc-16")},
     {{Art::Information, "(4_)" + kFalsch + "abc"}},
     u"'abc' ist kein gültiger Gleitkommawert"_qs},
    {"KommaBereichUntergrenze",
     {zeile("01_02_2016", "14", "x-1,0")},
     {{Art::Information, "(2_)" + kFalsch + "x"}},
     u"'x' ist kein gültiger Gleitkommawert"_qs},
    {"KommaBereichObergrenze",
     {zeile("01_02_2016", "14", "1,0-x")},
     {{Art::Information, "(3_)" + kFalsch + "x"}},
     u"'x' ist kein gültiger Gleitkommawert"_qs},
    {"EinfacherBereichOhneZahl",
     {zeile("01_02_2016", "1", "negativ")},
     {{Art::Information, "(7_)" + kFalsch}, {Art::Information, "(8_)" + kFalsch}},
     u"'' ist kein gültiger Gleitkommawert"_qs},
    {"UntergrenzeKeineZahl",
     {zeile("01_02_2016", "14", "> abc")},
     {},
     u"'abc' ist kein gültiger Gleitkommawert"_qs},
    {"MesswertKeineZahl",
     {zeile("01_02_2016", "?", "12-16")},
     {},
     u"'?' ist kein gültiger Gleitkommawert"_qs},
    {"TiterwertKeineZahl",
     {zeile("01_02_2016", "1:80", "1:80")},
     {},
     u"'1:80' ist kein gültiger Gleitkommawert"_qs},
    {"DatumUnlesbar",
     {zeile("xx_02_2016", "14", "12-16"), zeile("01_05_2016", "15", "12-16")},
     {},
     u"'xx.02.2016' ist kein gültiges Datum"_qs},
    {"NegativeUntergrenze", {zeile("01_02_2016", "1", "-2-5")}, {{Art::Hinweis, "isMinusYMin"}}, {}},
    {"NegativPositiv", {zeile("01_02_2016", "-1", "negativ")}, {{Art::Hinweis, "isNegativ_positiv"}}, {}},
};

INSTANTIATE_TEST_SUITE_P(Verlauf, Fehler, ::testing::ValuesIn(kFehlerfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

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
    EXPECT_EQ(d.Unten, "0");
    EXPECT_EQ(d.Hoch, "2,2,922337203685477.5807");
    EXPECT_EQ(d.RotOben, "922337203685477.5807,922337203685477.5807,922337203685477.5807");
}

TEST(Kurvenfarbe, WindowsFarbeAlsCss) {
    EXPECT_EQ(KurvenfarbeAlsCss(255), "#FF0000");
    EXPECT_EQ(KurvenfarbeAlsCss(65535), "#FFFF00");
    EXPECT_EQ(KurvenfarbeAlsCss(8421376), "#008080");
    EXPECT_EQ(KurvenfarbeAlsCss(12632256), "#C0C0C0");
    EXPECT_EQ(KurvenfarbeAlsCss(0x80000005u, [](quint32 index) { return index == 5 ? 0x123456u : 0u; }),
              "#563412");
}

} // namespace
