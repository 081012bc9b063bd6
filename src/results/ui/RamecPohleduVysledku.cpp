/*
 * A group box with three options (complete list, by category, by club) and two lists that choose
 * how the results table is filtered. Clicking the complete option shows everything at once.
 * Clicking a list option only marks it and emits volbaPohleduZmenena; the filter is applied when a
 * list item is activated or zobrazitVybranyPohled runs. m_zobrazeno holds the view actually shown,
 * which may lag behind the checked option. A refill of the lists or a change of table structure
 * brings it back to the complete view, and no filtering happens unless the frame's tab is in
 * front.
 */
#include "results/ui/RamecPohleduVysledku.h"

#include "entry/SeznamyZadani.h"
#include "results/PohledyVysledku.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

RamecPohleduVysledku::RamecPohleduVysledku(PracovniData& data, Dialogy& dialogy, QWidget* rodic)
    : QGroupBox(QStringLiteral("Zobrazit podle"), rodic), m_data(data), m_dialogy(dialogy),
      m_optKomplet(new QRadioButton(this)),
      m_lblKomplet(new QLabel(QStringLiteral("Kompletní výsledková listina"), this)),
      m_optKategorie(new QRadioButton(this)), m_cboKategorie(new QComboBox(this)),
      m_optOddil(new QRadioButton(this)), m_cboOddil(new QComboBox(this)) {
    setObjectName(QStringLiteral("fraVslFrame2"));
    m_optKomplet->setObjectName(QStringLiteral("optVslKomplet"));
    m_lblKomplet->setObjectName(QStringLiteral("lblKompletniVysledkovaListina"));
    m_optKategorie->setObjectName(QStringLiteral("optVslKategorie"));
    m_cboKategorie->setObjectName(QStringLiteral("cboVslKategorie"));
    m_optOddil->setObjectName(QStringLiteral("optVslOddil"));
    m_cboOddil->setObjectName(QStringLiteral("cboVslOddil"));
    // The radio buttons have no text of their own; the complete option takes its label's text.
    m_optKomplet->setAccessibleName(m_lblKomplet->text());
    m_optKategorie->setAccessibleName(QStringLiteral("Kategorie"));
    m_optOddil->setAccessibleName(QStringLiteral("Oddíl"));

    auto* vrstva = new QGridLayout(this);
    vrstva->addWidget(m_optKomplet, 0, 0);
    vrstva->addWidget(m_lblKomplet, 0, 1);
    vrstva->addWidget(m_optKategorie, 1, 0);
    vrstva->addWidget(m_cboKategorie, 1, 1);
    vrstva->addWidget(m_optOddil, 2, 0);
    vrstva->addWidget(m_cboOddil, 2, 1);
    // Column 1 stretches, so the lists and the label take the spare width.
    vrstva->setColumnStretch(1, 1);

    // clicked fires only for a user's click, so setChecked in oznacitVolbu triggers none of these
    // handlers.
    connect(m_optKomplet, &QRadioButton::clicked, this, &RamecPohleduVysledku::zvolitKomplet);
    connect(m_optKategorie, &QRadioButton::clicked, this,
            [this] { zvolitSeznam(PohledVysledku::Kategorie); });
    connect(m_optOddil, &QRadioButton::clicked, this,
            [this] { zvolitSeznam(PohledVysledku::Oddil); });
    // A choice from the list counts even when it is the item already shown.
    connect(m_cboKategorie, &QComboBox::activated, this,
            [this] { zvolenaPolozka(PohledVysledku::Kategorie); });
    connect(m_cboOddil, &QComboBox::activated, this,
            [this] { zvolenaPolozka(PohledVysledku::Oddil); });
    // Keeps the checked option in step when the table is rebuilt to show every patrol.
    connect(&m_data.vysledkovaListina(), &Mrizka::strukturaZmenena, this,
            &RamecPohleduVysledku::sladitSTabulkou);

    oznacitVolbu(PohledVysledku::Komplet);
}

void RamecPohleduVysledku::naplnitSeznamy() {
    {
        // Filling the lists chooses nothing: the table stays as the refill left it.
        const QSignalBlocker kategorie(m_cboKategorie);
        const QSignalBlocker oddil(m_cboOddil);
        m_cboKategorie->clear();
        m_cboKategorie->addItems(nazvyKategorii(m_data.zavod()));
        m_cboOddil->clear();
        m_cboOddil->addItems(nazvyOddiluSerazene(m_data.zavod()));
    }
    // The refill resets the frame to the complete option; the table is rebuilt and pohledZmenen
    // emitted only when the data shows some other view.
    oznacitVolbu(PohledVysledku::Komplet);
    m_zobrazeno = PohledVysledku::Komplet;
    if (m_data.pohledVysledku() != PohledVysledku::Komplet) {
        zobrazitKompletniVysledky(m_data);
        emit pohledZmenen();
    }
}

