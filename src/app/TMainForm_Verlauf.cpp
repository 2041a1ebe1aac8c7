// The trend chart: catalogue of all values, the choice dialog, the page in the browser.
#include "platform/widgets/Farben.h"
#include "app/TMainForm.h"
#include "chart/Verlaufskatalog.h"
#include "chart/Verlaufsseite.h"
#include "dialogs/TVerlaufForm.h"
#include "document/Infotext.h"
#include "document/Referenzbereich.h"
#include "platform/Dateien.h"
#include "platform/Fehler.h"
#include "platform/widgets/Dialoge.h"
#include "storage/Einstellungen.h"
#include "storage/Katalog.h"

#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSet>

namespace {

// The catalogue judges every row once and then again per out-of-range test, so a
// malformed range would be reported over and over; each message is shown once per build.
class EinmalMelder : public AuswertungsMelder {
public:
    explicit EinmalMelder(TDialoge* dialoge) : dialoge_(dialoge) {}
    void meldung(const QString& text) override {
        if (gezeigt_.contains(text)) return;
        gezeigt_.insert(text);
        if (dialoge_) dialoge_->information(text);
    }

private:
    TDialoge* dialoge_;
    QSet<QString> gezeigt_;
};

void zeigeMeldungen(TDialoge* dialoge, const QList<VerlaufsMeldung>& meldungen) {
    for (const VerlaufsMeldung& m : meldungen) {
        if (m.art == VerlaufsMeldung::Art::Information)
            dialoge->information(m.text);
        else
            dialoge->nachricht(m.text);
    }
}

// The info file's text as the page shows it: its paragraphs joined by CR LF.
std::optional<QString> infotextAlsText(const QString& arbeitsordner, const QString& untersuchung) {
    const QString pfad = InfoDateipfad(arbeitsordner, untersuchung);
    if (!QFileInfo(pfad).isFile()) return std::nullopt;
    const auto bytes = dateien::lies(pfad);
    if (!bytes) throw VeltaroFehler::nichtOeffenbar(pfad);
    QStringList absaetze;
    for (const Infoabsatz& absatz : LiesInfotext(*bytes)) {
        QString text;
        for (const Infoabschnitt& abschnitt : absatz)
            text += abschnitt.text;
        absaetze << text;
    }
    return absaetze.join(QStringLiteral("\r\n"));
}

// The person the chart belongs to: whose file is open. The name in memory may still be
// the one of an earlier Save As, while the file list already shows the open file's folder.
QString personDerDatei(const TTabellenDokument& dokument, const QString& benutzername) {
    return dokument.BenutzerName.isEmpty() ? benutzername : dokument.BenutzerName;
}

} // namespace

void TMainForm::verbindeVerlauf() {
    connect(verlaufKnopf, &QPushButton::clicked, this,
            &TMainForm::ZeigeVerlaufsauswahl);
}

void TMainForm::ZeigeVerlaufsauswahl() {
    if (!verlaufForm_) return;
    switch (FrageUndSpeichere()) {
    case Speicherfrage::NichtGespeichert:
        return; // the chart would not show the rows that are still unsaved
    case Speicherfrage::Gespeichert:
        // The chart covers every year: the file list shows all folders.
        ZeigeAlleOrdner();
        break;
    case Speicherfrage::Verworfen:
        SetzeEinstellungenZurueck();
        break;
    default:
        break;
    }

    verlaufForm_->zeigeOrdner(Lies_String_aus_Registry(einstellung::kOrdnerauswahl));

    ListeDieWerteAuf();

    verlaufForm_->markiere(MarkierteUntersuchung(AusgewaehlterText));
    dialoge()->zeigeModal(*verlaufForm_);
}

void TMainForm::ListeDieWerteAuf() {
    VerlaufsDateien.clear();
    verlaufForm_->fuelle({}, {}, {}, {});

    VerlaufsDateien = KatalogDateien(dateiwahl->Dateieintraege(), Ordner.benutzerordner());

    EinmalMelder melder(dialoge());
    TVerlaufsKatalog katalog =
        ErstelleVerlaufskatalog(VerlaufsDateien, personDerDatei(sitzung.dokument(), Benutzername), &melder);
    verlaufForm_->fuelle(katalog.AuffaelligeUntersuchungen, katalog.Untersuchungen, std::move(katalog.AlleWerte),
                         std::move(katalog.AuffaelligeZeilen));
}

void TMainForm::VerlaufsdiagrammErstellen(const QStringList& untersuchungen, const QStringList& zeilen) {
    // Without a chosen test there is no chart: no empty page is written over an earlier one.
    if (untersuchungen.isEmpty()) return;

    VerlaufsseitenEingabe eingabe;
    eingabe.BenutzerName = personDerDatei(sitzung.dokument(), Benutzername);
    eingabe.GewaehlteZeilen = zeilen;
    eingabe.Auswahl = untersuchungen;
    eingabe.InfotextAnzeigen = InfotextImBrowserAnzeigen;
    eingabe.LiesInfotext = [this](const QString& untersuchung) {
        return infotextAlsText(Ordner.arbeitsordner(), untersuchung);
    };
    eingabe.KurvenFarbe = static_cast<quint32>(KurvenFarbe);
    eingabe.NeuestesDatumLinks = NeuestesDatumLinks;
    eingabe.systemfarbe = [](quint32 index) {
        return static_cast<quint32>(
            farben::ausQColor(farben::alsQColor(static_cast<qint32>(index | 0x80000000u))));
    };

    QList<VerlaufsMeldung> meldungen;
    QString seite;
    try {
        seite = SchreibeVerlaufsseite(eingabe, Ordner.htmlordner(), Ordner.datenwurzel(), meldungen);
    } catch (const VeltaroFehler&) {
        // What was reported before the failure is still shown, then the error box.
        zeigeMeldungen(dialoge(), meldungen);
        throw;
    }
    zeigeMeldungen(dialoge(), meldungen);
    // A test that cannot be charted has said why; there is no page to open.
    if (seite.isEmpty()) return;
    OeffneImSystem(seite);
}
