#pragma once

#include <QObject>

class QSocketNotifier;

// The signals with which a session ends a program: SIGTERM, and SIGINT from a terminal. While an
// object of this class lives, they no longer kill the program but emit received() on the thread
// that made the object, from its event loop. The signal handler does nothing but write one byte
// into a pipe, which a notifier watches. A signal that the program was started ignoring (as a
// background job ignores SIGINT) stays ignored.
class SessionEndSignals : public QObject {
    Q_OBJECT

public:
    explicit SessionEndSignals(QObject *parent = nullptr);
    ~SessionEndSignals() override;

    SessionEndSignals(const SessionEndSignals &) = delete;
    SessionEndSignals &operator=(const SessionEndSignals &) = delete;

Q_SIGNALS:
    void received();

private:
    void takeSignals();

    QSocketNotifier *m_notifier = nullptr;
};
