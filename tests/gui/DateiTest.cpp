// Start-up, open, save, save as, delete and close, as the user meets them.
#include "common/Testhilfen.h"
#include "dialogs/Dialogfenster.h"
#include "gui/Fensterumgebung.h"
#include "platform/Dateien.h"
#include "platform/widgets/Anwendung.h"
#include "storage/Einstellungen.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

using testhilfen::lies;
using testhilfen::schreib;

namespace {

const QByteArray kAnnaDatei = "[Personendaten]\r\nBenutzerName=Anna\r\n \r\n"
                              "Kalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n"
                              "Glucose  Wert=120  Einheit=mg/dl  Ref.=  70 - 100\r\n";

QString einstellung(Fensterumgebung& u, const QString& name) {
    return u.einstellungen->Lies_String_aus_Registry(name);
}

QStringList dateiliste(const TMainForm& form) {
    QStringList eintraege;
    for (int i = 0; i < form.dateiwahl->dateiliste->count(); ++i)
        eintraege << form.dateiwahl->dateiliste->item(i)->text();
    return eintraege;
}

// A user "Anna" who has worked with the program before: settings of a finished session
// and her table files.
void richteAnnaEin(Fensterumgebung& u, const QStringList& dateien) {
    // Program data is copied first, then the default entries are written if not yet installed; the
    // name, gallery folder and last-file entries written next replace those defaults.
    u.kopiereProgrammdaten();
    u.einstellungen->Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(u.ordner());
    u.einstellungen->Schreib_String_in_Registry("BenutzerName", "Anna");
    u.einstellungen->Schreib_String_in_Registry("GalerieVerzeichnisName", "Veltaro-Anna");
    // Every listed file gets the same content, placed under the user's gallery folder;
    // "2017/Anna_08_02_2017.tab" becomes that folder plus the year subfolder.
    for (const QString& datei : dateien)
        schreib(u.pfad("Veltaro-Anna/" + datei), kAnnaDatei);
    // The last entry becomes the last opened file, so with two files the later one is opened at
    // start; the list must not be empty, since last() needs an element.
    u.einstellungen->Schreib_String_in_Registry("TabellenDateiName",
                                                u.pfad("Veltaro-Anna/" + dateien.last()));
}

// Anna's program, started and painted once, with her files.
TMainForm& starteAlsAnna(Fensterumgebung& u, const QStringList& dateien = {"2017/Anna_08_02_2017.tab"}) {
    // The window is started and painted once, so checks made at start and at first paint have run
    // before the test acts.
    richteAnnaEin(u, dateien);
    TMainForm& form = u.starte();
    u.zeige();
    return form;
}

// First start with copied program data and no settings: no message appears, both folders default
// to the program folder, the user is "Beispiel" and the newest example file is open.
TEST(Start, ErsterStartMitBeispieldaten) {
    Fensterumgebung u;
    u.kopiereProgrammdaten();
    TMainForm& form = u.starte();
    u.zeige();

    // The dialog transcript is streamed into the failure message, so it is printed only when the
    // check fails.
    EXPECT_TRUE(u.dialoge.protokoll.isEmpty()) << u.dialoge.dialog().join("\n").toStdString();
    EXPECT_EQ(einstellung(u, "InstallOrt"), u.ordner());
    EXPECT_EQ(einstellung(u, "DatenSpeicherOrt"), u.ordner());
    EXPECT_EQ(einstellung(u, "BenutzerName"), u"Beispiel");
    EXPECT_EQ(einstellung(u, "VersionAb3"), u"ja");
    EXPECT_EQ(form.titel->text(), u"Zaririzu: Beispiel vom 08.02.2017");
    // List entries are relative paths that step up out of the year folder, so files of several
    // years appear side by side.
    EXPECT_TRUE(dateiliste(form).contains("../2017/Beispiel_08_02_2017.tab"));
    EXPECT_TRUE(dateiliste(form).contains("../2016/Beispiel_24_10_2016.tab"));
    EXPECT_TRUE(form.dateiwahl->Beispielmodus);
    EXPECT_EQ(form.sitzung.dokument().Dateipfad, u.pfad("Veltaro-Beispiel/2017/Beispiel_08_02_2017.tab"));
    EXPECT_GT(form.Anzeigezeilen().size(), 10);
    EXPECT_EQ(form.BlutgruppenLabel->text(), u"Blutgruppe: A Rh positiv");
    // The day, month and year fields hold the date of the opened file, read here from its name
    // "_08_02_2017".
    EXPECT_EQ(form.eingabe->tagFeld->Text() + form.eingabe->monatFeld->Text() + form.eingabe->jahrFeld->Text(), u"08022017");
    EXPECT_TRUE(QFileInfo(u.pfad("Veltaro im Browser")).isDir());
    // beendet stays 0: the program was not asked to end.
    EXPECT_EQ(u.beendet, 0);
}

// Without copied data the last opened example file is missing: both messages come during start,
// but the program ends only at the first paint, as the counts before and after zeige show.
TEST(Start, ErsterStartOhneBeispieldateiEndetBeimErstenZeichnen) {
    Fensterumgebung u;
    u.starte();
    EXPECT_EQ(u.dialoge.texte(),
              (QStringList{
                  "Die zuletzt geöffnete Datei \"Veltaro-Beispiel/2017/Beispiel_08_02_2017.tab\" existiert "
                  "nicht mehr!",
                  "Programm wird beendet! Starten Sie es danach nochmal!"}));
    EXPECT_EQ(u.beendet, 0);
    u.zeige();
    EXPECT_EQ(u.beendet, 1);
}

// The settings point to the data root, but the program runs from another working folder: the user
// is told where the data is and how to move it, while the list and the opened file still come from
// the data root.
TEST(Start, StartAusEinemAnderenOrdner) {
    Fensterumgebung u;
    richteAnnaEin(u, {"2017/Anna_08_02_2017.tab"});
    QTemporaryDir anderswo;
    // A trailing slash is kept because paths are built by concatenating names onto this folder.
    u.arbeitsordner = anderswo.path() + "/";
    TMainForm& form = u.starte();
    u.zeige();
    // ASSERT stops the test before the two texts are indexed if fewer messages came.
    ASSERT_EQ(u.dialoge.texte().size(), 2) << u.dialoge.dialog().join("\n").toStdString();
    EXPECT_EQ(u.dialoge.texte()[0],
              "Programm \"Veltaro\" haben Sie schon mal an einem anderen Speicherort benutzt:\n\"" +
                  u.ordner() + "\"\n\nIhre Daten finden Sie weiterhin im Ordner:\n\"" + u.ordner() +
                  "Veltaro-Anna\"");
    EXPECT_EQ(u.dialoge.texte()[1],
              "Wenn Sie hier in diesem Ordner zukünftig Ihre Daten anlegen möchten,\ndann "
              "betätigen Sie den Menüpunkt \"Optionen|Registry-Eintrag löschen\"");
    EXPECT_EQ(dateiliste(form), QStringList{"../2017/Anna_08_02_2017.tab"});
    // The form's working folder is the data root, not the folder the program was started from.
    EXPECT_EQ(form.Ordner.arbeitsordner(), u.ordner());
    EXPECT_EQ(form.sitzung.dokument().Dateipfad, u.pfad("Veltaro-Anna/2017/Anna_08_02_2017.tab"));
    EXPECT_FALSE(form.Lexikon.isEmpty());
}

// Started elsewhere before a name is known: the lists and the opened file come from the
// data root, where the user's data is, never from a same-named folder beside the copy,
// so Delete and Save As work on the files the list shows.
TEST(Start, AnderswoOhneNamenZeigtDieDatenDerDatenwurzel) {
    Fensterumgebung u;
    richteAnnaEin(u, {"2017/Anna_08_02_2017.tab"});
    // An empty name makes the program ask for a name at start; the file entries written before
    // stay.
    u.einstellungen->Schreib_String_in_Registry("BenutzerName", "");
    QTemporaryDir anderswo;
    u.arbeitsordner = anderswo.path() + "/";
    // A same-named file beside the copy; the list below must not show it.
    schreib(u.arbeitsordner + "Veltaro-Anna/2016/Anna_01_01_2016.tab", kAnnaDatei);
    // The name dialog is rejected, so no name is set and the three messages are all that is shown.
    u.dialoge.dialogaktionen = {[](QDialog&) { return int(QDialog::Rejected); }};
    TMainForm& form = u.starte();
    u.zeige();
    EXPECT_EQ(u.dialoge.texte().size(), 3) << u.dialoge.dialog().join("\n").toStdString();
    EXPECT_EQ(dateiliste(form), QStringList{"../2017/Anna_08_02_2017.tab"});
    EXPECT_EQ(form.sitzung.dokument().Dateipfad, u.pfad("Veltaro-Anna/2017/Anna_08_02_2017.tab"));
}

// Changing the day turns Save into Save As, proposing the file name for the new date in the same
// year folder.
TEST(Speichern, GeaendertesDatumWirdSpeichernUnter) {
    Fensterumgebung u;
    TMainForm& form = starteAlsAnna(u);
    form.eingabe->tagFeld->setText("09");
    const QString neu = u.pfad("Veltaro-Anna/2017/Anna_09_02_2017.tab");
    // The save dialog returns the proposed path unchanged.
    u.dialoge.antworten = {neu};
    form.Speichere();
    ASSERT_FALSE(u.dialoge.protokoll.isEmpty());
    EXPECT_EQ(u.dialoge.protokoll[0].art, Aufforderungsart::DateiSpeichern);
    EXPECT_EQ(u.dialoge.protokoll[0].titel, u"Speichern unter");
    EXPECT_EQ(u.dialoge.protokoll[0].vorgabe, neu);
    // The saved bytes equal the source file: the date lives only in the file name, not in the
    // body.
    EXPECT_EQ(lies(neu), kAnnaDatei);
    EXPECT_EQ(form.sitzung.dokument().Dateipfad, neu);
    // After a successful save the document is unchanged again, points to the new file and the
    // setting follows.
    EXPECT_FALSE(form.sitzung.dokument().Geaendert);
    EXPECT_EQ(einstellung(u, "TabellenDateiName"), neu);
    // The list gains the new file after the existing one.
    EXPECT_EQ(dateiliste(form), (QStringList{"../2017/Anna_08_02_2017.tab", "../2017/Anna_09_02_2017.tab"}));
}

// The example user saves under a new name: first the missing name is reported, then the name
// dialog, the date question, the folder question and the save dialog follow in this order.
TEST(Speichern, BeispielnutzerGibtNamenEinUndBestaetigtDasDatum) {
    Fensterumgebung u;
    u.kopiereProgrammdaten();
    TMainForm& form = u.starte();
    u.zeige();
    const QByteArray beispiel = lies(form.sitzung.dokument().Dateipfad);
    const QString ziel = u.pfad("Veltaro-Anna/2017/Anna_08_02_2017.tab");
    u.dialoge.dialogaktionen = {nameEingeben("Anna")};
    // Answers are given in order: yes, the date is right; yes, create the year folder; then the
    // path the save dialog returns.
    u.dialoge.antworten = {true, true, ziel};
    form.SpeichereUnter();
    // Each transcript entry has the form kind|title|text|buttons, with the save dialog adding its
    // filter and suffixes.
    EXPECT_EQ(
        u.dialoge.dialog(),
        (QStringList{
            "Nachricht|Veltaro|Sie haben noch keinen Namen angegeben.|OK", "Dialog|Name|NameEingDlg|",
            "Bestätigung|Bestätigung|Neuer Name: Anna\r\n08.02.2017 <-- Haben Sie das richtige Datum "
            "eingetragen?\r\nWenn nicht, ändern Sie es und betätigen dann den Menüpunkt: "
            "Datei|Speichern|&Ja,&Nein",
            "Bestätigung|Bestätigung|Neuer Name: Anna\r\n[Speichern unter...] Der Ordner: /2017 existiert "
            "noch nicht. Möchten Sie ihn anlegen?|&Ja,&Nein",
            "Speichern|Speichern unter|" + ziel + "|Tabellendateien (*.tab)|*.TAB,.tab"}));
    // The examination is now Anna's: her name in the file, the rows unchanged.
    QByteArray erwartet = beispiel;
    // Only the user-name line differs; the value rows are copied as they were.
    erwartet.replace("BenutzerName=Beispiel", "BenutzerName=Anna");
    EXPECT_EQ(lies(ziel), erwartet);
    // The example file itself stays byte for byte as it was.
    EXPECT_EQ(lies(u.pfad("Veltaro-Beispiel/2017/Beispiel_08_02_2017.tab")), beispiel);
    EXPECT_EQ(einstellung(u, "BenutzerName"), u"Anna");
    EXPECT_EQ(einstellung(u, "GalerieVerzeichnisName"), u"Veltaro-Anna");
    EXPECT_EQ(einstellung(u, "TabellenDateiName"), ziel);
    EXPECT_EQ(form.titel->text(), u"Zaririzu: Anna vom 08.02.2017");
}

// With the year changed to 2018, Save As asks to create that year's folder.
TEST(Speichern, NeuerJahresordnerAbgelehntSetztEinstellungenZurueck) {
    Fensterumgebung u;
    TMainForm& form = starteAlsAnna(u);
    form.eingabe->jahrFeld->setText("2018");
    // Declining the folder ends the save; the settings then hold the example defaults, not the
    // values written before start, and no folder is made.
    u.dialoge.antworten = {false};
    form.SpeichereUnter();
    EXPECT_EQ(u.dialoge.texte(),
              QStringList{"Neuer Name: Anna\r\n[Speichern unter...] Der Ordner: /2018 existiert noch "
                          "nicht. Möchten Sie ihn anlegen?"});
    EXPECT_EQ(einstellung(u, "BenutzerName"), u"Beispiel");
    EXPECT_EQ(einstellung(u, "GalerieVerzeichnisName"), u"Veltaro-Beispiel");
    EXPECT_FALSE(QFileInfo::exists(u.pfad("Veltaro-Anna/2018")));
}

TEST(Speichern, NeinZumUeberschreibenLaesstDateiUndPfad) {
    Fensterumgebung u;
    // With two files the later one, dated the 9th, is open.
    TMainForm& form = starteAlsAnna(u, {"2017/Anna_08_02_2017.tab", "2017/Anna_09_02_2017.tab"});
    const QString offen = form.sitzung.dokument().Dateipfad;
    const QString anderer = u.pfad("Veltaro-Anna/2017/Anna_08_02_2017.tab");
    // The other file gets distinct content, so an overwrite would show in the check below.
    schreib(anderer, "anders\r\n");
    // The document is marked changed so that a kept flag shows nothing was saved.
    form.sitzung.setzeGeaendert(true);
    // The save dialog returns the other existing file; the overwrite question is answered no.
    u.dialoge.antworten = {anderer, false};
    form.SpeichereUnter();
    EXPECT_EQ(u.dialoge.texte().last(),
              "Die Datei: \"Anna_08_02_2017.tab\" existiert schon! Soll sie überschreiben werden ?");
    EXPECT_EQ(lies(anderer), QByteArray("anders\r\n"));
    // Declining leaves the open path, the last-file setting and the changed flag as they were.
    EXPECT_EQ(form.sitzung.dokument().Dateipfad, offen);
    EXPECT_EQ(einstellung(u, "TabellenDateiName"), offen);
    EXPECT_TRUE(form.sitzung.dokument().Geaendert);
}

TEST(Speichern, FehlgeschlagenesSpeichernMeldetUndBehaeltAenderungen) {
    Fensterumgebung u;
    TMainForm& form = starteAlsAnna(u);
    const QString pfad = form.sitzung.dokument().Dateipfad;
    form.sitzung.setzeGeaendert(true);
    QFile::remove(pfad);
    QDir().mkdir(pfad); // a folder where the file was: the file cannot be written
    mitFehlerbox([&] { form.Speichere(); });
    // Exactly one box is shown: the error, with the path that could not be created.
    ASSERT_EQ(u.dialoge.protokoll.size(), 1);
    EXPECT_EQ(u.dialoge.protokoll[0].art, Aufforderungsart::Fehler);
    EXPECT_EQ(u.dialoge.protokoll[0].text, "Datei " + pfad + " kann nicht erstellt werden");
    EXPECT_TRUE(form.sitzung.dokument().Geaendert);

    // Closing then keeps the window open rather than losing the changes.
    u.dialoge.antworten = {true};
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.sitzung.dokument().Geaendert);
}

