/*
 * Tests the checks and normalisations behind entering one measured row. These cover blood cell
 * counts against their unit scale, the value field, allowed characters in the reference range, and
 * building and reading back a row from four fields. They also cover the insert position answer and
 * the date fields. Each table-driven test feeds strings to one function of namespace eingabe,
 * compares every returned field and names the input on failure.
 */
#include "document/Eingabe.h"
#include "common/Testhilfen.h"
#include "document/TabellenDokument.h"

#include <gtest/gtest.h>

using namespace eingabe;

namespace {

// Expects ok false above the limit of the group a name falls into: 100 for Leukozyten and WBC,
// 5000 for Thrombozyten and PLT, while for red cell names 101 already fails. Hämoglobin is in no
// group and passes anything. A value a group cannot read keeps ok true and adds a message numbered
// by that group.
TEST(Messwertpruefung, BlutzellenAufDerEinheitsskala) {
    struct Fall {
        QString untersuchung, wert;
        bool ok;
        QStringList meldungen;
    };
    const Fall faelle[] = {
        {"Leukozyten", "100", true, {}},
        {"Leukozyten", "100,01", false, {}},
        {"Leukozyten", "100.01", false, {}}, // a point counts as the decimal comma
        {"WBC gesamt", "150", false, {}},
        {"Thrombozyten", "250", true, {}},
        {"Thrombozyten", "250000", false, {}},
        {"Thrombozyten", "5000", true, {}},
        {"PLT", "5000,0001", false, {}},
        {"Erythrozyten", "4500000", false, {}},
        {"Erythrozyten", "4,5", true, {}},
        {"RBC", "4500000", false, {}},
        {"Ery-Zahl", "4500000", false, {}},
        {"Erythrozyten",
         "1,2,3",
         true,
         {"(1.) Falsche Eingabe beim Messwert: 1,2,3", "(3.) Falsche Eingabe beim Messwert: 1,2,3"}},
        // "erythrozyten" also contains "thro": the second group judges it by its own limit.
        {"Erythrozyten", "101", false, {}},
        {"Leukozyten", "1:200", false, {}}, // the ":" goes before parsing: 1200
        {"Leukozyten", "positiv", true, {"(2.) Falsche Eingabe beim Messwert: positiv"}},
        {u"Hämoglobin"_qs, "9999", true, {}},
        {u"Hämoglobin"_qs, "viel", true, {}},
    };
    for (const Fall& f : faelle) {
        const Wertpruefung p = PruefeMesswert(f.untersuchung, f.wert);
        EXPECT_EQ(p.ok, f.ok) << f.untersuchung.toStdString() << " " << f.wert.toStdString();
        EXPECT_EQ(p.meldungen, f.meldungen) << f.untersuchung.toStdString() << " " << f.wert.toStdString();
    }
}

// The name goes into the question as typed, so its trailing space gives the double space before
// "braucht".
TEST(Messwertpruefung, FrageNenntDenNamenWieGetippt) {
    EXPECT_EQ(Einheitsfrage("Leukozyten "),
              u"Bei den Leukozyten  braucht das Programm einheitliche Einheitsgrößen!\r\n"
              u"Möchten Sie die Hilfe dazu ansehen?"_qs);
}

// Points become commas and surrounding whitespace goes; a value with a letter, a second decimal
// separator, ":" or "<" resets the field to 0 and sets zurueckgesetzt, while "+3" and "--5" are
// kept as typed.
TEST(Messwertfeld, WirdZurDezimalzahlMitKomma) {
    struct Fall {
        QString eingabe, text;
        bool zurueckgesetzt;
    };
    const Fall faelle[] = {
        {" 5.5 ", "5,5", false}, {"\t5,5\r\n", "5,5", false}, {"5-", "0", true},
        {"-5", "-5", false},     {"5a", "0", true},           {"", "0", true},
        {"   ", "0", true},      {"5.5.5", "0", true},        {"1:80", "0", true},
        {"<0,5", "0", true},     {"+3", "+3", false},         {"--5", "--5", false},
        {"0", "0", false},       {"12,5", "12,5", false},     {"1e5", "0", true},
        {u"5½"_qs, "0", true},   {u"５"_qs, "0", true}, // only the digits 0 to 9 count
    };
    for (const Fall& f : faelle) {
        const Messwertfeld feld = NormalisiereMesswertfeld(f.eingabe);
        EXPECT_EQ(feld.text, f.text) << f.eingabe.toStdString();
        EXPECT_EQ(feld.zurueckgesetzt, f.zurueckgesetzt) << f.eingabe.toStdString();
        // What the field ends with stays as it is.
        EXPECT_EQ(NormalisiereMesswertfeld(feld.text).text, feld.text);
    }
}

// A leading "<" or ">" with its space is dropped and a lone "?" becomes 0; FestwertAus then gives
// the value times 10000 as an integer (14,2 gives 142000) and nothing for text such as 1:80 or a
// bare sign. At half a unit, 0,00005 gives 0 but 0,00015 gives 2.
TEST(Messwertfeld, WertEinerAusgewaehltenZeile) {
    struct Fall {
        QString messwert, feld;
        std::optional<qint64> festwert;
    };
    const Fall faelle[] = {
        {"<0,5", "0,5", 5000},
        {"> 60", "60", 600000},
        {"?", "0", 0},
        {"14,2", "14,2", 142000},
        {"1:80", "1:80", {}},
        {"-", "-", {}},
        {"+", "+", {}},
        {"positiv", "positiv", {}},
        {"-5", "-5", -50000},
        {"0,00005", "0,00005", 0},
        {"0,00015", "0,00015", 2},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(WertFuersEingabefeld(f.messwert), f.feld) << f.messwert.toStdString();
        EXPECT_EQ(FestwertAus(WertFuersEingabefeld(f.messwert)), f.festwert) << f.messwert.toStdString();
    }
}

// Every disallowed character is replaced one for one by "?", so the length never changes; since
// "?" is itself disallowed, ersetzt is true for input that already holds one.
TEST(Referenzbereich, NurErlaubteZeichen) {
    struct Fall {
        QString eingabe, text;
    };
    const Fall faelle[] = {
        {"4,0 - 5,5", "4,0 - 5,5"},
        {"< 5", "< 5"},
        {"neg.", "neg."},
        {">= 60 ABC xyz +1", ">= 60 ABC xyz +1"},
        {u"4,0 – 5,5"_qs, "4,0 ? 5,5"}, // typographic dash
        {"4/5", "4?5"},
        {u"< 5 µg"_qs, "< 5 ?g"},
        {u"Männer: 13 – 17 (%)"_qs, "M?nner? 13 ? 17 ???"},
        {"schon ?", "schon ?"}, // a "?" is itself forbidden and found again
        {"a\tb\"c'd*e", "a?b?c?d?e"},
        {u"€ß"_qs, "??"},
    };
    for (const Fall& f : faelle) {
        const Referenzpruefung p = PruefeReferenzText(f.eingabe);
        EXPECT_EQ(p.text, f.text) << f.eingabe.toStdString();
        EXPECT_EQ(p.text.size(), f.eingabe.size());
        EXPECT_EQ(p.ersetzt, f.eingabe != f.text || f.eingabe.contains(u'?')) << f.eingabe.toStdString();
    }
    // Only the first "?" goes and the spaces around it stay, leaving two spaces.
    EXPECT_EQ(OhneErstesFragezeichen("4,0 ? 5,5?"), u"4,0  5,5?");
    EXPECT_EQ(OhneErstesFragezeichen("4,0 - 5,5"), u"4,0 - 5,5");
}

// Fields are joined by tabs as name, "=", value and unit, then "Ref.=" and two spaces before the
// range, even when all are empty.
TEST(Zeile, AusDenVierFeldern) {
    EXPECT_EQ(ZeileAusFeldern("Glucose", "120", "mg/dl", "70 - 100"),
              u"Glucose\t=\t120\tmg/dl\tRef.=  70 - 100");
    EXPECT_EQ(ZeileAusFeldern("", "0", "", ""), u"\t=\t0\t\tRef.=  ");
    // A tab or line break typed or pasted into a field must not move text into another
    // field or split the row in two.
    const QString zeile = ZeileAusFeldern("Na\ttrium", "140", "mmol\t/l", "135 -\r\n145");
    EXPECT_FALSE(zeile.contains(u'\n'));
    const auto gelesen = ZeileAusAnzeige(zeile);
    ASSERT_TRUE(gelesen.has_value());
    EXPECT_EQ(*gelesen, (TMesswertZeile{"Na trium", "140", "mmol /l", "135 -  145"}));
}

// The prompt shows 0, the row count and the selected row as passed, even -1. Answers must be plain
// digits, leading zeros allowed, and at most the row count 5; a sign or any other character gives
// the digits message, and larger numbers, even past the int range, the too-high message.
TEST(Einfuegen, PromptUndAntworten) {
    EXPECT_EQ(EinfuegePrompt(5, 2), u"0 = Anfang; 5 = Ende; 2 = ausgewählte Zeile");
    EXPECT_EQ(EinfuegePrompt(0, -1), u"0 = Anfang; 0 = Ende; -1 = ausgewählte Zeile");
    struct Fall {
        QString antwort;
        std::optional<int> position;
        QString meldung;
    };
    const Fall faelle[] = {
        {"0", 0, {}},
        {" 5 ", 5, {}},
        {"2", 2, {}},
        {"005", 5, {}},
        {"6", {}, "Fehler in Eingabe!   6   Eingegebene Zahl ist zu hoch!"},
        {"2a", {}, "Fehler in Eingabe!   2a   Nur Zahlen erlaubt!"},
        {"", {}, "Fehler in Eingabe!      Nur Zahlen erlaubt!"},
        {"-1", {}, "Fehler in Eingabe!   -1   Nur Zahlen erlaubt!"},
        {"+1", {}, "Fehler in Eingabe!   +1   Nur Zahlen erlaubt!"},
        {"99999999999999999999",
         {},
         "Fehler in Eingabe!   99999999999999999999   Eingegebene Zahl ist zu hoch!"},
        {"2147483648", {}, "Fehler in Eingabe!   2147483648   Eingegebene Zahl ist zu hoch!"},
    };
    for (const Fall& f : faelle) {
        const Einfuegeposition e = PruefeEinfuegeposition(f.antwort, 5);
        EXPECT_EQ(e.position, f.position) << f.antwort.toStdString();
        EXPECT_EQ(e.meldung, f.meldung) << f.antwort.toStdString();
    }
}

// The expectations fit taking the first two characters and clamping to 1 to 12: 123 gives 12 and
// 007 gives 01, while empty or non-numeric input gives 01.
TEST(Datumsfelder, Monat) {
    const std::pair<QString, QString> faelle[] = {
        {"7", "07"},  {"13", "12"}, {"123", "12"},         {"007", "01"}, {"", "01"},   {"12", "12"},
        {"01", "01"}, {"1", "01"},  {"99999999999", "12"}, {"ab", "01"},  {"1a", "01"},
    };
    for (const auto& [eingabe, monat] : faelle)
        EXPECT_EQ(NormalisiereMonat(eingabe), monat) << eingabe.toStdString();
}

// Leap years follow the Gregorian rule (1900 no, 2000 yes); with no year February has 29 days.
TEST(Datumsfelder, TageImMonat) {
    EXPECT_EQ(TageImMonat(2, 2016), 29);
    EXPECT_EQ(TageImMonat(2, 2017), 28);
    EXPECT_EQ(TageImMonat(2, 1900), 28);
    EXPECT_EQ(TageImMonat(2, 2000), 29);
    EXPECT_EQ(TageImMonat(2, std::nullopt), 29);
    EXPECT_EQ(TageImMonat(4, 2017), 30);
    EXPECT_EQ(TageImMonat(11, 2017), 30);
    EXPECT_EQ(TageImMonat(12, 2017), 31);
}

// Without a loaded document the day is only padded (5 gives 05, 31 stays); with one it is cut to
// the month's length, e.g. 31 in April 2016 or 123 in June gives 30. An unreadable month leaves
// 31, an unreadable year lets February keep 29 days, and an unreadable day gives 01.
TEST(Datumsfelder, TagImSekundentakt) {
    struct Fall {
        QString tag;
        bool geladen;
        QString monat, jahr, ergebnis;
    };
    const Fall faelle[] = {
        {"", false, "02", "2016", "01"},     {"5", false, "02", "2016", "05"},
        {"1234", false, "02", "2016", "01"}, {"31", false, "02", "2016", "31"}, // no document date yet
        {"31", true, "02", "2016", "29"},    {"31", true, "02", "2017", "28"},
        {"31", true, "04", "2016", "30"},    {"31", true, "4", "2016", "30"},
        {"31", true, "01", "2016", "31"},    {"123", true, "06", "2016", "30"},
        {"29", true, "02", "2016", "29"},    {"ab", true, "02", "2016", "01"},
        {"31", true, "ab", "2016", "31"},    {"31", true, "02", "Befund", "29"}, // year unknown
        {"31", true, "", "2016", "31"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(NormalisiereTag(f.tag, f.geladen, f.monat, f.jahr), f.ergebnis)
            << f.tag.toStdString() << " " << f.monat.toStdString() << " " << f.jahr.toStdString();
}

} // namespace
