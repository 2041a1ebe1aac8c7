#include "storage/Benutzername.h"

#include <gtest/gtest.h>

TEST(Benutzername, Gueltigkeit) {
    const std::pair<const char*, bool> faelle[] = {
        {"Anna", true},   {"con", false},    {"CON", false},      {"cons", true},     {"Anna:Maria", true},
        {"", false},      {"Anna.", false},  {"A.nna", true},     {"com1", false},    {"COM0", true},
        {"lpt9", false},  {"clock$", false}, {"nul.", false},     {"a/b", false},     {"a\\b", false},
        {"a*b", false},   {"a?b", false},    {"a<b", false},      {"a>b", false},     {"a|b", false},
        {"a\"b", false},  {"Jörg", true},    {"Anna Maria", true}, {"aux1", true},     {"prn", false},
    };
    for (const auto& [name, gueltig] : faelle) EXPECT_EQ(IstGueltigerBenutzername(QString::fromUtf8(name)), gueltig) << name;
}
