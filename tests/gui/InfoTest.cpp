// Info texts, the lexicon in the status bar and the abbreviation list, as the user meets them.
#include "common/Testhilfen.h"
#include "gui/Fensterumgebung.h"

#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <gtest/gtest.h>

using testhilfen::schreib;
using testhilfen::w1252;

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// Rows of the small table file: the tests looked at stand between plain filler rows, so
// that the view has more rows than it can show at once.
constexpr int kZeileHbA1c = 0, kZeileVitaminD = 8, kZeileFerritin = 15, kZeileGpt = 20, kZeilen = 40;

QByteArray tabellendatei() {
    QString text = QStringLiteral("[Personendaten]\r\nBenutzerName=Anna\r\n \r\n");
    for (int i = 0; i < kZeilen; ++i) {
        switch (i) {
        case kZeileHbA1c:
            text += u8("HbA1c  Wert=5,9  Einheit=%  Ref.=  < 5,7\r\n");
            break;
        case kZeileVitaminD:
            text += u8("Vitamin D  Wert=21  Einheit=ng/ml  Ref.=  30 - 100\r\n");
            break;
        case kZeileFerritin:
            text += u8("*Ferritin  Wert=38  Einheit=ng/ml  Ref.=  30 - 400\r\n");
            break;
        case kZeileGpt:
            text += u8("GPT (ALAT)  Wert=30  Einheit=U/l  Ref.=  < 50\r\n");
            break;
        default:
            text +=
                QStringLiteral("Probe %1  Wert=1  Einheit=mg/l  Ref.=  0 - 2\r\n").arg(i, 2, 10, QChar(u'0'));
        }
    }
    return w1252(text);
}

const char* const kInfoHbA1c = "HbA1c – Langzeitblutzucker\r\n"
                               "\r\n"
                               "Zucker HbA1c, Ferritin und Eisen\r\n"
                               "Mehr unter https://www.example.org/laborwerte. Oder bei www.example.org\r\n";

// A first start with the shipped data, then a table file of our own opened, with a
// lexicon and info texts of our own.
struct Infofenster {
    Fensterumgebung u;
    TMainForm* form = nullptr;

    Infofenster() {
        u.kopiereProgrammdaten();
        form = &u.starte();
        u.zeige();
        schreib(u.pfad("Infos/HbA1c.txt"), w1252(u8(kInfoHbA1c)));
        form->Lexikon =
            QStringList{u8("HbA1c\tLangzeitblutzucker\tin %"), u8("Ferritin\tSpeichereisen\tim Blut"),
                        u8("hba1c Glykiertes Hämoglobin\tLangzeitzucker")};
        const QString tabelle = u.pfad("Veltaro-Anna/2024/Anna_05_03_2024.tab");
        schreib(tabelle, tabellendatei());
        form->LadeDokument(tabelle);
        u.warte();
        u.dialoge.protokoll.clear();
    }
};

// The middle of the character at `position` of a text view, in its viewport's coordinates.
template <typename Ansicht> QPoint mitteVon(const Ansicht* ansicht, int position) {
    QTextCursor cursor(ansicht->document());
    cursor.setPosition(position);
    const QRect links = ansicht->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect rechts = ansicht->cursorRect(cursor);
    return {(links.left() + rechts.left()) / 2, links.center().y()};
}

// Where a text first stands in a view's document, plus `versatz` characters.
int stelleVon(const QTextDocument* dokument, const QString& text, int versatz = 0) {
    const QTextCursor fund = dokument->find(text);
    EXPECT_FALSE(fund.isNull()) << text.toStdString();
    return fund.selectionStart() + versatz;
}

template <typename Ansicht> int ersteSichtbareZeile(const Ansicht* ansicht) {
    return ansicht->cursorForPosition(QPoint(4, 2)).blockNumber();
}

