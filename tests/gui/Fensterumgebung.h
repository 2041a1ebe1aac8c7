#pragma once
// A program as a user would meet it, built offscreen: a temporary program folder,
// temporary settings, and the scripted prompts.
#include "app/Programm.h"
#include "app/TMainForm.h"
#include "gui/TestDialoge.h"
#include "storage/Einstellungen.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

class Fensterumgebung {
public:
    Fensterumgebung();
    ~Fensterumgebung();

    // Program folder (the working folder), ending in the separator.
    QString ordner() const;
    QString pfad(const QString& relativ) const { return ordner() + relativ; }
    // Copies the shipped data (Lexikon, Infos, examples, templates ...) into the program folder.
    void kopiereProgrammdaten();
    // Builds the windows (main window first, then the dialogs).
    TMainForm& starte();
    // Shows the main window and lets its first paint run.
    void zeige();
    // Lets queued events run (paints, timers that are due).
    static void warte(int ms = 0);

    QString arbeitsordner;      // as the process would see it; the program folder by default
    QString aufgerufeneDatei;   // a file named on the command line
    QDate heute{2026, 12, 12};
    int beendet = 0;            // how often the program ended at once
    TMainForm& form() { return *fenster->MainForm; }
    // The entries of the file list, in order.
    QStringList dateiliste();
    // A value of the settings as stored.
    QString gespeichert(const QString& name) const;

private:
    QTemporaryDir programmordner_;
    QTemporaryDir einstellungsordner_;

public:
    TestDialoge dialoge;
    std::unique_ptr<TEinstellungen> einstellungen;
    std::unique_ptr<TFenster> fenster;
};

// Text and background colour of one character of the document view.
struct Zeichenfarbe {
    QColor text;
    QColor hintergrund; // invalid when the background is not set
};
Zeichenfarbe farbeImDokument(const TMainForm& form, int zeile, int spalte);
// The characters of a line that carry red text / yellow background, as a mask: "." plain,
// "r" red text, "g" yellow background.
QString farbmaske(const TMainForm& form, int zeile);

// What the user-name dialog does when shown: `name` typed, then OK.
std::function<int(QDialog&)> nameEingeben(const QString& name);