TEST(Benutzername, UngueltigeNamenWerdenAbgelehnt) {
    // Each case is a name and whether the name check accepts it.
    struct Fall {
        QString name;
        bool gueltig;
    };
    for (const Fall& f :
         {Fall{"con", false}, Fall{"cons", true}, Fall{"Anna:Maria", true}, Fall{"Anna.", false}}) {
        // Each case gets a fresh environment and start, so no setting from an earlier case carries
        // over.
        Fensterumgebung u;
        TMainForm& form = starteAlsAnna(u);
        u.dialoge.dialogaktionen = {nameEingeben(f.name)};
        if (f.gueltig) u.dialoge.antworten = {true, QVariant()}; // a template to fill in: cancelled
        form.FrageNachNamen();
        // A valid name is stored together with the matching gallery folder name.
        if (f.gueltig) {
            EXPECT_EQ(einstellung(u, "BenutzerName"), f.name);
            EXPECT_EQ(einstellung(u, "GalerieVerzeichnisName"), "Veltaro-" + f.name);
        } else {
            // An invalid name shows the dialog and one message, and the stored name stays
            // unchanged.
            EXPECT_EQ(u.dialoge.texte(), (QStringList{"NameEingDlg", "Der Benutzername \"" + f.name +
                                                                         "\" enthält ungültige Zeichen."}));
            EXPECT_EQ(einstellung(u, "BenutzerName"), u"Anna");
        }
    }
}

