/*
 * Builds and runs the entry frame's controls: one grid row per control with penalty-minute, delay
 * and disqualification inputs, an additional disqualification box, hour, minute and second boxes
 * for the finish and start times, and an OK button. Every text box is made through pridatPole,
 * which records its kind in m_pole and routes its events through eventFilter. There, keys are
 * screened by kind, Enter emits potvrzeno, and leaving a box rewrites its text. zobrazit sets
 * which boxes each row shows and then fills them through zobrazitPole, while precist reads them
 * back and takes each row's kind from that visibility.
 */
#include "results/ui/RamecZadaniVysledku.h"

#include "entry/KlavesyZadani.h"
#include "entry/ui/KratkePole.h"
#include "entry/ui/ZnakKlavesy.h"
#include "results/VysledekHlidky.h"
#include "results/ZadaniVysledku.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <optional>

namespace {

// The label is parented to the given widget, so Qt deletes it with that widget; the object name
// lets the label be found by name.
QLabel* popisek(const QString& nazev, const QString& text, QWidget* rodic) {
    auto* l = new QLabel(text, rodic);
    l->setObjectName(nazev);
    return l;
}

} // namespace

RamecZadaniVysledku::RamecZadaniVysledku(Dialogy& dialogy, QWidget* rodic)
    : QGroupBox(rodic), m_dialogy(dialogy) {
    setObjectName(QStringLiteral("fraVslFrame1"));
    // A font set on the frame also reaches every child widget that sets none of its own, so the
    // captions and boxes are bold too.
    QFont tucne = font();
    tucne.setBold(true);
    setFont(tucne);

    auto* mrizka = new QGridLayout(this);
    // Rows close together, so that twelve controls and both times fit a laptop
    // screen with every box at its full height.
    mrizka->setVerticalSpacing(2);
    m_zavodnik1 = popisek(QStringLiteral("lblVslZavodnik1"), QStringLiteral("Závodník 1"), this);
    m_zavodnik2 = popisek(QStringLiteral("lblVslZavodnik2"), QStringLiteral("Závodník 2"), this);
    // The racer labels span all four columns, above the header row.
    mrizka->addWidget(m_zavodnik1, 0, 0, 1, 4);
    mrizka->addWidget(m_zavodnik2, 1, 0, 1, 4);
    // Column 0 holds the row captions, so the header labels start at column 1.
    mrizka->addWidget(popisek(QStringLiteral("lblVslTM"), QStringLiteral("TM"), this), 2, 1);
    mrizka->addWidget(popisek(QStringLiteral("lblVslZdrz"), QStringLiteral("Zdrž [s]"), this), 2,
                      2);
    mrizka->addWidget(popisek(QStringLiteral("lblVslDisk"), QStringLiteral("Disk."), this), 2, 3);

    QList<QWidget*> poradi;
    // Grid rows start at 3, after the two racer rows and the header, so control k sits at grid row
    // 3 + k. Object names carry this zero-based k, while zobrazit, precist and pole count controls
    // from 1.
    for (int k = 0; k < PocetKontrol; ++k) {
        RadekOvladacu& r = m_radky[static_cast<std::size_t>(k)];
        const QString index = QString::number(k);
        // Empty until napsatPopiskyKontrol writes the discipline's name.
        r.popisek = popisek(QStringLiteral("lblVslKontrola") + index, QString(), this);
        r.trestneMinuty = pridatPole(QStringLiteral("txtVslTM") + index, QStringLiteral("0"),
                                     DruhPoleVysledku::TrestneMinuty);
        r.zdrzeni = pridatPole(QStringLiteral("txtVslZdrznyCas") + index, QStringLiteral("0"),
                               DruhPoleVysledku::Zdrzeni);
        r.diskvalifikace = new QCheckBox(this);
        r.diskvalifikace->setObjectName(QStringLiteral("chkVslDisk") + index);
        // The check box is not in m_pole, so eventFilter handles only its Enter key.
        r.diskvalifikace->installEventFilter(this);
        mrizka->addWidget(r.popisek, 3 + k, 0);
        mrizka->addWidget(r.trestneMinuty, 3 + k, 1);
        mrizka->addWidget(r.zdrzeni, 3 + k, 2);
        mrizka->addWidget(r.diskvalifikace, 3 + k, 3, Qt::AlignCenter);
        // The tab order is gathered row by row: minutes, delay, then disqualification.
        poradi << r.trestneMinuty << r.zdrzeni << r.diskvalifikace;
    }

    // The additional disqualification takes the row after the last control; radekCasu then
    // advances radek once for each time row, and OK takes one more.
    int radek = 3 + PocetKontrol;
    m_dodatecnaDiskvalifikace = new QCheckBox(this);
    m_dodatecnaDiskvalifikace->setObjectName(QStringLiteral("chkVslDodatecnaDiskvalifikace"));
    m_dodatecnaDiskvalifikace->installEventFilter(this);
    mrizka->addWidget(popisek(QStringLiteral("lblVslDodatecnaDiskvalifikace"),
                              QStringLiteral("Dodatečná diskvalifikace"), this),
                      radek, 0, 1, 3);
    mrizka->addWidget(m_dodatecnaDiskvalifikace, radek, 3, Qt::AlignCenter);
    poradi << m_dodatecnaDiskvalifikace;

    // radek is captured by reference, so each call places its caption and its three boxes, with
    // colons between them, one row lower, and adds the boxes to the tab order.
    const auto radekCasu = [&](const char* nazevPopisku, const char* text, OvladaceCasu cas) {
        ++radek;
        mrizka->addWidget(popisek(QString::fromLatin1(nazevPopisku), QString::fromUtf8(text), this),
                          radek, 0);
        auto* pole = new QHBoxLayout;
        pole->setSpacing(2);
        pole->addWidget(cas.hodiny);
        pole->addWidget(new QLabel(QStringLiteral(":"), this));
        pole->addWidget(cas.minuty);
        pole->addWidget(new QLabel(QStringLiteral(":"), this));
        pole->addWidget(cas.sekundy);
        pole->addStretch(1);
        mrizka->addLayout(pole, radek, 1, 1, 3);
        poradi << cas.hodiny << cas.minuty << cas.sekundy;
    };
    // The boxes are only created here; radekCasu lays them out with the finish above the start.
    m_cil = pridatCas("txtVslCasCil");
    m_start = pridatCas("txtVslCasStart");
    radekCasu("lblVslCilovyCas", "Cílový čas", m_cil);
    radekCasu("lblVslStartovniCas", "Startovní čas", m_start);

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdVslOK"));
    // Enter on the focused button presses it, as on any button of the system.
    m_ok->setAutoDefault(true);
    mrizka->addWidget(m_ok, ++radek, 1, 1, 3, Qt::AlignRight);
    mrizka->setColumnStretch(0, 1);
    // The click is forwarded straight to the potvrzeno signal, the same path that Enter in a box
    // takes.
    connect(m_ok, &QPushButton::clicked, this, &RamecZadaniVysledku::potvrzeno);

    // "OK" has the focus when editing starts; Tab goes on to the first shown box.
    QWidget* predchozi = m_ok;
    for (QWidget* w : poradi) {
        setTabOrder(predchozi, w);
        predchozi = w;
    }
}

