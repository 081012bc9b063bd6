#pragma once

#include <QDialog>

// "O programu": the program's name and version, the Qt it runs on, the licence
// and the folder its races and exports go to.
class frmOProgramu final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmOProgramu)

public:
    frmOProgramu(const QString& slozkaDat, QWidget* rodic = nullptr);

    // The program's version (from the build).
    static QString verze();
};
