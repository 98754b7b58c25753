#pragma once

#include <QApplication>
#include <QPointer>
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

    // The program's main window, once it exists.
    static QWidget *mainWindow();
    static void setMainWindow(QWidget *window);

    // The window that a box raised now belongs to: the modal dialog on top, else the main window.
    // The box is made its child, so it opens transient for it and stands above it, also when the
    // program is not the active one (right after a file dialog closed, or while another program
    // has the focus) and the main window stays on top.
    static QWidget *boxOwner();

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
