// Templates, the settings dialog, colours, help, about and the window's small behaviours.
#include "platform/widgets/Farben.h"
#include "app/TMainForm.h"
#include "dialogs/Dialogfenster.h"
#include "document/Blutgruppe.h"
#include "document/Vorlage.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Textzeilen.h"
#include "platform/widgets/Dialoge.h"
#include "platform/widgets/Ereignisfilter.h"
#include "storage/Einstellungen.h"
#include "storage/Katalog.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGestureEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QPushButton>
#include <QScreen>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

using namespace einstellung;

namespace {

// Relative subfolder of the working folder that holds the shipped templates. It ends in a
// separator so a file mask can be appended directly, as both open dialogs below do.
const QString kVorlagenordner =
    QStringLiteral("Vorlagen") + pfade::trenner() + QStringLiteral("Beispiele") + pfade::trenner();
// File filter for the whole-template dialog. The dialog's start path appends its own lower-case
// *.txt mask to the template folder.
const QString kGesamtvorlagenFilter = QStringLiteral("Tabellendateien (*.txt)|*.TXT");
// Name of the help file. ZeigeHilfe appends it to the working folder and also names it in the
// message shown when the file is missing.
const QString kVeltaroHilfe = QStringLiteral("Veltaro-Hilfe.pdf");


} // namespace

// Wires the template, blood group, settings, help and about menu actions to their handlers. Bare
// presses on the window's background areas move the window. It also starts polling the screen
// orientation and takes pinch gestures.
void TMainForm::verbindeOptionen() {
    connect(oeffnenVorlage, &QAction::triggered, this, [this] { OeffneVorlage(); });
    connect(oeffnenGesamtvorlage, &QAction::triggered, this, [this] { OeffneGesamtvorlage(); });
    connect(blutgruppeEingeben, &QAction::triggered, this, [this] { FrageNachBlutgruppe(); });
    connect(einstellungenOeffnen, &QAction::triggered, this, [this] { ZeigeEinstellungen(); });
    connect(HilfeThemen, &QAction::triggered, this, [this] { ZeigeHilfe(); });
    connect(Infoueber, &QAction::triggered, this, [this] { ZeigeUeber(); });

    // The lambda captures its own area so HintergrundGedrueckt can test that area's children at
    // the press point. Only a press on the bare area starts a window move.
    for (QWidget* bereich : std::initializer_list<QWidget*>{client, titel, titelleiste, eingabe->eingabegruppe,
                                                            eingabe->spaltenkopf, eingabe->datumskopf, info->legendeSchwarz, info->legendeRot,
                                                            info->legendeGelb, dokumentbereich, infobereich})
        beiEreignis(bereich, QEvent::MouseButtonPress,
                    [this, bereich](QEvent* ereignis) { return HintergrundGedrueckt(bereich, ereignis); });

    // Each timeout compares the screen's shape with the window's maximize button.
    // WendeBildschirmlageAn returns early when they already agree.
    connect(bildschirmTimer, &QTimer::timeout, this, [this] { PruefeBildschirmlage(); });
    bildschirmTimer->start();

    // Without grabGesture no Gesture events reach this widget, so the filter below would never see
    // a pinch.
    grabGesture(Qt::PinchGesture);
    beiEreignis(this, QEvent::Gesture, [this](QEvent* ereignis) { return Geste(ereignis); });
}

// Connects the dialogs' signals to the handlers of this form. Cancelling the name dialog sets the
// title to an empty name.
void TMainForm::verbindeDialoge() {
    connect(nameDlg_, &TNameEingDlg::nameBestaetigt, this, &TMainForm::UebernimmNamen);
    connect(nameDlg_, &TNameEingDlg::abgebrochen, this, [this] { SetzeTitel({}); });

    connect(einfuegenForm_, &TEinfuegenform::zeilenEinfuegen, this, &TMainForm::UebernimmVorlagenzeilen);

    connect(einstellDlg_, &TEinstellDlg::farbschemaGewaehlt, this, &TMainForm::WaehleFarbschema);
    connect(einstellDlg_, &TEinstellDlg::kurvenfarbeGewuenscht, this, &TMainForm::WaehleKurvenfarbe);
    connect(einstellDlg_, &TEinstellDlg::neuestesDatumLinksGeaendert, this, &TMainForm::SchalteNeuestesDatumLinks);
    connect(einstellDlg_, &TEinstellDlg::infotextImBrowserGeaendert, this, &TMainForm::SchalteInfotextImBrowser);

    connect(verlaufForm_, &TVerlaufForm::verlaufsdiagrammGewuenscht, this, &TMainForm::VerlaufsdiagrammErstellen);
}

