#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the next modal dialog: once a modal widget other than the one active now is showing,
// `answer` is called with it (from the event loop of that dialog's exec()). Call it before the code
// that opens the dialog.
void answerNextModal(std::function<void(QWidget *)> answer, int timeoutMs = 5000);

// Presses the button with this text (mnemonic ampersands ignored) in a dialog; fails the test when
// there is none.
void clickButton(QWidget *dialog, const QString &text);

// Closes every modal box that shows while it lives, and keeps its texts (a message box's text, the
// object name of any other modal widget): a step that should be silent fails the test instead of
// hanging in a box nobody answers.
class ModalWatch {
public:
    ModalWatch();

    const QStringList &texts() const { return m_texts; }

private:
    QTimer m_poll;
    QStringList m_texts;
};
