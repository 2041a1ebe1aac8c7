/*
 * Reads and writes named values in an INI file at `dateipfad_`, opening a fresh QSettings for each
 * call. A read of a missing file gives empty text, and a write is dropped when the file is missing
 * or unreadable. Only the first-run routine creates the file. Integer values pass through
 * AlsInteger on the way in and out, so their text comes back normalised. At start-up, a file
 * without VersionAb3 is removed, and when InstallOrt is then empty the defaults are written.
 */
#include "storage/Einstellungen.h"

#include "platform/Dateien.h"
#include "platform/Fehler.h"
#include "platform/Pfade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>

using namespace einstellung;

namespace {

// The key never stores a list; a hand-edited value with a comma is read by QSettings as
// one, and is given back as the text it was.
QString alsText(const QVariant& wert) {
    if (wert.typeId() == QMetaType::QStringList) return wert.toStringList().join(u',');
    return wert.toString();
}

} // namespace

std::optional<qint32> AlsInteger(const QString& text) {
    bool ok = false;
    // `ok` turns false for empty text, for a non-number and for a number outside the int range.
    // Each of these gives nothing.
    const qint32 zahl = text.toInt(&ok);
    if (!ok) return std::nullopt;
    return zahl;
}

bool OptionIstEin(const QString& text) {
    // An absent value reads as "", which holds no '0' and so counts as on. "0" is off, and so is
    // "10".
    return !text.contains(u'0');
}

TEinstellungen::TEinstellungen() : dateipfad_(standardDateipfad()) {}

TEinstellungen::TEinstellungen(QString dateipfad) : dateipfad_(std::move(dateipfad)) {}

QString TEinstellungen::standardDateipfad() {
    // The path comes from a QSettings object that is only asked for its file name. Every later
    // access opens that path in IniFormat.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Nordelk"),
                     QStringLiteral("Veltaro"))
        .fileName();
}

bool TEinstellungen::SchluesselExistiert() const {
    return QFileInfo::exists(dateipfad_);
}

bool TEinstellungen::Lesbar() const {
    // A folder at the path makes SchluesselExistiert true, but it cannot hold values, so it counts
    // as unreadable.
    return !QFileInfo(dateipfad_).isDir() && !dateien::istUnlesbar(dateipfad_);
}

QString TEinstellungen::NichtSpeicherbarMeldung() const {
    return QStringLiteral("Die Einstellungen können nicht gespeichert werden:\r\n") +
           QDir::toNativeSeparators(dateipfad_) +
           QStringLiteral("\r\nDas Programm kennt deshalb beim nächsten Start Ihren Namen und Ihre letzte Datei "
                          "nicht. Bitte prüfen Sie, ob dort eine Datei angelegt und gelesen werden kann.");
}

void TEinstellungen::SchluesselLoeschen() const {
    // An unreadable file is left alone, so its contents survive. The result of remove is not
    // checked.
    if (SchluesselExistiert() && Lesbar()) QFile::remove(dateipfad_);
}

QString TEinstellungen::Lies_String_aus_Registry(const QString& name) const {
    // Opening a QSettings object never creates the file; only a write with sync does.
    if (!SchluesselExistiert()) return {};
    const QSettings einstellungen(dateipfad_, QSettings::IniFormat);
    return alsText(einstellungen.value(name));
}

QString TEinstellungen::Lies_Integer_aus_Registry(const QString& name) const {
    const auto zahl = AlsInteger(Lies_String_aus_Registry(name));
    // Reading back normalises the stored text: "007" gives "7", and "abc" gives "".
    return zahl ? QString::number(*zahl) : QString();
}

void TEinstellungen::Schreib_String_in_Registry(const QString& name, const QString& text) const {
    // This early return is what keeps ordinary writes from creating the file, since sync would
    // create it.
    if (!SchluesselExistiert() || !Lesbar()) return;
    QSettings einstellungen(dateipfad_, QSettings::IniFormat);
    einstellungen.setValue(name, text);
    einstellungen.sync();
}

void TEinstellungen::Schreib_Integer_in_Registry(const QString& name, const QString& text) const {
    const auto zahl = AlsInteger(text);
    // The text is checked before the file is, so a bad number throws even when nothing would be
    // written.
    if (!zahl) throw VeltaroFehler::keinIntegerwert(text);
    if (!SchluesselExistiert() || !Lesbar()) return;
    QSettings einstellungen(dateipfad_, QSettings::IniFormat);
    einstellungen.setValue(name, *zahl);
    einstellungen.sync();
}

bool TEinstellungen::Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(
    const QString& arbeitsordner) const {
    // The parent folder must exist before sync can create the file. An unreadable existing file is
    // not overwritten.
    if (!Lesbar() || !QDir().mkpath(QFileInfo(dateipfad_).absolutePath())) return false;
    // This path is relative and is joined onto the data folder by whoever reads it.
    const QString beispielDatei = QStringLiteral("Veltaro-Beispiel") + pfade::kTrenner +
                                  QStringLiteral("2017") + pfade::kTrenner +
                                  QStringLiteral("Beispiel_08_02_2017.tab");
    QSettings einstellungen(dateipfad_, QSettings::IniFormat);
    einstellungen.setValue(kInstallOrt, arbeitsordner);
    einstellungen.setValue(kDatenSpeicherOrt, arbeitsordner);
    einstellungen.setValue(kBenutzerName, QStringLiteral("Beispiel"));
    einstellungen.setValue(kTabellenDateiName, beispielDatei);
    einstellungen.setValue(kOrdnerauswahl, QStringLiteral("Alle"));
    einstellungen.setValue(kGalerieVerzeichnisName, QStringLiteral("Veltaro-Beispiel"));
    einstellungen.setValue(kHtmlVerzeichnisName, QStringLiteral("Veltaro im Browser"));
    einstellungen.setValue(kFormFarbe, QStringLiteral("255"));
    einstellungen.setValue(kVerlaufFarbe, QStringLiteral("8421376"));
    einstellungen.setValue(kVersionAb3, QStringLiteral("ja"));
    einstellungen.setValue(kKurvenFarbe, QStringLiteral("10485760"));
    einstellungen.setValue(kNeuestesDatumLinks, 1);
    einstellungen.setValue(kInfotextImBrowserAnzeigen, 1);
    einstellungen.sync();
    // Success requires both a clean sync status and the file now being present.
    return einstellungen.status() == QSettings::NoError && SchluesselExistiert();
}

bool TEinstellungen::PruefeGenerationUndErstenStart(const QString& arbeitsordner) const {
    // Deleting the file makes the InstallOrt read below come back empty, so the defaults follow.
    // If the file cannot be read, nothing is deleted, and the write below is refused by the Lesbar
    // check.
    if (Lies_String_aus_Registry(kVersionAb3).isEmpty()) SchluesselLoeschen();
    if (!Lies_String_aus_Registry(kInstallOrt).isEmpty()) return false;
    // The result of the write is not passed on, so a first run is reported even when writing
    // failed.
    Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(arbeitsordner);
    return true;
}

bool TEinstellungen::IntegerOptionIstEin(const QString& name) const {
    // A stored value that is no integer reads as "", so it counts as on.
    return OptionIstEin(Lies_Integer_aus_Registry(name));
}