// Every showing of the name dialog starts in the name field, wherever the focus was when
// it last closed.
TEST(Benutzername, JedesZeigenBeginntImNamensfeld) {
    Fensterumgebung u;
    TMainForm& form = starteAlsAnna(u);
    QList<bool> imNamensfeld;
    // Shows the dialog, records whether the name field has focus, moves the focus away with Tab,
    // closes with Escape and returns the dialog's result.
    const auto zeigenUndWeiterspringen = [&imNamensfeld](QDialog& dialog) {
        auto& d = static_cast<TNameEingDlg&>(dialog);
        d.show();
        // The wait gives the event loop time to place the focus before it is read.
        Fensterumgebung::warte(20);
        imNamensfeld << (d.focusWidget() == d.namensfeld);
        QTest::keyClick(&d, Qt::Key_Tab);
        EXPECT_NE(d.focusWidget(), d.namensfeld);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        return d.result();
    };
    // One action for each of the two showings.
    u.dialoge.dialogaktionen = {zeigenUndWeiterspringen, zeigenUndWeiterspringen};
    // The second showing checks that the focus left on another widget by Tab does not carry over.
    form.nameAendern->trigger();
    form.nameAendern->trigger();
    EXPECT_EQ(imNamensfeld, (QList<bool>{true, true}));
    // Escape cancels, so the stored name stays.
    EXPECT_EQ(einstellung(u, "BenutzerName"), u"Anna");
}

