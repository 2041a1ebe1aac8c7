#pragma once
// The entry area under the document view: the fields of a row with the value stepper and
// its step width, the three row buttons, and the date of the examination.
#include <QObject>
#include <QSpinBox>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;
struct TMesswertZeile;

// A spin field whose text the program reads and writes as the user sees it ("05").
class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;
    QString Text() const;
    void setText(const QString& text);
    QLineEdit* feld() const { return lineEdit(); }

protected:
    QString textFromValue(int wert) const override;
    QValidator::State validate(QString& text, int& pos) const override;

public:
    bool zweistellig = false;
};

// The small up/down button pair of the value stepper.
class TSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* eltern);
    QToolButton* hoch;
    QToolButton* runter;
signals:
    void UpClick();
    void DownClick();
};

class TEingabebereich : public QObject {
    Q_OBJECT
public:
    // Builds the group with all its controls in `bereich`.
    TEingabebereich(QWidget* bereich, QObject* eltern);

    QGroupBox* eingabegruppe;
    QLabel* spaltenkopf;
    QRadioButton* zehnerschritte;
    QRadioButton* einerschritte;
    QRadioButton* zehntelschritte;
    QRadioButton* hundertstelschritte;
    QLabel* kommaLabel;
    QLineEdit* untersuchungFeld;
    QLineEdit* messwertFeld;
    TSpinButton* wertStepper;
    QLineEdit* einheitFeld;
    QLineEdit* referenzFeld;
    QPushButton* zeileLoeschenKnopf;
    QPushButton* zeileErsetzenKnopf;
    QLabel* datumskopf;
    TSpinEdit* tagFeld;
    TSpinEdit* monatFeld;
    TSpinEdit* jahrFeld;
    QPushButton* zeileEinfuegenKnopf;
    QLabel* heuteLabel;

    // The stepper's value in hundred-thousandths; the value field shows it.
    qint64 stepperWert = 0;

    // The fields show a row. A loaded file's first row shows its value as written (a
    // leading "<" or ">" stays); a row the user selects shows the value ready to be
    // changed, without it.
    void ZeigeZeile(const TMesswertZeile& zeile, bool wertWieGeschrieben);
    void WertHoch();
    void WertRunter();
    // The value field becomes "0" and the stepper starts again from 0.
    void SetzeMesswertZurueck();
    void MonatGeaendert();
    // Completes the day as the date allows; `datumGeladen`: the open file's name gave a
    // month, `jahr` the year from it.
    void VervollstaendigeTag(bool datumGeladen, const QString& jahr);
    // Swallows keys other than digits, Left, Right and Delete in the day and year fields.
    bool DatumsfeldKeyDown(QEvent* ereignis);

signals:
    void zeileEinfuegen();
    void zeileErsetzen();
    void zeileLoeschen();

private:
    qint64 schrittweite() const;
};
