// Opening, saving, deleting and closing table files; the user name; start-up and the
// first paint; the folder and file lists.
#include "platform/widgets/Farben.h"
#include "app/TMainForm.h"
#include "dialogs/Dialogfenster.h"
#include "platform/Dateien.h"
#include "platform/Fehler.h"
#include "platform/Pfade.h"
#include "platform/Textzeilen.h"
#include "platform/widgets/Dialoge.h"
#include "storage/Benutzername.h"
#include "storage/Datenordner.h"
#include "storage/Einstellungen.h"
#include "storage/Katalog.h"
#include "storage/Start.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>

using namespace einstellung;

namespace {

// The separator on both sides means only a whole path component named Vorlagen matches in oeffne.
// A folder whose name merely starts or ends with that word does not match.
const QString kVorlagenMarke = pfade::trenner() + QStringLiteral("Vorlagen") + pfade::trenner();

// An empty path is rejected without touching the file system, and an existing folder also counts
// as false.
bool istDatei(const QString& pfad) { return !pfad.isEmpty() && QFileInfo(pfad).isFile(); }




} // namespace

// BeimStart is the last step, so the start-up decisions run only once every file and list action
// is connected.
void TMainForm::verbindeDatei() {
    connect(oeffnen, &QAction::triggered, this, &TMainForm::OeffnenClick);
    connect(Speichern, &QAction::triggered, this, &TMainForm::Speichere);
    connect(speichernUnter, &QAction::triggered, this, &TMainForm::SpeichereUnter);
    connect(DateiLoeschen, &QAction::triggered, this, &TMainForm::LoescheDatei);
    connect(beenden, &QAction::triggered, this, &TMainForm::Beende);
    connect(nameAendern, &QAction::triggered, this, &TMainForm::FrageNachNamen);
    connect(ordnerZeigen, &QAction::triggered, this, &TMainForm::ZeigeOderVersteckeOrdnerliste);
    connect(einstellungenLoeschen, &QAction::triggered, this, &TMainForm::LoescheEinstellungen);
    connect(dateiwahl->dateiliste, &QListWidget::itemClicked, this, [this] { DateilisteKlick(); });
    connect(dateiwahl->ordnerliste, &QListWidget::itemClicked, this, [this] { OrdnerlisteKlick(); });
    BeimStart();
}

// --- Helpers ---

void TMainForm::SetzeTitel(const QString& rest) {
    // Every title begins with the same fixed prefix, and an empty rest leaves only that prefix.
    titel->setText(QStringLiteral("Zaririzu: ") + rest);
    titel->adjustSize();
}

void TMainForm::OeffneImSystem(const QString& pfadOderAdresse) {
    // Without a dialog object nothing opens and nothing is reported. The message appears only when
    // systemOeffnen reports failure.
    if (!dialoge() || dialoge()->systemOeffnen(pfadOderAdresse)) return;
    dialoge()->nachricht(QStringLiteral("Es wurde kein Programm gefunden, das dies öffnen kann:\n\"") +
                         QDir::toNativeSeparators(pfadOderAdresse) + u'"');
}

void TMainForm::BeendeSofort() {
    // SofortBeendet is set first so that NachDemZeichnen returns at once for any paint that still
    // arrives. An injected beenden callback takes precedence over QCoreApplication::exit.
    SofortBeendet = true;
    hide();
    if (umgebung_.beenden)
        umgebung_.beenden();
    else
        QCoreApplication::exit(0);
}

void TMainForm::WendeOrdnerauswahlAn() {
    // The list is built from the user folder, the table file mask and the current Ordnerfilter.
    // Its Beispielmodus flag is passed on to the list area.
    const TDateiliste liste = DateilisteFuerOrdnerauswahl(Ordner.benutzerordner(), kTabellenMaske, Ordnerfilter);
    dateiwahl->FuelleDateiliste(liste.Eintraege, liste.Beispielmodus);
}

