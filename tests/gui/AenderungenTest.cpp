// Entries are never lost or misdated: every way of leaving a changed document, driven
// through the menu, the lists and the window's close as a user would.
#include "common/Testhilfen.h"
#include "dialogs/Dialogfenster.h"
#include "gui/Fensterumgebung.h"
#include "storage/Einstellungen.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

using testhilfen::lies;
using testhilfen::schreib;

namespace {

// Header that every test file starts with: the person section with the user name, then a line
// holding one blank, all with CRLF ends. Saved files are compared byte for byte against kKopf +
// kZeilen, so the saved header must match this exactly.
const QByteArray kKopf = "[Personendaten]\r\nBenutzerName=Anna\r\n \r\n";
// Two rows, each with all three keys Wert=, Einheit= and Ref.=. Kalium comes first, so it is the
// row aendereErsteZeile replaces and the one UnveraendertesDatumSpeichertAmOrt finds as "Kalium
// Wert=4,5" after saving.
const QByteArray kZeilen = "Kalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n"
                           "Glucose  Wert=120  Einheit=mg/dl  Ref.=  70 - 100\r\n";
// The questions exactly as the dialog log records them. Tests compare against u.dialoge.texte(),
// so a change of wording in the program must be made here too.
const QString kFrage = QStringLiteral("Möchten Sie die Datei speichern?");
const QString kBemerkungsfrage = QStringLiteral("Möchten Sie die Bemerkungsdatei speichern?");

// Anna's program with her examinations (paths below her folder), the newest one open;
// what the start said is forgotten.
TMainForm& starteAnna(Fensterumgebung& u, const QStringList& dateien) {
    // All settings are written before u.starte(), so the form starts with Anna as user and with
    // her gallery folder.
    u.kopiereProgrammdaten();
    u.einstellungen->Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(u.ordner());
    u.einstellungen->Schreib_String_in_Registry("BenutzerName", "Anna");
    u.einstellungen->Schreib_String_in_Registry("GalerieVerzeichnisName", "Veltaro-Anna");
    // Every file gets the same header and rows; the files differ only in path and date.
    for (const QString& datei : dateien)
        schreib(u.pfad("Veltaro-Anna/" + datei), kKopf + kZeilen);
    // The last path in the list is the one opened at start, so callers list the newest examination
    // last.
    u.einstellungen->Schreib_String_in_Registry("TabellenDateiName",
                                                u.pfad("Veltaro-Anna/" + dateien.last()));
    TMainForm& form = u.starte();
    u.zeige();
    // Clearing the log here means a test sees only the dialogs its own actions raise.
    u.dialoge.protokoll.clear();
    return form;
}

// A click on the file-list entry that ends in `name`, as the user makes it.
void klickeDatei(TMainForm& form, const QString& name) {
    // Matches by suffix and clicks the first hit, so a name that is also the suffix of an earlier
    // entry would pick that earlier entry.
    for (int i = 0; i < form.dateiwahl->dateiliste->count(); ++i) {
        QListWidgetItem* eintrag = form.dateiwahl->dateiliste->item(i);
        if (!eintrag->text().endsWith(name)) continue;
        // Clicks the centre of the entry's rectangle on the viewport, so the click goes through
        // the list's own mouse handling rather than setting the current item directly.
        const QRect feld = form.dateiwahl->dateiliste->visualItemRect(eintrag);
        QTest::mouseClick(form.dateiwahl->dateiliste->viewport(), Qt::LeftButton, {}, feld.center());
        return;
    }
    // FAIL() returns only from this helper; the calling test carries on and its later checks
    // report further failures.
    FAIL() << "nicht in der Dateiliste: " << name.toStdString();
}

// The user changes the value of the selected first row and replaces it.
void aendereErsteZeile(TMainForm& form, const QString& wert) {
    // Both the view's selection and the form's AusgewaehlteZeile are set, as a user's click on row
    // 0 would leave them.
    form.anzeige->waehleZeileAus(0, true);
    form.AusgewaehlteZeile = 0;
    form.eingabe->messwertFeld->setText(wert);
    // Enabled by hand before click(), because a disabled QPushButton ignores click().
    form.eingabe->zeileErsetzenKnopf->setEnabled(true);
    form.eingabe->zeileErsetzenKnopf->click();
    // Lets queued events run, so Geaendert is read after the replacement has been handled.
    Fensterumgebung::warte();
    ASSERT_TRUE(form.sitzung.dokument().Geaendert);
}

// A template to fill in, opened through the menu; the rows are then unsaved.
void oeffneVorlage(Fensterumgebung& u, TMainForm& form) {
    // The answer queued for the file dialog the menu action opens: a template from the copied
    // program data.
    u.dialoge.antworten = {u.pfad("Vorlagen/Beispiele/Vorlage_Elektrolyte.tab")};
    form.oeffnenVorlage->trigger();
    Fensterumgebung::warte();
    // A freshly opened template counts as changed, so every later way of leaving it has to ask
    // kFrage.
    ASSERT_TRUE(form.sitzung.dokument().Geaendert);
    u.dialoge.protokoll.clear();
}

TEST(Aenderungen, GeaendertesDatumSpeichertUnterDemNeuenNamen) {
    // A date part that also occurs elsewhere in the path ("2025", a digit in the name)
    // must still be seen as changed.
    struct Fall {
        // name is the user, datei the existing file, tag and monat the values typed into the date
        // fields, and neu the file name the save dialog must offer.
        QString name, datei, tag, monat, neu;
    };
    // Each new value also occurs elsewhere in the old path: day 20 and day 25 inside "2025", month
    // 02 inside "2025", and day 01 beside the "1" of "Anna1". So finding the new value somewhere
    // in the path must not count as "unchanged".
    for (const Fall& f : {Fall{"Anna", "Anna_05_03_2025.tab", "20", "03", "Anna_20_03_2025.tab"},
                          Fall{"Anna", "Anna_05_03_2025.tab", "25", "03", "Anna_25_03_2025.tab"},
                          Fall{"Anna", "Anna_05_03_2025.tab", "05", "02", "Anna_05_02_2025.tab"},
                          Fall{"Anna1", "Anna1_05_03_2025.tab", "01", "03", "Anna1_01_03_2025.tab"}}) {
        SCOPED_TRACE(f.neu.toStdString());
        Fensterumgebung u;
        u.kopiereProgrammdaten();
        u.einstellungen->Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(u.ordner());
        u.einstellungen->Schreib_String_in_Registry("BenutzerName", f.name);
        u.einstellungen->Schreib_String_in_Registry("GalerieVerzeichnisName", "Veltaro-" + f.name);
        // The file lies in the year folder 2025 below the user's gallery folder.
        const QString alt = u.pfad("Veltaro-" + f.name + "/2025/" + f.datei);
        const QByteArray inhalt =
            "[Personendaten]\r\nBenutzerName=" + f.name.toLatin1() + "\r\n \r\n" + kZeilen;
        schreib(alt, inhalt);
        u.einstellungen->Schreib_String_in_Registry("TabellenDateiName", alt);
        TMainForm& form = u.starte();
        u.zeige();
        u.dialoge.protokoll.clear();

        // Only day and month are typed; the year stays 2025, so neu differs from alt only in the
        // date part.
        form.eingabe->tagFeld->setText(f.tag);
        form.eingabe->monatFeld->setText(f.monat);
        const QString neu = u.pfad("Veltaro-" + f.name + "/2025/" + f.neu);
        // The save dialog is answered with the proposed path itself.
        u.dialoge.antworten = {neu};
        form.Speichern->trigger();
        // Exactly one dialog: the save dialog, with no question before it.
        ASSERT_EQ(u.dialoge.protokoll.size(), 1) << u.dialoge.dialog().join("\n").toStdString();
        EXPECT_EQ(u.dialoge.protokoll[0].art, Aufforderungsart::DateiSpeichern);
        EXPECT_EQ(u.dialoge.protokoll[0].vorgabe, neu);
        // The new file gets the same bytes, and the old one stays as it was: saving under a new
        // date copies the file, it does not move it.
        EXPECT_EQ(lies(neu), inhalt);
        EXPECT_EQ(lies(alt), inhalt);
        EXPECT_EQ(form.titel->text(), "Zaririzu: " + f.name + " vom " + f.tag + "." + f.monat + ".2025");
    }
}

// With the date unchanged, Speichern writes over the open file without any dialog and clears
// Geaendert.
TEST(Aenderungen, UnveraendertesDatumSpeichertAmOrt) {
    Fensterumgebung u;
    TMainForm& form = starteAnna(u, {"2025/Anna_05_03_2025.tab"});
    aendereErsteZeile(form, "4,5");
    form.Speichern->trigger();
    EXPECT_TRUE(u.dialoge.protokoll.isEmpty()) << u.dialoge.dialog().join("\n").toStdString();
    EXPECT_TRUE(lies(form.sitzung.dokument().Dateipfad).contains("Kalium  Wert=4,5"));
    EXPECT_FALSE(form.sitzung.dokument().Geaendert);
}

TEST(Aenderungen, JedeAenderungDerBemerkungZaehlt) {
    // Typed, pasted with Ctrl+V, pasted from the menu, dropped: each into an empty remark.
    enum class Art { Getippt, StrgV, Einfuegen, Abgelegt };
    // Each kind of change gets a fresh environment, so nothing from an earlier pass carries over.
    for (Art art : {Art::Getippt, Art::StrgV, Art::Einfuegen, Art::Abgelegt}) {
        SCOPED_TRACE(int(art));
        Fensterumgebung u;
        TMainForm& form = starteAnna(u, {"2025/Anna_04_03_2025.tab", "2025/Anna_05_03_2025.tab"});
        ASSERT_TRUE(form.info->bemerkung->toPlainText().isEmpty());
        // The clipboard holds "x" for the two paste cases; typing and dropping bring the same
        // text, so all four end with an identical remark.
        QApplication::clipboard()->setText("x");
        form.info->bemerkung->setFocus();
        switch (art) {
        case Art::Getippt:
            QTest::keyClicks(form.info->bemerkung, "x");
            break;
        case Art::StrgV:
            QTest::keyClick(form.info->bemerkung, Qt::Key_V, Qt::ControlModifier);
            break;
        case Art::Einfuegen:
            form.info->bemerkung->paste();
            break;
        // Enter, move and drop go to the viewport in the order a real drag delivers them, all with
        // the same point and the same data.
        case Art::Abgelegt: {
            QMimeData daten;
            daten.setText("x");
            const QPoint stelle = form.info->bemerkung->viewport()->rect().center();
            QDragEnterEvent hinein(stelle, Qt::CopyAction, &daten, Qt::LeftButton, {});
            QApplication::sendEvent(form.info->bemerkung->viewport(), &hinein);
            QDragMoveEvent bewegt(stelle, Qt::CopyAction, &daten, Qt::LeftButton, {});
            QApplication::sendEvent(form.info->bemerkung->viewport(), &bewegt);
            QDropEvent abgelegt(stelle, Qt::CopyAction, &daten, Qt::LeftButton, {});
            QApplication::sendEvent(form.info->bemerkung->viewport(), &abgelegt);
            break;
        }
        }
        // All four ways must leave exactly "x" before the file switch is tried.
        ASSERT_EQ(form.info->bemerkung->toPlainText(), u"x");

        // The single answer is Ja to the remark question.
        u.dialoge.antworten = {true};
        klickeDatei(form, "Anna_04_03_2025.tab");
        // Only the remark question appears, not kFrage, since the rows were not changed.
        EXPECT_EQ(u.dialoge.texte(), QStringList{kBemerkungsfrage});
        // The remark is saved beside the open table, with .txt in place of .tab, before the
        // clicked file opens.
        EXPECT_EQ(lies(u.pfad("Veltaro-Anna/2025/Anna_05_03_2025.txt")), QByteArray("x"));
        EXPECT_EQ(form.sitzung.dokument().Dateipfad, u.pfad("Veltaro-Anna/2025/Anna_04_03_2025.tab"));
    }
}

TEST(Aenderungen, LadenEinerBemerkungIstKeineAenderung) {
    Fensterumgebung u;
    // The remark file exists before the start, so the start loads "alt" into the field. Loading it
    // must not count as a change, so neither the switch nor the close asks anything.
    schreib(u.pfad("Veltaro-Anna/2025/Anna_05_03_2025.txt"), "alt");
    TMainForm& form = starteAnna(u, {"2025/Anna_04_03_2025.tab", "2025/Anna_05_03_2025.tab"});
    ASSERT_EQ(form.info->bemerkung->toPlainText(), u"alt");
    klickeDatei(form, "Anna_04_03_2025.tab");
    EXPECT_TRUE(u.dialoge.protokoll.isEmpty()) << u.dialoge.dialog().join("\n").toStdString();
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(u.dialoge.protokoll.isEmpty()) << u.dialoge.dialog().join("\n").toStdString();
}

TEST(Aenderungen, AbgebrochenesSpeichernBeimSchliessenLaesstDasFensterOffen) {
    // Datei|Beenden and the window's close alike.
    for (bool perMenue : {false, true}) {
        SCOPED_TRACE(perMenue);
        Fensterumgebung u;
        TMainForm& form = starteAnna(u, {"2026/Anna_05_03_2026.tab"});
        oeffneVorlage(u, form);
        const QStringList zeilen = form.Anzeigezeilen();
        // Ja, the date is right, then the save dialog is cancelled.
        u.dialoge.antworten = {true, true, QVariant()};
        if (perMenue)
            form.beenden->trigger();
        else
            EXPECT_FALSE(form.close());
        Fensterumgebung::warte();
        // At least the question and the closing message; the dialogs between them are not pinned
        // down here.
        ASSERT_GE(u.dialoge.texte().size(), 2);
        EXPECT_EQ(u.dialoge.texte().first(), kFrage);
        EXPECT_EQ(u.dialoge.texte().last(), u"Neue Datei wurde nicht gespeichert!");
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.sitzung.dokument().Geaendert);
        EXPECT_EQ(form.Anzeigezeilen(), zeilen);

        // Nein, and only Nein, lets the rows go.
        u.dialoge.protokoll.clear();
        // A single Nein closes the window with no further dialog.
        u.dialoge.antworten = {false};
        if (perMenue)
            form.beenden->trigger();
        else
            EXPECT_TRUE(form.close());
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(u.dialoge.texte(), QStringList{kFrage});
    }
}

