/*
 * Checks the info and lexicon helpers against tables of input and expected output. The cases cover
 * the info file path derived from a test name, plain-text and RTF info files read into paragraphs
 * of styled pieces, and web addresses turned into HTML links. They also cover the word under the
 * pointer and its lexicon entry, the term of an abbreviation line and the view row holding it, the
 * character range of a numbered line, and the status bar hint chosen by pointer column. Each
 * table-driven loop streams the failing input so a broken row is named in the output.
 */
#include "document/Infotext.h"
#include "common/Testhilfen.h"
#include "platform/Pfade.h"

#include <gtest/gtest.h>

namespace {

// Builds the QString from UTF-8 explicitly so the umlauts, dashes and symbols in the tables come
// through as written.
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// --- Info file of a test ---

TEST(Infotext, DateinameAusDerUntersuchung) {
    // The expected path is the folder exactly as given, then Infos and the platform separator,
    // then the cleaned test name with .txt appended.
    const QString ordner = QStringLiteral("/programm/");
    const QString infos = ordner + QStringLiteral("Infos") + pfade::kTrenner;
    const std::pair<const char*, const char*> faelle[] = {
        {"*Ferritin", "Ferritin.txt"},
        {"Ferritin*", "Ferritin*.txt"},                       // a marker at the end stays
        {"**Ferritin", "*Ferritin.txt"},                      // only the first one goes
        {"*Vitamin D  ", "Vitamin D.txt"},                    // inner blank, case and
        {"Transferrinsättigung", "Transferrinsättigung.txt"}, // umlauts stay
        {"MCH (HbE)", "MCH (HbE).txt"},
    };
    // Streaming the raw test name marks which row failed; the path is compared as a whole, folder
    // part included.
    for (const auto& [untersuchung, datei] : faelle)
        EXPECT_EQ(InfoDateipfad(ordner, u8(untersuchung)), infos + u8(datei)) << untersuchung;
}

// Joins the text of each paragraph's pieces and drops their styles, so a test can compare text
// without caring how a paragraph was split into styled pieces.
QStringList absatzTexte(const QList<Infoabsatz>& absaetze) {
    QStringList texte;
    for (const Infoabsatz& absatz : absaetze) {
        QString text;
        for (const Infoabschnitt& stueck : absatz)
            text += stueck.text;
        texte << text;
    }
    return texte;
}

// Plain text is decoded as Windows-1252 and split at CR LF, lone CR and LF alike, so the CR LF
// pair gives one break and not two. An empty line stays as an empty paragraph. Braces stay literal
// because this is not RTF. Byte 26 ends the text, so nothing after it becomes a paragraph.
TEST(Infotext, KlartextZeilenweiseInWindows1252) {
    const QByteArray datei =
        testhilfen::w1252(u8("Ferritin – Speichereisen\r\n\r\nGröße {der} Speicher\rin µg/l\n"
                             "Ende\x1a"
                             "danach nichts"));
    EXPECT_EQ(
        absatzTexte(LiesInfotext(datei)),
        (QStringList{u8("Ferritin – Speichereisen"), "", u8("Größe {der} Speicher"), u8("in µg/l"), "Ende"}));
}

TEST(Infotext, RtfZeigtSeinenTextOhneSteuerwoerter) {
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;}{\\*\\generator Schreibprogramm 1.0;}"
        "{\\info{\\title Ferritin}{\\author Labor}}\\viewkind4\\uc1\\pard\\f0\\fs20 "
        "{\\b Ferritin} \\'96 Speichereisen\\par\r\n"
        "\\pard Gr\\'f6\\'dfe der Eisenspeicher\\tab in ng/ml\\par\r\n"
        "\\par\r\n"
        "\\i kursiv\\i0  und \\u8805? 100\\line {\\cf1 rot} \\{Klammer\\} \\\\ Ende\\par\r\n"
        "}\r\n";
    // The paragraphs are kept so the style of single pieces can be checked below, not just the
    // flattened text.
    const QList<Infoabsatz> absaetze = LiesInfotext(rtf);
    EXPECT_EQ(absatzTexte(absaetze),
              (QStringList{u8("Ferritin – Speichereisen"), u8("Größe der Eisenspeicher\tin ng/ml"), "",
                           u8("kursiv und ≥ 100"), u8("rot {Klammer} \\ Ende")}));
    // The size is asserted before indexing so a short result fails cleanly instead of reading out
    // of range.
    ASSERT_EQ(absaetze.size(), 5);
    // The bold group ends at its closing brace, so the rest of the paragraph is a separate piece
    // without the bold flag.
    EXPECT_EQ(absaetze[0], (Infoabsatz{{"Ferritin", true}, {u8(" – Speichereisen")}}));
    // \i and \i0 switch italic on and off; the delimiter blank after \i0 is eaten, leaving one
    // blank before "und".
    EXPECT_EQ(absaetze[3], (Infoabsatz{{"kursiv", false, true}, {u8(" und ≥ 100")}}));
}

