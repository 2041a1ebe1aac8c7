// Building the main window: every control at its designed place, with its caption,
// hint, font, colour and initial state; the menu with its exact captions.
#include "app/Farben.h"
#include "app/TMainForm.h"
#include "platform/Pfade.h"
#include "dialogs/Dialogbau.h"
#include "dialogs/Dialogfenster.h"
#include "platform/widgets/Dialoge.h"
#include "platform/widgets/Ereignisfilter.h"
#include "storage/Einstellungen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTextBrowser>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using dialogbau::platziere;
using dialogbau::verdana;

QLabel* label(QWidget* eltern, const QString& text, int x, int y, int b, int h, const QFont& schrift) {
    auto* l = platziere<QLabel>(eltern, x, y, b, h, text);
    l->setFont(schrift);
    return l;
}

QLabel* silberLabel(QWidget* eltern, const QString& text, int x, int y, int b, int h) {
    QLabel* l = label(eltern, text, x, y, b, h, verdana(13));
    setzeHintergrund(l, farben::kSilber);
    return l;
}

// The row marker: a small arrow pointing at the document view.
QPixmap pfeil() {
    QPixmap bild(15, 20);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setBrush(QColor(0, 0, 128));
    maler.setPen(Qt::NoPen);
    const QPointF spitze[] = {{1, 6}, {8, 6}, {8, 1}, {14, 10}, {8, 19}, {8, 14}, {1, 14}};
    maler.drawPolygon(spitze, 7);
    return bild;
}

// Draws the file list's items through the window's own drawing routine.
class DateilistenZeichner : public QStyledItemDelegate {
public:
    DateilistenZeichner(const TMainForm* form, QObject* eltern) : QStyledItemDelegate(eltern), form_(form) {}
    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        maler->save();
        const bool ausgewaehlt = option.state & QStyle::State_Selected;
        maler->setBrush(ausgewaehlt ? option.palette.highlight() : option.palette.base());
        maler->setPen(ausgewaehlt ? option.palette.color(QPalette::HighlightedText) : QColor(Qt::black));
        form_->ZeichneDateieintrag(*maler, option.rect, index.row(), index.data().toString(), ausgewaehlt);
        maler->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 16};
    }

private:
    const TMainForm* form_;
};

} // namespace

// --- Small controls ---

QString TSpinEdit::Text() const { return lineEdit()->text(); }
void TSpinEdit::setText(const QString& text) { lineEdit()->setText(text); }

QString TSpinEdit::textFromValue(int wert) const {
    return zweistellig ? QStringLiteral("%1").arg(wert, 2, 10, QLatin1Char('0')) : QString::number(wert);
}

QValidator::State TSpinEdit::validate(QString& text, int&) const {
    // The date fields are normalised by the program; any digits may stand in them meanwhile.
    for (QChar c : text)
        if (!c.isDigit()) return QValidator::Invalid;
    return text.isEmpty() ? QValidator::Intermediate : QValidator::Acceptable;
}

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

TStatusleiste::TStatusleiste(QWidget* eltern) : QWidget(eltern) {}

void TStatusleiste::setzeText(int panel, const QString& text) {
    if (texte_[panel] == text) return;
    texte_[panel] = text;
    update();
}

void TStatusleiste::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), palette().window());
    int x = 0;
    for (int panel = 0; panel < 2; ++panel) {
        // The last panel has the rest of the bar: a lexicon text is not cut off at its designed width.
        const int breite = panel == 1 ? qMax(panelbreite[panel], width() - x) : panelbreite[panel];
        const QRect feld(x, 0, breite, height());
        if (auto* form = qobject_cast<TMainForm*>(window())) form->ZeichneStatusfeld(maler, panel, feld);
        x += panelbreite[panel];
    }
}

// --- The main window ---