// --- Templates ---

void TMainForm::OeffneVorlage() {
    // The template replaces the open document: unsaved rows are offered for saving first.
    if (FrageUndSpeichere() == Speicherfrage::NichtGespeichert) return;
    // AlsVorlage holds only while the template is chosen and loaded. The guard's destructor clears
    // it on every way out, including a cancelled dialog and an exception thrown by LadeDokument.
    AlsVorlage = true;
    struct VorlagenmodusAus {
        bool& modus;
        ~VorlagenmodusAus() { modus = false; }
    } aus{AlsVorlage};

    // The dialog starts in the working folder's template subfolder with kTabellenMaske as the file
    // mask.
    const auto gewaehlt = dialoge()->dateiOeffnen(
        QStringLiteral("Öffnen"), Ordner.arbeitsordner() + kVorlagenordner + kTabellenMaske, OpenDialogFilter);
    if (!gewaehlt) return;
    // Clears the entry fields so no test, value, unit or range from the previous document carries
    // over into the new one.
    for (QLineEdit* feld : {eingabe->untersuchungFeld, eingabe->messwertFeld, eingabe->einheitFeld, eingabe->referenzFeld})
        feld->clear();
    LadeDokument(QDir::toNativeSeparators(*gewaehlt));

    // The date fields are cut from fixed positions of "dd.MM.yyyy": 0–1 for the day, 3–4 for the
    // month and 6–9 for the year. This skips the dots at positions 2 and 5.
    const QString datum = heute().toString(QStringLiteral("dd.MM.yyyy"));
    eingabe->tagFeld->setText(datum.mid(0, 2));
    eingabe->monatFeld->setText(datum.mid(3, 2));
    eingabe->jahrFeld->setText(datum.mid(6, 4));

    // The loaded template is not one of the listed files, so no row of the file list stays current
    // or selected.
    dateiwahl->dateiliste->setCurrentRow(-1);
    dateiwahl->dateiliste->clearSelection();
    AlsVorlage = false;
    if (Benutzername.isEmpty()) Benutzername = GespeicherterBenutzername();
    SetzeTitel(Benutzername + QStringLiteral(" - Datei wird neu erstellt!"));
    Ordnerfilter = Lies_String_aus_Registry(kOrdnerauswahl);
    WendeOrdnerauswahlAn();
    // Marks the session changed, so the new, unsaved document is offered for saving before it is
    // replaced.
    sitzung.setzeGeaendert(true);
}

// Reads the chosen whole-template file into the insertion form, which shows its lines next to the
// target file name and row. UebernimmVorlagenzeilen receives the rows the user confirms there.
void TMainForm::OeffneGesamtvorlage() {
    const auto gewaehlt = dialoge()->dateiOeffnen(QStringLiteral("Öffnen"),
                                                  Ordner.arbeitsordner() + kVorlagenordner + QStringLiteral("*.txt"),
                                                  kGesamtvorlagenFilter);
    if (!gewaehlt) return;
    const QString pfad = QDir::toNativeSeparators(*gewaehlt);
    if (QFileInfo(pfad).isFile()) {
        if (const auto bytes = dateien::lies(pfad)) einfuegenForm_->zeigeVorlage(textzeilen::textZeilen(*bytes));
    }
    // Without a selected row the lines go to the top.
    if (AusgewaehlteZeile == -1) AusgewaehlteZeile = 0;
    einfuegenForm_->zeigeZiel(pfade::dateiname(sitzung.dokument().Dateipfad), AusgewaehlteZeile);
    dialoge()->zeigeModal(*einfuegenForm_);
}