TEST(Lexikon, WortUnterDemZeigerInDerStatusleiste) {
    Infofenster f;
    TMainForm& form = *f.form;
    form.statusleiste->setzeText(0, QStringLiteral("links"));

    // The word is looked for by the pointer at its third character.
    auto pruefe = [&form](auto* ansicht, const char* text, const char* rechts) {
        form.statusleiste->setzeText(1, QStringLiteral("vorher"));
        form.statusleiste->setzeText(0, QStringLiteral("links"));
        const int stelle = stelleVon(ansicht->document(), u8(text), 2);
        QTextCursor cursor(ansicht->document());
        cursor.setPosition(stelle);
        ansicht->setTextCursor(cursor);
        ansicht->ensureCursorVisible();
        QTest::mouseMove(ansicht->viewport(), mitteVon(ansicht, stelle));
        EXPECT_EQ(form.statusleiste->text(1), u8(rechts)) << text;
        // only the document view clears the left text
        EXPECT_EQ(form.statusleiste->text(0),
                  static_cast<QWidget*>(ansicht) == form.anzeige->ansicht ? QString() : QStringLiteral("links"))
            << text;
    };
    // two entries for HbA1c: the later one is shown, its tab as a blank
    pruefe(form.anzeige->ansicht, "HbA1c", "hba1c Glykiertes Hämoglobin Langzeitzucker");
    pruefe(form.anzeige->ansicht, "Ferritin", ""); // "*Ferritin" has no entry
    pruefe(form.info->infotext, "Ferritin und", "Ferritin Speichereisen im Blut");
    pruefe(form.info->infotext, "HbA1c,", ""); // the comma belongs to the word

    QTest::mouseMove(form.info->infotext->viewport(),
                     mitteVon(form.info->infotext, stelleVon(form.info->infotext->document(), "Ferritin")));
    ASSERT_EQ(form.statusleiste->text(1), u8("Ferritin Speichereisen im Blut"));
    form.statusleiste->setzeText(0, QStringLiteral("links"));
    // Over a control that lies on the background nothing changes ...
    QTest::mouseMove(form.info->legendeGelb, QPoint(20, 5));
    EXPECT_EQ(form.statusleiste->text(1), u8("Ferritin Speichereisen im Blut"));
    // ... over the bare background both texts go.
    QTest::mouseMove(form.client, QPoint(8, 300));
    EXPECT_EQ(form.statusleiste->text(0), QString());
    EXPECT_EQ(form.statusleiste->text(1), QString());

    form.anzeige->ansicht->verticalScrollBar()->setValue(0);
    QTest::mouseMove(form.anzeige->ansicht->viewport(), mitteVon(form.anzeige->ansicht, 2));
    ASSERT_FALSE(form.statusleiste->text(1).isEmpty());
    QTest::mouseMove(form.eingabe->eingabegruppe, QPoint(500, 140)); // between the buttons
    EXPECT_EQ(form.statusleiste->text(1), QString());
}

TEST(Infotext, InhaltOderKeineInformation) {
    Infofenster f;
    TMainForm& form = *f.form;
    // Loading the table selects its first row and shows that row's info text.
    EXPECT_EQ(form.info->infotext->toPlainText(),
              u8("HbA1c – Langzeitblutzucker\n\nZucker HbA1c, Ferritin und Eisen\n"
                 "Mehr unter https://www.example.org/laborwerte. Oder bei www.example.org"));

    schreib(f.u.pfad("Infos/Natrium.txt"), w1252(u8("Natrium – Salz im Blut\r\n  eingerückt\tmit Tab\r\n")));
    schreib(f.u.pfad("Infos/Kalium.txt"),
            "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Verdana;}}{\\*\\generator Schreiber;}\\f0\\fs20 "
            "Kalium \\endash  Elektrolyt\\par {\\i wichtig} f\\'fcr Herz und Muskeln\\par}");
    const std::pair<const char*, const char*> faelle[] = {
        {"*Natrium", "Natrium – Salz im Blut\n  eingerückt\tmit Tab"},
        {"Natrium*", "Keine Information vorhanden zu:  Natrium*"},
        {"Troponin", "Keine Information vorhanden zu:  Troponin"},
        {"Kalium", "Kalium – Elektrolyt\nwichtig für Herz und Muskeln"},
    };
    for (const auto& [name, gezeigt] : faelle) {
        form.info->infotext->clear();
        form.ZeigeInfotext(u8(name));
        EXPECT_EQ(form.info->infotext->toPlainText(), u8(gezeigt)) << name;
    }
    // The rich text keeps its italics.
    QTextCursor cursor(form.info->infotext->document());
    cursor.setPosition(stelleVon(form.info->infotext->document(), "wichtig", 1));
    EXPECT_TRUE(cursor.charFormat().fontItalic());
    cursor.setPosition(stelleVon(form.info->infotext->document(), "Herz", 1));
    EXPECT_FALSE(cursor.charFormat().fontItalic());
}

