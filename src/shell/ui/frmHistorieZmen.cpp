/*
 * Shows one patrol's change history from the server in two tables and lets the user put a chosen
 * past state back. The constructor builds the widgets and calls nacist(0), which reads the history
 * into m_historie and fills the upper table. Selecting a row there runs ukazatVybrany, which fills
 * the lower table with that record's values and enables the put-back button only when
 * procNelzeVratit gives no reason. vratit asks first, writes through vratitStavHlidky, asks again
 * on a conflict, and then calls nacist again so the tables and m_historie stay in step. m_zapsano
 * records for the caller whether anything was written.
 */
#include "shell/ui/frmHistorieZmen.h"

#include "dialogs/Dialogy.h"
#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/TlacitkaOkna.h"
#include "server/PrectenyZavod.h"
#include "server/ZpravyKonfliktu.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Caption of the yes/no questions that vratit asks before writing and on a conflict.
const QString Upozorneni = QStringLiteral("Upozornění");

// The window's first size: both tables show several lines, and it fits a
// small screen of 800×480 with its frame.
constexpr QSize VychoziVelikost(780, 440);

// Builds a read-only table with one column per header text, whole-row single selection and no row
// numbers; each row is the font height plus 6 pixels.
QTableWidget* novaTabulka(QWidget* rodic, const char* nazev, const QStringList& zahlavi) {
    auto* t = new QTableWidget(0, static_cast<int>(zahlavi.size()), rodic);
    t->setObjectName(QString::fromLatin1(nazev));
    t->setHorizontalHeaderLabels(zahlavi);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setWordWrap(false);
    t->setAlternatingRowColors(true);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->horizontalHeader()->setHighlightSections(false);
    // Tab leaves the table, as in every other window.
    t->setTabKeyNavigation(false);
    return t;
}

// Word wrap is off in both tables, so each cell also carries its full text as a tooltip for values
// wider than their column.
QTableWidgetItem* bunka(const QString& text) {
    auto* b = new QTableWidgetItem(text);
    b->setToolTip(text);
    return b;
}

// A label above a table, with the access key that moves the focus into it.
QWidget* sPopiskem(QLabel* popisek, QTableWidget* tabulka, QWidget* rodic) {
    auto* cast = new QWidget(rodic);
    auto* vrstva = new QVBoxLayout(cast);
    vrstva->setContentsMargins(0, 0, 0, 0);
    vrstva->setSpacing(2);
    popisek->setBuddy(tabulka);
    vrstva->addWidget(popisek);
    vrstva->addWidget(tabulka, 1);
    return cast;
}

} // namespace

frmHistorieZmen::frmHistorieZmen(PripojeniKServeru& pripojeni, PrectenyZavod& precteny,
                                 qint32 idHlidky, Dialogy& dialogy, QWidget* rodic)
    : QDialog(rodic), m_pripojeni(pripojeni), m_precteny(precteny), m_idHlidky(idHlidky),
      m_dialogy(dialogy) {
    setObjectName(QStringLiteral("frmHistorieZmen"));
    setWindowTitle(QStringLiteral("Historie změn"));
    drzetNaObrazovce(*this);
    setModal(true);
    setSizeGripEnabled(true);

    m_lblHlidka = new QLabel(this);
    m_lblHlidka->setObjectName(QStringLiteral("lblHlidka"));
    QFont tucne = m_lblHlidka->font();
    tucne.setBold(true);
    m_lblHlidka->setFont(tucne);

    m_grdZmeny =
        novaTabulka(this, "grdZmeny",
                    {QStringLiteral("Čas"), QStringLiteral("Pracoviště"), QStringLiteral("Změna")});
    // The time and desk columns fit their contents, and the change summary takes the rest of the
    // width.
    m_grdZmeny->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_grdZmeny->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_grdZmeny->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    auto* lblZmeny = new QLabel(QStringLiteral("Z&měny hlídky (nejnovější nahoře):"), this);

    m_grdUdaje =
        novaTabulka(this, "grdUdaje",
                    {QStringLiteral("Údaj"), QStringLiteral("Předtím"), QStringLiteral("Potom")});
    // The name column fits its contents, and the before and after columns share the rest of the
    // width equally.
    m_grdUdaje->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_grdUdaje->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_grdUdaje->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_lblUdaje = new QLabel(QStringLiteral("Změněné ú&daje:"), this);
    m_lblUdaje->setObjectName(QStringLiteral("lblUdaje"));

    auto* rozdeleni = new QSplitter(Qt::Vertical, this);
    rozdeleni->setObjectName(QStringLiteral("rozdeleni"));
    // Neither part of the splitter can be dragged down to nothing, so both tables stay reachable.
    rozdeleni->setChildrenCollapsible(false);
    rozdeleni->addWidget(sPopiskem(lblZmeny, m_grdZmeny, rozdeleni));
    rozdeleni->addWidget(sPopiskem(m_lblUdaje, m_grdUdaje, rozdeleni));

    m_lblStav = new QLabel(this);
    m_lblStav->setObjectName(QStringLiteral("lblStav"));
    m_lblStav->setWordWrap(true);

    m_cmdVratit = new QPushButton(QStringLiteral("&Vrátit tento stav"), this);
    m_cmdVratit->setObjectName(QStringLiteral("cmdVratit"));
    auto* cmdZavrit = new QPushButton(QStringLiteral("&Zavřít"), this);
    cmdZavrit->setObjectName(QStringLiteral("cmdZavrit"));
    connect(m_cmdVratit, &QPushButton::clicked, this, &frmHistorieZmen::vratit);
    connect(cmdZavrit, &QPushButton::clicked, this, &QDialog::accept);
    // Each selection change in the upper table refills the lower one; nacist blocks this signal
    // while it rebuilds the rows and calls ukazatVybrany once itself.
    connect(m_grdZmeny, &QTableWidget::itemSelectionChanged, this, &frmHistorieZmen::ukazatVybrany);

    auto* vrstva = new QVBoxLayout(this);
    vrstva->addWidget(m_lblHlidka);
    vrstva->addWidget(rozdeleni, 1);
    auto* dole = new QHBoxLayout;
    dole->addWidget(m_lblStav, 1);
    dole->addWidget(m_cmdVratit);
    dole->addWidget(cmdZavrit);
    vrstva->addLayout(dole);

    setTabOrder(m_grdZmeny, m_grdUdaje);
    setTabOrder(m_grdUdaje, m_cmdVratit);
    setTabOrder(m_cmdVratit, cmdZavrit);
    // Enter looks, it never writes: it closes the window unless it presses a
    // focused button.
    nastavitEnter(*this, cmdZavrit);
    resize(VychoziVelikost);

    // Version 0 never matches a record, so the first row, the newest change, is selected.
    nacist(0);
    m_grdZmeny->setFocus();
}