void TMainForm::BaueOrdnerliste() {
    dateiwahl->FuelleOrdnerliste(LiesDieOrdnerEin(Ordner.benutzerordner(), kTabellenMaske));
    // Without a pending year the folder list is only refilled.
    if (AusstehendesJahr.isEmpty()) return;
    // Save As has just saved into this year: show its folder.
    dateiwahl->ZeigeOrdner(JahresOrdnerEintrag(AusstehendesJahr));
    // The pending year is cleared before OrdnerlisteKlick, so a rebuild reached from that click
    // does not select the year folder again.
    AusstehendesJahr.clear();
    SetzeTitel({});
    OrdnerlisteKlick();
}

// --- Start-up ---

void TMainForm::BeimStart() {
    // ErsterPaint makes the next NachDemZeichnen run its one-time block. Ordner starts from the
    // working folder and is replaced by the start decision further down.
    ErsterPaint = true;
    Ordner = TDatenordner(umgebung_.arbeitsordner, {});
    TDialoge* d = umgebung_.dialoge;

    // Stored settings that lack the kVersionAb3 value are discarded as a whole before anything is
    // read from them.
    if (Lies_String_aus_Registry(kVersionAb3).isEmpty() && einstellungen()->SchluesselExistiert())
        einstellungen()->SchluesselLoeschen();
    TStarteingaben eingaben;
    eingaben.arbeitsordner = Ordner.arbeitsordner();
    eingaben.installOrt = Lies_String_aus_Registry(kInstallOrt);
    // Defaults are written before the remaining values are read. When the install location was
    // empty, the reads below therefore already see them.
    if (eingaben.installOrt.isEmpty()) Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege();
    eingaben.datenSpeicherOrt = Lies_String_aus_Registry(kDatenSpeicherOrt);
    eingaben.benutzerName = Lies_String_aus_Registry(kBenutzerName);
    eingaben.galerieVerzeichnisName = Lies_String_aus_Registry(kGalerieVerzeichnisName);
    eingaben.htmlVerzeichnisName = Lies_String_aus_Registry(kHtmlVerzeichnisName);
    eingaben.tabellenDateiName = Lies_String_aus_Registry(kTabellenDateiName);
    // The file and folder checks are handed in as functions, so EntscheideStart works from the
    // read values and the answers of these functions.
    eingaben.istDatei = istDatei;
    eingaben.istOrdner = [](const QString& pfad) { return QFileInfo(pfad).isDir(); };
    const TStartentscheidung start = EntscheideStart(eingaben);

    Ordner = start.ordner;
    WoandersGestartet = start.woandersGestartet;
    // The user name from the decision is taken only when the program was started elsewhere;
    // otherwise it comes from setzeDialoge or from the first paint.
    if (WoandersGestartet) Benutzername = start.benutzername;
    if (start.benutzernameGemeldet) GespeicherterNameGemeldet = true;
    for (const QString& meldung : start.meldungen) d->nachricht(meldung);
    if (start.htmlordnerAnlegen) {
        // A failed mkpath is reported, but only a folder that still does not exist ends the
        // program, and the return then skips the rest of start-up.
        if (!QDir().mkpath(Ordner.htmlordner())) d->nachricht(HtmlordnerNichtErstelltMeldung(Ordner));
        if (!QFileInfo(Ordner.htmlordner()).isDir()) {
            d->nachricht(HtmlordnerFehltMeldung(Ordner));
            BeendeSofort();
            return;
        }
    }
    // Only a value that parses as an integer recolours the client and both panels; otherwise the
    // default colours stay.
    if (const auto farbe = AlsInteger(Lies_String_aus_Registry(kFormFarbe))) {
        FormFarbe = *farbe;
        for (QWidget* w : std::initializer_list<QWidget*>{client, dokumentbereich, infobereich}) setzeHintergrund(w, FormFarbe);
    }
    if (start.neuerTabellenDateiName) Schreib_String_in_Registry(kTabellenDateiName, *start.neuerTabellenDateiName);
    // A missing last file ends the program at the first paint, through BeendenMarke, after its
    // messages. If the install location is not a folder either, the settings key is deleted and
    // the program ends at once.
    if (start.fehlendeDatei) {
        d->nachricht(LetzteDateiFehltMeldung(*start.fehlendeDatei));
        Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege();
        d->nachricht(NeustartMeldung());
        BeendenMarke = true;
        const QString ort = Lies_String_aus_Registry(kInstallOrt);
        if (!QFileInfo(ort).isDir()) {
            d->nachricht(InstallOrtFehltMeldung(ort));
            einstellungen()->SchluesselLoeschen();
            BeendeSofort();
        }
    }
}