// --- Web addresses ---

TEST(Infotext, WebadressenWerdenLinks) {
    const std::pair<const char*, const char*> faelle[] = {
        {"Mehr unter https://www.example.org/laborwerte.",
         "Mehr unter <a href=\"https://www.example.org/laborwerte\">https://www.example.org/laborwerte</a>."},
        {"Werte <5 & >3 \"gut\"", "Werte &lt;5 &amp; &gt;3 &quot;gut&quot;"},
        {"(siehe www.example.org)", "(siehe <a href=\"http://www.example.org\">www.example.org</a>)"},
        {"Fragen: mailto:labor@example.org!",
         "Fragen: <a href=\"mailto:labor@example.org\">mailto:labor@example.org</a>!"},
        {"http://example.org/a?b=1&c=2, sonst",
         "<a href=\"http://example.org/a?b=1&amp;c=2\">http://example.org/a?b=1&amp;c=2</a>, sonst"},
        {"https://example.org/wiki/Eisen_(Element); mehr",
         "<a href=\"https://example.org/wiki/Eisen_(Element)\">https://example.org/wiki/Eisen_(Element)</a>; "
         "mehr"},
        {"„http://example.org“", "„<a href=\"http://example.org\">http://example.org</a>“"},
        {"HTTP://EXAMPLE.ORG", "<a href=\"HTTP://EXAMPLE.ORG\">HTTP://EXAMPLE.ORG</a>"},
        {"nur www. und http:// und awww.example.org", "nur www. und http:// und awww.example.org"},
    };
    for (const auto& [text, html] : faelle)
        EXPECT_EQ(MitLinks(u8(text)), u8(html)) << text;
}

// --- Lexicon ---

struct Zeigefall {
    const char* zeile;
    // Zero-based character column of the pointer in zeile; a column on a blank or at the line end
    // gives no word.
    int spalte;
    const char* wort;
    // Expected lexicon text with the entry's tabs shown as blanks; empty when no entry applies.
    const char* eintrag;
};

// A word is the run of non-blank characters around the column, punctuation included. An entry's
// key is the text up to its first tab or blank and must equal the whole word, comparing only A to
// Z without case. An entry is returned as its whole line, and a line with nothing after its key
// counts as no entry.
TEST(Lexikon, EintragZumWortUnterDemZeiger) {
    // The HbA1cX line shows a key must match the whole word, not just its start; the two HbA1c
    // lines test which duplicate wins.
    const QStringList lexikon{u8("HbA1c\tLangzeitblutzucker\tin %"),
                              u8("Ferritin\tSpeichereisen\tim Blut"),
                              u8("hba1c Glykiertes Hämoglobin\tLangzeitzucker"),
                              u8("HbA1cX anderer Eintrag"),
                              u8("Übelkeit\tBeschwerde"),
                              u8("(Ferritin)\tin Klammern"),
                              u8("Eisen")};
    const Zeigefall faelle[] = {
        // the last of two entries for the same word wins
        {"HbA1c\t=\t5,9\t%", 0, "HbA1c", "hba1c Glykiertes Hämoglobin Langzeitzucker"},
        {"HbA1c\t=\t5,9\t%", 4, "HbA1c", "hba1c Glykiertes Hämoglobin Langzeitzucker"},
        {"Messung HBA1C heute", 10, "HBA1C", "hba1c Glykiertes Hämoglobin Langzeitzucker"},
        // punctuation belongs to the word
        {"Zucker HbA1c, Ferritin", 9, "HbA1c,", ""},
        {"Zucker (Ferritin) gesamt", 10, "(Ferritin)", "(Ferritin) in Klammern"},
        {"*Ferritin\t=\t38", 0, "*Ferritin", ""},
        // tabs of the entry are shown as blanks
        {"viel Ferritin", 12, "Ferritin", "Ferritin Speichereisen im Blut"},
        // only A to Z change case
        {"übelkeit", 3, "übelkeit", ""},
        {"Übelkeit", 3, "Übelkeit", "Übelkeit Beschwerde"},
        // an entry without explanation is no entry
        {"Eisen", 2, "Eisen", ""},
        // on a blank, or outside the line
        {"HbA1c  Ferritin", 6, "", ""},
        {"HbA1c", 5, "", ""},
        {"", 0, "", ""},
    };
    // The lookup gets exactly the word WortAnSpalte returned, so an error in cutting the word
    // shows up in both expectations.
    for (const Zeigefall& f : faelle) {
        const QString wort = WortAnSpalte(u8(f.zeile), f.spalte);
        EXPECT_EQ(wort, u8(f.wort)) << f.zeile << " @" << f.spalte;
        EXPECT_EQ(Lexikoneintrag(lexikon, wort), u8(f.eintrag)) << f.zeile << " @" << f.spalte;
    }
}

