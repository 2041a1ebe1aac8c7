// Building the main window: every control at its designed place, with its caption,
// hint, font, colour and initial state; the menu with its exact captions.
#include "platform/widgets/Farben.h"
#include "app/Fensterbau.h"
#include "app/TMainForm.h"
#include "platform/Pfade.h"
#include "dialogs/Dialogbau.h"
#include "dialogs/Dialogfenster.h"
#include "platform/widgets/Dialoge.h"
#include "platform/widgets/Ereignisfilter.h"
#include "storage/Einstellungen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTextBrowser>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using dialogbau::platziere;
using dialogbau::verdana;
using fensterbau::silberLabel;

} // namespace

TStatusleiste::TStatusleiste(QWidget* eltern) : QWidget(eltern) {}

// Repaints only when the panel's text really changes. The panel number indexes texte_ without a
// check, and paintEvent draws only panels 0 and 1.
void TStatusleiste::setzeText(int panel, const QString& text) {
    if (texte_[panel] == text) return;
    texte_[panel] = text;
    update();
}

// Only the background is painted here. Each panel's content comes from the top-level TMainForm's
// ZeichneStatusfeld, called with that panel's rectangle, so outside such a window the bar stays
// empty.
void TStatusleiste::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), palette().window());
    int x = 0;
    for (int panel = 0; panel < 2; ++panel) {
        // The last panel has the rest of the bar: a lexicon text is not cut off at its designed width.
        const int breite = panel == 1 ? qMax(panelbreite[panel], width() - x) : panelbreite[panel];
        const QRect feld(x, 0, breite, height());
        if (auto* form = qobject_cast<TMainForm*>(window())) form->ZeichneStatusfeld(maler, panel, feld);
        // x advances by the designed width, not the widened one. With panel widths of 300 and 400
        // on the 1156-pixel bar, panel 1 starts at x = 300 and is drawn qMax(400, 856) = 856 wide.
        x += panelbreite[panel];
    }
}

// --- The main window ---

TMainForm::TMainForm(const Umgebung& umgebung, QWidget* eltern)
    : QMainWindow(eltern), sitzung(umgebung.dialoge, umgebung.einstellungen), umgebung_(umgebung) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Veltaro"));
    // The controls and the menu must exist before any verbinde call connects to them.
    // verbindeDatei ends by running BeimStart, so start-up runs with the file actions wired but
    // before the later groups are connected.
    baueFenster();
    baueMenue();
    // With a fixed size constraint the window takes its layout's size hint. The 1156 by 662 client
    // plus the menu bar therefore gives a size the user cannot change.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    verbindeDatei();
    verbindeBearbeitung();
    verbindeInfo();
    verbindeOptionen();
    verbindeVerlauf();
    verbindeUebersicht();
}

TMainForm::~TMainForm() = default;

// The dialogs arrive here rather than through the constructor. Later code checks nameDlg_,
// einstellDlg_ and verlaufForm_ for null before use, and verbindeDialoge runs only after all five
// are stored.
void TMainForm::setzeDialoge(TNameEingDlg* name, TEinstellDlg* einstellungen, TAboutBox* info, TVerlaufForm* verlauf,
                             TEinfuegenform* einfuegen) {
    nameDlg_ = name;
    einstellDlg_ = einstellungen;
    aboutBox_ = info;
    verlaufForm_ = verlauf;
    einfuegenForm_ = einfuegen;
    // Creating the user-name dialog loads the user name.
    Benutzername = GespeicherterBenutzername();
    verbindeDialoge();
}

void TMainForm::baueFenster() {
    // A pixel size rather than a point size keeps the text 11 pixels high whatever the screen's
    // resolution.
    QFont fensterschrift(QStringLiteral("MS Sans Serif"));
    fensterschrift.setPixelSize(11);
    setFont(fensterschrift);

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The fixed client height matches the status bar, which is placed at y 638 with height 24: it
    // ends exactly at 662 and spans the full 1156 width.
    client->setFixedSize(1156, 662);
    setCentralWidget(client);

    // Top strip.
    titelleiste = silberLabel(client, QString(220, u' '), 18, 9, 1115, 16);
    // titel sits over the blank titelleiste strip and is shrunk to fit its text; SetzeTitel
    // repeats adjustSize on each change.
    titel = silberLabel(client, QStringLiteral("----"), 22, 9, 700, 16);
    titel->adjustSize();
    // The position and width given here are only a start. ZentriereBlutgruppe later fits the width
    // to the text and centres the label over the info panel.
    BlutgruppenLabel = silberLabel(client, QStringLiteral("Blutgruppe: Keine Angabe"), 800, 9, 170, 16);

    // Document panel: the lists, the view with its arrow, the entry area, the chart button.
    dokumentbereich = platziere<QFrame>(client, 16, 32, 693, 601);
    dokumentbereich->setFrameShape(QFrame::StyledPanel);
    dateiwahl = new TDateibereich(dokumentbereich, this);
    anzeige = new TAnsichtsbereich(client, dokumentbereich, this);
    eingabe = new TEingabebereich(dokumentbereich, this);
    // 6 + 681 leaves 6 pixels on each side of the 693-wide panel, and 551 + 40 = 591 leaves 10
    // pixels below, within its 601 height.
    verlaufKnopf =
        platziere<QPushButton>(dokumentbereich, 6, 551, 681, 40, QStringLiteral("  Verlaufsdiagramm erstellen"));
    verlaufKnopf->setFont(verdana(19));
    // The button shows the same image as the view's arrow, taken from TAnsichtsbereich's static
    // Pfeilbild.
    verlaufKnopf->setIcon(QIcon(TAnsichtsbereich::Pfeilbild()));

    // Info panel.
    infobereich = platziere<QFrame>(client, 720, 32, 421, 601);
    infobereich->setFrameShape(QFrame::StyledPanel);
    info = new TInfobereich(infobereich, this);

    statusleiste = platziere<TStatusleiste>(client, 0, 638, 1156, 24);
    statusleiste->setFont(verdana(16));

    // Object names let tests and style sheets find the controls by their designed names.
    const std::pair<QObject*, const char*> namen[] = {
        {titelleiste, "Label4"}, {titel, "Labeltest"}, {BlutgruppenLabel, "BlutgruppenLabel"},
        {dokumentbereich, "Panel1"}, {verlaufKnopf, "BtnVerlaufsdiagrammErstellen"},
        {infobereich, "PanelInfobereich"}, {statusleiste, "StatusBar1"}};
    for (const auto& [objekt, name] : namen) objekt->setObjectName(QString::fromLatin1(name));

    // Both timers get a one-second interval, but neither is started here.
    bildschirmTimer = new QTimer(this);
    bildschirmTimer->setInterval(1000);
    pause = new TMachPause(this);
    pause->setInterval(1000);
}

