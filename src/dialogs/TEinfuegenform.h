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

// Imports rows of an overall template into the open document. Only lines that are rows
// can be chosen; the dialog refuses the others with a message.
class TEinfuegenform : public QDialog {
    Q_OBJECT
public:
    explicit TEinfuegenform(QWidget* eltern = nullptr);

    // The template's lines to choose from.
    void zeigeVorlage(const QStringList& zeilen);
    // Where the rows go: the open document's file name and the row they are inserted above.
    void zeigeZiel(const QString& dateiname, int zeile);

    QLabel* markierenHinweis;
    QLabel* mehrfachHinweis;
    TVorlagenliste* vorlagenliste;
    QLabel* dokumentKopf;
    QLabel* dokumentname;
    QLabel* zeilenKopf;
    QLabel* zeilennummer;
    QPushButton* okKnopf;
    QPushButton* abbrechenKnopf;

signals:
    // The OK button with at least one line chosen: insert these lines, in the template's order.
    void zeilenEinfuegen(const QStringList& zeilen);

private:
    void pruefeAuswahl();
};
