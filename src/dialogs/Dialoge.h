#pragma once
// The program's own dialogs. They are created once, after the main window, in the
// program's order; their behaviour is bound by the main window.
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

// "Info": product name, version and what the program does.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* eltern = nullptr);
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Comments;
    QPushButton* OKButton;
};

// Chooses the test whose trend chart is drawn.
class TVerlaufForm : public QDialog {
    Q_OBJECT
public:
    explicit TVerlaufForm(QWidget* eltern = nullptr);
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QPushButton* OKBtn;
    QPushButton* Button2;
    QLabel* MarkierteZeileLabel;
};

// Imports rows of an overall template into the open document.
class TEinfuegenform : public QDialog {
    Q_OBJECT
public:
    explicit TEinfuegenform(QWidget* eltern = nullptr);
    QLabel* Label5;
    QLabel* Label6;
    QListWidget* ListBox1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* BitBtn1;
    QPushButton* Button2;
};
