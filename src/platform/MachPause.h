#pragma once
// A short wait during which window messages go on being processed, so other handlers
// (paints, timers, a second key) can run in the middle of the waiting one.
#include <QObject>
#include <QTimer>

class TMachPause : public QObject {
    Q_OBJECT
public:
    explicit TMachPause(QObject* eltern = nullptr);

    int Interval() const { return timer_.interval(); }
    void setInterval(int ms) { timer_.setInterval(ms); }

    // Waits `ms` milliseconds (the interval is taken over when it differs).
    void warte(int ms);

private:
    QTimer timer_;
};
