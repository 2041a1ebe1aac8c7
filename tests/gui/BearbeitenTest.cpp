/*
 * Drives the main window's editing through simulated mouse and key input: choosing a row in the
 * document view fills the entry fields, the insert, delete and replace buttons change the rows and
 * repaint the marks, and saving writes exactly the shown rows. Further cases check how the value,
 * reference range, date and remark fields react to what is typed, how the value stepper moves,
 * where the marker arrow sits and what copy takes. The fixture shows the window, waits until it is
 * active and loads a five-row file, then clears the dialog log so each test sees only its own
 * dialogs. Answers to dialogs are queued in u.dialoge.antworten before the click that asks for
 * them.
 */
#include "common/Testhilfen.h"
#include "gui/Fensterumgebung.h"
#include "platform/Textzeilen.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

using testhilfen::lies;
using testhilfen::schreib;

namespace {

// There is no Blutgruppe line: the header is the user name followed by a blank line.
const QByteArray kKopf = "[Personendaten]\r\nBenutzerName=Benutzer1\r\n \r\n";
// Five rows covering a value with a comma, a value with "<", a starred "?", a titre with an empty
// unit, and Kalium 5 above 3,5 - 4,5, the only row outside its range.
const QByteArray kZeilen = "H\xE4moglobin  Wert=14,2  Einheit=g/dl  Ref.=  12 - 16\r\n"
                           "CRP  Wert=<0,5  Einheit=mg/l  Ref.=  < 5\r\n"
                           "*Ferritin  Wert=?  Einheit=\xB5g/l  Ref.=  30 - 400\r\n"
                           "Borrelien-AK  Wert=1:80  Einheit=  Ref.=  < 1:40\r\n"
                           "Kalium  Wert=5  Einheit=mmol/l  Ref.=  3,5 - 4,5\r\n";
// Every shown row ends in these 21 blanks, as the loaded view shows.
const QString kBlanks(21, u' ');

// A shown main window with the five-row examination of 05.03.2017 loaded; what the
// start said is forgotten, so each test sees only its own dialogue.
class Bearbeiten : public ::testing::Test {
protected:
    void SetUp() override {
        u.kopiereProgrammdaten();
        f = &u.starte();
        u.zeige();
        f->activateWindow();
        // The clicks and key presses below need the window active and focused.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        lade(QStringLiteral("Benutzer1_05_03_2017.tab"), kKopf + kZeilen);
    }
    void TearDown() override {
        // A pending check of the reference field must not outlive the window.
        Fensterumgebung::warte(350);
    }

    // Every load ends with the first row selected, which the tests rely on when they check the
    // stepper right after it.
    void lade(const QString& name, const QByteArray& inhalt) {
        pfad = u.pfad(name);
        schreib(pfad, inhalt);
        f->LadeDokument(pfad);
        // Events queued by the load are processed before the log is cleared, so any dialog they
        // raise is dropped too.
        Fensterumgebung::warte();
        u.dialoge.protokoll.clear();
    }

    // Clicks into row `zeile` of the document view, as the user would.
    void klickeZeile(int zeile, Qt::MouseButton knopf = Qt::LeftButton) {
        const QTextBlock block = f->anzeige->ansicht->document()->findBlockByNumber(zeile);
        QTextCursor cursor(block);
        // Three characters into the block lands on the name of every row here, even the
        // three-letter "CRP".
        cursor.setPosition(block.position() + 3);
        const QPoint stelle = f->anzeige->ansicht->cursorRect(cursor).center();
        // The click goes to the viewport, where the text view receives its mouse events;
        // cursorRect gives the point in viewport coordinates.
        QTest::mouseClick(f->anzeige->ansicht->viewport(), knopf, {}, stelle);
        Fensterumgebung::warte();
    }

    // The four entry fields as name, value, unit, range, the order the cases below expect.
    QStringList felder() const {
        return {f->eingabe->untersuchungFeld->text(), f->eingabe->messwertFeld->text(), f->eingabe->einheitFeld->text(),
                f->eingabe->referenzFeld->text()};
    }

    // Selecting a row selects its text without the trailing blanks, and that text is what this
    // returns.
    QString ausgewaehlt() const { return f->anzeige->ansicht->textCursor().selectedText(); }

