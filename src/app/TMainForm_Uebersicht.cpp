// All values at a glance: the overview window, and what it asks of the main window
// (open an examination, draw a test's trend chart).
#include "app/TMainForm.h"
#include "chart/Verlaufskatalog.h"
#include "dialogs/TVerlaufForm.h"
#include "dialogs/TWerteuebersichtForm.h"
#include "platform/widgets/Dialoge.h"
#include "storage/Einstellungen.h"
#include "storage/Katalog.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTextBrowser>

void TMainForm::verbindeUebersicht() {
    connect(Werteuebersicht, &QAction::triggered, this, &TMainForm::WerteuebersichtClick);
}

void TMainForm::WerteuebersichtClick() {
    if (!werteuebersicht) {
        werteuebersicht = new TWerteuebersichtForm(dialoge(), einstellungen(), this);
        // The same files as the trend chart: those of the year folders in the file list.
        werteuebersicht->Dateiquelle = [this](bool alleOrdner) {
            QStringList eintraege;
            if (alleOrdner)
                eintraege = GetFilesInDirectory(Ordner.benutzerordner(), kTabellenMaske, kFilterAlle).Eintraege;
            else
                eintraege = dateiwahl->Dateieintraege();
            return KatalogDateien(eintraege, Ordner.benutzerordner());
        };
        connect(werteuebersicht, &TWerteuebersichtForm::untersuchungOeffnen, this,
                &TMainForm::UntersuchungAusUebersichtOeffnen);
        connect(werteuebersicht, &TWerteuebersichtForm::verlaufZeigen, this, &TMainForm::VerlaufAusUebersicht);
        // Closed with the program, so that it remembers its size then too.
        connect(this, &TMainForm::Geschlossen, werteuebersicht, &QWidget::close);
    }
    werteuebersicht->NeuestesDatumLinks = NeuestesDatumLinks;
    werteuebersicht->Exportordner = Ordner.benutzerordner();
    werteuebersicht->show();
    werteuebersicht->raise();
    werteuebersicht->activateWindow();
    werteuebersicht->aktualisiere();
}

void TMainForm::UntersuchungAusUebersichtOeffnen(const QString& pfad) {
    if (!FrageObSpeichern()) return;
    if (!QFileInfo(pfad).isFile()) {
        dialoge()->nachricht(QStringLiteral("Die Datei \"") + pfad + QStringLiteral("\" existiert nicht (mehr)!"));
        return;
    }
    // The file list shows the examination's folder and marks it, as after a click there.
    auto eintragVon = [&] {
        for (int i = 0; i < dateiwahl->dateiliste->count(); ++i)
            if (PfadVonDateiEintrag(Ordner.benutzerordner(), dateiwahl->dateiliste->item(i)->text()) == pfad) return i;
        return -1;
    };
    if (eintragVon() < 0) {
        Ordnerfilter = OrdnerVonGewaehlterDatei(pfad).Ordnerauswahl;
        Schreib_String_in_Registry(einstellung::kOrdnerauswahl, Ordnerfilter);
        WendeOrdnerauswahlAn();
    }
    dateiwahl->dateiliste->setCurrentRow(eintragVon());
    info->infotext->clear();
    LadeDokument(pfad);
    raise();
    activateWindow();
}

void TMainForm::VerlaufAusUebersicht(const QString& untersuchung, const QStringList& dateien) {
    if (!verlaufForm_) return;
    VerlaufsDateien = dateien;
    TVerlaufsKatalog katalog = ErstelleVerlaufskatalog(dateien, Benutzername);
    verlaufForm_->fuelle(katalog.AuffaelligeUntersuchungen, katalog.Untersuchungen, std::move(katalog.AlleWerte),
                         std::move(katalog.AuffaelligeZeilen));
    // The dialog's own choice of the marked test, without showing it.
    verlaufForm_->markiere(untersuchung);
    verlaufForm_->waehleMarkierteAus();
    VerlaufsdiagrammErstellen(verlaufForm_->Auswahl(), verlaufForm_->gewaehlteZeilen);
}
