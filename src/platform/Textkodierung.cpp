#include "platform/Textkodierung.h"

#include "platform/Fehler.h"

#include <QStringDecoder>

#include <cstring>

namespace {

// Bytes 0x80..0x9F. The five bytes Windows leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the control characters of the same number, as Windows itself does, so
// that every byte survives a read and a write unchanged.
constexpr char16_t kBereich80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Whether a byte from 0x80 to 0x9F occurs, eight bytes at a time: such a byte has the
// top bit set and the two below it clear.
bool hatBytes80bis9F(const QByteArray& bytes) {
    constexpr quint64 kOberstesBit = 0x8080808080808080ull;
    const char* daten = bytes.constData();
    qsizetype i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        quint64 w;
        std::memcpy(&w, daten + i, 8);
        if (w & ~(w << 1) & ~(w << 2) & kOberstesBit) return true;
    }
    for (; i < bytes.size(); ++i)
        if ((static_cast<unsigned char>(daten[i]) & 0xE0) == 0x80) return true;
    return false;
}

int byteFuer(char16_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return zeichen;
    for (int i = 0; i < 32; ++i)
        if (kBereich80[i] == zeichen) return 0x80 + i;
    return -1;
}

} // namespace

namespace textkodierung {

QChar zeichenAusWindows1252(unsigned char b) {
    return (b >= 0x80 && b < 0xA0) ? QChar(kBereich80[b - 0x80]) : QChar(b);
}

QString ausWindows1252(const QByteArray& bytes) {
    // Most files hold no byte from 0x80 to 0x9F: they read as Latin-1, which the library
    // converts quickly.
    if (!bytes.isEmpty() && !hatBytes80bis9F(bytes)) return QString::fromLatin1(bytes);

    QString text(bytes.size(), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        ziel[i] = zeichenAusWindows1252(static_cast<unsigned char>(bytes[i]));
    }
    return text;
}

bool istUtf8(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return true;
    bool ueber127 = false;
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) > 127) {
            ueber127 = true;
            break;
        }
    if (!ueber127) return false;
    QStringDecoder dekodierer(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = dekodierer.decode(bytes); // the conversion runs when the result is taken
    return !dekodierer.hasError();
}

QString ausUtf8(const QByteArray& bytes) {
    const QByteArrayView ohneMarke = bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3) : bytes;
    return QString::fromUtf8(ohneMarke);
}

std::optional<QByteArray> nachWindows1252(const QString& text, QString* erstesFremdzeichen) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = byteFuer(text[i].unicode());
        if (b < 0) {
            if (erstesFremdzeichen) {
                // Keep a surrogate pair together so the message shows the real character.
                const bool paar = text[i].isHighSurrogate() && i + 1 < text.size();
                *erstesFremdzeichen = text.mid(i, paar ? 2 : 1);
            }
            return std::nullopt;
        }
        bytes[i] = static_cast<char>(b);
    }
    return bytes;
}

bool istDarstellbar(const QString& text) { return nachWindows1252(text).has_value(); }

QByteArray nachWindows1252OderFehler(const QString& text, const QString& dateiname) {
    QString fremd;
    auto bytes = nachWindows1252(text, &fremd);
    if (!bytes)
        throw VeltaroFehler(
            QStringLiteral("Das Zeichen \"%1\" kann in der Datei %2 nicht gespeichert werden.\r\n"
                           "Bitte ersetzen Sie es durch ein anderes Zeichen; die Datei wurde nicht "
                           "verändert.")
                .arg(fremd, dateiname));
    return *bytes;
}

} // namespace textkodierung
