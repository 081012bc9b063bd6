/*
 * Builds and drives the controls settings window: a list of the controls, and a frame with the
 * selected control's name, abbreviation, disqualification flag and category table. Selecting a
 * line shows that control in the frame; Upravit unlocks the frame and locks the list, OK hands the
 * fields and the grid to ulozitKontrolu and locks it again, and Smazat clears through
 * smazatKontrolu. The grid m_tabulka is a member shown by the TabulkaMrizky view. After a control
 * is stored or cleared the list is rebuilt from the race and disciplinyZmeneny is emitted.
 */
#include "settings/ui/frmNastaveniDisciplin.h"

#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/TlacitkaOkna.h"
#include "settings/NastaveniDisciplin.h"
#include "tables/PracovniData.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QPushButton* tlacitko(const QString& jmeno, const QString& popisek, QWidget* rodic) {
    // The button is parented, so the widget tree owns and deletes it.
    auto* t = new QPushButton(popisek, rodic);
    t->setObjectName(jmeno);
    return t;
}

// The width at which a table shows all its columns without scrolling sideways.
int sirkaCeleTabulky(const TabulkaMrizky* tabulka) {
    const QHeaderView* radky = tabulka->verticalHeader();
    // The vertical scroll bar's width is always counted, so the columns still fit when the rows
    // overflow and the bar appears.
    return (radky->isHidden() ? 0 : radky->width()) + tabulka->horizontalHeader()->length() +
           2 * tabulka->frameWidth() + tabulka->verticalScrollBar()->sizeHint().width();
}

// The height at which a table shows all its rows without scrolling.
int vyskaCeleTabulky(const TabulkaMrizky* tabulka) {
    const QHeaderView* sloupce = tabulka->horizontalHeader();
    // A hidden header adds no height; the vertical header's length is the sum of the row heights.
    return (sloupce->isHidden() ? 0 : sloupce->sizeHint().height()) +
           tabulka->verticalHeader()->length() + 2 * tabulka->frameWidth();
}

} // namespace

frmNastaveniDisciplin::frmNastaveniDisciplin(PracovniData& data, Dialogy& dialogy, QWidget* rodic)
    : QDialog(rodic), m_data(data), m_dialogy(dialogy), m_tabulka(1, SloupcuPlneniKategorii) {
    setObjectName(QStringLiteral("frmNastaveniDisciplin"));
    setWindowTitle(QStringLiteral("Nastavení - Disciplín"));
    drzetNaObrazovce(*this);
    setModal(true);
    // sestavit comes first because obnovit fills the widgets it creates; the sizes below are
    // measured only after obnovit has filled the table.
    sestavit();
    obnovit();
    // The window opens wide enough for every column of the category table,
    // the "ano/ne" it edits included; the headers are known only now.
    m_grid->setMinimumWidth(sirkaCeleTabulky(m_grid));
    // The list is exactly as high as its twelve lines.
    m_lstKontroly->setFixedHeight(PocetKontrol * m_lstKontroly->sizeHintForRow(0) +
                                  2 * m_lstKontroly->frameWidth());
    // The table is high enough for every category row, as far as the screen
    // allows (OknoNaObrazovce).
    const int chybi = vyskaCeleTabulky(m_grid) - m_grid->sizeHint().height();
    // The window only grows. Example: if every row needs 400 pixels and the table hints 250, the
    // window grows by 150.
    if (chybi > 0)
        resize(sizeHint().width(), sizeHint().height() + chybi);
}

frmNastaveniDisciplin::~frmNastaveniDisciplin() {
    // The table view reads the grid until it is gone; the grid, a member, goes
    // before the dialog deletes its child widgets.
    delete m_grid;
}

