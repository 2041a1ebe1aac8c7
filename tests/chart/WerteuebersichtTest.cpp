/*
 * Checks the value overview built from a user's saved result tables. Each parameterised case
 * writes Windows-1252 table files into a temporary user folder and passes their paths and the
 * column order to ErstelleWerteuebersicht. It then compares the result, rendered by alsText, with
 * the expected lines and the list of files that could not be read. Further tests pin the
 * case-insensitive search match, the ordering of measured values and the escaping of CSV fields.
 */
#include "chart/Werteuebersicht.h"
#include "common/Testhilfen.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using testhilfen::schreib;
using testhilfen::w1252;

namespace {

// Puts the same header section, with user name and a line holding only a space, before every
// case's rows, so cases list only their value rows; the whole text is encoded so umlauts and µ
// become single Windows-1252 bytes.
QByteArray tabelle(const QString& zeilen) {
    return w1252(QStringLiteral("[Personendaten]\r\nBenutzerName=Nutzer\r\n \r\n") + zeilen);
}

// The overview as the user reads it: the column dates, then one line per test: name,
// "(i)" for the info mark, unit and range of the newest value, then every column's
// value ("-" for none) with "!" when out of range, "?" when not judgeable, "~" when the
// unit differs from the newest one.
QStringList alsText(const TWerteuebersicht& u) {
    QStringList spalten;
    for (const TUebersichtsSpalte& s : u.Spalten)
        spalten << s.Beschriftung;
    QStringList text{spalten.join(" | ")};
    for (const TUebersichtsZeile& z : u.Zeilen) {
        QStringList werte;
        for (int s = 0; s < u.Spalten.size(); ++s) {
            // WertIn gives null for a column in which this test has no value; that column prints
            // "-".
            const TUebersichtsWert* w = z.WertIn(s);
            if (!w) {
                werte << "-";
                continue;
            }
            QString wert = w->Messwert.toString();
            if (w->Bewertung == TBewertung::Ausserhalb) wert += "!";
            if (w->Bewertung == TBewertung::NichtBewertbar) wert += "?";
            // Marks can stack on one value: the "5,5~" of the second case is an in-range value
            // whose unit mmol/l differs from the newest mg/dl.
            if (z.AndereEinheit(*w)) wert += "~";
            werte << wert;
        }
        // Unit and range come from the row's newest value, not the newest column: Zink has nothing
        // in 2017 but still shows its 2016 unit µg/dl and range.
        text << z.Name + (z.Infomarke ? " (i)" : "") + " [" + z.NeuesterWert().Einheit.toString() + " | " +
                    z.NeuesterWert().Referenzbereich.toString() + "]: " + werte.join(" ; ");
    }
    return text;
}

// One parameterised case, named for googletest's display and the failure output through PrintTo
// below.
struct Fall {
    const char* name;
    // File (relative to the user's folder) and its rows; rows "FEHLT": no such file.
    std::vector<std::pair<QString, QString>> dateien;
    // With true the expected header lists the newest date first, with false the oldest first.
    bool neuestesLinks;
    // The header line, then one line per test; the expected rows are sorted by name with Ä between
    // A and F.
    QStringList erwartet;
    QStringList nichtLesbar; // relative
};

// Lets googletest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const Fall& fall, std::ostream* os) { *os << fall.name; }

class Uebersicht : public ::testing::TestWithParam<Fall> {};

TEST_P(Uebersicht, ZeigtJedeUntersuchungUeberJedesDatum) {
    const Fall& fall = GetParam();
    // Every run gets its own temporary directory, removed with its files when dir goes out of
    // scope.
    QTemporaryDir dir;
    // The user folder is created only as a side effect of schreib, whose mkpath makes each year
    // subfolder.
    const QString ordner = dir.filePath("Veltaro-Nutzer/");
    QStringList dateien, nichtLesbar;
    for (const auto& [datei, zeilen] : fall.dateien) {
        // A FEHLT file is still passed in but never written, so the overview meets a path that
        // does not exist.
        if (zeilen != "FEHLT") schreib(ordner + datei, tabelle(zeilen));
        dateien << ordner + datei;
    }
    // NichtLesbar holds full paths, so the relative names of the case get the same folder prefix.
    for (const QString& datei : fall.nichtLesbar)
        nichtLesbar << ordner + datei;
    const TWerteuebersicht u = ErstelleWerteuebersicht(dateien, fall.neuestesLinks);
    EXPECT_EQ(alsText(u), fall.erwartet);
    EXPECT_EQ(u.NichtLesbar, nichtLesbar);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Uebersicht,
    ::testing::Values(
        Fall{"ZweiSchreibweisenEinerUntersuchung",
             {{"2016/Nutzer_01_02_2016.tab", u"*Ferritin  Wert=20  Einheit=ng/ml  Ref.=  30 - 400\r\n"
                                             u"Zink  Wert=90  Einheit=µg/dl  Ref.=  70 - 120\r\n"_qs},
              {"2017/Nutzer_01_09_2017.tab", u"Ferritin  Wert=50  Einheit=ng/ml  Ref.=  30 - 400\r\n"
                                             u"Äpfelsäure  Wert=1  Einheit=mg/l  Ref.=  < 2\r\n"
                                             u"Albumin  Wert=40  Einheit=g/l  Ref.=  35 - 52\r\n"_qs}},
             true,
             {"01.09.2017 | 01.02.2016", "Albumin [g/l | 35 - 52]: 40 ; -",
              u"Äpfelsäure [mg/l | < 2]: 1 ; -"_qs, "Ferritin (i) [ng/ml | 30 - 400]: 50 ; 20!",
              u"Zink [µg/dl | 70 - 120]: - ; 90"_qs},
             {}},
        Fall{"UnterschiedlicheEinheitenUndNichtBewertbares",
             {{"2017/Nutzer_01_09_2017.tab", u"Glucose  Wert=120  Einheit=mg/dl  Ref.=  70 - 100\r\n"
                                             u"Urin  Wert=positiv  Einheit=  Ref.=  < 5\r\n"
                                             u"Notiz  Wert=5  Einheit=  Ref.=\r\n"_qs},
              {"2016/Nutzer_01_02_2016.tab", u"Glucose  Wert=5,5  Einheit=mmol/l  Ref.=  3,9 - 5,6\r\n"
                                             u"Glucose  Wert=9,9  Einheit=mmol/l  Ref.=  3,9 - 5,6\r\n"
                                             u"CRP  Wert=0  Einheit=mg/l  Ref.=  < 5\r\n"
                                             u"Urin  Wert=?  Einheit=  Ref.=  negativ\r\n"_qs},
              {"2016/Nutzer_01_05_2016.tab", u"Glucose  Wert=99  Einheit=MG/DL  Ref.=  70 - 100\r\n"_qs}},
             false,
             {"01.02.2016 | 01.05.2016 | 01.09.2017", "Glucose [mg/dl | 70 - 100]: 5,5~ ; 99 ; 120!",
              "Notiz [ | ]: - ; - ; 5?", "Urin [ | < 5]: - ; - ; positiv?"},
             {}},
        Fall{"UnlesbareDateiWirdGenanntDerRestGezeigt",
             {{"2016/Nutzer_01_02_2016.tab", "FEHLT"},
              {"2017/Nutzer_01_09_2017.tab", u"Kalium  Wert=5,5  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n"_qs},
              {"2017/Notizen.tab", u"Kalium  Wert=4  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n"_qs}},
             true,
             {"01.09.2017 | Notizen.tab", "Kalium [mmol/l | 3,5 - 5,1]: 5,5! ; 4"},
             {"2016/Nutzer_01_02_2016.tab"}},
        Fall{"LeererOrdner", {}, true, {""}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Expects a match when the query, with surrounding spaces ignored, occurs anywhere in the name
// regardless of case, umlauts included; an empty query matches every name.
TEST(Uebersicht, SucheOhneRuecksichtAufGrossschreibung) {
    EXPECT_TRUE(PasstZurSuche(u"Hämoglobin"_qs, u"HÄMO"_qs));
    EXPECT_TRUE(PasstZurSuche("Gamma-GT", " gt "));
    EXPECT_TRUE(PasstZurSuche("Gamma-GT", ""));
    EXPECT_FALSE(PasstZurSuche("Kalium", "Natrium"));
}

// Used as a three-way comparison: numbers, also with a decimal comma or a leading "<", sort by
// value (9,5 before 10, unlike text order), and texts follow alphabetically.
TEST(Uebersicht, WerteSortierenZahlenNachGroesseDannTexte) {
    QStringList werte{"positiv", "10", "9,5", "<5", "-1", "negativ"};
    std::sort(werte.begin(), werte.end(),
              [](const QString& a, const QString& b) { return VergleicheMesswerte(a, b) < 0; });
    EXPECT_EQ(werte, (QStringList{"-1", "<5", "9,5", "10", "negativ", "positiv"}));
}

// Fields starting with =, +, - or @ get a leading apostrophe unless they are a plain number such
// as -1,5 or +3; fields holding ";" or a double quote are wrapped in quotes with inner quotes
// doubled, the apostrophe going inside.
TEST(Csv, FelderWerdenEntschaerftUndNurBeiBedarfGequotet) {
    const std::vector<std::pair<QString, QString>> faelle{
        {"Glucose", "Glucose"},
        {"=SUMME(A1:A9)", "'=SUMME(A1:A9)"},
        {"+", "'+"},
        {"-", "'-"},
        {"@Test", "'@Test"},
        {"-1,5", "-1,5"},
        {"+3", "+3"},
        {"-2 - +3", "'-2 - +3"},
        {"a;b", "\"a;b\""},
        {"Zitat \"x\"", "\"Zitat \"\"x\"\"\""},
        {"=1;2", "\"'=1;2\""},
        {"", ""},
    };
    for (const auto& [text, feld] : faelle)
        EXPECT_EQ(CsvFeld(text), feld) << text.toStdString();
}

} // namespace
