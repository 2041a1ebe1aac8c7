// Loading a table file into the document view and painting its marks; the settings
// accessors; drawing of the file list and the status bar.
#include "app/Farben.h"
#include "app/TMainForm.h"
#include "document/Dezimalzahl.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Textkodierung.h"
#include "platform/Textzeilen.h"
#include "platform/Fehler.h"
#include "platform/widgets/Anwendung.h"
#include "platform/widgets/Dialoge.h"
#include "storage/Benutzername.h"
#include "storage/Datenordner.h"
#include "storage/Einstellungen.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QHash>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Shows each message of the range evaluation at once, as an information box.
class BoxMelder : public AuswertungsMelder {
public:
    explicit BoxMelder(TDialoge* dialoge) : dialoge_(dialoge) {}
    void meldung(const QString& text) override {
        if (dialoge_) dialoge_->information(text);
    }

private:
    TDialoge* dialoge_;
};

} // namespace

// --- Settings ---

QString TMainForm::Lies_String_aus_Registry(const QString& name) const {
    return umgebung_.einstellungen->Lies_String_aus_Registry(name);
}
QString TMainForm::Lies_Integer_aus_Registry(const QString& name) const {
    return umgebung_.einstellungen->Lies_Integer_aus_Registry(name);
}
void TMainForm::Schreib_String_in_Registry(const QString& name, const QString& text) {
    umgebung_.einstellungen->Schreib_String_in_Registry(name, text);
}
void TMainForm::Schreib_Integer_in_Registry(const QString& name, const QString& text) {
    umgebung_.einstellungen->Schreib_Integer_in_Registry(name, text);
}
void TMainForm::Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege() {
    if (umgebung_.einstellungen->Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(Arbeitsordner)) return;
    // Otherwise every start would ask for the name again without a word why.
    if (!EinstellungsfehlerGemeldet && dialoge()) dialoge()->nachricht(einstellungen()->NichtSpeicherbarMeldung());
    EinstellungsfehlerGemeldet = true;
}

QString TMainForm::GespeicherterBenutzername() {
    const QString name = Lies_String_aus_Registry(QStringLiteral("BenutzerName"));
    if (name.isEmpty()) return name;
    const auto fehler = BenutzernameFehler(name);
    if (!fehler) return name;
    if (!GespeicherterNameGemeldet && dialoge())
        dialoge()->nachricht(*fehler + QStringLiteral("\r\nDer in den Einstellungen gespeicherte Name wird nicht "
                                                      "verwendet; bitte geben Sie Ihren Namen neu ein."));
    GespeicherterNameGemeldet = true;
    return {};
}

bool TMainForm::SetzeBenutzerordner(const QString& name) {
    const auto pfad = OrdnerImDatenordner(DatenSpeicherOrt, name);
    if (!pfad) {
        if (dialoge()) dialoge()->nachricht(OrdnerAusserhalbMeldung(DatenSpeicherOrt, name));
        return false;
    }
    Galerieverzeichnis = name + pfade::trenner();
    Galerieverzeichnispfad = *pfad;
    return true;
}

// --- The document view ---

QStringList TMainForm::Anzeigezeilen() const {
    QStringList zeilen;
    const QTextDocument* dok = RichEdit1->document();
    if (dok->isEmpty()) return zeilen;
    for (QTextBlock block = dok->begin(); block.isValid(); block = block.next()) zeilen.append(block.text());
    return zeilen;
}

void TMainForm::zeigeAnsicht(const Dokumentansicht& ansicht) {
    // The whole text goes in at once and only the marked characters get a format of their
    // own: a large file opens without one edit per row. The tab stops are the document's.
    QTextCharFormat rot, gelb;
    rot.setForeground(farben::alsQColor(farben::kRot));
    gelb.setBackground(farben::alsQColor(farben::kGelb));
    QTextDocument* dok = RichEdit1->document();
    QTextOption option = dok->defaultTextOption();
    option.setTabs(tabstoppFormat().tabPositions());
    dok->setDefaultTextOption(option);
    dok->setPlainText(ansicht.zeilen.join(u'\n'));
    const QList<Markierung> marken = Markierungen(ansicht.zeilen, ansicht.RotListe, ansicht.GelbListe);
    if (marken.isEmpty()) return;
    QTextCursor cursor(dok);
    cursor.beginEditBlock();
    for (const Markierung& m : marken) {
        const int anfang = dok->findBlockByNumber(m.zeile).position() + m.anfang;
        cursor.setPosition(anfang);
        cursor.setPosition(anfang + m.laenge, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(m.art == Markierung::Rot ? rot : gelb);
    }
    cursor.endEditBlock();
}

void TMainForm::waehleZeileAus(int zeile, bool ganzeLaenge) {
    const QTextBlock block = RichEdit1->document()->findBlockByNumber(zeile);
    if (!block.isValid()) return;
    const QString text = block.text();
    const int laenge = ganzeLaenge ? text.size() : textzeilen::trimme(text).size();
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + laenge, QTextCursor::KeepAnchor);
    RichEdit1->setTextCursor(cursor);
    // The selection ends in the line's trailing blanks; the names stay readable from
    // their first letter.
    RichEdit1->horizontalScrollBar()->setValue(0);
}

