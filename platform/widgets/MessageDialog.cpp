/*
 * Shows a modal message box and returns the button that ended it. The message type selects both
 * icon and caption, and the set of buttons alone decides which one Enter and which one Escape
 * stands for.
 */
#include "widgets/MessageDialog.h"

#include "widgets/Application.h"

namespace {

QMessageBox::Icon iconOf(MessageType type)
{
    switch (type) {
    case MessageType::Warning:
        return QMessageBox::Warning;
    case MessageType::Error:
        return QMessageBox::Critical;
    case MessageType::Information:
        return QMessageBox::Information;
    case MessageType::Confirmation:
        return QMessageBox::Question;
    }
    // Reached only by a value that none of the cases names.
    return QMessageBox::NoIcon;
}

QString captionOf(MessageType type)
{
    switch (type) {
    case MessageType::Warning:
        return QStringLiteral("Warning");
    case MessageType::Error:
        return QStringLiteral("Error");
    case MessageType::Information:
        return QStringLiteral("Information");
    case MessageType::Confirmation:
        return QStringLiteral("Confirm");
    }
    return {};
}

} // namespace

QMessageBox::StandardButton MessageDlg(const QString &text, MessageType type,
                                       QMessageBox::StandardButtons buttons)
{
    QMessageBox box(iconOf(type), captionOf(type), text, buttons, Application::boxOwner());
    // The flags rise in the order Ok, ..., Yes, ..., No, ..., so the lowest is the default and the
    // highest the escape button.
    QMessageBox::StandardButton first = QMessageBox::NoButton;
    QMessageBox::StandardButton last = QMessageBox::NoButton;
    // Each button is a single bit, so shifting visits them in rising order. With Yes and No, first
    // ends as Yes and last as No; a lone Ok becomes both.
    for (uint flag = QMessageBox::FirstButton; flag <= QMessageBox::LastButton; flag <<= 1) {
        if (buttons.testFlag(static_cast<QMessageBox::StandardButton>(flag))) {
            if (first == QMessageBox::NoButton)
                first = static_cast<QMessageBox::StandardButton>(flag);
            last = static_cast<QMessageBox::StandardButton>(flag);
        }
    }
    box.setDefaultButton(first);
    box.setEscapeButton(last);
    // exec runs its own event loop, so other events are still handled while the caller waits here.
    const int answer = box.exec();
    return static_cast<QMessageBox::StandardButton>(answer);
}
