// Templates and the row import dialog; the blood group, the settings dialog, help,
// about and the window's small behaviours, as the user meets them.
#include "platform/widgets/Farben.h"
#include "common/Testhilfen.h"
#include "dialogs/Dialogfenster.h"
#include "gui/Fensterumgebung.h"
#include "platform/Dateien.h"
#include "platform/widgets/Anwendung.h"
#include "storage/Einstellungen.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

using testhilfen::lies;
using testhilfen::schreib;

namespace {

// The header section each test file starts with; tests compare whole files against kKopf + kZeilen
// plus what a step adds, so any change here moves every expected byte string.
const QByteArray kKopf = "[Personendaten]\r\nBenutzerName=Anna\r\n";
// The blank line " \r\n" separates header and rows; of the two rows, Glucose 120 lies outside 70 -
// 100.
const QByteArray kZeilen = " \r\n"
                           "Kalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n"
                           "Glucose  Wert=120  Einheit=mg/dl  Ref.=  70 - 100\r\n";

// An overall template: a heading, two rows (sodium too high), a blank line.
const QByteArray kGesamtvorlage = "--- Elektrolyte ---\r\n"
                                  "Kalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n"
                                  "Natrium  Wert=150  Einheit=mmol/l  Ref.=  135 - 145\r\n"
                                  "\r\n";

// The shown rows end in these 21 blanks, as the expected Anzeigezeilen entries show; rotesNatrium
// subtracts the same 21.
const QString kBlanks(21, u' ');

// A file's bytes, readable in a failure message.
QString bytes(const QByteArray& b) {
    // Latin-1 maps each byte to one character, so any byte sequence survives and a failing
    // EXPECT_EQ prints a readable difference.
    return QString::fromLatin1(b);
}
QString inhalt(const QString& pfad) {
    return bytes(lies(pfad));
}

QString einstellung(Fensterumgebung& u, const QString& name) {
    return u.einstellungen->Lies_String_aus_Registry(name);
}

// "Anna" with one examination, opened at the start.
class Optionen : public ::testing::Test {
protected:
    // `vorDemStart` changes the settings the program then starts with.
    void starte(const QByteArray& kopf = kKopf, const std::function<void(TEinstellungen&)>& vorDemStart = {}) {
        // starte runs several times in the loop tests, with u.fenster.reset() between cases; the
        // program data is copied into the folder only on the first call.
        if (!kopiert) u.kopiereProgrammdaten();
        kopiert = true;
        // The install entries come first; the three settings after them then override user,
        // gallery folder and last table file, so the program opens datei when it starts.
        u.einstellungen->Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(u.ordner());
        u.einstellungen->Schreib_String_in_Registry("BenutzerName", "Anna");
        u.einstellungen->Schreib_String_in_Registry("GalerieVerzeichnisName", "Veltaro-Anna");
        // The table file is rewritten on every call, so each loop case starts from its own header
        // and the two rows.
        schreib(datei, kopf + kZeilen);
        u.einstellungen->Schreib_String_in_Registry("TabellenDateiName", datei);
        // Runs after the defaults above and before the window exists, so a test can override any
        // of them for the start.
        if (vorDemStart) vorDemStart(*u.einstellungen);
        f = &u.starte();
        u.zeige();
        ASSERT_EQ(f->sitzung.dokument().Dateipfad, datei);
        // Dialogs from the start are dropped, so each test sees only the dialogs its own steps
        // cause.
        u.dialoge.protokoll.clear();
    }
    Fensterumgebung u;
    const QString datei = u.pfad("Veltaro-Anna/2017/Anna_08_02_2017.tab");
    TMainForm* f = nullptr;
    bool kopiert = false;
};

// --- Templates ---

TEST_F(Optionen, VorlageOeffnenSetztHeuteUndTitel) {
    struct Fall {
        QDate heute;
        QString tag, monat, jahr;
    };
    // The second case shows the zero padding: 5 March 2027 gives "05", "03", "2027".
    for (const Fall& fall :
         {Fall{{2026, 12, 12}, "12", "12", "2026"}, Fall{{2027, 3, 5}, "05", "03", "2027"}}) {
        // Set before starte so the started window takes this date as today; the template's date
        // fields must show it.
        u.heute = fall.heute;
        starte();
        const QString vorlage = u.pfad("Vorlagen/Beispiele/Vorlage_Elektrolyte.tab");
        u.dialoge.antworten = {vorlage};
        // The file dialog takes its answer from u.dialoge.antworten, here the template path.
        f->oeffnenVorlage->trigger();

        // The recorded open dialog starts in the examples template folder with a *.tab filter.
        EXPECT_EQ(u.dialoge.dialog(), QStringList{"Öffnen|Öffnen|" + u.ordner() +
                                                  "Vorlagen/Beispiele/*.tab|Tabellendateien (*.tab)|*.TAB"});
        EXPECT_EQ(f->eingabe->tagFeld->Text() + "." + f->eingabe->monatFeld->Text() + "." + f->eingabe->jahrFeld->Text(),
                  fall.tag + "." + fall.monat + "." + fall.jahr);
        EXPECT_EQ(f->titel->text(), u"Zaririzu: Anna - Datei wird neu erstellt!");
        // Six shown rows; the template's values appear as 0, as row 1 shows for Kalium.
        ASSERT_EQ(f->Anzeigezeilen().size(), 6);
        EXPECT_EQ(f->Anzeigezeilen()[1], "Kalium\t=\t0\tmmol/l\tRef.=  3,5 - 5,1" + kBlanks);
        EXPECT_EQ(f->eingabe->untersuchungFeld->text(), u"Natrium");
        // The document keeps the template's own path but is marked changed, so saving has to ask
        // for a new name.
        EXPECT_EQ(f->sitzung.dokument().Dateipfad, vorlage);
        EXPECT_TRUE(f->sitzung.dokument().Geaendert);
        EXPECT_FALSE(f->AlsVorlage);
        EXPECT_EQ(f->dateiwahl->dateiliste->currentItem(), nullptr);
        EXPECT_EQ(f->dateiwahl->dateiliste->count(), 1);
        // Opening a template is not remembered as the last file.
        EXPECT_EQ(einstellung(u, "TabellenDateiName"), datei);
        // Drops the window so the next case's starte builds a fresh one with the new date.
        u.fenster.reset();
    }
}

TEST_F(Optionen, AbgebrochenesVorlageOeffnenLaesstAllesWieEsWar) {
    starte();
    f->eingabe->untersuchungFeld->setText("Natrium");
    const QStringList zeilen = f->Anzeigezeilen();
    // An invalid answer stands for a cancelled file dialog.
    u.dialoge.antworten = {QVariant()};
    f->oeffnenVorlage->trigger();
    // Only the file dialog appears: setting the examination field does not count as an unsaved
    // change, so no save question comes.
    EXPECT_EQ(u.dialoge.protokoll.size(), 1);
    EXPECT_EQ(f->Anzeigezeilen(), zeilen);
    EXPECT_EQ(f->eingabe->tagFeld->Text() + f->eingabe->monatFeld->Text() + f->eingabe->jahrFeld->Text(), u"08022017");
    EXPECT_EQ(f->titel->text(), u"Zaririzu: Anna vom 08.02.2017");
    EXPECT_EQ(f->eingabe->untersuchungFeld->text(), u"Natrium");
    EXPECT_EQ(f->sitzung.dokument().Dateipfad, datei);
    EXPECT_FALSE(f->sitzung.dokument().Geaendert);
    EXPECT_FALSE(f->AlsVorlage);
}

TEST_F(Optionen, VorlageBietetUngespeicherteZeilenZumSpeichernAn) {
    starte();
    // The rows as the user left them after editing: one row, not yet saved.
    f->sitzung.loescheZeile(1);
    // Session and view are both changed so they agree, as after editing by hand.
    f->sitzung.ersetzeZeile(0, "Kalium\t=\t5,9\tmmol/l\tRef.=3,5 - 5,1");
    f->anzeige->ansicht->setPlainText("Kalium\t=\t5,9\tmmol/l\tRef.=3,5 - 5,1");
    // First answer: yes to the save question; second: the template to open.
    u.dialoge.antworten = {true, u.pfad("Vorlagen/Beispiele/Vorlage_Elektrolyte.tab")};
    f->oeffnenVorlage->trigger();
    EXPECT_EQ(u.dialoge.texte(),
              (QStringList{"Möchten Sie die Datei speichern?", u.ordner() + "Vorlagen/Beispiele/*.tab"}));
    // Saving turns the tab form back into the file form: two blanks between fields and "Ref.=  "
    // before the range.
    EXPECT_EQ(inhalt(datei), bytes(kKopf + " \r\nKalium  Wert=5,9  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n"));
    EXPECT_EQ(f->titel->text(), u"Zaririzu: Anna - Datei wird neu erstellt!");
}

// The import dialog as the user drives it: `aktion` runs while it is shown.
std::function<int(QDialog&)> imDialog(const std::function<void(TEinfuegenform&)>& aktion) {
    // Stands in for the dialog's own run: shows it, waits briefly so its widgets are laid out and
    // clicks land, runs the action, then reports Rejected in every case.
    return [aktion](QDialog& dialog) {
        auto& form = static_cast<TEinfuegenform&>(dialog);
        form.show();
        Fensterumgebung::warte(20);
        aktion(form);
        form.hide();
        return int(QDialog::Rejected);
    };
}

// Clicks the middle of the item's visible rectangle; Control adds to the selection instead of
// replacing it.
void klicke(TEinfuegenform& dialog, int zeile, Qt::KeyboardModifiers tasten = {}) {
    QListWidget* liste = dialog.vorlagenliste;
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, tasten,
                      liste->visualItemRect(liste->item(zeile)).center());
}

