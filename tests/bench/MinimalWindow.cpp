/*
 * Builds a window from stock Qt widgets and rewrites its texts from a countdown of seconds. The
 * constructor stacks a fixed block of labels, the table, an empty strip and the status bar, then
 * calls tick() once so the texts are there before the window is shown. tick() creates nothing: it
 * relies on the eleven labels and the table items that the constructor made.
 */
#include "MinimalWindow.h"

#include "app/main.h"
#include "widgets/FormFont.h"

#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QFont figureFont(int pixelHeight)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    return font;
}

} // namespace

// The two widgets start without a parent; the status bar and the layout adopt them, so the window
// deletes them with its other children.
MinimalWindow::MinimalWindow()
    : m_status(new QLabel)
    , m_table(new QTableWidget(25, 5))
{
    // The main window's sizes and fonts, so that both show as many labels, rows and characters.
    setFont(formFont(11));
    resize(TfrmMain::designedSize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *figures = new QWidget;
    figures->setFixedHeight(203);
    for (int label = 0; label < 11; ++label) {
        m_labels << new QLabel(figures);
        m_labels.last()->setFont(figureFont(label == 0 ? 29 : 21));
        // Two columns 90 pixels apart and rows of 27 pixels: label 5 lands at x 120, y 56.
        m_labels.last()->move(30 + 90 * (label % 2), 2 + 27 * (label / 2));
    }
    layout->addWidget(figures);
    m_table->setFont(font());
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(19);
    m_table->horizontalHeader()->setFixedHeight(19);
    layout->addWidget(m_table, 1);
    auto *buttonBar = new QWidget;
    buttonBar->setFixedHeight(41);
    layout->addWidget(buttonBar);
    auto *bar = new QStatusBar;
    bar->addWidget(m_status, 1);
    layout->addWidget(bar);
    // item() returns null for a cell never filled, and tick() uses the items of columns 3 and 4
    // unchecked.
    for (int row = 0; row < 25; ++row)
        for (int col = 0; col < 5; ++col)
            m_table->setItem(row, col, new QTableWidgetItem(QStringLiteral("Event %1").arg(row)));
    tick();
}

void MinimalWindow::tick()
{
    // Counts down before showing, so the constructor's call shows 90091: 1 minute and 31 seconds
    // past 25 hours.
    --m_seconds;
    const int seconds = m_seconds;
    // The order is that of m_labels, and there must not be more texts than labels.
    const QStringList texts = {
        QStringLiteral("Event 01"),
        QStringLiteral("1 day 1 hour %1 minutes ").arg(seconds / 60 % 60),
        QString::number(seconds % 60),
        QStringLiteral("seconds"),
        QStringLiteral("0 weekends"),
        QStringLiteral("%1 days").arg(seconds / 86400),
        QStringLiteral("%1 hours (%2 waking hours)").arg(seconds / 3600).arg(seconds / 5400),
        QStringLiteral("%1 minutes").arg(seconds / 60),
        QString::number(seconds / 10),
        QString::number(seconds % 10),
        QStringLiteral("seconds"),
    };
    for (int label = 0; label < texts.size(); ++label) {
        m_labels[label]->setText(texts[label]);
        // No layout manages these labels, so they must be resized by hand or a longer text would
        // be cut off.
        m_labels[label]->adjustSize();
    }
    // Subtracting from 59 makes the clock run forwards while the count falls: 90091 gives
    // 12:58:28, the next tick 12:58:29.
    m_status->setText(QStringLiteral("It is now Friday 3/15/2024 at 12:%1:%2 PM")
                          .arg(59 - seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                          .arg(59 - seconds % 60, 2, 10, QLatin1Char('0')));
    for (int row = 0; row < 25; ++row) {
        m_table->item(row, 3)->setText(QStringLiteral("Sat"));
        m_table->item(row, 4)->setText(QStringLiteral("%1 wks %2 dys 2 hrs %3 mins %4 secs ")
                                           .arg(row + 1)
                                           .arg(row % 7)
                                           .arg(seconds / 60 % 60)
                                           .arg(seconds % 60));
    }
}
