#include "widgets/ErrorBox.h"

#include "widgets/MessageDialog.h"

#include <QApplication>

void errorBox(const QString &text)
{
    // Beeps, then blocks until the modal box is closed.
    QApplication::beep();
    MessageDlg(text, MessageType::Error, QMessageBox::Ok);
}