void RamecPohleduVysledku::obnovitSeznamy() {
    const PohledVysledku pohled = zvolenyPohled();
    bool polozkaZustala = true;
    {
        const QSignalBlocker kategorie(m_cboKategorie);
        const QSignalBlocker oddil(m_cboOddil);
        // Keeps the previous text if the new list still has it, or else chooses the first item, or
        // -1 for an empty list. For example, a previous "B" and a new list of "A" and "C" choose
        // "A", and if that list was the chosen view, polozkaZustala becomes false.
        const auto naplnit = [&](QComboBox* seznam, const QStringList& polozky, bool zvolen) {
            const QString volba = seznam->currentText();
            seznam->clear();
            seznam->addItems(polozky);
            const int index = static_cast<int>(polozky.indexOf(volba));
            seznam->setCurrentIndex(index >= 0 ? index : (polozky.isEmpty() ? -1 : 0));
            if (zvolen && index < 0)
                polozkaZustala = false;
        };
        naplnit(m_cboKategorie, nazvyKategorii(m_data.zavod()),
                pohled == PohledVysledku::Kategorie);
        naplnit(m_cboOddil, nazvyOddiluSerazene(m_data.zavod()), pohled == PohledVysledku::Oddil);
    }
    // The complete view needs no rebuild: the settings windows rewrite its cells.
    if (!naZobrazeneZalozce() || pohled == PohledVysledku::Komplet || m_zobrazeno != pohled)
        return;
    // When the chosen item has gone, the frame falls back to the complete view.
    if (polozkaZustala)
        zvolenaPolozka(pohled);
    else
        zvolitKomplet();
}

void RamecPohleduVysledku::nastavitProhlizeni(bool povoleno) {
    // The children keep their own states, so the list of the chosen view comes back.
    setEnabled(povoleno);
}

void RamecPohleduVysledku::vybratKomplet() {
    zvolitKomplet();
}

// Applies whichever option is checked.
void RamecPohleduVysledku::zobrazitVybranyPohled() {
    const PohledVysledku pohled = zvolenyPohled();
    if (pohled == PohledVysledku::Komplet)
        zvolitKomplet();
    else
        zvolenaPolozka(pohled);
}

PohledVysledku RamecPohleduVysledku::zvolenyPohled() const {
    if (m_optKategorie->isChecked())
        return PohledVysledku::Kategorie;
    if (m_optOddil->isChecked())
        return PohledVysledku::Oddil;
    return PohledVysledku::Komplet;
}

void RamecPohleduVysledku::zvolitKomplet() {
    // The option is marked and m_zobrazeno set before the rebuild, so handlers of pohledZmenen see
    // a consistent state.
    oznacitVolbu(PohledVysledku::Komplet);
    m_zobrazeno = PohledVysledku::Komplet;
    zobrazitKompletniVysledky(m_data);
    emit pohledZmenen();
}

void RamecPohleduVysledku::zvolitSeznam(PohledVysledku pohled) {
    oznacitVolbu(pohled);
    // The table is not touched; a list item must still be chosen.
    emit volbaPohleduZmenena();
}

void RamecPohleduVysledku::zvolenaPolozka(PohledVysledku pohled) {
    // The lists filter only the results tab that is in front; their refills and
    // selections made while the start list is shown change nothing.
    if (!naZobrazeneZalozce())
        return;
    const QComboBox* seznam = pohled == PohledVysledku::Kategorie ? m_cboKategorie : m_cboOddil;
    // When zobrazitPohledVysledku fails, m_zobrazeno and the signal stay as they were.
    if (!zobrazitPohledVysledku(m_data, m_dialogy, pohled, seznam->currentText()))
        return;
    m_zobrazeno = pohled;
    emit pohledZmenen();
}

void RamecPohleduVysledku::oznacitVolbu(PohledVysledku pohled) {
    // Exactly one option is checked, and only its companion widget is enabled.
    m_optKomplet->setChecked(pohled == PohledVysledku::Komplet);
    m_optKategorie->setChecked(pohled == PohledVysledku::Kategorie);
    m_optOddil->setChecked(pohled == PohledVysledku::Oddil);
    m_lblKomplet->setEnabled(pohled == PohledVysledku::Komplet);
    m_cboKategorie->setEnabled(pohled == PohledVysledku::Kategorie);
    m_cboOddil->setEnabled(pohled == PohledVysledku::Oddil);
}

void RamecPohleduVysledku::sladitSTabulkou() {
    // Storing the tables into the records brings back every patrol; the option
    // follows the table.
    if (m_data.pohledVysledku() == PohledVysledku::Komplet &&
        m_zobrazeno != PohledVysledku::Komplet) {
        m_zobrazeno = PohledVysledku::Komplet;
        oznacitVolbu(PohledVysledku::Komplet);
    }
}

bool RamecPohleduVysledku::naZobrazeneZalozce() const {
    // A page of a tab widget that is not in front is hidden; the window itself
    // need not be shown yet.
    for (const QWidget* w = this; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden())
            return false;
    // The walk reached the window without finding a hidden ancestor.
    return true;
}
