/*
 * Turns raw file bytes into lines of text and offers small text helpers that the file readers
 * share. tabellenText picks UTF-8 or Windows-1252 through textkodierung and decodes the whole
 * file. tabellenZeilenSichten then cuts that text at CR LF, CR, LF and byte 26 without copying.
 * textZeilen always decodes as Windows-1252 and splits only at CR and LF. The remaining functions
 * trim, turn every line break into CR LF, and search for short keys.
 */
#include "platform/Textzeilen.h"

#include "platform/Textkodierung.h"

#include <algorithm>

namespace textzeilen {

// Example: the bytes "ab", 26, "cd" give "ab". Without a byte 26 the input comes back unchanged.
QByteArray bisDateiende(const QByteArray& bytes) {
    const qsizetype ende = bytes.indexOf('\x1a');
    return ende < 0 ? bytes : bytes.left(ende);
}

// The flag is written whenever a pointer is given, so callers learn the chosen encoding even for a
// file without bytes above 127.
QString tabellenText(const QByteArray& rohbytes, bool* utf8) {
    const bool alsUtf8 = textkodierung::istUtf8(rohbytes);
    if (utf8) *utf8 = alsUtf8;
    return alsUtf8 ? textkodierung::ausUtf8(rohbytes) : textkodierung::ausWindows1252(rohbytes);
}

// Each view points into `text`. Byte 26 counts as a line end here, so what follows it becomes
// lines of its own.
QList<QStringView> tabellenZeilenSichten(const QString& text) {
    QList<QStringView> zeilen;
    const QStringView rest(text);
    const char16_t* daten = rest.utf16();
    const qsizetype n = rest.size();
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = daten[i];
        // Every character that ends a line is below the blank: one comparison for most.
        if (c > 26 || (c != u'\r' && c != u'\n' && c != 26)) continue;
        zeilen.append(rest.mid(anfang, i - anfang));
        // Only CR directly followed by LF forms one line end. Example: "a\r\nb" gives "a" and "b",
        // but "a\n\rb" gives "a", "" and "b".
        if (c == u'\r' && i + 1 < n && daten[i + 1] == u'\n') ++i;
        anfang = i + 1;
    }
    // Text after the last line end becomes a final line. A text that ends with a line end gets no
    // empty line at the end.
    if (anfang < n) zeilen.append(rest.mid(anfang));
    return zeilen;
}

// Each view is copied while `text` is still in scope, because the views point into it.
QStringList tabellenZeilen(const QByteArray& rohbytes, bool* utf8) {
    const QString text = tabellenText(rohbytes, utf8);
    QStringList zeilen;
    for (const QStringView zeile : tabellenZeilenSichten(text))
        zeilen.append(zeile.toString());
    return zeilen;
}

// There is no UTF-8 detection here. With `bisSteuerZ` false, a byte 26 is not a line end: it stays
// as a character inside its line.
QStringList textZeilen(const QByteArray& rohbytes, bool bisSteuerZ) {
    const QString text = textkodierung::ausWindows1252(bisSteuerZ ? bisDateiende(rohbytes) : rohbytes);
    QStringList zeilen;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        zeilen.append(text.mid(anfang, i - anfang));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        anfang = i + 1;
    }
    if (anfang < text.size()) zeilen.append(text.mid(anfang));
    return zeilen;
}

QString mitCrLf(const QString& text) {
    QString ergebnis;
    // Reserves a little room for the added CR characters. The string still grows if a text has
    // more line breaks than that.
    ergebnis.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            ergebnis += QStringLiteral("\r\n");
            // The pair CR LF is consumed at once so it does not become two breaks. Example:
            // "a\rb\nc\r\n" gives "a\r\nb\r\nc\r\n".
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (text[i] == u'\n') {
            ergebnis += QStringLiteral("\r\n");
        } else {
            ergebnis += text[i];
        }
    }
    return ergebnis;
}

// Removes tabs and control characters as well as blanks. Example: " \tab\r\n" gives "ab". An
// all-blank text gives an empty view.
QStringView trimme(QStringView text) {
    qsizetype anfang = 0, ende = text.size();
    while (anfang < ende && text[anfang].unicode() <= 32) ++anfang;
    while (ende > anfang && text[ende - 1].unicode() <= 32) --ende;
    return text.mid(anfang, ende - anfang);
}

// Reads the first character of `muster`, so it relies on `muster` not being empty. A negative `ab`
// is treated as 0. Example: "xabab", "ab", 2 finds 'a' at 3, then 'b' fits, so the result is 3.
qsizetype finde(QStringView text, QStringView muster, qsizetype ab) {
    const QStringView rest = muster.mid(1);
    for (qsizetype i = text.indexOf(muster.front(), qMax<qsizetype>(ab, 0)); i >= 0;
         i = text.indexOf(muster.front(), i + 1))
        if (text.size() - (i + 1) >= rest.size() && std::equal(rest.begin(), rest.end(), text.begin() + i + 1))
            return i;
    return -1;
}

qsizetype findeKlein(QStringView text, QLatin1StringView muster, qsizetype ab) {
    // Only `text` is lowered, so an upper-case letter in `muster` never matches. Example: "Name=X"
    // with "name" gives 0.
    auto klein = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (qsizetype i = qMax<qsizetype>(ab, 0); i + muster.size() <= text.size(); ++i) {
        qsizetype k = 0;
        while (k < muster.size() && klein(text[i + k].unicode()) == char16_t(uchar(muster[k].toLatin1()))) ++k;
        if (k == muster.size()) return i;
    }
    return -1;
}

// When nothing was trimmed, the original string is returned instead of a new copy.
QString trimme(const QString& text) {
    const QStringView getrimmt = trimme(QStringView(text));
    return getrimmt.size() == text.size() ? text : getrimmt.toString();
}

} // namespace textzeilen