// The box's maximum length comes from its kind. Only a box recorded in m_pole gets the key
// screening and the rewrite on leaving in eventFilter.
QLineEdit* RamecZadaniVysledku::pridatPole(const QString& nazev, const QString& text,
                                           DruhPoleVysledku druh) {
    QLineEdit* pole = kratkePole(nazev, nejviceZnakuPoleVysledku(druh), this);
    pole->setText(text);
    m_pole.insert(pole, druh);
    pole->installEventFilter(this);
    return pole;
}

// The box names are the prefix plus Hod, Min and Sek, for example txtVslCasCilHod. Hours start at
// "0", right-aligned; minutes and seconds start at "00".
RamecZadaniVysledku::OvladaceCasu RamecZadaniVysledku::pridatCas(const char* predpona) {
    const QString p = QString::fromLatin1(predpona);
    OvladaceCasu cas;
    cas.hodiny =
        pridatPole(p + QStringLiteral("Hod"), QStringLiteral("0"), DruhPoleVysledku::Hodiny);
    cas.hodiny->setAlignment(Qt::AlignRight);
    cas.minuty = pridatPole(p + QStringLiteral("Min"), QStringLiteral("00"),
                            DruhPoleVysledku::MinutyNeboSekundy);
    cas.sekundy = pridatPole(p + QStringLiteral("Sek"), QStringLiteral("00"),
                             DruhPoleVysledku::MinutyNeboSekundy);
    return cas;
}

