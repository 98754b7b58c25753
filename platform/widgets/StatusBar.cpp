#include "widgets/StatusBar.h"

#include <QLabel>

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent)
    , m_panel(new QLabel(this))
{
    m_panel->setObjectName(QStringLiteral("panel"));
    m_panel->setTextFormat(Qt::PlainText);
    // A long line is cut off at the bar's end instead of widening the window.
    m_panel->setMinimumWidth(1);
    m_panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(m_panel, 1);
}

QString StatusBar::text() const
{
    return m_panel->text();
}

void StatusBar::setText(const QString &text)
{
    m_panel->setText(text);
}

void StatusBar::setBold(bool bold)
{
    if (bold == isBold())
        return;
    QFont barFont = font();
    barFont.setBold(bold);
    setFont(barFont);
}

bool StatusBar::isBold() const
{
    return font().bold();
}
