/*
 * Collects the server address, user, password and desk name and connects through
 * PracovisteNaServeru. It then either lists the races on the server to choose from (Otevrit) or
 * takes the name to store the open race under (Nahrat). Both nacistZavody and potvrdit go through
 * pripojit, which checks the boxes and connects only when the typed connection differs from the
 * last successful one, kept as one joined text in m_pripojenoS. aktualizovatTlacitka enables the
 * confirm button only while nazevZavodu is non-empty, and the dialog is accepted only after
 * pripojit succeeds.
 */
#include "shell/ui/frmPripojeniKServeru.h"

#include "dialogs/Dialogy.h"
#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/PresypaciHodiny.h"
#include "dialogs/ui/TlacitkaOkna.h"
#include "server/PracovisteNaServeru.h"
#include "server/PripojeniKServeru.h"
#include "server/ZpravyKonfliktu.h"

#include <QCryptographicHash>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A line edit owned by the window, given an object name so that it can be found by that name.
QLineEdit* pole(QWidget* okno, const char* nazev, const QString& text) {
    auto* p = new QLineEdit(text, okno);
    p->setObjectName(QString::fromLatin1(nazev));
    return p;
}

} // namespace

frmPripojeniKServeru::frmPripojeniKServeru(Ucel ucel, PracovisteNaServeru& server, Dialogy& dialogy,
                                           const UlozenePripojeni& vychozi,
                                           const QString& nazevZavodu, QWidget* rodic)
    : QDialog(rodic), m_ucel(ucel), m_server(server), m_dialogy(dialogy) {
    setObjectName(QStringLiteral("frmPripojeniKServeru"));
    setWindowTitle(ucel == Ucel::Otevrit ? QStringLiteral("Připojit k serveru")
                                         : QStringLiteral("Nahrát závod na server"));
    setModal(true);
    setSizeGripEnabled(true);
    drzetNaObrazovce(*this);

    m_hostitel = pole(this, "txtHostitel", vychozi.adresa.hostitel);
    m_port = pole(this, "txtPort", QString::number(vychozi.adresa.port));
    // The validator limits typing to 1–65535 and five digits, but it lets an empty or partial box
    // through, which toInt turns into 0; pripojit therefore checks the range again.
    m_port->setValidator(new QIntValidator(1, 65535, m_port));
    m_port->setMaxLength(5);
    m_databaze = pole(this, "txtDatabaze", vychozi.adresa.databaze);
    m_uzivatel = pole(this, "txtUzivatel", vychozi.adresa.uzivatel);
    m_uzivatel->setPlaceholderText(QStringLiteral("uživatel systému"));
    // The password is never prefilled, and pripojeni() leaves it out of what it returns.
    m_heslo = pole(this, "txtHeslo", QString());
    m_heslo->setEchoMode(QLineEdit::Password);
    m_heslo->setPlaceholderText(QStringLiteral("z PGPASSWORD nebo ~/.pgpass"));
    m_pracoviste = pole(this, "txtPracoviste", vychozi.pracoviste);
    m_pracoviste->setMaxLength(MaxDelkaPracoviste);
    m_pracoviste->setPlaceholderText(QStringLiteral("například Výsledky 1"));

    auto* server_ = new QGroupBox(QStringLiteral("Server"), this);
    server_->setObjectName(QStringLiteral("fraServer"));
    auto* formular = new QFormLayout(server_);
    formular->addRow(QStringLiteral("&Počítač:"), m_hostitel);
    formular->addRow(QStringLiteral("Po&rt:"), m_port);
    formular->addRow(QStringLiteral("&Databáze:"), m_databaze);
    formular->addRow(QStringLiteral("&Uživatel:"), m_uzivatel);
    formular->addRow(QStringLiteral("&Heslo:"), m_heslo);
    // The desk's name and the race's name in one column of labels.
    auto* pracoviste = new QFormLayout;
    pracoviste->addRow(QStringLiteral("Pra&coviště:"), m_pracoviste);

    auto* vrstva = new QVBoxLayout(this);
    vrstva->addWidget(server_);
    vrstva->addLayout(pracoviste);

    // Only the Otevrit form gets the list and the load button; the Nahrat form gets the name box
    // instead. Exactly one of m_zavody and m_nazevZavodu is therefore non-null, which nazevZavodu
    // and the connections below rely on.
    if (ucel == Ucel::Otevrit) {
        m_nacist = new QPushButton(QStringLiteral("&Načíst závody"), this);
        m_nacist->setObjectName(QStringLiteral("cmdNacist"));
        m_zavody = new QTreeWidget(this);
        m_zavody->setObjectName(QStringLiteral("lstZavody"));
        m_zavody->setRootIsDecorated(false);
        m_zavody->setHeaderLabels({QStringLiteral("Závod"), QStringLiteral("Hlídek"),
                                   QStringLiteral("Změněn"), QStringLiteral("Změnilo")});
        m_zavody->header()->setStretchLastSection(true);
        m_zavody->setMinimumHeight(90);
        auto* popisek = new QLabel(QStringLiteral("&Závody na serveru:"), this);
        popisek->setBuddy(m_zavody);
        auto* nadSeznamem = new QHBoxLayout;
        nadSeznamem->addWidget(popisek, 1);
        nadSeznamem->addWidget(m_nacist);
        vrstva->addLayout(nadSeznamem);
        vrstva->addWidget(m_zavody, 1);
    } else {
        m_nazevZavodu = pole(this, "txtNazevZavodu", nazevZavodu);
        pracoviste->addRow(QStringLiteral("Ná&zev závodu na serveru:"), m_nazevZavodu);
        vrstva->addStretch(1);
    }

    // Made after the boxes, so that Tab reaches the buttons last.
    const RadekPotvrzeni radek = vytvoritRadekPotvrzeni(
        this, ucel == Ucel::Otevrit ? QStringLiteral("&Otevřít") : QStringLiteral("&Nahrát"),
        ucel == Ucel::Otevrit ? "cmdOtevrit" : "cmdNahrat");
    m_potvrdit = radek.potvrdit;
    if (m_zavody) {
        connect(m_nacist, &QPushButton::clicked, this, &frmPripojeniKServeru::nacistZavody);
        connect(m_zavody, &QTreeWidget::itemSelectionChanged, this,
                &frmPripojeniKServeru::aktualizovatTlacitka);
        // A double-click on a race confirms it, just as the confirm button does.
        connect(m_zavody, &QTreeWidget::itemDoubleClicked, this, &frmPripojeniKServeru::potvrdit);
    } else {
        connect(m_nazevZavodu, &QLineEdit::textChanged, this,
                &frmPripojeniKServeru::aktualizovatTlacitka);
    }
    vrstva->addWidget(radek.radek);
    connect(m_potvrdit, &QPushButton::clicked, this, &frmPripojeniKServeru::potvrdit);
    connect(radek.zrusit, &QPushButton::clicked, this, &QDialog::reject);
    // In Otevrit, Enter first loads the list; nacistZavody moves it to the confirm button once
    // races are shown.
    nastavitEnter(*this, ucel == Ucel::Otevrit ? m_nacist : m_potvrdit);
    // The confirm button starts disabled in Otevrit, where nothing is selected yet, and in Nahrat
    // when the name given is empty.
    aktualizovatTlacitka();
    resize(ucel == Ucel::Otevrit ? QSize(560, 460) : QSize(460, 300));
    // The first empty box of the server takes the typing.
    for (QLineEdit* p : {m_hostitel, m_databaze, m_pracoviste, m_heslo})
        if (p->text().isEmpty() || p == m_heslo) {
            p->setFocus();
            break;
        }
}