// The same "no" to saving has different effects: closing the window writes the example defaults
// back, while Beende keeps the user's name and last file.
TEST(Schliessen, NeinBeimSchliessenSetztZurueckBeendenNicht) {
    {
        Fensterumgebung u;
        TMainForm& form = starteAlsAnna(u);
        form.sitzung.setzeGeaendert(true);
        u.dialoge.antworten = {false};
        EXPECT_TRUE(form.close());
        EXPECT_EQ(u.dialoge.texte(), QStringList{"Möchten Sie die Datei speichern?"});
        EXPECT_EQ(einstellung(u, "BenutzerName"), u"Beispiel");
    }
    {
        Fensterumgebung u;
        TMainForm& form = starteAlsAnna(u);
        form.sitzung.setzeGeaendert(true);
        u.dialoge.antworten = {false};
        form.Beende();
        EXPECT_EQ(u.dialoge.texte(), QStringList{"Möchten Sie die Datei speichern?"});
        EXPECT_EQ(einstellung(u, "BenutzerName"), u"Anna");
        EXPECT_EQ(einstellung(u, "TabellenDateiName"), u.pfad("Veltaro-Anna/2017/Anna_08_02_2017.tab"));
    }
}

TEST(Loeschen, LetzteDateiLoeschenLeertListeUndAnsicht) {
    Fensterumgebung u;
    TMainForm& form = starteAlsAnna(u);
    // The first and only row is selected as the file to delete.
    form.dateiwahl->dateiliste->setCurrentRow(0);
    // The delete question is answered yes.
    u.dialoge.antworten = {true};
    form.LoescheDatei();
    EXPECT_EQ(u.dialoge.texte(), QStringList{"Wollen Sie \"Anna_08_02_2017.tab\" wirklich löschen?"});
    EXPECT_FALSE(QFileInfo::exists(u.pfad("Veltaro-Anna/2017/Anna_08_02_2017.tab")));
    // With the last file gone the list is empty and no rows are displayed.
    EXPECT_EQ(form.dateiwahl->dateiliste->count(), 0);
    EXPECT_TRUE(form.Anzeigezeilen().isEmpty());
}

} // namespace

