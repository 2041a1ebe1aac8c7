/*
 * Checks conversion between the blood group caption on the label and the stored value, and how a
 * typed answer becomes the stored entry.
 */
#include "document/Blutgruppe.h"
#include "common/Testhilfen.h"

#include <gtest/gtest.h>

namespace {

// The prefix is dropped, and "Keine Angabe" or nothing after it gives an empty default;
// BlutgruppenBeschriftung maps back, empty becoming "Keine Angabe".
TEST(OptionenBlutgruppe, VorgabeAusDerBeschriftung) {
    struct Fall {
        QString beschriftung;
        QString vorgabe;
    };
    const Fall faelle[] = {
        {"Blutgruppe: A Rh+", "A Rh+"},
        {"Blutgruppe: Keine Angabe", ""},
        {"Blutgruppe: ", ""},
        {"0 Rh-", "0 Rh-"}, // not a caption of the label: taken as it is
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(BlutgruppenVorgabe(f.beschriftung), f.vorgabe) << f.beschriftung.toStdString();
    EXPECT_EQ(BlutgruppenBeschriftung(""), u"Blutgruppe: Keine Angabe");
    EXPECT_EQ(BlutgruppenBeschriftung("AB Rh-"), u"Blutgruppe: AB Rh-");
}

// Empty or whitespace-only answers become "Keine Angabe"; other answers stay untrimmed, each \r or
// \n becomes a space so the entry stays on one line, and the text is cut to 255 characters.
TEST(OptionenBlutgruppe, EintragFuerDieAntwort) {
    struct Fall {
        QString antwort;
        QString eintrag;
    };
    const Fall faelle[] = {
        {"", "Keine Angabe"},
        {" \t ", "Keine Angabe"},
        {" A Rh+ ", " A Rh+ "}, // written as typed
        {"A Rh+\r\nBenutzerName=X", "A Rh+  BenutzerName=X"},
        {"\n", "Keine Angabe"},
        {QString(300, u'A'), QString(255, u'A')},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(BlutgruppenEintrag(f.antwort), f.eintrag) << f.antwort.toStdString();
}

} // namespace
