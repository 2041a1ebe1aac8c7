#pragma once
// The program's settings: named values under one per-user key. On this platform the
// key is an INI file; "the key exists" means the file exists. Every access opens the
// file, reads or writes one value and syncs, so nothing is kept in memory here and a
// change made by another instance is seen at the next read.
#include <QString>
#include <optional>

namespace einstellung {
// The value names, as stored.
inline const QString kInstallOrt = QStringLiteral("InstallOrt");
inline const QString kDatenSpeicherOrt = QStringLiteral("DatenSpeicherOrt");
inline const QString kBenutzerName = QStringLiteral("BenutzerName");
inline const QString kTabellenDateiName = QStringLiteral("TabellenDateiName");
inline const QString kOrdnerauswahl = QStringLiteral("Ordnerauswahl");
inline const QString kGalerieVerzeichnisName = QStringLiteral("GalerieVerzeichnisName");
inline const QString kHtmlVerzeichnisName = QStringLiteral("HtmlVerzeichnisName");
inline const QString kFormFarbe = QStringLiteral("FormFarbe");
inline const QString kVerlaufFarbe = QStringLiteral("VerlaufFarbe");
inline const QString kVersionAb3 = QStringLiteral("VersionAb3");
inline const QString kKurvenFarbe = QStringLiteral("KurvenFarbe");
inline const QString kNeuestesDatumLinks = QStringLiteral("NeuestesDatumLinks");
inline const QString kInfotextImBrowserAnzeigen = QStringLiteral("InfotextImBrowserAnzeigen");
} // namespace einstellung

// The confirmation of the command that deletes all settings.
inline const QString kRegistryLoeschenFrage = QStringLiteral(
    "Möchten Sie die Registry-Einträge löschen? \n\rWenn JA, dann wird danach das Programm beendet "
    "und \n\rSie müssen es noch mal starten.");

// An integer option is on unless its text contains "0"; an absent value (empty text)
// counts as its default 1.
bool OptionIstEin(const QString& text);
// An integer setting (a colour, a size) as its text is stored; none when it is no number.
std::optional<qint32> AlsInteger(const QString& text);

class TEinstellungen {
public:
    // The current user's settings file.
    TEinstellungen();
    // Another file (tests, or a second profile).
    explicit TEinstellungen(QString dateipfad);

    static QString standardDateipfad();
    const QString& dateipfad() const { return dateipfad_; }

    // An absent value or an absent key reads as the empty text.
    QString Lies_String_aus_Registry(const QString& name) const;
    // The stored integer as decimal text ("1"); empty when absent or not an integer.
    QString Lies_Integer_aus_Registry(const QString& name) const;
    // Writes only when the key exists; otherwise the value is dropped without a word.
    void Schreib_String_in_Registry(const QString& name, const QString& text) const;
    // As above, the decimal text stored as a 32-bit integer. Text that is no such number
    // throws VeltaroFehler ("... ist kein gültiger Integerwert") and nothing is written.
    void Schreib_Integer_in_Registry(const QString& name, const QString& text) const;

    // Creates the key if needed and writes all thirteen first-run defaults over whatever
    // is stored. `arbeitsordner` (ending in the separator) becomes InstallOrt and
    // DatenSpeicherOrt. False when the key could not be created or written.
    bool Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(const QString& arbeitsordner) const;

    void SchluesselLoeschen() const;
    bool SchluesselExistiert() const;
    // False when the settings file is there but cannot be read (no read permission, or
    // the path is a folder). Its values then read as empty, and nothing is written or
    // deleted, so what it holds is not lost.
    bool Lesbar() const;
    // What the user is told when the settings cannot be kept.
    QString NichtSpeicherbarMeldung() const;

    // Start-up: settings of an earlier generation (no VersionAb3) are discarded as a
    // whole; without InstallOrt this is a first run and the defaults are written.
    // True on a first run.
    bool PruefeGenerationUndErstenStart(const QString& arbeitsordner) const;

    // NeuestesDatumLinks, InfotextImBrowserAnzeigen: read and judged by the option rule.
    bool IntegerOptionIstEin(const QString& name) const;

private:
    QString dateipfad_;
};
