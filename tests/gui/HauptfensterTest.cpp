/*
 * Checks the main window straight after start, before any user action: initial field values,
 * enabled and hidden controls, exact pixel geometry, labels and tooltips, menu captions, inert
 * blank menu entries, dialog titles and the Tab order. Each test builds its own Fensterumgebung
 * and copies the program data before starting, so no state passes from one test to the next.
 */
#include "common/Testhilfen.h"
#include "dialogs/Dialogfenster.h"
#include "gui/Fensterumgebung.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

TEST(Hauptfenster, ZustandNachDemStart) {
    Fensterumgebung umgebung;
    umgebung.kopiereProgrammdaten();
    TMainForm& form = umgebung.starte();

    EXPECT_EQ(form.titel->text(), u"----");
    EXPECT_EQ(form.BlutgruppenLabel->text(), u"Blutgruppe: Keine Angabe");
    EXPECT_EQ(form.eingabe->messwertFeld->text(), u"0,0");
    EXPECT_EQ(form.eingabe->tagFeld->Text(), u"1");
    EXPECT_EQ(form.eingabe->monatFeld->Text(), u"1");
    EXPECT_EQ(form.eingabe->jahrFeld->Text(), u"2017");
    EXPECT_FALSE(form.eingabe->zeileErsetzenKnopf->isEnabled());
    EXPECT_FALSE(form.eingabe->zeileLoeschenKnopf->isEnabled());
    EXPECT_TRUE(form.eingabe->zeileEinfuegenKnopf->isEnabled());
    EXPECT_FALSE(form.kopieren->isEnabled());
    EXPECT_TRUE(form.dateiwahl->ordnerliste->isHidden());
    EXPECT_TRUE(form.info->abkuerzungsliste->isHidden());
    EXPECT_TRUE(form.eingabe->zehnerschritte->isChecked());
    // Sizes and rectangles are compared to the pixel, so any layout change in the window shows up
    // here.
    EXPECT_EQ(form.client->size(), QSize(1156, 662));
    EXPECT_EQ(form.anzeige->ansicht->geometry(), QRect(6, 89, 682, 263));
    EXPECT_EQ(form.eingabe->eingabegruppe->geometry(), QRect(3, 350, 687, 190));
    EXPECT_EQ(form.info->infotext->geometry(), QRect(8, 89, 406, 400));
    EXPECT_EQ(form.verlaufKnopf->text(), u"  Verlaufsdiagramm erstellen");
    EXPECT_EQ(form.eingabe->zehntelschritte->toolTip(), u" 1.Stelle nach dem Komma ");
    EXPECT_EQ(form.eingabe->spaltenkopf->toolTip(), u"Doppelklicken für Umschalten");
    EXPECT_EQ(form.info->legendeRot->text(), u"         Roter Messwert = außerhalb Referenzbereich           ");
    // The folder choice list is hidden but already holds three entries; the third names the year
    // folder ../2017.
    EXPECT_EQ(form.dateiwahl->ordnerliste->count(), 3);
    EXPECT_EQ(form.dateiwahl->ordnerliste->item(2)->text(), u"  Nur die im Ordner ../2017");
}

TEST(Hauptfenster, MenueMitGenauenBeschriftungen) {
    Fensterumgebung umgebung;
    umgebung.kopiereProgrammdaten();
    TMainForm& form = umgebung.starte();
    QStringList oben;
    for (QAction* a : form.menuBar()->actions()) oben << a->text();
    // Captions are compared with their padding spaces, so trimming or widening a caption fails the
    // test.
    EXPECT_EQ(oben, (QStringList{"   Datei           ", "  Bearbeiten                 ", " Einstellungen              ",
                                 " Ordnerauswahl                  ", " Optionen              ", "Hilfe     "}));
    auto eintraege = [](QMenu* m) {
        QStringList t;
        for (QAction* a : m->actions()) t << a->text();
        return t;
    };
    // Entries made only of spaces sit in the menus as ordinary actions with blank text, and their
    // exact lengths are part of the expected list.
    EXPECT_EQ(eintraege(form.dateiMenue),
              (QStringList{"    ", "Öffnen", "Öffnen (Vorlage, zum erstellen einer neuen Datei)",
                           "Öffnen (Vorlage-Gesamt, zum Einfügen von einzelnen Untersuchungen in aktuelles Dokument)",
                           QString(13, u' '), "Speichern", "Speichern unter...", QString(8, u' '),
                           "Löschen (aktuell ausgewählte Datei)", "Werteübersicht …", QString(6, u' '), "Beenden"}));
    EXPECT_EQ(eintraege(form.bearbeitenMenue), QStringList{"kopieren"});
    EXPECT_EQ(eintraege(form.optionenMenue),
              (QStringList{"   ", "Blutgruppe eingeben/ändern", QString(9, u' '), "Name eingeben/ändern",
                           QString(11, u' '), "Registry-Einträge löschen        "}));
    EXPECT_EQ(eintraege(form.hilfeMenue), (QStringList{"Hilfe&themen", QString(16, u' '), "&Info ..."}));
}