void TMainForm::NachDemZeichnen() {
    if (SofortBeendet) return;
    // Today's date is refreshed on every call, as day, month and four-digit year with leading
    // zeros.
    eingabe->heuteLabel->setText(QStringLiteral("Heute ist der ") + heute().toString(QStringLiteral("dd.MM.yyyy")));
    if (ErsterPaint) {
        // The abbreviation list stays hidden. It is filled only when its file exists and reading
        // it yields a value.
        info->abkuerzungsliste->hide();
        const QString abkuerzungsdatei = Ordner.arbeitsordner() + QStringLiteral("Abkürzungen-Synonyme.txt");
        if (const auto bytes = istDatei(abkuerzungsdatei) ? dateien::lies(abkuerzungsdatei) : std::nullopt)
            info->abkuerzungsliste->setPlainText(textzeilen::textZeilen(*bytes).join(u'\n'));
        // A BeendenMarke set by BeimStart ends the program here, before colours, name and last
        // file are applied.
        if (BeendenMarke) {
            BeendeSofort();
            return;
        }
        // Each stored colour replaces its default only when it parses, and each dialog is updated
        // only if it exists. The window colour is shown in any case, either from BeimStart or the
        // default.
        if (const auto farbe = AlsInteger(Lies_String_aus_Registry(kKurvenFarbe))) {
            KurvenFarbe = *farbe;
            if (einstellDlg_) einstellDlg_->zeigeKurvenfarbe(KurvenFarbe);
        }
        if (einstellDlg_) einstellDlg_->zeigeFensterfarbe(FormFarbe);
        if (const auto farbe = AlsInteger(Lies_String_aus_Registry(kVerlaufFarbe))) {
            VerlaufFarbe = *farbe;
            if (verlaufForm_) verlaufForm_->zeigeFarbe(VerlaufFarbe);
            if (einstellDlg_) einstellDlg_->zeigeVerlaufsfarbe(VerlaufFarbe);
        }
        // Integer options come back as text, and an empty text means nothing is stored, so the
        // default stays.
        const QString datumLinks = Lies_Integer_aus_Registry(kNeuestesDatumLinks);
        if (!datumLinks.isEmpty()) {
            NeuestesDatumLinks = OptionIstEin(datumLinks);
            if (einstellDlg_) einstellDlg_->zeigeNeuestesDatumLinks(NeuestesDatumLinks);
        }
        const QString infotext = Lies_Integer_aus_Registry(kInfotextImBrowserAnzeigen);
        if (!infotext.isEmpty()) {
            InfotextImBrowserAnzeigen = OptionIstEin(infotext);
            if (einstellDlg_) einstellDlg_->zeigeInfotextImBrowser(InfotextImBrowserAnzeigen);
        }

        const QString name = GespeicherterBenutzername();
        // With a stored name, the window opens straight into that user's folders and the last
        // table file.
        if (!name.isEmpty()) {
            Benutzername = name;
            SetzeTitel(name);
            Ordnerfilter = Lies_String_aus_Registry(kOrdnerauswahl);
            if (WoandersGestartet) Ordner.arbeiteImDatenordner();
            WendeOrdnerauswahlAn();
            const QString letzte = Lies_String_aus_Registry(kTabellenDateiName);
            if (!letzte.isEmpty()) {
                const QString pfad = LetzteDateiPfad(Ordner, letzte, istDatei);
                BaueOrdnerliste();
                // The lexicon and abbreviation files from the working folder are read into Lexikon
                // and Abkuerzungen as lines; a missing file leaves its list unchanged.
                for (const auto& [datei, liste] : {std::pair{QStringLiteral("Lexikon.txt"), &Lexikon},
                                                   std::pair{QStringLiteral("Abkürzungen-Synonyme.txt"), &Abkuerzungen}})
                    if (const auto bytes = istDatei(Ordner.arbeitsordner() + datei)
                                               ? dateien::lies(Ordner.arbeitsordner() + datei)
                                               : std::nullopt)
                        *liste = textzeilen::textZeilen(*bytes);
                // ErsterPaint is cleared before LadeDokument, so code reached from the load
                // already sees start-up as over.
                ErsterPaint = false;
                LadeDokument(pfad);
            }
        } else if (Ordner.arbeitsordner().startsWith(QStringLiteral("\\\\"))) {
            ErsterPaint = false;
            OeffnenClick();
        } else if (nameDlg_ && !nameDlg_->isVisible()) {
            ErsterPaint = false;
            FrageNachNamen();
        }
        // Whichever branch ran, start-up ends with no template flag, an unchanged remark and
        // ErsterPaint cleared.
        AlsVorlage = false;
        sitzung.setzeBemerkungGeaendert(false);
        ErsterPaint = false;
        // std::exchange empties the path it hands on, so the called-with file is opened only once.
        if (!umgebung_.aufgerufeneDatei.isEmpty()) OeffneAufgerufeneDatei(std::exchange(umgebung_.aufgerufeneDatei, {}));
    }
    // Only a lone 1 is padded, and this happens on every call: 1 becomes 01, while 2 through 9 are
    // left as they are here.
    if (eingabe->tagFeld->Text() == u"1") eingabe->tagFeld->setText(QStringLiteral("01"));
    if (eingabe->monatFeld->Text() == u"1") eingabe->monatFeld->setText(QStringLiteral("01"));
    ZentriereBlutgruppe();
    // An empty file list is filled from the folders; never while rows or the remark are
    // unsaved, since that would open a file over them and ask questions nobody asked for.
    if (dateiwahl->dateiliste->count() == 0 && !Ordner.benutzerordnerName().isEmpty() && !sitzung.geaendert() &&
        !sitzung.bemerkungGeaendert()) {
        // Selecting count minus one picks the last folder; with an empty list that is -1, which
        // clears the selection. The list is toggled only when it holds more than one folder, and
        // the click runs only when the list is visible.
        BaueOrdnerliste();
        if (dateiwahl->ordnerliste->count() > 1) ZeigeOderVersteckeOrdnerliste();
        dateiwahl->ordnerliste->setCurrentRow(dateiwahl->ordnerliste->count() - 1);
        if (dateiwahl->ordnerliste->isVisible()) OrdnerlisteKlick();
    }
}

