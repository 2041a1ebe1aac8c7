/*
 * Reads the command line into a TAufruf and builds the fixed texts for --version and --help. It
 * creates the main window and its five dialogs, then runs the program. ErstelleFenster builds the
 * main window first, then each dialog with the main window as its constructor argument, and hands
 * the dialogs back to it. starteVeltaro registers a stack-held QtDialoge as the current TDialoge,
 * prepares settings and the environment, and builds the windows. It then centres and shows the
 * main window, runs the event loop, and clears the registration afterwards.
 */
#include "app/Programm.h"

#include "Version.h"

#include "app/TMainForm.h"
#include "dialogs/Dialogfenster.h"
#include "platform/Pfade.h"
#include "platform/widgets/Anwendung.h"
#include "platform/widgets/Dialoge.h"
#include "storage/Einstellungen.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>

// The destructor is defined here, where the window classes are complete types, because each
// unique_ptr member must see its class complete to delete it.
TFenster::~TFenster() = default;

QString Arbeitsordner() { return pfade::mitTrenner(QDir::toNativeSeparators(QDir::currentPath())); }

TAufruf LiesAufruf(const QStringList& argumente) {
    TAufruf aufruf;
    // Arguments are checked in order and parsing does not stop at a flag or an error. Only the
    // last error is kept. For "a.tab b.tab", datei is the absolute a.tab and fehler reports the
    // second file. A lone "-" is taken as a file name, because options need more than one
    // character.
    for (const QString& argument : argumente) {
        if (argument == u"--version" || argument == u"-v")
            aufruf.version = true;
        else if (argument == u"--help" || argument == u"-h")
            aufruf.hilfe = true;
        else if (argument.startsWith(u'-') && argument.size() > 1)
            aufruf.fehler = QStringLiteral("Unbekannte Option: ") + argument;
        else if (!aufruf.datei.isEmpty())
            aufruf.fehler = QStringLiteral("Es kann nur eine Datei geöffnet werden.");
        else
            aufruf.datei = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(argument).absoluteFilePath()));
    }
    return aufruf;
}

// VELTARO_VERSION joins the literal as an adjacent string literal, so it must expand to one.
QString VersionsText() { return QStringLiteral("Veltaro " VELTARO_VERSION); }

QString Hilfetext() {
    return QStringLiteral("Aufruf: veltaro [DATEI.tab]\n"
                          "Startet Veltaro; eine angegebene Tabellendatei wird geöffnet wie mit Datei|Öffnen.\n"
                          "  --version  zeigt die Version\n"
                          "  --help     zeigt diese Hilfe\n");
}

std::unique_ptr<TFenster> ErstelleFenster(const TMainFormUmgebung& umgebung) {
    // Every window of the program, message boxes included, carries the program's icon.
    QApplication::setWindowIcon(Programmsymbol());
    // The members are destroyed in reverse order of declaration, so the dialogs go before the main
    // window they were built with. setzeDialoge gets raw pointers, and ownership stays in
    // TFenster.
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

int starteVeltaro(QApplication& anwendung, const QString& datei) {
    QtDialoge dialoge;
    // `dialoge` lives on this stack frame. It is registered for the run and unregistered after the
    // event loop, before it goes out of scope.
    TDialoge::setzeAktuelle(&dialoge);
    TEinstellungen einstellungen;
    TMainFormUmgebung umgebung;
    umgebung.dialoge = &dialoge;
    umgebung.einstellungen = &einstellungen;
    umgebung.arbeitsordner = Arbeitsordner();
    umgebung.aufgerufeneDatei = datei;
    auto fenster = ErstelleFenster(umgebung);
    TMainForm& haupt = *fenster->MainForm;
    // If the main window ended the program while it was being built, nothing is shown and the exit
    // code is 0.
    if (haupt.SofortBeendet) return 0;
    // The dialogs get their parent only now, because the main window did not exist when `dialoge`
    // was made.
    dialoge.setzeEltern(&haupt);
    // The window's size is fixed before it is centred, so frameGeometry has its final size.
    // Without a primary screen, the window keeps its default position.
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
