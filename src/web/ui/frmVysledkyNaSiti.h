#pragma once

#include <QDialog>
#include <QImage>
#include <functional>

class Dialogy;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class Tiskarna;
class ZverejneniZavodu;

// "Soubor > Výsledky na síti…": starts and stops the results web server of the
// open race, shows its address and the QR code of it, and prints both for the
// notice board. It listens on this computer alone unless another address is
// chosen, and asks before the results go out to a network. The server goes on
// when the window is closed, until its race is.
class frmVysledkyNaSiti final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmVysledkyNaSiti)

public:
    // `zverejnitZavod` hands the server the race as it stands, once it runs.
    frmVysledkyNaSiti(ZverejneniZavodu& zverejneni, Dialogy& dialogy, Tiskarna& tiskarna,
                      QString nazevZavodu, std::function<void()> zverejnitZavod,
                      QWidget* rodic = nullptr);

private:
    void spustit();
    void zastavit();
    void tisk();
    void zobrazitStav();

    ZverejneniZavodu& m_zverejneni;
    Dialogy& m_dialogy;
    Tiskarna& m_tiskarna;
    QString m_nazevZavodu;
    std::function<void()> m_zverejnitZavod;

    QComboBox* m_adresa = nullptr;
    QSpinBox* m_port = nullptr;
    QPushButton* m_spustit = nullptr;
    QPushButton* m_zastavit = nullptr;
    QLabel* m_stav = nullptr;
    QLabel* m_url = nullptr;
    QLabel* m_kod = nullptr;
    QPushButton* m_tisk = nullptr;
};

// The QR code of a text as a black-and-white picture with its quiet zone,
// `modul` pixels a module.
QImage obrazKoduQr(const QString& text, int modul);
