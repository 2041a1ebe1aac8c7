/*
 * Sets up the Qt application object with the program's name, organisation and German Qt
 * translations. It catches VeltaroFehler thrown while an event is dispatched and shows its message
 * through the current TDialoge. mitFehlerbox applies the same handling to direct work, and
 * Programmsymbol assembles the icon from resource images.
 */
#include "platform/widgets/Anwendung.h"

#include "platform/Fehler.h"
#include "platform/widgets/Dialoge.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
void zeigeFehler(const VeltaroFehler& fehler) {
    // When no current TDialoge is set, the error is dropped and nothing is shown.
    if (TDialoge* dialoge = TDialoge::aktuelle()) dialoge->fehler(fehler.meldung());
}
} // namespace

TVeltaroAnwendung::TVeltaroAnwendung(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Veltaro"));
    setOrganizationName(QStringLiteral("Nordelk"));
    // Qt's own dialogs (files, colours) speak German like the rest of the program.
    auto* uebersetzung = new QTranslator(this);
    // The translator is installed only if the German qtbase file loads. Otherwise Qt's dialogs
    // keep their default language.
    if (uebersetzung->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(uebersetzung);
}

bool TVeltaroAnwendung::notify(QObject* empfaenger, QEvent* ereignis) {
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const VeltaroFehler& fehler) {
        zeigeFehler(fehler);
        // Reports the event as handled so dispatch continues. Exceptions of other types are not
        // caught here.
        return true;
    }
}

void mitFehlerbox(const std::function<void()>& arbeit) {
    try {
        arbeit();
    } catch (const VeltaroFehler& fehler) {
        zeigeFehler(fehler);
    }
}

QIcon Programmsymbol() {
    QIcon symbol;
    for (const int groesse : {16, 24, 32, 48, 64, 128, 256})
        symbol.addFile(QStringLiteral(":/symbol/veltaro-%1.png").arg(groesse), QSize(groesse, groesse));
    return symbol;
}
