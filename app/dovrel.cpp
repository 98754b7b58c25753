#include "app/main.h"
#include "core/SessionEndSignals.h"
#include "widgets/Application.h"

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(main);
    Q_INIT_RESOURCE(dialogs);
    Application application(argc, argv);
    Application::setTitle(QStringLiteral("Dovrel!"));
    // The vendor under whom the registry hive is kept.
    QCoreApplication::setOrganizationName(QStringLiteral("Halvenor Corporation"));
    TfrmMain frmMain;
    // A session that ends closes the window as Exit does, so nothing of this run is lost.
    const SessionEndSignals sessionEnd;
    Application::connectGuarded(&sessionEnd, &SessionEndSignals::received, &frmMain,
                                [&frmMain] { QCoreApplication::exit(frmMain.closeAtSessionEnd()); });
    frmMain.show();
    return application.exec();
}
