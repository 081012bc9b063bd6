#include "results/ui/StranaVysledkoveListiny.h"

#include "dialogs/ui/PosuvnaOblast.h"
#include "results/PoleVysledku.h"
#include "results/ui/RamecPohleduVysledku.h"
#include "results/ui/RamecZadaniVysledku.h"
#include "results/ui/frmVysledneCasy.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/SirkySloupcuVysledku.h"
#include "tables/ui/TabulkaMrizky.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

StranaVysledkoveListiny::StranaVysledkoveListiny(PracovniData& data, Dialogy& dialogy,
                                                 QWidget* rodic)
    : QWidget(rodic), m_data(data), m_dialogy(dialogy), m_zadani(data, dialogy),
      m_grid(new TabulkaMrizky(data.vysledkovaListina(), TabulkaMrizky::Vyber::Radek, this)) {
    setObjectName(QStringLiteral("SSTab1Vysledkova"));
    m_grid->setObjectName(QStringLiteral("grdVysledkovaListina"));
    m_ramecPohledu = new RamecPohleduVysledku(data, dialogy, this);
    m_ramecZadani = new RamecZadaniVysledku(dialogy, this);
    m_upravit = new QPushButton(QStringLiteral("Upravit"), this);
    m_upravit->setObjectName(QStringLiteral("cmdVslUpravit"));
    m_upravit->setAutoDefault(true);

    // The entry frame has the whole height beside the table; the view frame and
    // "Upravit" stand above the table. So twelve control rows fit a laptop
    // screen, and a lower window scrolls the frame rather than squeeze its boxes.
    auto* vlevo = new QVBoxLayout;
    vlevo->addWidget(new PosuvnaOblast(m_ramecZadani, PosuvnaOblast::Posun::Svisle, this));
    vlevo->addStretch(1);
    auto* nadTabulkou = new QHBoxLayout;
    nadTabulkou->addWidget(m_ramecPohledu);
    nadTabulkou->addWidget(m_upravit, 0, Qt::AlignBottom);
    nadTabulkou->addStretch(1);
    auto* vpravo = new QVBoxLayout;
    vpravo->addLayout(nadTabulkou);
    vpravo->addWidget(m_grid, 1);
    auto* vrstva = new QHBoxLayout(this);
    vrstva->addLayout(vlevo);
    vrstva->addLayout(vpravo, 1);

    m_zobrazeniSouhrnu = [this](const VysledekHlidky& vysledek) {
        frmVysledneCasy okno(vysledek, this);
        okno.exec();
    };

    // A rebuilt or moved table shows its current row at once, whoever moved it.
    Mrizka& vsl = m_data.vysledkovaListina();
    connect(&vsl, &Mrizka::strukturaZmenena, this, [this] {
        rozvrhnoutSloupce();
        nacistRadek(false);
    });
    connect(m_grid, &TabulkaMrizky::sirkaZmenena, this,
            &StranaVysledkoveListiny::rozvrhnoutSloupce);
    connect(&vsl, &Mrizka::vyberZmenen, this, [this] { nacistRadek(false); });
    connect(m_grid, &TabulkaMrizky::vyberZmenenUzivatelem, this, [this] { nacistRadek(true); });
    connect(m_ramecPohledu, &RamecPohleduVysledku::pohledZmenen, this, [this] {
        // The complete view waits for the user; the lists bring the patrol to edit.
        nacistRadek(m_data.pohledVysledku() != PohledVysledku::Komplet);
    });
    // A list option waits for its item; meanwhile there is no patrol to edit.
    connect(m_ramecPohledu, &RamecPohleduVysledku::volbaPohleduZmenena, this,
            [this] { m_upravit->setEnabled(false); });
    connect(m_upravit, &QPushButton::clicked, this, &StranaVysledkoveListiny::upravit);
    connect(m_ramecZadani, &RamecZadaniVysledku::potvrzeno, this,
            &StranaVysledkoveListiny::potvrdit);
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);

    prohlizet();
}

void StranaVysledkoveListiny::stavBezSouboru() {
    prohlizet();
}

void StranaVysledkoveListiny::naplnitSeznamy() {
    m_ramecPohledu->naplnitSeznamy();
    napsatPopiskyKontrol();
    prohlizet();
    nacistRadek(false);
}

void StranaVysledkoveListiny::obnovitPoNastaveni() {
    m_ramecPohledu->obnovitSeznamy();
    napsatPopiskyKontrol();
    if (m_zadani.rezim() == RezimVysledku::Upravy) {
        const auto hlidka = m_zadani.nacistZpracovavanouHlidku();
        if (hlidka && stejneRozlozeniPoli(hlidka->pole, m_ramecZadani->precist())) {
            m_ramecZadani->setTitle(hlidka->titulek);
            // The rebuilt view highlights its first row; the highlight stays
            // with the patrol in the frame.
            const int r = m_zadani.radekZpracovavaneHlidkyVTabulce();
            m_data.vysledkovaListina().nastavVyber(r, Vsl::StartovniCislo, r,
                                                   SloupcuVysledkoveListiny - 1);
            return;
        }
        prohlizet();
    }
    nacistRadek(false);
}