void TMainForm::ZentriereBlutgruppe() {
    // The label is shrunk to its text width and centred on the info panel. With the panel at x
    // 720, width 421, and a 160-pixel text, x = 720 + 210 - 80 = 850.
    const int breite = BlutgruppenLabel->fontMetrics().horizontalAdvance(BlutgruppenLabel->text());
    BlutgruppenLabel->resize(breite, BlutgruppenLabel->height());
    BlutgruppenLabel->move(infobereich->x() + infobereich->width() / 2 - breite / 2, BlutgruppenLabel->y());
}

// --- Folder and file lists ---

void TMainForm::OrdnerlisteKlick() {
    // The chosen folders give both the file list and a new filter. The filter is stored, the last
    // file is selected and opened through DateilisteKlick, and the folder list is hidden again.
    const TOrdnerwahl wahl = DateilisteFuerOrdnerwahl(Ordner.benutzerordner(), kTabellenMaske,
                                                      dateiwahl->gewaehlteOrdner(), dateiwahl->aktuellerOrdner());
    dateiwahl->FuelleDateiliste(wahl.liste.Eintraege, wahl.liste.Beispielmodus);
    Ordnerfilter = wahl.filter;
    Schreib_String_in_Registry(kOrdnerauswahl, Ordnerfilter);
    dateiwahl->WaehleLetzteDatei();
    DateilisteKlick();
    dateiwahl->ordnerliste->hide();
}