TMainForm::TMainForm(const Umgebung& umgebung, QWidget* eltern)
    : QMainWindow(eltern), sitzung(umgebung.dialoge, umgebung.einstellungen), umgebung_(umgebung) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Veltaro"));
    baueFenster();
    baueMenue();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    verbindeDatei();
    verbindeBearbeitung();
    verbindeInfo();
    verbindeOptionen();
    verbindeVerlauf();
    verbindeUebersicht();
}

TMainForm::~TMainForm() = default;

void TMainForm::setzeDialoge(TNameEingDlg* name, TEinstellDlg* einstellungen, TAboutBox* info, TVerlaufForm* verlauf,
                             TEinfuegenform* einfuegen) {
    nameDlg_ = name;
    einstellDlg_ = einstellungen;
    aboutBox_ = info;
    verlaufForm_ = verlauf;
    einfuegenForm_ = einfuegen;
    // Creating the user-name dialog loads the user name.
    Benutzername = GespeicherterBenutzername();
    verbindeDialoge();
}

void TMainForm::baueFenster() {
    QFont fensterschrift(QStringLiteral("MS Sans Serif"));
    fensterschrift.setPixelSize(11);
    setFont(fensterschrift);

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(1156, 662);
    setCentralWidget(client);

    // Top strip.
    titelleiste = silberLabel(client, QString(220, u' '), 18, 9, 1115, 16);
    titel = silberLabel(client, QStringLiteral("----"), 22, 9, 700, 16);
    titel->adjustSize();
    BlutgruppenLabel = silberLabel(client, QStringLiteral("Blutgruppe: Keine Angabe"), 800, 9, 170, 16);
    zeilenpfeil = platziere<QLabel>(client, 0, 128, 15, 20);
    zeilenpfeil->setPixmap(pfeil());

    // Document panel.
    dokumentbereich = platziere<QFrame>(client, 16, 32, 693, 601);
    dokumentbereich->setFrameShape(QFrame::StyledPanel);
    dateiliste = platziere<QListWidget>(dokumentbereich, 6, 6, 682, 84);
    dateiliste->setFont(verdana(13, true));
    dateiliste->setUniformItemSizes(true);
    dateiliste->setItemDelegate(new DateilistenZeichner(this, dateiliste));
    ordnerliste = platziere<QListWidget>(dokumentbereich, 312, 6, 376, 84);
    ordnerliste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setzeHintergrund(ordnerliste, farben::kLimone, QPalette::Base);
    const QString sep = pfade::trenner();
    ordnerliste->addItems({QStringLiteral("  Alle Dateien auflisten (aus allen Ordnern)"),
                        QStringLiteral("  Nur die im Ordner ..") + sep + QStringLiteral("2016"),
                        QStringLiteral("  Nur die im Ordner ..") + sep + QStringLiteral("2017")});
    ordnerliste->hide();
    ansicht = platziere<QPlainTextEdit>(dokumentbereich, 6, 89, 682, 263);
    ansicht->setReadOnly(true);
    ansicht->setLineWrapMode(QPlainTextEdit::NoWrap);
    ansicht->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ansicht->setFont(verdana(13, true));
    ansicht->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    eingabegruppe = platziere<QGroupBox>(dokumentbereich, 3, 350, 687, 190);
    QWidget* gruppe = eingabegruppe;
    spaltenkopf = silberLabel(gruppe,
                         QStringLiteral("                  Untersuchung                            Messwert            "
                                        "Einheit          Referenzbereich      "),
                         4, 15, 673, 16);
    spaltenkopf->setToolTip(QStringLiteral("Doppelklicken für Umschalten"));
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
    zehnerschritte->setChecked(true);
    kommaLabel = label(gruppe, QStringLiteral(","), 350, 35, 6, 16, verdana(13, true));

    auto eingabefeld = [&](int x, int b, const QString& text) {
        auto* feld = platziere<QLineEdit>(gruppe, x, 54, b, 26, text);
        feld->setFont(verdana(16, true));
        setzeHintergrund(feld, 0x00C000, QPalette::Base);
        return feld;
    };
    untersuchungFeld = eingabefeld(5, 302, QString());
    messwertFeld = eingabefeld(314, 81, QStringLiteral("0,0"));
    wertStepper = platziere<TSpinButton>(gruppe, 397, 54, 20, 27);
    wertStepper->hoch->setGeometry(0, 0, 20, 13);
    wertStepper->runter->setGeometry(0, 14, 20, 13);
    einheitFeld = eingabefeld(424, 81, QString());
    referenzFeld = eingabefeld(512, 169, QString());

    zeileLoeschenKnopf = platziere<QPushButton>(gruppe, 5, 93, 302, 32, QStringLiteral("Ausgewählte Zeile Löschen"));
    zeileErsetzenKnopf = platziere<QPushButton>(gruppe, 314, 93, 368, 32, QStringLiteral("Ausgewählte Zeile ersetzen"));
    zeileLoeschenKnopf->setEnabled(false);
    zeileErsetzenKnopf->setEnabled(false);
    datumskopf = silberLabel(
        gruppe, QStringLiteral("    Tag               Monat             Jahr          "), 5, 129, 301, 16);

    auto spinfeld = [&](int x, int b, int min, int max, int wert, bool zweistellig) {
        auto* feld = platziere<TSpinEdit>(gruppe, x, 151, b, 33);
        feld->zweistellig = zweistellig;
        feld->setRange(min, max);
        feld->setValue(wert);
        feld->setFont(verdana(19, true));
        setzeHintergrund(feld, 0x00C000, QPalette::Base);
        return feld;
    };
    // The date fields show what they were given ("1" at start, "05" from a file name).
    tagFeld = spinfeld(5, 76, 1, 31, 1, true);
    monatFeld = spinfeld(109, 76, 1, 12, 1, true);
    // Day and month step as two digits ("05"); they start out as the plain "1".
    tagFeld->setText(QStringLiteral("1"));
    monatFeld->setText(QStringLiteral("1"));
    jahrFeld = spinfeld(211, 94, 1900, 9999, 2017, false);
    zeileEinfuegenKnopf = platziere<QPushButton>(gruppe, 314, 152, 368, 32, QStringLiteral("Neue Zeile einfügen"));
    for (QPushButton* knopf : {zeileLoeschenKnopf, zeileErsetzenKnopf, zeileEinfuegenKnopf}) knopf->setFont(verdana(13, true));
    heuteLabel = label(gruppe, QString(), 420, 130, 250, 16, verdana(11));
    heuteLabel->hide();

    verlaufKnopf =
        platziere<QPushButton>(dokumentbereich, 6, 551, 681, 40, QStringLiteral("  Verlaufsdiagramm erstellen"));
    verlaufKnopf->setFont(verdana(19));
    verlaufKnopf->setIcon(QIcon(pfeil()));

    // Info panel.
    infobereich = platziere<QFrame>(client, 720, 32, 421, 601);
    infobereich->setFrameShape(QFrame::StyledPanel);
    QWidget* info = infobereich;
    legendeGelb = label(info, QStringLiteral("      Gelber Hintergrund, bitte anklicken und Info lesen      "), 7, 5,
                       406, 16, verdana(13, true));
    setzeHintergrund(legendeGelb, farben::kGelb);
    legendeRot = label(info, QStringLiteral("         Roter Messwert = außerhalb Referenzbereich           "), 7, 24,
                       406, 16, verdana(13, true));
    setzeHintergrund(legendeRot, farben::kWeiss);
    setzeTextfarbe(legendeRot, farben::kRot);
    legendeSchwarz = label(info, QStringLiteral("         Schwarzer Messwert  =   im Referenzbereich           "), 7, 43,
                       406, 16, verdana(13, true));
    setzeHintergrund(legendeSchwarz, farben::kWeiss);
    abkuerzungenKnopf =
        platziere<QPushButton>(info, 7, 62, 407, 25, QStringLiteral("Abkürzungen-Synonyme anzeigen"));
    abkuerzungenKnopf->setFont(verdana(12));
    infotext = platziere<QTextBrowser>(info, 8, 89, 406, 400);
    infotext->setReadOnly(true);
    infotext->setOpenLinks(false);
    infotext->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    infotext->setFont(verdana(13, true));
    abkuerzungsliste = platziere<QPlainTextEdit>(info, 8, 89, 406, 400);
    abkuerzungsliste->setLineWrapMode(QPlainTextEdit::NoWrap);
    abkuerzungsliste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    abkuerzungsliste->setTabChangesFocus(false);
    abkuerzungsliste->hide();
    bemerkungskopf = silberLabel(
        info, QStringLiteral("                             Meine Bemerkung:                             "), 7, 495, 410,
        16);
    bemerkung = platziere<QPlainTextEdit>(info, 8, 512, 406, 81);
    bemerkung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bemerkung->setTabChangesFocus(false);
    bemerkung->setFont(verdana(13, true));

    statusleiste = platziere<TStatusleiste>(client, 0, 638, 1156, 24);
    statusleiste->setFont(verdana(16));

    // Object names let tests and style sheets find the controls by their designed names.
    const std::pair<QObject*, const char*> namen[] = {
        {titelleiste, "Label4"}, {titel, "Labeltest"}, {BlutgruppenLabel, "BlutgruppenLabel"},
        {zeilenpfeil, "PfeilImage"}, {dokumentbereich, "Panel1"}, {dateiliste, "ListBox2"}, {ordnerliste, "ListBox1"},
        {ansicht, "RichEdit1"}, {eingabegruppe, "UpDownSchalterGroup"},
        {verlaufKnopf, "BtnVerlaufsdiagrammErstellen"}, {spaltenkopf, "Label2"}, {kommaLabel, "Label1"},
        {untersuchungFeld, "UntersuchungEdit"}, {messwertFeld, "MesswertEdit"}, {wertStepper, "SpinButton2"},
        {einheitFeld, "EinheitEdit"}, {referenzFeld, "NormalbereichEdit"}, {zeileLoeschenKnopf, "ZeileLoeschenBtn"},
        {zeileErsetzenKnopf, "ZeileErsetzenBtn"}, {datumskopf, "LabelEingabeDatum"}, {tagFeld, "SpinEdit1"},
        {monatFeld, "SpinEdit2"}, {jahrFeld, "SpinEdit3"}, {zeileEinfuegenKnopf, "ZeileEinfuegenBtn"},
        {heuteLabel, "Label3"}, {infobereich, "PanelInfobereich"}, {legendeGelb, "InfoLabel3"},
        {legendeRot, "InfoLabel2"}, {legendeSchwarz, "InfoLabel1"}, {abkuerzungenKnopf, "AbkuerzungenZeigenButton"},
        {infotext, "InfoMemo"}, {abkuerzungsliste, "Memo_Abkuerzungen"}, {bemerkungskopf, "BemerkungLabel"},
        {bemerkung, "Memo3"}, {statusleiste, "StatusBar1"}};
    for (const auto& [objekt, name] : namen) objekt->setObjectName(QString::fromLatin1(name));

    bildschirmTimer = new QTimer(this);
    pfeilTimer = new QTimer(this);
    bildschirmTimer->setInterval(1000);
    pfeilTimer->setInterval(1000);
    pause = new TMachPause(this);
    pause->setInterval(1000);
}

