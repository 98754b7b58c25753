/*
 * Holds the program's title and main window and shows exceptions to the user. Exceptions that
 * escape an event handler are caught in notify() and passed to reportException(), which opens a
 * message box over the window that boxOwner() picks.
 */
#include "widgets/Application.h"

#include "core/Exceptions.h"

#include <QMessageBox>
#include <QPointer>

namespace {
QString &titleText()
{
    static QString text;
    return text;
}

QPointer<QWidget> &mainWindowPointer()
{
    // A QPointer turns null when the window is destroyed, so mainWindow() does not return a
    // dangling pointer.
    static QPointer<QWidget> window;
    return window;
}
} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

QString Application::title()
{
    return titleText();
}

void Application::setTitle(const QString &title)
{
    titleText() = title;
    // The desktop names the program by it: the class part of the windows' WM_CLASS.
    QCoreApplication::setApplicationName(title);
}

QWidget *Application::mainWindow()
{
    return mainWindowPointer();
}

void Application::setMainWindow(QWidget *window)
{
    mainWindowPointer() = window;
}

QWidget *Application::boxOwner()
{
    // An open modal dialog comes first, so that the box appears above it and not behind it.
    if (QWidget *dialog = QApplication::activeModalWidget())
        return dialog;
    return mainWindow();
}

void Application::reportException(std::exception_ptr error)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort &) {
        // EAbort ends an operation silently: no box is shown.
        return;
    } catch (const Exception &e) {
        message = e.message();
    } catch (const std::exception &e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    QMessageBox box(QMessageBox::Critical, title(), message, QMessageBox::Ok, boxOwner());
    box.exec();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // A last line of defence: handlers guard themselves, but nothing may unwind into Qt.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Logged first, so that a trace remains even for an EAbort, which shows no box.
        qWarning("%s", unguardedHandlerMessage);
        reportException(std::current_exception());
        return false;
    }
}
