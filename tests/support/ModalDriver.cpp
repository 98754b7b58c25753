#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

void answerNextModal(std::function<void(QWidget *)> answer, int timeoutMs)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto *poll = new QTimer;
    auto *elapsed = new QElapsedTimer;
    elapsed->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool ready = modal && modal != before && modal->isVisible();
        if (ready || elapsed->elapsed() > timeoutMs) {
            poll->stop();
            poll->deleteLater();
            delete elapsed;
            if (ready)
                answer(modal);
            else
                qWarning("answerNextModal: no modal dialog appeared");
        }
    });
    poll->start();
}

void clickButton(QWidget *dialog, const QString &text)
{
    const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->text().remove(QLatin1Char('&')) == QString(text).remove(QLatin1Char('&'))) {
            button->click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button \"%1\" in the dialog").arg(text)));
}
