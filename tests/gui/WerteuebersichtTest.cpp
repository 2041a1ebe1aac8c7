// The overview of all values, as the user meets it: opened from the menu, filtered,
// sorted, a double click that opens an examination, and the CSV export.
#include "common/Testhilfen.h"
#include "dialogs/TWerteuebersichtForm.h"
#include "gui/Fensterumgebung.h"
#include "storage/Einstellungen.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

using testhilfen::lies;
using testhilfen::schreib;
using testhilfen::w1252;

namespace {

QByteArray tabelle(const QString& zeilen) {
    return w1252(QStringLiteral("[Personendaten]\r\nBenutzerName=Anna\r\n \r\n") + zeilen);
}

// Paths of the three examinations, relative to the data folder; only k2017 and k2017b lie in the
// 2017 folder that SetUp limits the overview to, so k2016 appears only once the all-folders box is
// clicked.
const QString k2016 = QStringLiteral("Veltaro-Anna/2016/Anna_01_02_2016.tab");
const QString k2017 = QStringLiteral("Veltaro-Anna/2017/Anna_08_02_2017.tab");
const QString k2017b = QStringLiteral("Veltaro-Anna/2017/Anna_20_06_2017.tab");

// Starts the program on the test's data, opens the overview from the menu and keeps pointers to
// the main form and the overview window for each test.
class Werteuebersicht : public ::testing::Test {
protected:
    // Anna with three examinations; the folder choice lists 2017 only.
    void SetUp() override {
        u.kopiereProgrammdaten();
        u.einstellungen->Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(u.ordner());
        u.einstellungen->Schreib_String_in_Registry("BenutzerName", "Anna");
        u.einstellungen->Schreib_String_in_Registry("GalerieVerzeichnisName", "Veltaro-Anna");
        // With this choice the overview shows only the dates 20.06.2017 and 08.02.2017 until
        // alleOrdner is clicked.
        u.einstellungen->Schreib_String_in_Registry("Ordnerauswahl", "Nur die im Ordner ../2017/");
        // The 2016 file spells the name "*Ferritin" and gives Glucose in mmol/l, which later tests
        // expect to be merged with "Ferritin" and to be marked as another unit than the newest
        // Glucose value in mg/dl.
        schreib(u.pfad(k2016), tabelle(u"*Ferritin  Wert=20  Einheit=ng/ml  Ref.=  30 - 400\r\n"
                                       u"Glucose  Wert=5,5  Einheit=mmol/l  Ref.=  3,9 - 5,6\r\n"_qs));
        // k2017 adds a name starting with "=" and a negative value; the CSV test expects both to
        // be written with a leading apostrophe.
        schreib(u.pfad(k2017), tabelle(u"Ferritin  Wert=50  Einheit=ng/ml  Ref.=  30 - 400\r\n"
                                       u"Glucose  Wert=120  Einheit=mg/dl  Ref.=  70 - 100\r\n"
                                       u"=SUMME(1;2)  Wert=-1,5  Einheit=  Ref.=  -2 - +3\r\n"_qs));
        // k2017b holds a qualitative value and range ("positiv" against "negativ") and the only
        // Kalium value.
        schreib(u.pfad(k2017b), tabelle(u"Glucose  Wert=95  Einheit=mg/dl  Ref.=  70 - 100\r\n"
                                        u"Ölsäure  Wert=positiv  Einheit=  Ref.=  negativ\r\n"
                                        u"Kalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n"_qs));
        // Makes k2017b the examination that is open at start, so the double-click test edits this
        // file before another one is opened.
        u.einstellungen->Schreib_String_in_Registry("TabellenDateiName", u.pfad(k2017b));
        form = &u.starte();
        u.zeige();
        // Clears the dialog log, so each test only sees dialogs raised after the overview was
        // opened.
        u.dialoge.protokoll.clear();
        form->Werteuebersicht->trigger();
        Fensterumgebung::warte();
        fenster = form->werteuebersicht;
        // ASSERT in SetUp ends the test before any test body uses a null or hidden window.
        ASSERT_NE(fenster, nullptr);
        ASSERT_TRUE(fenster->isVisible());
    }

