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
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
signals:
    void OKClick();
    void AbbrechenClick();
};
