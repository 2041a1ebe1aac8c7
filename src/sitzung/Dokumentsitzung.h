#pragma once
// The open examination without any window: its table file, its rows as the document
// view shows them, its remark, the change marks, and the steps that read, write, delete
// and leave it, each with an outcome the caller can act on. Questions and messages go
// through the prompt interface; the only other thing it touches is the settings. The
// main window shows what the session holds and passes on what the user did.
#include "document/Ansicht.h"
#include "document/TabellenDokument.h"

#include <QString>
#include <QStringList>
#include <functional>

class TDialoge;
class TEinstellungen;

// The question asked whenever a changed document is about to be left.
inline const QString kSpeichernFrage = QStringLiteral("Möchten Sie die Datei speichern?");

class TDokumentsitzung {
public:
    TDokumentsitzung(TDialoge* dialoge, TEinstellungen* einstellungen);

    const TTabellenDokument& dokument() const { return dokument_; }
    // The rows as display lines, in the view's order: what a save writes.
    const QStringList& zeilen() const { return zeilen_; }
    // The examination was opened from the template folder and is never saved in place.
    bool istVorlage() const;
    bool geaendert() const { return dokument_.Geaendert; }
    void setzeGeaendert(bool geaendert) { dokument_.Geaendert = geaendert; }
    bool bemerkungGeaendert() const { return dokument_.BemerkungGeaendert; }
    void setzeBemerkungGeaendert(bool geaendert) { dokument_.BemerkungGeaendert = geaendert; }
    // A range in the rows that the rules could not read; the file list then does not
    // offer to save them.
    bool auswertungsfehler() const { return auswertungsfehler_; }
    // How many times the rows were written, so a caller can tell whether a step that ran
    // through other windows wrote them.
    int schreibvorgaenge() const { return schreibvorgaenge_; }

    // --- Reading ---
    // Reads the table file and its remark. A name in the file header that passes the name
    // check becomes the stored user name; a file that was not read is reported and leaves
    // no rows. The messages of the range evaluation are shown as information boxes. With
    // `alsVorlage` the date stays as it was.
    Dokumentansicht lade(const QString& pfad, bool alsVorlage);

    // --- Editing ---
    // The remark as the user typed it; every change counts.
    void bemerkungGeaendertZu(const QString& text);
    // Each edit changes the rows and gives the view anew, with its marks; the range
    // evaluation's messages are shown.
    Dokumentansicht fuegeZeileEin(int position, const QString& zeile);
    Dokumentansicht ersetzeZeile(int position, const QString& zeile);
    Dokumentansicht fuegeVorlagenzeilenEin(int position, const QStringList& zeilen);
    // The rows judged anew as after an edit (blank rows dropped, fields trimmed).
    Dokumentansicht bewerteNeu();
    // Only this row goes; the others keep their marks, so nothing is evaluated anew.
    void loescheZeile(int position);
    // No rows (the file they came from was deleted).
    void leereZeilen();
    // A blood group for the next save; nothing is written.
    void setzeBlutgruppe(const QString& blutgruppe) { dokument_.Blutgruppe = blutgruppe; }
    // Writes the blood group into the open file's header and reads it back. Throws
    // VeltaroFehler when the file was not read or cannot be written; nothing changes then.
    void schreibeBlutgruppeInDatei(const QString& eintrag);

    // --- Writing ---
    // Writes the rows to `pfad` (a temporary file renamed over the old one). Throws
    // VeltaroFehler; the old file is then unchanged.
    void schreibe(const QString& pfad);
    enum class AmOrt { Geschrieben, NeuerNameNoetig };
    // Save in place. The file name carries the examination date: when the date fields
    // differ from it, or the document is a template, it must be saved under a new name.
    AmOrt speichereAmOrt(const QString& tag, const QString& monat, const QString& jahr);
    // Before Save As: asks whether the date in the fields is the examination's date.
    bool bestaetigeDatum(const QString& benutzername, const QString& tag, const QString& monat, const QString& jahr);
    // Before Save As: the year folder exists, or the user agreed to have it made (a folder
    // that cannot be made is reported; the save dialog then tells). False on Nein.
    bool legeJahresordnerAn(const QString& jahresordner, const QString& benutzername, const QString& jahr);
    enum class Unter { Geschrieben, Ueberschrieben, NameFehlt, NichtUeberschrieben };
    // Save As to the chosen path for `benutzername`. The file name must hold the user
    // name (NameFehlt: told, nothing written); an existing file is overwritten only on Ja.
    // Throws VeltaroFehler when the file cannot be written; the document then stays
    // the file it was, and so does the remembered last file.
    Unter speichereUnter(const QString& pfad, const QString& benutzername);

    // What became of unsaved rows when the user was asked before leaving them.
    enum class Speicherfrage { NichtsUngespeichert, Gespeichert, Verworfen, NichtGespeichert };
    // The one "ask and save" step before the document is left: asks "Möchten Sie die Datei
    // speichern?" when rows are unsaved and runs `speichere` on Ja. A save that throws is
    // reported here; the rows then stay. The caller decides what Nein means.
    Speicherfrage frageUndSpeichere(const std::function<bool()>& speichere);
    // Asks whether a changed remark is to be saved, and writes it on Ja.
    void bemerkungsFrage();
    // The remark question, then the save question; Nein drops the changed rows. True when
    // the document may now be left; false when a save was wanted but did not happen.
    bool frageObSpeichern(const std::function<bool()>& speichere);
    // Before the program ends: the open file is remembered (a template never), then the
    // save question; `beiNein` runs when the user gives the rows up. False keeps the
    // window open. With `auchBemerkung` the remark question follows.
    bool vorDemBeenden(const std::function<bool()>& speichere, const std::function<void()>& beiNein,
                       bool auchBemerkung);

    // --- Deleting ---
    // Deletes the table file `pfad` after the user agreed; false when there was nothing to
    // delete or the user said Nein. Throws VeltaroFehler when it cannot be deleted.
    bool loescheDatei(const QString& pfad);

private:
    Dokumentansicht uebernimm(Dokumentansicht ansicht);

    TDialoge* dialoge_;
    TEinstellungen* einstellungen_;
    TTabellenDokument dokument_;
    QStringList zeilen_;
    bool auswertungsfehler_ = false;
    int schreibvorgaenge_ = 0;
};