    // All helpers read the model of tabelle, so they see rows as the current search, filter and
    // sort leave them.
    QAbstractItemModel* modell() const { return fenster->tabelle->model(); }
    QStringList kopfzeile() const {
        QStringList t;
        for (int s = 0; s < modell()->columnCount(); ++s)
            t << modell()->headerData(s, Qt::Horizontal).toString();
        return t;
    }
    // Each shown row as its cells' texts.
    QStringList zeilen() const {
        QStringList t;
        for (int z = 0; z < modell()->rowCount(); ++z) {
            QStringList zellen;
            for (int s = 0; s < modell()->columnCount(); ++s)
                zellen << modell()->index(z, s).data().toString();
            // Cells are joined with " | ", so an empty cell shows as two spaces between bars, as
            // in "=SUMME(1;2) |  | -2 - +3".
            t << zellen.join(" | ");
        }
        return t;
    }
    // Returns the first row whose column 0 text equals name exactly, or -1 if there is none;
    // callers check the result with ASSERT_GE before using it.
    int zeileVon(const QString& name) const {
        for (int z = 0; z < modell()->rowCount(); ++z)
            if (modell()->index(z, 0).data().toString() == name) return z;
        return -1;
    }
    // Double click into a cell as the user would.
    void doppelklick(int zeile, int spalte) {
        // The window must be active for the mouse events to reach it; a failed activation is
        // reported but the click is still sent.
        fenster->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
        const QModelIndex index = modell()->index(zeile, spalte);
        // Scrolling first puts the cell inside the viewport, so visualRect gives a point the click
        // can actually hit.
        fenster->tabelle->scrollTo(index);
        // A real double click arrives as a click, then the double click.
        const QPoint stelle = fenster->tabelle->visualRect(index).center();
        QTest::mouseClick(fenster->tabelle->viewport(), Qt::LeftButton, {}, stelle);
        QTest::mouseDClick(fenster->tabelle->viewport(), Qt::LeftButton, {}, stelle);
        Fensterumgebung::warte();
    }