    Fensterumgebung u;
    TMainForm* f = nullptr;
    QString pfad;
};

// Kalium's value and unit in red: from the tab after "=" to the tab before "Ref.=".
QString rotMaske(const QString& kaliumzeile) {
    // For the Kalium row, eight plain characters cover "Kalium\t=", ten red ones cover
    // "\t5\tmmol/l\t", and the rest, the size minus 18, stays plain.
    return QString(8, u'.') + QString(10, u'r') + QString(kaliumzeile.size() - 18, u'.');
}

// The range is passed as the row shows it: "  12 - 16" for a row as loaded, "12 - 16" once rows
// have been rebuilt.
QString zeile(const QString& name, const QString& wert, const QString& einheit, const QString& ref) {
    return name + QStringLiteral("\t=\t") + wert + u'\t' + einheit + QStringLiteral("\tRef.=") + ref +
           kBlanks;
}

// --- Selecting a row ---

TEST_F(Bearbeiten, ZeileWaehlenFuelltDieFelder) {
    struct Fall {
        int zeile;
        QStringList felder;
        qint64 festwert;
        QString info; // start of the info view
    };
    // The value field takes the number from the row: "<0,5" gives 0,5 and a stepper of 5000, "?"
    // and "1:80" give 0, and Kalium's 5 gives 50000; the star stays in the name field, while the
    // info for Ferritin starts with the plain name.
    const Fall faelle[] = {
        {1, {"CRP", "0,5", "mg/l", "< 5"}, 5000, "CRP"},
        {2, {"*Ferritin", "0", u"µg/l"_qs, "30 - 400"}, 0, u"Ferritin – Speichereisen"_qs},
        {3, {"Borrelien-AK", "0", "", "< 1:40"}, 0, "Keine Information vorhanden zu:  Borrelien-AK"},
        {4, {"Kalium", "5", "mmol/l", "3,5 - 4,5"}, 50000, "Kalium"},
    };
    for (const Fall& fall : faelle) {
        // Loading anew before each case resets the selection to row 0 and the stepper to 14,2
        // times 10000.
        lade(QStringLiteral("Benutzer1_05_03_2017.tab"), kKopf + kZeilen);
        ASSERT_EQ(f->eingabe->stepperWert, 142000); // from the first row of the load
        klickeZeile(fall.zeile);
        EXPECT_EQ(felder(), fall.felder) << fall.zeile;
        EXPECT_EQ(f->eingabe->stepperWert, fall.festwert) << fall.zeile;
        EXPECT_EQ(f->AusgewaehlteZeile, fall.zeile);
        EXPECT_EQ(ausgewaehlt(), textzeilen::trimme(f->Anzeigezeilen()[fall.zeile]));
        EXPECT_TRUE(f->info->infotext->toPlainText().startsWith(fall.info))
            << f->info->infotext->toPlainText().left(60).toStdString();
        EXPECT_TRUE(f->eingabe->zeileErsetzenKnopf->isEnabled());
        EXPECT_TRUE(f->eingabe->zeileLoeschenKnopf->isEnabled());
        EXPECT_TRUE(f->kopieren->isEnabled());
        // Selecting a row raises no dialog.
        EXPECT_EQ(u.dialoge.dialog(), QStringList{});
    }
}

TEST_F(Bearbeiten, PfeiltastenWaehlenDieZeileDesCursors) {
    // Arrow keys move the cursor, and each move selects the row it lands on.
    f->anzeige->ansicht->setFocus();
    QTest::keyClick(f->anzeige->ansicht, Qt::Key_Down);
    EXPECT_EQ(f->AusgewaehlteZeile, 1);
    EXPECT_EQ(f->eingabe->untersuchungFeld->text(), u"CRP");
    QTest::keyClick(f->anzeige->ansicht, Qt::Key_Down);
    QTest::keyClick(f->anzeige->ansicht, Qt::Key_Down);
    EXPECT_EQ(f->AusgewaehlteZeile, 3);
    // The empty unit leaves two tabs in a row, and the trailing blanks are not part of the
    // selection.
    EXPECT_EQ(ausgewaehlt(), u"Borrelien-AK\t=\t1:80\t\tRef.=  < 1:40");
    // Other keys select nothing.
    f->eingabe->untersuchungFeld->clear();
    QTest::keyClick(f->anzeige->ansicht, Qt::Key_End);
    EXPECT_EQ(f->eingabe->untersuchungFeld->text(), u"");
    QTest::keyClick(f->anzeige->ansicht, Qt::Key_Up);
    // Up from row 3 selects row 2, so End left the cursor in row 3 without selecting it.
    EXPECT_EQ(f->eingabe->untersuchungFeld->text(), u"*Ferritin");
}

TEST_F(Bearbeiten, RechterKlickLaesstDenCursorStehen) {
    klickeZeile(4);
    // A right click on row 1 moves neither the cursor nor the selection away from row 4.
    klickeZeile(1, Qt::RightButton);
    EXPECT_EQ(f->AusgewaehlteZeile, 4);
    EXPECT_EQ(f->eingabe->untersuchungFeld->text(), u"Kalium");
}

// --- Inserting ---

TEST_F(Bearbeiten, EinfuegenFragtNachDerStelle) {
    // With five rows and row 2 selected the question offers 0 for the start, 5 for the end and 2
    // for the selected row.
    const QString frage = QStringLiteral("Eingabe|Wo soll die Zeile eingefügt werden?|0 = Anfang; 5 = Ende; "
                                         "2 = ausgewählte Zeile|OK,Abbrechen");
    const QString natrium = zeile("Natrium", "140", "mmol/l", "135 - 145");
    struct Fall {
        QVariant antwort;
        QStringList weitereDialoge;
        int neueZeile; // -1: nothing inserted
    };
    // " 2 " is accepted as 2; numbers above the row count, 99999999999 included, are too high; a
    // minus sign, any other non-digit and the empty answer count as not a number; a cancelled
    // dialog asks nothing more. The rejected answer stands between three spaces on each side, so
    // the empty one shows six.
    const Fall faelle[] = {
        {QStringLiteral("5"), {}, 5},
        {QStringLiteral("0"), {}, 0},
        {QStringLiteral(" 2 "), {}, 2},
        {QStringLiteral("6"),
         {"Nachricht|Veltaro|Fehler in Eingabe!   6   Eingegebene Zahl ist zu hoch!|OK"},
         -1},
        {QStringLiteral("2a"), {"Nachricht|Veltaro|Fehler in Eingabe!   2a   Nur Zahlen erlaubt!|OK"}, -1},
        {QStringLiteral(""), {"Nachricht|Veltaro|Fehler in Eingabe!      Nur Zahlen erlaubt!|OK"}, -1},
        {QStringLiteral("-1"), {"Nachricht|Veltaro|Fehler in Eingabe!   -1   Nur Zahlen erlaubt!|OK"}, -1},
        {QStringLiteral("99999999999"),
         {"Nachricht|Veltaro|Fehler in Eingabe!   99999999999   Eingegebene Zahl ist zu hoch!|OK"},
         -1},
        {QVariant(), {}, -1}, // cancelled
    };
    for (const Fall& fall : faelle) {
        lade(QStringLiteral("Benutzer1_05_03_2017.tab"), kKopf + kZeilen);
        klickeZeile(2);
        f->eingabe->untersuchungFeld->setText(QStringLiteral("Natrium"));
        f->eingabe->messwertFeld->setText(QStringLiteral("140"));
        f->eingabe->einheitFeld->setText(QStringLiteral("mmol/l"));
        f->eingabe->referenzFeld->setText(QStringLiteral("135 - 145"));
        const QStringList vorher = f->Anzeigezeilen();
        // Label for failure output; an invalid QVariant is the cancel answer.
        const QString wie = fall.antwort.isValid() ? fall.antwort.toString() : QStringLiteral("(Abbruch)");

        // The answer is queued before the click so the input dialog finds it.
        u.dialoge.antworten.push_back(fall.antwort);
        QTest::mouseClick(f->eingabe->zeileEinfuegenKnopf, Qt::LeftButton);

        EXPECT_EQ(u.dialoge.dialog(), QStringList{frage} + fall.weitereDialoge) << wie.toStdString();
        // The dialog's preset is the selected row.
        EXPECT_EQ(u.dialoge.protokoll.value(0).vorgabe, u"2");
        // A rejected or cancelled insert leaves the rows, the changed flag and the selection as
        // they were.
        if (fall.neueZeile < 0) {
            EXPECT_EQ(f->Anzeigezeilen(), vorher) << wie.toStdString();
            EXPECT_FALSE(f->sitzung.dokument().Geaendert);
            EXPECT_EQ(f->AusgewaehlteZeile, 2);
            continue;
        }
        // Every line is rebuilt with the range right after "Ref.=".
        QStringList erwartet = {
            zeile(u"Hämoglobin"_qs, "14,2", "g/dl", "12 - 16"), zeile("CRP", "<0,5", "mg/l", "< 5"),
            zeile("*Ferritin", "?", u"µg/l"_qs, "30 - 400"), zeile("Borrelien-AK", "1:80", "", "< 1:40"),
            zeile("Kalium", "5", "mmol/l", "3,5 - 4,5")};
        // Natrium goes in before the row at the answered index: 5 appends, 0 puts it first, 2 puts
        // it before *Ferritin.
        erwartet.insert(fall.neueZeile, natrium);
        EXPECT_EQ(f->Anzeigezeilen(), erwartet) << wie.toStdString();
        EXPECT_EQ(f->AusgewaehlteZeile, fall.neueZeile);
        EXPECT_EQ(ausgewaehlt(), natrium);
        EXPECT_TRUE(f->sitzung.dokument().Geaendert);
        // The marks are painted anew: Kalium is still outside its range.
        const int kalium = erwartet.indexOf(zeile("Kalium", "5", "mmol/l", "3,5 - 4,5"));
        EXPECT_EQ(farbmaske(*f, kalium), rotMaske(erwartet[kalium]));
    }
}

TEST_F(Bearbeiten, OhneAusgewaehlteZeileIstDieVorgabeMinusEins) {
    // Deleting row 1 leaves four rows and no selected row, so the preset becomes -1.
    klickeZeile(1);
    QTest::mouseClick(f->eingabe->zeileLoeschenKnopf, Qt::LeftButton);
    // -1 is both the offered preset and an answer the check refuses as not a number, so nothing is
    // inserted.
    u.dialoge.antworten.push_back(QStringLiteral("-1")); // the preset, taken as it is
    QTest::mouseClick(f->eingabe->zeileEinfuegenKnopf, Qt::LeftButton);
    EXPECT_EQ(u.dialoge.dialog(),
              (QStringList{
                  "Eingabe|Wo soll die Zeile eingefügt werden?|0 = Anfang; 4 = Ende; -1 = ausgewählte Zeile|"
                  "OK,Abbrechen",
                  "Nachricht|Veltaro|Fehler in Eingabe!   -1   Nur Zahlen erlaubt!|OK"}));
    EXPECT_EQ(u.dialoge.protokoll[0].vorgabe, u"-1");
    EXPECT_EQ(f->Anzeigezeilen().size(), 4);
}

// --- Deleting and replacing ---

TEST_F(Bearbeiten, LoeschenOhneFrage) {
    klickeZeile(3);
    // Deleting asks nothing and clears the selection, the entry fields (the value showing 0) and
    // the stepper.
    QTest::mouseClick(f->eingabe->zeileLoeschenKnopf, Qt::LeftButton);

    EXPECT_EQ(u.dialoge.dialog(), QStringList{});
    // The remaining lines stay as they were loaded, marks included.
    EXPECT_EQ(f->Anzeigezeilen(), (QStringList{zeile(u"Hämoglobin"_qs, "14,2", "g/dl", "  12 - 16"),
                                               zeile("CRP", "<0,5", "mg/l", "  < 5"),
                                               zeile("*Ferritin", "?", u"µg/l"_qs, "  30 - 400"),
                                               zeile("Kalium", "5", "mmol/l", "  3,5 - 4,5")}));
    // Kalium moved up to row 3 and is still painted red.
    EXPECT_EQ(farbmaske(*f, 3), rotMaske(f->Anzeigezeilen()[3]));
    EXPECT_EQ(felder(), (QStringList{"", "0", "", ""}));
    EXPECT_EQ(f->eingabe->stepperWert, 0);
    EXPECT_EQ(f->AusgewaehlteZeile, -1);
    // With no row selected, delete is off but replace stays on.
    EXPECT_FALSE(f->eingabe->zeileLoeschenKnopf->isEnabled());
    EXPECT_TRUE(f->eingabe->zeileErsetzenKnopf->isEnabled());
    EXPECT_TRUE(f->sitzung.dokument().Geaendert);

    // Without a selected row, replacing does nothing.
    f->eingabe->untersuchungFeld->setText(QStringLiteral("Natrium"));
    QTest::mouseClick(f->eingabe->zeileErsetzenKnopf, Qt::LeftButton);
    EXPECT_EQ(f->Anzeigezeilen().size(), 4);
}

TEST_F(Bearbeiten, LetzteUndEinzigeZeileLoeschen) {
    // Deleting the last row leaves the row above it as the new last.
    klickeZeile(4);
    QTest::mouseClick(f->eingabe->zeileLoeschenKnopf, Qt::LeftButton);
    EXPECT_EQ(f->Anzeigezeilen().size(), 4);
    EXPECT_EQ(f->Anzeigezeilen().last(), zeile("Borrelien-AK", "1:80", "", "  < 1:40"));

    // A one-row document: deleting its only row empties the view.
    lade(QStringLiteral("Benutzer1_06_03_2017.tab"), kKopf + "CRP  Wert=3  Einheit=mg/l  Ref.=  < 5\r\n");
    klickeZeile(0);
    QTest::mouseClick(f->eingabe->zeileLoeschenKnopf, Qt::LeftButton);
    EXPECT_EQ(f->Anzeigezeilen(), QStringList{});
}

// Whatever the row buttons did, Datei|Speichern writes exactly the rows the view shows.
TEST_F(Bearbeiten, SpeichernSchreibtDieGezeigtenZeilen) {
    // After CRP goes, the rows are Hämoglobin, *Ferritin, Borrelien-AK, Kalium, so row 3 is Kalium
    // and answer 4 is the end.
    klickeZeile(1);
    QTest::mouseClick(f->eingabe->zeileLoeschenKnopf, Qt::LeftButton); // CRP goes
    klickeZeile(3);
    f->eingabe->messwertFeld->setText(QStringLiteral("4,2"));
    QTest::mouseClick(f->eingabe->zeileErsetzenKnopf, Qt::LeftButton); // Kalium 4,2
    klickeZeile(0);
    f->eingabe->untersuchungFeld->setText(QStringLiteral("Natrium"));
    f->eingabe->messwertFeld->setText(QStringLiteral("140"));
    f->eingabe->einheitFeld->setText(QStringLiteral("mmol/l"));
    f->eingabe->referenzFeld->setText(QStringLiteral("135 - 145"));
    u.dialoge.antworten.push_back(QStringLiteral("4"));
    QTest::mouseClick(f->eingabe->zeileEinfuegenKnopf, Qt::LeftButton); // Natrium at the end
    // Saving clears the changed flag.
    f->Speichern->trigger();

    EXPECT_FALSE(f->sitzung.dokument().Geaendert);
    // Each shown row is turned back into its file form with ZeileAusAnzeige and Dateizeile,
    // encoded with w1252 and ended with CRLF after the unchanged header.
    QByteArray gezeigt = kKopf;
    for (const QString& zeile : f->Anzeigezeilen())
        gezeigt += testhilfen::w1252(Dateizeile(*ZeileAusAnzeige(zeile))) + "\r\n";
    EXPECT_EQ(lies(pfad), gezeigt);
    // The same content spelled out, so the file is checked against fixed text and not only against
    // the round trip above.
    EXPECT_EQ(lies(pfad), kKopf + "H\xE4moglobin  Wert=14,2  Einheit=g/dl  Ref.=  12 - 16\r\n"
                                  "*Ferritin  Wert=?  Einheit=\xB5g/l  Ref.=  30 - 400\r\n"
                                  "Borrelien-AK  Wert=1:80  Einheit=  Ref.=  < 1:40\r\n"
                                  "Kalium  Wert=4,2  Einheit=mmol/l  Ref.=  3,5 - 4,5\r\n"
                                  "Natrium  Wert=140  Einheit=mmol/l  Ref.=  135 - 145\r\n");
}

TEST_F(Bearbeiten, ErsetzenSchreibtDieFelderInDieZeile) {
    klickeZeile(4);
    f->eingabe->messwertFeld->setText(QStringLiteral("4.2")); // becomes 4,2
    QTest::mouseClick(f->eingabe->zeileErsetzenKnopf, Qt::LeftButton);
    // The replaced row is rebuilt, so its range follows "Ref.=" directly.
    EXPECT_EQ(f->Anzeigezeilen()[4], zeile("Kalium", "4,2", "mmol/l", "3,5 - 4,5"));
    // 4,2 lies inside 3,5 - 4,5, so the replaced row has no marks.
    EXPECT_EQ(farbmaske(*f, 4), QString(f->Anzeigezeilen()[4].size(), u'.')); // inside the range now
    EXPECT_EQ(f->AusgewaehlteZeile, 4);
    EXPECT_EQ(ausgewaehlt(), zeile("Kalium", "4,2", "mmol/l", "3,5 - 4,5"));
    EXPECT_TRUE(f->sitzung.dokument().Geaendert);
    EXPECT_EQ(u.dialoge.dialog(), QStringList{});
}

TEST_F(Bearbeiten, LeeresDokument) {
    // A document of header only: the view has no rows.
    lade(QStringLiteral("Benutzer1_09_03_2017.tab"), kKopf);
    f->eingabe->untersuchungFeld->setText(QStringLiteral("Natrium"));
    f->eingabe->messwertFeld->setText(QStringLiteral("140"));
    f->eingabe->einheitFeld->setText(QStringLiteral("mmol/l"));
    f->eingabe->referenzFeld->setText(QStringLiteral("135 - 145"));
    klickeZeile(0);
    // A blank line fills nothing and enables no copying.
    EXPECT_EQ(felder(), (QStringList{"Natrium", "140", "mmol/l", "135 - 145"}));
    EXPECT_FALSE(f->kopieren->isEnabled());
    // There is nothing to replace: the composed row becomes the first.
    QTest::mouseClick(f->eingabe->zeileErsetzenKnopf, Qt::LeftButton);
    // With zero rows replace inserts the composed row; with rows but none selected it does
    // nothing, as LoeschenOhneFrage shows.
    EXPECT_EQ(f->Anzeigezeilen(), QStringList{zeile("Natrium", "140", "mmol/l", "135 - 145")});
    EXPECT_EQ(u.dialoge.dialog(), QStringList{});
}

// --- Saving what was edited ---

TEST_F(Bearbeiten, GespeichertWirdWasDieAnsichtZeigt) {
    klickeZeile(0);
    f->eingabe->messwertFeld->setText(QStringLiteral("13,9"));
    // Hämoglobin stays at row 0 and stays selected after replacing, which is why the insert dialog
    // below offers 0 as the selected row.
    QTest::mouseClick(f->eingabe->zeileErsetzenKnopf, Qt::LeftButton);

    f->eingabe->untersuchungFeld->setText(QStringLiteral("Natrium"));
    f->eingabe->messwertFeld->setText(QStringLiteral("140"));
    f->eingabe->einheitFeld->setText(QStringLiteral("mmol/l"));
    // The padding around the range does not reach the file: it is written as "  135 - 145" like
    // every other row.
    f->eingabe->referenzFeld->setText(QStringLiteral("  135 - 145 "));
    u.dialoge.antworten.push_back(QStringLiteral("0"));
    QTest::mouseClick(f->eingabe->zeileEinfuegenKnopf, Qt::LeftButton);

    klickeZeile(4); // Borrelien-AK, one further down now
    QTest::mouseClick(f->eingabe->zeileLoeschenKnopf, Qt::LeftButton);

    const QString ziel = u.pfad("Benutzer1_07_03_2017.tab");
    // SchreibTabellenDatei writes the user, blood group and shown rows to a separate file name,
    // which is then read back.
    SchreibTabellenDatei(f->sitzung.dokument().BenutzerName, f->sitzung.dokument().Blutgruppe, f->Anzeigezeilen(), ziel);
    EXPECT_EQ(lies(ziel), kKopf + "Natrium  Wert=140  Einheit=mmol/l  Ref.=  135 - 145\r\n"
                                  "H\xE4moglobin  Wert=13,9  Einheit=g/dl  Ref.=  12 - 16\r\n"
                                  "CRP  Wert=<0,5  Einheit=mg/l  Ref.=  < 5\r\n"
                                  "*Ferritin  Wert=?  Einheit=\xB5g/l  Ref.=  30 - 400\r\n"
                                  "Kalium  Wert=5  Einheit=mmol/l  Ref.=  3,5 - 4,5\r\n");
    EXPECT_EQ(u.dialoge.dialog(),
              QStringList{"Eingabe|Wo soll die Zeile eingefügt werden?|0 = Anfang; 5 = Ende; "
                          "0 = ausgewählte Zeile|OK,Abbrechen"});
}

TEST_F(Bearbeiten, TabulatorImFeldVerschiebtKeinenTeilDerZeile) {
    // A tab pasted into the unit field would otherwise push the rest of the unit into
    // the range, and a line break would make two rows.
    klickeZeile(4);
    f->eingabe->einheitFeld->setText(QStringLiteral("mmol\t/l"));
    f->eingabe->referenzFeld->setText(QStringLiteral("3,5 -\n4,5"));
    QTest::mouseClick(f->eingabe->zeileErsetzenKnopf, Qt::LeftButton);
    // The line break does not split the row: there are still five.
    EXPECT_EQ(f->Anzeigezeilen().size(), 5);
    const QString ziel = u.pfad("Benutzer1_08_03_2017.tab");
    SchreibTabellenDatei(f->sitzung.dokument().BenutzerName, f->sitzung.dokument().Blutgruppe, f->Anzeigezeilen(), ziel);
    // Tab and line break each reach the file as one space.
    EXPECT_TRUE(lies(ziel).endsWith("Kalium  Wert=5  Einheit=mmol /l  Ref.=  3,5 - 4,5\r\n"))
        << lies(ziel).toStdString();
}

// --- The value field ---

TEST_F(Bearbeiten, MesswertfeldBeimTippen) {
    struct Fall {
        const char* tasten;
        QString text;
    };
    // A point becomes a comma; a minus is kept only at the start; a letter or a trailing minus
    // turns the whole field into 0.
    const Fall faelle[] = {{"5.5", "5,5"}, {"5-", "0"}, {"-5", "-5"}, {"5a", "0"}, {"12,5", "12,5"}};
    for (const Fall& fall : faelle) {
        f->eingabe->messwertFeld->setFocus();
        f->eingabe->messwertFeld->selectAll();
        QTest::keyClicks(f->eingabe->messwertFeld, QString::fromLatin1(fall.tasten));
        EXPECT_EQ(f->eingabe->messwertFeld->text(), fall.text) << fall.tasten;
    }
    // Emptied: "0", and the stepper starts again from 0.
    f->eingabe->stepperWert = 70000;
    f->eingabe->messwertFeld->selectAll();
    QTest::keyClick(f->eingabe->messwertFeld, Qt::Key_Backspace);
    EXPECT_EQ(f->eingabe->messwertFeld->text(), u"0");
    EXPECT_EQ(f->eingabe->stepperWert, 0);
    // Text set from code goes through the same rule: trimmed and with a comma.
    f->eingabe->messwertFeld->setText(QStringLiteral("  7.25 "));
    EXPECT_EQ(f->eingabe->messwertFeld->text(), u"7,25");
    EXPECT_EQ(u.dialoge.dialog(), QStringList{});
}

TEST_F(Bearbeiten, BlutzellwertAusserhalbDerEinheitsskala) {
    // A Leukozyten value above 100 asks whether to open the help; the answer decides what follows.
    const QString frage =
        QStringLiteral("Bestätigung|Bestätigung|Bei den Leukozyten braucht das Programm einheitliche "
                       "Einheitsgrößen!\r\nMöchten Sie die Hilfe dazu ansehen?|&Ja,&Nein");
    struct Fall {
        bool ja;
        bool hilfeDa;
        QStringList danach;
    };
    // No: nothing more; yes without the help file: a message; yes with it: the file is handed to
    // the system, logged with kind "System" and its path.
    const Fall faelle[] = {
        {false, true, {}},
        {true, false, {"Nachricht|Veltaro|Die Datei: Eingabe-Hilfe.pdf existiert nicht mehr!|OK"}},
        {true, true, {"System||" + u.pfad("Eingabe-Hilfe.pdf") + "|"}},
    };
    for (const Fall& fall : faelle) {
        // The help file is removed first, so each case starts without it and only hilfeDa writes
        // one.
        QFile::remove(u.pfad("Eingabe-Hilfe.pdf"));
        if (fall.hilfeDa) schreib(u.pfad("Eingabe-Hilfe.pdf"), "%PDF-1.4\n");
        u.dialoge.protokoll.clear();
        f->eingabe->untersuchungFeld->setText(QStringLiteral("Leukozyten"));
        f->eingabe->messwertFeld->setText(QStringLiteral("100"));
        EXPECT_EQ(u.dialoge.dialog(), QStringList{}); // exactly at the limit
        // A nonzero stepper makes the reset after the rejected value visible.
        f->eingabe->stepperWert = 1000000;

        // The bool is the answer to the yes/no question.
        u.dialoge.antworten.push_back(fall.ja);
        f->eingabe->messwertFeld->setText(QStringLiteral("100,01"));
        EXPECT_EQ(u.dialoge.dialog(), QStringList{frage} + fall.danach);
        // Whatever the answer, every case ends with the value 0 and the stepper 0.
        EXPECT_EQ(f->eingabe->messwertFeld->text(), u"0");
        EXPECT_EQ(f->eingabe->stepperWert, 0);
    }
}

TEST_F(Bearbeiten, BlutzellwertDerKeineZahlIst) {
    f->eingabe->untersuchungFeld->setText(QStringLiteral("Erythrozyten"));
    f->eingabe->messwertFeld->setText(QStringLiteral("1,2,3"));
    // For Erythrozyten a value with two commas gives two numbered messages and stays in the field
    // as typed.
    EXPECT_EQ(u.dialoge.dialog(),
              (QStringList{"Information|Information|(1.) Falsche Eingabe beim Messwert: 1,2,3|OK",
                           "Information|Information|(3.) Falsche Eingabe beim Messwert: 1,2,3|OK"}));
    EXPECT_EQ(f->eingabe->messwertFeld->text(), u"1,2,3");
}

// --- The value stepper ---

TEST_F(Bearbeiten, WertSchrittweise) {
    struct Fall {
        // Pointer to the radio button member, so each case clicks its own step size.
        QRadioButton* TEingabebereich::*knopf;
        QStringList hoch;   // after each up click, starting from 5
        QStringList runter; // after each down click, starting from 5
    };
    // Each list starts from Kalium's 5: tens go 15, 25 up and -5, 0, 0 down; the other sizes add
    // or take one step per click, as 6, 5,1 or 5,01.
    const Fall faelle[] = {
        {&TEingabebereich::zehnerschritte, {"15", "25"}, {"-5", "0", "0"}},
        {&TEingabebereich::einerschritte, {"6", "7"}, {"4", "3"}},
        {&TEingabebereich::zehntelschritte, {"5,1", "5,2"}, {"4,9", "4,8"}},
        {&TEingabebereich::hundertstelschritte, {"5,01", "5,02"}, {"4,99", "4,98"}},
    };
    for (const Fall& fall : faelle) {
        (f->eingabe->*fall.knopf)->click();
        // Both stepper buttons are tried for each step size, each from a fresh click on Kalium.
        for (const auto& [richtung, erwartet] :
             {std::pair{f->eingabe->wertStepper->hoch, fall.hoch}, std::pair{f->eingabe->wertStepper->runter, fall.runter}}) {
            // Clicking the row sets the field and the stepper back to 5 before each direction.
            klickeZeile(4); // Kalium, value 5
            ASSERT_EQ(f->eingabe->messwertFeld->text(), u"5");
            QStringList gesehen;
            for (int i = 0; i < erwartet.size(); ++i) {
                QTest::mouseClick(richtung, Qt::LeftButton);
                gesehen << f->eingabe->messwertFeld->text();
            }
            EXPECT_EQ(gesehen, erwartet);
        }
    }
    // Typing does not move the stepper: it goes on from the selected row's value.
    f->eingabe->einerschritte->click();
    klickeZeile(4);
    f->eingabe->messwertFeld->setText(QStringLiteral("40"));
    // The stepper still holds 50000 from the row, so one unit up gives 6, not 41.
    QTest::mouseClick(f->eingabe->wertStepper->hoch, Qt::LeftButton);
    EXPECT_EQ(f->eingabe->messwertFeld->text(), u"6");
}

// --- The reference range field ---

// Types one character the way a keyboard delivers it, then lets the field's check run.
void tippe(QLineEdit* feld, const QString& zeichen) {
    // Key_unknown with a text delivers just the character, and the wait lets the field's pending
    // check run; 400 ms is longer than the 350 ms TearDown waits.
    QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, zeichen, Qt::NoModifier);
    Fensterumgebung::warte(400);
}

