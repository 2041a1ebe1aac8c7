#pragma once
// What the program decides when it starts, from the stored settings and a few facts
// about the disk: the data folders, the notices the user is shown and in which order,
// the settings to write back, and whether the last file is gone so that the program
// must end. The main window only carries the decision out.
#include "storage/Datenordner.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct TStarteingaben {
    QString arbeitsordner; // the process's current folder at start, ending in the separator
    // InstallOrt as it was stored when the program came up; empty on a first start (the
    // defaults are written before the other values are read).
    QString installOrt;
    // The other settings, read after a first start's defaults were written.
    QString datenSpeicherOrt;
    QString benutzerName;
    QString galerieVerzeichnisName;
    QString htmlVerzeichnisName;
    QString tabellenDateiName;
    // Whether a file lies under the path.
    std::function<bool(const QString&)> istDatei;
    // Whether a folder lies under the path.
    std::function<bool(const QString&)> istOrdner;
};

struct TStartentscheidung {
    TDatenordner ordner;
    // The working folder is not where the program was installed: the data stays in the
    // recorded data root, and the first paint reads from there.
    bool woandersGestartet = false;
    // The stored user name as the start may use it (empty when refused); set when
    // started elsewhere, where the notice names it.
    QString benutzername;
    // The refused stored name has been reported among the notices.
    bool benutzernameGemeldet = false;
    // Shown at once, in this order.
    QStringList meldungen;
    // The chart output folder does not exist and is to be created.
    bool htmlordnerAnlegen = false;
    // The example file was found under a new path, which replaces TabellenDateiName.
    std::optional<QString> neuerTabellenDateiName;
    // The last opened file is gone (the text as stored): the user is told, the settings
    // go back to their defaults and the program ends at its first paint.
    std::optional<QString> fehlendeDatei;
};

TStartentscheidung EntscheideStart(const TStarteingaben& eingaben);

// The notices of the steps that depend on what the disk does, in the order they are shown.
QString HtmlordnerNichtErstelltMeldung(const TDatenordner& ordner);
QString HtmlordnerFehltMeldung(const TDatenordner& ordner);
QString LetzteDateiFehltMeldung(const QString& datei);
QString NeustartMeldung();
QString InstallOrtFehltMeldung(const QString& installOrt);

// The file the first paint opens for the stored TabellenDateiName (not empty): a text
// that holds the data root is the path; otherwise the file below the data root when it
// exists there, else the text as the settings hold it.
QString LetzteDateiPfad(const TDatenordner& ordner, const QString& tabellenDateiName,
                        const std::function<bool(const QString&)>& istDatei);
