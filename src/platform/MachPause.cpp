/*
 * Waits by running a local event loop until the single-shot timer fires; the interval persists
 * between calls, and a negative wait becomes zero.
 */
#include "platform/MachPause.h"

#include <QEventLoop>

TMachPause::TMachPause(QObject* eltern) : QObject(eltern) {
    timer_.setInterval(1000);
    timer_.setSingleShot(true);
}

void TMachPause::warte(int ms) {
    if (ms < 0 || ms != timer_.interval()) timer_.setInterval(qMax(0, ms));
    QEventLoop schleife;
    const auto verbindung = connect(&timer_, &QTimer::timeout, &schleife, &QEventLoop::quit);
    timer_.start();
    schleife.exec();
    disconnect(verbindung);
    timer_.stop();
}
