#pragma once
// The application object. Its event dispatch is the one boundary around every event
// handler: an uncaught VeltaroFehler ends that handler only, the user sees the
// "Fehler" box with its text, and the program goes on with the next event.
#include <QApplication>
#include <QIcon>

class TVeltaroAnwendung : public QApplication {
public:
    TVeltaroAnwendung(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

// Runs a piece of work with the same boundary, for work that does not come from an event.
void mitFehlerbox(const std::function<void()>& arbeit);

// The program's icon, in the sizes rendered from its drawing at build time.
QIcon Programmsymbol();