// Returns the trimmed text of each box; a port box that doesn't parse gives 0.
UlozenePripojeni frmPripojeniKServeru::pripojeni() const {
    UlozenePripojeni p;
    p.adresa.hostitel = m_hostitel->text().trimmed();
    p.adresa.port = m_port->text().toInt();
    p.adresa.databaze = m_databaze->text().trimmed();
    p.adresa.uzivatel = m_uzivatel->text().trimmed();
    p.pracoviste = m_pracoviste->text().trimmed();
    return p;
}

QString frmPripojeniKServeru::nazevZavodu() const {
    // In Nahrat this is the name box. In Otevrit it is the first column of the selected race, or
    // empty when nothing is selected.
    if (m_nazevZavodu)
        return m_nazevZavodu->text().trimmed();
    const QList<QTreeWidgetItem*> vybrane = m_zavody->selectedItems();
    return vybrane.isEmpty() ? QString() : vybrane.first()->text(0);
}

bool frmPripojeniKServeru::pripojit() {
    const UlozenePripojeni p = pripojeni();
    QString chyba;
    // The boxes are checked in order: host, port, database, then the desk name. Only the first
    // failure is shown, and nothing is connected.
    if (p.adresa.hostitel.isEmpty())
        chyba = QStringLiteral("Zadejte počítač, na kterém server běží.");
    else if (p.adresa.port < 1 || p.adresa.port > 65535)
        chyba = QStringLiteral("Port serveru je číslo od 1 do 65535.");
    else if (p.adresa.databaze.isEmpty())
        chyba = QStringLiteral("Zadejte databázi závodů na serveru.");
    else
        chyba = chybaNazvuPracoviste(p.pracoviste);
    if (!chyba.isEmpty()) {
        m_dialogy.upozorneni(chyba);
        return false;
    }
    // Only a digest of the password: whether it changed is all that is asked.
    const QString s =
        QStringList{p.adresa.hostitel,
                    QString::number(p.adresa.port),
                    p.adresa.databaze,
                    p.adresa.uzivatel,
                    p.pracoviste,
                    QString::fromLatin1(QCryptographicHash::hash(m_heslo->text().toUtf8(),
                                                                 QCryptographicHash::Sha256)
                                            .toHex())}
            .join(QLatin1Char('\n'));
    // Example: pressing Load again with the same boxes and password while still connected skips
    // the new connection. Changing only the password changes the digest, so it connects again.
    if (s == m_pripojenoS && m_server.spojeni() == PracovisteNaServeru::Spojeni::Pripojeno)
        return true;
    // The text is cleared before connecting, so after a failed attempt the next call always
    // connects anew.
    m_pripojenoS.clear();
    {
        // The PresypaciHodiny object lives only in this block, around the connecting call, and is
        // gone before any message is shown.
        PresypaciHodiny hodiny;
        chyba = m_server.pripojit(p.adresa, p.pracoviste, m_heslo->text());
    }
    if (!chyba.isEmpty()) {
        m_dialogy.selhani(QStringLiteral("K serveru se nelze připojit.\n\n") + chyba);
        return false;
    }
    // The text is stored only after a successful connection.
    m_pripojenoS = s;
    return true;
}

