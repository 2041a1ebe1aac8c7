#pragma once
// The main window: builds its four areas (file lists, document view, entry area, info
// area) and the menu, and wires them to the document session (sitzung/), which holds the
// open examination, and to the dialogs. The rules live in document/, storage/ and chart/.
#include "app/Ansichtsbereich.h"
#include "app/Dateibereich.h"
#include "app/Eingabebereich.h"
#include "app/Infobereich.h"
#include "document/Ansicht.h"
#include "document/TabellenDokument.h"
#include "platform/MachPause.h"
#include "sitzung/Dokumentsitzung.h"
#include "storage/Datenordner.h"

#include <QDate>
#include <QLabel>
#include <QMainWindow>
#include <QSpinBox>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTimer>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QListWidget;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class QTextEdit;
class QToolButton;
class TDialoge;
class TEinstellungen;
class TNameEingDlg;
class TEinstellDlg;
class TAboutBox;
class TVerlaufForm;
class TEinfuegenform;
class TWerteuebersichtForm;
enum class Farbschema;

// The status bar with its two owner-drawn panels (2 and 500 pixels wide).
class TStatusleiste : public QWidget {
    Q_OBJECT
public:
    explicit TStatusleiste(QWidget* eltern);
    QString text(int panel) const { return texte_[panel]; }
    void setzeText(int panel, const QString& text);
    int panelbreite[2] = {2, 500};

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString texte_[2];
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    struct Umgebung {
        TDialoge* dialoge = nullptr;
        TEinstellungen* einstellungen = nullptr;
        QString arbeitsordner; // the process's current folder at start
        QString aufgerufeneDatei; // a file named on the command line, opened after the start
        std::function<QDate()> heute = [] { return QDate::currentDate(); };
        // Ends the program at once (tests record it instead).
        std::function<void()> beenden;
    };
    explicit TMainForm(const Umgebung& umgebung, QWidget* eltern = nullptr);
    ~TMainForm() override;

    TDialoge* dialoge() const { return umgebung_.dialoge; }
    TEinstellungen* einstellungen() const { return umgebung_.einstellungen; }
    QDate heute() const { return umgebung_.heute(); }

    // The other windows, created after the main window in the program's order.
    void setzeDialoge(TNameEingDlg* name, TEinstellDlg* einstellungen, TAboutBox* info, TVerlaufForm* verlauf,
                      TEinfuegenform* einfuegen);

    // --- Loading and marking (document view) ---
    // Reads the file into the session and shows it: view, entry fields, date, caption.
    void LadeDokument(const QString& Dateipfad);
    // The rows judged anew as after an edit, and shown.
    void MarkiereAnsichtNeu() { anzeige->zeigeAnsicht(sitzung.bewerteNeu()); }
    QStringList Anzeigezeilen() const; // the view's lines, in order, as shown

    // --- Settings ---
    QString Lies_String_aus_Registry(const QString& name) const;
    QString Lies_Integer_aus_Registry(const QString& name) const;
    void Schreib_String_in_Registry(const QString& name, const QString& text);
    void Schreib_Integer_in_Registry(const QString& name, const QString& text);
    void Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege();
    // The user name of the settings when it passes the name check; otherwise empty, and
    // the user is told once why it is not used.
    QString GespeicherterBenutzername();
    // Makes `name` the per-user folder when it is a folder inside the data root;
    // otherwise tells the user and keeps the folder as it was. False when refused.
    bool SetzeBenutzerordner(const QString& name);

    // --- Controls outside the four areas, and the areas ---
    QWidget* client;
    QLabel* titelleiste;
    QLabel* titel;
    QLabel* BlutgruppenLabel;
    QFrame* dokumentbereich;
    // The areas of the window; each holds its own controls.
    TDateibereich* dateiwahl;
    TAnsichtsbereich* anzeige;
    TEingabebereich* eingabe;
    TInfobereich* info;
    QPushButton* verlaufKnopf;
    QFrame* infobereich;
    TStatusleiste* statusleiste;
    QTimer* bildschirmTimer;
    TMachPause* pause;

    // Menu entries.
    QMenu* dateiMenue;
    QAction *N6, *oeffnen, *oeffnenVorlage, *oeffnenGesamtvorlage, *N5, *Speichern, *speichernUnter, *N2,
        *DateiLoeschen, *N1, *beenden;
    QAction* Werteuebersicht;
    QMenu* bearbeitenMenue;
    QAction* kopieren;
    QAction* einstellungenOeffnen;
    QAction* ordnerZeigen;
    QMenu* optionenMenue;
    QAction *N7, *blutgruppeEingeben, *N8, *nameAendern, *N3, *einstellungenLoeschen;
    QMenu* hilfeMenue;
    QAction *HilfeThemen, *N4, *Infoueber;

