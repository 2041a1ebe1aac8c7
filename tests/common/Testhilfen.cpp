/*
 * File helpers for tests: whole files read and written as bytes, source text turned into
 * Windows-1252 bytes, and paths into the test data folder named by VELTARO_TESTDATEN at build
 * time.
 */
#include "common/Testhilfen.h"

#include "platform/Textkodierung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace testhilfen {

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    // A missing or unreadable file yields an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void schreib(const QString& pfad, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    // A short write fails too; the throw stops the test before it checks a half-written file.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("Testdatei nicht schreibbar: " + pfad.toStdString());
}

QByteArray w1252(const QString& text) { return textkodierung::nachWindows1252(text).value(); }

QString fixture(const QString& name) { return QStringLiteral(VELTARO_TESTDATEN "/") + name; }

} // namespace testhilfen
