/*
 * A dialog that drives one ZverejneniZavodu: a combo box of this computer's addresses and a spin
 * box for the port feed Start, and Stop and Print act on the running server. Start asks first
 * unless the address is loopback. It then starts the server and only then calls the callback that
 * publishes the race. Every action ends in zobrazitStav, which derives all enabled states, the URL
 * and the QR picture from whether the server runs. obrazKoduQr turns kodQr's grid of modules into
 * a picture.
 */
#include "web/ui/frmVysledkyNaSiti.h"

#include "dialogs/Dialogy.h"
#include "dialogs/ui/OknoNaObrazovce.h"
#include "print/Tiskarna.h"
#include "web/AdresyPocitace.h"
#include "web/KodQr.h"
#include "web/TiskAdresyWebu.h"
#include "web/ZverejneniZavodu.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The port offered first; the spin box allows 1 to 65535, so the server's "any free port" (0)
// cannot be chosen here.
constexpr int VychoziPort = 8080;
// The loopback address: only this computer reaches it, so only for it does Start skip the
// question.
const QString Mistni = QStringLiteral("127.0.0.1");

} // namespace

// Each dark module becomes a modul×modul black square, shifted by the quiet zone; e.g. 25 rows at
// modul 5 give (25 + 2·4)·5 = 165 pixels a side. The side is taken from the number of rows alone.
QImage obrazKoduQr(const QString& text, int modul) {
    const QList<QList<bool>> kod = kodQr(text);
    constexpr int Okraj = 4; // the quiet zone readers need, in modules
    const int strana = (static_cast<int>(kod.size()) + 2 * Okraj) * modul;
    QImage obraz(strana, strana, QImage::Format_Mono);
    // Index 0 is white and index 1 black, and the fill starts all white, so only dark modules are
    // drawn.
    obraz.setColor(0, qRgb(255, 255, 255));
    obraz.setColor(1, qRgb(0, 0, 0));
    obraz.fill(0);
    for (int r = 0; r < kod.size(); ++r)
        for (int s = 0; s < kod[r].size(); ++s)
            if (kod[r][s])
                for (int y = 0; y < modul; ++y)
                    for (int x = 0; x < modul; ++x)
                        obraz.setPixel((s + Okraj) * modul + x, (r + Okraj) * modul + y, 1);
    return obraz;
}

frmVysledkyNaSiti::frmVysledkyNaSiti(ZverejneniZavodu& zverejneni, Dialogy& dialogy,
                                     Tiskarna& tiskarna, QString nazevZavodu,
                                     std::function<void()> zverejnitZavod, QWidget* rodic)
    : QDialog(rodic), m_zverejneni(zverejneni), m_dialogy(dialogy), m_tiskarna(tiskarna),
      m_nazevZavodu(std::move(nazevZavodu)), m_zverejnitZavod(std::move(zverejnitZavod)) {
    setObjectName(QStringLiteral("frmVysledkyNaSiti"));
    setWindowTitle(QStringLiteral("Výsledky na síti"));
    // Wide enough for an address with its network's name.
    setMinimumWidth(460);

    m_adresa = new QComboBox(this);
    m_adresa->setObjectName(QStringLiteral("cboAdresa"));
    m_adresa->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The shown text is the description, the item data the bare address, which spustit and
    // findData read.
    for (const auto& [adresa, popis] : adresyPocitace())
        m_adresa->addItem(popis, adresa);
    m_port = new QSpinBox(this);
    m_port->setObjectName(QStringLiteral("txtPort"));
    m_port->setRange(1, 65535);
    m_port->setValue(VychoziPort);

    auto* popisAdresy = new QLabel(QStringLiteral("&Adresa:"), this);
    popisAdresy->setBuddy(m_adresa);
    auto* popisPortu = new QLabel(QStringLiteral("&Port:"), this);
    popisPortu->setBuddy(m_port);
    auto* formular = new QFormLayout;
    formular->addRow(popisAdresy, m_adresa);
    formular->addRow(popisPortu, m_port);

    m_spustit = new QPushButton(QStringLiteral("&Spustit"), this);
    m_spustit->setObjectName(QStringLiteral("cmdSpustit"));
    m_zastavit = new QPushButton(QStringLiteral("Zas&tavit"), this);
    m_zastavit->setObjectName(QStringLiteral("cmdZastavit"));
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(m_spustit);
    tlacitka->addWidget(m_zastavit);
    tlacitka->addStretch();

    m_stav = new QLabel(this);
    m_stav->setObjectName(QStringLiteral("lblStav"));
    m_stav->setWordWrap(true);
    // Room for the text of a running server too, so that starting it does not
    // squeeze the code under it.
    m_stav->setMinimumHeight(3 * m_stav->fontMetrics().lineSpacing());
    m_stav->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_url = new QLabel(this);
    m_url->setObjectName(QStringLiteral("lblAdresa"));
    m_url->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont velke = m_url->font();
    velke.setPointSizeF(velke.pointSizeF() * 1.4);
    velke.setBold(true);
    m_url->setFont(velke);
    m_url->setAlignment(Qt::AlignCenter);
    m_kod = new QLabel(this);
    m_kod->setObjectName(QStringLiteral("lblKodQr"));
    m_kod->setAlignment(Qt::AlignCenter);
    // Room for the code of any address of this computer, so that starting the
    // server does not make the window grow under the user's hands.
    m_kod->setMinimumSize(200, 200);

    auto* spodni = new QDialogButtonBox(this);
    // Enabled only while the server runs (see zobrazitStav), so printing always has a URL.
    m_tisk = spodni->addButton(QStringLiteral("&Tisk…"), QDialogButtonBox::ActionRole);
    m_tisk->setObjectName(QStringLiteral("cmdTisk"));
    QPushButton* zavrit =
        spodni->addButton(QStringLiteral("&Zavřít"), QDialogButtonBox::RejectRole);
    zavrit->setObjectName(QStringLiteral("cmdZavrit"));

    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addLayout(formular);
    rozvrzeni->addLayout(tlacitka);
    rozvrzeni->addWidget(m_stav);
    rozvrzeni->addWidget(m_url);
    rozvrzeni->addWidget(m_kod, 1);
    rozvrzeni->addWidget(spodni);

    drzetNaObrazovce(*this);

    connect(m_spustit, &QPushButton::clicked, this, [this] { spustit(); });
    connect(m_zastavit, &QPushButton::clicked, this, [this] { zastavit(); });
    connect(m_tisk, &QPushButton::clicked, this, [this] { tisk(); });
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);

    // A server that runs shows where it listens.
    if (m_zverejneni.bezi()) {
        // Matched by the stored address; if it is no longer among this computer's addresses, the
        // combo keeps its current item, yet stays disabled while the server runs.
        const int i = m_adresa->findData(m_zverejneni.adresa());
        if (i >= 0)
            m_adresa->setCurrentIndex(i);
        // The port the server really listens on, which may differ from the one the spin box held.
        m_port->setValue(m_zverejneni.port());
    }
    zobrazitStav();
}

