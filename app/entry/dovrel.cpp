#include "Application.h"
#include "main.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    Application::setTitle(QStringLiteral("Dovrel!"));
    TfrmMain frmMain;
    frmMain.show();
    return application.exec();
}