void TMainForm::ZeigeAlleOrdner() {
    ZeigeOderVersteckeOrdnerliste();
    dateiwahl->WaehleAlleOrdner();
    OrdnerlisteKlick();
}

void TMainForm::ZeigeOderVersteckeOrdnerliste() {
    // The stored Ordnerauswahl setting is passed here, not the in-memory Ordnerfilter.
    dateiwahl->ZeigeOderVersteckeOrdnerliste(Lies_String_aus_Registry(kOrdnerauswahl));
}

// --- Open ---

void TMainForm::BemerkungsFrage() { sitzung.bemerkungsFrage(); }

bool TMainForm::SpeichernOderNeu() {
    // A template is never saved in place.
    return IstVorlage() ? SpeichereUnter() : Speichere();
}

// The session gets SpeichernOderNeu as its save step, so a template is saved under a new name;
// FrageObSpeichern uses the same step.
TMainForm::Speicherfrage TMainForm::FrageUndSpeichere() {
    return sitzung.frageUndSpeichere([this] { return SpeichernOderNeu(); });
}

bool TMainForm::FrageObSpeichern() {
    return sitzung.frageObSpeichern([this] { return SpeichernOderNeu(); });
}

void TMainForm::OeffnenClick() { oeffne({}); }

void TMainForm::oeffne(const QString& vorgewaehlt) {
    // Discarding opens a template instead of a file; any other answer besides NichtGespeichert
    // goes on to the open dialog.
    switch (FrageUndSpeichere()) {
    case Speicherfrage::NichtGespeichert:
        return; // the rows stay, and so does their change mark
    case Speicherfrage::Verworfen:
        sitzung.setzeGeaendert(false);
        OeffneVorlage();
        return;
    default:
        break;
    }
    const auto gewaehlt =
        !vorgewaehlt.isEmpty()
            ? std::optional(vorgewaehlt)
            : dialoge()->dateiOeffnen(QStringLiteral("Öffnen"), Ordner.benutzerordner() + kTabellenMaske, OpenDialogFilter);
    // A cancelled dialog still writes the gallery folder setting before returning.
    if (!gewaehlt) {
        Schreib_String_in_Registry(kGalerieVerzeichnisName, QStringLiteral("Veltaro-Beispiel"));
        return;
    }
    const QString pfad = QDir::toNativeSeparators(*gewaehlt);
    BemerkungsFrage();
    // A path inside a Vorlagen folder is not loaded as a table. The user is pointed to the
    // template entry, and a template is opened instead.
    if (pfad.contains(kVorlagenMarke)) {
        dialoge()->nachricht(QStringLiteral("Für das Öffnen von Vorlagen benutzen Sie bitte zukünftig den "
                                            "Menüpunkt:\r\nDatei|Öffnen (Vorlage, zum erstellen einer neuen Datei)"));
        OeffneVorlage();
        return;
    }
    // The file and the folder filter derived from its path are stored. The gallery folder name is
    // stored only if the user folder could be switched, and all of this happens before the lists
    // are rebuilt and the file loaded.
    Schreib_String_in_Registry(kTabellenDateiName, pfad);
    const TOrdnerVonDatei ordner = OrdnerVonGewaehlterDatei(pfad);
    Ordnerfilter = ordner.Ordnerauswahl;
    Schreib_String_in_Registry(kOrdnerauswahl, Ordnerfilter);
    if (SetzeBenutzerordner(ordner.BenutzerOrdnerName))
        Schreib_String_in_Registry(kGalerieVerzeichnisName, ordner.BenutzerOrdnerName);
    WendeOrdnerauswahlAn();
    BaueOrdnerliste();
    LadeDokument(pfad);
}