TEST(Aenderungen, NachAbgebrochenemSpeichernUnterBleibtDieAenderungsmarke) {
    Fensterumgebung u;
    TMainForm& form = starteAnna(u, {"2026/Anna_04_03_2026.tab", "2026/Anna_05_03_2026.tab"});
    oeffneVorlage(u, form);
    const QStringList zeilen = form.Anzeigezeilen();

    // Datei|Öffnen: Ja, the date is right, the save dialog cancelled: no Open dialog follows.
    u.dialoge.antworten = {true, true, QVariant()};
    form.oeffnen->trigger();
    EXPECT_EQ(u.dialoge.protokoll.last().text, u"Neue Datei wurde nicht gespeichert!");
    // After a cancelled save, no open dialog may follow.
    for (const Aufforderung& a : u.dialoge.protokoll)
        EXPECT_NE(a.art, Aufforderungsart::DateiOeffnen);
    EXPECT_TRUE(form.sitzung.dokument().Geaendert);
    EXPECT_EQ(form.Anzeigezeilen(), zeilen);

    // A click in the file list asks again; the file is not opened over the rows.
    u.dialoge.protokoll.clear();
    u.dialoge.antworten = {true, true, QVariant()};
    klickeDatei(form, "Anna_04_03_2026.tab");
    EXPECT_EQ(u.dialoge.texte().first(), kFrage);
    EXPECT_TRUE(form.sitzung.dokument().Geaendert);
    EXPECT_EQ(form.Anzeigezeilen(), zeilen);

    // Another template: asked again, and the rows stay when that save is cancelled too.
    u.dialoge.protokoll.clear();
    u.dialoge.antworten = {true, true, QVariant()};
    form.oeffnenVorlage->trigger();
    EXPECT_EQ(u.dialoge.texte().first(), kFrage);
    for (const Aufforderung& a : u.dialoge.protokoll)
        EXPECT_NE(a.art, Aufforderungsart::DateiOeffnen);
    EXPECT_EQ(form.Anzeigezeilen(), zeilen);

    // The folder list: its click would open the newest file of the folder; asked first.
    u.dialoge.protokoll.clear();
    u.dialoge.antworten = {true, true, QVariant()};
    form.ordnerZeigen->trigger();
    ASSERT_TRUE(form.dateiwahl->ordnerliste->isVisible());
    ASSERT_GT(form.dateiwahl->ordnerliste->count(), 0);
    // Clicks the last entry of the folder list.
    const QRect ordner = form.dateiwahl->ordnerliste->visualItemRect(form.dateiwahl->ordnerliste->item(form.dateiwahl->ordnerliste->count() - 1));
    QTest::mouseClick(form.dateiwahl->ordnerliste->viewport(), Qt::LeftButton, {}, ordner.center());
    EXPECT_EQ(u.dialoge.texte().first(), kFrage);
    EXPECT_TRUE(form.sitzung.dokument().Geaendert);
    EXPECT_EQ(form.Anzeigezeilen(), zeilen);

    // Nein in the file list: the clicked file opens.
    u.dialoge.protokoll.clear();
    // Nein discards the template rows; the clicked file then opens unchanged.
    u.dialoge.antworten = {false};
    klickeDatei(form, "Anna_04_03_2026.tab");
    EXPECT_EQ(u.dialoge.texte(), QStringList{kFrage});
    EXPECT_EQ(form.sitzung.dokument().Dateipfad, u.pfad("Veltaro-Anna/2026/Anna_04_03_2026.tab"));
    EXPECT_FALSE(form.sitzung.dokument().Geaendert);
}

