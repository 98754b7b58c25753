/*
 * Creates the application before the main window, as widgets require, then runs the event loop.
 */
#include "Application.h"
#include "main.h"

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(main);
    Q_INIT_RESOURCE(dialogs);
    Application application(argc, argv);
    Application::setTitle(QStringLiteral("Dovrel!"));
    TfrmMain frmMain;
    frmMain.show();
    return application.exec();
}
