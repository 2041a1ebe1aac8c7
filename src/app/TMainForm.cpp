// Loading a table file into the window (through the document session); the settings
// accessors; drawing of the status bar; the window's paint and close events.
#include "platform/widgets/Farben.h"
#include "app/TMainForm.h"
#include "document/Dezimalzahl.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Textkodierung.h"
#include "platform/Textzeilen.h"
#include "platform/Fehler.h"
#include "platform/widgets/Anwendung.h"
#include "platform/widgets/Dialoge.h"
#include "storage/Benutzername.h"
#include "storage/Datenordner.h"
#include "storage/Einstellungen.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QHash>
#include <QTextCursor>
#include <QTextEdit>


// --- Settings ---

QString TMainForm::Lies_String_aus_Registry(const QString& name) const {
    // These four accessors pass straight to the environment's TEinstellungen, so
    // umgebung_.einstellungen must be set. The integer read also returns the stored value as text.
    return umgebung_.einstellungen->Lies_String_aus_Registry(name);
}
QString TMainForm::Lies_Integer_aus_Registry(const QString& name) const {
    return umgebung_.einstellungen->Lies_Integer_aus_Registry(name);
}
void TMainForm::Schreib_String_in_Registry(const QString& name, const QString& text) {
    umgebung_.einstellungen->Schreib_String_in_Registry(name, text);
}
void TMainForm::Schreib_Integer_in_Registry(const QString& name, const QString& text) {
    umgebung_.einstellungen->Schreib_Integer_in_Registry(name, text);
}
void TMainForm::Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege() {
    if (umgebung_.einstellungen->Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(Ordner.arbeitsordner())) return;
    // Otherwise every start would ask for the name again without a word why.
    if (!EinstellungsfehlerGemeldet && dialoge()) dialoge()->nachricht(einstellungen()->NichtSpeicherbarMeldung());
    // The flag is set even when no dialog service exists, so the message is never shown later
    // either.
    EinstellungsfehlerGemeldet = true;
}

QString TMainForm::GespeicherterBenutzername() {
    const QString name = Lies_String_aus_Registry(QStringLiteral("BenutzerName"));
    // An empty result from the check means the stored name is valid. For an invalid name, every
    // call returns empty, but the reason is shown only on the first call.
    const auto fehler = GespeicherterBenutzernameFehler(name);
    if (!fehler) return name;
    if (!GespeicherterNameGemeldet && dialoge()) dialoge()->nachricht(*fehler);
    GespeicherterNameGemeldet = true;
    return {};
}

bool TMainForm::SetzeBenutzerordner(const QString& name) {
    if (Ordner.setzeBenutzerordner(name)) return true;
    if (dialoge()) dialoge()->nachricht(OrdnerAusserhalbMeldung(Ordner.datenwurzel(), name));
    return false;
}

// --- The document view ---

QStringList TMainForm::Anzeigezeilen() const { return anzeige->Zeilen(); }

