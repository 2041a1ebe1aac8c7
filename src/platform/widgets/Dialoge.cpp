/*
 * Qt implementation of TDialoge: each call shows a modal Qt window parented to `eltern_`. The four
 * message kinds and the question share zeigeBox and take their titles from dialogtitel. The file
 * dialogs convert the program's "description|mask" filters with qtDateifilter. The instance the
 * error boundary reports to is kept in one function-local static, set through setzeAktuelle and
 * read through aktuelle.
 */
#include "platform/widgets/Dialoge.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

// The reference return lets setzeAktuelle assign the same static that aktuelle reads. The static
// starts as null.
TDialoge*& aktuelleInstanz() {
    static TDialoge* instanz = nullptr;
    return instanz;
}

// Returns 1 for "&Ja" and for any plain OK box. Returns 0 for every other way out of a question.
int zeigeBox(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text, bool jaNein) {
    QMessageBox box(symbol, titel, text, QMessageBox::NoButton, eltern);
    if (jaNein) {
        QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        box.setDefaultButton(ja);
        box.exec();
        // Any result other than the Ja button, such as Nein or closing the window, counts as no.
        return box.clickedButton() == ja ? 1 : 0;
    }
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    return 1;
}

} // namespace

TDialoge* TDialoge::aktuelle() { return aktuelleInstanz(); }
void TDialoge::setzeAktuelle(TDialoge* dialoge) { aktuelleInstanz() = dialoge; }

// Example: "Tabellendateien (*.tab)|*.TAB" gives "Tabellendateien (*.tab *.TAB)". A filter without
// "|" is returned as it stands.
QString qtDateifilter(const QString& filter) {
    // "Beschreibung (*.tab)|*.TAB": the part after "|" is the mask; list both cases.
    const QString beschreibung = filter.section(u'|', 0, 0);
    const QString maske = filter.section(u'|', 1, 1);
    if (maske.isEmpty()) return beschreibung;
    const QString name = beschreibung.left(beschreibung.indexOf(u'(')).trimmed();
    return QStringLiteral("%1 (%2 %3)").arg(name, maske.toLower(), maske.toUpper());
}

void QtDialoge::nachricht(const QString& text) {
    zeigeBox(eltern_, QMessageBox::NoIcon, dialogtitel::kNachricht, text, false);
}
void QtDialoge::information(const QString& text) {
    zeigeBox(eltern_, QMessageBox::Information, dialogtitel::kInformation, text, false);
}
void QtDialoge::warnung(const QString& text) {
    zeigeBox(eltern_, QMessageBox::Warning, dialogtitel::kWarnung, text, false);
}
void QtDialoge::fehler(const QString& text) {
    zeigeBox(eltern_, QMessageBox::Critical, dialogtitel::kFehler, text, false);
}
bool QtDialoge::frage(const QString& text) {
    return zeigeBox(eltern_, QMessageBox::Question, dialogtitel::kBestaetigung, text, true) == 1;
}

std::optional<QString> QtDialoge::eingabe(const QString& titel, const QString& prompt, const QString& vorgabe) {
    QInputDialog dialog(eltern_);
    dialog.setWindowTitle(titel);
    dialog.setLabelText(prompt);
    dialog.setTextValue(vorgabe);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    // Cancel gives nothing. OK with an empty field gives an empty string, which callers can tell
    // apart from a cancel.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtDialoge::dateiOeffnen(const QString& titel, const QString& vorgabe, const QString& filter) {
    // Only the folder part of `vorgabe` is used as the start directory, so a trailing mask or file
    // name in it is dropped.
    QFileDialog dialog(eltern_, titel, QFileInfo(vorgabe).path(), qtDateifilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialoge::dateiSpeichern(const QString& titel, const QString& vorgabe, const QString& filter,
                                                 const QString& endung) {
    QFileDialog dialog(eltern_, titel, QFileInfo(vorgabe).path(), qtDateifilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The program asks itself before it overwrites a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Qt expects the suffix without a dot: ".tab" becomes "tab". It is appended when the typed
    // name has no suffix.
    dialog.setDefaultSuffix(QString(endung).remove(u'.'));
    // The file-name part of `vorgabe` is preset in the name field.
    dialog.selectFile(QFileInfo(vorgabe).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtDialoge::farbe(const QColor& start) {
    const QColor gewaehlt = QColorDialog::getColor(start, eltern_);
    // Cancelling the colour dialog yields an invalid colour, which becomes nothing.
    if (!gewaehlt.isValid()) return std::nullopt;
    return gewaehlt;
}

// Passes on exec's result code, for example QDialog::Accepted.
int QtDialoge::zeigeModal(QDialog& dialog) { return dialog.exec(); }

bool QtDialoge::systemOeffnen(const QString& pfadOderAdresse) {
    // A string containing "://" or starting with "mailto:" is used as an address. Anything else is
    // treated as a local file path.
    const QUrl adresse = pfadOderAdresse.contains(QStringLiteral("://")) || pfadOderAdresse.startsWith(u"mailto:")
                             ? QUrl(pfadOderAdresse)
                             : QUrl::fromLocalFile(pfadOderAdresse);
    return QDesktopServices::openUrl(adresse);
}
