#pragma once
// What the fuzz targets share: the input bytes as fields and texts, and a loud stop
// when a promised property does not hold (libFuzzer keeps the input that caused it).
#include "platform/Textkodierung.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzzhilfen {

inline QByteArray bytes(const uint8_t* daten, size_t groesse) {
    return QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
}

// The input cut at its first `anzahl - 1` zero bytes; missing fields are empty and the
// last field keeps any further zero bytes.
inline QList<QByteArray> felder(const QByteArray& eingabe, int anzahl) {
    QList<QByteArray> ergebnis;
    qsizetype anfang = 0;
    for (int i = 0; i + 1 < anzahl; ++i) {
        const qsizetype null = eingabe.indexOf('\0', anfang);
        if (null < 0) break;
        ergebnis.append(eingabe.mid(anfang, null - anfang));
        anfang = null + 1;
    }
    ergebnis.append(eingabe.mid(anfang));
    while (ergebnis.size() < anzahl)
        ergebnis.append(QByteArray());
    return ergebnis;
}

// Text as it comes from a file: every byte is a Windows-1252 character.
inline QString datei(const QByteArray& b) {
    return textkodierung::ausWindows1252(b);
}

// Text as a user types it: any UTF-8, invalid sequences included.
inline QString getippt(const QByteArray& b) {
    return QString::fromUtf8(b);
}

inline QByteArray lesbar(const QString& text) {
    QByteArray aus;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'\\')
            aus += char(c.unicode());
        else
            aus += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toLatin1();
    }
    return aus;
}

// A folder for the files of one fuzz run; in memory where the system has such a
// folder, as every save syncs its file to the disk.
inline QTemporaryDir& arbeitsordner() {
    static QTemporaryDir ordner(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/veltaro-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/veltaro-fuzz-XXXXXX"));
    return ordner;
}

[[noreturn]] inline void verstoss(const char* was, const QString& erwartet = {},
                                  const QString& erhalten = {}) {
    std::fprintf(stderr, "\nVERSTOSS: %s\n  erwartet: \"%s\"\n  erhalten: \"%s\"\n", was,
                 lesbar(erwartet).constData(), lesbar(erhalten).constData());
    std::abort();
}

inline void pruefe(bool bedingung, const char* was, const QString& erwartet = {},
                   const QString& erhalten = {}) {
    if (!bedingung) verstoss(was, erwartet, erhalten);
}

} // namespace fuzzhilfen

// Every target is one source file, so this is defined once per fuzzer. AddressSanitizer
// records the call stack of every allocation; the text code allocates a lot, and
// recording 30 frames each time cost two thirds of the runs. Two frames still name the
// allocating function; for a full report, replay the find with
// ASAN_OPTIONS=malloc_context_size=30.
extern "C" const char* __asan_default_options() { return "malloc_context_size=2"; }