void TMainForm::LadeDokument(const QString& Dateipfad) {
    // sitzung.lade must run first; dokument() then reflects the file just read. For a template,
    // the caption and the date fields stay as they were.
    const Dokumentansicht inhalt = sitzung.lade(Dateipfad, AlsVorlage);
    const TTabellenDokument& dokument = sitzung.dokument();
    // The flag is raised around the fill, so the remark's change handling sees the program writing
    // and not the user typing.
    BemerkungWirdGeladen = true;
    info->bemerkung->clear();
    info->bemerkung->setPlainText(dokument.Bemerkung);
    BemerkungWirdGeladen = false;

    BlutgruppenLabel->setText(dokument.Blutgruppe.isEmpty() ? QStringLiteral("Blutgruppe: Keine Angabe")
                                                             : QStringLiteral("Blutgruppe: ") + dokument.Blutgruppe);
    BlutgruppenLabel->adjustSize();
    const DateinameDatum datum = DatumAusDateiname(Dateipfad);
    if (!AlsVorlage) SetzeTitel(dokument.BenutzerName + QStringLiteral(" vom ") + datum.Anzeige);

    anzeige->ansicht->clear();
    // For an unread file the view stays empty and nothing below runs. The remark and the blood
    // group have already been taken from the document.
    if (!dokument.Gelesen) return;
    anzeige->zeigeAnsicht(inhalt);

    if (!AlsVorlage) {
        // Each field's change handling runs before the next field is set.
        const std::pair<TSpinEdit*, const std::optional<QString>*> felder[] = {
            {eingabe->tagFeld, &datum.Tag}, {eingabe->monatFeld, &datum.Monat}, {eingabe->jahrFeld, &datum.Jahr}};
        // The fields are set day, then month, then year. A part the file name lacks leaves its
        // field unchanged; for example, a name giving only month and year keeps the old day.
        for (const auto& [feld, teil] : felder) {
            if (!teil->has_value()) continue;
            pause->warte(10);
            feld->setText(**teil);
        }
    }

    // A selection already in the file list, such as the click that led here, is kept. Otherwise
    // the loaded file's name is selected.
    if (dateiwahl->dateiliste->selectedItems().isEmpty()) dateiwahl->WaehleDateiMit(pfade::dateiname(Dateipfad));

    anzeige->ansicht->verticalScrollBar()->setValue(0);
    anzeige->ansicht->setFocus();
    // The first row is selected, and its text is read back from the cursor. A blank first row, or
    // text that ZeigeZeileAusAnzeige turns into no row, leaves the entry fields as they were.
    AusgewaehlteZeile = 0;
    anzeige->waehleZeileAus(0, true);
    AusgewaehlterText = anzeige->ansicht->textCursor().selectedText();

    info->infotext->clear();
    if (!textzeilen::trimme(AusgewaehlterText).isEmpty()) {
        if (const auto zeile = ZeileAusAnzeige(AusgewaehlterText)) ZeigeZeileInEingabefeldern(*zeile, true);
    }
    // Moving to position 0 with the default move mode drops the row selection and puts the caret
    // at the top.
    QTextCursor cursor = anzeige->ansicht->textCursor();
    cursor.setPosition(0);
    anzeige->ansicht->setTextCursor(cursor);
}

// --- Owner drawing ---

void TMainForm::ZeichneStatusfeld(QPainter& maler, int panel, const QRect& rechteck) const {
    // save and restore keep the font, pen and clip set here from reaching the caller's further
    // drawing. The clip keeps long text inside the panel, and the text starts one pixel in.
    maler.save();
    maler.fillRect(rechteck, statusleiste->palette().window());
    QFont schrift(QStringLiteral("Verdana"), 10);
    schrift.setBold(true);
    schrift.setItalic(true);
    maler.setFont(schrift);
    maler.setPen(QColor(Qt::black));
    maler.setClipRect(rechteck);
    maler.drawText(rechteck.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, statusleiste->text(panel));
    maler.restore();
}

// --- Window events ---

void TMainForm::paintEvent(QPaintEvent* ereignis) {
    QMainWindow::paintEvent(ereignis);
    // The paint handler opens files and asks questions: it runs right after the paint,
    // not inside it.
    if (paintGeplant_) return;
    // The flag folds the paints that come before the queued call into one NachDemZeichnen. It is
    // cleared before that call, so a paint during it schedules another.
    paintGeplant_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            paintGeplant_ = false;
            mitFehlerbox([this] { NachDemZeichnen(); });
        },
        Qt::QueuedConnection);
}

void TMainForm::closeEvent(QCloseEvent* ereignis) {
    // After an immediate end the close sequence is skipped. Otherwise a false from BeimSchliessen
    // keeps the window open.
    if (!SofortBeendet) {
        try {
            if (!BeimSchliessen()) {
                ereignis->ignore();
                return;
            }
        } catch (const VeltaroFehler& fehler) {
            // The document could not be saved: the window stays open so nothing is lost.
            dialoge()->fehler(fehler.meldung());
            ereignis->ignore();
            return;
        }
    }
    // Geschlossen is emitted only when the close is accepted.
    ereignis->accept();
    emit Geschlossen();
}