TEST(Aenderungen, AbgebrochenesSpeichernUnterHinterlaesstKeineFragen) {
    // The example user saves changed rows (or only a typed remark) under a new name into
    // a new year folder and cancels the save dialog. Later paints ask nothing.
    for (bool zeileGeaendert : {true, false}) {
        SCOPED_TRACE(zeileGeaendert);
        Fensterumgebung u;
        u.kopiereProgrammdaten();
        // Starts without starteAnna, so the form opens whatever the copied program data set up.
        TMainForm& form = u.starte();
        u.zeige();
        if (zeileGeaendert) aendereErsteZeile(form, "99");
        QTest::keyClicks(form.info->bemerkung, "x");
        const QStringList zeilen = form.Anzeigezeilen();
        u.dialoge.protokoll.clear();
        // The dialog action types the name "Anna" into a dialog shown during Speichern unter.
        u.dialoge.dialogaktionen = {nameEingeben("Anna")};
        u.dialoge.antworten = {true, true, QVariant()};
        form.speichernUnter->trigger();
        EXPECT_EQ(u.dialoge.texte().last(), u"Neue Datei wurde nicht gespeichert!");
        // The dialog count after the cancel is the baseline; the repaints below must add nothing
        // to it.
        const int gefragt = u.dialoge.protokoll.size();

        // Three rounds of update, repaint and a 30 ms wait give paint events the chance to raise
        // any question left pending.
        for (int i = 0; i < 3; ++i) {
            form.update();
            form.repaint();
            Fensterumgebung::warte(30);
        }
        EXPECT_EQ(u.dialoge.protokoll.size(), gefragt) << u.dialoge.dialog().join("\n").toStdString();
        // Geaendert follows whether a row was changed; a remark typed on its own sets only
        // BemerkungGeaendert.
        EXPECT_EQ(form.sitzung.dokument().Geaendert, zeileGeaendert);
        EXPECT_TRUE(form.sitzung.dokument().BemerkungGeaendert);
        EXPECT_EQ(form.Anzeigezeilen(), zeilen);
    }
}

