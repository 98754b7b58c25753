#include "core/Exceptions.h"
#include "support/ModalDriver.h"
#include "support/WindowChecks.h"
#include "widgets/Application.h"
#include "widgets/ErrorBox.h"
#include "widgets/MessageDialog.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

using RaiseBox = std::function<void()>;

// What the answered box was a child of, and the window it was made transient for.
struct Owner {
    QPointer<QWidget> parent;
    QPointer<QWindow> transientParent;
};

// Raises a box and answers it with OK, noting its owner.
Owner ownerOfBox(const RaiseBox &raise)
{
    Owner owner;
    answerNextModal([&owner](QWidget *box) {
        owner.parent = box->parentWidget();
        owner.transientParent = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
        clickButton(box, QStringLiteral("OK"));
    });
    raise();
    return owner;
}

} // namespace

Q_DECLARE_METATYPE(RaiseBox)

class tst_boxowner : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<QWidget> otherProgram; // stands for another program's window that has the focus

private Q_SLOTS:
    void init()
    {
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setWindowTitle(QStringLiteral("main"));
        mainWindow->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
        Application::setMainWindow(mainWindow.get());

        otherProgram = std::make_unique<QWidget>();
        otherProgram->setWindowTitle(QStringLiteral("other"));
        otherProgram->show();
        otherProgram->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(otherProgram.get()));
        QVERIFY(!mainWindow->isActiveWindow());
    }

    void cleanup()
    {
        otherProgram.reset();
        mainWindow.reset();
        QCOMPARE(Application::mainWindow(), nullptr);
        verifyNoWindowLeftVisible();
    }

    void everyBoxBelongsToTheMainWindowOrTheModalDialog_data()
    {
        QTest::addColumn<RaiseBox>("raise");
        QTest::newRow("errorBox") << RaiseBox([] { errorBox(QStringLiteral("Invalid time")); });
        QTest::newRow("MessageDlg")
            << RaiseBox([] {
                   MessageDlg(QStringLiteral("Unable to assign bitmap."), MessageType::Error, QMessageBox::Ok);
               });
        QTest::newRow("the application's default error box")
            << RaiseBox([] {
                   Application::reportException(std::make_exception_ptr(Exception(QStringLiteral("Broken"))));
               });
    }

    void everyBoxBelongsToTheMainWindowOrTheModalDialog()
    {
        QFETCH(RaiseBox, raise);

        // The main window is not the active one: the box still belongs to it and stands above it.
        const Owner ofMain = ownerOfBox(raise);
        QCOMPARE(ofMain.parent, mainWindow.get());
        QCOMPARE(ofMain.transientParent, mainWindow->windowHandle());

        // A box raised while a modal dialog is open belongs to that dialog.
        QDialog dialog(mainWindow.get());
        Owner ofDialog;
        answerNextModal([&](QWidget *) {
            ofDialog = ownerOfBox(raise);
            dialog.reject();
        });
        dialog.exec();
        QCOMPARE(ofDialog.parent, &dialog);
        QCOMPARE(ofDialog.transientParent, dialog.windowHandle());
    }
};

QTEST_MAIN(tst_boxowner)
#include "tst_boxowner.moc"