TEST(Infotext, LinksklickOeffnetGenauDieWebadresse) {
    Infofenster f;
    TMainForm& form = *f.form;
    const QTextDocument* dok = form.info->infotext->document();
    auto klick = [&](Qt::MouseButton knopf, int stelle) {
        QTest::mouseClick(form.info->infotext->viewport(), knopf, {}, mitteVon(form.info->infotext, stelle));
    };

    klick(Qt::LeftButton, stelleVon(dok, "example.org/laborwerte", 3));
    EXPECT_EQ(f.u.dialoge.geoeffnet, QStringList{"https://www.example.org/laborwerte"});

    klick(Qt::LeftButton, stelleVon(dok, "Mehr", 1));
    klick(Qt::LeftButton, stelleVon(dok, "laborwerte. ", 10)); // the full stop ends the sentence
    klick(Qt::MiddleButton, stelleVon(dok, "example.org/laborwerte", 3));
    EXPECT_EQ(f.u.dialoge.geoeffnet, QStringList{"https://www.example.org/laborwerte"});

    klick(Qt::LeftButton, stelleVon(dok, "bei www.", 6));
    EXPECT_EQ(f.u.dialoge.geoeffnet,
              (QStringList{"https://www.example.org/laborwerte", "http://www.example.org"}));
}

TEST(Abkuerzungen, KnopfSchaltetZwischenInfoUndListe) {
    Infofenster f;
    TMainForm& form = *f.form;
    form.info->abkuerzungsliste->setGeometry(0, 0, 10, 10);

    QTest::mouseClick(form.info->abkuerzungenKnopf, Qt::LeftButton);
    EXPECT_EQ(form.info->abkuerzungenKnopf->text(), u8("Infos anzeigen"));
    EXPECT_TRUE(form.info->abkuerzungsliste->isVisible());
    EXPECT_EQ(form.info->abkuerzungsliste->geometry(), form.info->infotext->geometry());
    // the list lies on top of the info view
    const QWidget* oben = form.infobereich->childAt(form.info->infotext->geometry().center());
    EXPECT_TRUE(oben && form.info->abkuerzungsliste->isAncestorOf(oben));

    QTest::mouseClick(form.info->abkuerzungenKnopf, Qt::LeftButton);
    EXPECT_EQ(form.info->abkuerzungenKnopf->text(), u8("Abkürzungen-Synonyme anzeigen"));
    EXPECT_FALSE(form.info->abkuerzungsliste->isVisible());
    EXPECT_TRUE(form.info->infotext->isVisible());
}