QStringList markiert(const QListWidget* liste) {
    QStringList zeilen;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->isSelected()) zeilen << liste->item(i)->text();
    return zeilen;
}

TEST_F(Optionen, GesamtvorlageZeilenOhneAuswahlObenZweimalEinfuegen) {
    starte();
    schreib(u.pfad("Vorlagen/Beispiele/Elektrolyte.txt"), kGesamtvorlage);
    // -1: no row chosen; the dialog shows 0 and sets the chosen row to 0.
    f->AusgewaehlteZeile = -1;
    u.dialoge.antworten = {u.pfad("Vorlagen/Beispiele/Elektrolyte.txt")};
    u.dialoge.dialogaktionen = {imDialog([&](TEinfuegenform& d) {
        EXPECT_EQ(d.vorlagenliste->count(), 4);
        EXPECT_EQ(d.dokumentname->text(), u"...Anna_08_02_2017.tab");
        EXPECT_EQ(d.zeilennummer->text(), u"0");
        EXPECT_EQ(f->AusgewaehlteZeile, 0);

        // Row 0 is the heading: it brings the message recorded below, leaves OK disabled and does
        // not stay selected, so after the Control clicks only the two rows are marked.
        klicke(d, 0);
        EXPECT_FALSE(d.okKnopf->isEnabled());
        klicke(d, 1, Qt::ControlModifier);
        klicke(d, 2, Qt::ControlModifier);
        EXPECT_EQ(markiert(d.vorlagenliste),
                  (QStringList{"Kalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1",
                               "Natrium  Wert=150  Einheit=mmol/l  Ref.=  135 - 145"}));
        ASSERT_TRUE(d.okKnopf->isEnabled());
        // Each OK click inserts the marked rows again and the dialog stays open, so two clicks put
        // four rows above the old ones.
        QTest::mouseClick(d.okKnopf, Qt::LeftButton);
        QTest::mouseClick(d.okKnopf, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
    })};
    f->oeffnenGesamtvorlage->trigger();

    EXPECT_EQ(u.dialoge.dialog(), (QStringList{"Öffnen|Öffnen|" + u.ordner() +
                                                   "Vorlagen/Beispiele/*.txt|Tabellendateien (*.txt)|*.TXT",
                                               "Dialog||Einfuegenform|",
                                               "Nachricht|Veltaro|Diese Zeile ist nicht zum Übertragen "
                                               "geeignet: \r\n\"--- Elektrolyte ---\"|OK"}));
    // After the re-marking the rows have the form of every edited view: no blanks after "Ref.=".
    const QString kalium = "Kalium\t=\t4,1\tmmol/l\tRef.=3,5 - 5,1" + kBlanks;
    const QString natrium = "Natrium\t=\t150\tmmol/l\tRef.=135 - 145" + kBlanks;
    const QStringList zeilen = f->Anzeigezeilen();
    ASSERT_EQ(zeilen.size(), 6);
    // Four inserted rows, then the original Kalium and Glucose.
    EXPECT_EQ(zeilen.mid(0, 4), (QStringList{kalium, natrium, kalium, natrium}));
    EXPECT_TRUE(zeilen[4].startsWith("Kalium\t=\t4,1"));
    EXPECT_TRUE(zeilen[5].startsWith("Glucose\t=\t120"));
    // '.' marks plain and 'r' red characters: "Natrium\t=" is 9 characters, the next 12 are
    // "\t150\tmmol/l\t", and the rest fills up to the row's length.
    const QString rotesNatrium = QString(9, u'.') + QString(12, u'r') + QString(natrium.size() - 21, u'.');
    for (int zeile : {1, 3})
        EXPECT_EQ(farbmaske(*f, zeile), rotesNatrium) << zeile;
    EXPECT_EQ(farbmaske(*f, 0), QString(kalium.size(), u'.'));
    EXPECT_TRUE(f->sitzung.dokument().Geaendert);
    EXPECT_EQ(f->AusgewaehlteZeile, 0);

    // A template that is not there: the dialog shows the lines it held.
    u.dialoge.protokoll.clear();
    // The file does not exist; the dialog still lists the four lines of the last template, and
    // only the file dialog and this dialog are recorded.
    u.dialoge.antworten = {u.pfad("Vorlagen/Beispiele/fehlt.txt")};
    u.dialoge.dialogaktionen = {imDialog([](TEinfuegenform& d) { EXPECT_EQ(d.vorlagenliste->count(), 4); })};
    f->oeffnenGesamtvorlage->trigger();
    EXPECT_EQ(u.dialoge.protokoll.size(), 2);
}

TEST_F(Optionen, GesamtvorlageFuegtOberhalbDerGewaehltenZeileEin) {
    starte();
    schreib(u.pfad("Vorlagen/Beispiele/Elektrolyte.txt"), kGesamtvorlage);
    // Row 1 is Glucose; the template row goes above it, so Glucose moves to 2 and the chosen row 1
    // is now the inserted Kalium.
    f->AusgewaehlteZeile = 1;
    u.dialoge.antworten = {u.pfad("Vorlagen/Beispiele/Elektrolyte.txt")};
    u.dialoge.dialogaktionen = {imDialog([](TEinfuegenform& d) {
        EXPECT_EQ(d.zeilennummer->text(), u"1");
        klicke(d, 1);
        d.okKnopf->click();
    })};
    f->oeffnenGesamtvorlage->trigger();
    const QStringList zeilen = f->Anzeigezeilen();
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_TRUE(zeilen[0].startsWith("Kalium\t=\t4,1"));
    EXPECT_EQ(zeilen[1], "Kalium\t=\t4,1\tmmol/l\tRef.=3,5 - 5,1" + kBlanks);
    EXPECT_TRUE(zeilen[2].startsWith("Glucose\t=\t120"));
    EXPECT_EQ(f->AusgewaehlteZeile, 1);
}

// --- Blood group ---

TEST_F(Optionen, BlutgruppeWirdInDieDateiGeschrieben) {
    struct Fall {
        QByteArray kopf;
        QVariant antwort; // invalid: cancelled
        QString vorgabe;
        QByteArray danach; // the whole file
        QString beschriftung;
    };
    // 300 characters, more than the 255 the header keeps.
    const QByteArray lang(300, 'B');
    // By the rules of an INI file a new key goes to the end of its section, after the rows;
    // an existing one is replaced where it stands.
    const Fall faelle[] = {
        {kKopf, QString(), "", kKopf + kZeilen + "Blutgruppe=Keine Angabe\r\n", "Blutgruppe: Keine Angabe"},
        {kKopf + "Blutgruppe=Keine Angabe\r\n", QString("  "), "",
         kKopf + "Blutgruppe=Keine Angabe\r\n" + kZeilen, "Blutgruppe: Keine Angabe"},
        {kKopf + "Blutgruppe=A Rh+\r\n", QVariant(), "A Rh+", kKopf + "Blutgruppe=A Rh+\r\n" + kZeilen,
         "Blutgruppe: A Rh+"},
        {kKopf + "Blutgruppe=A Rh+\r\n", QString("0 Rh-"), "A Rh+", kKopf + "Blutgruppe=0 Rh-\r\n" + kZeilen,
         "Blutgruppe: 0 Rh-"},
        // Longer answers are cut to the 255 characters the header holds.
        {kKopf, QString(lang), "", kKopf + kZeilen + "Blutgruppe=" + lang.left(255) + "\r\n",
         "Blutgruppe: " + lang.left(254)},
    };
    for (const Fall& fall : faelle) {
        starte(fall.kopf);
        u.dialoge.antworten = {fall.antwort};
        f->blutgruppeEingeben->trigger();
        // The input dialog names the user and the file the entry goes into.
        EXPECT_EQ(u.dialoge.dialog(),
                  QStringList{"Eingabe|Blutgruppe von: Anna|Eintrag in Datei: Anna_08_02_2017.tab|"
                              "OK,Abbrechen"});
        ASSERT_FALSE(u.dialoge.protokoll.isEmpty());
        // The dialog is prefilled with the stored blood group, empty when none or "Keine Angabe"
        // is stored.
        EXPECT_EQ(u.dialoge.protokoll[0].vorgabe, fall.vorgabe);
        EXPECT_EQ(inhalt(datei), bytes(fall.danach));
        EXPECT_EQ(f->BlutgruppenLabel->text(), fall.beschriftung);
        // A fresh window per case, so starte rewrites the file with the next header.
        u.fenster.reset();
    }
}

TEST_F(Optionen, BlutgruppeBehaeltUngespeicherteZeilen) {
    starte();
    // The rows as the user left them after editing: one row, not yet saved.
    f->sitzung.loescheZeile(1);
    f->sitzung.ersetzeZeile(0, "Kalium\t=\t5,9\tmmol/l\tRef.=3,5 - 5,1");
    f->anzeige->ansicht->setPlainText("Kalium\t=\t5,9\tmmol/l\tRef.=3,5 - 5,1");
    u.dialoge.antworten = {QString("B Rh+")};
    f->blutgruppeEingeben->trigger();
    // The shown rows keep the edit, but the file gets the blood group added to its saved rows, not
    // the unsaved ones.
    EXPECT_EQ(f->Anzeigezeilen(), QStringList{"Kalium\t=\t5,9\tmmol/l\tRef.=3,5 - 5,1"});
    EXPECT_EQ(f->BlutgruppenLabel->text(), u"Blutgruppe: B Rh+");
    EXPECT_EQ(inhalt(datei), bytes(kKopf + kZeilen + "Blutgruppe=B Rh+\r\n"));
    // Saving the rows later keeps the new blood group.
    f->Speichere();
    EXPECT_EQ(
        inhalt(datei),
        bytes(kKopf + "Blutgruppe=B Rh+\r\n \r\nKalium  Wert=5,9  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n"));
}

TEST_F(Optionen, BlutgruppeEinerVorlageKommtInDieNeueDatei) {
    starte();
    const QString vorlage = u.pfad("Vorlagen/Beispiele/Vorlage_Elektrolyte.tab");
    const QByteArray vorlagenbytes = lies(vorlage);
    // First answer opens the template, second is the blood group for the new document.
    u.dialoge.antworten = {vorlage, QString("A Rh+")};
    f->oeffnenVorlage->trigger();
    f->blutgruppeEingeben->trigger();
    EXPECT_EQ(f->BlutgruppenLabel->text(), u"Blutgruppe: A Rh+");
    // The shipped template stays as it is.
    EXPECT_EQ(inhalt(vorlage), bytes(vorlagenbytes));

    const QString neu = u.pfad("Veltaro-Anna/2026/Anna_12_12_2026.tab");
    // Three answers for the dialogs Speichere shows; the last is the path of the new file.
    u.dialoge.antworten = {true, true, neu};
    f->Speichere();
    EXPECT_TRUE(inhalt(neu).startsWith(
        "[Personendaten]\r\nBenutzerName=Anna\r\nBlutgruppe=A Rh+\r\n \r\nNatrium  Wert=0"))
        << inhalt(neu).toStdString();
}

TEST_F(Optionen, BlutgruppeInNichtSchreibbareDateiZeigtDenFehler) {
    starte();
    // Blocks writing to datei only; the block is removed right after the call so later tests are
    // not affected.
    dateien::setzeSchreibsperre([this](const QString& pfad) { return pfad == datei; });
    u.dialoge.antworten = {QString("A Rh+")};
    mitFehlerbox([&] { f->FrageNachBlutgruppe(); });
    dateien::setzeSchreibsperre({});
    EXPECT_EQ(u.dialoge.dialog(),
              (QStringList{"Eingabe|Blutgruppe von: Anna|Eintrag in Datei: Anna_08_02_2017.tab|OK,Abbrechen",
                           "Fehler|Fehler|Datei " + datei + " kann nicht erstellt werden|OK"}));
    // Neither the file nor the label changed after the failed write.
    EXPECT_EQ(inhalt(datei), bytes(kKopf + kZeilen));
    EXPECT_EQ(f->BlutgruppenLabel->text(), u"Blutgruppe: Keine Angabe");
}

// A file that could be opened for nothing but writing shows the read error; the blood
// group then never replaces its rows by a bare header.
TEST_F(Optionen, BlutgruppeInUnlesbareDateiWirdAbgelehnt) {
    // The read block is set before the start, so the window opens with no rows.
    dateien::setzeLesesperre([this](const QString& pfad) { return pfad == datei; });
    starte();
    ASSERT_TRUE(f->Anzeigezeilen().isEmpty());
    u.dialoge.antworten = {QString("A Rh+")};
    mitFehlerbox([&] { f->blutgruppeEingeben->trigger(); });
    // The block is lifted before the checks so the file can be read back.
    dateien::setzeLesesperre({});
    EXPECT_EQ(u.dialoge.dialog(),
              (QStringList{"Eingabe|Blutgruppe von: Anna|Eintrag in Datei: Anna_08_02_2017.tab|OK,Abbrechen",
                           "Fehler|Fehler|Die Datei " + datei +
                               " kann nicht gelesen werden und wird deshalb nicht überschrieben; ihr Inhalt "
                               "bleibt, wie er ist.\r\nBitte prüfen Sie die Zugriffsrechte der Datei und den "
                               "Datenträger.|OK"}));
    EXPECT_EQ(inhalt(datei), bytes(kKopf + kZeilen));
    EXPECT_EQ(f->BlutgruppenLabel->text(), u"Blutgruppe: Keine Angabe");
}

// --- Settings dialog ---

// The settings dialog as the user drives it through the menu.
void imEinstellDlg(Fensterumgebung& u, const std::function<void(TEinstellDlg&)>& aktion) {
    // Appended, not assigned, so other queued dialog actions stay; the action shows the dialog,
    // runs the steps, closes it with OK and checks it is hidden.
    u.dialoge.dialogaktionen.push_back([aktion](QDialog& dialog) {
        auto& dlg = static_cast<TEinstellDlg&>(dialog);
        dlg.show();
        Fensterumgebung::warte(20);
        aktion(dlg);
        QTest::mouseClick(dlg.okKnopf, Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
        return dlg.result();
    });
    // The menu action opens the dialog, which then runs the queued action.
    u.form().einstellungenOeffnen->trigger();
}

QColor textfarbe(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}
QColor flaeche(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}
QColor listenflaeche(const QWidget* w) {
    return w->palette().color(QPalette::Base);
}

TEST_F(Optionen, FarbknoepfeWirkenSofortUndWerdenGespeichert) {
    starte();
    TEinstellDlg& dlg = *u.fenster->EinstellDlg;
    TVerlaufForm& verlauf = *u.fenster->VerlaufForm;
    // Grey and white come from the program's colour constants, so the test follows them if they
    // change.
    const QColor grau = farben::alsQColor(farben::kButtonFace);
    const QColor weiss = farben::alsQColor(farben::kWindow);
    struct Fall {
        QPushButton* knopf;
        QString einstellung;
        QString gespeichert;
        QLabel* label;
        QColor labelfarbe;
        QList<QWidget*> flaechen;
        QColor flaechenfarbe;
        QList<QWidget*> listen;
    };
    // Each scheme button changes the stored value, its label colour and the area backgrounds; the
    // lists keep a white base in every case.
    const Fall faelle[] = {
        {dlg.farbschemaGrau,
         "FormFarbe",
         "-2147483633",
         dlg.fensterfarbeKopf,
         Qt::black,
         {f->client, f->dokumentbereich, f->infobereich},
         grau,
         {f->dateiwahl->ordnerliste, f->dateiwahl->dateiliste}},
        {dlg.farbschemaRot,
         "FormFarbe",
         "255",
         dlg.fensterfarbeKopf,
         QColor(255, 0, 0),
         {f->client, f->dokumentbereich, f->infobereich},
         QColor(255, 0, 0),
         {f->dateiwahl->dateiliste}},
        {dlg.farbschemaVerlaufGrau,
         "VerlaufFarbe",
         "-2147483633",
         dlg.verlaufsfarbeKopf,
         Qt::black,
         {&verlauf},
         grau,
         {verlauf.auffaelligeListe, verlauf.alleListe}},
        {dlg.farbschemaBlaugruen,
         "VerlaufFarbe",
         "8421376",
         dlg.verlaufsfarbeKopf,
         QColor(0, 128, 128),
         {&verlauf},
         QColor(0, 128, 128),
         {verlauf.auffaelligeListe, verlauf.alleListe}},
    };
    for (const Fall& fall : faelle) {
        imEinstellDlg(u, [&](TEinstellDlg&) {
            QTest::mouseClick(fall.knopf, Qt::LeftButton);
            EXPECT_EQ(einstellung(u, fall.einstellung), fall.gespeichert) << fall.knopf->text().toStdString();
        });
        EXPECT_EQ(textfarbe(fall.label), fall.labelfarbe) << fall.knopf->text().toStdString();
        for (QWidget* w : fall.flaechen)
            EXPECT_EQ(flaeche(w), fall.flaechenfarbe) << w->objectName().toStdString();
        for (QWidget* w : fall.listen)
            EXPECT_EQ(listenflaeche(w), weiss) << w->objectName().toStdString();
    }
    // The last button per setting wins: red for the window, blue-green for the trend chart.
    EXPECT_EQ(f->FormFarbe, 255);
    EXPECT_EQ(f->VerlaufFarbe, 8421376);
}

TEST_F(Optionen, KurvenfarbeWirdAuchBeimAbbrechenGeschrieben) {
    starte();
    // First answer: the picked colour; second, invalid: the picker cancelled.
    u.dialoge.antworten = {QColor(0, 128, 255), QVariant()};
    imEinstellDlg(u, [&](TEinstellDlg& dlg) {
        QTest::mouseClick(dlg.kurvenfarbeKnopf, Qt::LeftButton);
        EXPECT_EQ(einstellung(u, "KurvenFarbe"), u"16744448"); // 0xFF8000: blue, green, red
        // Overwriting the stored value shows that the cancelled second pick writes the shown
        // colour back.
        u.einstellungen->Schreib_String_in_Registry("KurvenFarbe", "1");
        QTest::mouseClick(dlg.kurvenfarbeKnopf, Qt::LeftButton);
        EXPECT_EQ(einstellung(u, "KurvenFarbe"), u"16744448");
        EXPECT_EQ(textfarbe(dlg.kurvenfarbeKopf), QColor(0, 128, 255));
        EXPECT_EQ(dlg.kurvenfarbeKnopf->palette().color(QPalette::ButtonText), QColor(0, 128, 255));
    });
    // The picker starts from the last colour.
    ASSERT_EQ(u.dialoge.protokoll.size(), 3);
    // Entries: the settings dialog and two pickers; the second picker starts at the colour picked
    // first.
    EXPECT_EQ(u.dialoge.protokoll[2].text, u"#0080ff");
}

// A click on the box itself, not on the empty end of the control.
void kreuze(QCheckBox* box) {
    // x = 6 lies on the box mark, a click there toggles it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

TEST_F(Optionen, KontrollkaestchenSpeichernSofort) {
    starte();
    TEinstellDlg& dlg = *u.fenster->EinstellDlg;
    struct Fall {
        QCheckBox* box;
        QString einstellung;
        // A member pointer lets both options share one loop.
        bool TMainForm::*option;
    };
    for (const Fall& fall :
         {Fall{dlg.InfotextImBrowserAnzeigenCheckBox, "InfotextImBrowserAnzeigen",
               &TMainForm::InfotextImBrowserAnzeigen},
          Fall{dlg.NeuestesDatumLinksCheckBox, "NeuestesDatumLinks", &TMainForm::NeuestesDatumLinks}}) {
        // Both start ticked; three clicks leave them unticked, which must be stored as "0" after
        // the dialog closes.
        ASSERT_TRUE(fall.box->isChecked());
        imEinstellDlg(u, [&](TEinstellDlg&) {
            kreuze(fall.box);
            EXPECT_EQ(u.einstellungen->Lies_Integer_aus_Registry(fall.einstellung), u"0");
            EXPECT_FALSE(f->*fall.option);
            kreuze(fall.box);
            EXPECT_EQ(u.einstellungen->Lies_Integer_aus_Registry(fall.einstellung), u"1");
            EXPECT_TRUE(f->*fall.option);
            kreuze(fall.box);
        });
        EXPECT_EQ(u.einstellungen->Lies_Integer_aus_Registry(fall.einstellung), u"0");
    }
}

// The stored colours and options are what the dialogs show from the start: the scheme
// labels in their colours (black for grey), the curve colour, the ticks, and the
// trend-chart dialog's background.
TEST_F(Optionen, DialogeZeigenVonAnfangAnDieGespeichertenFarbenUndOptionen) {
    const QColor grau = farben::alsQColor(farben::kButtonFace);
    const QColor blaugruen(0, 128, 128);
    struct Fall {
        QString formFarbe, verlaufFarbe, kurvenFarbe, datumLinks, infotext;
        QColor fensterLabel, verlaufLabel, kurve, verlaufFlaeche;
        bool datumLinksAn, infotextAn;
    };
    // One coloured case and one with the grey value everywhere; all values are written before the
    // start.
    const Fall faelle[] = {
        {"255", "8421376", "16744448", "1", "0", QColor(255, 0, 0), blaugruen, QColor(0, 128, 255), blaugruen, true,
         false},
        {"-2147483633", "-2147483633", "0", "0", "1", Qt::black, Qt::black, Qt::black, grau, false, true},
    };
    for (const Fall& fall : faelle) {
        starte(kKopf, [&fall](TEinstellungen& e) {
            e.Schreib_String_in_Registry("FormFarbe", fall.formFarbe);
            e.Schreib_String_in_Registry("VerlaufFarbe", fall.verlaufFarbe);
            e.Schreib_String_in_Registry("KurvenFarbe", fall.kurvenFarbe);
            e.Schreib_Integer_in_Registry("NeuestesDatumLinks", fall.datumLinks);
            e.Schreib_Integer_in_Registry("InfotextImBrowserAnzeigen", fall.infotext);
        });
        const std::string name = fall.formFarbe.toStdString();
        // The checks run while the dialog is shown, before anything in it is clicked.
        imEinstellDlg(u, [&](TEinstellDlg& dlg) {
            EXPECT_EQ(textfarbe(dlg.fensterfarbeKopf), fall.fensterLabel) << name;
            EXPECT_EQ(textfarbe(dlg.verlaufsfarbeKopf), fall.verlaufLabel) << name;
            EXPECT_EQ(textfarbe(dlg.kurvenfarbeKopf), fall.kurve) << name;
            EXPECT_EQ(dlg.kurvenfarbeKnopf->palette().color(QPalette::ButtonText), fall.kurve) << name;
            EXPECT_EQ(dlg.NeuestesDatumLinksCheckBox->isChecked(), fall.datumLinksAn) << name;
            EXPECT_EQ(dlg.InfotextImBrowserAnzeigenCheckBox->isChecked(), fall.infotextAn) << name;
        });
        EXPECT_EQ(flaeche(u.fenster->VerlaufForm.get()), fall.verlaufFlaeche) << name;
        EXPECT_EQ(f->NeuestesDatumLinks, fall.datumLinksAn) << name;
        EXPECT_EQ(f->InfotextImBrowserAnzeigen, fall.infotextAn) << name;
        // Showing is no choice: nothing was written back.
        EXPECT_EQ(einstellung(u, "KurvenFarbe"), fall.kurvenFarbe) << name;
    }
}

// Every caption of the settings dialog is shown whole, inside the dialog.
TEST_F(Optionen, EinstellungenZeigenJedeBeschriftungGanz) {
    starte();
    TEinstellDlg& dlg = *u.fenster->EinstellDlg;
    dlg.show();
    Fensterumgebung::warte();
    // All descendants; only visible check boxes, buttons and labels are checked below.
    const QList<QWidget*> felder = dlg.findChildren<QWidget*>();
    ASSERT_FALSE(felder.isEmpty());
    for (QWidget* feld : felder) {
        if (!feld->isVisible()) continue;
        QString text;
        if (auto* box = qobject_cast<QCheckBox*>(feld)) text = box->text();
        else if (auto* knopf = qobject_cast<QPushButton*>(feld)) text = knopf->text();
        else if (auto* label = qobject_cast<QLabel*>(feld)) text = label->text();
        else continue;
        // A width below the size hint would cut the caption.
        EXPECT_LE(feld->sizeHint().width(), feld->width()) << text.toStdString();
        EXPECT_TRUE(dlg.rect().contains(feld->geometry())) << text.toStdString();
    }
    dlg.hide();
}

// --- Help, about, window ---

TEST_F(Optionen, HilfeOeffnenOderMelden) {
    starte();
    const QString hilfe = u.pfad("Veltaro-Hilfe.pdf");
    // Without the file the action reports it missing; with a minimal PDF header the system is
    // asked to open the path.
    QFile::remove(hilfe);
    f->HilfeThemen->trigger();
    schreib(hilfe, "%PDF-1.4\n");
    f->HilfeThemen->trigger();
    EXPECT_EQ(u.dialoge.dialog(),
              (QStringList{"Nachricht|Veltaro|Die Datei: Veltaro-Hilfe.pdf existiert nicht mehr!|OK",
                           "System||" + hilfe + "|"}));
}

TEST(OptionenProgrammordner, HilfedokumenteSindPdf) {
    for (const char* name : {"/Veltaro-Hilfe.pdf", "/Eingabe-Hilfe.pdf"}) {
        // Reads the shipped files in the program folder, not copies in the test folder.
        const QByteArray inhalt = lies(QStringLiteral(VELTARO_PROGRAMMORDNER) + QString::fromLatin1(name));
        EXPECT_TRUE(inhalt.startsWith("%PDF")) << name;
        // More than a header: over 1000 bytes.
        EXPECT_GT(inhalt.size(), 1000) << name;
    }
}

TEST_F(Optionen, InfoZeigtProduktUndVersion) {
    starte();
    // Checks the texts, then closes the box with its OK button.
    u.dialoge.dialogaktionen = {[](QDialog& dialog) {
        auto& box = static_cast<TAboutBox&>(dialog);
        EXPECT_EQ(box.produktname->text(), u"Veltaro 4.0");
        EXPECT_TRUE(box.beschreibung->text().contains("Verlaufsdiagramm im Browser"));
        box.show();
        QTest::mouseClick(box.okKnopf, Qt::LeftButton);
        EXPECT_FALSE(box.isVisible());
        return box.result();
    }};
    f->Infoueber->trigger();
    EXPECT_EQ(u.dialoge.dialog(), QStringList{"Dialog|Info|AboutBox|"});
}

TEST_F(Optionen, DruckAufDenHintergrundGibtDerAnsichtDenFokus) {
    starte();
    struct Fall {
        QWidget* bereich;
        QPoint stelle;
        bool ansichtFokus;
    };
    const Fall faelle[] = {
        {f->dokumentbereich, {2, 2}, true},
        {f->info->legendeRot, {5, 5}, true},
        {f->eingabe->spaltenkopf, {5, 5}, true},
        {f->client, {2, 636}, true},
        // A label that is not part of the background is no handle.
        {f->BlutgruppenLabel, {2, 2}, false},
        {f->info->bemerkungskopf, {2, 2}, false},
    };
    for (const Fall& fall : faelle) {
        // Focus starts elsewhere each time, so a focused view can only come from the press.
        f->info->bemerkung->setFocus();
        // Press and release go to the same point of the area, as a real click would.
        QTest::mousePress(fall.bereich, Qt::LeftButton, {}, fall.stelle);
        QTest::mouseRelease(fall.bereich, Qt::LeftButton, {}, fall.stelle);
        EXPECT_EQ(f->focusWidget() == f->anzeige->ansicht, fall.ansichtFokus)
            << fall.bereich->objectName().toStdString();
    }
}

TEST_F(Optionen, HochkantBildschirmOhneMaximieren) {
    starte();
    // Height above width: the maximize button goes, minimize stays; a wide screen brings maximize
    // back.
    f->WendeBildschirmlageAn({600, 800});
    EXPECT_FALSE(f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(f->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(f->isVisible());
    f->WendeBildschirmlageAn({800, 600});
    EXPECT_TRUE(f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

} // namespace
