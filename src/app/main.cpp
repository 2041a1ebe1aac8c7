#include "app/Programm.h"
#include "platform/widgets/Anwendung.h"

int main(int argc, char** argv) {
    TVeltaroAnwendung anwendung(argc, argv);
    return starteVeltaro(anwendung);
}