// h.pole.kontroly is indexed by control number k, and m_radky by k - 1.
void RamecZadaniVysledku::zobrazit(const NactenaHlidka& h) {
    setTitle(h.titulek);
    m_zavodnik1->setText(h.zavodnik1);
    m_zavodnik2->setText(h.zavodnik2);
    for (int k = 1; k <= PocetKontrol; ++k) {
        const RadekKontroly& kontrola = h.pole.kontroly[k];
        const RadekOvladacu& r = m_radky[static_cast<std::size_t>(k - 1)];
        r.popisek->setHidden(!kontrola.zobrazenPopisek());
        r.trestneMinuty->setHidden(!kontrola.zobrazenyTrestneMinuty);
        r.zdrzeni->setHidden(!kontrola.zobrazeneZdrzeni);
        r.diskvalifikace->setHidden(!kontrola.zobrazenaDiskvalifikace());
    }
    // Visibility is set before the texts, so a later precist derives the same row kinds that were
    // loaded.
    zobrazitPole(h.pole);
}

VstupVysledku RamecZadaniVysledku::precist() const {
    VstupVysledku v;
    for (int k = 1; k <= PocetKontrol; ++k) {
        const RadekOvladacu& r = m_radky[static_cast<std::size_t>(k - 1)];
        RadekKontroly& kontrola = v.kontroly[k];
        // The boxes' own flags: the frame may lie on a tab not shown.
        kontrola.zobrazenyTrestneMinuty = !r.trestneMinuty->isHidden();
        kontrola.zobrazeneZdrzeni = !r.zdrzeni->isHidden();
        kontrola.trestneMinuty = r.trestneMinuty->text();
        kontrola.zdrzeni = r.zdrzeni->text();
        // The tick is read even when its box is hidden.
        kontrola.diskvalifikace = r.diskvalifikace->isChecked();
    }
    v.dodatecnaDiskvalifikace = m_dodatecnaDiskvalifikace->isChecked();
    // Each time is kept as its three raw texts, unparsed.
    v.cil = {m_cil.hodiny->text(), m_cil.minuty->text(), m_cil.sekundy->text()};
    v.start = {m_start.hodiny->text(), m_start.minuty->text(), m_start.sekundy->text()};
    return v;
}

// Only texts and ticks are written. Visibility stays, so input that precist read and the rules
// then adjusted can be written back to the same boxes.
void RamecZadaniVysledku::zobrazitPole(const VstupVysledku& v) {
    for (int k = 1; k <= PocetKontrol; ++k) {
        const RadekKontroly& kontrola = v.kontroly[k];
        const RadekOvladacu& r = m_radky[static_cast<std::size_t>(k - 1)];
        r.trestneMinuty->setText(kontrola.trestneMinuty);
        r.zdrzeni->setText(kontrola.zdrzeni);
        r.diskvalifikace->setChecked(kontrola.diskvalifikace);
    }
    m_dodatecnaDiskvalifikace->setChecked(v.dodatecnaDiskvalifikace);
    // The pairs copy only the structs of pointers, so setting text through the copies still
    // reaches the frame's own boxes.
    for (const auto& [ovladace, cas] : {std::pair{m_cil, v.cil}, std::pair{m_start, v.start}}) {
        ovladace.hodiny->setText(cas.hodiny);
        ovladace.minuty->setText(cas.minuty);
        ovladace.sekundy->setText(cas.sekundy);
    }
}

