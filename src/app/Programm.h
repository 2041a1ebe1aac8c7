#pragma once
// The program entry: builds the windows in their order and runs the event loop
// until the main window has closed.
#include <QDir>
#include <QStringList>
#include <QString>
#include <memory>

class QApplication;
class TDialoge;
class TEinstellungen;
class TMainForm;
class TNameEingDlg;
class TEinstellDlg;
class TAboutBox;
class TVerlaufForm;
class TEinfuegenform;

#include "app/TMainForm.h"
using TMainFormUmgebung = TMainForm::Umgebung;

struct TFenster {
    std::unique_ptr<TMainForm> MainForm;
    std::unique_ptr<TNameEingDlg> NameEingDlg;
    std::unique_ptr<TEinstellDlg> EinstellDlg;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TVerlaufForm> VerlaufForm;
    std::unique_ptr<TEinfuegenform> Einfuegenform;
    ~TFenster();
};

// Creates the main window, then the five dialogs, in the program's order.
std::unique_ptr<TFenster> ErstelleFenster(const TMainFormUmgebung& umgebung);

// The process's current folder, ending in the separator.
QString Arbeitsordner();

// What the command line asks for: `Veltaro [DATEI.tab]`, `--version`, `--help`.
struct TAufruf {
    bool version = false;
    bool hilfe = false;
    QString datei;  // absolute, so that it does not depend on the working folder
    QString fehler; // an unknown option or a second file, for the terminal
};
// `argumente` without the program's own name.
TAufruf LiesAufruf(const QStringList& argumente);
// "Veltaro 4.0", the answer to --version.
QString VersionsText();
// The usage text of --help.
QString Hilfetext();

// Runs the program; `datei` is opened after the start as if chosen with Datei|Öffnen.
int starteVeltaro(QApplication& anwendung, const QString& datei = {});