void TMainForm::MachEs(const QString& Dateipfad) {
    BoxMelder melder(umgebung_.dialoge);

    Dokument = LiesTabellenDatei(Dateipfad, AlsVorlage, Dokument);
    BemerkungWirdGeladen = true;
    Memo3->clear();
    Memo3->setPlainText(Dokument.Bemerkung);
    BemerkungWirdGeladen = false;
    if (!Dokument.BenutzerName.isEmpty()) {
        // A name from a file goes through the same check as a typed one before it is kept.
        if (const auto fehler = BenutzernameFehler(Dokument.BenutzerName)) {
            if (umgebung_.dialoge)
                umgebung_.dialoge->nachricht(*fehler + QStringLiteral("\r\nDer Name steht in der Datei ") + Dateipfad +
                                             QStringLiteral(" und wird nicht übernommen; es bleibt der Name \"") +
                                             Lies_String_aus_Registry(QStringLiteral("BenutzerName")) +
                                             QStringLiteral("\"."));
        } else {
            Schreib_String_in_Registry(QStringLiteral("BenutzerName"), Dokument.BenutzerName);
        }
    }

    BlutgruppenLabel->setText(Dokument.Blutgruppe.isEmpty() ? QStringLiteral("Blutgruppe: Keine Angabe")
                                                             : QStringLiteral("Blutgruppe: ") + Dokument.Blutgruppe);
    BlutgruppenLabel->adjustSize();
    const DateinameDatum datum = DatumAusDateiname(Dateipfad);
    if (!AlsVorlage) SetzeTitel(Dokument.BenutzerName + QStringLiteral(" vom ") + datum.Anzeige);

    RichEdit1->clear();
    if (!Dokument.Gelesen) {
        if (umgebung_.dialoge) umgebung_.dialoge->warnung(LesefehlerMeldung(Dokument));
        return;
    }
    if (Dokument.AlsUtf8Gelesen && umgebung_.dialoge) umgebung_.dialoge->information(Utf8Hinweis(Dateipfad));
    const Dokumentansicht ansicht = AnsichtBeimLaden(Dokument.Zeilen, &melder);
    Auswertungsfehler = ansicht.auswertungsfehler;
    zeigeAnsicht(ansicht);

    if (!AlsVorlage) {
        // Each field's change handling runs before the next field is set.
        const std::pair<TSpinEdit*, const std::optional<QString>*> felder[] = {
            {SpinEdit1, &datum.Tag}, {SpinEdit2, &datum.Monat}, {SpinEdit3, &datum.Jahr}};
        for (const auto& [feld, teil] : felder) {
            if (!teil->has_value()) continue;
            MachPause1->warte(10);
            feld->setText(**teil);
        }
    }

    if (ListBox2->selectedItems().isEmpty()) {
        const QString name = pfade::dateiname(Dateipfad);
        for (int i = 0; i < ListBox2->count(); ++i)
            if (ListBox2->item(i)->text().contains(name)) ListBox2->setCurrentRow(i);
    }

    RichEdit1->verticalScrollBar()->setValue(0);
    RichEdit1->setFocus();
    AusgewaehlteZeile = 0;
    waehleZeileAus(0, true);
    AusgewaehlterText = RichEdit1->textCursor().selectedText();

    InfoMemo->clear();
    if (!textzeilen::trimme(AusgewaehlterText).isEmpty()) {
        if (const auto zeile = ZeileAusAnzeige(AusgewaehlterText)) ZeigeZeileInEingabefeldern(*zeile, true);
    }
    QTextCursor cursor = RichEdit1->textCursor();
    cursor.setPosition(0);
    RichEdit1->setTextCursor(cursor);
}

void TMainForm::MachRicheditMarkierungenNachBearbeitung() {
    BoxMelder melder(umgebung_.dialoge);
    const Dokumentansicht ansicht = AnsichtNachBearbeitung(Anzeigezeilen(), &melder);
    Auswertungsfehler = ansicht.auswertungsfehler;
    zeigeAnsicht(ansicht);
}

// --- Owner drawing ---

void TMainForm::ListBox2DrawItem(QPainter& maler, const QRect& rechteck, int index, const QString& text,
                                 bool ausgewaehlt) const {
    if (!Beispielmodus) {
        maler.fillRect(rechteck, maler.brush());
        maler.setPen(QColor(Qt::black));
        maler.drawText(rechteck.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
        return;
    }
    const QColor hintergrund = ausgewaehlt ? maler.brush().color()
                                           : farben::alsQColor(index % 2 == 1 ? farben::kGelb : farben::kSilber);
    maler.fillRect(rechteck, hintergrund);
    maler.setPen(QColor(Qt::black));
    QString ausgedehnt = text;
    ausgedehnt.replace(u'\t', QStringLiteral("        "));
    maler.drawText(rechteck, Qt::AlignLeft | Qt::AlignTop, ausgedehnt);
}

void TMainForm::StatusBar1DrawPanel(QPainter& maler, int panel, const QRect& rechteck) const {
    maler.save();
    maler.fillRect(rechteck, StatusBar1->palette().window());
    QFont schrift(QStringLiteral("Verdana"), 10);
    schrift.setBold(true);
    schrift.setItalic(true);
    maler.setFont(schrift);
    maler.setPen(QColor(Qt::black));
    maler.setClipRect(rechteck);
    maler.drawText(rechteck.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, StatusBar1->text(panel));
    maler.restore();
}

// --- Window events ---

void TMainForm::paintEvent(QPaintEvent* ereignis) {
    QMainWindow::paintEvent(ereignis);
    // The paint handler opens files and asks questions: it runs right after the paint,
    // not inside it.
    if (paintGeplant_) return;
    paintGeplant_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            paintGeplant_ = false;
            mitFehlerbox([this] { FormPaint(); });
        },
        Qt::QueuedConnection);
}

void TMainForm::closeEvent(QCloseEvent* ereignis) {
    if (!SofortBeendet) {
        try {
            if (!FormClose()) {
                ereignis->ignore();
                return;
            }
        } catch (const VeltaroFehler& fehler) {
            // The document could not be saved: the window stays open so nothing is lost.
            dialoge()->fehler(fehler.meldung());
            ereignis->ignore();
            return;
        }
    }
    ereignis->accept();
    emit Geschlossen();
}
