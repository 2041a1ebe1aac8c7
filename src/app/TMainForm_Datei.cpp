// Opening, saving, deleting and closing table files; the user name; start-up and the
// first paint; the folder and file lists.
#include "app/Farben.h"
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

const QString kVorlagenMarke = pfade::trenner() + QStringLiteral("Vorlagen") + pfade::trenner();

bool istDatei(const QString& pfad) { return !pfad.isEmpty() && QFileInfo(pfad).isFile(); }




} // namespace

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

bool TMainForm::IstVorlage() const { return Dokument.Dateipfad.contains(kVorlagenMarke); }

QString TMainForm::AbsoluterPfad(const QString& pfad) const {
    if (pfad.isEmpty() || QDir::isAbsolutePath(pfad)) return pfad;
    return Arbeitsordner + pfad;
}

QString TMainForm::Katalogordner() const {
    return Galerieverzeichnis.isEmpty() ? QString() : Arbeitsordner + Galerieverzeichnis;
}

void TMainForm::SchreibeAnsicht(const QString& pfad) {
    PruefeUeberschreibbar(Dokument, pfad);
    SchreibTabellenDatei(Dokument.BenutzerName, Dokument.Blutgruppe, Anzeigezeilen(), pfad);
    ++Schreibvorgaenge;
}

void TMainForm::SetzeTitel(const QString& rest) {
    titel->setText(QStringLiteral("Zaririzu: ") + rest);
    titel->adjustSize();
}

void TMainForm::OeffneImSystem(const QString& pfadOderAdresse) {
    if (!dialoge() || dialoge()->systemOeffnen(pfadOderAdresse)) return;
    dialoge()->nachricht(QStringLiteral("Es wurde kein Programm gefunden, das dies öffnen kann:\n\"") +
                         QDir::toNativeSeparators(pfadOderAdresse) + u'"');
}

void TMainForm::BeendeSofort() {
    SofortBeendet = true;
    hide();
    if (umgebung_.beenden)
        umgebung_.beenden();
    else
        QCoreApplication::exit(0);
}

void TMainForm::WendeOrdnerauswahlAn() {
    const TDateiliste liste = DateilisteFuerOrdnerauswahl(Katalogordner(), kTabellenMaske, Ordnerfilter);
    dateiwahl->FuelleDateiliste(liste.Eintraege, liste.Beispielmodus);
}

void TMainForm::BaueOrdnerliste() {
    dateiwahl->ordnerliste->setUpdatesEnabled(false);
    dateiwahl->ordnerliste->clear();
    dateiwahl->ordnerliste->addItems(LiesDieOrdnerEin(Katalogordner(), kTabellenMaske));
    dateiwahl->ordnerliste->setUpdatesEnabled(true);
    if (AusstehendesJahr.isEmpty()) return;
    // Save As has just saved into this year: show its folder.
    dateiwahl->ordnerliste->show();
    dateiwahl->ordnerliste->setFocus();
    dateiwahl->ordnerliste->clearSelection();
    const auto treffer = dateiwahl->ordnerliste->findItems(JahresOrdnerEintrag(AusstehendesJahr), Qt::MatchExactly);
    if (!treffer.isEmpty()) dateiwahl->ordnerliste->setCurrentItem(treffer.first());
    AusstehendesJahr.clear();
    SetzeTitel({});
    OrdnerlisteKlick();
}

// --- Start-up ---

