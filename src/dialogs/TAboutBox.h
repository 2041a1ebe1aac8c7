#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Info": product name, version and what the program does.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* eltern = nullptr);
    QLabel* programmsymbol;
    QLabel* produktname;
    QLabel* beschreibung;
    QPushButton* okKnopf;
};