TEST_F(Bearbeiten, ReferenzbereichNurMitErlaubtenZeichen) {
    const QString meldung =
        QStringLiteral("Information|Information|Unerlaubte(s) Zeichen im Referenzbereich!|OK");
    struct Fall {
        QString getippt, feld;
        int meldungen;
    };
    // Digits, comma, space, minus, point, "<" and letters stay; an en dash, a slash and µ are each
    // removed with one message.
    const Fall faelle[] = {
        {"4,0 - 5,5", "4,0 - 5,5", 0}, {"neg.", "neg.", 0}, {u"4–5"_qs, "45", 1}, {"4/5", "45", 1},
        {u"<5µg"_qs, "<5g", 1},
    };
    for (const Fall& fall : faelle) {
        f->eingabe->referenzFeld->clear();
        f->eingabe->referenzFeld->setFocus();
        u.dialoge.protokoll.clear();
        // One character at a time, each followed by the wait, as a typist would send them.
        for (QChar c : fall.getippt)
            tippe(f->eingabe->referenzFeld, QString(c));
        EXPECT_EQ(f->eingabe->referenzFeld->text(), fall.feld) << fall.getippt.toStdString();
        EXPECT_EQ(u.dialoge.dialog(), QStringList(fall.meldungen, meldung)) << fall.getippt.toStdString();
    }
}