namespace {

// Deleting the settings key: "no" keeps the key and the window; "yes" closes the window.
TEST(Einstellungen, RegistryEintraegeLoeschen) {
    Fensterumgebung u;
    TMainForm& form = starteAlsAnna(u);
    const QString frage =
        "Möchten Sie die Registry-Einträge löschen? \n\rWenn JA, dann wird danach das Programm beendet "
        "und \n\rSie müssen es noch mal starten.";
    u.dialoge.antworten = {false};
    form.einstellungenLoeschen->trigger();
    EXPECT_EQ(u.dialoge.texte(), QStringList{frage});
    EXPECT_TRUE(u.einstellungen->SchluesselExistiert());
    EXPECT_TRUE(form.isVisible());

    // Yes: the key goes, the window closes; declining to save the changed document
    // writes the defaults again before the program ends.
    form.sitzung.setzeGeaendert(true);
    // The transcript is cleared so that the next check sees only the second round.
    u.dialoge.protokoll.clear();
    // Yes to deleting the key, then no to saving the changed document.
    u.dialoge.antworten = {true, false};
    form.einstellungenLoeschen->trigger();
    EXPECT_EQ(u.dialoge.texte(), (QStringList{frage, "Möchten Sie die Datei speichern?"}));
    EXPECT_FALSE(form.isVisible());
    // The key exists again: declining to save wrote the example defaults before the program ended.
    EXPECT_TRUE(u.einstellungen->SchluesselExistiert());
    EXPECT_EQ(einstellung(u, "BenutzerName"), u"Beispiel");
}

// Without unsaved changes there is no save question, so nothing writes the key again after it is
// deleted.
TEST(Einstellungen, LoeschenOhneAenderungenHinterlaesstKeinenSchluessel) {
    Fensterumgebung u;
    TMainForm& form = starteAlsAnna(u);
    u.dialoge.antworten = {true};
    form.einstellungenLoeschen->trigger();
    EXPECT_FALSE(u.einstellungen->SchluesselExistiert());
}

} // namespace

