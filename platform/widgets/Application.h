#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// The application object. It carries the program's title, which is also the name under which the
// desktop lists the program, and is the one place where an error that no handler caught is shown:
// in a box titled with the application title, or not at all for the silent abort. Every entry from
// Qt into the program's code runs inside guard(), so no exception ever crosses Qt's event loop.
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

    // Connects a signal to program code, which then runs inside guard(). The handler takes the
    // signal's arguments or none; a member function is called on the context.
    template<typename Sender, typename Signal, typename Context, typename Handler>
    static QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, Context *context,
                                                  Handler handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return connectGuarded(sender, signal, context, std::bind_front(handler, context));
        } else {
            return QObject::connect(sender, signal, context, [handler = std::move(handler)](const auto &...arguments) {
                guard([&] {
                    if constexpr (std::is_invocable_v<const Handler &, decltype(arguments)...>)
                        handler(arguments...);
                    else
                        handler();
                });
            });
        }
    }

    static void reportException(std::exception_ptr error);

    // Logged as a warning, besides the report, when an exception reaches the event loop: some
    // handler lacks its guard. Tests fail on it.
    static constexpr char unguardedHandlerMessage[] =
        "An exception left a handler that runs outside Application::guard";

    bool notify(QObject *receiver, QEvent *event) override;
};