void TMainForm::baueMenue() {
    QMenuBar* leiste = menuBar();
    QFont menueschrift(QStringLiteral("Verdana"), 11);
    leiste->setFont(menueschrift);

    // eintrag gives every action an object name so it can be found by that name. luecke builds its
    // spacer entries from eintrag, and menue gives each drop-down the bar's font.
    auto eintrag = [&](QMenu* menue, const QString& text, const char* name) {
        QAction* aktion = menue->addAction(text);
        aktion->setObjectName(QString::fromLatin1(name));
        return aktion;
    };
    auto luecke = [&](QMenu* menue, int blanks, const char* name) {
        // A line of blanks: chosen, it does nothing.
        return eintrag(menue, QString(blanks, u' '), name);
    };
    auto menue = [&](const QString& text, const char* name) {
        QMenu* m = leiste->addMenu(text);
        m->setObjectName(QString::fromLatin1(name));
        m->setFont(menueschrift);
        return m;
    };

    // The leading and trailing blanks in the captions set the width of each bar entry; trimming
    // them changes the bar's layout.
    dateiMenue = menue(QStringLiteral("   Datei           "), "Datei1");
    N6 = luecke(dateiMenue, 4, "N6");
    oeffnen = eintrag(dateiMenue, QStringLiteral("Öffnen"), "oeffnen");
    oeffnenVorlage = eintrag(dateiMenue, QStringLiteral("Öffnen (Vorlage, zum erstellen einer neuen Datei)"), "Oeffnen_Vorlage");
    oeffnenGesamtvorlage = eintrag(
        dateiMenue,
        QStringLiteral("Öffnen (Vorlage-Gesamt, zum Einfügen von einzelnen Untersuchungen in aktuelles Dokument)"),
        "Oeffnen_Gesamtvorlage");
    N5 = luecke(dateiMenue, 13, "N5");
    Speichern = eintrag(dateiMenue, QStringLiteral("Speichern"), "Speichern");
    speichernUnter = eintrag(dateiMenue, QStringLiteral("Speichern unter..."), "Speichern_unter");
    N2 = luecke(dateiMenue, 8, "N2");
    DateiLoeschen = eintrag(dateiMenue, QStringLiteral("Löschen (aktuell ausgewählte Datei)"), "DateiLoeschen");
    Werteuebersicht = eintrag(dateiMenue, QStringLiteral("Werteübersicht …"), "Werteuebersicht");
    N1 = luecke(dateiMenue, 6, "N1");
    beenden = eintrag(dateiMenue, QStringLiteral("Beenden"), "beenden1");

    bearbeitenMenue = menue(QStringLiteral("  Bearbeiten                 "), "Bearbeiten1");
    kopieren = eintrag(bearbeitenMenue, QStringLiteral("kopieren"), "kopieren1");
    // Copy starts disabled. Choosing a non-blank row in the view, or releasing the mouse over a
    // selection in the info text, enables it.
    kopieren->setEnabled(false);

    // Einstellungen and Ordnerauswahl are plain actions on the bar without a drop-down, so a click
    // triggers them at once.
    einstellungenOeffnen = leiste->addAction(QStringLiteral(" Einstellungen              "));
    einstellungenOeffnen->setObjectName(QStringLiteral("Einstellungen1"));
    ordnerZeigen = leiste->addAction(QStringLiteral(" Ordnerauswahl                  "));
    ordnerZeigen->setObjectName(QStringLiteral("Ordnerauswahl1"));

    optionenMenue = menue(QStringLiteral(" Optionen              "), "Optionen1");
    N7 = luecke(optionenMenue, 3, "N7");
    blutgruppeEingeben = eintrag(optionenMenue, QStringLiteral("Blutgruppe eingeben/ändern"), "Blutgruppeeingeben1");
    N8 = luecke(optionenMenue, 9, "N8");
    nameAendern = eintrag(optionenMenue, QStringLiteral("Name eingeben/ändern"), "Namendern1");
    N3 = luecke(optionenMenue, 11, "N3");
    einstellungenLoeschen =
        eintrag(optionenMenue, QStringLiteral("Registry-Einträge löschen        "), "RegistryEintraegeloeschen1");

    hilfeMenue = menue(QStringLiteral("Hilfe     "), "Hilfe1");
    // The ampersand marks the following letter as the entry's keyboard mnemonic.
    HilfeThemen = eintrag(hilfeMenue, QStringLiteral("Hilfe&themen"), "HilfeThemen");
    N4 = luecke(hilfeMenue, 16, "N4");
    Infoueber = eintrag(hilfeMenue, QStringLiteral("&Info ..."), "Infoueber");
}
