/*
 * Handles modal dialogs from timers that look for the active modal widget every 10 ms. The timers
 * fire inside the dialog's own event loop, while the code that opened it is still blocked in
 * exec().
 */
#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

void answerNextModal(std::function<void(QWidget *)> answer, int timeoutMs)
{
    // A QPointer turns null if that dialog is deleted, so a new one at the same address is not
    // taken for it.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto *poll = new QTimer;
    auto *elapsed = new QElapsedTimer;
    elapsed->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool ready = modal && modal != before && modal->isVisible();
        if (ready || elapsed->elapsed() > timeoutMs) {
            // Polling ends before the answer runs, since the answer may start an event loop in
            // which the timer would fire again.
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
            // The click may close the dialog, so the other buttons are not touched afterwards.
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button \"%1\" in the dialog").arg(text)));
}

ModalWatch::ModalWatch()
{
    m_poll.setInterval(10);
    QObject::connect(&m_poll, &QTimer::timeout, [this] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            m_texts << box->text();
            box->done(QMessageBox::Ok);
        } else if (QWidget *modal = QApplication::activeModalWidget()) {
            m_texts << modal->objectName();
            modal->close();
        }
    });
    m_poll.start();
}