TEST(Hauptfenster, LueckeImMenueAendertNichts) {
    Fensterumgebung umgebung;
    umgebung.kopiereProgrammdaten();
    TMainForm& form = umgebung.starte();
    const QString vorher = form.titel->text();
    const QByteArray einstellungen = testhilfen::lies(umgebung.einstellungen->dateipfad());
    const int prompts = umgebung.dialoge.protokoll.size();
    // Triggering N1 to N8 must leave the title, the number of logged prompts and the settings file
    // bytes exactly as before.
    for (QAction* luecke : {form.N1, form.N2, form.N3, form.N4, form.N5, form.N6, form.N7, form.N8}) luecke->trigger();
    EXPECT_EQ(form.titel->text(), vorher);
    EXPECT_EQ(umgebung.dialoge.protokoll.size(), prompts);
    EXPECT_EQ(testhilfen::lies(umgebung.einstellungen->dateipfad()), einstellungen);
}

TEST(Hauptfenster, DialogeMitIhrenBeschriftungen) {
    Fensterumgebung umgebung;
    umgebung.kopiereProgrammdaten();
    umgebung.starte();
    EXPECT_EQ(umgebung.fenster->EinstellDlg->windowTitle(), u"Einstellungen");
    EXPECT_EQ(umgebung.fenster->AboutBox->windowTitle(), u"Info");
    EXPECT_EQ(umgebung.fenster->AboutBox->produktname->text(), u"Veltaro 4.0");
    EXPECT_EQ(umgebung.fenster->EinstellDlg->farbschemaGrau->text(), u"Grau/Weiß ");
    EXPECT_EQ(umgebung.fenster->NameEingDlg->aufforderung->text(), u"Geben Sie Ihren Namen ein:");
}

// Tab walks the controls in their designed order, from the file list down the document
// panel and on through the info panel; hidden and disabled controls are skipped.
TEST(Hauptfenster, TabFolgtDerAnordnung) {
    Fensterumgebung umgebung;
    umgebung.kopiereProgrammdaten();
    TMainForm& form = umgebung.starte();
    umgebung.zeige();
    // Keys only reach a focused widget in an active window, so the test waits for activation
    // before placing focus on the file list.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.dateiwahl->dateiliste->setFocus();
    umgebung.warte();

    // The control that has the focus, by its designed name (a spin field's line by the field's).
    const auto fokus = [] {
        QWidget* w = QApplication::focusWidget();
        while (w && (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"))) w = w->parentWidget();
        return w ? w->objectName() : QStringLiteral("(keins)");
    };
    // Until the focus comes back to the list or stays where it is (Tab in the remark is a character).
    QStringList folge{fokus()};
    // At most 25 steps. The name is checked before it is appended, so returning to the start or
    // staying on the last control ends the walk without a duplicate. A walk that never closes
    // collects 26 names and fails the comparison.
    for (int schritt = 0; schritt < 25; ++schritt) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        umgebung.warte();
        if (fokus() == folge.first() || fokus() == folge.last()) break;
        folge << fokus();
    }
    // Seventeen stops from the file list down to Memo3, where Tab is typed as a character and the
    // walk ends.
    EXPECT_EQ(folge, (QStringList{"ListBox2", "RichEdit1", "RadioButton1", "UntersuchungEdit", "MesswertEdit",
                                  "SpinButton2_hoch", "SpinButton2_runter", "EinheitEdit", "NormalbereichEdit",
                                  "SpinEdit1", "SpinEdit2", "SpinEdit3", "ZeileEinfuegenBtn",
                                  "BtnVerlaufsdiagrammErstellen", "AbkuerzungenZeigenButton", "InfoMemo", "Memo3"}));
}

} // namespace