TEST(Abkuerzungen, DoppelklickFindetDieZeile) {
    Infofenster f;
    TMainForm& form = *f.form;
    form.info->abkuerzungsliste->setPlainText(u8("Abkürzung\tSynonyme\tUntersuchung\n"
                                            "ALAT\tAlanin-Aminotransferase\tgpt\n"
                                            "25-OH-D\tVitamin D\n"
                                            "  Ferritin  \n"
                                            "Tn\tTroponin T\tTroponin"));
    QTest::mouseClick(form.info->abkuerzungenKnopf, Qt::LeftButton);

    struct Fall {
        int listenzeile;
        int zeile; // -1: not found
        const char* meldung;
    };
    const Fall faelle[] = {
        {1, kZeileGpt, nullptr},      // three columns: the third, without regard to case
        {2, kZeileVitaminD, nullptr}, // one tab: the text after it
        {3, kZeileFerritin, nullptr}, // no tab: the whole line
        {4, -1, "Wurde nicht gefunden: Troponin"},
        {0, -1, "Wurde nicht gefunden: Untersuchung"},
    };
    for (const Fall& fall : faelle) {
        f.u.dialoge.protokoll.clear();
        form.anzeige->ansicht->moveCursor(QTextCursor::Start);
        form.anzeige->ansicht->verticalScrollBar()->setValue(0);
        const QTextBlock listenzeile =
            form.info->abkuerzungsliste->document()->findBlockByNumber(fall.listenzeile);
        // As the window system delivers it: a click, then the double-click and its release.
        const QPoint punkt = mitteVon(form.info->abkuerzungsliste, listenzeile.position() + 1);
        QTest::mouseClick(form.info->abkuerzungsliste->viewport(), Qt::LeftButton, {}, punkt);
        QTest::mouseDClick(form.info->abkuerzungsliste->viewport(), Qt::LeftButton, {}, punkt);
        QTest::mouseRelease(form.info->abkuerzungsliste->viewport(), Qt::LeftButton, {}, punkt);
        f.u.warte();
        if (fall.zeile < 0) {
            EXPECT_EQ(f.u.dialoge.dialog(), QStringList{QStringLiteral("Information|Information|") +
                                                        u8(fall.meldung) + QStringLiteral("|OK")});
            EXPECT_EQ(form.anzeige->ansicht->textCursor().position(), 0);
            continue;
        }
        EXPECT_TRUE(f.u.dialoge.protokoll.isEmpty()) << fall.listenzeile;
        const QTextCursor cursor = form.anzeige->ansicht->textCursor();
        EXPECT_EQ(form.anzeige->ansicht->document()->findBlock(cursor.selectionStart()).blockNumber(), fall.zeile)
            << fall.listenzeile;
        EXPECT_EQ(ersteSichtbareZeile(form.anzeige->ansicht), fall.zeile) << fall.listenzeile;
    }
}

TEST(Statusleiste, HinweisJeNachSeiteDesZeigers) {
    Infofenster f;
    TMainForm& form = *f.form;
    const int rand = form.geometry().left() - form.frameGeometry().left();
    auto betrete = [&](int abstand) {
        QTest::mouseMove(form.anzeige->ansicht->viewport(), QPoint(50, 50));
        const int x = abstand - rand - form.eingabe->spaltenkopf->mapTo(&form, QPoint(0, 0)).x();
        QTest::mouseMove(form.eingabe->spaltenkopf, QPoint(x, 8));
        return form.statusleiste->toolTip();
    };
    EXPECT_EQ(betrete(100), u8("Linke Seite: Synonym der Abkürzung an Mausposition "));
    EXPECT_EQ(betrete(600), u8(" Rechte Seite: Übersetzung zu Abkürzung an Mausposition"));
    EXPECT_EQ(betrete(400), u8(" Rechte Seite: Übersetzung zu Abkürzung an Mausposition"));
    EXPECT_EQ(betrete(399), u8("Linke Seite: Synonym der Abkürzung an Mausposition "));
}

// A long lexicon text uses the whole status bar, not only the first 500 pixels.
TEST(Statusleiste, LangerLexikontextNutztDieGanzeBreite) {
    Infofenster f;
    TMainForm& form = *f.form;
    const QString lang = QStringLiteral("Ferritin Speichereisen im Blut ").repeated(8);
    form.statusleiste->setzeText(1, lang);
    const QImage bild = form.statusleiste->grab().toImage();
    // Dark text pixels right of the designed panel width (2 + 500 pixels).
    int dunkel = 0;
    for (int x = 560; x < bild.width(); ++x)
        for (int y = 0; y < bild.height(); ++y)
            if (QColor(bild.pixel(x, y)).lightness() < 100) ++dunkel;
    EXPECT_GT(dunkel, 100);
}

} // namespace
