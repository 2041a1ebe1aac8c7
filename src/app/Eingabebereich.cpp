// The entry area: building its controls, the value stepper and its step width, the date
// fields and their key handling.
#include "app/Eingabebereich.h"
#include "app/Fensterbau.h"
#include "document/Dezimalzahl.h"
#include "document/Eingabe.h"
#include "document/TabellenDokument.h"
#include "platform/widgets/Ereignisfilter.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <limits>

// --- Small controls ---

QString TSpinEdit::Text() const { return lineEdit()->text(); }
void TSpinEdit::setText(const QString& text) { lineEdit()->setText(text); }

// In the day and month fields 5 becomes "05"; the year field shows the plain number, e.g. 2017.
QString TSpinEdit::textFromValue(int wert) const {
    return zweistellig ? QStringLiteral("%1").arg(wert, 2, 10, QLatin1Char('0')) : QString::number(wert);
}

// Only digits pass, with no range check here: "99" is acceptable in the day field and left to the
// program's own normalising. An empty field is Intermediate, so the user may clear it while
// typing.
QValidator::State TSpinEdit::validate(QString& text, int&) const {
    // The date fields are normalised by the program; any digits may stand in them meanwhile.
    for (QChar c : text)
        if (!c.isDigit()) return QValidator::Invalid;
    return text.isEmpty() ? QValidator::Intermediate : QValidator::Acceptable;
}

// The two arrow buttons only forward their clicks as the UpClick and DownClick signals; their
// sizes are set by the entry area.
TSpinButton::TSpinButton(QWidget* eltern) : QWidget(eltern) {
    hoch = new QToolButton(this);
    runter = new QToolButton(this);
    hoch->setArrowType(Qt::UpArrow);
    runter->setArrowType(Qt::DownArrow);
    hoch->setObjectName(QStringLiteral("SpinButton2_hoch"));
    runter->setObjectName(QStringLiteral("SpinButton2_runter"));
    connect(hoch, &QToolButton::clicked, this, &TSpinButton::UpClick);
    connect(runter, &QToolButton::clicked, this, &TSpinButton::DownClick);
}

// --- The entry area ---

namespace {

using dialogbau::platziere;
using dialogbau::verdana;
using fensterbau::label;
using fensterbau::silberLabel;

// The user has typed one digit of a day or month: it waits for the second ("0", then "3"
// makes "03") and is completed when the field is left.
bool ersteZifferGetippt(const TSpinEdit* feld) {
    return feld->feld()->isModified() && feld->Text().size() == 1;
}

} // namespace