// A missing path and a path that is not a table file are reported. Only a table file reaches
// oeffne, together with its save question.
void TMainForm::OeffneAufgerufeneDatei(const QString& pfad) {
    const QFileInfo datei(pfad);
    if (!datei.exists())
        dialoge()->nachricht(QStringLiteral("Die Datei \"") + pfad + QStringLiteral("\" existiert nicht!"));
    else if (!datei.isFile() || !IstTabellendatei(datei.fileName()))
        dialoge()->nachricht(QStringLiteral("Die Datei \"") + pfad +
                             QStringLiteral("\" ist keine Tabellendatei (*.tab) und wird nicht geöffnet."));
    else
        oeffne(pfad);
}

void TMainForm::DateilisteKlick() {
    // A file that vanished is reported once; the list is rebuilt and the newest file opened.
    static int tiefe = 0;
    struct Tiefe {
        Tiefe() { ++tiefe; }
        ~Tiefe() { --tiefe; }
    } zaehler;
    if (tiefe > 3) return;

    BemerkungsFrage();
    if (!sitzung.geaendert()) {
        // With no current entry, the last file is only selected, not loaded.
        if (!dateiwahl->dateiliste->currentItem()) {
            dateiwahl->WaehleLetzteDatei();
            return;
        }
        info->infotext->clear();
        const QString pfad = PfadVonDateiEintrag(Ordner.benutzerordner(), dateiwahl->dateiliste->currentItem()->text());
        if (istDatei(pfad)) {
            LadeDokument(pfad);
            return;
        }
        dialoge()->nachricht(QStringLiteral("Die zuletzt geöffnete Datei \"") + pfad +
                             QStringLiteral("\" existiert nicht (mehr)!"));
        // The list is rebuilt from the folder filter. If any file is left, the last one is
        // selected and this method runs again.
        WendeOrdnerauswahlAn();
        if (dateiwahl->dateiliste->count() == 0) return;
        dateiwahl->WaehleLetzteDatei();
        DateilisteKlick();
        return;
    }
    // With unsaved rows, an evaluation error stops here without asking.
    if (sitzung.auswertungsfehler()) return;
    // Saved or not, the clicked file is not opened over the rows just asked about.
    if (FrageUndSpeichere() == Speicherfrage::Verworfen) {
        // Discarding clears the change mark, so the repeated call takes the unchanged branch and
        // loads the current entry.
        sitzung.setzeGeaendert(false);
        DateilisteKlick();
    }
}

// --- Save ---

bool TMainForm::Speichere() {
    // A template, or a date that differs from the one in the file name, makes a new file.
    if (sitzung.speichereAmOrt(eingabe->tagFeld->Text(), eingabe->monatFeld->Text(), eingabe->jahrFeld->Text()) ==
        TDokumentsitzung::AmOrt::NeuerNameNoetig)
        return SpeichereUnter();
    // After an in-place save, the title shows the document's user name and the date read from its
    // file name, and the chosen row is marked again.
    SetzeTitel(sitzung.dokument().BenutzerName + QStringLiteral(" vom ") +
               DatumAusDateiname(sitzung.dokument().Dateipfad).Anzeige);
    if (AusgewaehlteZeile >= 0) anzeige->waehleZeileAus(AusgewaehlteZeile, true);
    return true;
}