// Returns the selected row, or -1 when nothing is selected, as in an empty history; single
// selection means there is at most one range.
int frmHistorieZmen::vybranyRadek() const {
    const QList<QTableWidgetSelectionRange> vyber = m_grdZmeny->selectedRanges();
    return vyber.isEmpty() ? -1 : vyber.first().topRow();
}

void frmHistorieZmen::nacist(qint64 verze) {
    // The tables are filled from m_historie whatever the read returns; the error text is set last,
    // because ukazatVybrany would otherwise replace it in the status line.
    const QString chyba = precistHistoriiHlidky(m_pripojeni, m_precteny, m_idHlidky, m_historie);
    m_lblHlidka->setText(m_historie.nazevHlidky);

    // With the signal blocked, clearing the rows and selecting one don't run ukazatVybrany for
    // every step; it is called once below.
    const QSignalBlocker blokovat(m_grdZmeny);
    m_grdZmeny->clearContents();
    m_grdZmeny->setRowCount(static_cast<int>(m_historie.zaznamy.size()));
    int vybrat = 0;
    for (int r = 0; r < m_historie.zaznamy.size(); ++r) {
        const ZaznamHistorie& z = m_historie.zaznamy[r];
        // A record with an invalid time shows an empty time cell.
        m_grdZmeny->setItem(r, 0, bunka(z.cas.isValid() ? casZmeny(z.cas) : QString()));
        m_grdZmeny->setItem(r, 1, bunka(z.pracoviste));
        m_grdZmeny->setItem(r, 2, bunka(z.souhrn));
        // Example: with verze 42 held by the third record, row 2 ends up selected; if no record
        // has 42 any longer, row 0 stays chosen.
        if (verze != 0 && z.verze == verze)
            vybrat = r;
    }
    // With no records nothing is selected, and ukazatVybrany takes its empty branch.
    if (!m_historie.zaznamy.isEmpty())
        m_grdZmeny->selectRow(vybrat);
    ukazatVybrany();
    if (!chyba.isEmpty())
        m_lblStav->setText(QStringLiteral("Historii hlídky se nepodařilo přečíst: ") + chyba);
}