TEingabebereich::TEingabebereich(QWidget* bereich, QObject* eltern) : QObject(eltern) {
    eingabegruppe = platziere<QGroupBox>(bereich, 3, 350, 687, 190);
    eingabegruppe->setObjectName(QStringLiteral("UpDownSchalterGroup"));
    QWidget* gruppe = eingabegruppe;
    spaltenkopf = silberLabel(gruppe,
                         QStringLiteral("                  Untersuchung                            Messwert            "
                                        "Einheit          Referenzbereich      "),
                         4, 15, 673, 16);
    spaltenkopf->setObjectName(QStringLiteral("Label2"));
    spaltenkopf->setToolTip(QStringLiteral("Doppelklicken für Umschalten"));
    // The four radio buttons stand over the digit places of the value field, around the comma
    // label at x 350: tens at 315, ones at 334, then tenths at 358 and hundredths at 378.
    const int radioX[] = {315, 334, 358, 378};
    const QString radioHinweis[] = {QStringLiteral(" Zehnerschritte "), QStringLiteral(" Einerschritte "),
                                    QStringLiteral(" 1.Stelle nach dem Komma "),
                                    QStringLiteral(" 2.Stelle nach dem Komma ")};
    QRadioButton** radios[] = {&zehnerschritte, &einerschritte, &zehntelschritte, &hundertstelschritte};
    for (int i = 0; i < 4; ++i) {
        *radios[i] = platziere<QRadioButton>(gruppe, radioX[i], 34, 17, 17);
        (*radios[i])->setToolTip(radioHinweis[i]);
        (*radios[i])->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    }
    // Tens are the initial step width.
    zehnerschritte->setChecked(true);
    kommaLabel = label(gruppe, QStringLiteral(","), 350, 35, 6, 16, verdana(13, true));
    kommaLabel->setObjectName(QStringLiteral("Label1"));

    auto eingabefeld = [&](int x, int b, const QString& text, const char* name) {
        auto* feld = platziere<QLineEdit>(gruppe, x, 54, b, 26, text);
        feld->setObjectName(QString::fromLatin1(name));
        feld->setFont(verdana(16, true));
        // Every text field of the area gets the same green background.
        setzeHintergrund(feld, 0x00C000, QPalette::Base);
        return feld;
    };
    untersuchungFeld = eingabefeld(5, 302, QString(), "UntersuchungEdit");
    messwertFeld = eingabefeld(314, 81, QStringLiteral("0,0"), "MesswertEdit");
    wertStepper = platziere<TSpinButton>(gruppe, 397, 54, 20, 27);
    wertStepper->setObjectName(QStringLiteral("SpinButton2"));
    wertStepper->hoch->setGeometry(0, 0, 20, 13);
    wertStepper->runter->setGeometry(0, 14, 20, 13);
    einheitFeld = eingabefeld(424, 81, QString(), "EinheitEdit");
    referenzFeld = eingabefeld(512, 169, QString(), "NormalbereichEdit");

    zeileLoeschenKnopf = platziere<QPushButton>(gruppe, 5, 93, 302, 32, QStringLiteral("Ausgewählte Zeile Löschen"));
    zeileLoeschenKnopf->setObjectName(QStringLiteral("ZeileLoeschenBtn"));
    zeileErsetzenKnopf = platziere<QPushButton>(gruppe, 314, 93, 368, 32, QStringLiteral("Ausgewählte Zeile ersetzen"));
    zeileErsetzenKnopf->setObjectName(QStringLiteral("ZeileErsetzenBtn"));
    // Delete and replace stay disabled until something enables them.
    zeileLoeschenKnopf->setEnabled(false);
    zeileErsetzenKnopf->setEnabled(false);
    datumskopf = silberLabel(
        gruppe, QStringLiteral("    Tag               Monat             Jahr          "), 5, 129, 301, 16);
    datumskopf->setObjectName(QStringLiteral("LabelEingabeDatum"));

    auto spinfeld = [&](int x, int b, int min, int max, int wert, bool zweistellig, const char* name) {
        auto* feld = platziere<TSpinEdit>(gruppe, x, 151, b, 33);
        feld->setObjectName(QString::fromLatin1(name));
        feld->zweistellig = zweistellig;
        feld->setRange(min, max);
        feld->setValue(wert);
        feld->setFont(verdana(19, true));
        setzeHintergrund(feld, 0x00C000, QPalette::Base);
        return feld;
    };
    // The date fields show what they were given ("1" at start, "05" from a file name).
    tagFeld = spinfeld(5, 76, 1, 31, 1, true, "SpinEdit1");
    monatFeld = spinfeld(109, 76, 1, 12, 1, true, "SpinEdit2");
    // Day and month step as two digits ("05"); they start out as the plain "1".
    tagFeld->setText(QStringLiteral("1"));
    monatFeld->setText(QStringLiteral("1"));
    // The year ranges over 1900 to 9999, starts at 2017 and is not zero-padded.
    jahrFeld = spinfeld(211, 94, 1900, 9999, 2017, false, "SpinEdit3");
    zeileEinfuegenKnopf = platziere<QPushButton>(gruppe, 314, 152, 368, 32, QStringLiteral("Neue Zeile einfügen"));
    zeileEinfuegenKnopf->setObjectName(QStringLiteral("ZeileEinfuegenBtn"));
    for (QPushButton* knopf : {zeileLoeschenKnopf, zeileErsetzenKnopf, zeileEinfuegenKnopf}) knopf->setFont(verdana(13, true));
    heuteLabel = label(gruppe, QString(), 420, 130, 250, 16, verdana(11));
    heuteLabel->setObjectName(QStringLiteral("Label3"));
    // The label starts empty and hidden.
    heuteLabel->hide();

    connect(zeileEinfuegenKnopf, &QPushButton::clicked, this, &TEingabebereich::zeileEinfuegen);
    connect(zeileErsetzenKnopf, &QPushButton::clicked, this, &TEingabebereich::zeileErsetzen);
    connect(zeileLoeschenKnopf, &QPushButton::clicked, this, &TEingabebereich::zeileLoeschen);
    connect(wertStepper, &TSpinButton::UpClick, this, [this] { WertHoch(); });
    connect(wertStepper, &TSpinButton::DownClick, this, [this] { WertRunter(); });

    // Typed text reaches the month field's line, a spin click only the spin box.
    connect(monatFeld->feld(), &QLineEdit::textChanged, this, [this] { MonatGeaendert(); });
    connect(monatFeld, &QSpinBox::textChanged, this, [this] { MonatGeaendert(); });
    // Leaving a field completes a single typed digit.
    connect(monatFeld->feld(), &QLineEdit::editingFinished, this, [this] {
        // Clearing the modified flag makes ersteZifferGetippt false, so a lone typed digit is
        // completed on leaving.
        monatFeld->feld()->setModified(false);
        MonatGeaendert();
    });
    // Day and year filter key presses on both the spin box and its inner line edit; a key
    // DatumsfeldKeyDown rejects is stopped there. The month field is not filtered.
    for (TSpinEdit* feld : {tagFeld, jahrFeld})
        for (QObject* ziel : {static_cast<QObject*>(feld), static_cast<QObject*>(feld->feld())})
            beiEreignis(ziel, QEvent::KeyPress, [this](QEvent* e) { return DatumsfeldKeyDown(e); });
}