int StranaVysledkoveListiny::sirkaObsahu(int sloupec) const {
    // The text, the item's margins on both sides and the grid line.
    const QFontMetrics metrika = m_grid->fontMetrics();
    const int okraje =
        2 * (m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1) + 1;
    const Mrizka& vsl = m_data.vysledkovaListina();
    int pixely = 0;
    for (int r = 1; r < vsl.pocetRadku(); ++r)
        pixely = std::max(pixely, metrika.horizontalAdvance(vsl.text(r, sloupec)));
    return m_grid->naJednotky(pixely + okraje + metrika.averageCharWidth());
}

void StranaVysledkoveListiny::rozvrhnoutSloupce() {
    rozdelitTextoveSloupceVysledku(m_data.vysledkovaListina(), m_grid->naJednotky(m_grid->width()),
                                   [this](int sloupec) { return sirkaObsahu(sloupec); });
}

void StranaVysledkoveListiny::prevzitPoPrepnuti() {
    if (m_zadani.rezim() == RezimVysledku::Upravy)
        return;
    // Wherever the focus was before the switch, it ends in the table, and the
    // row shown in the frame is the row "Upravit" and Enter take.
    m_grid->setFocus(Qt::OtherFocusReason);
    nacistRadek(true);
}

void StranaVysledkoveListiny::napsatPopiskyKontrol() {
    m_ramecZadani->napsatPopiskyKontrol(m_data.zavod());
}

void StranaVysledkoveListiny::nastavitZobrazeniSouhrnu(ZadaniVysledku::ZobrazeniSouhrnu zobrazeni) {
    m_zobrazeniSouhrnu = std::move(zobrazeni);
}

bool StranaVysledkoveListiny::eventFilter(QObject* objekt, QEvent* udalost) {
    // A click on the row already chosen changes no selection, yet the scorer
    // has come to the table.
    if (objekt == m_grid->viewport() && udalost->type() == QEvent::MouseButtonRelease)
        nacistRadek(true);
    if (objekt == m_grid) {
        if (udalost->type() == QEvent::FocusIn) {
            nacistRadek(true);
        } else if (udalost->type() == QEvent::KeyPress) {
            const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
            if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
                if (m_upravit->isEnabled())
                    upravit();
                return true;
            }
        }
    }
    return QWidget::eventFilter(objekt, udalost);
}

void StranaVysledkoveListiny::nacistRadek(bool zvolenUzivatelem) {
    // What the scorer is typing stays with its patrol until it is confirmed.
    if (m_zadani.rezim() == RezimVysledku::Upravy)
        return;
    const auto hlidka = m_zadani.nacistAktualniRadek();
    if (hlidka)
        m_ramecZadani->zobrazit(*hlidka);
    m_upravit->setEnabled(zvolenUzivatelem && hlidka && m_zadani.upravitPovoleno());
}

void StranaVysledkoveListiny::upravit() {
    if (!m_zadani.upravit())
        return;
    // The frame first, so that the focus leaving the table has somewhere to go.
    m_ramecZadani->nastavitUpravy(true);
    m_ramecZadani->tlacitkoOk()->setFocus();
    m_ramecPohledu->nastavitProhlizeni(false);
    m_data.vysledkovaListina().nastavPovoleno(false);
    m_upravit->setEnabled(false);
}

void StranaVysledkoveListiny::potvrdit() {
    if (m_zadani.rezim() != RezimVysledku::Upravy)
        return;
    // Enter may come from a box whose own leaving rule has not run yet: the
    // frame shows what the rules made of the boxes, stored or not.
    VstupVysledku vstup = m_ramecZadani->precist();
    const bool ulozeno = m_zadani.potvrdit(vstup, m_zobrazeniSouhrnu);
    m_ramecZadani->zobrazitPole(vstup);
    if (!ulozeno) {
        if (const auto oprava = m_zadani.opravenePole())
            m_ramecZadani->zamiritNaPole(*oprava);
        return;
    }
    prohlizet();
    m_grid->setFocus();
    nacistRadek(true);
    emit zavodZmenen(QStringLiteral("Zadat výsledek"));
}

void StranaVysledkoveListiny::prohlizet() {
    m_zadani.prohlizet();
    // What browsing enables goes first, so that the focus leaving a disabled
    // control has somewhere to go.
    m_ramecPohledu->nastavitProhlizeni(true);
    m_data.vysledkovaListina().nastavPovoleno(true);
    m_ramecZadani->nastavitUpravy(false);
    m_upravit->setEnabled(false);
}