void frmVysledkyNaSiti::spustit() {
    const QString adresa = m_adresa->currentData().toString();
    const int port = m_port->value();
    // Any other address exposes the results to a whole network, hence the confirmation with the
    // exact URL.
    if (adresa != Mistni) {
        const QString url = QStringLiteral("http://%1:%2/").arg(adresa).arg(port);
        const auto odpoved = m_dialogy.zprava(
            QStringLiteral("Výsledky závodu uvidí každý, kdo je v síti s adresou %1 "
                           "(na adrese %2).\n\nZveřejnit výsledky do sítě?")
                .arg(adresa, url),
            QStringLiteral("Výsledky na síti"), Dialogy::Ikona::Otazka, Dialogy::Tlacitka::AnoNe);
        // Anything but Yes, closing the box included, leaves the server stopped.
        if (odpoved != Dialogy::Odpoved::Ano)
            return;
    }
    const QString chyba = m_zverejneni.spustit(adresa, port);
    if (!chyba.isEmpty()) {
        // No refresh is needed: Start is enabled only while the server is stopped, and a refused
        // start leaves it stopped.
        m_dialogy.selhani(chyba);
        return;
    }
    // Called only after a successful start, so a refused start publishes nothing.
    m_zverejnitZavod();
    zobrazitStav();
}

void frmVysledkyNaSiti::zastavit() {
    m_zverejneni.zastavit();
    zobrazitStav();
}

void frmVysledkyNaSiti::tisk() {
    Tiskarna* nahled = m_tiskarna.nahled();
    // A preview target, when the printer offers one, takes the page instead of the printer itself.
    Tiskarna& cil = nahled ? *nahled : m_tiskarna;
    TiskAdresyWebu(cil.zacitTisk(QStringLiteral("vysledky-na-siti")), m_nazevZavodu,
                   m_zverejneni.url());
    cil.dokoncitTisk();
}

// The only place that sets these widgets, so every state shown follows from bezi() and url()
// alone.
void frmVysledkyNaSiti::zobrazitStav() {
    const bool bezi = m_zverejneni.bezi();
    m_adresa->setEnabled(!bezi);
    m_port->setEnabled(!bezi);
    m_spustit->setEnabled(!bezi);
    m_zastavit->setEnabled(bezi);
    m_tisk->setEnabled(bezi);
    const QString url = m_zverejneni.url();
    m_url->setText(url);
    if (bezi) {
        m_stav->setText(QStringLiteral("Výsledky jsou zveřejněny na adrese níže. Stránky se "
                                       "samy obnoví po každé změně závodu; server běží i po "
                                       "zavření tohoto okna, dokud je závod otevřený."));
        // Five pixels a module; the label's 200×200 minimum keeps the window from growing.
        m_kod->setPixmap(QPixmap::fromImage(obrazKoduQr(url, 5)));
    } else {
        m_stav->setText(QStringLiteral("Server výsledků neběží."));
        m_kod->clear();
    }
}