TEST(Aenderungen, DieAnsichtBleibtAmLinkenRand) {
    Fensterumgebung u;
    TMainForm& form = starteAnna(u, {"2025/Anna_05_03_2025.tab"});
    QScrollBar* seitlich = form.anzeige->ansicht->horizontalScrollBar();
    // A long name makes the lines wider than the view.
    form.eingabe->untersuchungFeld->setText("Glomeruläre Filtrationsrate nach CKD-EPI berechnet aus Kreatinin");
    form.eingabe->messwertFeld->setText("75");
    form.eingabe->einheitFeld->setText("ml/min");
    form.eingabe->referenzFeld->setText("> 60");
    // The insert raises one prompt, answered "2"; row 2 is the row selected and replaced below.
    u.dialoge.antworten = {QStringLiteral("2")};
    form.eingabe->zeileEinfuegenKnopf->click();
    Fensterumgebung::warte();
    // Precondition: without a scroll range, a value of 0 would prove nothing.
    ASSERT_GT(seitlich->maximum(), 0);
    EXPECT_EQ(seitlich->value(), 0);

    form.anzeige->waehleZeileAus(2, true);
    form.AusgewaehlteZeile = 2;
    form.eingabe->zeileErsetzenKnopf->setEnabled(true);
    form.eingabe->zeileErsetzenKnopf->click();
    Fensterumgebung::warte();
    EXPECT_EQ(seitlich->value(), 0);

    form.Speichern->trigger();
    Fensterumgebung::warte();
    EXPECT_EQ(seitlich->value(), 0);
}

