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
        form_->ListBox2DrawItem(*maler, option.rect, index.row(), index.data().toString(), ausgewaehlt);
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
        if (auto* form = qobject_cast<TMainForm*>(window())) form->StatusBar1DrawPanel(maler, panel, feld);
        x += panelbreite[panel];
    }
}

// --- The main window ---

TMainForm::TMainForm(const Umgebung& umgebung, QWidget* eltern) : QMainWindow(eltern), umgebung_(umgebung) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Veltaro"));
    Arbeitsordner = umgebung.arbeitsordner;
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
    nameDlg_->Edit1->clear();
    Benutzername = GespeicherterBenutzername();
    connect(nameDlg_, &TNameEingDlg::OKClick, this, &TMainForm::NameEingDlgOK);
    connect(nameDlg_, &TNameEingDlg::AbbrechenClick, this, [this] { SetzeTitel({}); });
    beiEreignis(nameDlg_, QEvent::Show, [this](QEvent*) {
        nameDlg_->Edit1->setFocus();
        return false;
    });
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
    Label4 = silberLabel(client, QString(220, u' '), 18, 9, 1115, 16);
    Labeltest = silberLabel(client, QStringLiteral("----"), 22, 9, 700, 16);
    Labeltest->adjustSize();
    BlutgruppenLabel = silberLabel(client, QStringLiteral("Blutgruppe: Keine Angabe"), 800, 9, 170, 16);
    PfeilImage = platziere<QLabel>(client, 0, 128, 15, 20);
    PfeilImage->setPixmap(pfeil());

    // Document panel.
    Panel1 = platziere<QFrame>(client, 16, 32, 693, 601);
    Panel1->setFrameShape(QFrame::StyledPanel);
    ListBox2 = platziere<QListWidget>(Panel1, 6, 6, 682, 84);
    ListBox2->setFont(verdana(13, true));
    ListBox2->setUniformItemSizes(true);
    ListBox2->setItemDelegate(new DateilistenZeichner(this, ListBox2));
    ListBox1 = platziere<QListWidget>(Panel1, 312, 6, 376, 84);
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setzeHintergrund(ListBox1, farben::kLimone, QPalette::Base);
    const QString sep = pfade::trenner();
    ListBox1->addItems({QStringLiteral("  Alle Dateien auflisten (aus allen Ordnern)"),
                        QStringLiteral("  Nur die im Ordner ..") + sep + QStringLiteral("2016"),
                        QStringLiteral("  Nur die im Ordner ..") + sep + QStringLiteral("2017")});
    ListBox1->hide();
    RichEdit1 = platziere<QPlainTextEdit>(Panel1, 6, 89, 682, 263);
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setFont(verdana(13, true));
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    UpDownSchalterGroup = platziere<QGroupBox>(Panel1, 3, 350, 687, 190);
    QWidget* gruppe = UpDownSchalterGroup;
    Label2 = silberLabel(gruppe,
                         QStringLiteral("                  Untersuchung                            Messwert            "
                                        "Einheit          Referenzbereich      "),
                         4, 15, 673, 16);
    Label2->setToolTip(QStringLiteral("Doppelklicken für Umschalten"));
    const int radioX[] = {315, 334, 358, 378};
    const QString radioHinweis[] = {QStringLiteral(" Zehnerschritte "), QStringLiteral(" Einerschritte "),
                                    QStringLiteral(" 1.Stelle nach dem Komma "),
                                    QStringLiteral(" 2.Stelle nach dem Komma ")};
    QRadioButton** radios[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4};
    for (int i = 0; i < 4; ++i) {
        *radios[i] = platziere<QRadioButton>(gruppe, radioX[i], 34, 17, 17);
        (*radios[i])->setToolTip(radioHinweis[i]);
        (*radios[i])->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    }
    RadioButton1->setChecked(true);
    Label1 = label(gruppe, QStringLiteral(","), 350, 35, 6, 16, verdana(13, true));

    auto eingabefeld = [&](int x, int b, const QString& text) {
        auto* feld = platziere<QLineEdit>(gruppe, x, 54, b, 26, text);
        feld->setFont(verdana(16, true));
        setzeHintergrund(feld, 0x00C000, QPalette::Base);
        return feld;
    };
    UntersuchungEdit = eingabefeld(5, 302, QString());
    MesswertEdit = eingabefeld(314, 81, QStringLiteral("0,0"));
    SpinButton2 = platziere<TSpinButton>(gruppe, 397, 54, 20, 27);
    SpinButton2->hoch->setGeometry(0, 0, 20, 13);
    SpinButton2->runter->setGeometry(0, 14, 20, 13);
    EinheitEdit = eingabefeld(424, 81, QString());
    NormalbereichEdit = eingabefeld(512, 169, QString());

    ZeileLoeschenBtn = platziere<QPushButton>(gruppe, 5, 93, 302, 32, QStringLiteral("Ausgewählte Zeile Löschen"));
    ZeileErsetzenBtn = platziere<QPushButton>(gruppe, 314, 93, 368, 32, QStringLiteral("Ausgewählte Zeile ersetzen"));
    ZeileLoeschenBtn->setEnabled(false);
    ZeileErsetzenBtn->setEnabled(false);
    LabelEingabeDatum = silberLabel(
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
    SpinEdit1 = spinfeld(5, 76, 1, 31, 1, true);
    SpinEdit2 = spinfeld(109, 76, 1, 12, 1, true);
    // Day and month step as two digits ("05"); they start out as the plain "1".
    SpinEdit1->setText(QStringLiteral("1"));
    SpinEdit2->setText(QStringLiteral("1"));
    SpinEdit3 = spinfeld(211, 94, 1900, 9999, 2017, false);
    ZeileEinfuegenBtn = platziere<QPushButton>(gruppe, 314, 152, 368, 32, QStringLiteral("Neue Zeile einfügen"));
    for (QPushButton* knopf : {ZeileLoeschenBtn, ZeileErsetzenBtn, ZeileEinfuegenBtn}) knopf->setFont(verdana(13, true));
    Label3 = label(gruppe, QString(), 420, 130, 250, 16, verdana(11));
    Label3->hide();

    BtnVerlaufsdiagrammErstellen =
        platziere<QPushButton>(Panel1, 6, 551, 681, 40, QStringLiteral("  Verlaufsdiagramm erstellen"));
    BtnVerlaufsdiagrammErstellen->setFont(verdana(19));
    BtnVerlaufsdiagrammErstellen->setIcon(QIcon(pfeil()));

    // Info panel.
    PanelInfobereich = platziere<QFrame>(client, 720, 32, 421, 601);
    PanelInfobereich->setFrameShape(QFrame::StyledPanel);
    QWidget* info = PanelInfobereich;
    InfoLabel3 = label(info, QStringLiteral("      Gelber Hintergrund, bitte anklicken und Info lesen      "), 7, 5,
                       406, 16, verdana(13, true));
    setzeHintergrund(InfoLabel3, farben::kGelb);
    InfoLabel2 = label(info, QStringLiteral("         Roter Messwert = außerhalb Referenzbereich           "), 7, 24,
                       406, 16, verdana(13, true));
    setzeHintergrund(InfoLabel2, farben::kWeiss);
    setzeTextfarbe(InfoLabel2, farben::kRot);
    InfoLabel1 = label(info, QStringLiteral("         Schwarzer Messwert  =   im Referenzbereich           "), 7, 43,
                       406, 16, verdana(13, true));
    setzeHintergrund(InfoLabel1, farben::kWeiss);
    AbkuerzungenZeigenButton =
        platziere<QPushButton>(info, 7, 62, 407, 25, QStringLiteral("Abkürzungen-Synonyme anzeigen"));
    AbkuerzungenZeigenButton->setFont(verdana(12));
    InfoMemo = platziere<QTextBrowser>(info, 8, 89, 406, 400);
    InfoMemo->setReadOnly(true);
    InfoMemo->setOpenLinks(false);
    InfoMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    InfoMemo->setFont(verdana(13, true));
    Memo_Abkuerzungen = platziere<QPlainTextEdit>(info, 8, 89, 406, 400);
    Memo_Abkuerzungen->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_Abkuerzungen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_Abkuerzungen->setTabChangesFocus(false);
    Memo_Abkuerzungen->hide();
    BemerkungLabel = silberLabel(
        info, QStringLiteral("                             Meine Bemerkung:                             "), 7, 495, 410,
        16);
    Memo3 = platziere<QPlainTextEdit>(info, 8, 512, 406, 81);
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo3->setTabChangesFocus(false);
    Memo3->setFont(verdana(13, true));

    StatusBar1 = platziere<TStatusleiste>(client, 0, 638, 1156, 24);
    StatusBar1->setFont(verdana(16));

    // Object names let tests and style sheets find the controls by their designed names.
    const std::pair<QObject*, const char*> namen[] = {
        {Label4, "Label4"}, {Labeltest, "Labeltest"}, {BlutgruppenLabel, "BlutgruppenLabel"},
        {PfeilImage, "PfeilImage"}, {Panel1, "Panel1"}, {ListBox2, "ListBox2"}, {ListBox1, "ListBox1"},
        {RichEdit1, "RichEdit1"}, {UpDownSchalterGroup, "UpDownSchalterGroup"},
        {BtnVerlaufsdiagrammErstellen, "BtnVerlaufsdiagrammErstellen"}, {Label2, "Label2"}, {Label1, "Label1"},
        {UntersuchungEdit, "UntersuchungEdit"}, {MesswertEdit, "MesswertEdit"}, {SpinButton2, "SpinButton2"},
        {EinheitEdit, "EinheitEdit"}, {NormalbereichEdit, "NormalbereichEdit"}, {ZeileLoeschenBtn, "ZeileLoeschenBtn"},
        {ZeileErsetzenBtn, "ZeileErsetzenBtn"}, {LabelEingabeDatum, "LabelEingabeDatum"}, {SpinEdit1, "SpinEdit1"},
        {SpinEdit2, "SpinEdit2"}, {SpinEdit3, "SpinEdit3"}, {ZeileEinfuegenBtn, "ZeileEinfuegenBtn"},
        {Label3, "Label3"}, {PanelInfobereich, "PanelInfobereich"}, {InfoLabel3, "InfoLabel3"},
        {InfoLabel2, "InfoLabel2"}, {InfoLabel1, "InfoLabel1"}, {AbkuerzungenZeigenButton, "AbkuerzungenZeigenButton"},
        {InfoMemo, "InfoMemo"}, {Memo_Abkuerzungen, "Memo_Abkuerzungen"}, {BemerkungLabel, "BemerkungLabel"},
        {Memo3, "Memo3"}, {StatusBar1, "StatusBar1"}};
    for (const auto& [objekt, name] : namen) objekt->setObjectName(QString::fromLatin1(name));

    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer2->setInterval(1000);
    MachPause1 = new TMachPause(this);
    MachPause1->setInterval(1000);
}