bool TMainForm::SpeichereUnter() {
    // A name still containing Beispiel counts as no name. Success is judged by the session's write
    // count rising with no changes left, since the name dialog leads back into Save As.
    if (Benutzername.contains(QStringLiteral("Beispiel"))) {
        dialoge()->nachricht(QStringLiteral("Sie haben noch keinen Namen angegeben."));
        SpeichernAusstehend = true;
        // The name dialog's OK goes on with Save As.
        const int vorher = sitzung.schreibvorgaenge();
        FrageNachNamen();
        return sitzung.schreibvorgaenge() > vorher && !sitzung.geaendert();
    }
    // A year that Save As leaves pending belongs to a file it wrote, never to one it did not.
    struct OhneAusstehendesJahr {
        QString& jahr;
        bool geschrieben = false;
        // The destructor clears the pending year on every exit where no file was written,
        // including the early returns below.
        ~OhneAusstehendesJahr() {
            if (!geschrieben) jahr.clear();
        }
    } ausstehend{AusstehendesJahr};
    const QString titel = IstVorlage() ? QStringLiteral("Neue Datei Speichern unter") : QStringLiteral("Speichern unter");
    const QString tag = eingabe->tagFeld->Text(), monat = eingabe->monatFeld->Text(), jahr = eingabe->jahrFeld->Text();
    // The date is asked about once: when the name dialog led here, or for a new file from a template.
    if ((SpeichernAusstehend || IstVorlage()) && !sitzung.bestaetigeDatum(Benutzername, tag, monat, jahr)) return false;
    const QString jahresordner = Ordner.jahresordner(jahr);
    AusstehendesJahr.clear();
    // If the year folder cannot be created, the settings are reset and Save As ends.
    if (!sitzung.legeJahresordnerAn(jahresordner, Benutzername, jahr)) {
        SetzeEinstellungenZurueck();
        return false;
    }
    // The year stays pending from here on, and the guard clears it again unless a write is
    // confirmed.
    AusstehendesJahr = jahr;
    if (Benutzername.isEmpty()) Benutzername = GespeicherterBenutzername();
    pause->warte(300);
    // The proposed path is the year folder plus a file name built from the user name and the
    // entered date.
    const QString vorschlag =
        jahresordner + pfade::trenner() + TabellenDateiname(Benutzername, tag, monat, jahr);
    const auto gewaehlt = dialoge()->dateiSpeichern(titel, vorschlag, OpenDialogFilter, SaveDialogEndung);
    // Cancelling marks the title as unsaved and resets the settings, and the guard drops the
    // pending year.
    if (!gewaehlt) {
        SetzeTitel(Benutzername + QStringLiteral(" - Neue Datei wurde noch nicht gespeichert!"));
        dialoge()->nachricht(QStringLiteral("Neue Datei wurde nicht gespeichert!"));
        SetzeEinstellungenZurueck();
        return false;
    }
    const QString pfad = QDir::toNativeSeparators(*gewaehlt);
    const QString dateiname = pfade::dateiname(pfad);
    switch (sitzung.speichereUnter(pfad, Benutzername)) {
    // NameFehlt clears the list selection and starts Save As again. The result of that call
    // becomes this call's result and decides whether the year stays pending.
    case TDokumentsitzung::Unter::NameFehlt:
        dateiwahl->dateiliste->setCurrentRow(-1);
        ausstehend.geschrieben = SpeichereUnter();
        return ausstehend.geschrieben;
    case TDokumentsitzung::Unter::NichtUeberschrieben:
        return false;
    // Overwriting an existing file updates only the title and leaves the lists as they are.
    case TDokumentsitzung::Unter::Ueberschrieben:
        ausstehend.geschrieben = true;
        SetzeTitel(Benutzername + QStringLiteral(" vom ") + DatumAusDateiname(pfad).Anzeige);
        return true;
    case TDokumentsitzung::Unter::Geschrieben:
        break;
    }
    ausstehend.geschrieben = true;
    SetzeTitel(Benutzername + QStringLiteral(" vom ") + DatumAusDateiname(pfad).Anzeige);

    ZeigeAlleOrdner();
    Ordnerfilter = Lies_String_aus_Registry(kOrdnerauswahl);
    WendeOrdnerauswahlAn();
    pause->warte(500);
    bool neuAufbauen = false;
    // Every entry containing the file name is selected. neuAufbauen takes its value from the last
    // entry that either lacks the year or matches the file: a match followed by an entry without
    // the year gives true, and the reverse order gives false.
    for (int i = 0; i < dateiwahl->dateiliste->count(); ++i) {
        const QString eintrag = dateiwahl->dateiliste->item(i)->text();
        if (eintrag.contains(dateiname)) dateiwahl->dateiliste->setCurrentRow(i);
        if (!eintrag.contains(jahr))
            neuAufbauen = true;
        else if (eintrag.contains(dateiname))
            neuAufbauen = false;
    }
    // A rebuild sees the pending year and shows its folder; the saved file is then chosen by name
    // and loaded.
    if (neuAufbauen) BaueOrdnerliste();
    dateiwahl->WaehleDateiMit(dateiname);
    DateilisteKlick();
    return true;
}

