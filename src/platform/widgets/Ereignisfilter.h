#pragma once
// Binds a handler to events of a control that Qt offers no signal for (mouse-down,
// key-up, mouse-move ...). Several areas of a window can bind to the same control.
#include <QEvent>
#include <QObject>
#include <functional>

class TEreignisfilter : public QObject {
public:
    using Handler = std::function<bool(QEvent*)>; // true: the event is consumed
    TEreignisfilter(QObject* ziel, QEvent::Type art, Handler handler)
        : QObject(ziel), art_(art), handler_(std::move(handler)) {
        ziel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        return ereignis->type() == art_ && handler_(ereignis);
    }

private:
    QEvent::Type art_;
    Handler handler_;
};

// Calls `handler` for every event of kind `art` that reaches `ziel`; the event goes on
// to the control unless the handler returns true.
inline void beiEreignis(QObject* ziel, QEvent::Type art, TEreignisfilter::Handler handler) {
    new TEreignisfilter(ziel, art, std::move(handler));
}
