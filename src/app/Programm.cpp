#include "app/Programm.h"

#include "app/TMainForm.h"
#include "dialogs/Dialoge.h"
#include "platform/Pfade.h"
#include "platform/widgets/Dialoge.h"
#include "storage/Einstellungen.h"

#include <QApplication>
#include <QScreen>

TFenster::~TFenster() = default;

QString Arbeitsordner() { return pfade::mitTrenner(QDir::toNativeSeparators(QDir::currentPath())); }

std::unique_ptr<TFenster> ErstelleFenster(const TMainFormUmgebung& umgebung) {
    auto fenster = std::make_unique<TFenster>();
    fenster->MainForm = std::make_unique<TMainForm>(umgebung);
    fenster->NameEingDlg = std::make_unique<TNameEingDlg>(fenster->MainForm.get());
    fenster->EinstellDlg = std::make_unique<TEinstellDlg>(fenster->MainForm.get());
    fenster->AboutBox = std::make_unique<TAboutBox>(fenster->MainForm.get());
    fenster->VerlaufForm = std::make_unique<TVerlaufForm>(fenster->MainForm.get());
    fenster->Einfuegenform = std::make_unique<TEinfuegenform>(fenster->MainForm.get());
    fenster->MainForm->setzeDialoge(fenster->NameEingDlg.get(), fenster->EinstellDlg.get(), fenster->AboutBox.get(),
                                    fenster->VerlaufForm.get(), fenster->Einfuegenform.get());
    return fenster;
}

int starteVeltaro(QApplication& anwendung) {
    QtDialoge dialoge;
    TDialoge::setzeAktuelle(&dialoge);
    TEinstellungen einstellungen;
    TMainFormUmgebung umgebung;
    umgebung.dialoge = &dialoge;
    umgebung.einstellungen = &einstellungen;
    umgebung.arbeitsordner = Arbeitsordner();
    auto fenster = ErstelleFenster(umgebung);
    TMainForm& haupt = *fenster->MainForm;
    if (haupt.SofortBeendet) return 0;
    dialoge.setzeEltern(&haupt);
    haupt.adjustSize();
    if (const QScreen* bildschirm = anwendung.primaryScreen()) {
        QRect lage = haupt.frameGeometry();
        lage.moveCenter(bildschirm->availableGeometry().center());
        haupt.move(lage.topLeft());
    }
    haupt.show();
    const int ergebnis = anwendung.exec();
    TDialoge::setzeAktuelle(nullptr);
    return ergebnis;
}
