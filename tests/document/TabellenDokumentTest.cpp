/*
 * Exercises reading and writing of table files. A file is a header section of key=value lines,
 * then rows of the form "name  Wert=value  Einheit=unit  Ref.=range", in Windows-1252 with CR LF.
 * Tests write raw bytes into a temporary folder, load them with LiesTabellenDatei, then save with
 * SchreibTabellenDatei or SchreibKopfWert and compare bytes. The cases cover line ends and byte
 * 26, header quoting and length limits, the display line round trip, the remark file beside the
 * table and the date taken from the file name. They also cover refusing to open or overwrite files
 * that are too large, foreign or unreadable; tests that block writes or reads through the dateien
 * hooks reset the hook before they end.
 */
#include "document/TabellenDokument.h"
#include "common/Testhilfen.h"
#include "document/Ansicht.h"
#include "platform/Dateien.h"
#include "platform/Fehler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testhilfen::lies;
using testhilfen::schreib;
using testhilfen::w1252;

namespace {

// Each test gets its own temporary folder, which QTemporaryDir removes with the fixture, so files
// of one test never reach another.
class TabellenDatei : public ::testing::Test {
protected:
    QString pfad(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// A file exactly as the save writes it: non-ASCII letters as single Windows-1252 bytes, CR LF line
// ends, a header, a line holding one blank that ends the header, and rows whose fields are
// separated by two blanks. The ranges keep their two leading blanks.
const QByteArray kBeispiel = "[Personendaten]\r\n"
                             "BenutzerName=Benutzer1\r\n"
                             "Blutgruppe=A Rh+\r\n"
                             " \r\n"
                             "H\xE4moglobin  Wert=14,2  Einheit=g/dl  Ref.=  12 - 16\r\n"
                             "*Ferritin  Wert=?  Einheit=\xB5g/l  Ref.=  30 - 400\r\n"
                             "CRP  Wert=0  Einheit=  Ref.=  < 5\r\n"
                             "Glucose  Wert=120  Einheit=mg/dl  Ref.=  70 - 100\r\n";

// The ?, the 0 and the empty unit come through unchanged. Day, month and year come from the file
// name, not from the contents.
TEST_F(TabellenDatei, GeschriebenGelesenGeschriebenIstByteGleich) {
    const QString p = pfad("Benutzer1_05_03_2017.tab");
    schreib(p, kBeispiel);
    const TTabellenDokument dok = LiesTabellenDatei(p, false);
    ASSERT_TRUE(dok.Gelesen);
    ASSERT_EQ(dok.Zeilen.size(), 4);
    EXPECT_EQ(dok.Zeilen[0], (TMesswertZeile{u"Hämoglobin"_qs, "14,2", "g/dl", "  12 - 16"}));
    EXPECT_EQ(dok.Zeilen[1], (TMesswertZeile{"*Ferritin", "?", u"µg/l"_qs, "  30 - 400"}));
    EXPECT_EQ(dok.Zeilen[2], (TMesswertZeile{"CRP", "0", "", "  < 5"}));
    EXPECT_EQ(dok.BenutzerName, u"Benutzer1");
    EXPECT_EQ(dok.Blutgruppe, u"A Rh+");
    EXPECT_EQ(dok.Tag, u"05");
    EXPECT_EQ(dok.Monat, u"03");
    EXPECT_EQ(dok.Jahr, u"2017");

    const QString kopie = pfad("Benutzer1_06_03_2017.tab");
    SchreibTabellenDatei(dok, kopie);
    // Saving the loaded document gives back the original bytes, including the two blanks before
    // each range.
    EXPECT_EQ(lies(kopie), kBeispiel);
    SchreibTabellenDatei(LiesTabellenDatei(kopie, false), kopie);
    // A second load and save must not drift, so the format is stable under repeated round trips.
    EXPECT_EQ(lies(kopie), kBeispiel);
}

TEST_F(TabellenDatei, ZeilenendenUndDateiende) {
    struct Fall {
        const char* name;
        QByteArray inhalt;
        QStringList untersuchungen;
    };
    const Fall faelle[] = {
        // Files whose line ends a tool converted: every LF ends a line as well.
        {"nur LF", "[Personendaten]\nBenutzerName=X\n \nA  Wert=1  Einheit=mg  Ref.=  1-2\nB  Wert=2  Einheit=mg  "
                   "Ref.=  1-2\n",
         {"A", "B"}},
        {"LF und CR LF gemischt", "A  Wert=1  Einheit=  Ref.=  x\nB  Wert=2  Einheit=  Ref.=  y\r\n\nC  Wert=3  Einheit=  Ref.=  z",
         {"A", "B", "C"}},
        {"letzte Zeile ohne Zeilenende", "[Personendaten]\r\n \r\nA  Wert=1  Einheit=mg  Ref.=  1-2", {"A"}},
        // An old end-of-file mark hides nothing: what follows it is read as lines of its own.
        {"Byte 26 beendet eine Zeile, nicht die Datei",
         "[Personendaten]\r\nA  Wert=1  Einheit=  Ref.=  1-2\r\n\x1a"
         "B  Wert=2  Einheit=mg  Ref.=  1-2\x1a" "C  Wert=3  Einheit=  Ref.=  1-2\r\n\x1a",
         {"A", "B", "C"}},
        {"nur der Kopf", "[Personendaten]\r\nBenutzerName=X\r\n \r\n", {}},
        {"CR allein beendet eine Zeile",
         "A  Wert=1  Einheit=  Ref.=  x\rB  Wert=2  Einheit=  Ref.=  y\r",
         {"A", "B"}},
    };
    // Every case writes the same path, and only the row names are compared, so the cases test
    // where lines split rather than how fields parse. The mixed case has no header at all and
    // still yields its rows, while an empty line yields no row.
    for (const Fall& f : faelle) {
        const QString p = pfad("X_01_01_2017.tab");
        schreib(p, f.inhalt);
        QStringList namen;
        for (const auto& z : LiesTabellenDatei(p, false).Zeilen) namen << z.Untersuchung;
        EXPECT_EQ(namen, f.untersuchungen) << f.name;
    }
}

// Text after the blank header line that is not a row is dropped on save, leaving only the three
// header lines.
TEST_F(TabellenDatei, NurKopfSchreibtDreiKopfzeilen) {
    const QString p = pfad("X_01_01_2017.tab");
    schreib(p, "[Personendaten]\r\nBenutzerName=X\r\n \r\nirgendein Text\r\n");
    SchreibTabellenDatei(LiesTabellenDatei(p, false), p);
    EXPECT_EQ(lies(p), QByteArray("[Personendaten]\r\nBenutzerName=X\r\n \r\n"));
}

TEST_F(TabellenDatei, BemerkungsdateiUndBasispfad) {
    EXPECT_EQ(BemerkungsdateiVon("/daten/Benutzer1_05_03_2017.tab"), u"/daten/Benutzer1_05_03_2017.txt");
    EXPECT_EQ(BemerkungsdateiVon("/daten/BEFUND.TAB"), u"/daten/BEFUND.txt");
    EXPECT_EQ(BemerkungsdateiVon("/daten/x.tab.ordner/B_05_03_2017.tab"), u"/daten/x.ordner/B_05_03_2017.tab.txt");

    const QString p = pfad("B_05_03_2017.tab");
    schreib(p, kBeispiel);
    schreib(pfad("B_05_03_2017.txt"), "Zeile 1\nZeile 2\rZeile 3\r\nEnde");
    // Each line end in the remark, whether LF, lone CR or CR LF, is read back as CR LF; an empty
    // remark file gives an empty remark.
    EXPECT_EQ(LiesTabellenDatei(p, false).Bemerkung, u"Zeile 1\r\nZeile 2\r\nZeile 3\r\nEnde");
    schreib(pfad("B_05_03_2017.txt"), "");
    EXPECT_EQ(LiesTabellenDatei(p, false).Bemerkung, u"");

    const QString gemischt = pfad("C_05_03_2017.Tab");
    schreib(gemischt, kBeispiel);
    schreib(pfad("C_05_03_2017.txt"), "nicht gefunden");
    EXPECT_EQ(LiesTabellenDatei(gemischt, false).Bemerkung, u"");

    // SchreibBemerkung gets the base path without extension and writes Windows-1252 with CR LF
    // line ends.
    SchreibBemerkung(pfad("B_05_03_2017"), u"Müde\nseit März"_qs);
    EXPECT_EQ(lies(pfad("B_05_03_2017.txt")), w1252(u"Müde\r\nseit März"_qs));
}

// The last three parts of the name separated by '_' give day, month and year, and Anzeige joins
// them with dots. Without them Tag and Monat stay unset.
TEST(DatumAusDateiname, TeileUndAnzeige) {
    const auto d = DatumAusDateiname("/x/Benutzer1_05_03_2017.tab");
    EXPECT_EQ(d.Tag, u"05");
    EXPECT_EQ(d.Monat, u"03");
    EXPECT_EQ(d.Jahr, u"2017");
    EXPECT_EQ(d.Anzeige, u"05.03.2017");

    const auto ohne = DatumAusDateiname("/x/Befundvom2017.tab");
    EXPECT_FALSE(ohne.Tag);
    EXPECT_FALSE(ohne.Monat);
    EXPECT_EQ(ohne.Jahr, u"undvom2017");
    EXPECT_EQ(DatumAusDateiname("a.tab").Jahr, u"a");
}

// The name that TabellenDateiname builds is read back correctly even under a folder whose name is
// all digits.
TEST(DatumAusDateiname, LiestDenNamenDenSpeichernUnterVorschlaegt) {
    const QString name = TabellenDateiname("Anna", "08", "02", "2017");
    EXPECT_EQ(name, u"Anna_08_02_2017.tab");
    const auto d = DatumAusDateiname("/x/2017/" + name);
    EXPECT_EQ(d.Tag, u"08");
    EXPECT_EQ(d.Monat, u"02");
    EXPECT_EQ(d.Jahr, u"2017");
}

// With the template flag set, the date of the given previous document is kept instead of the date
// in the file name.
TEST_F(TabellenDatei, VorlageBehaeltDasDatum) {
    const QString p = pfad("Benutzer1_05_03_2017.tab");
    schreib(p, kBeispiel);
    TTabellenDokument vorher;
    vorher.Tag = "12";
    vorher.Monat = "12";
    vorher.Jahr = "2026";
    const auto dok = LiesTabellenDatei(p, true, vorher);
    EXPECT_EQ(dok.Tag + dok.Monat + dok.Jahr, u"12122026");
}

// A missing file gives Gelesen false, no rows and an empty day; the date is not taken from the
// name.
TEST_F(TabellenDatei, NichtLesbareDateiGibtKeineZeilen) {
    const auto dok = LiesTabellenDatei(pfad("fehlt_01_02_2017.tab"), false);
    EXPECT_FALSE(dok.Gelesen);
    EXPECT_TRUE(dok.Zeilen.isEmpty());
    EXPECT_EQ(dok.Tag, u"");
}

TEST(Anzeigezeile, BauenUndZurueck) {
    const TMesswertZeile glucose{"Glucose", "120", "mg/dl", "  70 - 100"};
    const QString zeile = BaueAnzeigezeile(glucose);
    // The stored range keeps its two leading blanks after Ref.=, and the line ends in 21 blanks.
    EXPECT_EQ(zeile, QStringLiteral("Glucose\t=\t120\tmg/dl\tRef.=  70 - 100") + QString(21, u' '));
    // Reading the display back trims the range, so its leading blanks and the end padding are
    // gone.
    EXPECT_EQ(ZeileAusAnzeige(zeile), (TMesswertZeile{"Glucose", "120", "mg/dl", "70 - 100"}));

    // An empty unit: the trim eats its tab, the range still lands in its field.
    EXPECT_EQ(ZeileAusAnzeige(BaueAnzeigezeile({"CRP", "3", "", "< 5"})), (TMesswertZeile{"CRP", "3", "", "< 5"}));
    // A line of only blanks and tabs yields no row.
    EXPECT_EQ(ZeileAusAnzeige("   \t  "), std::nullopt);
    // A line that is no display line keeps its text.
    EXPECT_EQ(ZeileAusAnzeige("nur Text")->Untersuchung, u"nur Text");
}

// Rows a hand-edited file may hold: each field stays in its place through the view and
// a save, so no value moves into another field.
TEST(Anzeigezeile, JedesFeldBleibtAnSeinemPlatz) {
    // The rows put '=' and "Ref.=" inside fields and leave fields empty. Each must come back
    // unchanged from building a display line and parsing it.
    const TMesswertZeile faelle[] = {
        {"Quotient A=B", "1", "x", "1 - 2"},   // "=" in the test name
        {"Ferritin", "", "ng/ml", "30 - 400"}, // no value yet, but a unit
        {"", "", "mg", "1 - 2"},
        {"Eisen", "", "", "59 - 158"},
        {"CRP", "3", "", "< 5"},
        {"a=", "=", "=b", "Ref.=x"},
        {"=", "1", "mg", "x"}, // a name that is only "="
        {"", "=", "mg", "x"},
    };
    for (const TMesswertZeile& z : faelle) {
        const QString anzeige = BaueAnzeigezeile(z);
        EXPECT_EQ(ZeileAusAnzeige(anzeige), z) << anzeige.toStdString();
    }
    // The red mark of such a row covers value and unit, not the rest of the name.
    const QString quotient = BaueAnzeigezeile(faelle[0]);
    // The mark runs from the tab before the value to the tab after the unit; it is found from tab
    // positions, not from the '=' inside the name.
    EXPECT_EQ(Markierungen({quotient}, {1}, {}), (QList<Markierung>{{0, 14, 5, Markierung::Rot}}));
    EXPECT_EQ(quotient.mid(14, 5), u"\t1\tx\t");
}

// Each case is a single row under a fixed header; the row is checked as read and again as written
// back.
TEST_F(TabellenDatei, HandgemachteZeilenUeberstehenSpeichern) {
    struct Fall {
        QByteArray dateizeile;
        TMesswertZeile zeile;   // as read
        QByteArray gespeichert; // the row line after a save
    };
    const Fall faelle[] = {
        {"Quotient A=B  Wert=1  Einheit=x  Ref.=  1 - 2", {"Quotient A=B", "1", "x", "  1 - 2"}, {}},
        {"Ferritin  Wert=  Einheit=ng/ml  Ref.=  30 - 400", {"Ferritin", "", "ng/ml", "  30 - 400"}, {}},
        {" =  Wert=5  Einheit=  Ref.=", {"=", "5", "", ""}, "=  Wert=5  Einheit=  Ref.=  "},
        {"CRP  Wert=1\t2  Einheit=mg/l  Ref.=  < 5",
         {"CRP", "1 2", "mg/l", "  < 5"},
         "CRP  Wert=1 2  Einheit=mg/l  Ref.=  < 5"}, // a tab would split the display line
    };
    for (const Fall& f : faelle) {
        const QString p = pfad("H_01_02_2017.tab");
        const QByteArray kopf = "[Personendaten]\r\nBenutzerName=H\r\n \r\n";
        schreib(p, kopf + f.dateizeile + "\r\n");
        const TTabellenDokument dok = LiesTabellenDatei(p, false);
        ASSERT_EQ(dok.Zeilen.size(), 1) << f.dateizeile.constData();
        EXPECT_EQ(dok.Zeilen[0], f.zeile) << f.dateizeile.constData();
        SchreibTabellenDatei(dok, p);
        // An empty gespeichert means the save writes the row back exactly as it was in the file.
        // Otherwise the save normalizes it: the blank before a name that is only '=' is trimmed,
        // blanks are added before an empty range, and a tab in the value becomes a blank.
        EXPECT_EQ(lies(p), kopf + (f.gespeichert.isEmpty() ? f.dateizeile : f.gespeichert) + "\r\n");
    }
}

TEST_F(TabellenDatei, KopfzeileIstNieEineZeile) {
    // A blood group typed as "Wert=5" holds the row key; it must not come back as a row,
    // nor double with every save.
    const QString p = pfad("K_01_02_2017.tab");
    const QByteArray datei = "[Personendaten]\r\nBenutzerName=K\r\nBlutgruppe=Wert=5\r\n \r\n"
                             "A  Wert=1  Einheit=mg  Ref.=  1-2\r\n";
    // The file starts without a blood group. SchreibKopfWert adds it, and two save round trips
    // must give the same bytes, with the blood group placed in the header.
    schreib(p, "[Personendaten]\r\nBenutzerName=K\r\n \r\nA  Wert=1  Einheit=mg  Ref.=  1-2\r\n");
    SchreibKopfWert(p, "Blutgruppe", "Wert=5");
    SchreibTabellenDatei(LiesTabellenDatei(p, false), p);
    EXPECT_EQ(lies(p), datei);
    SchreibTabellenDatei(LiesTabellenDatei(p, false), p);
    EXPECT_EQ(lies(p), datei);
    const TTabellenDokument dok = LiesTabellenDatei(p, false);
    EXPECT_EQ(dok.Blutgruppe, u"Wert=5");
    ASSERT_EQ(dok.Zeilen.size(), 1);
    EXPECT_EQ(dok.Zeilen[0].Untersuchung, u"A");
}

TEST_F(TabellenDatei, KopfwerteInAnfuehrungszeichenBleibenWieGetippt) {
    // The header reader takes a value out of enclosing quotes; a value with quotes of its
    // own gets another pair, so neither a save nor the next load loses them.
    struct Fall {
        QString wert;
        QByteArray zeile; // as it stands in the file
    };
    const Fall faelle[] = {
        {"\"0\"", "Blutgruppe=\"\"0\"\""}, {"'A'", "Blutgruppe=\"'A'\""}, {"\"\"", "Blutgruppe=\"\"\"\""},
        {"\"A Rh+", "Blutgruppe=\"A Rh+"}, {"0 Rh-", "Blutgruppe=0 Rh-"},
        // Blanks at the ends would be trimmed away by the reader.
        {"A Rh+ ", "Blutgruppe=\"A Rh+ \""}, {"\t0", "Blutgruppe=\"\t0\""},
    };
    for (const Fall& f : faelle) {
        const QString p = pfad("Q_01_02_2017.tab");
        schreib(p, "[Personendaten]\r\nBenutzerName='Q'\r\n \r\n");
        SchreibKopfWert(p, "Blutgruppe", f.wert);
        // The extra double quotes appear when the value starts and ends with a quote of either
        // kind or has blanks at its ends; a value that only starts with a quote is written bare.
        EXPECT_TRUE(lies(p).contains(f.zeile + "\r\n")) << lies(p).constData();
        TTabellenDokument dok = LiesTabellenDatei(p, false);
        EXPECT_EQ(dok.Blutgruppe, f.wert);
        EXPECT_EQ(dok.BenutzerName, u"Q");
        // The single quotes were stripped on load; setting them back makes the save wrap the name
        // in double quotes.
        dok.BenutzerName = "'Q'";
        SchreibTabellenDatei(dok, p);
        // The save writes the header in a fixed order of user name, blood group, then the blank
        // line, although SchreibKopfWert added the blood group after that blank line.
        EXPECT_EQ(lies(p), "[Personendaten]\r\nBenutzerName=\"'Q'\"\r\n" + f.zeile + "\r\n \r\n");
        EXPECT_EQ(LiesTabellenDatei(p, false).Blutgruppe, f.wert);
        EXPECT_EQ(LiesTabellenDatei(p, false).BenutzerName, u"'Q'");
    }
}

TEST_F(TabellenDatei, AbgeschnittenerKopfwertUeberstehtDasSpeichern) {
    // A value is read up to 254 characters; cut off just after a blank it must not lose
    // that blank on the next load.
    const QString p = pfad("L_01_02_2017.tab");
    // The 254-character cut ends on one of the two blanks, and the save must keep that blank
    // through the trim of the next load.
    schreib(p, "[Personendaten]\r\nBenutzerName=B\r\nBlutgruppe=" + QByteArray(253, 'x') + "  y\r\n");
    const TTabellenDokument dok = LiesTabellenDatei(p, false);
    ASSERT_EQ(dok.Blutgruppe, QString(253, u'x') + u' ');
    SchreibTabellenDatei(dok, p);
    EXPECT_EQ(LiesTabellenDatei(p, false).Blutgruppe, dok.Blutgruppe);
}

TEST_F(TabellenDatei, KopfwertNachByte26VerliertNichts) {
    // A byte 26 ends a line for the reader: the header update keeps every line.
    struct Fall {
        QByteArray vorher, nachher;
    };
    // Byte 26 becomes an empty line. When no later section follows, the new key goes at the end,
    // after the rows. When the key is already present, its value is replaced in place.
    const Fall faelle[] = {
        {"[Personendaten]\r\nBenutzerName=B\r\n \r\nA  Wert=1  Einheit=mg  Ref.=  1-2\r\n\x1a"
         "alter Rest\r\n",
         "[Personendaten]\r\nBenutzerName=B\r\n \r\nA  Wert=1  Einheit=mg  Ref.=  1-2\r\n\r\n"
         "alter Rest\r\nBlutgruppe=0 Rh+\r\n"},
        {"\x1a[Personendaten]\r\nBlutgruppe=A\r\n", "\r\n[Personendaten]\r\nBlutgruppe=0 Rh+\r\n"},
    };
    for (const Fall& f : faelle) {
        const QString p = pfad("B_01_02_2017.tab");
        schreib(p, f.vorher);
        SchreibKopfWert(p, "Blutgruppe", "0 Rh+");
        EXPECT_EQ(lies(p), f.nachher);
        EXPECT_EQ(LiesTabellenDatei(p, false).Blutgruppe, u"0 Rh+");
    }
}

// Section names and keys match without case, blanks around key and value are trimmed, and one pair
// of enclosing quotes of either kind is removed. The first matching line wins, keys outside
// [Personendaten] or before any section are ignored, and values are cut to 254 characters.
TEST(Kopfbereich, LesenNachIniRegeln) {
    const QStringList zeilen{"[personendaten]", "  benutzername = Benutzer1  ", "Blutgruppe=\"0 Rh-\"",
                             "Leer=''",         "BenutzerName=Zweiter",         "[Andere]",
                             "Farbe=rot"};
    EXPECT_EQ(KopfWertAusZeilen(zeilen, "BenutzerName"), u"Benutzer1");
    EXPECT_EQ(KopfWertAusZeilen(zeilen, "Blutgruppe"), u"0 Rh-");
    EXPECT_EQ(KopfWertAusZeilen(zeilen, "Leer"), u"");
    EXPECT_EQ(KopfWertAusZeilen(zeilen, "Farbe"), u"");
    EXPECT_EQ(KopfWertAusZeilen({"BenutzerName=X"}, "BenutzerName"), u"");
    EXPECT_EQ(KopfWertAusZeilen({"[Personendaten]", "A=" + QString(300, u'x')}, "A").size(), 254);
    // Row lines never match a key: their text before "=" ends in "Wert".
    EXPECT_EQ(KopfWertAusZeilen({"[Personendaten]", "Blutgruppe  Wert=A"}, "Blutgruppe"), u"");
}

TEST(Kopfbereich, AendernNachIniRegeln) {
    struct Fall {
        QStringList vorher;
        QStringList nachher;
    };
    // A present key is rewritten in its given spelling with the blanks around '=' dropped. A
    // missing key goes after the section's last non-empty line and before a following section.
    // Without the section, the section and the key are appended.
    const Fall faelle[] = {
        {{"[Personendaten]", "blutgruppe = B", " ", "A  Wert=1"}, {"[Personendaten]", "Blutgruppe=0", " ", "A  Wert=1"}},
        {{"[Personendaten]", "BenutzerName=X", " ", "A  Wert=1", ""},
         {"[Personendaten]", "BenutzerName=X", " ", "A  Wert=1", "Blutgruppe=0", ""}},
        {{"[Personendaten]", "X=1", "[Anderes]", "Y=2"}, {"[Personendaten]", "X=1", "Blutgruppe=0", "[Anderes]", "Y=2"}},
        {{"nur Text"}, {"nur Text", "[Personendaten]", "Blutgruppe=0"}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(SetzeKopfWertInZeilen(f.vorher, "Blutgruppe", "0"), f.nachher);
}

// SchreibKopfWert edits only lines, so the new key lands after the rows; the next load and save
// move it into the header, before the blank line.
TEST_F(TabellenDatei, BlutgruppeUeberlebtSpeichern) {
    const QString p = pfad("B_01_02_2017.tab");
    schreib(p, "[Personendaten]\r\nBenutzerName=B\r\n \r\nA  Wert=1  Einheit=mg  Ref.=  1-2\r\n");
    SchreibKopfWert(p, "Blutgruppe", "AB Rh-");
    EXPECT_EQ(lies(p), QByteArray("[Personendaten]\r\nBenutzerName=B\r\n \r\nA  Wert=1  Einheit=mg  Ref.=  1-2\r\n"
                                  "Blutgruppe=AB Rh-\r\n"));
    SchreibTabellenDatei(LiesTabellenDatei(p, false), p);
    EXPECT_EQ(lies(p), QByteArray("[Personendaten]\r\nBenutzerName=B\r\nBlutgruppe=AB Rh-\r\n \r\n"
                                  "A  Wert=1  Einheit=mg  Ref.=  1-2\r\n"));
    EXPECT_EQ(LiesTabellenDatei(p, false).Blutgruppe, u"AB Rh-");
}

TEST_F(TabellenDatei, FehlgeschlagenesSchreibenLaesstAlteDateiStehen) {
    const QString p = pfad("B_01_02_2017.tab");
    schreib(p, kBeispiel);
    TTabellenDokument dok = LiesTabellenDatei(p, false);
    // Clearing the rows makes the attempted save differ from the file, so unchanged bytes prove
    // that the write did not happen.
    dok.Zeilen.clear();

    // A predicate that always returns true makes every write fail; passing an empty function
    // removes the hook again.
    dateien::setzeSchreibsperre([](const QString&) { return true; });
    EXPECT_THROW(SchreibTabellenDatei(dok, p), VeltaroFehler);
    EXPECT_THROW(SchreibKopfWert(p, "Blutgruppe", "0"), VeltaroFehler);
    dateien::setzeSchreibsperre({});
    EXPECT_EQ(lies(p), kBeispiel);
    // Only the table file remains, so a failed write leaves no temporary or partial file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"B_01_02_2017.tab"});

    // A folder that does not exist cannot take the file either.
    try {
        SchreibTabellenDatei(dok, pfad("fehlt/B_01_02_2017.tab"));
        FAIL() << "kein Fehler gemeldet";
    } catch (const VeltaroFehler& f) {
        // The message names the path that could not be created when its folder is missing.
        EXPECT_TRUE(f.meldung().startsWith(u"Datei ")) << f.what();
        EXPECT_TRUE(f.meldung().endsWith(u" kann nicht erstellt werden")) << f.what();
    }
}

TEST_F(TabellenDatei, ZuLangerPfadWirdAbgelehnt) {
    // The file name alone is more than 260 characters, so the whole path exceeds the limit.
    const QString lang = pfad(QString(260, u'a') + "_01_02_2017.tab");
    try {
        SchreibTabellenDatei(TTabellenDokument{}, lang);
        FAIL() << "kein Fehler gemeldet";
    } catch (const VeltaroFehler& f) {
        EXPECT_TRUE(f.meldung().startsWith(u"Der Dateipfad ist zu lang")) << f.what();
    }
    // The path is refused before anything is created in the folder.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(TabellenDatei, NichtDarstellbareZeichenWerdenNichtZuFragezeichen) {
    const QString p = pfad("B_01_02_2017.tab");
    schreib(p, kBeispiel);
    TTabellenDokument dok = LiesTabellenDatei(p, false);
    // The save must throw rather than write question marks, name the first character that cannot
    // be written and the file, and leave the old bytes in place.
    dok.Zeilen[0].Einheit = u"mmol/l\u2009\u03bc"_qs; // thin space and Greek mu: no Windows-1252 byte
    try {
        SchreibTabellenDatei(dok, p);
        FAIL() << "kein Fehler gemeldet";
    } catch (const VeltaroFehler& f) {
        EXPECT_TRUE(f.meldung().contains(u"\u2009")) << f.what();
        EXPECT_TRUE(f.meldung().contains(u"B_01_02_2017.tab")) << f.what();
    }
    EXPECT_EQ(lies(p), kBeispiel);
    // Characters of the 0x80-0x9F range are fine.
    dok.Zeilen[0].Einheit = u"\u20ac \u201eok\u201c \u2013"_qs;
    // Characters that Windows-1252 can hold are written as their single bytes.
    SchreibTabellenDatei(dok, p);
    EXPECT_TRUE(lies(p).contains("\x80 \x84ok\x93 \x96"));
}

} // namespace

// A file that is there but cannot be read (no read permission, a failing disk) is never
// taken for an empty one: no header update, save or remark replaces it.
TEST_F(TabellenDatei, UnlesbareDateiWirdNieUeberschrieben) {
    const QString p = pfad("B_01_02_2017.tab");
    const QString bemerkung = pfad("B_01_02_2017.txt");
    schreib(p, kBeispiel);
    schreib(bemerkung, "alt");
    // Every read now fails, so the load reports Gelesen false, and each writer must refuse instead
    // of treating the file as empty.
    dateien::setzeLesesperre([](const QString&) { return true; });
    const TTabellenDokument dok = LiesTabellenDatei(p, false);
    const std::function<void()> schreiber[] = {
        [&] { SchreibKopfWert(p, "Blutgruppe", "0 Rh-"); },
        [&] { SchreibTabellenDatei(dok, p); },
        [&] { SchreibBemerkung(BasispfadVon(p), "neu"); },
    };
    for (const auto& schreibe : schreiber) {
        try {
            schreibe();
            ADD_FAILURE() << "kein Fehler gemeldet";
        } catch (const VeltaroFehler& f) {
            EXPECT_TRUE(f.meldung().contains(u"kann nicht gelesen werden und wird deshalb nicht überschrieben"))
                << f.what();
        }
    }
    dateien::setzeLesesperre({});
    EXPECT_FALSE(dok.Gelesen);
    EXPECT_EQ(lies(p), kBeispiel);
    EXPECT_EQ(lies(bemerkung), QByteArray("alt"));
    // Neither file changed and no other file appeared, so none of the three writers wrote
    // anything.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"B_01_02_2017.tab", "B_01_02_2017.txt"}));
}

// A file too large for the view, or with a line no table file has, is not opened: it
// is reported, and nothing may write over it.
TEST_F(TabellenDatei, ZuGrosseDateiWirdNichtGelesen) {
    const QByteArray zeile = "Kalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n";
    const QByteArray kopf = "[Personendaten]\r\nBenutzerName=B\r\n \r\n";
    QByteArray genau = kopf;
    while (genau.size() + zeile.size() <= kMaxTabellendateiGroesse) genau += zeile;
    genau += QByteArray(kMaxTabellendateiGroesse - genau.size(), ' ');
    const QByteArray rest = "  Wert=1  Einheit=  Ref.=  1-2";
    // The name is sized so that the row line is exactly kMaxZeilenlaenge characters without its
    // line end; the case with one more N is too long.
    const QByteArray langeZeile = kopf + QByteArray(kMaxZeilenlaenge - rest.size(), 'N') + rest + "\r\n";
    struct Fall {
        QByteArray inhalt;
        TTabellenDokument::TLesefehler fehler;
        QString meldungsanfang;
    };
    using F = TTabellenDokument::TLesefehler;
    const Fall faelle[] = {
        {genau, F::Keiner, ""},
        {genau + " ", F::ZuGross, "Die Datei %1 ist zu groß für eine Tabellen-Datei (8,0 MB; höchstens 8 MB werden "
                                  "geöffnet).\r\nSie wird nicht geöffnet und bleibt unverändert."},
        {langeZeile, F::Keiner, ""},
        {kopf + "N" + langeZeile.mid(kopf.size()), F::ZeileZuLang,
         "Die Datei %1 enthält eine Zeile mit mehr als 10.000 Zeichen; so lange Zeilen hat keine Tabellen-Datei."
         "\r\nSie wird nicht geöffnet und bleibt unverändert."},
    };
    const QString p = pfad("B_01_02_2017.tab");
    for (const Fall& fall : faelle) {
        schreib(p, fall.inhalt);
        const TTabellenDokument dok = LiesTabellenDatei(p, false);
        EXPECT_EQ(dok.Lesefehler, fall.fehler);
        EXPECT_EQ(dok.Gelesen, fall.fehler == F::Keiner);
        // LesefehlerMeldung is empty when nothing went wrong; otherwise it is the message with the
        // path filled in.
        EXPECT_EQ(LesefehlerMeldung(dok), fall.meldungsanfang.isEmpty() ? QString() : fall.meldungsanfang.arg(p));
        if (fall.fehler == F::Keiner) {
            EXPECT_FALSE(dok.Zeilen.isEmpty());
            EXPECT_NO_THROW(PruefeUeberschreibbar(dok, p));
            continue;
        }
        EXPECT_TRUE(dok.Zeilen.isEmpty());
        EXPECT_THROW(PruefeUeberschreibbar(dok, p), VeltaroFehler);
        // The refusal applies only to the path that failed to load; saving the same document under
        // another name is allowed.
        EXPECT_NO_THROW(PruefeUeberschreibbar(dok, pfad("B_02_02_2017.tab")));
        EXPECT_EQ(lies(p), fall.inhalt);
    }
}

// A file of another kind (no header, no row) is not taken for an empty table.
TEST_F(TabellenDatei, FremdeDateiIstKeineTabelle) {
    using F = TTabellenDokument::TLesefehler;
    // A file with neither a header nor a row line is no table, whether it holds binary bytes,
    // nothing at all or plain text. A bare header or a single row is enough.
    const std::pair<QByteArray, F> faelle[] = {
        {QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20), F::KeineTabelle},
        {"", F::KeineTabelle},
        {"Einkaufsliste\r\nBrot\r\n", F::KeineTabelle},
        {"[Personendaten]\r\n", F::Keiner},
        {"A  Wert=1  Einheit=  Ref.=  1-2\r\n", F::Keiner},
    };
    const QString p = pfad("B_01_02_2017.tab");
    for (const auto& [inhalt, fehler] : faelle) {
        schreib(p, inhalt);
        const TTabellenDokument dok = LiesTabellenDatei(p, false);
        EXPECT_EQ(dok.Lesefehler, fehler) << inhalt.toStdString();
        if (fehler == F::Keiner) continue;
        EXPECT_EQ(LesefehlerMeldung(dok), "Die Datei " + p +
                                              " ist keine Veltaro-Tabelle: Sie hat weder den Kopf \"[Personendaten]\" "
                                              "noch eine Zeile mit einem Messwert.\r\nSie wird nicht geöffnet und "
                                              "bleibt unverändert.");
        // A foreign file may not be overwritten, and its bytes stay as they were.
        EXPECT_THROW(PruefeUeberschreibbar(dok, p), VeltaroFehler);
        EXPECT_EQ(lies(p), inhalt);
    }
}

// UTF-8 from another program is read as such; a save writes the program's own format.
TEST_F(TabellenDatei, Utf8WirdGelesenUndAlsWindows1252Geschrieben) {
    const QString text = u"[Personendaten]\r\nBenutzerName=Jörg\r\n \r\n"
                         "Hämoglobin  Wert=14,2  Einheit=g/dl  Ref.=  12 - 16\r\n"
                         "Ferritin  Wert=50  Einheit=µg/l  Ref.=  30 - 400\r\n"_qs;
    struct Fall {
        const char* name;
        QByteArray inhalt;
        bool utf8;
    };
    // UTF-8 is detected with or without a byte order mark. The save always writes Windows-1252, so
    // all three cases end as the same bytes.
    const Fall faelle[] = {
        {"UTF-8", text.toUtf8(), true},
        {"UTF-8 mit Byte-Order-Mark", "\xEF\xBB\xBF" + text.toUtf8(), true},
        {"Windows-1252", w1252(text), false},
    };
    const QString p = pfad("B_01_02_2017.tab");
    for (const Fall& f : faelle) {
        schreib(p, f.inhalt);
        const TTabellenDokument dok = LiesTabellenDatei(p, false);
        EXPECT_EQ(dok.AlsUtf8Gelesen, f.utf8) << f.name;
        EXPECT_EQ(dok.BenutzerName, u"Jörg"_qs) << f.name;
        ASSERT_EQ(dok.Zeilen.size(), 2) << f.name;
        EXPECT_EQ(dok.Zeilen[0].Untersuchung, u"Hämoglobin"_qs) << f.name;
        EXPECT_EQ(dok.Zeilen[1].Einheit, u"µg/l"_qs) << f.name;
        SchreibTabellenDatei(dok, p);
        EXPECT_EQ(lies(p), w1252(text)) << f.name;
    }
    // An ASCII file is the same in both; it is not reported as UTF-8.
    schreib(p, "[Personendaten]\r\nBenutzerName=Jo\r\n");
    // Pure ASCII decodes the same either way, so it stays flagged as Windows-1252.
    EXPECT_FALSE(LiesTabellenDatei(p, false).AlsUtf8Gelesen);
}

// A file with LF line ends reads row by row; the save writes CR LF.
TEST_F(TabellenDatei, LfDateiWirdMitCrLfGespeichert) {
    const QString p = pfad("B_01_02_2017.tab");
    schreib(p, "[Personendaten]\nBenutzerName=B\n \nA  Wert=1  Einheit=mg  Ref.=  1-2\nB  Wert=3  Einheit=mg  Ref.=  1-2\n");
    // Rows split at each LF on load, and the save writes every line end as CR LF.
    SchreibTabellenDatei(LiesTabellenDatei(p, false), p);
    EXPECT_EQ(lies(p), QByteArray("[Personendaten]\r\nBenutzerName=B\r\n \r\nA  Wert=1  Einheit=mg  Ref.=  1-2\r\n"
                                  "B  Wert=3  Einheit=mg  Ref.=  1-2\r\n"));
}