    // The file dialogs' filter.
    QString OpenDialogFilter = QStringLiteral("Tabellendateien (*.tab)|*.TAB");
    QString SaveDialogFilter = QStringLiteral("(*.tab)|*.TAB");
    QString SaveDialogEndung = QStringLiteral(".tab");

    // --- State ---
    // The open examination: its rows, remark, change marks and file steps.
    TDokumentsitzung sitzung;
    int AusgewaehlteZeile = -1;
    QString AusgewaehlterText;
    bool AlsVorlage = false;
    QStringList Lexikon;
    QStringList Abkuerzungen;
    // The working folder, the data root, the per-user and the chart output folders.
    TDatenordner Ordner;
    QString Benutzername;
    QString Ordnerfilter;
    qint32 FormFarbe = 255;
    qint32 VerlaufFarbe = 8421376;
    qint32 KurvenFarbe = 10485760;
    bool NeuestesDatumLinks = true;
    bool InfotextImBrowserAnzeigen = true;

    // Handlers bound to controls.
    void ZeichneStatusfeld(QPainter& maler, int panel, const QRect& rechteck) const;

    // --- Files: open, save, delete, close, user name, start-up (TMainForm_Datei.cpp) ---
    void verbindeDatei();
    void BeimStart();
    void NachDemZeichnen();
    void OeffnenClick();
    // Open with the file already chosen (empty: the Open dialog asks for it).
    void oeffne(const QString& vorgewaehlt);
    // The file named on the command line, opened at the end of the first paint.
    void OeffneAufgerufeneDatei(const QString& pfad);
    void DateilisteKlick();
    // Both return whether the document was written.
    bool Speichere();
    bool SpeichereUnter();
    void LoescheDatei();
    void Beende();
    // The close sequence; false keeps the window open (a save that did not happen).
    bool BeimSchliessen();
    void FrageNachNamen();
    void OrdnerlisteKlick();
    void ZeigeOderVersteckeOrdnerliste();
    // Shows the folder list and chooses its first entry, "all folders".
    void ZeigeAlleOrdner();
    void LoescheEinstellungen();
    void SetzeEinstellungenZurueck();
    // Save, or Save As for a template; whether the document was written.
    bool SpeichernOderNeu();
    using Speicherfrage = TDokumentsitzung::Speicherfrage;
    // The session's "ask and save" step, saving as Datei|Speichern does.
    Speicherfrage FrageUndSpeichere();
    // The remark question, then the save question (see TDokumentsitzung::frageObSpeichern).
    bool FrageObSpeichern();
    // "Zaririzu: " + what follows it in the title label.
    void SetzeTitel(const QString& rest);
    // Hands a file or web address to the system's program; says so when none opens it.
    void OeffneImSystem(const QString& pfadOderAdresse);
    // The name dialog's OK: a valid name becomes the user's, with its folder.
    void UebernimmNamen(const QString& name);
    void BemerkungsFrage();
    void ZentriereBlutgruppe();
    // Builds the folder list (and consumes a year left pending by Save As).
    void BaueOrdnerliste();
    // Rebuilds the file list from the stored folder filter.
    void WendeOrdnerauswahlAn();
    bool IstVorlage() const { return sitzung.istVorlage(); }
    // Ends the program at once, without the close sequence and without questions.
    void BeendeSofort();
    bool ErsterPaint = false;
    bool BeendenMarke = false;
    bool WoandersGestartet = false;
    bool SpeichernAusstehend = false;
    bool SofortBeendet = false;
    QString AusstehendesJahr;
    // The remark view is being filled by the program, not typed into.
    bool BemerkungWirdGeladen = false;
    bool GespeicherterNameGemeldet = false;
    bool EinstellungsfehlerGemeldet = false;

    // --- Row editing and value entry (TMainForm_Bearbeiten.cpp) ---
    void verbindeBearbeitung();
    bool EingabeOK(const QString& wert);
    void MesswertGeaendert();
    void PruefeReferenzbereich();
    void ReferenzTaste();
    void ZeileInAnsichtGewaehlt(bool perTaste);
    // The entry fields and the info text show a row. A loaded file's first row shows its
    // value as written (a leading "<" or ">" stays); a row the user selects shows the value
    // ready to be changed, without it.
    void ZeigeZeileInEingabefeldern(const TMesswertZeile& zeile, bool wertWieGeschrieben);
    void FuegeZeileEin();
    void ErsetzeZeile();
    void LoescheZeile();
    void FuehrePfeilNach();
    void Kopiere();
    // Enables "kopieren" when text is selected in the info view.
    void InfotextMausLosgelassen();
    // The rest of a key-down in the reference field, after the key's character is in.
    void ReferenzNachTaste();
    bool ReferenzPruefmarke = false;

