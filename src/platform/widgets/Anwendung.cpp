#include "platform/widgets/Anwendung.h"

#include "platform/Fehler.h"
#include "platform/widgets/Dialoge.h"

namespace {
void zeigeFehler(const VeltaroFehler& fehler) {
    if (TDialoge* dialoge = TDialoge::aktuelle()) dialoge->fehler(fehler.meldung());
}
} // namespace

TVeltaroAnwendung::TVeltaroAnwendung(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Veltaro"));
    setOrganizationName(QStringLiteral("Nordelk"));
}

bool TVeltaroAnwendung::notify(QObject* empfaenger, QEvent* ereignis) {
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const VeltaroFehler& fehler) {
        zeigeFehler(fehler);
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