namespace {

// An empty name for the chart output folder falls back to the default folder, which is created
// during start.
TEST(Start, OhneHtmlOrdnernamenEntstehtVeltaroImBrowser) {
    Fensterumgebung u;
    richteAnnaEin(u, {"2017/Anna_08_02_2017.tab"});
    u.einstellungen->Schreib_String_in_Registry("HtmlVerzeichnisName", "");
    // The folder is removed first, so the check below shows it was created again.
    QDir(u.pfad("Veltaro im Browser")).removeRecursively();
    TMainForm& form = u.starte();
    EXPECT_TRUE(QFileInfo(u.pfad("Veltaro im Browser")).isDir());
    // The stored folder path ends with a slash.
    EXPECT_EQ(form.Ordner.htmlordner(), u.pfad("Veltaro im Browser/"));
}

// A file where the chart output folder belongs: the user is told, and the program ends
// before its window shows.
TEST(Start, HtmlOrdnerNichtAnlegbarBeendetDasProgramm) {
    Fensterumgebung u;
    richteAnnaEin(u, {"2017/Anna_08_02_2017.tab"});
    QDir(u.pfad("Veltaro im Browser")).removeRecursively();
    // A file takes the folder's place, so the folder cannot be created.
    schreib(u.pfad("Veltaro im Browser"), "keine Ordner");
    u.starte();
    // Two messages follow: the folder could not be created, then it does not exist and the program
    // ends.
    EXPECT_EQ(u.dialoge.dialog(),
              (QStringList{"Nachricht|Veltaro|Ordner \"Veltaro im Browser/\" konnte nicht erstellt werden! |OK",
                           "Nachricht|Veltaro|Ordner: " + u.pfad("Veltaro im Browser/") +
                               "\" existiert nicht!  Das Programm wird beendet.|OK"}));
    EXPECT_EQ(u.beendet, 1);
    // The blocking file keeps its content.
    EXPECT_EQ(lies(u.pfad("Veltaro im Browser")), "keine Ordner");
}

// Settings without the VersionAb3 entry are replaced by defaults at start, so the written user
// name is lost.
TEST(Start, AlterSchluesselOhneVersionWirdErsetzt) {
    Fensterumgebung u;
    richteAnnaEin(u, {"2017/Anna_08_02_2017.tab"});
    // The settings file is opened directly as INI to remove one entry; sync writes the change
    // before the program reads it.
    QSettings alt(u.einstellungen->dateipfad(), QSettings::IniFormat);
    alt.remove("VersionAb3");
    alt.sync();
    u.starte();
    EXPECT_EQ(einstellung(u, "VersionAb3"), u"ja");
    EXPECT_EQ(einstellung(u, "BenutzerName"), u"Beispiel");
}

} // namespace