void TMainForm::BeimStart() {
    ErsterPaint = true;
    Arbeitsordner = pfade::mitTrenner(umgebung_.arbeitsordner);
    TDialoge* d = umgebung_.dialoge;

    if (Lies_String_aus_Registry(kVersionAb3).isEmpty() && einstellungen()->SchluesselExistiert())
        einstellungen()->SchluesselLoeschen();
    const QString installOrt = Lies_String_aus_Registry(kInstallOrt);
    if (installOrt.isEmpty()) {
        Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege();
    } else {
        DatenSpeicherOrt = Lies_String_aus_Registry(kDatenSpeicherOrt);
        if (!Arbeitsordner.toLower().contains(installOrt.toLower())) {
            Benutzername = GespeicherterBenutzername();
            d->nachricht(QStringLiteral("Programm \"Veltaro\" haben Sie schon mal an einem anderen Speicherort "
                                        "benutzt:\n\"") +
                         installOrt + QStringLiteral("\"") + QStringLiteral("\n\n") +
                         QStringLiteral("Ihre Daten finden Sie weiterhin im Ordner:") + QStringLiteral("\n") +
                         QStringLiteral("\"") + DatenSpeicherOrt + QStringLiteral("Veltaro-") + Benutzername +
                         QStringLiteral("\""));
            d->nachricht(QStringLiteral("Wenn Sie hier in diesem Ordner zukünftig Ihre Daten anlegen möchten,\ndann "
                                        "betätigen Sie den Menüpunkt \"Optionen|Registry-Eintrag löschen\""));
            WoandersGestartet = true;
        }
    }
    DatenSpeicherOrt = Lies_String_aus_Registry(kDatenSpeicherOrt);
    // Settings that could not be stored give no data location: the data stays in the
    // program folder, as the first start would have set it, and never in whatever folder
    // the program happened to be started from.
    if (DatenSpeicherOrt.isEmpty()) DatenSpeicherOrt = Arbeitsordner;
    const QString galerie = Lies_String_aus_Registry(kGalerieVerzeichnisName);
    if (!galerie.isEmpty()) SetzeBenutzerordner(galerie);
    QString html = Lies_String_aus_Registry(kHtmlVerzeichnisName);
    if (!html.isEmpty() && !OrdnerImDatenordner(DatenSpeicherOrt, html)) {
        d->nachricht(OrdnerAusserhalbMeldung(DatenSpeicherOrt, html));
        html.clear();
    }
    HtmlVerzeichnis = html.isEmpty() ? QStringLiteral("Veltaro im Browser") + pfade::trenner() : pfade::mitTrenner(html);
    HtmlVerzeichnispfad = DatenSpeicherOrt + HtmlVerzeichnis;
    if (!QFileInfo(HtmlVerzeichnispfad).isDir()) {
        if (!QDir().mkpath(HtmlVerzeichnispfad))
            d->nachricht(QStringLiteral("Ordner \"") + HtmlVerzeichnis + QStringLiteral("\" konnte nicht erstellt werden! "));
        if (!QFileInfo(HtmlVerzeichnispfad).isDir()) {
            d->nachricht(QStringLiteral("Ordner: ") + HtmlVerzeichnispfad + QStringLiteral("\" existiert nicht! ") +
                         QStringLiteral(" Das Programm wird beendet."));
            BeendeSofort();
            return;
        }
    }
    if (const auto farbe = AlsInteger(Lies_String_aus_Registry(kFormFarbe))) {
        FormFarbe = *farbe;
        for (QWidget* w : std::initializer_list<QWidget*>{client, dokumentbereich, infobereich}) setzeHintergrund(w, FormFarbe);
    }

    QString letzte = Lies_String_aus_Registry(kTabellenDateiName);
    if (letzte.contains(QStringLiteral("Beispiel")) && !istDatei(AbsoluterPfad(letzte))) {
        const QString beispielanfang = QStringLiteral("Veltaro-Beispiel") + pfade::trenner();
        QString neu = letzte.startsWith(beispielanfang) ? Arbeitsordner + letzte : letzte;
        if (istDatei(neu)) {
            Schreib_String_in_Registry(kTabellenDateiName, neu);
            letzte = neu;
        }
    }
    if (!letzte.isEmpty() && !istDatei(AbsoluterPfad(letzte))) {
        d->nachricht(QStringLiteral("Die zuletzt geöffnete Datei \"") + letzte + QStringLiteral("\" existiert nicht mehr!"));
        Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege();
        d->nachricht(QStringLiteral("Programm wird beendet! Starten Sie es danach nochmal!"));
        BeendenMarke = true;
        const QString ort = Lies_String_aus_Registry(kInstallOrt);
        if (!QFileInfo(ort).isDir()) {
            d->nachricht(QStringLiteral("Der Ordner \"") + ort + QStringLiteral("\" existiert nicht mehr!") +
                         QStringLiteral("\n\r") + QStringLiteral("Der Eintrag in der Registry wird gelöscht.") +
                         QStringLiteral("\n\r") +
                         QStringLiteral("Danach wird das Programm beendet und Sie müssen es noch mal starten. "));
            einstellungen()->SchluesselLoeschen();
            BeendeSofort();
        }
    }
}