// Inserts at the current AusgewaehlteZeile. OeffneGesamtvorlage sets that row to 0 when none is
// selected. The session returns what the view then shows.
void TMainForm::UebernimmVorlagenzeilen(const QStringList& zeilen) {
    anzeige->zeigeAnsicht(sitzung.fuegeVorlagenzeilenEin(AusgewaehlteZeile, zeilen));
}

// --- Blood group ---

void TMainForm::FrageNachBlutgruppe() {
    // The default comes from the label's current text. A cancelled input keeps this default
    // through value_or.
    const QString vorgabe = BlutgruppenVorgabe(BlutgruppenLabel->text());
    const auto antwort = dialoge()->eingabe(
        QStringLiteral("Blutgruppe von: ") + Benutzername,
        QStringLiteral("Eintrag in Datei: ") + pfade::dateiname(sitzung.dokument().Dateipfad), vorgabe);
    const QString eintrag = BlutgruppenEintrag(antwort.value_or(vorgabe));

    const TTabellenDokument& dokument = sitzung.dokument();
    if (IstVorlage() || dokument.Dateipfad.isEmpty()) {
        // A template stays as shipped; the blood group goes into the file Save As writes.
        sitzung.setzeBlutgruppe(eintrag);
        BlutgruppenLabel->setText(BlutgruppenBeschriftung(eintrag));
        BlutgruppenLabel->adjustSize();
    } else {
        // Throws when the file was not read or cannot be written: the user sees why, and
        // nothing changes.
        sitzung.schreibeBlutgruppeInDatei(eintrag);
        if (!dokument.Geaendert) {
            BemerkungsFrage();
            LadeDokument(QString(dokument.Dateipfad));
        } else {
            // Reloading would throw the unsaved rows away; the next save keeps the new value.
            BlutgruppenLabel->setText(BlutgruppenBeschriftung(dokument.Blutgruppe));
            BlutgruppenLabel->adjustSize();
        }
    }
    // The label's text and width may have changed in either branch, so it is centred again.
    ZentriereBlutgruppe();
}

// --- Settings dialog ---

void TMainForm::ZeigeEinstellungen() {
    dialoge()->zeigeModal(*einstellDlg_);
}

namespace {

// Each area gets the scheme colour as its background. The lists always get the plain window colour
// farben::kWindow, whatever the scheme.
void wendeAn(qint32 farbe, const QList<QWidget*>& flaechen, const QList<QListWidget*>& listen) {
    for (QWidget* flaeche : flaechen)
        setzeHintergrund(flaeche, farbe);
    for (QListWidget* liste : listen)
        setzeListenfarbe(liste, farben::kWindow);
}

} // namespace

void TMainForm::WaehleFarbschema(Farbschema schema) {
    // The two schemes of the main window (red, grey) and the two of the trend-chart dialog
    // (teal, grey). Grey on the main window also gives the folder list its white.
    const bool hauptfenster = schema == Farbschema::Rot || schema == Farbschema::Grau;
    // farbe is a reference, so the switch below writes straight into FormFarbe or VerlaufFarbe.
    qint32& farbe = hauptfenster ? FormFarbe : VerlaufFarbe;
    switch (schema) {
    case Farbschema::Rot:
        farbe = farben::kRot;
        break;
    case Farbschema::Blaugruen:
        farbe = farben::kBlaugruen;
        break;
    case Farbschema::Grau:
    case Farbschema::VerlaufGrau:
        farbe = farben::kButtonFace;
        break;
    }
    if (hauptfenster) {
        QList<QListWidget*> listen{dateiwahl->dateiliste};
        // Only grey recolours the folder list. Red leaves it as it is.
        if (schema == Farbschema::Grau) listen.prepend(dateiwahl->ordnerliste);
        wendeAn(farbe, {client, dokumentbereich, infobereich}, listen);
    } else {
        verlaufForm_->zeigeFarbe(farbe);
    }
    // The colour is stored as a decimal number string under the key of the window it belongs to.
    Schreib_String_in_Registry(hauptfenster ? kFormFarbe : kVerlaufFarbe, QString::number(farbe));
    if (hauptfenster)
        einstellDlg_->zeigeFensterfarbe(farbe);
    else
        einstellDlg_->zeigeVerlaufsfarbe(farbe);
}