void frmPripojeniKServeru::nacistZavody() {
    if (!pripojit())
        return;
    QList<ZavodVSeznamu> zavody;
    QString chyba;
    {
        PresypaciHodiny hodiny;
        chyba = m_server.seznamZavodu(zavody);
    }
    if (!chyba.isEmpty()) {
        m_dialogy.selhani(chyba);
        return;
    }
    // The list is cleared only after a successful read, so a failed read leaves the races shown
    // before.
    m_zavody->clear();
    for (const ZavodVSeznamu& z : zavody)
        m_zavody->addTopLevelItem(new QTreeWidgetItem(
            {z.nazev, QString::number(z.pocetHlidek), casZmeny(z.zmenen), z.zmenilo}));
    // Columns 0 to 2 fit their contents, and the last column stretches to fill the rest.
    for (int s = 0; s < 3; ++s)
        m_zavody->resizeColumnToContents(s);
    // With no races nothing is selected, so the confirm button stays disabled and Enter still
    // loads the list.
    if (zavody.isEmpty()) {
        m_dialogy.upozorneni(QStringLiteral("Na serveru zatím žádný závod není. Otevřete závod "
                                            "ze souboru a nahrajte ho příkazem „Nahrát na "
                                            "server…“."));
        return;
    }
    // Making the first race current also selects it, which runs aktualizovatTlacitka through
    // itemSelectionChanged and enables the confirm button.
    m_zavody->setCurrentItem(m_zavody->topLevelItem(0));
    m_zavody->setFocus();
    // From now on Enter opens the race chosen.
    nastavitEnter(*this, m_potvrdit);
}

void frmPripojeniKServeru::aktualizovatTlacitka() {
    m_potvrdit->setEnabled(!nazevZavodu().isEmpty());
}

// This is reached from the button and from a double-click on a race. The name is checked again
// because a double-click doesn't go through the button's enabled state.
void frmPripojeniKServeru::potvrdit() {
    if (nazevZavodu().isEmpty() || !pripojit())
        return;
    accept();
}