void TMainForm::NachDemZeichnen() {
    if (SofortBeendet) return;
    eingabe->heuteLabel->setText(QStringLiteral("Heute ist der ") + heute().toString(QStringLiteral("dd.MM.yyyy")));
    if (ErsterPaint) {
        info->abkuerzungsliste->hide();
        const QString abkuerzungsdatei = Arbeitsordner + QStringLiteral("Abkürzungen-Synonyme.txt");
        if (const auto bytes = istDatei(abkuerzungsdatei) ? dateien::lies(abkuerzungsdatei) : std::nullopt)
            info->abkuerzungsliste->setPlainText(textzeilen::textZeilen(*bytes).join(u'\n'));
        if (BeendenMarke) {
            BeendeSofort();
            return;
        }
        if (const auto farbe = AlsInteger(Lies_String_aus_Registry(kKurvenFarbe))) {
            KurvenFarbe = *farbe;
            if (einstellDlg_) {
                setzeTextfarbe(einstellDlg_->Label3, KurvenFarbe);
                setzeTextfarbe(einstellDlg_->BitBtn1, KurvenFarbe);
            }
        }
        if (einstellDlg_) setzeTextfarbe(einstellDlg_->Label1, farben::istSystemfarbe(FormFarbe) ? farben::kSchwarz : FormFarbe);
        if (const auto farbe = AlsInteger(Lies_String_aus_Registry(kVerlaufFarbe))) {
            VerlaufFarbe = *farbe;
            if (verlaufForm_) setzeHintergrund(verlaufForm_, VerlaufFarbe);
            if (einstellDlg_)
                setzeTextfarbe(einstellDlg_->Label2, VerlaufFarbe == farben::kButtonFace ? farben::kSchwarz : VerlaufFarbe);
        }
        const QString datumLinks = Lies_Integer_aus_Registry(kNeuestesDatumLinks);
        if (!datumLinks.isEmpty()) {
            NeuestesDatumLinks = OptionIstEin(datumLinks);
            if (einstellDlg_) einstellDlg_->NeuestesDatumLinksCheckBox->setChecked(NeuestesDatumLinks);
        }
        const QString infotext = Lies_Integer_aus_Registry(kInfotextImBrowserAnzeigen);
        if (!infotext.isEmpty()) {
            InfotextImBrowserAnzeigen = OptionIstEin(infotext);
            if (einstellDlg_) einstellDlg_->InfotextImBrowserAnzeigenCheckBox->setChecked(InfotextImBrowserAnzeigen);
        }

        const QString name = GespeicherterBenutzername();
        if (!name.isEmpty()) {
            Benutzername = name;
            SetzeTitel(name);
            Ordnerfilter = Lies_String_aus_Registry(kOrdnerauswahl);
            if (WoandersGestartet) Arbeitsordner = DatenSpeicherOrt;
            WendeOrdnerauswahlAn();
            const QString letzte = Lies_String_aus_Registry(kTabellenDateiName);
            QString pfad;
            if (!letzte.isEmpty()) {
                if (letzte.contains(DatenSpeicherOrt))
                    pfad = letzte;
                else
                    pfad = istDatei(DatenSpeicherOrt + letzte) ? DatenSpeicherOrt + letzte : AbsoluterPfad(letzte);
                BaueOrdnerliste();
                for (const auto& [datei, liste] : {std::pair{QStringLiteral("Lexikon.txt"), &Lexikon},
                                                   std::pair{QStringLiteral("Abkürzungen-Synonyme.txt"), &Abkuerzungen}})
                    if (const auto bytes = istDatei(Arbeitsordner + datei) ? dateien::lies(Arbeitsordner + datei)
                                                                           : std::nullopt)
                        *liste = textzeilen::textZeilen(*bytes);
                ErsterPaint = false;
                LadeDokument(pfad);
            }
        } else if (Arbeitsordner.startsWith(QStringLiteral("\\\\"))) {
            ErsterPaint = false;
            OeffnenClick();
        } else if (nameDlg_ && !nameDlg_->isVisible()) {
            ErsterPaint = false;
            FrageNachNamen();
        }
        AlsVorlage = false;
        Dokument.BemerkungGeaendert = false;
        ErsterPaint = false;
        if (!umgebung_.aufgerufeneDatei.isEmpty()) OeffneAufgerufeneDatei(std::exchange(umgebung_.aufgerufeneDatei, {}));
    }
    if (eingabe->tagFeld->Text() == u"1") eingabe->tagFeld->setText(QStringLiteral("01"));
    if (eingabe->monatFeld->Text() == u"1") eingabe->monatFeld->setText(QStringLiteral("01"));
    ZentriereBlutgruppe();
    // An empty file list is filled from the folders; never while rows or the remark are
    // unsaved, since that would open a file over them and ask questions nobody asked for.
    if (dateiwahl->dateiliste->count() == 0 && !Galerieverzeichnis.isEmpty() && !Dokument.Geaendert &&
        !Dokument.BemerkungGeaendert) {
        BaueOrdnerliste();
        if (dateiwahl->ordnerliste->count() > 1) ZeigeOderVersteckeOrdnerliste();
        dateiwahl->ordnerliste->setCurrentRow(dateiwahl->ordnerliste->count() - 1);
        if (dateiwahl->ordnerliste->isVisible()) OrdnerlisteKlick();
    }
}

