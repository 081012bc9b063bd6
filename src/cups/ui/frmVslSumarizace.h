#pragma once

#include "cups/SumarizacePoharu.h"

#include <QDialog>
#include <array>

class Dialogy;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct Zavod;

// Assembles a cup over two to ten saved races. The open race only lends its
// category list; the outputs go to the data folder below the program's folder.
class frmVslSumarizace final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmVslSumarizace)

public:
    frmVslSumarizace(const Zavod& otevreny, Dialogy& dialogy, const QString& slozkaProgramu,
                     QWidget* rodic = nullptr);

    const SumarizacePoharu& sumarizace() const { return m_sumarizace; }

private:
    void pridatZavod();
    void ok();
    void ukazat(const ZpravySumarizace& zpravy);
    void obnovitVystup();

    Dialogy& m_dialogy;
    QString m_slozkaProgramu;
    SumarizacePoharu m_sumarizace;
    QPlainTextEdit* m_vystup = nullptr;
    std::array<QCheckBox*, 7> m_porovnavat{}; // index 1 to 6
    QLineEdit* m_max = nullptr;
    QCheckBox* m_strohy = nullptr;
    QCheckBox* m_upraveny = nullptr;
    QPushButton* m_pridat = nullptr;
};
