#pragma once
#include <QDialog>
#include <QListWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The template's lines. Mouse-down and mouse-up are reported after the list has handled
// them, so a handler sees the selection the click made.
class TVorlagenliste : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
signals:
    void MouseDown();
    void MouseUp();

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
};

// Imports rows of an overall template into the open document.
class TEinfuegenform : public QDialog {
    Q_OBJECT
public:
    explicit TEinfuegenform(QWidget* eltern = nullptr);
    QLabel* Label5;
    QLabel* Label6;
    TVorlagenliste* ListBox1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* BitBtn1;
    QPushButton* Button2;
};
