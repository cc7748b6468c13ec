#pragma once

#include <QCoreApplication>
#include <QFileDialog>

namespace quorvane {

// The student's documents folder, or the home folder when there is none: where an export is
// offered to go (never the program's working folder).
QString ExportStartFolder();

// Asks where the results export goes: a save dialog in ExportStartFolder(). A typed name is
// taken as one name, exactly as typed; Qt's own dialog would read a name with quotation marks
// as a list of names and pick another file, so such a name is refused with a word why.
//
// Without Q_OBJECT on purpose: QFileDialog offers the desktop's own dialog only to a class that
// calls itself QFileDialog, and that one takes a typed name as it is.
class ExportFileDialog final : public QFileDialog
{
    Q_DECLARE_TR_FUNCTIONS(ExportFileDialog)

public:
    explicit ExportFileDialog(QWidget *parent);

    // The chosen file, or empty when the student cancelled.
    static QString choose(QWidget *parent);

protected:
    void accept() override;
};

} // namespace quorvane