void frmNastaveniDisciplin::sestavit() {
    // Every widget is parented to the dialog or the frame, so Qt deletes them with it; the
    // destructor deletes m_grid by hand.
    m_lstKontroly = new QListWidget(this);
    m_lstKontroly->setObjectName(QStringLiteral("lstKontroly"));
    // In a fixed font every character is as wide as 'M', so 48 of them measure any line of 48
    // characters.
    m_lstKontroly->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_lstKontroly->setSelectionMode(QAbstractItemView::SingleSelection);
    // A line is at most 48 characters of the fixed font: number, abbreviation,
    // separator and a name of 34 characters. The list shows it whole beside a
    // scroll bar, and all twelve lines.
    const QFontMetrics pevne = m_lstKontroly->fontMetrics();
    // The style's horizontal focus-frame margin plus one pixel, counted on both sides of the text
    // below.
    const int okrajTextu =
        m_lstKontroly->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_lstKontroly) +
        1;
    m_lstKontroly->setMinimumWidth(pevne.horizontalAdvance(QString(48, u'M')) + 2 * okrajTextu +
                                   2 * m_lstKontroly->frameWidth() +
                                   m_lstKontroly->verticalScrollBar()->sizeHint().width());
    // A first minimum from the font height; the constructor later fixes the height from the real
    // row height.
    m_lstKontroly->setMinimumHeight(PocetKontrol * (pevne.height() + 4) +
                                    2 * m_lstKontroly->frameWidth());
    // Every change of selection, including setCurrentRow in obnovit and smazat, refills the frame
    // through zobrazitKontrolu.
    connect(m_lstKontroly, &QListWidget::itemSelectionChanged, this,
            &frmNastaveniDisciplin::zobrazitKontrolu);

    // Only the frame's caption is bold; its fields keep the window's font.
    m_fraFrame1 = new QGroupBox(this);
    m_fraFrame1->setObjectName(QStringLiteral("fraFrame1"));
    // Children take the group box's font unless they have their own, so the normal font is set
    // back on each child below.
    QFont tucne = font();
    tucne.setBold(true);
    m_fraFrame1->setFont(tucne);
    QFont obycejne = font();
    obycejne.setBold(false);

    m_lblNazev = new QLabel(QStringLiteral("Název"), m_fraFrame1);
    m_lblNazev->setObjectName(QStringLiteral("lblNazev"));
    m_txtNazevKontroly = new QLineEdit(m_fraFrame1);
    m_txtNazevKontroly->setObjectName(QStringLiteral("txtNazevKontroly"));
    m_txtNazevKontroly->setMaxLength(MaxDelkaNazvuKontroly);
    m_lblZkratka = new QLabel(QStringLiteral("Zkratka"), m_fraFrame1);
    m_lblZkratka->setObjectName(QStringLiteral("lblZkratka"));
    m_txtZkratkaKontroly = new QLineEdit(m_fraFrame1);
    m_txtZkratkaKontroly->setObjectName(QStringLiteral("txtZkratkaKontroly"));
    m_txtZkratkaKontroly->setMaxLength(MaxDelkaZkratkyKontroly);
    m_chkDiskvalifikacni = new QCheckBox(QStringLiteral("Diskvalifikační"), m_fraFrame1);
    m_chkDiskvalifikacni->setObjectName(QStringLiteral("chkDiskvalifikacni"));

    // The widths are in the grid's layout units, as in the cups table.
    m_tabulka.nastavSirkuSloupce(PlneniKategorii::Poradi, 500);
    m_tabulka.nastavSirkuSloupce(PlneniKategorii::Nazev, 2200);
    m_tabulka.nastavSirkuSloupce(PlneniKategorii::Zkratka, 900);
    m_tabulka.nastavSirkuSloupce(PlneniKategorii::Plni, 800);
    // The view edits m_tabulka directly; the race changes only when OK stores the grid.
    m_grid = new TabulkaMrizky(m_tabulka, TabulkaMrizky::Vyber::BlokRadku, m_fraFrame1);
    m_grid->setObjectName(QStringLiteral("grdNastaveniDisciplin"));
    m_grid->setToolTip(QStringLiteral("Plní daná věková kategorie danou kontrolu? (ano/ne)"));

    m_cmdAno = tlacitko(QStringLiteral("cmdAno"), QStringLiteral("Ano"), m_fraFrame1);
    m_cmdNe = tlacitko(QStringLiteral("cmdNe"), QStringLiteral("Ne"), m_fraFrame1);
    m_cmdOK = tlacitko(QStringLiteral("cmdOK"), QStringLiteral("&OK"), m_fraFrame1);
    // Resets each child to the normal font, undoing the bold it would take from the frame.
    for (QWidget* w : std::initializer_list<QWidget*>{m_lblNazev, m_txtNazevKontroly, m_lblZkratka,
                                                      m_txtZkratkaKontroly, m_chkDiskvalifikacni,
                                                      m_grid, m_cmdAno, m_cmdNe, m_cmdOK})
        w->setFont(obycejne);

    auto* pole = new QGridLayout;
    pole->addWidget(m_lblNazev, 0, 0);
    pole->addWidget(m_txtNazevKontroly, 0, 1);
    pole->addWidget(m_lblZkratka, 1, 0);
    pole->addWidget(m_txtZkratkaKontroly, 1, 1);
    pole->addWidget(m_chkDiskvalifikacni, 2, 1, Qt::AlignLeft);
    auto* anoNe = new QHBoxLayout;
    anoNe->addWidget(m_cmdAno);
    anoNe->addWidget(m_cmdNe);
    anoNe->addStretch();
    anoNe->addWidget(m_cmdOK);
    auto* ramec = new QVBoxLayout(m_fraFrame1);
    ramec->addLayout(pole);
    // Stretch 1: the grid takes the frame's spare height.
    ramec->addWidget(m_grid, 1);
    ramec->addLayout(anoNe);

    m_cmdUpravit = tlacitko(QStringLiteral("cmdUpravit"), QStringLiteral("&Upravit"), this);
    m_cmdSmazat = tlacitko(QStringLiteral("cmdSmazat"), QStringLiteral("&Smazat"), this);
    m_cmdZavrit = tlacitko(QStringLiteral("cmdZavrit"), QStringLiteral("&Zavřít"), this);
    auto* prikazy = new QHBoxLayout;
    prikazy->addWidget(m_cmdUpravit);
    prikazy->addWidget(m_cmdSmazat);
    prikazy->addStretch();
    prikazy->addWidget(m_cmdZavrit);

    auto* obsah = new QHBoxLayout;
    // The list is as high as its twelve lines; the height beside it goes to the
    // category table.
    obsah->addWidget(m_lstKontroly, 0, Qt::AlignTop);
    obsah->addWidget(m_fraFrame1, 1);
    auto* okno = new QVBoxLayout(this);
    okno->addLayout(obsah, 1);
    okno->addLayout(prikazy);

    connect(m_cmdUpravit, &QPushButton::clicked, this, &frmNastaveniDisciplin::upravit);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmNastaveniDisciplin::ok);
    connect(m_cmdSmazat, &QPushButton::clicked, this, &frmNastaveniDisciplin::smazat);
    // Ano and Ne change only the grid's current row; the race stays untouched until OK.
    connect(m_cmdAno, &QPushButton::clicked, this,
            [this] { nastavitPlneniAktualnihoRadku(m_tabulka, true); });
    connect(m_cmdNe, &QPushButton::clicked, this,
            [this] { nastavitPlneniAktualnihoRadku(m_tabulka, false); });
    // Zavřít accepts the dialog without storing what the frame holds.
    connect(m_cmdZavrit, &QPushButton::clicked, this, &QDialog::accept);
    // Enter goes to OK, which is enabled only while a control is being edited.
    nastavitEnter(*this, m_cmdOK);
}

