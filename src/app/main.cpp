#include "app/Programm.h"
#include "platform/widgets/Anwendung.h"

#include <cstdio>

int main(int argc, char** argv) {
    // --version and --help are answered before the window system is asked for, so they
    // work without a display (the launcher script asks for the version).
    QStringList argumente;
    for (int i = 1; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
    const TAufruf vorab = LiesAufruf(argumente);
    if (vorab.version || vorab.hilfe) {
        std::fputs(qPrintable((vorab.version ? VersionsText() + u'\n' : QString()) + (vorab.hilfe ? Hilfetext() : QString())),
                   stdout);
        return 0;
    }
    TVeltaroAnwendung anwendung(argc, argv);
    // Qt has taken its own options (-platform, -style ...) out of the list by now.
    const TAufruf aufruf = LiesAufruf(anwendung.arguments().mid(1));
    if (!aufruf.fehler.isEmpty()) {
        std::fputs(qPrintable(aufruf.fehler + u'\n' + Hilfetext()), stderr);
        return 2;
    }
    return starteVeltaro(anwendung, aufruf.datei);
}
