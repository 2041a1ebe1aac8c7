// The document session on its own, without a window: reading, editing, the one
// "ask and save" step, save in place and Save As, leaving and deleting, with the
// dialogue the user sees and the bytes on disk.
#include "common/Testhilfen.h"
#include "gui/TestDialoge.h"
#include "platform/Fehler.h"
#include "sitzung/Dokumentsitzung.h"
#include "storage/Einstellungen.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testhilfen::lies;
using testhilfen::schreib;

namespace {

const QByteArray kKopf = "[Personendaten]\r\nBenutzerName=Anna\r\n \r\n";
const QByteArray kZeilen = "Kalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n"
                           "Glucose  Wert=120  Einheit=mg/dl  Ref.=  70 - 100\r\n";
const QString kNeueZeile = QStringLiteral("Natrium\t=\t140\tmmol/l\tRef.=135 - 145");
const QByteArray kNeueDateizeile = "Natrium  Wert=140  Einheit=mmol/l  Ref.=  135 - 145\r\n";

class Sitzung : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder path carries the user and year, and the file name carries user and date (08,
        // 02, 2017), which speichereAmOrt later compares with the date it is given.
        ASSERT_TRUE(QDir().mkpath(ordner.filePath("Veltaro-Anna/2017")));
        datei = QDir::toNativeSeparators(ordner.filePath("Veltaro-Anna/2017/Anna_08_02_2017.tab"));
        schreib(datei, kKopf + kZeilen);
        // Settings as after the first start: only then are they kept.
        ASSERT_TRUE(einstellungen.Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(ordner.path() + "/"));
        // The load happens in SetUp, before the protocol is cleared, so each test sees only the
        // prompts its own steps cause.
        sitzung.lade(datei, false);
        dialoge.protokoll.clear();
    }
    // Saves as Datei|Speichern would with the date of the file name.
    bool speichereAmOrt() {
        // Only Geschrieben counts as success; NeuerNameNoetig or any other result gives false, and
        // that is what the save callback in FrageUndSpeichere hands on.
        return sitzung.speichereAmOrt("08", "02", "2017") == TDokumentsitzung::AmOrt::Geschrieben;
    }

    // Members are built in declaration order, so the temporary folder exists before the settings
    // file path is taken from it. The dialogs and settings also exist before the session receives
    // pointers to them.
    QTemporaryDir ordner;
    TestDialoge dialoge;
    TEinstellungen einstellungen{ordner.filePath("Einstellungen/Veltaro.conf")};
    TDokumentsitzung sitzung{&dialoge, &einstellungen};
    QString datei;
};

// Loading turns each file row "Name  Wert=...  Einheit=..." into a tab-separated row, leaves the
// changed mark off, and takes the user name from the header into the settings.
TEST_F(Sitzung, LadenGibtDieZeilenUndMerktDenNamen) {
    EXPECT_EQ(sitzung.zeilen().size(), 2);
    EXPECT_TRUE(sitzung.zeilen()[0].startsWith("Kalium\t=\t4,1\tmmol/l\tRef.="));
    EXPECT_FALSE(sitzung.geaendert());
    EXPECT_EQ(einstellungen.Lies_String_aus_Registry(einstellung::kBenutzerName), u"Anna");
}

// Index 1 puts the new row between Kalium and Glucose. Saving in place writes the header
// unchanged, then the rows in order, clears the mark, remembers the path as the last table file
// and shows no dialog.
TEST_F(Sitzung, EingefuegteZeileWirdAmOrtGespeichert) {
    const Dokumentansicht ansicht = sitzung.fuegeZeileEin(1, kNeueZeile);
    EXPECT_EQ(ansicht.zeilen, sitzung.zeilen());
    EXPECT_TRUE(sitzung.geaendert());
    ASSERT_TRUE(speichereAmOrt());
    EXPECT_EQ(lies(datei), kKopf + "Kalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n" + kNeueDateizeile +
                               "Glucose  Wert=120  Einheit=mg/dl  Ref.=  70 - 100\r\n");
    EXPECT_FALSE(sitzung.geaendert());
    EXPECT_EQ(einstellungen.Lies_String_aus_Registry(einstellung::kTabellenDateiName), datei);
    EXPECT_TRUE(dialoge.protokoll.isEmpty());
}

