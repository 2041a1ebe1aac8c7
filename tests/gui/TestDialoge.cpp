/*
 * Stands in for the program's prompts during tests by recording each one as an Aufforderung in
 * protokoll. Message-type prompts only record. Prompts that need an answer take the front of
 * antworten through naechste. zeigeModal instead runs the front of dialogaktionen on the dialog
 * being shown. texte and dialog read protokoll back in call order for assertions. An empty queue
 * adds a gtest failure, yields an invalid QVariant or Rejected, and lets the test run on.
 */
#include "gui/TestDialoge.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {
// Gives the first field of each dialog() line; a value outside the listed cases gives an empty
// string.
QString artName(Aufforderungsart art) {
    switch (art) {
    case Aufforderungsart::Nachricht: return QStringLiteral("Nachricht");
    case Aufforderungsart::Information: return QStringLiteral("Information");
    case Aufforderungsart::Warnung: return QStringLiteral("Warnung");
    case Aufforderungsart::Fehler: return QStringLiteral("Fehler");
    case Aufforderungsart::Bestaetigung: return QStringLiteral("Bestätigung");
    case Aufforderungsart::Eingabe: return QStringLiteral("Eingabe");
    case Aufforderungsart::DateiOeffnen: return QStringLiteral("Öffnen");
    case Aufforderungsart::DateiSpeichern: return QStringLiteral("Speichern");
    case Aufforderungsart::Farbwahl: return QStringLiteral("Farbe");
    case Aufforderungsart::Dialog: return QStringLiteral("Dialog");
    case Aufforderungsart::SystemOeffnen: return QStringLiteral("System");
    }
    return {};
}
} // namespace

QStringList TestDialoge::texte() const {
    QStringList t;
    for (const auto& a : protokoll) t << a.text;
    return t;
}

// Builds one line per record as kind|title|text|buttons with the buttons comma-joined, e.g.
// "Bestätigung|Bestätigung|Möchten Sie die Datei speichern?|&Ja,&Nein"; an empty button list
// leaves a trailing "|".
QStringList TestDialoge::dialog() const {
    QStringList zeilen;
    for (const auto& a : protokoll)
        zeilen << artName(a.art) + u'|' + a.titel + u'|' + a.text + u'|' + a.knoepfe.join(u',');
    return zeilen;
}

// Records before checking the queue so an unanswered prompt still shows up in protokoll beside the
// failure.
QVariant TestDialoge::naechste(const Aufforderung& aufforderung) {
    protokoll.append(aufforderung);
    if (antworten.empty()) {
        ADD_FAILURE() << "Keine Antwort vorbereitet für: " << aufforderung.text.toStdString();
        return {};
    }
    QVariant antwort = antworten.front();
    antworten.pop_front();
    return antwort;
}

void TestDialoge::nachricht(const QString& text) {
    protokoll.append({Aufforderungsart::Nachricht, dialogtitel::kNachricht, text, {"OK"}, {}});
}
void TestDialoge::information(const QString& text) {
    protokoll.append({Aufforderungsart::Information, dialogtitel::kInformation, text, {"OK"}, {}});
}
void TestDialoge::warnung(const QString& text) {
    protokoll.append({Aufforderungsart::Warnung, dialogtitel::kWarnung, text, {"OK"}, {}});
}
void TestDialoge::fehler(const QString& text) {
    protokoll.append({Aufforderungsart::Fehler, dialogtitel::kFehler, text, {"OK"}, {}});
}
bool TestDialoge::frage(const QString& text) {
    // An invalid QVariant from an empty queue converts to false, so a missing answer counts as
    // "No".
    return naechste({Aufforderungsart::Bestaetigung, dialogtitel::kBestaetigung, text, {"&Ja", "&Nein"}, {}}).toBool();
}
std::optional<QString> TestDialoge::eingabe(const QString& titel, const QString& prompt, const QString& vorgabe) {
    const QVariant a = naechste({Aufforderungsart::Eingabe, titel, prompt, {"OK", "Abbrechen"}, vorgabe});
    // An invalid answer means cancel; any valid answer is returned through toString.
    if (!a.isValid()) return std::nullopt;
    return a.toString();
}
std::optional<QString> TestDialoge::dateiOeffnen(const QString& titel, const QString& vorgabe, const QString& filter) {
    // The default path fills both the text slot and the last field, and the filter sits in the
    // button list.
    const QVariant a = naechste({Aufforderungsart::DateiOeffnen, titel, vorgabe, {filter}, vorgabe});
    if (!a.isValid()) return std::nullopt;
    return a.toString();
}
std::optional<QString> TestDialoge::dateiSpeichern(const QString& titel, const QString& vorgabe, const QString& filter,
                                                   const QString& endung) {
    const QVariant a = naechste({Aufforderungsart::DateiSpeichern, titel, vorgabe, {filter, endung}, vorgabe});
    if (!a.isValid()) return std::nullopt;
    return a.toString();
}
std::optional<QColor> TestDialoge::farbe(const QColor& start) {
    // The starting colour is recorded by its name in the text slot, with no title or buttons.
    const QVariant a = naechste({Aufforderungsart::Farbwahl, {}, start.name(), {}, {}});
    if (!a.isValid()) return std::nullopt;
    return a.value<QColor>();
}
int TestDialoge::zeigeModal(QDialog& dialog) {
    // The dialog's objectName goes into the text slot, giving lines such as
    // "Dialog|Verlaufsdiagramm|VerlaufForm|".
    protokoll.append({Aufforderungsart::Dialog, dialog.windowTitle(), dialog.objectName(), {}, {}});
    if (dialogaktionen.empty()) {
        ADD_FAILURE() << "Keine Aktion vorbereitet für den Dialog " << dialog.objectName().toStdString();
        return QDialog::Rejected;
    }
    auto aktion = dialogaktionen.front();
    dialogaktionen.pop_front();
    // The action's return value becomes the dialog's result code; the action itself may show,
    // click and close the dialog.
    return aktion(dialog);
}
bool TestDialoge::systemOeffnen(const QString& pfadOderAdresse) {
    protokoll.append({Aufforderungsart::SystemOeffnen, {}, pfadOderAdresse, {}, {}});
    geoeffnet << pfadOderAdresse;
    // geoeffnet logs every path whatever the outcome, and oeffnenGelingt decides the result for
    // all calls alike.
    return oeffnenGelingt;
}