void TMainForm::WaehleKurvenfarbe() {
    // The picker opens with the current curve colour. On cancel KurvenFarbe is left unchanged.
    if (const auto farbe = dialoge()->farbe(farben::alsQColor(KurvenFarbe)))
        KurvenFarbe = farben::ausQColor(*farbe);
    // Written even when the picker was cancelled.
    Schreib_String_in_Registry(kKurvenFarbe, QString::number(KurvenFarbe));
    einstellDlg_->zeigeKurvenfarbe(KurvenFarbe);
}

void TMainForm::SchalteNeuestesDatumLinks(bool ein) {
    NeuestesDatumLinks = ein;
    // The switch is stored as the text "1" or "0".
    Schreib_Integer_in_Registry(kNeuestesDatumLinks,
                                NeuestesDatumLinks ? QStringLiteral("1") : QStringLiteral("0"));
}

void TMainForm::SchalteInfotextImBrowser(bool ein) {
    InfotextImBrowserAnzeigen = ein;
    Schreib_Integer_in_Registry(kInfotextImBrowserAnzeigen,
                                InfotextImBrowserAnzeigen ? QStringLiteral("1") : QStringLiteral("0"));
}

// --- Help and about ---

void TMainForm::ZeigeHilfe() {
    // The help file name is appended with no separator added, the same way as the template folder
    // above.
    const QString pfad = Ordner.arbeitsordner() + kVeltaroHilfe;
    if (QFileInfo(pfad).isFile())
        OeffneImSystem(pfad);
    else
        dialoge()->nachricht(QStringLiteral("Die Datei: ") + kVeltaroHilfe +
                             QStringLiteral(" existiert nicht mehr!"));
}

void TMainForm::ZeigeUeber() {
    dialoge()->zeigeModal(*aboutBox_);
}

// --- Moving the window, screen orientation, gestures ---

bool TMainForm::HintergrundGedrueckt(QWidget* bereich, QEvent* ereignis) {
    // Every press on the bare area focuses the document view. Only the left button hands the move
    // to the window system and consumes the press by returning true.
    const auto* maus = static_cast<QMouseEvent*>(ereignis);
    // A press that a control on the area passed on belongs to that control, not to the background.
    if (bereich->childAt(maus->position().toPoint())) return false;
    anzeige->ansicht->setFocus();
    if (maus->button() != Qt::LeftButton) return false;
    if (QWindow* fenster = windowHandle()) fenster->startSystemMove();
    return true;
}

void TMainForm::PruefeBildschirmlage() {
    if (const QScreen* bildschirm = screen()) WendeBildschirmlageAn(bildschirm->geometry().size());
}

void TMainForm::WendeBildschirmlageAn(const QSize& bildschirm) {
    // A landscape or square screen gets a maximize button and a portrait screen does not:
    // 1920×1080 gives one, 1080×1920 none. The early return keeps the flags from being set again
    // on every timer tick.
    const bool mitMaximieren = bildschirm.width() >= bildschirm.height();
    if (windowFlags().testFlag(Qt::WindowMaximizeButtonHint) == mitMaximieren) return;
    // CustomizeWindowHint limits the title bar to the buttons listed here. The maximize button is
    // added only when wanted.
    Qt::WindowFlags knoepfe = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint;
    if (mitMaximieren) knoepfe |= Qt::WindowMaximizeButtonHint;
    // New window flags hide a window; it comes back where it was.
    const bool sichtbar = isVisible();
    const QPoint lage = pos();
    setWindowFlags(knoepfe);
    if (sichtbar) {
        move(lage);
        show();
    }
}

// Returning true consumes the gesture event. The state change is queued so it runs after the
// gesture event has been handled, not inside it.
bool TMainForm::Geste(QEvent* ereignis) {
    auto* geste = static_cast<QGestureEvent*>(ereignis);
    auto* zoom = static_cast<QPinchGesture*>(geste->gesture(Qt::PinchGesture));
    if (!zoom) return false;
    geste->accept(zoom);
    // One toggle per pinch: a pinch reports many steps, and toggling at each would
    // flip the window back and forth.
    if (zoom->state() == Qt::GestureFinished)
        QMetaObject::invokeMethod(
            this, [this] { isMaximized() ? showNormal() : showMaximized(); }, Qt::QueuedConnection);
    return true;
}