void RamecZadaniVysledku::napsatPopiskyKontrol(const Zavod& zavod) {
    // Discipliny is indexed by control number like kontroly, and the names are trimmed of
    // surrounding spaces.
    for (int k = 1; k <= PocetKontrol; ++k)
        m_radky[static_cast<std::size_t>(k - 1)].popisek->setText(
            zavod.Discipliny[k].NazevKontroly.trimmed());
}

void RamecZadaniVysledku::nastavitUpravy(bool upravy) {
    // Disabling the group box disables every child control too.
    setEnabled(upravy);
}

// For penalty minutes and delay, the index is the control number from 1. For the finish and start,
// it selects 0 hours, 1 minutes or 2 seconds; for example, {Cil, 2} gives m_cil.sekundy. An index
// outside these ranges makes at() throw std::out_of_range.
QLineEdit* RamecZadaniVysledku::pole(const PolohaPoleVysledku& poloha) const {
    using Cast = PolohaPoleVysledku::Cast;
    const auto casti = [](const OvladaceCasu& cas) {
        return std::array<QLineEdit*, 3>{cas.hodiny, cas.minuty, cas.sekundy};
    };
    switch (poloha.cast) {
    case Cast::TrestneMinuty:
        return m_radky.at(static_cast<std::size_t>(poloha.index - 1)).trestneMinuty;
    case Cast::Zdrzeni:
        return m_radky.at(static_cast<std::size_t>(poloha.index - 1)).zdrzeni;
    case Cast::Cil:
        return casti(m_cil).at(static_cast<std::size_t>(poloha.index));
    case Cast::Start:
        return casti(m_start).at(static_cast<std::size_t>(poloha.index));
    }
    // Reached only for a cast that no case covers.
    return nullptr;
}

void RamecZadaniVysledku::zamiritNaPole(const PolohaPoleVysledku& poloha) {
    // With no matching box, the focus and selection stay as they are.
    if (QLineEdit* p = pole(poloha)) {
        p->setFocus(Qt::OtherFocusReason);
        p->selectAll();
    }
}

bool RamecZadaniVysledku::eventFilter(QObject* objekt, QEvent* udalost) {
    // Enter on a disqualification box confirms as it does in a text box.
    if (qobject_cast<QCheckBox*>(objekt) && udalost->type() == QEvent::KeyPress) {
        // This runs before the m_pole lookup, because the check boxes are not in m_pole; their
        // other keys fail the lookup and go to the default handling.
        const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            emit potvrzeno();
            return true;
        }
    }
    const auto it = m_pole.constFind(objekt);
    if (it == m_pole.constEnd())
        return QGroupBox::eventFilter(objekt, udalost);
    auto* pole = static_cast<QLineEdit*>(objekt);
    switch (udalost->type()) {
    case QEvent::KeyPress: {
        // A key that yields no character is passed on to the box.
        const auto znak = znakKlavesy(static_cast<QKeyEvent*>(udalost));
        if (!znak)
            break;
        // Returning true keeps the key from the box: Zahodit drops it, and Potvrdit confirms
        // instead of typing it.
        switch (reakceNaKlavesuVysledku(*znak)) {
        case ReakceKlavesyVysledku::Propustit:
            break;
        case ReakceKlavesyVysledku::Zahodit:
            return true;
        case ReakceKlavesyVysledku::Potvrdit:
            emit potvrzeno();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, pole, &QLineEdit::selectAll);
        break;
    case QEvent::FocusOut: {
        // Not when only the window lost its activation or a menu opened.
        const Qt::FocusReason duvod = static_cast<QFocusEvent*>(udalost)->reason();
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason)
            pole->setText(opustitPoleVysledku(*it, pole->text(), m_dialogy));
        break;
    }
    default:
        break;
    }
    // Events handled above but not swallowed still go through the default filtering and on to the
    // box.
    return QGroupBox::eventFilter(objekt, udalost);
}