TEST_F(Bearbeiten, EingefuegteZeichenGehenTasteFuerTasteWeg) {
    QApplication::clipboard()->setText(QStringLiteral("1/2/3/4"));
    f->eingabe->referenzFeld->clear();
    f->eingabe->referenzFeld->setFocus();
    QTest::keyClick(f->eingabe->referenzFeld, Qt::Key_V, Qt::ControlModifier);
    Fensterumgebung::warte(400);
    // Ctrl and V are two key-downs: each takes one of the pasted characters out again.
    EXPECT_EQ(f->eingabe->referenzFeld->text(), u"123?4");
    // One more key-down, End, leaves only the digits; three messages in all.
    QTest::keyClick(f->eingabe->referenzFeld, Qt::Key_End);
    Fensterumgebung::warte(400);
    EXPECT_EQ(f->eingabe->referenzFeld->text(), u"1234");
    EXPECT_EQ(u.dialoge.texte(), QStringList(3, QStringLiteral("Unerlaubte(s) Zeichen im Referenzbereich!")));
}

// --- The remark ---

TEST_F(Bearbeiten, BemerkungGiltAlsGeaendertAbDemErstenZeichen) {
    // The remark is emptied and its flag reset, so each later step must set the flag again to show
    // true.
    f->info->bemerkung->clear();
    f->sitzung.setzeBemerkungGeaendert(false);
    f->info->bemerkung->setFocus();
    QList<bool> marken;
    for (QChar c : QStringLiteral("ab")) {
        QTest::keyClick(f->info->bemerkung, c.toLatin1());
        marken << f->sitzung.dokument().BemerkungGeaendert;
    }
    f->info->bemerkung->selectAll();
    // Deleting everything still counts as a change.
    QTest::keyClick(f->info->bemerkung, Qt::Key_Backspace);
    marken << f->sitzung.dokument().BemerkungGeaendert;
    f->sitzung.setzeBemerkungGeaendert(false);
    QTest::keyClick(f->info->bemerkung, 'c'); // the first character into an empty remark counts too
    marken << f->sitzung.dokument().BemerkungGeaendert;
    EXPECT_EQ(marken, (QList<bool>{true, true, true, true}));
    EXPECT_EQ(f->info->bemerkung->toPlainText(), u"c");
}

