#pragma once
// Every folder the program creates or writes into lies inside the data root: the
// per-user data folder, the HTML output folder and the chart folders in it. Each is
// built here, as one folder name below its parent; a name that would lead anywhere
// else (a separator, "..", a drive or an absolute path) is refused.
#include <QString>
#include <optional>

// `eltern` + `name` + separator, when `name` is a single folder name and the result
// lies inside `eltern`; nothing otherwise.
std::optional<QString> OrdnerImDatenordner(const QString& eltern, const QString& name);

// What the user is told when a folder name is refused.
QString OrdnerAusserhalbMeldung(const QString& eltern, const QString& name);
// The same as OrdnerImDatenordner; throws VeltaroFehler with that message when refused.
QString OrdnerImDatenordnerOderFehler(const QString& eltern, const QString& name);

// The folders the program works with, formed in this one place so that every command
// reads and writes the same ones. Every folder text ends in the separator.
class TDatenordner {
public:
    TDatenordner() = default;
    // `arbeitsordner`: where the program's own files lie (lexicon, info texts, templates,
    // help, example data). `datenwurzel`: where the user's data lies (DatenSpeicherOrt).
    TDatenordner(const QString& arbeitsordner, const QString& datenwurzel);

    const QString& arbeitsordner() const { return arbeitsordner_; }
    const QString& datenwurzel() const { return datenwurzel_; }

    // The per-user data folder, data root + name ("Veltaro-Anna/"); empty while no
    // user folder is chosen.
    QString benutzerordner() const;
    // The name of the per-user data folder, ending in the separator; empty while none.
    QString benutzerordnerName() const;
    // Makes `name` the per-user data folder when it is a folder inside the data root;
    // otherwise nothing changes. False when refused.
    bool setzeBenutzerordner(const QString& name);
    // The folder of one examination year, without the final separator ("…/Veltaro-Anna/2017"),
    // as Save As proposes and creates it.
    QString jahresordner(const QString& jahr) const;

    // The folder the chart pages are written into, data root + its name.
    QString htmlordner() const { return datenwurzel_ + htmlordnerName_; }
    // Its name, ending in the separator ("Veltaro im Browser/").
    const QString& htmlordnerName() const { return htmlordnerName_; }
    // An empty name gives the default folder. A name outside the data root is refused,
    // and the default folder is used; false then.
    bool setzeHtmlordner(const QString& name);

    // A path text as the settings hold it: a relative text belongs to the working folder.
    QString absoluterPfad(const QString& pfad) const;
    // The program was started from another folder: its own files are then read from the
    // data root, where the recorded installation is, too.
    void arbeiteImDatenordner() { arbeitsordner_ = datenwurzel_; }

private:
    QString arbeitsordner_;
    QString datenwurzel_;
    QString benutzerordnerName_; // without the separator
    QString htmlordnerName_;
};