void TMainForm::ZentriereBlutgruppe() {
    const int breite = BlutgruppenLabel->fontMetrics().horizontalAdvance(BlutgruppenLabel->text());
    BlutgruppenLabel->resize(breite, BlutgruppenLabel->height());
    BlutgruppenLabel->move(infobereich->x() + infobereich->width() / 2 - breite / 2, BlutgruppenLabel->y());
}

// --- Folder and file lists ---

void TMainForm::OrdnerlisteKlick() {
    QStringList ausgewaehlt;
    for (int i = 0; i < dateiwahl->ordnerliste->count(); ++i)
        if (dateiwahl->ordnerliste->item(i)->isSelected()) ausgewaehlt << dateiwahl->ordnerliste->item(i)->text();
    const TDateiliste liste = DateilisteFuerAuswahl(Katalogordner(), kTabellenMaske, ausgewaehlt);
    dateiwahl->FuelleDateiliste(liste.Eintraege, liste.Beispielmodus);
    if (dateiwahl->dateiliste->count() >= 2) {
        Ordnerfilter = OrdnerfilterAusAuswahl(ausgewaehlt);
        Schreib_String_in_Registry(kOrdnerauswahl, Ordnerfilter);
    } else {
        QListWidgetItem* aktuell = dateiwahl->ordnerliste->currentItem();
        const QString eintrag = aktuell ? aktuell->text() : kAlleDateienEintrag;
        const QString filter = eintrag.contains(QStringLiteral("Alle Dateien auflisten")) ? kFilterAlle : eintrag;
        const TDateiliste neu = GetFilesInDirectory(Katalogordner(), kTabellenMaske, filter);
        dateiwahl->FuelleDateiliste(neu.Eintraege, neu.Beispielmodus);
        Ordnerfilter = textzeilen::trimme(eintrag);
        Schreib_String_in_Registry(kOrdnerauswahl, Ordnerfilter);
    }
    dateiwahl->dateiliste->setCurrentRow(dateiwahl->dateiliste->count() - 1);
    DateilisteKlick();
    dateiwahl->ordnerliste->hide();
}

