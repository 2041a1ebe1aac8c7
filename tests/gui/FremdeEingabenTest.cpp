// Hostile or damaged input as the user meets it: names that would lead out of the data
// folder or that a table file cannot hold, files that are not the program's own.
#include "common/Testhilfen.h"
#include "dialogs/Dialogfenster.h"
#include "gui/Fensterumgebung.h"
#include "document/TabellenDokument.h"
#include "platform/Dateien.h"
#include "platform/widgets/Anwendung.h"
#include "storage/Einstellungen.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

using testhilfen::lies;
using testhilfen::schreib;

namespace {

const QByteArray kAnnaDatei = "[Personendaten]\r\nBenutzerName=Anna\r\n \r\n"
                              "Kalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n"
                              "Glucose  Wert=120  Einheit=mg/dl  Ref.=  70 - 100\r\n";

std::function<int(QDialog&)> nameAbbrechen() {
    return [](QDialog& dialog) {
        static_cast<TNameEingDlg&>(dialog).abbrechenKnopf->click();
        return int(QDialog::Rejected);
    };
}

// "Anna" with one examination that is opened at the start; `inhalt` is its file.
class FremdeEingaben : public ::testing::Test {
protected:
    void richteEin(const QByteArray& inhalt = kAnnaDatei) {
        u.kopiereProgrammdaten();
        u.einstellungen->Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(u.ordner());
        setze("BenutzerName", "Anna");
        setze("GalerieVerzeichnisName", "Veltaro-Anna");
        schreib(datei, inhalt);
        setze("TabellenDateiName", datei);
    }
    void starte() {
        f = &u.starte();
        u.zeige();
    }
    void setze(const QString& name, const QString& wert) { u.einstellungen->Schreib_String_in_Registry(name, wert); }
    QString einstellung(const QString& name) { return u.einstellungen->Lies_String_aus_Registry(name); }

