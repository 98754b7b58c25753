#pragma once

#include "app/main.h"

#include "support/TestSandbox.h"
#include "support/WindowChecks.h"
#include "widgets/Application.h"
#include "widgets/StringGrid.h"

#include <QTest>

#include <memory>

// What the main window tests share: the start-up the program does before its window, a sandbox for
// each test and the window itself. A test class derives from QObject and from this.
class MainWindowFixture {
protected:
    std::unique_ptr<TestSandbox> sandbox;
    std::unique_ptr<TfrmMain> window;

    // For initTestCase(): the resources and the title, as main() sets them.
    static void setUpApplication()
    {
        Q_INIT_RESOURCE(main);
        Q_INIT_RESOURCE(dialogs);
        Application::setTitle(QStringLiteral("Dovrel!"));
    }

    // Creates the window and waits until it is on screen.
    void openWindow()
    {
        window = std::make_unique<TfrmMain>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void addEvent(int row, const QString &description, const QString &date, const QString &time)
    {
        window->grid->setCell(EventColumn::Description, row, description);
        window->grid->setCell(EventColumn::Date, row, date);
        window->grid->setCell(EventColumn::Time, row, time);
    }

    // For cleanup(): closes the window, puts the machine back and fails when a window is left showing.
    void tearDown()
    {
        window.reset();
        sandbox.reset();
        verifyNoWindowLeftVisible();
    }
};