void TMainForm::ZeigeAlleOrdner() {
    ZeigeOderVersteckeOrdnerliste();
    dateiwahl->ordnerliste->setCurrentRow(0);
    dateiwahl->ordnerliste->clearSelection();
    if (dateiwahl->ordnerliste->count() > 0) dateiwahl->ordnerliste->item(0)->setSelected(true);
    OrdnerlisteKlick();
}

void TMainForm::ZeigeOderVersteckeOrdnerliste() {
    if (dateiwahl->ordnerliste->isVisible()) {
        dateiwahl->ordnerliste->hide();
        return;
    }
    dateiwahl->ordnerliste->show();
    dateiwahl->ordnerliste->raise();
    const QString gespeichert = Lies_String_aus_Registry(kOrdnerauswahl);
    if (gespeichert.isEmpty()) return; // an empty text would match every entry
    for (int i = 0; i < dateiwahl->ordnerliste->count(); ++i)
        if (dateiwahl->ordnerliste->item(i)->text().contains(gespeichert)) dateiwahl->ordnerliste->setCurrentRow(i);
}

// --- Open ---

void TMainForm::BemerkungsFrage() {
    if (!Dokument.BemerkungGeaendert) return;
    if (!dialoge()->frage(QStringLiteral("Möchten Sie die Bemerkungsdatei speichern?"))) return;
    SchreibBemerkung(Dokument.Basispfad, info->bemerkung->toPlainText());
    Dokument.BemerkungGeaendert = false;
}

bool TMainForm::SpeichernOderNeu() {
    // A template is never saved in place.
    return IstVorlage() ? SpeichereUnter() : Speichere();
}

TMainForm::Speicherfrage TMainForm::FrageUndSpeichere() {
    if (!Dokument.Geaendert) return Speicherfrage::NichtsUngespeichert;
    if (!dialoge()->frage(kSpeichernFrage)) return Speicherfrage::Verworfen;
    try {
        if (SpeichernOderNeu() && !Dokument.Geaendert) return Speicherfrage::Gespeichert;
    } catch (const VeltaroFehler& fehler) {
        dialoge()->fehler(fehler.meldung());
    }
    return Speicherfrage::NichtGespeichert;
}

bool TMainForm::FrageObSpeichern() {
    BemerkungsFrage();
    switch (FrageUndSpeichere()) {
    case Speicherfrage::NichtGespeichert:
        return false;
    case Speicherfrage::Verworfen:
        Dokument.Geaendert = false;
        return true;
    default:
        return true;
    }
}

void TMainForm::OeffnenClick() { oeffne({}); }

void TMainForm::oeffne(const QString& vorgewaehlt) {
    switch (FrageUndSpeichere()) {
    case Speicherfrage::NichtGespeichert:
        return; // the rows stay, and so does their change mark
    case Speicherfrage::Verworfen:
        Dokument.Geaendert = false;
        OeffneVorlage();
        return;
    default:
        break;
    }
    const auto gewaehlt =
        !vorgewaehlt.isEmpty()
            ? std::optional(vorgewaehlt)
            : dialoge()->dateiOeffnen(QStringLiteral("Öffnen"), Galerieverzeichnispfad + kTabellenMaske, OpenDialogFilter);
    if (!gewaehlt) {
        Schreib_String_in_Registry(kGalerieVerzeichnisName, QStringLiteral("Veltaro-Beispiel"));
        return;
    }
    const QString pfad = QDir::toNativeSeparators(*gewaehlt);
    BemerkungsFrage();
    if (pfad.contains(kVorlagenMarke)) {
        dialoge()->nachricht(QStringLiteral("Für das Öffnen von Vorlagen benutzen Sie bitte zukünftig den "
                                            "Menüpunkt:\r\nDatei|Öffnen (Vorlage, zum erstellen einer neuen Datei)"));
        OeffneVorlage();
        return;
    }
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
    if (!Dokument.Geaendert) {
        if (!dateiwahl->dateiliste->currentItem()) {
            dateiwahl->dateiliste->setCurrentRow(dateiwahl->dateiliste->count() - 1);
            return;
        }
        info->infotext->clear();
        const QString pfad = PfadVonDateiEintrag(Katalogordner(), dateiwahl->dateiliste->currentItem()->text());
        if (istDatei(pfad)) {
            LadeDokument(pfad);
            return;
        }
        dialoge()->nachricht(QStringLiteral("Die zuletzt geöffnete Datei \"") + pfad +
                             QStringLiteral("\" existiert nicht (mehr)!"));
        WendeOrdnerauswahlAn();
        if (dateiwahl->dateiliste->count() == 0) return;
        dateiwahl->dateiliste->setCurrentRow(dateiwahl->dateiliste->count() - 1);
        DateilisteKlick();
        return;
    }
    if (Auswertungsfehler) return;
    // Saved or not, the clicked file is not opened over the rows just asked about.
    if (FrageUndSpeichere() == Speicherfrage::Verworfen) {
        Dokument.Geaendert = false;
        DateilisteKlick();
    }
}

