#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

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