    Fensterumgebung u;
    // Both pointers are set in SetUp and stay valid for the whole test.
    TMainForm* form = nullptr;
    TWerteuebersichtForm* fenster = nullptr;
};

TEST_F(Werteuebersicht, ZeigtDieOrdnerauswahlNeuestesDatumLinksUndAufWunschAlleOrdner) {
    EXPECT_EQ(u.dialoge.dialog(), QStringList{});
    EXPECT_EQ(fenster->windowTitle(), u"Werteübersicht");
    // Three fixed columns, then one column per date, newest on the left.
    EXPECT_EQ(kopfzeile(), (QStringList{"Untersuchung", "Einheit", "Referenzbereich", "20.06.2017", "08.02.2017"}));
    // An empty cell means the test has no value on that date; Kalium and Ölsäure exist only on
    // 20.06.2017.
    EXPECT_EQ(zeilen(), (QStringList{"=SUMME(1;2) |  | -2 - +3 |  | -1,5", "Ferritin | ng/ml | 30 - 400 |  | 50",
                                     "Glucose | mg/dl | 70 - 100 | 95 | 120", "Kalium | mmol/l | 3,5 - 5,1 | 4,1 | ",
                                     u"Ölsäure |  | negativ | positiv | "_qs}));

    // Adds the 01.02.2016 column at the right end, after the two 2017 dates.
    QTest::mouseClick(fenster->alleOrdner, Qt::LeftButton);
    EXPECT_EQ(kopfzeile(), (QStringList{"Untersuchung", "Einheit", "Referenzbereich", "20.06.2017", "08.02.2017",
                                        "01.02.2016"}));
    // "*Ferritin" and "Ferritin" are one test, shown with the info mark on yellow.
    const int ferritin = zeileVon("*Ferritin");
    ASSERT_GE(ferritin, 0);
    EXPECT_EQ(modell()->index(ferritin, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));
    EXPECT_EQ(modell()->index(ferritin, 4).data().toString(), u"50");
    // Column 5 is 01.02.2016, so the value 20 of the starred name ends up in the same row as the
    // 2017 value 50.
    EXPECT_EQ(modell()->index(ferritin, 5).data().toString(), u"20");
    EXPECT_EQ(u.dialoge.dialog(), QStringList{});
}

// Glucose: column 3 is 20.06.2017 with 95, inside 70 - 100; column 4 is 08.02.2017 with 120, above
// 100 and red; column 5 is 01.02.2016 with 5,5 mmol/l.
TEST_F(Werteuebersicht, RotAusserhalbTooltipUndAndereEinheitMarkiert) {
    QTest::mouseClick(fenster->alleOrdner, Qt::LeftButton);
    const int glucose = zeileVon("Glucose");
    ASSERT_GE(glucose, 0);
    const QModelIndex juni = modell()->index(glucose, 3), februar = modell()->index(glucose, 4),
                      alt = modell()->index(glucose, 5);
    const QColor rot(255, 0, 0);
    EXPECT_NE(juni.data(Qt::ForegroundRole).value<QColor>(), rot);
    EXPECT_EQ(februar.data(Qt::ForegroundRole).value<QColor>(), rot);
    EXPECT_EQ(februar.data(Qt::ToolTipRole).toString(),
              "08.02.2017: Glucose\nEinheit: mg/dl\nRef.= 70 - 100\naußerhalb des Referenzbereichs");
    // 5,5 mmol/l is inside its own range, but not in the unit of the newest value.
    EXPECT_NE(alt.data(Qt::ForegroundRole).value<QColor>(), rot);
    // Only the cell whose unit differs from the newest value gets a background colour; the
    // February cell has the same unit and an invalid colour.
    EXPECT_TRUE(alt.data(Qt::BackgroundRole).value<QColor>().isValid());
    EXPECT_FALSE(februar.data(Qt::BackgroundRole).value<QColor>().isValid());
    EXPECT_EQ(alt.data(Qt::ToolTipRole).toString(),
              "01.02.2016: Glucose\nEinheit: mmol/l\nRef.= 3,9 - 5,6\nAndere Einheit als beim neuesten Wert (mg/dl)!");
    // A qualitative value against a qualitative range: judged, inside.
    const QModelIndex oel = modell()->index(zeileVon(u"Ölsäure"_qs), 3);
    EXPECT_NE(oel.data(Qt::ForegroundRole).value<QColor>(), rot);
    // The tooltip ends with the range line, and no "außerhalb" line follows it.
    EXPECT_TRUE(oel.data(Qt::ToolTipRole).toString().endsWith("Ref.= negativ"));
}

TEST_F(Werteuebersicht, SucheNurAuffaelligeUndSortierenNachKopfklick) {
    // "GLU" matches "Glucose", so the search ignores case.
    QTest::keyClicks(fenster->suchfeld, "GLU");
    EXPECT_EQ(zeilen(), QStringList{"Glucose | mg/dl | 70 - 100 | 95 | 120"});
    // The search is cleared first, so the next check sees only the outlier filter.
    fenster->suchfeld->clear();
    QTest::mouseClick(fenster->nurAuffaellige, Qt::LeftButton);
    // Only 120 mg/dl is out of range among the two 2017 dates; Ferritin's low 20 is from 2016,
    // which is not shown.
    EXPECT_EQ(zeilen(), QStringList{"Glucose | mg/dl | 70 - 100 | 95 | 120"});
    QTest::mouseClick(fenster->nurAuffaellige, Qt::LeftButton);
    // A second click switches the filter off, and all five rows come back.
    EXPECT_EQ(modell()->rowCount(), 5);

    // Names by German collation: "Ölsäure" after "Kalium", whichever way round.
    auto klickeKopf = [&](int spalte) {
        // Clicks the header of festeSpalten, the table of fixed columns, 5 pixels into section
        // spalte at half the header height.
        QHeaderView* kopf = fenster->festeSpalten->horizontalHeader();
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                          QPoint(kopf->sectionViewportPosition(spalte) + 5, kopf->height() / 2));
        // The order changes once no double click can follow.
        Fensterumgebung::warte(QApplication::doubleClickInterval() + 100);
    };
    auto namen = [&] {
        QStringList t;
        for (int z = 0; z < modell()->rowCount(); ++z)
            t << modell()->index(z, 0).data().toString();
        return t;
    };
    // The first click sorts ascending; the second click on the same section reverses the order.
    klickeKopf(0);
    EXPECT_EQ(namen(), (QStringList{"=SUMME(1;2)", "Ferritin", "Glucose", "Kalium", u"Ölsäure"_qs}));
    klickeKopf(0);
    EXPECT_EQ(namen(), (QStringList{u"Ölsäure"_qs, "Kalium", "Glucose", "Ferritin", "=SUMME(1;2)"}));
}

// One case of the parameterised test; name becomes the test-name suffix and the printed case.
struct OeffnenFall {
    const char* name;
    bool speichern; // the answer to the save question
};
// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const OeffnenFall& fall, std::ostream* os) { *os << fall.name; }

class OeffnenPerDoppelklick : public Werteuebersicht, public ::testing::WithParamInterface<OeffnenFall> {};