// --- Abbreviation list ---

TEST(Abkuerzungen, BegriffUndGefundeneZeile) {
    // View lines as the display builds them, tab-separated; gefunden holds zero-based positions in
    // this list. A term need not be the whole name: gpt finds the GPT (ALAT) row.
    const QStringList ansicht{
        u8("Leukozyten\t=\t5,8\t/nl\tRef.=  3,9 - 10,2"), u8("*HbA1c\t=\t5,9\t%\tRef.=  < 5,7"),
        u8("GPT (ALAT)\t=\t30\tU/l\tRef.=  < 50"), u8("Vitamin D\t=\t21\tng/ml\tRef.=  30 - 100"),
        u8("Harnsäure\t=\t5,1\tmg/dl\tRef.=  3,4 - 7,0")};
    struct Fall {
        const char* zeile;
        const char* begriff;
        // -1 when no row holds the term, and also when the term is empty.
        int gefunden;
    };
    const Fall faelle[] = {
        {"A1c\tHbA1c, Glykohämoglobin\tHbA1c", "HbA1c", 1}, // three columns: the third
        {"ALAT\tgpt", "gpt", 2},                            // one tab: after it
        {"  Vitamin D  ", "Vitamin D", 3},                  // no tab: the whole line
        {"Tn\tTroponin T\tTroponin", "Troponin", -1},       // in no row
        {"Leer\t\t", "", -1},                               // nothing to search for
        {"HS\tHarnsäure\tHARNsäure", "HARNsäure", 4},       // A to Z without regard to case,
        {"HS\tHarnsäure\tHARNSÄURE", "HARNSÄURE", -1},      // umlauts with it
    };
    for (const Fall& f : faelle) {
        const QString begriff = Abkuerzungsbegriff(u8(f.zeile));
        EXPECT_EQ(begriff, u8(f.begriff)) << f.zeile;
        EXPECT_EQ(FindeZeileMitBegriff(ansicht, begriff), f.gefunden) << f.zeile;
    }
}

// selectline takes a one-based line number and returns the start and length of that line's text
// plus one character for its line break. Lines with equal text resolve to the first of them. A
// number outside 1 to the count gives nullopt.
TEST(Abkuerzungen, ZeilenauswahlBeiGleichemTextWeiterOben) {
    const QStringList zeilen{"Natrium\t=\t140", "Kalium\t=\t4,4", "Natrium\t=\t140"};
    // Line 3 repeats line 1: the earlier text is selected.
    EXPECT_EQ(selectline(zeilen, 3), (Textauswahl{0, 14}));
    EXPECT_EQ(selectline(zeilen, 2), (Textauswahl{14, 13}));
    // The last line has no line break to cover.
    EXPECT_EQ(selectline({"A", "B", "C"}, 3), (Textauswahl{4, 1}));
    // Line numbers start at 1, so 0 is as far out of range as 4 after three lines.
    EXPECT_EQ(selectline(zeilen, 0), std::nullopt);
    EXPECT_EQ(selectline(zeilen, 4), std::nullopt);
}

// --- Status bar hint ---

TEST(Statusleiste, HinweisNachSeiteDesZeigers) {
    // Only the pointer's x position decides the hint: below 400 the left-side text, above it the
    // right-side text, and exactly 400 keeps the previous hint.
    const QString bisher = QStringLiteral("bisher");
    EXPECT_EQ(StatusleistenHinweis(12, bisher), u8("Linke Seite: Synonym der Abkürzung an Mausposition "));
    EXPECT_EQ(StatusleistenHinweis(399, bisher), u8("Linke Seite: Synonym der Abkürzung an Mausposition "));
    EXPECT_EQ(StatusleistenHinweis(400, bisher), bisher);
    EXPECT_EQ(StatusleistenHinweis(401, bisher),
              u8(" Rechte Seite: Übersetzung zu Abkürzung an Mausposition"));
}

} // namespace
