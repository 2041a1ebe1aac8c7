#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The colour schemes offered: two for the main window (red, grey) and two for the
// trend-chart dialog (teal, grey).
enum class Farbschema { Rot, Grau, Blaugruen, VerlaufGrau };

// "Einstellungen": colours and chart options. The dialog tells what the user chose; whoever
// listens stores it at once and shows the result back through the zeige... functions.
class TEinstellDlg : public QDialog {
    Q_OBJECT
public:
    explicit TEinstellDlg(QWidget* eltern = nullptr);

    // Colours as stored (Windows colour integers): each label shows its scheme's colour.
    void zeigeFensterfarbe(qint32 farbe);
    void zeigeVerlaufsfarbe(qint32 farbe);
    void zeigeKurvenfarbe(qint32 farbe);
    // Ticks the boxes; only the user's own clicks are reported.
    void zeigeNeuestesDatumLinks(bool ein);
    void zeigeInfotextImBrowser(bool ein);

    QLabel* fensterfarbeKopf;
    QPushButton* farbschemaRot;
    QPushButton* farbschemaGrau;
    QLabel* verlaufsfarbeKopf;
    QPushButton* farbschemaBlaugruen;
    QPushButton* farbschemaVerlaufGrau;
    QLabel* kurvenfarbeKopf;
    QPushButton* kurvenfarbeKnopf;
    QCheckBox* NeuestesDatumLinksCheckBox;
    QCheckBox* InfotextImBrowserAnzeigenCheckBox;
    QPushButton* okKnopf;

signals:
    void farbschemaGewaehlt(Farbschema schema);
    // The curve colour button: the listener asks for the colour and shows it back.
    void kurvenfarbeGewuenscht();
    void neuestesDatumLinksGeaendert(bool ein);
    void infotextImBrowserGeaendert(bool ein);
};