void TEingabebereich::ZeigeZeile(const TMesswertZeile& zeile, bool wertWieGeschrieben) {
    QString wert = zeile.Messwert;
    // A value for display first goes through WertFuersEingabefeld; a value shown as written keeps
    // its text, except that an open "?" becomes "0".
    if (!wertWieGeschrieben)
        wert = eingabe::WertFuersEingabefeld(wert);
    else if (wert == u"?")
        wert = QStringLiteral("0");
    untersuchungFeld->setText(zeile.Untersuchung);
    messwertFeld->setText(wert);
    einheitFeld->setText(zeile.Einheit);
    referenzFeld->setText(zeile.Referenzbereich);
    // The stepper takes the shown value only when FestwertAus yields a number; otherwise it keeps
    // its previous value.
    if (const auto festwert = eingabe::FestwertAus(wert)) stepperWert = *festwert;
}

// --- Value stepper ---

qint64 TEingabebereich::schrittweite() const {
    // The steps show that a value is held scaled by 10,000: one unit is 10000, a tenth 1000 and a
    // hundredth 100. With no button checked the tens step is used.
    const std::pair<const QRadioButton*, qint64> schritte[] = {
        {zehnerschritte, 100000}, {einerschritte, 10000}, {zehntelschritte, 1000}, {hundertstelschritte, 100}};
    for (const auto& [knopf, schritt] : schritte)
        if (knopf->isChecked()) return schritt;
    return 100000;
}

void TEingabebereich::WertHoch() {
    const qint64 schritt = schrittweite();
    // Adding the step saturates at the largest qint64 instead of overflowing. With tenths checked,
    // 0 becomes 1000, one tenth.
    stepperWert = stepperWert > std::numeric_limits<qint64>::max() - schritt ? std::numeric_limits<qint64>::max()
                                                                       : stepperWert + schritt;
    messwertFeld->setText(dezimalzahl::alsText(stepperWert));
}

void TEingabebereich::WertRunter() {
    // At or below zero a step down resets the value to 0 and the field to "0".
    if (stepperWert <= 0) {
        stepperWert = 0;
        messwertFeld->setText(QStringLiteral("0"));
        return;
    }
    stepperWert -= schrittweite();
    messwertFeld->setText(dezimalzahl::alsText(stepperWert));
}

// Clears the stepper and the field together so the next step starts from zero.
void TEingabebereich::SetzeMesswertZurueck() {
    stepperWert = 0;
    messwertFeld->setText(QStringLiteral("0"));
}

// --- Date fields ---

void TEingabebereich::MonatGeaendert() {
    // While the first of two digits waits, the month is left as typed.
    if (ersteZifferGetippt(monatFeld)) return;
    const QString jetzt = monatFeld->Text();
    const QString monat = eingabe::NormalisiereMonat(jetzt);
    // The text is written only when it changes. Without this check, setting the text would raise
    // textChanged again and re-enter this method.
    if (monat != jetzt) monatFeld->setText(monat);
}

void TEingabebereich::VervollstaendigeTag(bool datumGeladen, const QString& jahr) {
    // Like the month, a lone typed digit waits. The normalised day depends on the month field's
    // text and the given year.
    if (ersteZifferGetippt(tagFeld)) return;
    const QString tag = tagFeld->Text();
    const QString neu = eingabe::NormalisiereTag(tag, datumGeladen, monatFeld->Text(), jahr);
    if (neu != tag) tagFeld->setText(neu);
}

bool TEingabebereich::DatumsfeldKeyDown(QEvent* ereignis) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    // Tab keeps moving the focus on; it puts nothing into the field.
    const bool erlaubt = (taste >= Qt::Key_0 && taste <= Qt::Key_9) || taste == Qt::Key_Left ||
                         taste == Qt::Key_Right || taste == Qt::Key_Delete || taste == Qt::Key_Tab ||
                         taste == Qt::Key_Backtab;
    // A true result stops the key: only digits, left and right, Delete, Tab and Backtab reach the
    // field.
    return !erlaubt;
}
