#include "chart/Verlaufskatalog.h"
#include "common/Testhilfen.h"
#include "document/Referenzbereich.h"
#include "platform/Fehler.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using testhilfen::schreib;
using testhilfen::w1252;

namespace {

QByteArray tabelle(const QString& zeilen) {
    return w1252(QStringLiteral("[Personendaten]\r\nBenutzerName=Nutzer\r\n \r\n") + zeilen);
}

class Katalog : public ::testing::Test {
protected:
    void SetUp() override {
        ordner = dir.filePath("Veltaro-Nutzer");
        schreib(ordner + "/2016/Nutzer_01_02_2016.tab",
                tabelle(u"Hämoglobin  Wert=14,0  Einheit=g/dl  Ref.=  12 - 16\r\n"
                        u"Eisen  Wert=200  Einheit=µg/dl  Ref.=  60 - 160\r\n"
                        u"Leukozyten  Wert=5  Einheit=/nl  Ref.=  x - 10\r\n"
                        u"CRP  Wert=0  Einheit=mg/l  Ref.=  < 5\r\n"_qs));
        schreib(ordner + "/2016/Nutzer_01_05_2016.tab",
                tabelle(u"Hämoglobin  Wert=17  Einheit=g/dl  Ref.=  12 - 16\r\n"
                        u"Eisenbindungskapazität  Wert=300  Einheit=µg/dl  Ref.=  250 - 450\r\n"
                        u"Urin  Wert=positiv  Einheit=  Ref.=  < 5\r\n"
                        u"HDL  Wert=50  Einheit=mg/dl  Ref.=  > 40\r\n"_qs));
        schreib(ordner + "/2017/Nutzer_01_09_2017.tab",
                tabelle(u"Hämoglobin  Wert=15,5  Einheit=g/dl  Ref.=  12 - 16\r\n"
                        u"Eisen  Wert=100  Einheit=µg/dl  Ref.=  60 - 160\r\n"_qs));
        // Not in the main window's list: not read.
        schreib(ordner + "/2018/Nutzer_01_01_2018.tab",
                tabelle(u"Hämoglobin  Wert=20  Einheit=g/dl  Ref.=  12 - 16\r\n"_qs));
    }
    QTemporaryDir dir;
    QString ordner;
};

TEST_F(Katalog, JederJahresordnerEinmalInReihenfolgeSeinesErstenEintrags) {
    const QStringList dateien =
        KatalogDateien({"../2017/Nutzer_01_09_2017.tab", "../2016/Nutzer_01_02_2016.tab",
                        "../2016/Nutzer_01_05_2016.tab", "../2017/Nutzer_01_09_2017.tab"},
                       ordner);
    EXPECT_EQ(dateien,
              (QStringList{ordner + "/2017/Nutzer_01_09_2017.tab", ordner + "/2016/Nutzer_01_02_2016.tab",
                           ordner + "/2016/Nutzer_01_05_2016.tab"}));
}

TEST_F(Katalog, ListenZeilenUndMeldungen) {
    const QStringList dateien = KatalogDateien(
        {"../2016/Nutzer_01_02_2016.tab", "../2016/Nutzer_01_05_2016.tab", "../2017/Nutzer_01_09_2017.tab"},
        ordner);
    SammelnderMelder melder;
    const TVerlaufsKatalog k = ErstelleVerlaufskatalog(dateien, "Nutzer", &melder);

    EXPECT_EQ(k.Untersuchungen, (QStringList{"Eisen", u"Eisenbindungskapazität"_qs, u"Hämoglobin"_qs, "HDL",
                                             "Leukozyten", "Urin"}));
    EXPECT_EQ(k.AuffaelligeUntersuchungen, (QStringList{"Eisen", u"Hämoglobin"_qs}));
    EXPECT_EQ(k.AlleWerte.size(), 9); // the value 0 is not counted
    EXPECT_EQ(k.AlleWerte[0],
              u"Nutzer_01_02_2016\tHämoglobin\tWert=14,0\tEinheit=g/dl\tRef.=  12 - 16"_qs);

    // Out-of-range lines of pass 1, then per such test its in-range lines.
    EXPECT_EQ(k.AuffaelligeZeilen.Eintraege(),
              (QStringList{
                  u"Nutzer_01_02_2016\tEisen\tWert=200\tEinheit=µg/dl\tRef.=  60 - 160"_qs,
                  u"Nutzer_01_05_2016\tHämoglobin\tWert=17\tEinheit=g/dl\tRef.=  12 - 16"_qs,
                  u"Nutzer_01_09_2017\tEisen\tWert=100\tEinheit=µg/dl\tRef.=  60 - 160"_qs,
                  u"Nutzer_01_02_2016\tHämoglobin\tWert=14,0\tEinheit=g/dl\tRef.=  12 - 16"_qs,
                  u"Nutzer_01_09_2017\tHämoglobin\tWert=15,5\tEinheit=g/dl\tRef.=  12 - 16"_qs}));

    // Every row is judged in pass 1 and again once per out-of-range test.
    const QStringList einmal{"(12) Falsche Eingabe im Referenzbereich: x ",
                             "(11) Falsche Eingabe beim Messwert: positiv"};
    EXPECT_EQ(melder.meldungen, einmal + einmal + einmal);

    // Choosing Hämoglobin in the left list: all three values, in line order.
    EXPECT_EQ(ZeilenDerUntersuchung(k.AuffaelligeZeilen, u"Hämoglobin"_qs),
              (QStringList{u"Nutzer_01_02_2016\tHämoglobin\tWert=14,0\tEinheit=g/dl\tRef.=  12 - 16"_qs,
                           u"Nutzer_01_05_2016\tHämoglobin\tWert=17\tEinheit=g/dl\tRef.=  12 - 16"_qs,
                           u"Nutzer_01_09_2017\tHämoglobin\tWert=15,5\tEinheit=g/dl\tRef.=  12 - 16"_qs}));
    // A name contained in another's collects only its own lines.
    EXPECT_EQ(ZeilenDerUntersuchung(k.AlleWerte, "Eisen"),
              (QStringList{u"Nutzer_01_02_2016\tEisen\tWert=200\tEinheit=µg/dl\tRef.=  60 - 160"_qs,
                           u"Nutzer_01_09_2017\tEisen\tWert=100\tEinheit=µg/dl\tRef.=  60 - 160"_qs}));
}

// A line belongs to the chosen test when its test name is the chosen name; the info mark
// "*" counts on neither side.
TEST(Untersuchung, ZeileGehoertNurZurGleichnamigenUntersuchung) {
    const auto z = [](const QString& name, const QString& einheit = "%", const QString& bereich = "  1 - 2") {
        return Verlaufseintrag(u"Nutzer_01_02_2016", name, u"3", einheit, bereich);
    };
    struct Fall {
        QString zeile, gewaehlt;
        bool gehoert;
    };
    const Fall faelle[] = {
        {z("Transferrin"), "Transferrin", true},
        {z(u"Transferrinsättigung"_qs), "Transferrin", false},
        {z("Eisen"), "Eisen", true},
        {z(u"Eisenbindungskapazität"_qs), "Eisen", false},
        {z("*Ferritin"), "Ferritin", true},
        {z("Ferritin"), "*Ferritin", true},
        {z("*Ferritin"), "*Ferritin", true},
        {z("Ferritin"), "ferritin", false},
        {z("Natrium", "Kalium"), "Kalium", false}, // the name elsewhere in the line
        {z("Natrium", "mmol/l", "Kalium"), "Kalium", false},
        {z("Kalium"), "*", false},
        {"ohne Tabulator Kalium", "Kalium", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(GehoertZurUntersuchung(f.zeile, f.gewaehlt), f.gehoert)
            << f.zeile.toStdString() << " / " << f.gewaehlt.toStdString();
}

// Both spellings of a test in the lists chart its values together, from either list.
TEST_F(Katalog, InfomarkeZaehltNichtBeimSammeln) {
    schreib(ordner + "/2017/Nutzer_01_10_2017.tab",
            tabelle(u"*Ferritin  Wert=20  Einheit=ng/ml  Ref.=  30 - 400\r\n"_qs));
    schreib(ordner + "/2017/Nutzer_01_11_2017.tab",
            tabelle(u"Ferritin  Wert=50  Einheit=ng/ml  Ref.=  30 - 400\r\n"_qs));
    const TVerlaufsKatalog k =
        ErstelleVerlaufskatalog({ordner + "/2017/Nutzer_01_10_2017.tab", ordner + "/2017/Nutzer_01_11_2017.tab"},
                                "Nutzer");
    EXPECT_EQ(k.AuffaelligeUntersuchungen, QStringList{"*Ferritin"});
    const QStringList beide{u"Nutzer_01_10_2017\t*Ferritin\tWert=20\tEinheit=ng/ml\tRef.=  30 - 400"_qs,
                            u"Nutzer_01_11_2017\tFerritin\tWert=50\tEinheit=ng/ml\tRef.=  30 - 400"_qs};
    EXPECT_EQ(ZeilenDerUntersuchung(k.AuffaelligeZeilen, "*Ferritin"), beide);
    EXPECT_EQ(ZeilenDerUntersuchung(k.AlleWerte, "Ferritin"), beide);
}

TEST_F(Katalog, UnlesbareDateiBeendetDenAufbau) {
    const QString fehlt = ordner + "/2016/Nutzer_09_09_2016.tab";
    try {
        ErstelleVerlaufskatalog({fehlt}, "Nutzer");
        FAIL();
    } catch (const VeltaroFehler& e) {
        EXPECT_EQ(e.meldung(), u"Datei "_qs + fehlt + u" kann nicht geöffnet werden"_qs);
    }
}

// Many files are read side by side; the catalogue must still follow the files' order,
// repeat the messages of a range seen before, and read a tab inside a field as a blank.
TEST_F(Katalog, VieleDateienInDerReihenfolgeDerListe) {
    QStringList dateien;
    for (int i = 0; i < 40; ++i) {
        dateien << ordner + QStringLiteral("/2015/Nutzer_%1_01_2015.tab").arg(i + 1, 2, 10, QChar(u'0'));
        schreib(dateien.back(), tabelle(u"Leukozyten  Wert=5  Einheit=/nl  Ref.=  x - 10\r\n"
                                        u"Hämo\tglobin  Wert=%1  Einheit=g/dl  Ref.=  12 - 16\r\n"_qs.arg(i)));
    }
    // The one in the middle cannot be read: everything before it has been reported.
    const QString fehlt = ordner + "/2015/Nutzer_99_01_2015.tab";
    SammelnderMelder bisZumFehler;
    EXPECT_THROW(ErstelleVerlaufskatalog(dateien.mid(0, 20) + QStringList{fehlt} + dateien.mid(20), "Nutzer",
                                         &bisZumFehler),
                 VeltaroFehler);
    EXPECT_EQ(bisZumFehler.meldungen.size(), 20);

    SammelnderMelder melder;
    const TVerlaufsKatalog k = ErstelleVerlaufskatalog(dateien, "Nutzer", &melder);
    EXPECT_EQ(k.Untersuchungen, (QStringList{u"Hämo globin"_qs, "Leukozyten"}));
    ASSERT_EQ(k.AlleWerte.size(), 79); // the value 0 is not counted
    EXPECT_EQ(k.AlleWerte[0], u"Nutzer_01_01_2015\tLeukozyten\tWert=5\tEinheit=/nl\tRef.=  x - 10"_qs);
    EXPECT_EQ(k.AlleWerte[2], u"Nutzer_02_01_2015\tHämo globin\tWert=1\tEinheit=g/dl\tRef.=  12 - 16"_qs);
    for (int i = 1; i < 40; ++i)
        EXPECT_TRUE(k.AlleWerte[2 * i].contains(u"Wert=%1\t"_qs.arg(i))) << i;

    // Out-of-range values in file order, then the in-range ones of the same test.
    QStringList werte;
    for (const QString& zeile : k.AuffaelligeZeilen.Eintraege())
        werte << zeile.section(u'\t', 2, 2).mid(5);
    QStringList erwartet;
    for (int i = 1; i < 40; ++i)
        if (i < 12 || i > 16) erwartet << QString::number(i);
    for (int i = 12; i <= 16; ++i)
        erwartet << QString::number(i);
    EXPECT_EQ(werte, erwartet);

    // Once per row in pass 1, and once more per row for the one out-of-range test.
    EXPECT_EQ(melder.meldungen, QStringList(80, "(12) Falsche Eingabe im Referenzbereich: x "));
}

// Files whose line ends a tool converted to LF, or that were written by another program
// in UTF-8, give every row to the chart, an out-of-range value included.
TEST_F(Katalog, LfUndUtf8DateienLiefernJedeZeile) {
    schreib(ordner + "/2019/Nutzer_01_03_2019.tab",
            "[Personendaten]\nBenutzerName=Nutzer\n \nKalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1\n"
            "Glucose  Wert=150  Einheit=mg/dl  Ref.=  70 - 100\n");
    schreib(ordner + "/2019/Nutzer_01_04_2019.tab",
            u"[Personendaten]\r\nBenutzerName=Nutzer\r\n \r\nHämoglobin  Wert=18  Einheit=g/dl  Ref.=  12 - 16\r\n"_qs
                .toUtf8());
    const TVerlaufsKatalog k = ErstelleVerlaufskatalog(
        KatalogDateien({"../2019/Nutzer_01_03_2019.tab", "../2019/Nutzer_01_04_2019.tab"}, ordner), "Nutzer");
    EXPECT_EQ(k.Untersuchungen, (QStringList{"Glucose", u"Hämoglobin"_qs, "Kalium"}));
    EXPECT_EQ(k.AuffaelligeUntersuchungen, (QStringList{"Glucose", u"Hämoglobin"_qs}));
}

TEST(Jahresordner, JahreDerGewaehltenZeilen) {
    const QString rest = QStringLiteral("\tEisen\tWert=1\tEinheit=\tRef.=");
    EXPECT_EQ(ErstelleJahresordnerstr({"Nutzer_01_02_2016" + rest}).Text, "2016");
    const Jahresordner j = ErstelleJahresordnerstr({"Nutzer_01_02_2018" + rest, "Nutzer_01_02_2015" + rest,
                                                    "Nutzer_03_04_2016" + rest, "Nutzer_01_02_2016" + rest});
    EXPECT_EQ(j.Text, "2015 bis 2016 bis 2018");
    EXPECT_EQ(j.Jahre, (QStringList{"2015", "2016", "2018"}));
}

TEST(MarkierteUntersuchung, TestnameVorDemGleichheitszeichen) {
    EXPECT_EQ(MarkierteUntersuchung(u"Hämoglobin\t=\t14,2\tg/dl\tRef.=12 - 16 "_qs), u"Hämoglobin"_qs);
    EXPECT_EQ(MarkierteUntersuchung(u"Quotient A=B\t=\t1\t\tRef.=1 - 2 "_qs), u"Quotient A=B"_qs);
}

} // namespace

namespace {

// The examination date of a catalogue line, also for user names that hold a "_".
TEST(Quelldatum, AuchBeiUnterstrichImNamen) {
    const std::pair<const char*, std::optional<QString>> faelle[] = {
        {"Anna_08_02_2017\tHb\tWert=1", QStringLiteral("08_02_2017")},
        {"Anna_Maria_08_02_2017\tHb\tWert=1", QStringLiteral("08_02_2017")},
        {"_x_08_02_2017\tHb", QStringLiteral("08_02_2017")},
        {"Befund\tHb", std::nullopt},
        {"X_abc\tHb", QStringLiteral("abc")},
    };
    for (const auto& [zeile, teil] : faelle) EXPECT_EQ(DatumsteilDerQuelle(QString::fromUtf8(zeile)), teil) << zeile;
    EXPECT_EQ(DatumsSchluessel("Anna_Maria_08_02_2017\tHb\tWert=1"), QDate(2017, 2, 8));
}

} // namespace
