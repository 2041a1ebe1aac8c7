#pragma once
// Decimal numbers as the user writes them: decimal comma, optional exponent.
// Values are compared as "scaled values": the number times 10 000 as a signed
// 64-bit integer, rounded to the nearest integer, an exact half to the even one.
#include <QString>
#include <optional>

namespace dezimalzahl {

constexpr qint64 kSkala = 10000;

// Number syntax: optional blanks (only the character 32), optional "+" or "-", digits,
// optionally "," and more digits, optionally an exponent (E or e, optional sign,
// digits), optional blanks; nothing else. After the sign at least one digit or the
// comma must follow; a lone comma is 0. A point is no decimal separator.
// The exact decimal value times 10 000 is rounded half-to-even. Values beyond the
// 64-bit range are held at its ends, so they still compare as very large or small.
std::optional<qint64> skaliert(QStringView text);

// The shortest decimal form of a scaled value with "," as separator: 12,5; 10; 0,01; -5; 0.
QString alsText(qint64 skaliert);

} // namespace dezimalzahl