namespace {

TEST(Bemerkung, FrageSpeichertUndFehlschlagLaesstFensterOffen) {
    Fensterumgebung u;
    TMainForm& form = starteAlsAnna(u);
    const QString bemerkung = u.pfad("Veltaro-Anna/2017/Anna_08_02_2017.txt");
    schreib(bemerkung, "alt");
    // The remark is entered with a bare line feed and umlauts.
    form.info->bemerkung->setPlainText("Müde\nseit März");
    form.sitzung.setzeBemerkungGeaendert(true);

    // The remark cannot be written: the error box, the old remark file, the window stays.
    dateien::setzeSchreibsperre([](const QString& pfad) { return pfad.endsWith(u".txt"); });
    u.dialoge.antworten = {true};
    EXPECT_FALSE(form.close());
    // The lock is cleared before the checks so the second close can write.
    dateien::setzeSchreibsperre({});
    EXPECT_EQ(u.dialoge.dialog(),
              (QStringList{"Bestätigung|Bestätigung|Möchten Sie die Bemerkungsdatei speichern?|&Ja,&Nein",
                           "Fehler|Fehler|Datei " + bemerkung + " kann nicht erstellt werden|OK"}));
    // The failed write leaves the old remark file unchanged and the remark still marked changed.
    EXPECT_EQ(lies(bemerkung), QByteArray("alt"));
    EXPECT_TRUE(form.sitzung.dokument().BemerkungGeaendert);

    // Now it can: the file holds the remark with CR LF, nothing after the last character.
    u.dialoge.protokoll.clear();
    u.dialoge.antworten = {true};
    EXPECT_TRUE(form.close());
    // Saved in Windows-1252 with CR LF line ends and no line break after the last character.
    EXPECT_EQ(lies(bemerkung), testhilfen::w1252(u"Müde\r\nseit März"_qs));
}

} // namespace