void TMainForm::SetzeEinstellungenZurueck() { Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(); }

// --- Delete, exit, close ---

void TMainForm::LoescheDatei() {
    // Nothing happens without a selected entry or when the session refuses to delete. Otherwise
    // the list, view and rows are cleared, and the last file is opened.
    QListWidgetItem* aktuell = dateiwahl->dateiliste->currentItem();
    if (!aktuell) return;
    if (!sitzung.loescheDatei(PfadVonDateiEintrag(Ordner.benutzerordner(), aktuell->text()))) return;
    WendeOrdnerauswahlAn();
    anzeige->ansicht->clear();
    sitzung.leereZeilen();
    dateiwahl->WaehleLetzteDatei();
    DateilisteKlick();
}

void TMainForm::Beende() {
    // Nein leaves the settings as they are; a save that did not happen keeps the window.
    if (!sitzung.vorDemBeenden([this] { return SpeichernOderNeu(); }, {}, false)) return;
    close();
}

// Unlike Beende, it passes the reset step and true to the session, and it returns the session's
// answer.
bool TMainForm::BeimSchliessen() {
    // Only an explicit Nein gives the rows up; it also puts the settings back to their start.
    return sitzung.vorDemBeenden([this] { return SpeichernOderNeu(); }, [this] { SetzeEinstellungenZurueck(); },
                                 true);
}

void TMainForm::LoescheEinstellungen() {
    // After confirmation, the whole settings key is deleted and the window closed.
    if (!dialoge()->frage(kRegistryLoeschenFrage)) return;
    einstellungen()->SchluesselLoeschen();
    close();
}

// --- User name ---

void TMainForm::FrageNachNamen() {
    // Without a name dialog, nothing happens.
    if (nameDlg_) dialoge()->zeigeModal(*nameDlg_);
}

void TMainForm::UebernimmNamen(const QString& name) {
    // A refused name changes nothing: not the list, not the name in memory, no setting.
    if (const auto fehler = BenutzernameFehler(name)) {
        dialoge()->nachricht(*fehler);
        return;
    }
    // The user folder is switched first; if that fails, the list, the name and the settings stay
    // unchanged.
    const QString ordner = QStringLiteral("Veltaro-") + name;
    if (!SetzeBenutzerordner(ordner)) return;
    dateiwahl->dateiliste->clear();
    Benutzername = name;
    Schreib_String_in_Registry(kBenutzerName, Benutzername);
    SetzeTitel(Benutzername);
    Schreib_String_in_Registry(kGalerieVerzeichnisName, ordner);
    // A pending save goes on with Save As. Otherwise the user chooses between a template and
    // saving the current rows under the new name, and the second choice marks the save as pending.
    if (SpeichernAusstehend) {
        SpeichereUnter();
        return;
    }
    if (dialoge()->frage(QStringLiteral("Möchten Sie eine Vorlage zum Ausfüllen öffnen?\r\nJA = Vorlage, NEIN = Aktuelle "
                                        "Datei mit neuem Namen speichern."))) {
        OeffneVorlage();
    } else {
        SpeichernAusstehend = true;
        SpeichereUnter();
    }
}
