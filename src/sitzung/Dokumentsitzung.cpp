/*
 * Holds one open table document (`dokument_`) and its working rows (`zeilen_`) between the window
 * and the file functions. Loading and each edit produce a Dokumentansicht through uebernimm, so
 * the stored rows and error flag always match what the caller got. Edits set Geaendert and
 * re-evaluate all rows. Saving in place succeeds only when the date in the file name matches the
 * entered one; otherwise the caller uses speichereUnter. frageUndSpeichere, frageObSpeichern and
 * vorDemBeenden wrap a caller-supplied save callback in the "save?" question. The last file and
 * the user name are kept in TEinstellungen. lade and BoxMelder check `dialoge_` for null; the
 * saving, confirming and deleting paths call it directly, so they need an instance.
 */
#include "sitzung/Dokumentsitzung.h"

#include "document/Referenzbereich.h"
#include "document/Vorlage.h"
#include "platform/Fehler.h"
#include "platform/Pfade.h"
#include "platform/widgets/Dialoge.h"
#include "storage/Benutzername.h"
#include "storage/Einstellungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A path counts as a template when it contains a folder named Vorlagen between two separators. A
// file named "Vorlagen.tab" does not match.
const QString kVorlagenMarke = pfade::trenner() + QStringLiteral("Vorlagen") + pfade::trenner();

// Shows each message of the range evaluation at once, as an information box.
class BoxMelder : public AuswertungsMelder {
public:
    // With a null TDialoge, messages are dropped.
    explicit BoxMelder(TDialoge* dialoge) : dialoge_(dialoge) {}
    void meldung(const QString& text) override {
        if (dialoge_) dialoge_->information(text);
    }

private:
    TDialoge* dialoge_;
};

} // namespace

TDokumentsitzung::TDokumentsitzung(TDialoge* dialoge, TEinstellungen* einstellungen)
    : dialoge_(dialoge), einstellungen_(einstellungen) {}

bool TDokumentsitzung::istVorlage() const { return dokument_.Dateipfad.contains(kVorlagenMarke); }

// --- Reading ---

Dokumentansicht TDokumentsitzung::lade(const QString& pfad, bool alsVorlage) {
    dokument_ = LiesTabellenDatei(pfad, alsVorlage, dokument_);
    // Rows and the error flag are reset before any early return, so a failed read leaves an empty
    // view.
    zeilen_.clear();
    auswertungsfehler_ = false;
    // The name from the file is handled before Gelesen is checked, so even a failed read can
    // change the stored user name.
    if (!dokument_.BenutzerName.isEmpty()) {
        // A name from a file goes through the same check as a typed one before it is kept.
        if (const auto fehler = BenutzernameFehler(dokument_.BenutzerName)) {
            if (dialoge_)
                dialoge_->nachricht(*fehler + QStringLiteral("\r\nDer Name steht in der Datei ") + pfad +
                                    QStringLiteral(" und wird nicht übernommen; es bleibt der Name \"") +
                                    einstellungen_->Lies_String_aus_Registry(einstellung::kBenutzerName) +
                                    QStringLiteral("\"."));
        } else {
            einstellungen_->Schreib_String_in_Registry(einstellung::kBenutzerName, dokument_.BenutzerName);
        }
    }
    // On a failed read the caller gets an empty view and `zeilen_` stays empty.
    if (!dokument_.Gelesen) {
        if (dialoge_) dialoge_->warnung(LesefehlerMeldung(dokument_));
        return {};
    }
    if (dokument_.AlsUtf8Gelesen && dialoge_) dialoge_->information(Utf8Hinweis(pfad));
    // The reporter lives only for this evaluation; each message appears as its own box.
    BoxMelder melder(dialoge_);
    return uebernimm(AnsichtBeimLaden(dokument_.Zeilen, &melder));
}

// --- Editing ---

Dokumentansicht TDokumentsitzung::uebernimm(Dokumentansicht ansicht) {
    // Every view handed back from loading or editing passes through here.
    zeilen_ = ansicht.zeilen;
    auswertungsfehler_ = ansicht.auswertungsfehler;
    return ansicht;
}

Dokumentansicht TDokumentsitzung::bewerteNeu() {
    BoxMelder melder(dialoge_);
    return uebernimm(AnsichtNachBearbeitung(zeilen_, &melder));
}

void TDokumentsitzung::bemerkungGeaendertZu(const QString& text) {
    dokument_.Bemerkung = text;
    dokument_.BemerkungGeaendert = true;
}

Dokumentansicht TDokumentsitzung::fuegeZeileEin(int position, const QString& zeile) {
    // The position is clamped: -3 becomes 0, and 99 with 5 rows becomes 5, which appends.
    zeilen_.insert(qBound(0, position, int(zeilen_.size())), zeile);
    dokument_.Geaendert = true;
    return bewerteNeu();
}