TEST(Aenderungen, ZweistelligGetippterTagUndMonat) {
    struct Fall {
        bool monat;
        QString getippt, erwartet;
    };
    for (const Fall& f :
         {Fall{true, "03", "03"}, Fall{true, "12", "12"}, Fall{true, "10", "10"}, Fall{true, "7", "07"},
          Fall{false, "03", "03"}, Fall{false, "15", "15"}, Fall{false, "5", "05"}}) {
        SCOPED_TRACE((f.monat ? "Monat " : "Tag ") + f.getippt.toStdString());
        Fensterumgebung u;
        TMainForm& form = starteAnna(u, {"2025/Anna_05_05_2025.tab"});
        form.activateWindow();
        TSpinEdit* feld = f.monat ? form.eingabe->monatFeld : form.eingabe->tagFeld;
        feld->setFocus();
        feld->feld()->selectAll();
        // Digits are typed one at a time, with more than a second between them.
        for (QChar ziffer : f.getippt) {
            QTest::keyClicks(feld->feld(), QString(ziffer));
            Fensterumgebung::warte(1100); // the day field's one-second check runs in between
        }
        // While the focus stays in the field, one typed digit shows as typed ("7" for the expected
        // "07"); two digits such as "12" show unchanged.
        EXPECT_EQ(feld->Text(), f.erwartet.size() == 2 && f.getippt.size() == 1 ? f.getippt : f.erwartet);
        // Leaving the field completes a single digit.
        form.eingabe->untersuchungFeld->setFocus();
        // editingFinished is emitted as well as the focus being moved, so completion runs whether
        // or not the focus change delivers it.
        emit feld->feld()->editingFinished();
        Fensterumgebung::warte();
        // After leaving the field, "7" has become "07" and "5" has become "05".
        EXPECT_EQ(feld->Text(), f.erwartet);
    }
}

