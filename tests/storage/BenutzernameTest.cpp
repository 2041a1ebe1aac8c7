/*
 * Checks the rules for user names and for folders inside the data folder. IstGueltigerBenutzername
 * is run over a table of names, and BenutzernameFehler has to give one message for forbidden
 * characters, another naming a character the table files cannot hold, and nullopt for a valid
 * name. OrdnerImDatenordner must join a plain name onto "/daten/" with a trailing "/" and refuse
 * names that would leave that folder.
 */
#include "storage/Benutzername.h"
#include "storage/Datenordner.h"

#include <gtest/gtest.h>

TEST(Benutzername, Gueltigkeit) {
    // Device names are refused in any case ("con", "CON", "com1", "lpt9"), but longer names and
    // "COM0" and "aux1" pass. A trailing dot is refused, an inner dot and ":" are allowed.
    const std::pair<const char*, bool> faelle[] = {
        {"Anna", true},   {"con", false},    {"CON", false},      {"cons", true},     {"Anna:Maria", true},
        {"", false},      {"Anna.", false},  {"A.nna", true},     {"com1", false},    {"COM0", true},
        {"lpt9", false},  {"clock$", false}, {"nul.", false},     {"a/b", false},     {"a\\b", false},
        {"a*b", false},   {"a?b", false},    {"a<b", false},      {"a>b", false},     {"a|b", false},
        {"a\"b", false},  {"Jörg", true},    {"Anna Maria", true}, {"aux1", true},     {"prn", false},
        // Names that would lead out of the data folder or break a line of a file.
        {"../../tmp/x", false}, {"..", false}, {"a\tb", false}, {"a\nb", false}, {"Zoë €", true},
        // Characters a Windows-1252 table file cannot hold.
        {"Łukasz", false}, {"Anna😀", false},
    };
    // fromUtf8 turns each multibyte sequence, such as "ö" or "€", into its character before it is
    // checked.
    for (const auto& [name, gueltig] : faelle) EXPECT_EQ(IstGueltigerBenutzername(QString::fromUtf8(name)), gueltig) << name;
}

TEST(Benutzername, MeldungNenntDenGrund) {
    EXPECT_EQ(BenutzernameFehler("a/b"), u"Der Benutzername \"a/b\" enthält ungültige Zeichen."_qs);
    EXPECT_EQ(BenutzernameFehler(u"Łukasz"_qs),
              u"Der Benutzername \"Łukasz\" enthält das Zeichen \"Ł\", das in den Tabellen-Dateien nicht "
              "gespeichert werden kann.\r\nBitte geben Sie den Namen ohne dieses Zeichen ein."_qs);
    EXPECT_EQ(BenutzernameFehler("Anna"), std::nullopt);
}

TEST(Datenordner, NurOrdnerImDatenordner) {
    // Spaces and ":" are allowed; ".", "..", empty, absolute, backslash or "../" paths and a line
    // break give nullopt.
    const std::pair<const char*, const char*> faelle[] = {
        {"Veltaro-Anna", "/daten/Veltaro-Anna/"},
        {"Veltaro im Browser", "/daten/Veltaro im Browser/"},
        {"Anna-2016 bis 2017", "/daten/Anna-2016 bis 2017/"},
        {"Veltaro-Anna:Maria", "/daten/Veltaro-Anna:Maria/"},
        {"..", nullptr},
        {".", nullptr},
        {"", nullptr},
        {"../../tmp/x", nullptr},
        {"Veltaro-../../x", nullptr},
        {"/tmp/x", nullptr},
        {"a\\..\\..\\x", nullptr},
        {"a\nb", nullptr},
    };
    for (const auto& [name, erwartet] : faelle) {
        const auto ordner = OrdnerImDatenordner("/daten/", QString::fromUtf8(name));
        // A null expectation stands for nullopt.
        if (erwartet)
            EXPECT_EQ(ordner, QString::fromUtf8(erwartet)) << name;
        else
            EXPECT_EQ(ordner, std::nullopt) << name;
    }
}
