#pragma once
// The one error type for operations that fail in a way the user must be told about
// (a number that is no number, a file that cannot be created or opened). The boundary
// around every event handler catches it and shows its text in the "Fehler" box.
#include <QString>
#include <exception>

class VeltaroFehler : public std::exception {
public:
    explicit VeltaroFehler(QString meldung) : meldung_(std::move(meldung)), utf8_(meldung_.toUtf8()) {}
    const QString& meldung() const { return meldung_; }
    const char* what() const noexcept override { return utf8_.constData(); }

    static VeltaroFehler keinGleitkommawert(const QString& text) {
        return VeltaroFehler(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
    }
    static VeltaroFehler keinIntegerwert(const QString& text) {
        return VeltaroFehler(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    }
    static VeltaroFehler nichtErstellbar(const QString& datei) {
        return VeltaroFehler(QStringLiteral("Datei %1 kann nicht erstellt werden").arg(datei));
    }
    static VeltaroFehler nichtOeffenbar(const QString& datei) {
        return VeltaroFehler(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(datei));
    }
    // A file whose content is unknown is never written over.
    static VeltaroFehler nichtLesbar(const QString& datei) {
        return VeltaroFehler(QStringLiteral("Die Datei %1 kann nicht gelesen werden und wird deshalb nicht "
                                            "überschrieben; ihr Inhalt bleibt, wie er ist.\r\n"
                                            "Bitte prüfen Sie die Zugriffsrechte der Datei und den Datenträger.")
                                 .arg(datei));
    }

private:
    QString meldung_;
    QByteArray utf8_;
};