    Fensterumgebung u;
    const QString datei = u.pfad("Veltaro-Anna/2017/Anna_08_02_2017.tab");
    TMainForm* f = nullptr;
};

// --- User names ---

// A name the check refuses changes nothing: no setting, no folder, not the name in
// memory, not the file list, so a later chart or save cannot use it.
TEST_F(FremdeEingaben, NamensdialogLehntAbBevorSichEtwasAendert) {
    struct Fall {
        QString name, meldung;
    };
    const Fall faelle[] = {
        {"../../tmp/x", "Der Benutzername \"../../tmp/x\" enthält ungültige Zeichen."},
        {u"Łukasz"_qs, u"Der Benutzername \"Łukasz\" enthält das Zeichen \"Ł\", das in den Tabellen-Dateien "
                       "nicht gespeichert werden kann.\r\nBitte geben Sie den Namen ohne dieses Zeichen ein."_qs},
    };
    richteEin();
    starte();
    const QStringList dateiliste{"../2017/Anna_08_02_2017.tab"};
    ASSERT_EQ(f->dateiwahl->dateiliste->count(), 1);
    for (const Fall& fall : faelle) {
        u.dialoge.protokoll.clear();
        u.dialoge.dialogaktionen = {nameEingeben(fall.name)};
        f->nameAendern->trigger();
        EXPECT_EQ(u.dialoge.texte(), (QStringList{"NameEingDlg", fall.meldung}));
        EXPECT_EQ(f->Benutzername, u"Anna");
        EXPECT_EQ(f->Ordner.benutzerordner(), u.pfad("Veltaro-Anna/"));
        EXPECT_EQ(f->dateiwahl->dateiliste->count(), 1);
        EXPECT_EQ(einstellung("BenutzerName"), u"Anna");
        EXPECT_EQ(einstellung("GalerieVerzeichnisName"), u"Veltaro-Anna");
    }
    EXPECT_EQ(QDir(u.ordner()).entryList({"Veltaro-*"}, QDir::Dirs), (QStringList{"Veltaro-Anna", "Veltaro-Beispiel"}));
}

// A name in a file's header goes through the same check before it is stored.
TEST_F(FremdeEingaben, NameAusDemDateikopfWirdGeprueft) {
    richteEin("[Personendaten]\r\nBenutzerName=../../../../tmp/x\r\n \r\n"
              "Kalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n");
    starte();
    EXPECT_EQ(u.dialoge.texte(), QStringList{"Der Benutzername \"../../../../tmp/x\" enthält ungültige Zeichen.\r\n"
                                             "Der Name steht in der Datei " + datei +
                                             " und wird nicht übernommen; es bleibt der Name \"Anna\"."});
    EXPECT_EQ(einstellung("BenutzerName"), u"Anna");
    EXPECT_EQ(f->Benutzername, u"Anna");
    EXPECT_EQ(f->Anzeigezeilen().size(), 1);
}

// A name or folder in the settings that fails the check is not used: the user is told
// and asked for the name as on a first start.
TEST_F(FremdeEingaben, NameUndOrdnerAusDenEinstellungenWerdenGeprueft) {
    richteEin();
    setze("BenutzerName", "../../x");
    setze("GalerieVerzeichnisName", "../../x");
    u.dialoge.dialogaktionen = {nameAbbrechen()};
    starte();
    EXPECT_EQ(u.dialoge.texte(),
              (QStringList{"Der Ordnername \"../../x\" ist kein Ordner im Datenordner \"" + u.ordner() +
                               "\"; er wird nicht verwendet und es wird dort nichts geschrieben.",
                           "Der Benutzername \"../../x\" enthält ungültige Zeichen.\r\nDer in den Einstellungen "
                           "gespeicherte Name wird nicht verwendet; bitte geben Sie Ihren Namen neu ein.",
                           "NameEingDlg"}));
    EXPECT_TRUE(f->Benutzername.isEmpty());
    EXPECT_TRUE(f->Ordner.benutzerordner().isEmpty());
    EXPECT_EQ(f->dateiwahl->dateiliste->count(), 0);
}

// --- Files the view cannot show ---

// A file beyond the size limit opens at once with a message instead of freezing the
// window, and a header update never rewrites it.
TEST_F(FremdeEingaben, ZuGrosseDateiWirdAbgelehntUndNichtVeraendert) {
    QByteArray gross = kAnnaDatei;
    while (gross.size() <= kMaxTabellendateiGroesse) gross += gross.mid(kAnnaDatei.indexOf("Kalium"));
    richteEin(gross);
    starte();
    EXPECT_EQ(u.dialoge.dialog(), QStringList{"Warnung|Warnung|" + LesefehlerMeldung(f->sitzung.dokument()) + "|OK"});
    EXPECT_TRUE(LesefehlerMeldung(f->sitzung.dokument()).startsWith("Die Datei " + datei + " ist zu groß"));
    EXPECT_TRUE(f->Anzeigezeilen().isEmpty());
    u.dialoge.protokoll.clear();
    u.dialoge.antworten = {QString("A Rh+")};
    mitFehlerbox([&] { f->blutgruppeEingeben->trigger(); });
    EXPECT_EQ(u.dialoge.texte(), (QStringList{"Eintrag in Datei: Anna_08_02_2017.tab",
                                              "Die Datei " + datei +
                                                  " wurde nicht geöffnet und wird deshalb nicht verändert."}));
    EXPECT_EQ(lies(datei), gross);
}

// --- Foreign files and settings ---

// A file that is no table says so; nothing is written to it, not even a blood group.
TEST_F(FremdeEingaben, FremdeDateiWirdGemeldetUndNichtBeschrieben) {
    const QByteArray fremd("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20);
    richteEin(fremd);
    starte();
    EXPECT_EQ(u.dialoge.dialog(),
              QStringList{"Warnung|Warnung|Die Datei " + datei +
                          " ist keine Veltaro-Tabelle: Sie hat weder den Kopf \"[Personendaten]\" noch eine Zeile "
                          "mit einem Messwert.\r\nSie wird nicht geöffnet und bleibt unverändert.|OK"});
    EXPECT_TRUE(f->Anzeigezeilen().isEmpty());
    u.dialoge.protokoll.clear();
    u.dialoge.antworten = {QString("A Rh+")};
    mitFehlerbox([&] { f->blutgruppeEingeben->trigger(); });
    EXPECT_EQ(u.dialoge.texte().last(), "Die Datei " + datei + " wurde nicht geöffnet und wird deshalb nicht verändert.");
    EXPECT_EQ(lies(datei), fremd);
}

// A UTF-8 file shows its letters; the user is told once, and Save writes Windows-1252.
TEST_F(FremdeEingaben, Utf8DateiWirdGelesenUndImEigenenFormatGespeichert) {
    const QString text = u"[Personendaten]\r\nBenutzerName=Anna\r\n \r\n"
                         "Hämoglobin  Wert=14,2  Einheit=g/dl  Ref.=  12 - 16\r\n"
                         "Eisen  Wert=80  Einheit=µg/dl  Ref.=  60 - 160\r\n"_qs;
    richteEin(text.toUtf8());
    starte();
    EXPECT_EQ(u.dialoge.dialog(),
              QStringList{"Information|Information|Die Datei " + datei +
                          " ist im Format UTF-8 gespeichert (von einem anderen Programm oder Editor) und wurde so "
                          "gelesen.\r\nBeim Speichern schreibt Veltaro sie in seinem eigenen Format (Windows-1252).|OK"});
    ASSERT_EQ(f->Anzeigezeilen().size(), 2);
    EXPECT_TRUE(f->Anzeigezeilen()[0].startsWith(u"Hämoglobin\t=\t14,2\tg/dl"_qs));
    EXPECT_TRUE(f->Anzeigezeilen()[1].startsWith(u"Eisen\t=\t80\tµg/dl"_qs));
    u.dialoge.protokoll.clear();
    f->Speichern->trigger();
    EXPECT_TRUE(u.dialoge.protokoll.isEmpty()) << u.dialoge.dialog().join("\n").toStdString();
    EXPECT_EQ(lies(datei), testhilfen::w1252(text));
}

// Settings that cannot be stored are reported once, with their path.
TEST_F(FremdeEingaben, NichtSpeicherbareEinstellungenWerdenGemeldet) {
    u.kopiereProgrammdaten();
    ASSERT_TRUE(QDir().mkpath(u.einstellungen->dateipfad())); // the settings path is a folder
    u.dialoge.dialogaktionen = {nameAbbrechen()};
    starte();
    EXPECT_EQ(u.dialoge.texte(),
              (QStringList{"Die Einstellungen können nicht gespeichert werden:\r\n" + u.einstellungen->dateipfad() +
                               "\r\nDas Programm kennt deshalb beim nächsten Start Ihren Namen und Ihre letzte "
                               "Datei nicht. Bitte prüfen Sie, ob dort eine Datei angelegt und gelesen werden kann.",
                           "NameEingDlg"}));
    EXPECT_TRUE(QFileInfo(u.einstellungen->dateipfad()).isDir());
}

} // namespace
