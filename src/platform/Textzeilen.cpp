#include "platform/Textzeilen.h"

#include "platform/Textkodierung.h"

namespace textzeilen {

QByteArray bisDateiende(const QByteArray& bytes) {
    const qsizetype ende = bytes.indexOf('\x1a');
    return ende < 0 ? bytes : bytes.left(ende);
}

QStringList tabellenZeilen(const QByteArray& rohbytes) {
    const QString text = textkodierung::ausWindows1252(bisDateiende(rohbytes));
    QStringList zeilen;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r') continue;
        zeilen.append(text.mid(anfang, i - anfang));
        if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        anfang = i + 1;
    }
    if (anfang < text.size()) zeilen.append(text.mid(anfang));
    return zeilen;
}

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
    ergebnis.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            ergebnis += QStringLiteral("\r\n");
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (text[i] == u'\n') {
            ergebnis += QStringLiteral("\r\n");
        } else {
            ergebnis += text[i];
        }
    }
    return ergebnis;
}

QStringView trimme(QStringView text) {
    qsizetype anfang = 0, ende = text.size();
    while (anfang < ende && text[anfang].unicode() <= 32) ++anfang;
    while (ende > anfang && text[ende - 1].unicode() <= 32) --ende;
    return text.mid(anfang, ende - anfang);
}

QString trimme(const QString& text) {
    const QStringView getrimmt = trimme(QStringView(text));
    return getrimmt.size() == text.size() ? text : getrimmt.toString();
}

} // namespace textzeilen