// --- Date fields ---

TEST_F(Bearbeiten, MonatWirdZweistellig) {
    // Two digits in every case: "7" gets a leading zero, "13" and "123" become 12, "007" and the
    // empty text become 01.
    const std::pair<QString, QString> faelle[] = {{"7", "07"},   {"13", "12"}, {"123", "12"},
                                                  {"007", "01"}, {"", "01"},   {"11", "11"}};
    for (const auto& [eingabe, monat] : faelle) {
        f->eingabe->monatFeld->setText(eingabe);
        EXPECT_EQ(f->eingabe->monatFeld->Text(), monat) << eingabe.toStdString();
    }
    // A click on the spin arrow goes through the same rule.
    f->eingabe->monatFeld->setText(QStringLiteral("05"));
    f->eingabe->monatFeld->stepUp();
    EXPECT_EQ(f->eingabe->monatFeld->Text(), u"06");
}

TEST_F(Bearbeiten, TagUndJahrNehmenNurZiffern) {
    for (TSpinEdit* feld : {f->eingabe->tagFeld, f->eingabe->jahrFeld}) {
        feld->setText(QString());
        feld->setFocus();
        // Letters and the comma are refused; only digits end up in the field.
        QTest::keyClicks(feld, QStringLiteral("1a2,"));
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClick(feld, Qt::Key_Up);
        EXPECT_EQ(feld->Text(), u"12") << feld->objectName().toStdString();
        // Left puts the cursor before the last digit, and Delete removes it.
        QTest::keyClick(feld, Qt::Key_Left);
        QTest::keyClick(feld, Qt::Key_Delete);
        EXPECT_EQ(feld->Text(), u"1") << feld->objectName().toStdString();
    }
}

