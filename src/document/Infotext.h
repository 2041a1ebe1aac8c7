#pragma once
// The explanatory data beside the table files: the info text of a test (plain text or
// RTF, shown as simple HTML with its web addresses as links), the lexicon looked up for
// the word under the mouse pointer, and the abbreviation list that finds a row.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// --- Info texts ---

// The name of a test's info file: a "*" standing first is dropped, then the blanks at
// both ends. Inner blanks, umlauts and letter case stay.
QString InfoName(const QString& untersuchung);
// Working folder (ending in the separator) + "Infos" + separator + name + ".txt".
QString InfoDateipfad(const QString& arbeitsordner, const QString& untersuchung);

// A piece of an info text in one character format.
struct Infoabschnitt {
    QString text;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool operator==(const Infoabschnitt&) const = default;
};
using Infoabsatz = QList<Infoabschnitt>;

// The paragraphs of an info file: RTF (the file begins with "{\rtf") is read with its
// bold, italic and underlined text; anything else is Windows-1252 text, one paragraph
// per line (line ends CR LF, CR or LF; byte 26 ends it).
QList<Infoabsatz> LiesInfotext(const QByteArray& bytes);

// The paragraphs as HTML for the info view: text escaped, blanks and tabs kept, web
// addresses as links.
QString InfotextHtml(const QList<Infoabsatz>& absaetze);

// A web address found in a text: it begins with "http://", "https://", "www." or
// "mailto:" and ends before a blank, a quote or an angle bracket; punctuation that ends
// the sentence is not part of it. `ziel` is what a click opens: the address as written,
// with "http://" in front of a bare "www." address.
struct Webadresse {
    int anfang;
    int laenge;
    QString ziel;
    bool operator==(const Webadresse&) const = default;
};
QList<Webadresse> Webadressen(const QString& text);

// One line of text as HTML: escaped, its web addresses as anchors whose target is the
// address to open.
QString MitLinks(const QString& text);

// --- Lexicon ---

// Lower case for the letters A to Z only; umlauts keep their case.
QString KleinAZ(const QString& text);

// The word around column `spalte` (0-based) of a line: bounded by blanks and tabs,
// punctuation kept. Empty when the column lies outside the line or on a blank.
QString WortAnSpalte(const QString& zeile, int spalte);

// The lexicon entry shown for a word: the last line that begins, compared in KleinAZ
// form, with the word followed by a blank or a tab; its tabs shown as blanks. Empty
// when no line matches or the word is empty.
QString Lexikoneintrag(const QStringList& lexikon, const QString& wort);

// --- Abbreviation list ---

// The term a line of the abbreviation list searches for: the text after its second
// tab, after its only tab, or the whole line; trimmed.
QString Abkuerzungsbegriff(const QString& zeile);

// The first row whose text contains the term (both in KleinAZ form); -1 when none, and
// for an empty term.
int FindeZeileMitBegriff(const QStringList& zeilen, const QString& begriff);

// The selection that selects line `n` (1-based) of a view holding `zeilen`: it starts at
// the first occurrence of that line's text in the whole text (lines joined by one line
// break character) and covers the line's length plus its line break, within the text.
// An identical earlier text is therefore selected in place of line n.
struct Textauswahl {
    int anfang;
    int laenge;
    bool operator==(const Textauswahl&) const = default;
};
std::optional<Textauswahl> selectline(const QStringList& zeilen, int n);

// --- Status bar ---

// The tooltip of the status bar when the pointer enters a control with a hint at
// `abstand` pixels from the window's left edge: which half of the status bar says
// what; at exactly 400 it stays `bisher`.
QString StatusleistenHinweis(int abstand, const QString& bisher);
