#pragma once
#include "chart/Verlaufskatalog.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

// The folder label of the dialog: which folders the catalogue covers, from the stored
// folder choice. `breite` measures a text in pixels in the label's font.
QString Ordnerbeschriftung(const QString& ordnerauswahl, const std::function<int(const QString&)>& breite);

// Chooses the test whose trend chart is drawn: the tests at least once outside their
// range on the left, all tests on the right. The main window fills the lists and the
// stores; the chart itself is made by whoever listens to verlaufsdiagrammGewuenscht.
class TVerlaufForm : public QDialog {
    Q_OBJECT
public:
    explicit TVerlaufForm(QWidget* eltern = nullptr);
    QLabel* auffaelligeKopfOben;
    QLabel* auffaelligeKopfUnten;
    QLabel* alleKopf;
    QLabel* ordnerLabel;
    QLabel* hinweis;
    QListWidget* auffaelligeListe;
    QListWidget* alleListe;
    QPushButton* okKnopf;
    QPushButton* abbrechenKnopf;
    QPushButton* unsichtbarerKnopf; // hidden, does nothing
    QLabel* MarkierteZeileLabel;

    // Hidden stores: every counted catalogue line in reading order (alleZeilen), the lines of
    // the chosen test (gewaehlteZeilen), and the lines of the tests ever outside their range.
    QStringList gewaehlteZeilen;
    TZeilenspeicher alleZeilen;
    TZeilenspeicher AuffaelligeZeilen;

    // True when the left list was clicked last; its choice is then the one charted.
    bool LetzteListeLinks = false;

    // Fills the lists for a new showing: the catalogue's out-of-range tests, all tests and
    // the stores. The chosen lines of an earlier showing are gone.
    void fuelle(const QStringList& auffaellige, const QStringList& alle, TZeilenspeicher alleWerte,
                TZeilenspeicher auffaelligeZeilen);
    // Which folders the lists cover, from the stored folder choice.
    void zeigeOrdner(const QString& ordnerauswahl);
    // The test chosen when the dialog is next drawn (or by waehleMarkierteAus).
    void markiere(const QString& untersuchung);
    // Chooses the marked test now, as the first paint of a showing does.
    void waehleMarkierteAus();
    // The dialog's colour (a Windows colour integer); the lists stay white.
    void zeigeFarbe(qint32 farbe);

    void AuffaelligeListeKlick();
    void AlleListeKlick();
    void SammleGewaehlteZeilenLinks();
    void SammleGewaehlteZeilenRechts();
    void NachDemZeichnen();
    void BrichAb();
    // The chosen items of the list clicked last.
    QStringList Auswahl() const;

signals:
    // The OK button or a double-click on a list: the chart of the chosen tests (names as
    // listed) from their catalogue lines.
    void verlaufsdiagrammGewuenscht(const QStringList& untersuchungen, const QStringList& zeilen);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    void fordereDiagrammAn();
    // Programmatic changes of the lists' selection are no clicks of the user.
    bool waehltSelbst_ = false;
    // Set while the dialog is shown until its first paint, which preselects the marked test.
    bool ersterPaintAusstehend_ = false;
    bool paintGeplant_ = false;
};