TEST_F(Bearbeiten, TagPasstSichDemMonatAn) {
    struct Fall {
        const char* datei; // the document's date
        QString tag, monat, ergebnis;
    };
    // The document's year decides February: 31 becomes 29 in 2016 and 28 in 2017; April caps 31 at
    // 30; January keeps 31; an empty day or "ab" becomes 01, "7" becomes 07, and a month of "ab"
    // leaves the day alone.
    const Fall faelle[] = {
        {"Benutzer1_31_02_2016.tab", "31", "02", "29"}, {"Benutzer1_31_02_2016.tab", "31", "04", "30"},
        {"Benutzer1_31_02_2016.tab", "", "04", "01"},   {"Benutzer1_31_02_2016.tab", "7", "04", "07"},
        {"Benutzer1_31_02_2016.tab", "31", "01", "31"}, {"Benutzer1_31_02_2017.tab", "31", "02", "28"},
        {"Benutzer1_31_02_2016.tab", "ab", "02", "01"}, {"Benutzer1_31_02_2016.tab", "31", "ab", "31"},
    };
    for (const Fall& fall : faelle) {
        lade(QString::fromLatin1(fall.datei), kKopf + kZeilen);
        f->eingabe->jahrFeld->setText(QStringLiteral("2017")); // the document's year counts, not this field
        f->eingabe->tagFeld->setText(fall.tag);
        f->eingabe->monatFeld->feld()->setText(fall.monat); // as typed: the month field corrects only what it may
        // FuehrePfeilNach is the call that applies the day rule here.
        f->FuehrePfeilNach();
        EXPECT_EQ(f->eingabe->tagFeld->Text(), fall.ergebnis) << fall.datei << " " << fall.tag.toStdString();
        EXPECT_EQ(u.dialoge.dialog(), QStringList{});
    }
}

