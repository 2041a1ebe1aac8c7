/*
 * Tests TEinstellungen on a settings file in a temporary folder. Covered are the defaults of a
 * first start, the replacement of a key left by an earlier generation, writes that are lost while
 * no key exists, text values that must come back unchanged, integer options read as on or off, and
 * changes made by another accessor or program that must show on the next read.
 */
#include "storage/Einstellungen.h"
#include "common/Testhilfen.h"
#include "platform/Fehler.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace einstellung;

namespace {

// Every test works on a settings file in its own temporary folder; the real user's
// settings are never opened.
class Einstellungen : public ::testing::Test {
protected:
    // Declared before speicher, because members are built in declaration order and speicher's path
    // comes from dir.
    QTemporaryDir dir;
    // The folder of the file does not exist yet, as on a machine that never ran the program.
    TEinstellungen speicher{dir.filePath(QStringLiteral("Nordelk/Veltaro.conf"))};
    const QString arbeitsordner = QStringLiteral("/home/anna/Veltaro/");
};

// On a first start, PruefeGenerationUndErstenStart returns true and writes the defaults, with
// arbeitsordner as both install and data location.
TEST_F(Einstellungen, ErsterStartSchreibtDieDreizehnVorgaben) {
    ASSERT_FALSE(speicher.SchluesselExistiert());
    EXPECT_TRUE(speicher.PruefeGenerationUndErstenStart(arbeitsordner));
    ASSERT_TRUE(speicher.SchluesselExistiert());

    struct Wert {
        QString name, erwartet;
    };
    // Eleven text values; together with the two integer options checked after them they make
    // thirteen.
    const Wert texte[] = {
        {kInstallOrt, arbeitsordner},
        {kDatenSpeicherOrt, arbeitsordner},
        {kBenutzerName, "Beispiel"},
        {kTabellenDateiName, "Veltaro-Beispiel/2017/Beispiel_08_02_2017.tab"},
        {kOrdnerauswahl, "Alle"},
        {kGalerieVerzeichnisName, "Veltaro-Beispiel"},
        {kHtmlVerzeichnisName, "Veltaro im Browser"},
        {kFormFarbe, "255"},
        {kVerlaufFarbe, "8421376"},
        {kVersionAb3, "ja"},
        {kKurvenFarbe, "10485760"},
    };
    for (const auto& [name, erwartet] : texte)
        EXPECT_EQ(speicher.Lies_String_aus_Registry(name), erwartet) << name.toStdString();
    EXPECT_EQ(speicher.Lies_Integer_aus_Registry(kNeuestesDatumLinks), "1");
    EXPECT_EQ(speicher.Lies_Integer_aus_Registry(kInfotextImBrowserAnzeigen), "1");
    EXPECT_TRUE(speicher.IntegerOptionIstEin(kNeuestesDatumLinks));
    EXPECT_TRUE(speicher.IntegerOptionIstEin(kInfotextImBrowserAnzeigen));

    // The next start is no first run and keeps what the user changed.
    speicher.Schreib_String_in_Registry(kBenutzerName, "Anna");
    // A later call returns false and leaves both the user's change and the first install folder as
    // they are.
    EXPECT_FALSE(speicher.PruefeGenerationUndErstenStart(QStringLiteral("/anderswo/")));
    EXPECT_EQ(speicher.Lies_String_aus_Registry(kBenutzerName), "Anna");
    EXPECT_EQ(speicher.Lies_String_aus_Registry(kInstallOrt), arbeitsordner);
}

TEST_F(Einstellungen, SchluesselEinerFrueherenGenerationWirdGanzErsetzt) {
    // A file written by hand, holding a value missing from the defaults (AlterWert) and other user
    // data.
    testhilfen::schreib(speicher.dateipfad(), "[General]\nInstallOrt=/alt/\nBenutzerName=Anna\n"
                                              "Ordnerauswahl=Nur die im Ordner ../2016/\nAlterWert=x\n");
    // Such a key counts as a first start: every value is reset to the defaults and AlterWert is
    // removed, reading back as "".
    EXPECT_TRUE(speicher.PruefeGenerationUndErstenStart(arbeitsordner));
    EXPECT_EQ(speicher.Lies_String_aus_Registry(kBenutzerName), "Beispiel");
    EXPECT_EQ(speicher.Lies_String_aus_Registry(kInstallOrt), arbeitsordner);
    EXPECT_EQ(speicher.Lies_String_aus_Registry(kOrdnerauswahl), "Alle");
    EXPECT_EQ(speicher.Lies_String_aus_Registry("AlterWert"), "");
}

TEST_F(Einstellungen, OhneSchluesselGehenSchreibzugriffeVerloren) {
    // Without a key, neither writer creates one, and a read returns "".
    speicher.Schreib_String_in_Registry(kBenutzerName, "Anna");
    speicher.Schreib_Integer_in_Registry(kNeuestesDatumLinks, "0");
    EXPECT_FALSE(speicher.SchluesselExistiert());
    EXPECT_EQ(speicher.Lies_String_aus_Registry(kBenutzerName), "");

    // After the reset command: lost as well, until the defaults writer creates the key.
    ASSERT_TRUE(speicher.Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(arbeitsordner));
    speicher.SchluesselLoeschen();
    EXPECT_FALSE(speicher.SchluesselExistiert());
    speicher.Schreib_String_in_Registry(kBenutzerName, "Anna");
    speicher.Schreib_Integer_in_Registry(kNeuestesDatumLinks, "0");
    EXPECT_FALSE(speicher.SchluesselExistiert());
    EXPECT_EQ(speicher.Lies_String_aus_Registry(kBenutzerName), "");
    EXPECT_EQ(speicher.Lies_Integer_aus_Registry(kNeuestesDatumLinks), "");

    // After the defaults are written again, the writes made before are not there: the defaults
    // show instead.
    ASSERT_TRUE(speicher.Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(arbeitsordner));
    EXPECT_EQ(speicher.Lies_String_aus_Registry(kBenutzerName), "Beispiel");
    EXPECT_EQ(speicher.Lies_Integer_aus_Registry(kNeuestesDatumLinks), "1");
}

TEST_F(Einstellungen, TexteKommenUnveraendertZurueck) {
    ASSERT_TRUE(speicher.Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(arbeitsordner));
    // Each text is written and read back: separators, quotes, brackets, a backslash, leading and
    // trailing spaces and the empty text must come back unchanged.
    const QString texte[] = {
        QString::number(static_cast<qint32>(0x8000000F)), // a system colour: "-2147483633"
        "# ../2017/# ../2016/",
        "/home/anna/Daten, alt/Veltaro-Anna/2017/Anna_01_02_2017.tab",
        " Anna ",
        u"Jürgen; Meißner = \"Test\" [x] @home \\"_qs,
        "",
    };
    for (const QString& text : texte) {
        speicher.Schreib_String_in_Registry(kBenutzerName, text);
        EXPECT_EQ(speicher.Lies_String_aus_Registry(kBenutzerName), text);
    }

    // The colour key keeps a negative number as text.
    speicher.Schreib_String_in_Registry(kVerlaufFarbe, QString::number(static_cast<qint32>(0x8000000F)));
    EXPECT_EQ(speicher.Lies_String_aus_Registry(kVerlaufFarbe), "-2147483633");
}

TEST_F(Einstellungen, IntegerOptionenEinUndAus) {
    ASSERT_TRUE(speicher.Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(arbeitsordner));
    struct Fall {
        QString geschrieben;
        bool ein;
    };
    // "0" reads as off and "1" as on, and the text written comes back as it was.
    for (const auto& [geschrieben, ein] : {Fall{"0", false}, Fall{"1", true}}) {
        speicher.Schreib_Integer_in_Registry(kNeuestesDatumLinks, geschrieben);
        EXPECT_EQ(speicher.Lies_Integer_aus_Registry(kNeuestesDatumLinks), geschrieben);
        EXPECT_EQ(speicher.IntegerOptionIstEin(kNeuestesDatumLinks), ein) << geschrieben.toStdString();
    }
    // Text that is no number is refused before anything is written.
    EXPECT_THROW(speicher.Schreib_Integer_in_Registry(kNeuestesDatumLinks, "ja"), VeltaroFehler);
    EXPECT_EQ(speicher.Lies_Integer_aus_Registry(kNeuestesDatumLinks), "1");
}

TEST_F(Einstellungen, FehlendeIntegerOptionGiltAlsEin) {
    // A file with NeuestesDatumLinks=0 and without InfotextImBrowserAnzeigen.
    testhilfen::schreib(speicher.dateipfad(),
                        "[General]\nInstallOrt=/x/\nVersionAb3=ja\nNeuestesDatumLinks=0\n");
    EXPECT_EQ(speicher.Lies_Integer_aus_Registry(kInfotextImBrowserAnzeigen), "");
    // A missing option reads as "" but counts as on.
    EXPECT_TRUE(speicher.IntegerOptionIstEin(kInfotextImBrowserAnzeigen));
    EXPECT_FALSE(speicher.IntegerOptionIstEin(kNeuestesDatumLinks));
}

TEST_F(Einstellungen, AenderungVonAussenWirdBeimNaechstenLesenGesehen) {
    ASSERT_TRUE(speicher.Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(arbeitsordner));
    EXPECT_EQ(speicher.Lies_String_aus_Registry(kBenutzerName), "Beispiel");
    // A second accessor on the same file; its write through a const object must be seen by
    // speicher's next read.
    const TEinstellungen zweiterZugriff(speicher.dateipfad());
    zweiterZugriff.Schreib_String_in_Registry(kBenutzerName, "Anna");
    EXPECT_EQ(speicher.Lies_String_aus_Registry(kBenutzerName), "Anna");

    // Another program replaces the file with one of the same size, within the same moment.
    testhilfen::schreib(speicher.dateipfad(), "[General]\nBenutzerName=Berta\nVersionAb3=ja\n");
    // The read after the file is replaced from outside must already give the new name.
    EXPECT_EQ(speicher.Lies_String_aus_Registry(kBenutzerName), "Berta");
}

} // namespace