TEST_P(OeffnenPerDoppelklick, ErstDieSpeicherfrageDannDieUntersuchung) {
    // Anna deletes a row of the open examination and does not save.
    form->activateWindow();
    // Places the caret two characters into the first line of the open file's display and clicks
    // there, so the delete button removes that line.
    const QTextBlock block = form->anzeige->ansicht->document()->findBlockByNumber(0);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + 2);
    QTest::mouseClick(form->anzeige->ansicht->viewport(), Qt::LeftButton, {}, form->anzeige->ansicht->cursorRect(cursor).center());
    Fensterumgebung::warte();
    QTest::mouseClick(form->eingabe->zeileLoeschenKnopf, Qt::LeftButton);
    // The test needs an unsaved change, or no save question would be asked.
    ASSERT_TRUE(form->sitzung.dokument().Geaendert);
    u.dialoge.protokoll.clear();

    // Queues the answer for the save question, which is the next dialog to appear.
    u.dialoge.antworten.push_back(GetParam().speichern);
    // Without alleOrdner, column 4 is 08.02.2017, so this opens k2017.
    doppelklick(zeileVon("Ferritin"), 4);

    EXPECT_EQ(u.dialoge.dialog(), QStringList{u"Bestätigung|Bestätigung|Möchten Sie die Datei speichern?|&Ja,&Nein"_qs});
    EXPECT_EQ(form->sitzung.dokument().Dateipfad, u.pfad(k2017));
    EXPECT_EQ(form->titel->text(), u"Zaririzu: Anna vom 08.02.2017");
    // After the switch the newly opened document is unchanged, whatever the answer was.
    EXPECT_FALSE(form->sitzung.dokument().Geaendert);
    const QByteArray gespeichert = lies(u.pfad(k2017b));
    // The deleted line held Glucose 95: with "Ja" it is gone from k2017b, with "Nein" the file on
    // disk is unchanged.
    EXPECT_EQ(gespeichert.contains("Glucose  Wert=95"), !GetParam().speichern);
}

// Runs the test twice, answering true for "Ja" and false for "Nein"; the lambda turns the name
// into the test's suffix.
INSTANTIATE_TEST_SUITE_P(Faelle, OeffnenPerDoppelklick,
                         ::testing::Values(OeffnenFall{"Ja", true}, OeffnenFall{"Nein", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Werteuebersicht, DoppelklickAufDatumskopfOeffnetAuchAusAnderemOrdner) {
    QTest::mouseClick(fenster->alleOrdner, Qt::LeftButton);
    QHeaderView* kopf = fenster->tabelle->horizontalHeader();
    // Column 5 (01.02.2016) may lie outside the view; scrolling brings its header section into
    // view before its position is computed.
    fenster->tabelle->scrollTo(modell()->index(0, 5));
    const QPoint stelle(kopf->sectionViewportPosition(5) + kopf->sectionSize(5) / 2, kopf->height() / 2);
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, stelle);
    QTest::mouseDClick(kopf->viewport(), Qt::LeftButton, {}, stelle);
    Fensterumgebung::warte();
    // Waits past the double-click interval, so any sort started by the first click would already
    // have run; the sort indicator at -1 shows that none did.
    Fensterumgebung::warte(QApplication::doubleClickInterval() + 100);
    // The open document was not changed, so no save question appears.
    EXPECT_EQ(u.dialoge.dialog(), QStringList{});
    EXPECT_EQ(fenster->tabelle->horizontalHeader()->sortIndicatorSection(), -1);
    // The double click opens k2016 even though the folder choice lists 2017 only.
    EXPECT_EQ(form->sitzung.dokument().Dateipfad, u.pfad(k2016));
    EXPECT_EQ(form->titel->text(), u"Zaririzu: Anna vom 01.02.2016");
    // The file list now shows the 2016 folder, with the file marked.
    ASSERT_NE(form->dateiwahl->dateiliste->currentItem(), nullptr);
    EXPECT_EQ(form->dateiwahl->dateiliste->currentItem()->text(), u"../2016/Anna_01_02_2016.tab");
}

TEST_F(Werteuebersicht, KnopfZeichnetDenVerlaufDerGewaehltenUntersuchung) {
    // Creates scripts/Chart.min.js in the data folder before the chart is drawn; its content is
    // not checked.
    schreib(u.pfad("scripts/Chart.min.js"), "/* Chart.js */");
    // The button stays disabled until a test row is selected.
    EXPECT_FALSE(fenster->verlaufKnopf->isEnabled());
    QTest::mouseClick(fenster->alleOrdner, Qt::LeftButton);
    // A click on the test's name selects its row.
    const QModelIndex glucose = modell()->index(zeileVon("Glucose"), 0);
    QTest::mouseClick(fenster->festeSpalten->viewport(), Qt::LeftButton, {},
                      fenster->festeSpalten->visualRect(glucose).center());
    ASSERT_TRUE(fenster->verlaufKnopf->isEnabled());
    QTest::mouseClick(fenster->verlaufKnopf, Qt::LeftButton);

    // Exactly one page must have been opened; on failure the dialog log is printed.
    ASSERT_EQ(u.dialoge.geoeffnet.size(), 1) << u.dialoge.dialog().join("\n").toStdString();
    const QString seite = u.dialoge.geoeffnet[0];
    // The page's folder name holds the first and last year of the overview's dates, 2016 and 2017.
    EXPECT_TRUE(seite.endsWith("Anna-2016 bis 2017/Anna.html")) << seite.toStdString();
    // All three dates of the overview, newest first, the 2016 value in its own unit included.
    const QString text = QString::fromLatin1(lies(seite));
    // The label list is checked as exact text, including the two spaces and the trailing comma.
    EXPECT_TRUE(text.contains("labels:  ['20.06.2017','08.02.2017','01.02.2016',]")) << text.toStdString();
}

// A minimal reader of what a spreadsheet reads: fields split at ";" outside quotes.
QList<QStringList> liesCsv(const QString& text) {
    QList<QStringList> zeilen;
    QStringList zeile;
    QString feld;
    bool inAnfuehrung = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inAnfuehrung) {
            // The bounds check keeps a quote at the very end from reading past the text.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                feld += u'"';
                ++i;
            } else if (c == u'"') {
                inAnfuehrung = false;
            } else {
                feld += c;
            }
        } else if (c == u'"') {
            inAnfuehrung = true;
        } else if (c == u';') {
            zeile << feld;
            feld.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            zeile << feld;
            feld.clear();
            zeilen << zeile;
            zeile.clear();
            // Skips the "\n" of the "\r\n" that was just handled.
            ++i;
        } else {
            feld += c;
        }
    }
    return zeilen;
}