// With no document loaded the rule does not apply: 31 in February stays.
TEST(BearbeitenOhneDokument, TagBleibtOhneGeladenesDatum) {
    Fensterumgebung u;
    TMainForm& f = u.starte();
    f.eingabe->tagFeld->setText(QStringLiteral("31"));
    f.eingabe->monatFeld->setText(QStringLiteral("02"));
    f.FuehrePfeilNach();
    EXPECT_EQ(f.eingabe->tagFeld->Text(), u"31");
}

// --- Marker arrow and copy ---

TEST_F(Bearbeiten, PfeilZeigtAufDieAusgewaehlteZeile) {
    // The middle of a row in the coordinates of f->client, against which the arrow's geometry is
    // compared.
    auto mitteDerZeile = [&](int zeile) {
        const QTextBlock block = f->anzeige->ansicht->document()->findBlockByNumber(zeile);
        return f->anzeige->ansicht->viewport()
            ->mapTo(f->client, f->anzeige->ansicht->cursorRect(QTextCursor(block)).center())
            .y();
    };
    for (int zeile : {4, 0, 2}) {
        klickeZeile(zeile);
        f->FuehrePfeilNach();
        // The arrow sits at x = 1 and spans the selected row's middle.
        const QRect pfeil = f->anzeige->zeilenpfeil->geometry();
        EXPECT_EQ(pfeil.x(), 1);
        EXPECT_LE(pfeil.top(), mitteDerZeile(zeile)) << zeile;
        EXPECT_GE(pfeil.bottom(), mitteDerZeile(zeile)) << zeile;
    }
    f->eingabe->untersuchungFeld->setFocus();
    // Clicking the arrow gives the focus back to the view.
    QTest::mouseClick(f->anzeige->zeilenpfeil, Qt::LeftButton);
    EXPECT_TRUE(f->anzeige->ansicht->hasFocus());
}