void frmHistorieZmen::ukazatVybrany() {
    const int r = vybranyRadek();
    // clearContents keeps the old rows, so the row count is set to 0 as well; a shorter record
    // then leaves no stale lines.
    m_grdUdaje->clearContents();
    m_grdUdaje->setRowCount(0);
    // With no selection the label returns to its default text, the status line is cleared and the
    // button is disabled.
    if (r < 0) {
        m_lblUdaje->setText(QStringLiteral("Změněné ú&daje:"));
        m_lblStav->clear();
        m_cmdVratit->setEnabled(false);
        return;
    }
    const ZaznamHistorie& z = m_historie.zaznamy[r];
    // An added or deleted patrol, and the first state, list what the patrol held.
    switch (z.druh) {
    case ZaznamHistorie::Druh::Zmenena:
        m_lblUdaje->setText(QStringLiteral("Změněné ú&daje:"));
        break;
    case ZaznamHistorie::Druh::Pridana:
        m_lblUdaje->setText(QStringLiteral("Ú&daje přidané hlídky:"));
        break;
    case ZaznamHistorie::Druh::Smazana:
        m_lblUdaje->setText(QStringLiteral("Ú&daje smazané hlídky:"));
        break;
    case ZaznamHistorie::Druh::Puvodni:
        m_lblUdaje->setText(QStringLiteral("Ú&daje hlídky před první zaznamenanou změnou:"));
        break;
    }
    // A patrol that was in the race on one side only has one column of values.
    const bool predtim =
        z.druh != ZaznamHistorie::Druh::Pridana && z.druh != ZaznamHistorie::Druh::Puvodni;
    // Example: Pridana and Puvodni show only column 2, Smazana only column 1, and each visible
    // column is headed "Hodnota"; Zmenena shows both columns under "Předtím" and "Potom".
    const bool potom = z.druh != ZaznamHistorie::Druh::Smazana;
    const bool obe = predtim && potom;
    m_grdUdaje->setColumnHidden(1, !predtim);
    m_grdUdaje->setColumnHidden(2, !potom);
    m_grdUdaje->setHorizontalHeaderLabels(
        {QStringLiteral("Údaj"), obe ? QStringLiteral("Předtím") : QStringLiteral("Hodnota"),
         obe ? QStringLiteral("Potom") : QStringLiteral("Hodnota")});
    m_grdUdaje->setRowCount(static_cast<int>(z.udaje.size()));
    for (int i = 0; i < z.udaje.size(); ++i) {
        m_grdUdaje->setItem(i, 0, bunka(z.udaje[i].nazev));
        m_grdUdaje->setItem(i, 1, bunka(z.udaje[i].pred));
        m_grdUdaje->setItem(i, 2, bunka(z.udaje[i].po));
    }
    // An empty reason means the state can be put back; otherwise the reason is shown and the
    // button stays disabled.
    const QString duvod = procNelzeVratit(m_historie, r);
    m_lblStav->setText(duvod);
    m_cmdVratit->setEnabled(duvod.isEmpty());
}

void frmHistorieZmen::vratit() {
    // The same test that enables the button is made again before anything is asked or written.
    const int r = vybranyRadek();
    if (!procNelzeVratit(m_historie, r).isEmpty())
        return;
    // The version is kept before writing, because nacist replaces m_historie and row r may then
    // hold a different record.
    const qint64 verze = m_historie.zaznamy[r].verze;
    if (m_dialogy.zprava(otazkaVraceni(m_historie, r), Upozorneni, Dialogy::Ikona::Otazka,
                         Dialogy::Tlacitka::AnoNe) != Dialogy::Odpoved::Ano)
        return;
    // The first write goes without the last argument. On conflicts the user is asked only about
    // the first one, and a yes repeats the write with true.
    VysledekZapisu v = vratitStavHlidky(m_pripojeni, m_precteny, m_historie, r);
    if (!v.konflikty.isEmpty()) {
        if (m_dialogy.zprava(otazkaKonfliktu(v.konflikty.first()), Upozorneni,
                             Dialogy::Ikona::Otazka,
                             Dialogy::Tlacitka::AnoNe) != Dialogy::Odpoved::Ano) {
            // The other desk's change now shows in the history.
            nacist(verze);
            // This is set after nacist, because the ukazatVybrany call inside nacist rewrites the
            // status line.
            m_lblStav->setText(QStringLiteral("Nic nebylo zapsáno."));
            return;
        }
        v = vratitStavHlidky(m_pripojeni, m_precteny, m_historie, r, true);
    }
    if (!v.chyba.isEmpty()) {
        m_dialogy.selhani(v.chyba);
        // After a failure the history is read again, keeping the same record selected if it is
        // still there.
        nacist(verze);
        return;
    }
    // Once true, m_zapsano stays true, so a later write that changed nothing does not hide an
    // earlier one from the caller.
    m_zapsano = m_zapsano || v.zmeneno;
    // The new change is the newest line.
    nacist(v.zmeneno ? 0 : verze);
    m_lblStav->setText(v.zmeneno ? QStringLiteral("Stav byl vrácen; hlídka ho teď má.")
                                 : QStringLiteral("Hlídka už tento stav na serveru má; nic "
                                                  "nebylo zapsáno."));
    // The focus goes back to the list, since the reload may have disabled the button that was just
    // pressed.
    m_grdZmeny->setFocus();
}
