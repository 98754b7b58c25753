/*
 * Collects the contents of an about box and shows them in a modal dialog. The setters only store
 * values; execute() reads them when it builds the widgets, so a change takes effect at the next
 * showing.
 */
#include "widgets/AboutBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFrame *framedBox(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return frame;
}

QLabel *textLabel(const QString &text, QWidget *parent, const char *name)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Plain text, so that characters such as < in a caller's text are shown and not taken for
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// Bold and half as large again as the dialog's font, whether that is given in points or pixels.
QFont titleFont(QFont font)
{
    font.setBold(true);
    // QFontInfo gives the size in pixels even for a font set in points. The division is a
    // whole-number one: 13 pixels become 19.
    font.setPixelSize(QFontInfo(font).pixelSize() * 3 / 2);
    return font;
}

} // namespace

AboutBox::AboutBox(QObject *parent)
    : QObject(parent)
{
}

void AboutBox::setTitle(const QString &title)
{
    m_title = title;
}

void AboutBox::setDescription(const QString &description)
{
    m_description = description;
}

void AboutBox::setNotice(const QString &notice)
{
    m_notice = notice;
}

void AboutBox::setIcon(const QPixmap &icon)
{
    m_icon = icon;
}

void AboutBox::setWidth(int width)
{
    m_width = width;
}

void AboutBox::execute(QWidget *parent)
{
    // On the stack: the dialog and all its child widgets are destroyed when this method returns.
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("About"));

    QFrame *heading = framedBox(&dialog);
    auto *icon = new QLabel(heading);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(m_icon);
    icon->setAlignment(Qt::AlignTop);
    QLabel *title = textLabel(m_title, heading, "title");
    title->setFont(titleFont(title->font()));
    QLabel *notice = textLabel(m_notice, heading, "notice");

    auto *headingTexts = new QVBoxLayout;
    headingTexts->addWidget(title);
    headingTexts->addWidget(notice);
    // Takes up the spare height below, so that the texts stay at the top beside a taller icon.
    headingTexts->addStretch();
    auto *headingLayout = new QHBoxLayout(heading);
    headingLayout->addWidget(icon);
    // The stretch factor gives the spare width to the texts, not to the icon.
    headingLayout->addLayout(headingTexts, 1);

    QFrame *body = framedBox(&dialog);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->addWidget(textLabel(m_description, body, "description"));

    auto *buttons = new QDialogButtonBox(Qt::Horizontal, &dialog);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);

    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(heading);
    layout->addWidget(body);
    layout->addWidget(buttons);
    // The width is given; the height is what the wrapped texts need at that width.
    const int height = dialog.heightForWidth(m_width);
    dialog.setFixedSize(m_width, height > 0 ? height : dialog.sizeHint().height());

    dialog.exec();
}