TEST_F(Werteuebersicht, CsvExportWertFuerWert) {
    QTest::mouseClick(fenster->alleOrdner, Qt::LeftButton);
    const QString ziel = u.pfad("Export/Werte.csv");
    QDir().mkpath(u.pfad("Export"));
    // An existing file at the target makes the export ask whether to replace it.
    schreib(ziel, "alt");
    // Answers in the order the dialogs appear: the save-file dialog gets the path, then the
    // replace question gets yes.
    u.dialoge.antworten = {QVariant(ziel), QVariant(true)};
    QTest::mouseClick(fenster->csvKnopf, Qt::LeftButton);

    // Save-file dialog, replace question and success message, in that order.
    ASSERT_EQ(u.dialoge.protokoll.size(), 3) << u.dialoge.dialog().join("\n").toStdString();
    EXPECT_EQ(u.dialoge.protokoll[0].art, Aufforderungsart::DateiSpeichern);
    EXPECT_EQ(u.dialoge.protokoll[1].text,
              "Die Datei \"" + ziel + "\" gibt es schon.\r\nMöchten Sie sie ersetzen?");
    EXPECT_EQ(u.dialoge.protokoll[2].text, "Die Werte wurden gespeichert in:\r\n" + ziel);

    const QByteArray bytes = lies(ziel);
    // The file starts with the UTF-8 byte order mark; mid(3) skips it before decoding.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Each "\n" must belong to a "\r\n", so no line ends with a bare "\n".
    EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n"));
    const QList<QStringList> csv = liesCsv(QString::fromUtf8(bytes.mid(3)));
    // One line per value, grouped by test in the table's row order and newest date first within
    // each test. The 2016 value is named "Ferritin" although its file says "*Ferritin". Texts
    // starting with "=" or "-" get an apostrophe, except the number -1,5.
    const QList<QStringList> erwartet{
        {"Datum", "Untersuchung", "Messwert", "Einheit", "Referenzbereich", "Bewertung"},
        {"08.02.2017", "'=SUMME(1;2)", "-1,5", "", "'-2 - +3", "normal"},
        {"08.02.2017", "Ferritin", "50", "ng/ml", "30 - 400", "normal"},
        {"01.02.2016", "Ferritin", "20", "ng/ml", "30 - 400", u"außerhalb"_qs},
        {"20.06.2017", "Glucose", "95", "mg/dl", "70 - 100", "normal"},
        {"08.02.2017", "Glucose", "120", "mg/dl", "70 - 100", u"außerhalb"_qs},
        {"01.02.2016", "Glucose", "5,5", "mmol/l", "3,9 - 5,6", "normal"},
        {"20.06.2017", "Kalium", "4,1", "mmol/l", "3,5 - 5,1", "normal"},
        {"20.06.2017", u"Ölsäure"_qs, "positiv", "", "negativ", "normal"},
    };
    EXPECT_EQ(csv, erwartet);
    // The quoted field as it stands in the file.
    EXPECT_TRUE(bytes.contains("08.02.2017;\"'=SUMME(1;2)\";-1,5;;'-2 - +3;normal\r\n"));
}

