#pragma once

#include <QDialog>

class FiltrPsanychZnaku;
class QFormLayout;
class QLayout;
class QLineEdit;
class QPushButton;

// A window that works on a block of start-list rows: "od řádku číslo" and "do
// řádku číslo" (the whole list to begin with), the boxes of its own below them,
// and OK and Storno. Its boxes take digits only; Enter confirms.
class OknoRozsahuRadku : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OknoRozsahuRadku)

protected:
    OknoRozsahuRadku(const QString& nazev, const QString& titulek, int pocetHlidek, QWidget* rodic);
    ~OknoRozsahuRadku() override = default;

    // A digit box of this window, not yet placed.
    QLineEdit* ciselnePole(const char* nazev, int delka);
    void pridatRadek(const QString& popisek, QWidget* pole);
    void pridatRadek(const QString& popisek, QLayout* pole);
    // The rows are all there: the confirm row goes below them.
    void dokoncit();

    // "OK": does the window's work; the window closes when it was done.
    virtual void ok() = 0;

    QLineEdit* odRadku() const { return m_txtOdRadku; }
    QLineEdit* doRadku() const { return m_txtDoRadku; }

private:
    FiltrPsanychZnaku* m_filtr = nullptr;
    QFormLayout* m_formular = nullptr;
    QLineEdit* m_txtOdRadku = nullptr;
    QLineEdit* m_txtDoRadku = nullptr;
};
