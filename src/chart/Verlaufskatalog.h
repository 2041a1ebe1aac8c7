#pragma once
// The catalogue of all measured values across the user's table files, from which the
// trend chart is drawn. One catalogue line (TVerlaufEintrag) per measured value:
// source (user name and date), test, "Wert=" value, "Einheit=" unit, "Ref.=" range,
// joined by tabs.
#include "document/TabellenDokument.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

class AuswertungsMelder;

// One catalogue line: the text itself is the interface to the chart generator.
using TVerlaufEintrag = QString;

// One catalogue line from its parts: source, tab, test, tab, "Wert=" value, tab,
// "Einheit=" unit, tab, "Ref.=" range.
TVerlaufEintrag Verlaufseintrag(QStringView quelle, QStringView untersuchung, QStringView wert,
                                QStringView einheit, QStringView bereich);

// The catalogue lines of many table files. A line is kept as the places of its row's
// fields in the text of its file and built when it is asked for: a catalogue has a line
// for every measured value of every file, and a string of its own for each would cost
// more than reading the files.
class TZeilenspeicher {
public:
    // Where a row's fields stand in the text of its file.
    struct Felder {
        qint32 untersuchung, untersuchungLaenge, wert, wertLaenge, einheit, einheitLaenge, bereich, bereichLaenge;
    };

    // The rows added next stand in `text`; `quelle` is the source field of their lines.
    void NeueDatei(const QString& quelle, const QString& text);
    void Add(const Felder& felder);
    void reserve(qsizetype zeilen) { zeilen_.reserve(zeilen); }

    qsizetype size() const { return qsizetype(zeilen_.size()); }
    bool isEmpty() const { return zeilen_.empty(); }
    TVerlaufEintrag operator[](qsizetype i) const;
    QStringList Eintraege() const;
    // A store of the given lines of this one, in the given order.
    TZeilenspeicher Auswahl(const std::vector<qsizetype>& nummern) const;

private:
    struct Datei {
        QString quelle, text;
    };
    struct Zeile {
        qint32 datei;
        Felder felder;
    };
    QList<Datei> dateien_;
    std::vector<Zeile> zeilen_;
};

// One table file as the catalogue reads it: its text, the places of its measured values
// in it ("0" and "?" left out), each judged by IstWertNormal, and the judging's messages
// of all its rows. `gelesen` is false when the file could not be read.
struct TGeleseneKatalogdatei {
    struct Zeile {
        TZeilenspeicher::Felder felder;
        size_t hash; // of the test name
        bool normal;
        bool auswertungsfehler; // a number of the value or range could not be read
    };
    bool gelesen = false;
    QString quelle, text;
    std::vector<Zeile> zeilen;
    QStringList meldungen;
    std::exception_ptr fehler; // what went wrong while reading, for the calling thread
};

// Reads and judges the files side by side; the results keep the files' order. Every
// view of all values across files starts from here, so each file is read once and
// every row parsed and judged by the same rules.
std::vector<TGeleseneKatalogdatei> LiesKatalogdateien(const QStringList& dateien, const QString& benutzerName);

// A list that keeps its items in case-insensitive alphabetical order (German collation)
// and ignores an item equal, case-insensitively, to one already present.
class TSortierteListe {
public:
    // False when an equal item is already there.
    bool Add(const QString& text);
    void Clear() { eintraege_.clear(); }
    const QStringList& Eintraege() const { return eintraege_; }
    qsizetype size() const { return eintraege_.size(); }

private:
    QStringList eintraege_;
};

// Compares two texts case-insensitively by the German collation; the order of the
// sorted lists and of the column sort below.
int VergleicheOhneGrossschreibung(const QString& a, const QString& b);

// A plain string list that can be sorted in place by a comparison function.
class TSpecialStringList {
public:
    using Vergleich = std::function<int(const QString&, const QString&)>;

    QStringList Eintraege;
    bool Sorted = false;

