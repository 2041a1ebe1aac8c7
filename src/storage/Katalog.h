#pragma once
// The catalogue of a user's table files: the folder list (which folders below the
// per-user data folder hold table files) and the file list (the table files that a
// folder filter lets through, in date order). Both are read from the disk every time.
//
// Entries name folders relative to the per-user data folder: its relative folder text
// is the separator alone, a year folder's "/2017/". A folder entry is
// "Nur die im Ordner .." + relative folder text, a file entry ".." + relative folder
// text + file name ("../2017/Beispiel_08_02_2017.tab").
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

inline const QString kAlleDateienEintrag = QStringLiteral("Alle Dateien auflisten (aus allen Ordnern)");
inline const QString kNurImOrdnerEintrag = QStringLiteral("Nur die im Ordner ..");
// The folder filter that lets every file through, the default of the setting.
inline const QString kFilterAlle = QStringLiteral("Alle");
inline const QString kTabellenMaske = QStringLiteral("*.tab");

// Whether a file name matches kTabellenMaske, without regard to case like the lists.
bool IstTabellendatei(const QString& dateiname);

// The folder list: kAlleDateienEintrag, then one entry per folder at or below `wurzel`
// holding a file that matches `maske` (without regard to case), sorted without regard
// to case. A missing or empty root gives only the first entry.
QStringList LiesDieOrdnerEin(const QString& wurzel, const QString& maske);

// The folder entry of a year ("2017" gives "Nur die im Ordner ../2017/"), for selecting
// the year of a file just saved.
QString JahresOrdnerEintrag(const QString& jahr);

struct TDateiliste {
    QStringList Eintraege; // in date order, no two equal without regard to case
    // Whether the scanned folders belong to the example user; no value when nothing was
    // scanned (empty root), so the caller keeps what it had.
    std::optional<bool> Beispielmodus;
};

// The file list of one filter. `bisher` holds entries already listed (several filters
// applied one after the other); they are kept, merged and sorted with the new ones.
// Filters: containing "Alle" lets every file through; containing "Nur" lets through the
// files of the folders whose relative folder text contains the year key (the four
// characters after the first "../"); the per-user folder's own entry, whose key is
// empty, lets through the files lying directly in it. Any other text lists nothing.
TDateiliste GetFilesInDirectory(const QString& wurzel, const QString& maske, const QString& filter,
                                const QStringList& bisher = {});

// The file list of a stored folder filter (`Ordnerauswahl`), including the multi-folder
// form "# ../2017/# ../2016/". The tree is walked once for all its folders.
TDateiliste DateilisteFuerOrdnerauswahl(const QString& wurzel, const QString& maske,
                                        const QString& ordnerauswahl);

// The folder filter made by a click in the folder list from the selected entries, in
// list order: one entry is its own filter; several give the multi-folder form, the
// entry lower in the list first ("# ../2017/# ../2016/").
QString OrdnerfilterAusAuswahl(const QStringList& ausgewaehlt);

// The file list of the selected folder entries: the files each entry lets through,
// merged.
TDateiliste DateilisteFuerAuswahl(const QString& wurzel, const QString& maske,
                                  const QStringList& ausgewaehlt);

// A click in the folder list: the files it lists and the folder filter that remembers it.
// When the selected entries list two files or more, they stand together; otherwise the
// entry the cursor is on (`aktuell`; none: all files) lists its own files alone.
struct TOrdnerwahl {
    TDateiliste liste;
    QString filter;
};
TOrdnerwahl DateilisteFuerOrdnerwahl(const QString& wurzel, const QString& maske, const QStringList& ausgewaehlt,
                                     const std::optional<QString>& aktuell);

// Date order of file entries: the examination date is read from the ten characters
// after the first "_" of the file name ("08_02_2017"), or, when those are no date (a
// user name with "_"), from the ten before the extension. Dated entries come first,
// earliest first; entries of one date and entries without a date follow in text order.
struct TDatumsschluessel {
    std::optional<QDate> datum;
    QString text;
};
TDatumsschluessel DatumsschluesselVon(const QString& eintrag);
bool KommtVor(const TDatumsschluessel& a, const TDatumsschluessel& b);
// The same order for two entries, for sorting other lists of entries.
bool DatumsVergleich(const QString& a, const QString& b);
void SortiereNachDatum(QStringList& eintraege);

// The folder filter and the per-user folder of a table file chosen in the Open dialog.
struct TOrdnerVonDatei {
    QString Ordnerauswahl;      // "Nur die im Ordner ../2017/", or "Alle"
    QString BenutzerOrdnerName; // "Veltaro-Beispiel", without separator
};
TOrdnerVonDatei OrdnerVonGewaehlterDatei(const QString& pfad);

// The full path of a file-list entry: the leading "../" goes, the per-user data
// folder's path comes in front.
QString PfadVonDateiEintrag(const QString& benutzerOrdnerPfad, const QString& eintrag);