// Row 0 becomes the new row and row 1 (Glucose) goes, so only the new row follows the header.
TEST_F(Sitzung, ErsetzenUndLoeschenAendernNurIhreZeile) {
    sitzung.ersetzeZeile(0, kNeueZeile);
    sitzung.loescheZeile(1);
    sitzung.loescheZeile(7); // past the last row: nothing
    ASSERT_TRUE(speichereAmOrt());
    EXPECT_EQ(lies(datei), kKopf + kNeueDateizeile);
}

// The file name says 08 but the save asks for 09, so the session refuses with NeuerNameNoetig. The
// bytes on disk and the changed mark stay as they were.
TEST_F(Sitzung, AnderesDatumVerlangtEinenNeuenNamen) {
    sitzung.fuegeZeileEin(0, kNeueZeile);
    EXPECT_EQ(sitzung.speichereAmOrt("09", "02", "2017"), TDokumentsitzung::AmOrt::NeuerNameNoetig);
    EXPECT_EQ(lies(datei), kKopf + kZeilen);
    EXPECT_TRUE(sitzung.geaendert());
}

// What the one "ask and save" step gives back, what the user is asked and what is on disk.
struct Frage {
    // Used as the test name suffix by the name generator of the suite.
    const char* name;
    bool geaendert;
    // Answers taken in order by the scripted dialogs; true stands for Ja, false for Nein.
    std::deque<QVariant> antworten;
    // Chooses the save callback: the real save in place, or a write below a file that cannot
    // succeed.
    bool speichernGelingt;
    TDokumentsitzung::Speicherfrage ergebnis;
    bool gefragt;
    bool fehlerGemeldet;
    bool neueZeileAufDerPlatte;
};

// The logged form of the save question, fields joined by "|", as TestDialoge::dialog() returns it.
const QString kFrage = "Bestätigung|Bestätigung|Möchten Sie die Datei speichern?|&Ja,&Nein";

class FrageUndSpeichere : public Sitzung, public ::testing::WithParamInterface<Frage> {};

TEST_P(FrageUndSpeichere, FragtSpeichertUndMeldet) {
    const Frage& fall = GetParam();
    // Index 2 is after both rows, so a save that happens leaves kKopf + kZeilen + kNeueDateizeile
    // on disk.
    sitzung.fuegeZeileEin(2, kNeueZeile);
    // Overrides the mark set by the insert, so the NichtsGeaendert case has an unsaved row but
    // nothing to ask about.
    sitzung.setzeGeaendert(fall.geaendert);
    dialoge.antworten = fall.antworten;
    const auto ergebnis = sitzung.frageUndSpeichere([&] {
        // Here the callback returns true even though schreibe failed. The case still expects
        // NichtGespeichert, an error dialog and an unchanged file.
        if (fall.speichernGelingt) return speichereAmOrt();
        // The folder cannot take the file: a file stands where the folder should be.
        sitzung.schreibe(datei + "/unmoeglich.tab");
        return true;
    });
    EXPECT_EQ(ergebnis, fall.ergebnis);
    QStringList dialog;
    if (fall.gefragt) dialog << kFrage;
    if (fall.fehlerGemeldet)
        dialog << "Fehler|Fehler|Datei " + QDir::toNativeSeparators(datei + "/unmoeglich.tab") +
                      " kann nicht erstellt werden|OK";
    EXPECT_EQ(dialoge.dialog(), dialog);
    EXPECT_EQ(lies(datei), fall.neueZeileAufDerPlatte ? kKopf + kZeilen + kNeueDateizeile : kKopf + kZeilen);
    // Only a save that happened clears the mark; Nein leaves it to the caller.
    EXPECT_EQ(sitzung.geaendert(), fall.geaendert && ergebnis != TDokumentsitzung::Speicherfrage::Gespeichert);
}

