/*
 * Converts the blood group between the header value, the label caption and the prompt answer;
 * "Keine Angabe" stands for a missing value throughout.
 */
#include "document/Blutgruppe.h"

#include "platform/Textzeilen.h"

namespace {
const QString kBeschriftung = QStringLiteral("Blutgruppe: ");
}

QString BlutgruppenBeschriftung(const QString& blutgruppe) {
    return kBeschriftung + (blutgruppe.isEmpty() ? kKeineAngabe : blutgruppe);
}

QString BlutgruppenVorgabe(const QString& beschriftung) {
    QString vorgabe = beschriftung;
    // Removes the label's 12 characters from the start wherever "Blutgruppe:" occurs.
    if (vorgabe.contains(QStringLiteral("Blutgruppe:"))) vorgabe.remove(0, kBeschriftung.size());
    if (vorgabe.contains(kKeineAngabe)) vorgabe.clear();
    return vorgabe;
}

QString BlutgruppenEintrag(const QString& antwort) {
    QString eintrag = antwort;
    eintrag.replace(u'\r', u' ').replace(u'\n', u' ');
    if (textzeilen::trimme(eintrag).isEmpty()) return kKeineAngabe;
    return eintrag.left(kMaxBlutgruppeLaenge);
}
