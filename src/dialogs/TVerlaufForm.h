#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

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