// Four cases: no change asks nothing; Ja saves; Nein discards on disk but keeps the mark; Ja with
// a failing write reports the error and keeps everything.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FrageUndSpeichere,
    ::testing::Values(
        Frage{"NichtsGeaendert", false, {}, true, TDokumentsitzung::Speicherfrage::NichtsUngespeichert, false,
              false, false},
        Frage{"Ja", true, {true}, true, TDokumentsitzung::Speicherfrage::Gespeichert, true, false, true},
        Frage{"Nein", true, {false}, true, TDokumentsitzung::Speicherfrage::Verworfen, true, false, false},
        Frage{"JaAberSchreibenScheitert", true, {true}, false, TDokumentsitzung::Speicherfrage::NichtGespeichert,
              true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// "Berta_09_02_2017.tab" lacks the user name "Anna", so Save As stops before writing. The document
// keeps its old path.
TEST_F(Sitzung, SpeichernUnterVerlangtDenBenutzernamenImDateinamen) {
    sitzung.fuegeZeileEin(0, kNeueZeile);
    const QString neu = QFileInfo(datei).path() + "/Berta_09_02_2017.tab";
    EXPECT_EQ(sitzung.speichereUnter(neu, "Anna"), TDokumentsitzung::Unter::NameFehlt);
    EXPECT_EQ(dialoge.texte(), QStringList{"Der Dateiname muss den Benutzername \"Anna\" enthalten"});
    EXPECT_FALSE(QFileInfo::exists(neu));
    EXPECT_EQ(sitzung.dokument().Dateipfad, datei);
}

TEST_F(Sitzung, SpeichernUnterUeberschreibtNurAufJa) {
    const QString andere = QFileInfo(datei).path() + "/Anna_09_02_2017.tab";
    schreib(andere, kKopf);
    // The remembered last file is set explicitly so the test can show that a refused overwrite
    // leaves it alone.
    einstellungen.Schreib_String_in_Registry(einstellung::kTabellenDateiName, datei);
    sitzung.fuegeZeileEin(0, kNeueZeile);

    // The first attempt answers Nein to the overwrite question. The second answers Ja, and the
    // target then holds the header, the new row (inserted at 0) and the two old rows.
    dialoge.antworten = {false};
    EXPECT_EQ(sitzung.speichereUnter(andere, "Anna"), TDokumentsitzung::Unter::NichtUeberschrieben);
    EXPECT_EQ(dialoge.texte(),
              QStringList{"Die Datei: \"Anna_09_02_2017.tab\" existiert schon! Soll sie überschreiben werden ?"});
    EXPECT_EQ(lies(andere), kKopf);
    // The document and the remembered last file stay with the file the rows came from.
    EXPECT_EQ(sitzung.dokument().Dateipfad, datei);
    EXPECT_EQ(einstellungen.Lies_String_aus_Registry(einstellung::kTabellenDateiName), datei);
    EXPECT_TRUE(sitzung.geaendert());

    dialoge.antworten = {true};
    EXPECT_EQ(sitzung.speichereUnter(andere, "Anna"), TDokumentsitzung::Unter::Ueberschrieben);
    EXPECT_EQ(lies(andere), kKopf + kNeueDateizeile + kZeilen);
    EXPECT_EQ(sitzung.dokument().Dateipfad, andere);
    EXPECT_FALSE(sitzung.geaendert());
}

// The target lies below a file, so the write throws VeltaroFehler. Path, remembered file, mark and
// the old file's bytes all stay unchanged.
TEST_F(Sitzung, SpeichernUnterOhneSchreibrechtBleibtBeiDerAltenDatei) {
    einstellungen.Schreib_String_in_Registry(einstellung::kTabellenDateiName, datei);
    sitzung.fuegeZeileEin(0, kNeueZeile);
    const QString unmoeglich = datei + "/Anna_09_02_2017.tab";
    EXPECT_THROW(sitzung.speichereUnter(unmoeglich, "Anna"), VeltaroFehler);
    EXPECT_EQ(sitzung.dokument().Dateipfad, datei);
    EXPECT_EQ(einstellungen.Lies_String_aus_Registry(einstellung::kTabellenDateiName), datei);
    EXPECT_TRUE(sitzung.geaendert());
    EXPECT_EQ(lies(datei), kKopf + kZeilen);
}

TEST_F(Sitzung, VorSpeichernUnterDatumUndJahresordner) {
    const QString jahr2018 = QDir::toNativeSeparators(ordner.filePath("Veltaro-Anna/2018"));
    // Consumed in order: Nein to the date, Nein to the folder (not created), Ja to the date, Ja to
    // the folder (created). The third folder call finds the folder and asks nothing, so only four
    // texts are logged.
    dialoge.antworten = {false, false, true, true};
    EXPECT_FALSE(sitzung.bestaetigeDatum("Anna", "09", "02", "2018"));
    EXPECT_FALSE(sitzung.legeJahresordnerAn(jahr2018, "Anna", "2018"));
    EXPECT_FALSE(QFileInfo(jahr2018).isDir());
    EXPECT_TRUE(sitzung.bestaetigeDatum("Anna", "09", "02", "2018"));
    EXPECT_TRUE(sitzung.legeJahresordnerAn(jahr2018, "Anna", "2018"));
    EXPECT_TRUE(QFileInfo(jahr2018).isDir());
    // An existing folder is not asked about.
    EXPECT_TRUE(sitzung.legeJahresordnerAn(jahr2018, "Anna", "2018"));
    // The three date parts "09", "02", "2018" appear joined as "09.02.2018".
    const QString datum = "Neuer Name: Anna\r\n09.02.2018 <-- Haben Sie das richtige Datum eingetragen?\r\n"
                          "Wenn nicht, ändern Sie es und betätigen dann den Menüpunkt: Datei|Speichern";
    // The question names only the year part "/2018" of the folder path, not the full path.
    const QString ordnerFrage =
        "Neuer Name: Anna\r\n[Speichern unter...] Der Ordner: /2018 existiert noch nicht. Möchten Sie ihn anlegen?";
    EXPECT_EQ(dialoge.texte(), (QStringList{datum, ordnerFrage, datum, ordnerFrage}));
}

TEST_F(Sitzung, BeendenMitNeinGibtDieZeilenAufUndFragtNachDerBemerkung) {
    sitzung.fuegeZeileEin(0, kNeueZeile);
    sitzung.bemerkungGeaendertZu("Nüchtern");
    bool nein = false;
    // Nein to the table file, then Ja to the remark file. The Nein callback runs and the mark is
    // dropped, yet the table file stays untouched and the remark is written in Windows-1252.
    dialoge.antworten = {false, true};
    EXPECT_TRUE(sitzung.vorDemBeenden([] { return true; }, [&] { nein = true; }, true));
    EXPECT_TRUE(nein);
    EXPECT_FALSE(sitzung.geaendert());
    EXPECT_EQ(dialoge.texte(),
              (QStringList{"Möchten Sie die Datei speichern?", "Möchten Sie die Bemerkungsdatei speichern?"}));
    EXPECT_EQ(lies(datei), kKopf + kZeilen);
    EXPECT_EQ(lies(BemerkungsdateiVon(datei)), testhilfen::w1252("Nüchtern"));
}

TEST_F(Sitzung, BeendenBleibtOffenWennDasSpeichernNichtGeschah) {
    sitzung.fuegeZeileEin(0, kNeueZeile);
    dialoge.antworten = {true};
    // Ja is answered but the save callback reports false, so leaving is refused and the three rows
    // and the mark remain. The empty Nein callback is never reached.
    EXPECT_FALSE(sitzung.vorDemBeenden([] { return false; }, {}, true));
    EXPECT_TRUE(sitzung.geaendert());
    EXPECT_EQ(sitzung.zeilen().size(), 3);
}

// Each call asks again with the bare file name, so the same question is logged twice. Only the Ja
// answer removes the file.
TEST_F(Sitzung, LoeschenNurNachJa) {
    dialoge.antworten = {false};
    EXPECT_FALSE(sitzung.loescheDatei(datei));
    EXPECT_TRUE(QFileInfo::exists(datei));
    dialoge.antworten = {true};
    EXPECT_TRUE(sitzung.loescheDatei(datei));
    EXPECT_FALSE(QFileInfo::exists(datei));
    EXPECT_EQ(dialoge.texte(), (QStringList(2, "Wollen Sie \"Anna_08_02_2017.tab\" wirklich löschen?")));
}

} // namespace
