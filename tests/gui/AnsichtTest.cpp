// The document view after loading and after an edit: lines, red and yellow marks,
// caption, date fields, the first row in the entry fields; the file list's drawing.
#include "common/Testhilfen.h"
#include "gui/Fensterumgebung.h"

#include <QImage>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPainter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

using testhilfen::schreib;

namespace {

// Seven rows follow a header with user, blood group and a blank line, each exercising one marking
// rule: Glucose 120 above 70 - 100, a starred Ferritin 500 above 30 - 400, a starred "?", a 0, a
// plain "?", Natrium 140 inside 135 - 145, and the word "positiv" against a numeric range.
const QByteArray kBefund = "[Personendaten]\r\nBenutzerName=Benutzer1\r\nBlutgruppe=0 Rh-\r\n \r\n"
                           "Glucose  Wert=120  Einheit=mg/dl  Ref.=  70 - 100\r\n"
                           "*Ferritin  Wert=500  Einheit=\xB5g/l  Ref.=  30 - 400\r\n"
                           "*TSH  Wert=?  Einheit=mU/l  Ref.=  0,4 - 4\r\n"
                           "CRP  Wert=0  Einheit=mg/l  Ref.=  < 5\r\n"
                           "Kalium  Wert=?  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n"
                           "Natrium  Wert=140  Einheit=mmol/l  Ref.=  135 - 145\r\n"
                           "Leukozyten  Wert=positiv  Einheit=/nl  Ref.=  3,9 - 10,2\r\n";

// "." plain, "r" red text, "g" yellow background, for the characters of a line.
QString maske(int vorne, int rot, int gelb, int hinten) {
    // The mask is as long as the line when the caller passes the line length minus the other three
    // counts: maske(9, 11, 0, n) gives nine dots, eleven r and n dots, so with n = size - 20 it
    // covers the Glucose row exactly.
    return QString(vorne, u'.') + QString(rot, u'r') + QString(gelb, u'g') + QString(hinten, u'.');
}

// Each test starts with program data copied, the examination file written and the program started;
// the dialog log is then cleared so only dialogs after the start are checked.
class Ansicht : public ::testing::Test {
protected:
    void SetUp() override {
        u.kopiereProgrammdaten();
        // The date part of this file name, 05.03.2017, is what the caption and the day, month and
        // year fields show after loading.
        pfad = u.pfad("Daten/Benutzer1_05_03_2017.tab");
        schreib(pfad, kBefund);
        u.starte();
        u.dialoge.protokoll.clear();
    }
    Fensterumgebung u;
    QString pfad;
};

TEST_F(Ansicht, LadenZeigtZeilenMarkenUndErsteZeile) {
    TMainForm& form = u.form();
    form.LadeDokument(pfad);
    const QStringList zeilen = form.Anzeigezeilen();
    // The header lines and the blank line are not shown, so the view holds exactly the seven
    // result rows.
    ASSERT_EQ(zeilen.size(), 7);
    const QString blanks(21, u' ');
    // Shown rows keep the two spaces after "Ref.=" from the file and end in 21 blanks.
    EXPECT_EQ(zeilen[0], "Glucose\t=\t120\tmg/dl\tRef.=  70 - 100" + blanks);
    // Red: the eleven characters from the tab after "=" through the tab before "Ref.=".
    EXPECT_EQ(farbmaske(form, 0), maske(9, 11, 0, zeilen[0].size() - 20));
    // A starred test outside its range: yellow, one character fewer than red would be, never red.
    EXPECT_EQ(farbmaske(form, 1), maske(11, 0, 9, zeilen[1].size() - 20));
    // "?" and "0" rows: no marks; a starred "?" neither.
    for (int i : {2, 3, 4, 5}) EXPECT_EQ(farbmaske(form, i), QString(zeilen[i].size(), u'.')) << i;
    // A word against a numeric range: judged as 0, outside, with its message.
    EXPECT_EQ(farbmaske(form, 6).count(u'r'), QStringLiteral("\tpositiv\t/nl\t").size());
    // Each logged dialog is four fields joined by "|", beginning with its kind and ending with its
    // buttons; the Leukozyten row is the only one here that raises a dialog.
    EXPECT_EQ(u.dialoge.dialog(), QStringList{"Information|Information|(11) Falsche Eingabe beim Messwert: positiv|OK"});
    EXPECT_TRUE(form.sitzung.auswertungsfehler());

    EXPECT_EQ(form.titel->text(), u"Zaririzu: Benutzer1 vom 05.03.2017");
    EXPECT_EQ(form.BlutgruppenLabel->text(), u"Blutgruppe: 0 Rh-");
    EXPECT_EQ(form.eingabe->tagFeld->Text() + "." + form.eingabe->monatFeld->Text() + "." + form.eingabe->jahrFeld->Text(), u"05.03.2017");
    EXPECT_EQ(form.AusgewaehlteZeile, 0);
    EXPECT_EQ(form.AusgewaehlterText, zeilen[0]);
    EXPECT_EQ(form.eingabe->untersuchungFeld->text(), u"Glucose");
    EXPECT_EQ(form.eingabe->einheitFeld->text(), u"mg/dl");
    EXPECT_EQ(form.eingabe->referenzFeld->text(), u"70 - 100");
    // The stepper holds the value times 10000: 120 becomes 1200000.
    EXPECT_EQ(form.eingabe->stepperWert, 1200000);
    // The columns line up on the tab stops whatever the length of the name.
    auto linksVon = [&](int zeile, int spalte) {
        QTextCursor c(form.anzeige->ansicht->document()->findBlockByNumber(zeile));
        c.setPosition(c.position() + spalte);
        return form.anzeige->ansicht->cursorRect(c).left();
    };
    const int punkte = form.anzeige->ansicht->logicalDpiX();
    // The first "=" sits 190 points right of the line start, converted with the view's logical
    // DPI: at 96 DPI that is 190 * 96 / 72, about 253 pixels, with two pixels of tolerance.
    EXPECT_NEAR(linksVon(0, zeilen[0].indexOf('=')) - linksVon(0, 0), 190 * punkte / 72.0, 2);
    EXPECT_EQ(linksVon(5, zeilen[5].indexOf('=')), linksVon(0, zeilen[0].indexOf('=')));
    EXPECT_EQ(linksVon(5, zeilen[5].indexOf("Ref.=")), linksVon(0, zeilen[0].indexOf("Ref.=")));
    // After loading, the cursor rests at the document start with nothing selected.
    EXPECT_EQ(form.anzeige->ansicht->textCursor().position(), 0);
    EXPECT_FALSE(form.anzeige->ansicht->textCursor().hasSelection());
}

TEST_F(Ansicht, NeuMarkierenNachBearbeitung) {
    TMainForm& form = u.form();
    form.LadeDokument(pfad);
    // The load's own message is dropped, so the one left afterwards comes from re-marking alone.
    u.dialoge.protokoll.clear();
    form.MarkiereAnsichtNeu();
    const QStringList zeilen = form.Anzeigezeilen();
    ASSERT_EQ(zeilen.size(), 7);
    // Re-marking rebuilds every row, so no space follows "Ref.=" any more, unlike the rows as
    // loaded.
    for (const QString& zeile : zeilen) EXPECT_TRUE(zeile.contains(QRegularExpression("Ref\\.=[^ ]"))) << zeile.toStdString();
    EXPECT_TRUE(zeilen[4].startsWith("Kalium\t=\t?\tmmol/l\tRef.=3,5 - 5,1"));
    EXPECT_EQ(farbmaske(form, 0), maske(9, 11, 0, zeilen[0].size() - 20));
    EXPECT_EQ(farbmaske(form, 1), maske(11, 0, 9, zeilen[1].size() - 20));
    EXPECT_EQ(u.dialoge.texte(), QStringList{"(11) Falsche Eingabe beim Messwert: positiv"});
}

TEST_F(Ansicht, DokumentOhneZeilen) {
    TMainForm& form = u.form();
    // The fields are preset so the test can see that a document without rows leaves them as they
    // were.
    form.eingabe->untersuchungFeld->setText("bleibt");
    form.eingabe->stepperWert = 42;
    const QString leer = u.pfad("Daten/Benutzer1_01_02_2016.tab");
    schreib(leer, "[Personendaten]\r\nBenutzerName=Benutzer1\r\n \r\n");
    form.LadeDokument(leer);
    EXPECT_TRUE(form.Anzeigezeilen().isEmpty());
    EXPECT_EQ(form.AusgewaehlteZeile, 0);
    EXPECT_EQ(form.eingabe->untersuchungFeld->text(), u"bleibt");
    EXPECT_EQ(form.eingabe->stepperWert, 42);
    EXPECT_TRUE(form.info->infotext->toPlainText().isEmpty());
    // Without a Blutgruppe key in the header the label shows "Keine Angabe".
    EXPECT_EQ(form.BlutgruppenLabel->text(), u"Blutgruppe: Keine Angabe");
}

TEST_F(Ansicht, DateinameOhneUnterstrichUndNichtLesbareDatei) {
    TMainForm& form = u.form();
    form.LadeDokument(pfad);
    const QString ohne = u.pfad("Daten/Bericht2016.tab");
    schreib(ohne, kBefund);
    // A name with no underscore still loads; day and month show 05 and 03 as after the earlier
    // load, and the year field gets "ericht2016".
    form.LadeDokument(ohne);
    EXPECT_EQ(form.eingabe->tagFeld->Text(), u"05");
    EXPECT_EQ(form.eingabe->monatFeld->Text(), u"03");
    EXPECT_EQ(form.eingabe->jahrFeld->Text(), u"ericht2016");

    u.dialoge.protokoll.clear();
    // A path that does not exist produces one warning naming it and leaves the view empty.
    form.LadeDokument(u.pfad("Daten/fehlt_01_01_2017.tab"));
    EXPECT_EQ(u.dialoge.dialog(),
              QStringList{"Warnung|Warnung|Fehler beim Lesen der Datei: " + u.pfad("Daten/fehlt_01_01_2017.tab") + "|OK"});
    EXPECT_TRUE(form.Anzeigezeilen().isEmpty());
}

TEST_F(Ansicht, InfotextDerErstenZeile) {
    TMainForm& form = u.form();
    schreib(pfad, "[Personendaten]\r\n \r\n*Ferritin  Wert=50  Einheit=ng/ml  Ref.=  30 - 400\r\n");
    form.LadeDokument(pfad);
    EXPECT_TRUE(form.info->infotext->toPlainText().contains("Ferritin")) << form.info->infotext->toPlainText().toStdString();
    EXPECT_FALSE(form.info->infotext->toPlainText().contains("Keine Information"));
    schreib(pfad, "[Personendaten]\r\n \r\nUnbekannt  Wert=5  Einheit=x  Ref.=  1 - 9\r\n");
    form.LadeDokument(pfad);
    // An unknown examination name gets a fixed text with two spaces before the name.
    EXPECT_EQ(form.info->infotext->toPlainText(), u"Keine Information vorhanden zu:  Unbekannt");
}

TEST(Dateiliste, BeispielmodusZeichnetSilberUndGelb) {
    Fensterumgebung u;
    u.kopiereProgrammdaten();
    TMainForm& form = u.starte();
    // Three 16-pixel rows are stacked in a 48-pixel image; x = 150 with y = 8, 24 and 40 samples
    // the middle of each row.
    QImage bild(200, 48, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setBrush(QColor(0, 0, 255)); // the selection colour the list hands over for a selected item
    // In example mode row 0 is filled silver and row 1 yellow, while the selected row takes the
    // painter's brush.
    form.dateiwahl->Beispielmodus = true;
    form.dateiwahl->ZeichneDateieintrag(maler, QRect(0, 0, 200, 16), 0, "a", false);
    form.dateiwahl->ZeichneDateieintrag(maler, QRect(0, 16, 200, 16), 1, "b", false);
    form.dateiwahl->ZeichneDateieintrag(maler, QRect(0, 32, 200, 16), 2, "c", true);
    maler.end();
    EXPECT_EQ(bild.pixelColor(150, 8), QColor(192, 192, 192));
    EXPECT_EQ(bild.pixelColor(150, 24), QColor(255, 255, 0));
    EXPECT_EQ(bild.pixelColor(150, 40), QColor(0, 0, 255));
}

} // namespace