namespace {

// A user name at the edges of what the name rule allows: umlaut, apostrophe, blank, "#"
// and "_". Listing, opening, saving under a new date and deleting all work, and nothing
// outside the user's folder is touched.
TEST(Namen, UngewoehnlicherBenutzernameDurchAlleDateibefehle) {
    // The name carries an umlaut, an apostrophe, a blank, "#" and "_".
    const QString name = u"Jörg O'Neil_#2"_qs;
    Fensterumgebung u;
    u.kopiereProgrammdaten();
    u.einstellungen->Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(u.ordner());
    u.einstellungen->Schreib_String_in_Registry("BenutzerName", name);
    u.einstellungen->Schreib_String_in_Registry("GalerieVerzeichnisName", "Veltaro-" + name);
    const QString ordner = u.pfad("Veltaro-" + name + "/2017/");
    const QString datei = ordner + name + "_08_02_2017.tab";
    // The file is written in Windows-1252, so the umlaut in the name is stored as one byte.
    schreib(datei, testhilfen::w1252("[Personendaten]\r\nBenutzerName=" + name +
                                     "\r\n \r\nKalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n"));
    u.einstellungen->Schreib_String_in_Registry("TabellenDateiName", datei);
    // Lists every file outside the user's folder with its size, sorted, so any file written, grown
    // or deleted elsewhere changes the result.
    auto ausserhalb = [&] {
        QStringList dateien;
        QDirIterator it(u.ordner(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            // The slashes around the folder name mean only a whole path component matches, not a
            // longer folder name that starts the same way.
            if (!pfad.contains("/Veltaro-" + name + "/"))
                dateien << pfad + ":" + QString::number(QFileInfo(pfad).size());
        }
        dateien.sort();
        return dateien;
    };
    // A snapshot before start for the comparison at the end.
    const QStringList vorher = ausserhalb();

    TMainForm& form = u.starte();
    u.zeige();
    // An unusual name still starts without any message.
    EXPECT_TRUE(u.dialoge.protokoll.isEmpty()) << u.dialoge.dialog().join("\n").toStdString();
    EXPECT_EQ(dateiliste(form), QStringList{"../2017/" + name + "_08_02_2017.tab"});
    EXPECT_EQ(form.titel->text(), "Zaririzu: " + name + " vom 08.02.2017");

    form.eingabe->tagFeld->setText("09");
    const QString neu = ordner + name + "_09_02_2017.tab";
    // The save dialog returns the path for the new date.
    u.dialoge.antworten = {neu};
    form.Speichere();
    EXPECT_TRUE(QFileInfo::exists(neu));
    EXPECT_EQ(dateiliste(form),
              (QStringList{"../2017/" + name + "_08_02_2017.tab", "../2017/" + name + "_09_02_2017.tab"}));

    // Row 1 is the file for the 9th, which follows the existing file in the list.
    form.dateiwahl->dateiliste->setCurrentRow(1);
    u.dialoge.antworten = {true};
    form.LoescheDatei();
    EXPECT_FALSE(QFileInfo::exists(neu));
    // Deleting one file leaves the other in the same folder.
    EXPECT_TRUE(QFileInfo::exists(datei));
    EXPECT_EQ(dateiliste(form), QStringList{"../2017/" + name + "_08_02_2017.tab"});
    // Nothing outside the user's folder was created, changed in size or removed.
    EXPECT_EQ(ausserhalb(), vorher);
}

} // namespace

namespace {

// A name so long that the table file's path passes 255 characters: the save is refused
// with a message, nothing is written and the document keeps its old path.
TEST(Namen, SehrLangerNameWirdBeimSpeichernAbgelehnt) {
    // 124 characters, used in both the folder and the file name, so the full path passes 255, as
    // the assertion below checks.
    const QString name = QString(120, u'x') + QStringLiteral("Ende");
    Fensterumgebung u;
    TMainForm& form = starteAlsAnna(u);
    const QString vorher = form.sitzung.dokument().Dateipfad;
    const QString lang = u.pfad("Veltaro-" + name + "/2017/" + name + "_08_02_2017.tab");
    ASSERT_GT(lang.size(), 255);
    // No template but save under the new name; the date is right; make the folder; the
    // save dialog gives the long path.
    u.dialoge.dialogaktionen = {nameEingeben(name)};
    u.dialoge.antworten = {false, true, true, lang};
    // The long name leads through the name questions to a save that is refused with an error box.
    mitFehlerbox([&] { form.FrageNachNamen(); });
    ASSERT_FALSE(u.dialoge.protokoll.isEmpty());
    EXPECT_EQ(u.dialoge.protokoll.last().art, Aufforderungsart::Fehler);
    EXPECT_TRUE(u.dialoge.protokoll.last().text.startsWith("Der Dateipfad ist zu lang"))
        << u.dialoge.protokoll.last().text.toStdString();
    // The refused save writes no file and leaves the document's path and the last-file setting as
    // before.
    EXPECT_FALSE(QFileInfo::exists(lang));
    EXPECT_EQ(form.sitzung.dokument().Dateipfad, vorher);
    EXPECT_EQ(einstellung(u, "TabellenDateiName"), vorher);
}

// Settings that cannot be written (their folder cannot be made): the program still
// starts, asks nothing it cannot act on, and shows the name dialog as on a first start.
TEST(Start, NichtSchreibbareEinstellungen) {
    // Whether the chart folder already exists beside the working folder is recorded first, so the
    // final check does not depend on leftovers.
    const QString imStartordner = QDir::current().filePath("Veltaro im Browser");
    const bool gabEsSchon = QFileInfo::exists(imStartordner);
    Fensterumgebung u;
    u.kopiereProgrammdaten();
    // A file named "keinordner" takes the place of the settings folder, so the settings cannot be
    // created below it.
    schreib(u.pfad("keinordner"), "eine Datei");
    // The settings object is replaced before start, so the program uses the unwritable path.
    u.einstellungen = std::make_unique<TEinstellungen>(u.pfad("keinordner/Nordelk/Veltaro.conf"));
    TMainForm& form = u.starte();
    // The key cannot be created, so the program acts as on a first start.
    EXPECT_FALSE(u.einstellungen->SchluesselExistiert());
    // The name dialog that follows is rejected.
    u.dialoge.dialogaktionen = {[](QDialog&) { return int(QDialog::Rejected); }};
    u.zeige();
    // The user is told once why the name is asked for again.
    EXPECT_EQ(u.dialoge.dialog(),
              (QStringList{"Nachricht|Veltaro|Die Einstellungen können nicht gespeichert werden:\r\n" +
                               u.einstellungen->dateipfad() +
                               "\r\nDas Programm kennt deshalb beim nächsten Start Ihren Namen und Ihre letzte "
                               "Datei nicht. Bitte prüfen Sie, ob dort eine Datei angelegt und gelesen werden kann.|OK",
                           "Dialog|Name|NameEingDlg|"}));
    // The program stays open and is not asked to end.
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(u.beendet, 0);
    // The data stays in the program folder, not in the folder the program was started from.
    EXPECT_EQ(form.Ordner.htmlordner(), u.pfad("Veltaro im Browser/"));
    EXPECT_EQ(QFileInfo::exists(imStartordner), gabEsSchon);
}

} // namespace