TEST_F(Bearbeiten, KopierenNimmtErstDieAuswahlDerInfo) {
    QApplication::clipboard()->clear();
    klickeZeile(1);
    ASSERT_TRUE(f->kopieren->isEnabled());
    f->kopieren->trigger();
    // Copy takes the selected row without its trailing blanks.
    EXPECT_EQ(QApplication::clipboard()->text(), u"CRP\t=\t<0,5\tmg/l\tRef.=  < 5");

    QTextCursor info = f->info->infotext->textCursor();
    info.setPosition(0);
    info.setPosition(3, QTextCursor::KeepAnchor);
    // Once the info text has a selection of its own, copy takes that instead.
    f->info->infotext->setTextCursor(info);
    f->kopieren->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), f->info->infotext->toPlainText().left(3));
}

TEST_F(Bearbeiten, KopierenWirdFreiMitAuswahlImInfotext) {
    // After loading, nothing is selected by the user yet.
    ASSERT_FALSE(f->kopieren->isEnabled());
    const QPoint mitte = f->info->infotext->viewport()->rect().center();
    QTest::mouseClick(f->info->infotext->viewport(), Qt::LeftButton, {}, mitte);
    // A click alone selects nothing, so copy stays off.
    EXPECT_FALSE(f->kopieren->isEnabled());
    f->info->infotext->selectAll();
    // The selection enables copy once the mouse button is released over the info text.
    QTest::mouseRelease(f->info->infotext->viewport(), Qt::LeftButton, {}, mitte);
    EXPECT_TRUE(f->kopieren->isEnabled());
}

} // namespace
