#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Asks for the user's name.
class TNameEingDlg : public QDialog {
    Q_OBJECT
public:
    explicit TNameEingDlg(QWidget* eltern = nullptr);
    QLabel* aufforderung;
    QLabel* erklaerungOben;
    QLabel* erklaerungUnten;
    QLineEdit* namensfeld;
    QPushButton* okKnopf;
    QPushButton* abbrechenKnopf;
signals:
    // OK with the name as typed; the dialog closes after the listeners have run.
    void nameBestaetigt(const QString& name);
    void abgebrochen();

protected:
    // The name is typed at once, without a click into the field.
    void showEvent(QShowEvent* ereignis) override;
};
