#pragma once

#include "entry/KlavesyZadani.h"
#include "startlist/ZadaniHlidky.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QWidget>

class Dialogy;
class PracovniData;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TabulkaMrizky;

// What a refilled list of the entry row chooses.
enum class VyberPoObnoveni { Ponechat, Prvni };

// Tab 0 of the main window: the start list with its entry row and buttons.
class StranaStartovniListiny final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StranaStartovniListiny)

public:
    StranaStartovniListiny(PracovniData& data, Dialogy& dialogy, QWidget* rodic = nullptr);

    TabulkaMrizky* grid() const { return m_grid; }
    const ZadaniHlidky& zadani() const { return m_zadani; }

    // The no-race state of the page's controls.
    void stavBezSouboru();
    // Refills the page's lists from the race and clears the entry row, as the
    // tables are filled from the records.
    void naplnitSeznamy();
    // Refills the club and category lists after the race's clubs or categories
    // changed. `Ponechat` keeps each list's choice where it still exists, `Prvni`
    // chooses the first item. While browsing, the entry row then shows the
    // selected patrol again, so that it agrees with the highlighted row.
    void obnovitSeznamy(VyberPoObnoveni oddily, VyberPoObnoveni kategorie);

signals:
    // "Najít" was pressed: the find window is to open.
    void najitPozadovano();
    // A command of the page changed the start list: a patrol confirmed or
    // deleted. `krok` names it for undo.
    void zavodZmenen(const QString& krok);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void vytvoritOvladace();
    void rozmistit();
    void zaregistrovat(QWidget* ovladac, PoleZadani pole);

    ObsahZadani precistObsah() const;
    void zobrazitObsah(const ObsahZadani& obsah);
    // Only the boxes: the lists and "jed." keep their choice.
    void zobrazitTexty(const ObsahZadani& obsah);
    void vymazatRadekZadani();
    void nastavitRezim();

    void vybranRadek();
    void pridat();
    void upravit();
    void potvrdit();
    void smazat();
    void prepnoutJednotlivce(bool zaskrtnuto);

    bool zpracovatKlavesu(PoleZadani pole, QEvent* udalost);
    // The box's leaving rule; true when it corrected a number to its limit.
    bool opustitPole(PoleZadani pole);
    void vybratAutomatickouKategorii(const QLineEdit* rocnik);

    PracovniData& m_data;
    Dialogy& m_dialogy;
    ZadaniHlidky m_zadani;
    // What OK completes: adding a patrol or editing one.
    QString m_krokPotvrzeni;
    TabulkaMrizky* m_grid;

    QLineEdit* m_startovniCislo = nullptr;
    QLineEdit* m_prijmeni1 = nullptr;
    QLineEdit* m_jmeno1 = nullptr;
    QLineEdit* m_rocnik1 = nullptr;
    QComboBox* m_oddil1 = nullptr;
    QComboBox* m_kategorie = nullptr;
    QLineEdit* m_hodiny = nullptr;
    QLineEdit* m_minuty = nullptr;
    QLineEdit* m_sekundy = nullptr;
    QCheckBox* m_jednotlivec = nullptr;
    QLineEdit* m_prijmeni2 = nullptr;
    QLineEdit* m_jmeno2 = nullptr;
    QLineEdit* m_rocnik2 = nullptr;
    QComboBox* m_oddil2 = nullptr;
    QCheckBox* m_pridavatNeustale = nullptr;
    QPushButton* m_ok = nullptr;
    QList<QLabel*> m_popisky;

    QPushButton* m_pridat = nullptr;
    QPushButton* m_upravit = nullptr;
    QPushButton* m_smazat = nullptr;
    QPushButton* m_najit = nullptr;

    QHash<const QObject*, PoleZadani> m_pole;
    QMap<PoleZadani, QWidget*> m_ovladace;
};