Dokumentansicht TDokumentsitzung::ersetzeZeile(int position, const QString& zeile) {
    // Example with 5 rows: position 2 replaces row 2. Position 7 removes nothing and appends at 5.
    if (position < zeilen_.size()) zeilen_.removeAt(position);
    // Without a row there the composed row is added at the end.
    zeilen_.insert(qMin(position, int(zeilen_.size())), zeile);
    dokument_.Geaendert = true;
    return bewerteNeu();
}

Dokumentansicht TDokumentsitzung::fuegeVorlagenzeilenEin(int position, const QStringList& zeilen) {
    // Geaendert is set before the call, so it stays set even if inserting throws.
    dokument_.Geaendert = true;
    zeilen_ = FuegeVorlagenzeilenEin(zeilen_, position, zeilen);
    return bewerteNeu();
}

void TDokumentsitzung::loescheZeile(int position) {
    // An out-of-range position is ignored. Unlike the insert methods, this does not re-evaluate
    // and returns no view.
    if (position < 0 || position >= zeilen_.size()) return;
    zeilen_.removeAt(position);
    dokument_.Geaendert = true;
}

// Does not set Geaendert.
void TDokumentsitzung::leereZeilen() { zeilen_.clear(); }

void TDokumentsitzung::schreibeBlutgruppeInDatei(const QString& eintrag) {
    const QString schluessel = QStringLiteral("Blutgruppe");
    PruefeUeberschreibbar(dokument_, dokument_.Dateipfad);
    // The value is read back from the file, so Blutgruppe holds what the file now contains.
    SchreibKopfWert(dokument_.Dateipfad, schluessel, eintrag);
    dokument_.Blutgruppe = LiesKopfWert(dokument_.Dateipfad, schluessel);
}

// --- Writing ---

void TDokumentsitzung::schreibe(const QString& pfad) {
    PruefeUeberschreibbar(dokument_, pfad);
    SchreibTabellenDatei(dokument_.BenutzerName, dokument_.Blutgruppe, zeilen_, pfad);
    // The counter only rises when both calls above return normally.
    ++schreibvorgaenge_;
}

TDokumentsitzung::AmOrt TDokumentsitzung::speichereAmOrt(const QString& tag, const QString& monat,
                                                         const QString& jahr) {
    // Templates are never written in place.
    if (istVorlage()) return AmOrt::NeuerNameNoetig;
    const QString pfad = dokument_.Dateipfad;
    const DateinameDatum datum = DatumAusDateiname(pfad);
    // The parts are compared as strings, so a day "3" and a day "03" differ. In that case nothing
    // is written.
    if (datum.Tag != tag || datum.Monat != monat || datum.Jahr != jahr) return AmOrt::NeuerNameNoetig;
    // The last-file setting is updated before the write, so it stays changed even if schreibe
    // throws.
    einstellungen_->Schreib_String_in_Registry(einstellung::kTabellenDateiName, pfad);
    schreibe(pfad);
    // Cleared only after schreibe returned; frageUndSpeichere relies on this flag to judge
    // success.
    dokument_.Geaendert = false;
    return AmOrt::Geschrieben;
}

bool TDokumentsitzung::bestaetigeDatum(const QString& benutzername, const QString& tag, const QString& monat,
                                       const QString& jahr) {
    // True means the user confirmed the date with Ja.
    return dialoge_->frage(QStringLiteral("Neuer Name: ") + benutzername + QStringLiteral("\r\n") + tag + u'.' + monat +
                           u'.' + jahr + QStringLiteral(" <-- Haben Sie das richtige Datum eingetragen?") +
                           QStringLiteral("\r\n") +
                           QStringLiteral("Wenn nicht, ändern Sie es und betätigen dann den Menüpunkt: Datei|Speichern"));
}

bool TDokumentsitzung::legeJahresordnerAn(const QString& jahresordner, const QString& benutzername,
                                          const QString& jahr) {
    // An existing folder is accepted without asking.
    if (QFileInfo(jahresordner).isDir()) return true;
    if (!dialoge_->frage(QStringLiteral("Neuer Name: ") + benutzername + QStringLiteral("\r\n") +
                         QStringLiteral("[Speichern unter...] Der Ordner: ") + pfade::trenner() + jahr +
                         QStringLiteral(" existiert noch nicht. Möchten Sie ihn anlegen?")))
        return false;
    // A failed creation is only reported; the method still returns true.
    if (!QDir().mkpath(jahresordner))
        dialoge_->nachricht(QStringLiteral("Ordner \"") + jahresordner + QStringLiteral("\" konnte nicht erstellt werden! "));
    return true;
}

