/*
 * Runs a modal save dialog and returns the chosen path, with accept() standing between the
 * student's confirmation and QFileDialog's own so that it can turn a name away.
 */
#include "results/ExportFileDialog.h"

#include "runtime/program/Messages.h"

#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>

namespace quorvane {

QString ExportStartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

ExportFileDialog::ExportFileDialog(QWidget *parent)
    : QFileDialog(parent, tr("Export Results"), ExportStartFolder(),
                  tr("CSV files (*.csv);;All files (*)"))
{
    setObjectName(QStringLiteral("exportFileDialog"));
    setAcceptMode(QFileDialog::AcceptSave);
    selectFile(QStringLiteral("quorvane-results.csv"));
}

QString ExportFileDialog::choose(QWidget *parent)
{
    ExportFileDialog dialog(parent);
    // value(0) gives an empty string, not a failure, should the list be empty.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void ExportFileDialog::accept()
{
    // Null when Qt has not built its own name field; the check is then skipped.
    const auto *typed = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (typed && typed->text().contains(QLatin1Char('"'))) {
        showMessage(this, tr("The file name cannot hold quotation marks (\"). Please type the name "
                             "without them."));
        // Without the base call the dialog stays open for another try.
        return;
    }
    QFileDialog::accept();
}

} // namespace quorvane
