#pragma once

#include "shell/SouborovePrikazy.h"
#include "startlist/ui/StranaStartovniListiny.h"

#include <QMainWindow>

class Dialogy;
class Hodiny;
class PracovniData;
class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class StranaStartovniListiny;
class StranaVysledkoveListiny;

// The main window: menus, toolbar, the two working tables on their tabs and the
// status bar, with the three enabling states and the file commands.
class Form1 final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form1)

public:
    Form1(PracovniData& data, Dialogy& dialogy, Hodiny& hodiny, const QString& slozkaProgramu,
          QWidget* rodic = nullptr);

    PracovniData& data() { return m_data; }
    Dialogy& dialogy() { return m_dialogy; }

    // The menu item or menu (its action) of that object name.
    QAction* akce(const QString& nazev) const;
    QMenu* menu(const QString& nazev) const;

    void NovySoubor();
    void OtevritSoubor();
    void UlozitSoubor();
    void UlozitSouborJako();
    void ZavritSoubor();
    void UkoncitProgram();

    void NastavitTitulek();
    void ZakazatOvladani();
    void StavBezSouboru();
    void PovolitOvladani();

    bool jeZavodOtevren() const;

    StranaStartovniListiny* stranaStartovni() const { return m_stranaStartovni; }
    StranaVysledkoveListiny* stranaVysledkova() const { return m_stranaVysledkova; }

protected:
    void closeEvent(QCloseEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void vytvoritMenu();
    void vytvoritNastrojovouListu();
    void vytvoritZalozky();
    void vytvoritStavovyRadek();
    QAction* pridatPolozku(QMenu* menu, const QString& nazev, const QString& titulek);
    QMenu* pridatMenu(QMenu* nadrazene, const QString& nazev, const QString& titulek);
    void nastavitPovoleni(const QStringList& nazvy, bool povoleno);
    void zakazatNovyAOtevrit();
    void poNaplneniTabulek();
    void prepnoutZalozku(int zalozka);
    void propojitPrikazy();
    void obnovitSeznamy(VyberPoObnoveni oddily, VyberPoObnoveni kategorie);
    void setriditVysledky();
    // Every command that ranks the records (ranking, the cups and flag windows,
    // the exports, the result-list print) ends here, so that the results table
    // shows the records' new places and points and no stale cell is copied back.
    void obnovitPohledVysledku();
    // Opens a window modally, owned by this one.
    template <typename Okno, typename... Argumenty> int otevrit(Argumenty&... argumenty);
    void aktualizovatPocetHlidek();
    void aktualizovatZamky();
    // The closing question and the save it may ask for.
    bool smiSkoncit(bool sMoznostiStorno);

    PracovniData& m_data;
    Dialogy& m_dialogy;
    Hodiny& m_hodiny;
    SouborovePrikazy m_prikazy;

    QTabWidget* m_zalozky = nullptr;
    StranaStartovniListiny* m_stranaStartovni = nullptr;
    StranaVysledkoveListiny* m_stranaVysledkova = nullptr;
    QToolBar* m_lista = nullptr;
    QList<QAction*> m_tlacitka;
    QLabel* m_pocetHlidek = nullptr;
    QLabel* m_caps = nullptr;
    QLabel* m_num = nullptr;
    bool m_ukoncovani = false;
};