TDokumentsitzung::Unter TDokumentsitzung::speichereUnter(const QString& pfad, const QString& benutzername) {
    const QString dateiname = pfade::dateiname(pfad);
    // A substring test: the name "abc" accepts "xabcx.tab".
    if (!dateiname.contains(benutzername)) {
        dialoge_->nachricht(QStringLiteral("Der Dateiname muss den Benutzername \"") + benutzername +
                            QStringLiteral("\" enthalten"));
        return Unter::NameFehlt;
    }
    // The saved file belongs to the user whose name it carries.
    const QString vorherigerPfad = dokument_.Dateipfad, vorherigerName = dokument_.BenutzerName;
    const QString vorherigeLetzte = einstellungen_->Lies_String_aus_Registry(einstellung::kTabellenDateiName);
    // Restores the path, the name and the last-file setting, undoing every change made below.
    auto zurueck = [&] {
        // The document stays pointed at the file it was really saved to.
        dokument_.Dateipfad = vorherigerPfad;
        dokument_.BenutzerName = vorherigerName;
        einstellungen_->Schreib_String_in_Registry(einstellung::kTabellenDateiName, vorherigeLetzte);
    };
    // Set before the write because schreibe puts `dokument_.BenutzerName` into the file.
    dokument_.BenutzerName = benutzername;
    dokument_.Dateipfad = pfad;
    einstellungen_->Schreib_String_in_Registry(einstellung::kTabellenDateiName, pfad);
    // Checked before writing, so the result can tell Ueberschrieben from Geschrieben.
    const bool vorhanden = QFileInfo::exists(pfad);
    if (vorhanden && !dialoge_->frage(QStringLiteral("Die Datei: \"") + dateiname +
                                      QStringLiteral("\" existiert schon! Soll sie überschreiben werden ?"))) {
        zurueck();
        return Unter::NichtUeberschrieben;
    }
    try {
        schreibe(pfad);
    } catch (const VeltaroFehler&) {
        zurueck();
        // Rethrown after the restore so the error boundary shows the message.
        throw;
    }
    // Basispfad changes only after a successful write.
    dokument_.Basispfad = BasispfadVon(pfad);
    dokument_.Geaendert = false;
    return vorhanden ? Unter::Ueberschrieben : Unter::Geschrieben;
}

// Counts as saved only if the callback returns true and has cleared Geaendert, as speichereAmOrt
// and speichereUnter do. A VeltaroFehler is shown here and ends as NichtGespeichert instead of
// propagating.
TDokumentsitzung::Speicherfrage TDokumentsitzung::frageUndSpeichere(const std::function<bool()>& speichere) {
    if (!dokument_.Geaendert) return Speicherfrage::NichtsUngespeichert;
    if (!dialoge_->frage(kSpeichernFrage)) return Speicherfrage::Verworfen;
    try {
        if (speichere() && !dokument_.Geaendert) return Speicherfrage::Gespeichert;
    } catch (const VeltaroFehler& fehler) {
        dialoge_->fehler(fehler.meldung());
    }
    return Speicherfrage::NichtGespeichert;
}

void TDokumentsitzung::bemerkungsFrage() {
    // With Nein the flag stays set, so the question comes again next time.
    if (!dokument_.BemerkungGeaendert) return;
    if (!dialoge_->frage(QStringLiteral("Möchten Sie die Bemerkungsdatei speichern?"))) return;
    SchreibBemerkung(dokument_.Basispfad, dokument_.Bemerkung);
    dokument_.BemerkungGeaendert = false;
}

// The comment question comes first. The result is false only when saving was tried and failed, so
// the caller must not go on.
bool TDokumentsitzung::frageObSpeichern(const std::function<bool()>& speichere) {
    bemerkungsFrage();
    switch (frageUndSpeichere(speichere)) {
    case Speicherfrage::NichtGespeichert:
        return false;
    case Speicherfrage::Verworfen:
        dokument_.Geaendert = false;
        return true;
    default:
        return true;
    }
}

bool TDokumentsitzung::vorDemBeenden(const std::function<bool()>& speichere, const std::function<void()>& beiNein,
                                     bool auchBemerkung) {
    // The current path is recorded as the last file before asking, unless it is a template.
    if (!istVorlage()) einstellungen_->Schreib_String_in_Registry(einstellung::kTabellenDateiName, dokument_.Dateipfad);
    switch (frageUndSpeichere(speichere)) {
    case Speicherfrage::NichtGespeichert:
        return false; // only an explicit Nein gives the rows up
    case Speicherfrage::Verworfen:
        if (beiNein) beiNein();
        break;
    default:
        break;
    }
    // Reached on every outcome that lets the program end, so no later question repeats.
    dokument_.Geaendert = false;
    if (auchBemerkung) bemerkungsFrage();
    return true;
}

// --- Deleting ---

bool TDokumentsitzung::loescheDatei(const QString& pfad) {
    // An empty path, a missing file or a folder returns false without a question.
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile()) return false;
    if (!dialoge_->frage(QStringLiteral("Wollen Sie \"") + pfade::dateiname(pfad) + QStringLiteral("\" wirklich löschen?")))
        return false;
    // A failed removal throws, so false always means the user was not asked or said Nein.
    if (!QFile::remove(pfad)) throw VeltaroFehler(QStringLiteral("Datei %1 kann nicht gelöscht werden").arg(pfad));
    return true;
}
