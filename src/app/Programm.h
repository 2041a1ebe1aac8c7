#pragma once
// The program entry: builds the windows in their order and runs the event loop
// until the main window has closed.
#include <QDir>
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

int starteVeltaro(QApplication& anwendung);
