#pragma once

#include <QApplication>
#include <QString>

#include <exception>

// The application object. It carries the program's title, which is also the name under which the
// desktop lists the program, and is the one place where an error that no handler caught is shown:
// in a box titled with the application title, or not at all for the silent abort. Every entry from Qt into the program's code runs inside guard(), so no exception
// ever crosses Qt's event loop.
class Application : public QApplication {
public:
    Application(int &argc, char **argv);

    static QString title();
    static void setTitle(const QString &title);

    // Runs the handler; an exception that leaves it is reported here and goes no further.
    template<typename Handler>
    static void guard(Handler &&handler)
    {
        try {
            handler();
        } catch (...) {
            reportException(std::current_exception());
        }
    }

    static void reportException(std::exception_ptr error);

    bool notify(QObject *receiver, QEvent *event) override;
};