QTextBlockFormat TMainForm::tabstoppFormat() const {
    // Tab stops at 190, 210, 270 and 360 points from the left edge.
    const qreal proPunkt = RichEdit1->logicalDpiX() / 72.0;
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

    Datei1 = menue(QStringLiteral("   Datei           "), "Datei1");
    N6 = luecke(Datei1, 4, "N6");
    oeffnen = eintrag(Datei1, QStringLiteral("Öffnen"), "oeffnen");
    Oeffnen_Vorlage = eintrag(Datei1, QStringLiteral("Öffnen (Vorlage, zum erstellen einer neuen Datei)"), "Oeffnen_Vorlage");
    Oeffnen_Gesamtvorlage = eintrag(
        Datei1,
        QStringLiteral("Öffnen (Vorlage-Gesamt, zum Einfügen von einzelnen Untersuchungen in aktuelles Dokument)"),
        "Oeffnen_Gesamtvorlage");
    N5 = luecke(Datei1, 13, "N5");
    Speichern = eintrag(Datei1, QStringLiteral("Speichern"), "Speichern");
    Speichern_unter = eintrag(Datei1, QStringLiteral("Speichern unter..."), "Speichern_unter");
    N2 = luecke(Datei1, 8, "N2");
    DateiLoeschen = eintrag(Datei1, QStringLiteral("Löschen (aktuell ausgewählte Datei)"), "DateiLoeschen");
    Werteuebersicht = eintrag(Datei1, QStringLiteral("Werteübersicht …"), "Werteuebersicht");
    N1 = luecke(Datei1, 6, "N1");
    beenden1 = eintrag(Datei1, QStringLiteral("Beenden"), "beenden1");

    Bearbeiten1 = menue(QStringLiteral("  Bearbeiten                 "), "Bearbeiten1");
    kopieren1 = eintrag(Bearbeiten1, QStringLiteral("kopieren"), "kopieren1");
    kopieren1->setEnabled(false);

    Einstellungen1 = leiste->addAction(QStringLiteral(" Einstellungen              "));
    Einstellungen1->setObjectName(QStringLiteral("Einstellungen1"));
    Ordnerauswahl1 = leiste->addAction(QStringLiteral(" Ordnerauswahl                  "));
    Ordnerauswahl1->setObjectName(QStringLiteral("Ordnerauswahl1"));

    Optionen1 = menue(QStringLiteral(" Optionen              "), "Optionen1");
    N7 = luecke(Optionen1, 3, "N7");
    Blutgruppeeingeben1 = eintrag(Optionen1, QStringLiteral("Blutgruppe eingeben/ändern"), "Blutgruppeeingeben1");
    N8 = luecke(Optionen1, 9, "N8");
    Namendern1 = eintrag(Optionen1, QStringLiteral("Name eingeben/ändern"), "Namendern1");
    N3 = luecke(Optionen1, 11, "N3");
    RegistryEintraegeloeschen1 =
        eintrag(Optionen1, QStringLiteral("Registry-Einträge löschen        "), "RegistryEintraegeloeschen1");

    Hilfe1 = menue(QStringLiteral("Hilfe     "), "Hilfe1");
    HilfeThemen = eintrag(Hilfe1, QStringLiteral("Hilfe&themen"), "HilfeThemen");
    N4 = luecke(Hilfe1, 16, "N4");
    Infoueber = eintrag(Hilfe1, QStringLiteral("&Info ..."), "Infoueber");
}