TEST(Aenderungen, OhneProgrammFuerHilfeEineMeldung) {
    Fensterumgebung u;
    TMainForm& form = starteAnna(u, {"2025/Anna_05_05_2025.tab"});
    // A help file exists, but oeffnenGelingt = false makes opening it fail, so the message must
    // name its path.
    schreib(u.pfad("Veltaro-Hilfe.pdf"), "%PDF");
    u.dialoge.oeffnenGelingt = false;
    form.HilfeThemen->trigger();
    // dialog() joins kind, title, text and buttons with "|".
    EXPECT_EQ(u.dialoge.dialog().last(), "Nachricht|Veltaro|Es wurde kein Programm gefunden, das dies öffnen "
                                         "kann:\n\"" +
                                             u.pfad("Veltaro-Hilfe.pdf") + "\"|OK");
}

} // namespace

namespace {

TEST(Aenderungen, NachDemSpeichernZeigtDerTitelDieDatei) {
    Fensterumgebung u;
    TMainForm& form = starteAnna(u, {"2026/Anna_12_12_2026.tab"});
    oeffneVorlage(u, form);
    // Ja, then a cancelled dialog: the title keeps the notice that nothing was saved.
    u.dialoge.antworten = {true, QVariant()};
    form.speichernUnter->trigger();
    ASSERT_EQ(form.titel->text(), u"Zaririzu: Anna - Neue Datei wurde noch nicht gespeichert!");

    // Saved over the examination of the same day: the caption names it.
    const QString ziel = u.pfad("Veltaro-Anna/2026/Anna_12_12_2026.tab");
    // Ja, the target path of the same day, then Ja to overwriting it.
    u.dialoge.antworten = {true, ziel, true};
    form.speichernUnter->trigger();
    EXPECT_EQ(u.dialoge.texte().last(),
              u"Die Datei: \"Anna_12_12_2026.tab\" existiert schon! Soll sie überschreiben werden ?");
    // "Natrium" comes from the template; the old file held only Kalium and Glucose, so the file
    // was overwritten.
    EXPECT_TRUE(lies(ziel).contains("Natrium"));
    EXPECT_FALSE(form.sitzung.dokument().Geaendert);
    // After the save, the title names the user and the date of the saved file.
    EXPECT_EQ(form.titel->text(), u"Zaririzu: Anna vom 12.12.2026");
}

} // namespace