void frmNastaveniDisciplin::obnovit() {
    // The window opens locked: the list and commands work and the frame's fields are disabled.
    nastavitUpravy(false);
    naplnitTabulkuPlneni(m_tabulka, m_data.zavod());
    naplnitSeznam();
    // Selecting row 0 fires itemSelectionChanged and so shows control 1.
    m_lstKontroly->setCurrentRow(0);
}

void frmNastaveniDisciplin::nastavitUpravy(bool upravy) {
    // Browsing and editing exclude each other, so while a control is edited the selection that OK
    // stores to cannot change.
    for (QWidget* w : {static_cast<QWidget*>(m_lstKontroly), static_cast<QWidget*>(m_cmdUpravit),
                       static_cast<QWidget*>(m_cmdSmazat)})
        w->setEnabled(!upravy);
    for (QWidget* w : std::initializer_list<QWidget*>{m_lblNazev, m_lblZkratka, m_txtNazevKontroly,
                                                      m_txtZkratkaKontroly, m_chkDiskvalifikacni,
                                                      m_cmdOK, m_cmdAno, m_cmdNe})
        w->setEnabled(upravy);
}

void frmNastaveniDisciplin::naplnitSeznam() {
    m_lstKontroly->clear();
    m_lstKontroly->addItems(seznamKontrol(m_data.zavod()));
}

int frmNastaveniDisciplin::vybranaKontrola() const {
    const QList<QListWidgetItem*> vybrane = m_lstKontroly->selectedItems();
    // Controls are numbered from 1: list row 0 is control 1, and 0 means nothing is selected.
    return vybrane.isEmpty() ? 0 : m_lstKontroly->row(vybrane.front()) + 1;
}

void frmNastaveniDisciplin::zobrazitKontrolu() {
    const int kontrola = vybranaKontrola();
    // With nothing selected the frame keeps what it shows.
    if (kontrola == 0)
        return;
    // Discipliny is indexed by the 1-based control number.
    const Disciplina& d = m_data.zavod().Discipliny[kontrola];
    m_txtNazevKontroly->setText(d.NazevKontroly.trimmed());
    m_txtZkratkaKontroly->setText(d.ZkratkaKontroly.trimmed());
    m_chkDiskvalifikacni->setChecked(d.Diskvalifikacni);
    // Fills the grid's category column for this control.
    zobrazitPlneni(m_tabulka, m_data.zavod(), kontrola);
}

void frmNastaveniDisciplin::upravit() {
    // jeVybranaKontrola reports a missing selection through the dialogs.
    if (!jeVybranaKontrola(m_dialogy, vybranaKontrola()))
        return;
    nastavitUpravy(true);
    m_txtNazevKontroly->setFocus();
}

void frmNastaveniDisciplin::ok() {
    // The texts go as typed, untrimmed; ulozitKontrolu decides what is stored.
    const UpravenaKontrola uprava{m_txtNazevKontroly->text(), m_txtZkratkaKontroly->text(),
                                  m_chkDiskvalifikacni->isChecked()};
    // On a refusal the frame stays unlocked so the user can correct the entry.
    if (!ulozitKontrolu(m_data, m_dialogy, vybranaKontrola(), uprava, m_tabulka))
        return;
    // The list is rebuilt so it shows the stored name and abbreviation.
    naplnitSeznam();
    emit disciplinyZmeneny();
    nastavitUpravy(false);
}

void frmNastaveniDisciplin::smazat() {
    // smazatKontrolu reports its own refusals, and then nothing changes.
    if (!smazatKontrolu(m_data, m_dialogy, vybranaKontrola()))
        return;
    naplnitSeznam();
    emit disciplinyZmeneny();
    // The rebuilt list has no selection, so the first control is selected again.
    m_lstKontroly->setCurrentRow(0);
}
