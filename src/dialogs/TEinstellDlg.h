#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Einstellungen": colours and chart options; every change is stored at once.
class TEinstellDlg : public QDialog {
    Q_OBJECT
public:
    explicit TEinstellDlg(QWidget* eltern = nullptr);
    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* Label2;
    QPushButton* Button3;
    QPushButton* Button4;
    QLabel* Label3;
    QPushButton* BitBtn1;
    QCheckBox* NeuestesDatumLinksCheckBox;
    QCheckBox* InfotextImBrowserAnzeigenCheckBox;
    QPushButton* OKBtn;
};