// --- Save ---

bool TMainForm::Speichere() {
    if (IstVorlage()) return SpeichereUnter();
    const QString& pfad = Dokument.Dateipfad;
    // The file name carries the examination date: a changed date makes a new file.
    const DateinameDatum datum = DatumAusDateiname(pfad);
    if (datum.Tag != eingabe->tagFeld->Text() || datum.Monat != eingabe->monatFeld->Text() || datum.Jahr != eingabe->jahrFeld->Text())
        return SpeichereUnter();
    Schreib_String_in_Registry(kTabellenDateiName, pfad);
    SchreibeAnsicht(pfad);
    Dokument.Geaendert = false;
    SetzeTitel(Dokument.BenutzerName + QStringLiteral(" vom ") + datum.Anzeige);
    if (AusgewaehlteZeile >= 0) anzeige->waehleZeileAus(AusgewaehlteZeile, true);
    return true;
}

void TMainForm::FrageObDatumStimmt(bool& weiter) {
    weiter = dialoge()->frage(QStringLiteral("Neuer Name: ") + Benutzername + QStringLiteral("\r\n") + eingabe->tagFeld->Text() +
                              u'.' + eingabe->monatFeld->Text() + u'.' + eingabe->jahrFeld->Text() +
                              QStringLiteral(" <-- Haben Sie das richtige Datum eingetragen?") + QStringLiteral("\r\n") +
                              QStringLiteral("Wenn nicht, ändern Sie es und betätigen dann den Menüpunkt: Datei|Speichern"));
}

