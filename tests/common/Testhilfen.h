#pragma once
// Small helpers shared by the tests: temporary folders, files as bytes.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testhilfen {

QByteArray lies(const QString& pfad);
void schreib(const QString& pfad, const QByteArray& bytes);
// Windows-1252 bytes of a text written in the test source (UTF-8).
QByteArray w1252(const QString& text);
QString fixture(const QString& name);

} // namespace testhilfen

#include <ostream>
// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