QTextBlockFormat TMainForm::tabstoppFormat() const {
    // Tab stops at 190, 210, 270 and 360 points from the left edge.
    const qreal proPunkt = ansicht->logicalDpiX() / 72.0;
    QList<QTextOption::Tab> tabs;
    for (int punkte : {190, 210, 270, 360}) tabs.append(QTextOption::Tab(punkte * proPunkt, QTextOption::LeftTab));
    QTextBlockFormat absatz;
    absatz.setTabPositions(tabs);
    return absatz;
}

void TMainForm::baueMenue() {
    QMenuBar* leiste = menuBar();
    QFont menueschrift(QStringLiteral("Verdana"), 11);
    leiste->setFont(menueschrift);

    auto eintrag = [&](QMenu* menue, const QString& text, const char* name) {
        QAction* aktion = menue->addAction(text);
        aktion->setObjectName(QString::fromLatin1(name));
        return aktion;
    };
    auto luecke = [&](QMenu* menue, int blanks, const char* name) {
        // A line of blanks: chosen, it does nothing.
        return eintrag(menue, QString(blanks, u' '), name);
    };
    auto menue = [&](const QString& text, const char* name) {
        QMenu* m = leiste->addMenu(text);
        m->setObjectName(QString::fromLatin1(name));
        m->setFont(menueschrift);
        return m;
    };

    dateiMenue = menue(QStringLiteral("   Datei           "), "Datei1");
    N6 = luecke(dateiMenue, 4, "N6");
    oeffnen = eintrag(dateiMenue, QStringLiteral("Öffnen"), "oeffnen");
    oeffnenVorlage = eintrag(dateiMenue, QStringLiteral("Öffnen (Vorlage, zum erstellen einer neuen Datei)"), "Oeffnen_Vorlage");
    oeffnenGesamtvorlage = eintrag(
        dateiMenue,
        QStringLiteral("Öffnen (Vorlage-Gesamt, zum Einfügen von einzelnen Untersuchungen in aktuelles Dokument)"),
        "Oeffnen_Gesamtvorlage");
    N5 = luecke(dateiMenue, 13, "N5");
    Speichern = eintrag(dateiMenue, QStringLiteral("Speichern"), "Speichern");
    speichernUnter = eintrag(dateiMenue, QStringLiteral("Speichern unter..."), "Speichern_unter");
    N2 = luecke(dateiMenue, 8, "N2");
    DateiLoeschen = eintrag(dateiMenue, QStringLiteral("Löschen (aktuell ausgewählte Datei)"), "DateiLoeschen");
    Werteuebersicht = eintrag(dateiMenue, QStringLiteral("Werteübersicht …"), "Werteuebersicht");
    N1 = luecke(dateiMenue, 6, "N1");
    beenden = eintrag(dateiMenue, QStringLiteral("Beenden"), "beenden1");

    bearbeitenMenue = menue(QStringLiteral("  Bearbeiten                 "), "Bearbeiten1");
    kopieren = eintrag(bearbeitenMenue, QStringLiteral("kopieren"), "kopieren1");
    kopieren->setEnabled(false);

    einstellungenOeffnen = leiste->addAction(QStringLiteral(" Einstellungen              "));
    einstellungenOeffnen->setObjectName(QStringLiteral("Einstellungen1"));
    ordnerZeigen = leiste->addAction(QStringLiteral(" Ordnerauswahl                  "));
    ordnerZeigen->setObjectName(QStringLiteral("Ordnerauswahl1"));

    optionenMenue = menue(QStringLiteral(" Optionen              "), "Optionen1");
    N7 = luecke(optionenMenue, 3, "N7");
    blutgruppeEingeben = eintrag(optionenMenue, QStringLiteral("Blutgruppe eingeben/ändern"), "Blutgruppeeingeben1");
    N8 = luecke(optionenMenue, 9, "N8");
    nameAendern = eintrag(optionenMenue, QStringLiteral("Name eingeben/ändern"), "Namendern1");
    N3 = luecke(optionenMenue, 11, "N3");
    einstellungenLoeschen =
        eintrag(optionenMenue, QStringLiteral("Registry-Einträge löschen        "), "RegistryEintraegeloeschen1");

    hilfeMenue = menue(QStringLiteral("Hilfe     "), "Hilfe1");
    HilfeThemen = eintrag(hilfeMenue, QStringLiteral("Hilfe&themen"), "HilfeThemen");
    N4 = luecke(hilfeMenue, 16, "N4");
    Infoueber = eintrag(hilfeMenue, QStringLiteral("&Info ..."), "Infoueber");
}