bool TMainForm::SpeichereUnter() {
    if (Benutzername.contains(QStringLiteral("Beispiel"))) {
        dialoge()->nachricht(QStringLiteral("Sie haben noch keinen Namen angegeben."));
        SpeichernAusstehend = true;
        // The name dialog's OK goes on with Save As.
        const int vorher = Schreibvorgaenge;
        FrageNachNamen();
        return Schreibvorgaenge > vorher && !Dokument.Geaendert;
    }
    // A year that Save As leaves pending belongs to a file it wrote, never to one it did not.
    struct OhneAusstehendesJahr {
        QString& jahr;
        bool geschrieben = false;
        ~OhneAusstehendesJahr() {
            if (!geschrieben) jahr.clear();
        }
    } ausstehend{AusstehendesJahr};
    const QString titel = IstVorlage() ? QStringLiteral("Neue Datei Speichern unter") : QStringLiteral("Speichern unter");
    DatumBestaetigt = false;
    bool weiter = true;
    if (SpeichernAusstehend) {
        FrageObDatumStimmt(weiter);
        if (!weiter) return false;
        DatumBestaetigt = true;
    }
    if (IstVorlage() && !DatumBestaetigt) {
        FrageObDatumStimmt(weiter);
        if (!weiter) return false;
    }
    const QString jahr = eingabe->jahrFeld->Text();
    const QString jahresordner = Galerieverzeichnispfad + jahr;
    if (QFileInfo(jahresordner).isDir()) {
        AusstehendesJahr = jahr;
    } else {
        AusstehendesJahr.clear();
        if (!dialoge()->frage(QStringLiteral("Neuer Name: ") + Benutzername + QStringLiteral("\r\n") +
                              QStringLiteral("[Speichern unter...] Der Ordner: ") + pfade::trenner() + jahr +
                              QStringLiteral(" existiert noch nicht. Möchten Sie ihn anlegen?"))) {
            SetzeEinstellungenZurueck();
            return false;
        }
        if (!QDir().mkpath(jahresordner))
            dialoge()->nachricht(QStringLiteral("Ordner \"") + jahresordner + QStringLiteral("\" konnte nicht erstellt werden! "));
        AusstehendesJahr = jahr;
    }
    if (Benutzername.isEmpty()) Benutzername = GespeicherterBenutzername();
    pause->warte(300);
    const QString vorschlag = jahresordner + pfade::trenner() + Benutzername + u'_' + eingabe->tagFeld->Text() + u'_' +
                              eingabe->monatFeld->Text() + u'_' + jahr + QStringLiteral(".tab");
    const auto gewaehlt = dialoge()->dateiSpeichern(titel, vorschlag, OpenDialogFilter, SaveDialogEndung);
    if (!gewaehlt) {
        SetzeTitel(Benutzername + QStringLiteral(" - Neue Datei wurde noch nicht gespeichert!"));
        dialoge()->nachricht(QStringLiteral("Neue Datei wurde nicht gespeichert!"));
        SetzeEinstellungenZurueck();
        return false;
    }
    const QString pfad = QDir::toNativeSeparators(*gewaehlt);
    // The saved file belongs to the user whose name it carries.
    const QString vorherigerName = Dokument.BenutzerName;
    Dokument.BenutzerName = Benutzername;
    const QString dateiname = pfade::dateiname(pfad);
    if (!dateiname.contains(Benutzername)) {
        Dokument.BenutzerName = vorherigerName;
        dialoge()->nachricht(QStringLiteral("Der Dateiname muss den Benutzername \"") + Benutzername +
                             QStringLiteral("\" enthalten"));
        dateiwahl->dateiliste->setCurrentRow(-1);
        ausstehend.geschrieben = SpeichereUnter();
        return ausstehend.geschrieben;
    }
    const QString vorherigerPfad = Dokument.Dateipfad;
    const QString vorherigeLetzte = Lies_String_aus_Registry(kTabellenDateiName);
    auto zurueck = [&] {
        // The document stays pointed at the file it was really saved to.
        Dokument.Dateipfad = vorherigerPfad;
        Dokument.BenutzerName = vorherigerName;
        Schreib_String_in_Registry(kTabellenDateiName, vorherigeLetzte);
    };
    Dokument.Dateipfad = pfad;
    Schreib_String_in_Registry(kTabellenDateiName, pfad);
    try {
        if (QFileInfo::exists(pfad)) {
            if (dialoge()->frage(QStringLiteral("Die Datei: \"") + dateiname +
                                 QStringLiteral("\" existiert schon! Soll sie überschreiben werden ?"))) {
                SchreibeAnsicht(pfad);
                Dokument.Basispfad = BasispfadVon(pfad);
                Dokument.Geaendert = false;
                ausstehend.geschrieben = true;
                SetzeTitel(Benutzername + QStringLiteral(" vom ") + DatumAusDateiname(pfad).Anzeige);
                return true;
            }
            zurueck();
            return false;
        }
        SchreibeAnsicht(pfad);
    } catch (const VeltaroFehler&) {
        zurueck();
        throw;
    }
    Dokument.Basispfad = BasispfadVon(pfad);
    Dokument.Geaendert = false;
    ausstehend.geschrieben = true;
    SetzeTitel(Benutzername + QStringLiteral(" vom ") + DatumAusDateiname(pfad).Anzeige);

    ZeigeAlleOrdner();
    Ordnerfilter = Lies_String_aus_Registry(kOrdnerauswahl);
    WendeOrdnerauswahlAn();
    pause->warte(500);
    bool neuAufbauen = false;
    for (int i = 0; i < dateiwahl->dateiliste->count(); ++i) {
        const QString eintrag = dateiwahl->dateiliste->item(i)->text();
        if (eintrag.contains(dateiname)) dateiwahl->dateiliste->setCurrentRow(i);
        if (!eintrag.contains(jahr))
            neuAufbauen = true;
        else if (eintrag.contains(dateiname))
            neuAufbauen = false;
    }
    if (neuAufbauen) BaueOrdnerliste();
    for (int i = 0; i < dateiwahl->dateiliste->count(); ++i)
        if (dateiwahl->dateiliste->item(i)->text().contains(dateiname)) dateiwahl->dateiliste->setCurrentRow(i);
    DateilisteKlick();
    return true;
}