    // Sorts when the list is not in sorted mode and holds at least two items. The
    // comparison must order consistently (it does when it compares keys of the items);
    // items that compare equal keep their order.
    void CustomSort(const Vergleich& vergleich);
};

// The date of a catalogue line: the ten characters after its first "_", each "_" read
// as ".", as day.month.year. Nothing when the line has no "_". Throws VeltaroFehler
// ("'...' ist kein gültiges Datum") when the text is no date.
std::optional<QDate> DatumsSchluessel(const QString& zeile);

// The date part of a catalogue line's source ("Anna_08_02_2017" gives "08_02_2017"): what
// follows the first "_", or, when the user name itself holds a "_", the source's last
// ten characters. Nothing when the source has no "_".
std::optional<QString> DatumsteilDerQuelle(const QString& zeile);
// By date, oldest first (newest first with `neuestesLinks`); lines without a date last.
int VergleicheNachDatum(const QString& a, const QString& b, bool neuestesLinks);
// By the five characters at positions 27 to 31 (1-based), case-insensitively.
int VergleicheNachSpalte(const QString& a, const QString& b);

// Sorts by date; every date is read before anything moves, so an unreadable one
// throws with the list unchanged.
void SortiereNachDatum(TSpecialStringList& liste, bool neuestesLinks);

// The source field: the path from the last occurrence of the user name on, with its
// first ".tab" (any case) removed.
QString QuelleAusPfad(const QString& pfad, const QString& benutzerName);

// The table files the catalogue covers: for every year folder named in the main
// window's file list (entries "../2017/Name_01_02_2017.tab"), in the order of its first
// entry, every "*.tab" file below the per-user data folder whose folder path contains
// the year. Each file once.
QStringList KatalogDateien(const QStringList& dateiliste, const QString& benutzerordner);

struct TVerlaufsKatalog {
    QStringList Dateien;                   // the files read, in order
    TZeilenspeicher AlleWerte;             // every counted catalogue line, in reading order
    QStringList Untersuchungen;            // every test with a counted value (sorted)
    QStringList AuffaelligeUntersuchungen; // tests at least once outside the range (sorted)
    // For every test ever outside its range: its out-of-range lines, then (per such test)
    // the in-range lines of the same test.
    TZeilenspeicher AuffaelligeZeilen;
};

// Builds the catalogue from the given table files (each read once). Every row is judged
// with IstWertNormal; its messages go to `melder` in the order the judging happens: once
// per row in reading order, then again per out-of-range test for every row.
// Throws VeltaroFehler ("Datei ... kann nicht geöffnet werden") for a file that cannot be read.
TVerlaufsKatalog ErstelleVerlaufskatalog(const QStringList& dateien, const QString& benutzerName,
                                         AuswertungsMelder* melder = nullptr);

// The name under which a test is one and the same across files: trimmed, a leading "*"
// (the mark of a test with an info text) does not count, so "*Ferritin" and "Ferritin"
// are one test.
QStringView UntersuchungsSchluessel(QStringView untersuchung);
// Whether two test names name the same test (the same UntersuchungsSchluessel).
bool GleicheUntersuchung(QStringView a, QStringView b);
// Whether a catalogue line is a value of the test.
bool GehoertZurUntersuchung(const TVerlaufEintrag& zeile, const QString& untersuchung);

// The lines of the store that belong to the test (GehoertZurUntersuchung), sorted and
// without duplicates: what the dialog hands to the chart.
QStringList ZeilenDerUntersuchung(const TZeilenspeicher& speicher, const QString& untersuchung);
QStringList ZeilenDerUntersuchung(const QStringList& zeilen, const QString& untersuchung);

// The test name in a document-view row text: what stands before its first "=", trimmed.
QString MarkierteUntersuchung(const QString& ausgewaehlterText);

struct Jahresordner {
    QStringList Jahre; // sorted, no duplicates
    QString Text;      // "2015 bis 2016 bis 2018"
};
Jahresordner ErstelleJahresordnerstr(const QStringList& gewaehlteZeilen);
