// The clipboard report, the options menu and the about box.

#include "app/main.h"

#include "core/AutoRun.h"
#include "core/Exceptions.h"
#include "widgets/AboutBox.h"
#include "widgets/FormMagnet.h"
#include "widgets/MessageDialog.h"
#include "widgets/RaisedLabel.h"
#include "widgets/StatusBar.h"
#include "widgets/StringGrid.h"
#include "widgets/TileBackground.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>

// Builds the report from the captions as they stand on the screen, without working out any time
// again, so it matches what the user sees at the click.
void TfrmMain::EsTile1Click()
{
    const int row = grid->row();
    const QString orNext = QStringLiteral(" or ");
    // The status text has to be read here, before the notice below replaces it. The figure lines
    // end in " or " except the last, so that they read as alternatives for the same span.
    const QStringList lines = {
        StatusBar1->text(),
        QStringLiteral("Event: ") + lblName->caption(),
        QStringLiteral("Scheduled For ") + grid->cell(EventColumn::Date, row) + QStringLiteral("  ")
            + grid->cell(EventColumn::Time, row),
        lblAll->caption() + lblAll2->caption() + QLatin1Char(' ') + lblAll3->caption() + orNext,
        lblWeekend->caption() + orNext,
        lblDays->caption() + orNext,
        lblHour->caption() + orNext,
        lblMin->caption() + orNext,
        lblSecs->caption() + lblSecs2->caption() + QLatin1Char(' ') + lblSecs3->caption(),
    };
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));

    // The memo ends its lines in \n; the report's lines end in CR LF, the last one too.
    QString report;
    for (const QString &line : lines)
        report += line + QStringLiteral("\r\n");
    QGuiApplication::clipboard()->setText(report);

    StatusBar1->setText(QStringLiteral("Date was copied to the clipboard"));
    StatusBar1->setBold(true);
    statusHold = 3;
}

// Turns the mark itself and then applies it, so it must be entered with the mark as it was before
// the click; connectHandlers sees to that.
void TfrmMain::Stayontop1Click()
{
    Stayontop1->setChecked(!Stayontop1->isChecked());
    acFormMagnet1->setFormTopmost(Stayontop1->isChecked());
}

// Takes effect at once, but the option reaches the store only when writeGrid next runs.
void TfrmMain::Runonreboot1Click()
{
    Runonreboot1->setChecked(!Runonreboot1->isChecked());
    acAppAutoRun1->setAutoRun(Runonreboot1->isChecked());
}

void TfrmMain::Loaddifferentbackgroundbitmap1Click()
{
    // Made once and kept, so that it opens again in the folder it was left in.
    if (!OpenDialog1) {
        OpenDialog1 = new QFileDialog(this);
        OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
        OpenDialog1->setFileMode(QFileDialog::ExistingFile);
        OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
        OpenDialog1->setNameFilters({QStringLiteral("Bitmap files (*.bmp)"), QStringLiteral("All files (*)")});
        OpenDialog1->setDefaultSuffix(QStringLiteral("bmp"));
    }
    if (OpenDialog1->exec() != QDialog::Accepted)
        return;
    // value(0) yields an empty string for an empty list, where indexing would be out of range.
    const QString fileName = OpenDialog1->selectedFiles().value(0);
    try {
        // An exception from loading skips the next line, so bitmapFile, which writeGrid stores,
        // never takes the name of a file that failed to load.
        EsTile1->setBitmap(TileBackground::loadBitmap(fileName));
        bitmapFile = fileName;
    } catch (const Exception &) {
        MessageDlg(QStringLiteral("Unable to assign bitmap."), MessageType::Error, QMessageBox::Ok);
        EsTile1->setBitmap(Image1->pixmap());
    }
}

void TfrmMain::btAboutClick()
{
    acQuickAboutBox1->execute(this);
}