void TMainForm::SetzeEinstellungenZurueck() { Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(); }

// --- Delete, exit, close ---

void TMainForm::LoescheDatei() {
    QListWidgetItem* aktuell = dateiwahl->dateiliste->currentItem();
    if (!aktuell) return;
    const QString pfad = PfadVonDateiEintrag(Galerieverzeichnispfad, aktuell->text());
    if (!istDatei(pfad)) return;
    if (!dialoge()->frage(QStringLiteral("Wollen Sie \"") + pfade::dateiname(pfad) + QStringLiteral("\" wirklich löschen?")))
        return;
    if (!QFile::remove(pfad))
        throw VeltaroFehler(QStringLiteral("Datei %1 kann nicht gelöscht werden").arg(pfad));
    WendeOrdnerauswahlAn();
    anzeige->ansicht->clear();
    dateiwahl->dateiliste->setCurrentRow(dateiwahl->dateiliste->count() - 1);
    DateilisteKlick();
}

void TMainForm::Beende() {
    if (!IstVorlage()) Schreib_String_in_Registry(kTabellenDateiName, Dokument.Dateipfad);
    // Nein leaves the settings as they are; a save that did not happen keeps the window.
    if (FrageUndSpeichere() == Speicherfrage::NichtGespeichert) return;
    Dokument.Geaendert = false;
    close();
}

bool TMainForm::BeimSchliessen() {
    if (!IstVorlage()) Schreib_String_in_Registry(kTabellenDateiName, Dokument.Dateipfad);
    switch (FrageUndSpeichere()) {
    case Speicherfrage::NichtGespeichert:
        return false; // only an explicit Nein gives the rows up
    case Speicherfrage::Verworfen:
        SetzeEinstellungenZurueck();
        Dokument.Geaendert = false;
        break;
    default:
        break;
    }
    BemerkungsFrage();
    return true;
}

void TMainForm::LoescheEinstellungen() {
    if (!dialoge()->frage(kRegistryLoeschenFrage)) return;
    einstellungen()->SchluesselLoeschen();
    close();
}

// --- User name ---

void TMainForm::FrageNachNamen() {
    if (nameDlg_) dialoge()->zeigeModal(*nameDlg_);
}

void TMainForm::UebernimmNamen() {
    // A refused name changes nothing: not the list, not the name in memory, no setting.
    const QString name = nameDlg_->Edit1->text();
    if (const auto fehler = BenutzernameFehler(name)) {
        dialoge()->nachricht(*fehler);
        return;
    }
    const QString ordner = QStringLiteral("Veltaro-") + name;
    if (!SetzeBenutzerordner(ordner)) return;
    dateiwahl->dateiliste->clear();
    Benutzername = name;
    Schreib_String_in_Registry(kBenutzerName, Benutzername);
    SetzeTitel(Benutzername);
    Schreib_String_in_Registry(kGalerieVerzeichnisName, ordner);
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
