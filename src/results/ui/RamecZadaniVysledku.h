#pragma once

#include "model/Zavod.h"
#include "results/PoleVysledku.h"

#include <QGroupBox>
#include <QHash>
#include <array>

class Dialogy;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct NactenaHlidka;
struct VstupVysledku;

// The result entry frame of the results tab: one patrol's control rows (only
// those its category takes are shown), the additional disqualification, and the
// finish and start times.
class RamecZadaniVysledku final : public QGroupBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RamecZadaniVysledku)

public:
    RamecZadaniVysledku(Dialogy& dialogy, QWidget* rodic = nullptr);

    QPushButton* tlacitkoOk() const { return m_ok; }

    // Shows a loaded patrol: caption, racers, the kind and content of every
    // control row, and the times.
    void zobrazit(const NactenaHlidka& hlidka);
    // What the boxes hold; which boxes are shown tells each row's kind.
    VstupVysledku precist() const;
    // The boxes' texts and ticks, the rows' kinds staying.
    void zobrazitPole(const VstupVysledku& pole);
    // The control labels from the disciplines' names.
    void napsatPopiskyKontrol(const Zavod& zavod);
    // Editing unlocks every input of the frame; browsing locks them.
    void nastavitUpravy(bool upravy);
    // Puts the focus on that box with its text selected.
    void zamiritNaPole(const PolohaPoleVysledku& poloha);

signals:
    // "OK", or Enter in one of the boxes.
    void potvrzeno();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    struct RadekOvladacu {
        QLabel* popisek = nullptr;
        QLineEdit* trestneMinuty = nullptr;
        QLineEdit* zdrzeni = nullptr;
        QCheckBox* diskvalifikace = nullptr;
    };
    struct OvladaceCasu {
        QLineEdit* hodiny = nullptr;
        QLineEdit* minuty = nullptr;
        QLineEdit* sekundy = nullptr;
    };

    QLineEdit* pridatPole(const QString& nazev, const QString& text, DruhPoleVysledku druh);
    OvladaceCasu pridatCas(const char* predpona);
    QLineEdit* pole(const PolohaPoleVysledku& poloha) const;

    Dialogy& m_dialogy;
    QLabel* m_zavodnik1 = nullptr;
    QLabel* m_zavodnik2 = nullptr;
    std::array<RadekOvladacu, PocetKontrol> m_radky;
    QCheckBox* m_dodatecnaDiskvalifikace = nullptr;
    OvladaceCasu m_cil;
    OvladaceCasu m_start;
    QPushButton* m_ok = nullptr;
    QHash<const QObject*, DruhPoleVysledku> m_pole;
};