TEST_F(Werteuebersicht, DieSuchePraegtAuchDenExport) {
    QTest::keyClicks(fenster->suchfeld, "kal");
    const QString ziel = u.pfad("Kalium.csv");
    // The file does not exist yet, so only the save-file dialog needs an answer.
    u.dialoge.antworten = {QVariant(ziel)};
    QTest::mouseClick(fenster->csvKnopf, Qt::LeftButton);
    // The search for "kal" leaves only the Kalium row, and the export writes just that row after
    // the header.
    EXPECT_EQ(lies(ziel), "\xEF\xBB\xBF"
                          "Datum;Untersuchung;Messwert;Einheit;Referenzbereich;Bewertung\r\n"
                          "20.06.2017;Kalium;4,1;mmol/l;3,5 - 5,1;normal\r\n");
}

TEST_F(Werteuebersicht, MerktSichSeineGroesse) {
    fenster->resize(760, 480);
    ASSERT_EQ(fenster->size(), QSize(760, 480));
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    // Escape in the search field closes the window, and the size is stored at that moment.
    QTest::keyClick(fenster->suchfeld, Qt::Key_Escape);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(u.einstellungen->Lies_Integer_aus_Registry("WerteuebersichtBreite"), u"760");
    EXPECT_EQ(u.einstellungen->Lies_Integer_aus_Registry("WerteuebersichtHoehe"), u"480");
    // A new window built on the same settings starts at the stored size.
    TWerteuebersichtForm wieder(&u.dialoge, u.einstellungen.get());
    EXPECT_EQ(wieder.size(), QSize(760, 480));
}

TEST_F(Werteuebersicht, MerktSichSeineGroesseAuchBeimBeendenDesProgramms) {
    fenster->resize(800, 500);
    // Closing the main form also hides the overview and stores its size, without an Escape.
    form->close();
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(u.einstellungen->Lies_Integer_aus_Registry("WerteuebersichtBreite"), u"800");
    EXPECT_EQ(u.einstellungen->Lies_Integer_aus_Registry("WerteuebersichtHoehe"), u"500");
}

// Runs the form without settings (nullptr) and with its own file source, so no program start is
// needed.
TEST(WerteuebersichtAllein, UnlesbareDateienInEinerMeldungDerRestWirdGezeigt) {
    QTemporaryDir dir;
    const QString lesbar = dir.filePath("Anna_08_02_2017.tab");
    schreib(lesbar, tabelle(u"Kalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n"_qs));
    // These two paths are never written, so reading them fails.
    const QString fehlt1 = dir.filePath("Anna_01_02_2016.tab"), fehlt2 = dir.filePath("Anna_02_02_2016.tab");
    TestDialoge dialoge;
    TWerteuebersichtForm fenster(&dialoge, nullptr);
    // The source returns only the readable file for the folder choice, and two missing files
    // around it once all folders are asked for.
    fenster.Dateiquelle = [&](bool alleOrdner) {
        return alleOrdner ? QStringList{fehlt1, lesbar, fehlt2} : QStringList{lesbar};
    };
    fenster.show();
    QTest::mouseClick(fenster.alleOrdner, Qt::LeftButton);
    // A single warning lists both missing files in the order the source gave them, separated by
    // "\r\n".
    EXPECT_EQ(dialoge.dialog(), QStringList{"Warnung|Warnung|Diese Dateien konnten nicht gelesen werden:\r\n" + fehlt1 +
                                            "\r\n" + fehlt2 +
                                            u"\r\nDie Werte der übrigen Dateien werden angezeigt.|OK"_qs});
    EXPECT_EQ(fenster.tabelle->model()->rowCount(), 1);
    // Column 3 is the only date column, right after the three fixed ones.
    EXPECT_EQ(fenster.tabelle->model()->index(0, 3).data().toString(), u"4,1");
}

} // namespace