    // --- Info texts, lexicon, abbreviations (TMainForm_Info.cpp) ---
    void verbindeInfo();
    void ZeigeInfotext(const QString& name);
    // `stelle` in the coordinates of the view's viewport.
    void MausUeberAnsicht(const QPoint& stelle);
    void MausUeberInfotext(const QPoint& stelle);
    // Over the window background and over the entry group: both status texts go.
    void MausUeberHintergrund();
    void AbkuerzungDoppelklick();
    // A left button press in the info view; true when it hit a link.
    bool InfotextLinkKlick(const QPoint& stelle);
    // The pointer entered a control with a hint, `abstand` pixels right of the window's edge.
    void ZeigeHinweis(int abstand);
    // The lexicon entry for the word under `stelle` in `textfeld` into the right status text;
    // false when no character lies there (the status texts then stay).
    bool ZeigeLexikoneintrag(const QTextEdit* textfeld, const QPoint& stelle);
    bool ZeigeLexikoneintrag(const QPlainTextEdit* textfeld, const QPoint& stelle);

    // --- Templates, options, colours, small commands (TMainForm_Optionen.cpp) ---
    void verbindeOptionen();
    // Connects what the user asks for in the dialogs to the handlers, once the dialogs exist.
    void verbindeDialoge();
    void OeffneVorlage();
    void OeffneGesamtvorlage();
    // The row import dialog's OK: the chosen template lines above the selected row.
    void UebernimmVorlagenzeilen(const QStringList& zeilen);
    // Blood group, settings, help and about.
    void FrageNachBlutgruppe();
    void ZeigeEinstellungen();
    void ZeigeHilfe();
    void ZeigeUeber();
    // The settings dialog: colour schemes, curve colour, chart options, each stored at once.
    void WaehleFarbschema(Farbschema schema);
    void WaehleKurvenfarbe();
    void SchalteNeuestesDatumLinks(bool ein);
    void SchalteInfotextImBrowser(bool ein);
    // A press on the window's background areas: focus to the view, then drag the window.
    bool HintergrundGedrueckt(QWidget* bereich, QEvent* ereignis);
    void PruefeBildschirmlage();
    // Offers the maximize button only on a screen that is wider than tall.
    void WendeBildschirmlageAn(const QSize& bildschirm);
    // A pinch toggles between maximized and normal.
    bool Geste(QEvent* ereignis);

    // --- Trend chart (TMainForm_Verlauf.cpp) ---
    void verbindeVerlauf();
    // "  Verlaufsdiagramm erstellen": saves or abandons changes, builds the catalogue and
    // shows the trend-chart dialog.
    void ZeigeVerlaufsauswahl();
    // The catalogue of every value in the year folders of the file list, into the dialog.
    void ListeDieWerteAuf();
    // The dialog's OK and double-click: the chosen tests' page written and opened.
    void VerlaufsdiagrammErstellen(const QStringList& untersuchungen, const QStringList& zeilen);
    // The table files the last catalogue was built from.
    QStringList VerlaufsDateien;

    // --- All values at a glance (TMainForm_Uebersicht.cpp) ---
    void verbindeUebersicht();
    // "Werteübersicht …": the overview window, read anew and shown.
    void WerteuebersichtClick();
    // An examination chosen in the overview: asks about unsaved changes, then opens it.
    void UntersuchungAusUebersichtOeffnen(const QString& pfad);
    // The trend chart of a test of the overview, over the overview's files.
    void VerlaufAusUebersicht(const QString& untersuchung, const QStringList& dateien);
    TWerteuebersichtForm* werteuebersicht = nullptr;

signals:
    void Geschlossen();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void baueFenster();
    void baueMenue();
    void zeigeAuswertungsmeldungen(const QStringList& meldungen);

    Umgebung umgebung_;
    bool paintGeplant_ = false;
    TNameEingDlg* nameDlg_ = nullptr;
    TEinstellDlg* einstellDlg_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    TVerlaufForm* verlaufForm_ = nullptr;
    TEinfuegenform* einfuegenForm_ = nullptr;
};
