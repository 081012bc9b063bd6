/*
 * The cup-summary dialog: a log pane on the left, and on the right the six comparison switches,
 * the number of best results, the two output choices and the buttons. All of its state lives in a
 * SumarizacePoharu; the dialog only gathers settings and shows what comes back. Adding a race and
 * OK each run one command under the hourglass, refresh the log pane from the summary's state, and
 * then show the collected messages one by one through Dialogy: failures with the warning icon,
 * everything else as a notice. The add button is disabled once the summary can take no more races.
 */
#include "cups/ui/frmVslSumarizace.h"

#include "dialogs/Dialogy.h"
#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/PresypaciHodiny.h"
#include "dialogs/ui/TlacitkaOkna.h"
#include "entry/KlavesyZadani.h"
#include "entry/ui/FiltrPsanychZnaku.h"
#include "model/DuvodChyby.h"
#include "model/SlozkaDat.h"

#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Shared tooltip of both CSV output boxes.
const QString TipStrednik = QStringLiteral("text oddělený středníkem");

QPushButton* tlacitko(QWidget* rodic, const char* nazev, const QString& text) {
    auto* t = new QPushButton(text, rodic);
    t->setObjectName(QString::fromLatin1(nazev));
    return t;
}

// Every box starts checked, which matches VsechnaPorovnani and the CSV defaults of
// NastaveniSumarizace.
QCheckBox* zaskrtavaciPole(QWidget* rodic, const QString& nazev, const QString& text) {
    auto* c = new QCheckBox(text, rodic);
    c->setObjectName(nazev);
    c->setChecked(true);
    return c;
}

} // namespace

// A fixed-size dialog with a title, system menu and close button, and no minimise or maximise.
frmVslSumarizace::frmVslSumarizace(const Zavod& otevreny, Dialogy& dialogy,
                                   const QString& slozkaProgramu, QWidget* rodic)
    : QDialog(rodic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_dialogy(dialogy), m_slozkaProgramu(slozkaProgramu), m_sumarizace(otevreny) {
    setObjectName(QStringLiteral("frmVslSumarizace"));
    setWindowTitle(QStringLiteral("Výsledková listina - Sumarizace poháru"));
    drzetNaObrazovce(*this);
    setModal(true);

    m_vystup = new QPlainTextEdit(this);
    m_vystup->setObjectName(QStringLiteral("txtVystup"));
    m_vystup->setReadOnly(true);
    m_vystup->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_vystup->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_vystup->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_vystup->setMinimumSize(520, 360);

    auto* porovnavat = new QGroupBox(QStringLiteral("Porovnávat"), this);
    porovnavat->setObjectName(QStringLiteral("fraPorovnavat"));
    auto* svisle = new QVBoxLayout(porovnavat);
    const QString popisy[] = {QStringLiteral("ID"),
                              QStringLiteral("jméno"),
                              QStringLiteral("příjmení"),
                              QStringLiteral("oddíl"),
                              QStringLiteral("věkovou kategorii"),
                              QStringLiteral("ročník")};
    // Index 0 stays null, as in PorovnavaciPrepinace, where index 0 is unused; the names
    // chkPorovnavat1 to 6 follow the switch index.
    for (int i = 1; i <= 6; ++i) {
        auto* c =
            zaskrtavaciPole(porovnavat, QStringLiteral("chkPorovnavat%1").arg(i), popisy[i - 1]);
        m_porovnavat[static_cast<std::size_t>(i)] = c;
        svisle->addWidget(c);
    }
    m_porovnavat[1]->setToolTip(
        QStringLiteral("ID je zahrnuto do porovnání jen v případě pokud se jedná o ID z databáze"));

    auto* maximum = new QGroupBox(QStringLiteral("Počet započítávaných"), this);
    maximum->setObjectName(QStringLiteral("fraMax"));
    auto* popisekMax = new QLabel(QStringLiteral("nejlepších výsledků:"), maximum);
    popisekMax->setObjectName(QStringLiteral("lblMax"));
    // The box takes at most two characters, and the filter admits only what povolenZnakCislic
    // allows. The text is passed on exactly as typed, so it is the checks in SumarizacePoharu that
    // refuse an empty or unusable number.
    m_max = new QLineEdit(QStringLiteral("3"), maximum);
    m_max->setObjectName(QStringLiteral("txtMax"));
    m_max->setMaxLength(2);
    m_max->setAlignment(Qt::AlignCenter);
    m_max->setMaximumWidth(m_max->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    popisekMax->setBuddy(m_max);
    auto* filtr = new FiltrPsanychZnaku(&povolenZnakCislic, this);
    filtr->sledovat(m_max);
    auto* vodorovne = new QHBoxLayout(maximum);
    vodorovne->addWidget(popisekMax);
    vodorovne->addWidget(m_max);

    auto* vystupy = new QGroupBox(QStringLiteral("Výstup"), this);
    vystupy->setObjectName(QStringLiteral("fraExport"));
    m_strohy =
        zaskrtavaciPole(vystupy, QStringLiteral("chkCsvStrohy"), QStringLiteral("*.CSV - strohý"));
    m_strohy->setToolTip(TipStrednik);
    m_upraveny = zaskrtavaciPole(vystupy, QStringLiteral("chkCsvUpraveny"),
                                 QStringLiteral("*.CSV - upravený"));
    m_upraveny->setToolTip(TipStrednik);
    auto* svisleVystupy = new QVBoxLayout(vystupy);
    svisleVystupy->addWidget(m_strohy);
    svisleVystupy->addWidget(m_upraveny);

    m_pridat = tlacitko(this, "cmdPridatZavod", QStringLiteral("Přidat závod"));
    auto* ok = tlacitko(this, "cmdOK", QStringLiteral("&OK"));
    auto* storno = tlacitko(this, "cmdStorno", QStringLiteral("Storno"));
    connect(m_pridat, &QPushButton::clicked, this, &frmVslSumarizace::pridatZavod);
    connect(ok, &QPushButton::clicked, this, &frmVslSumarizace::ok);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);

    auto* prava = new QVBoxLayout;
    prava->addWidget(porovnavat);
    prava->addWidget(maximum);
    prava->addWidget(vystupy);
    prava->addStretch();
    prava->addWidget(m_pridat);
    prava->addWidget(ok);
    prava->addWidget(storno);
    auto* hlavni = new QHBoxLayout(this);
    hlavni->addWidget(m_vystup, 1);
    hlavni->addLayout(prava);
    // The dialog's size follows the layout's size hint and cannot be resized; the log pane's 520 ×
    // 360 minimum sets most of it.
    hlavni->setSizeConstraint(QLayout::SetFixedSize);
    // Enter presses a focused button and nothing else.
    nastavitEnter(*this, nullptr);
}

// Messages are shown one after another in the order the command produced them.
void frmVslSumarizace::ukazat(const ZpravySumarizace& zpravy) {
    for (const ZpravaSumarizace& zprava : zpravy) {
        if (zprava.selhani)
            m_dialogy.selhani(zprava.text);
        else
            m_dialogy.upozorneni(zprava.text);
    }
}

void frmVslSumarizace::obnovitVystup() {
    // After the text is replaced, the pane scrolls to the bottom so the newest lines are visible.
    m_vystup->setPlainText(m_sumarizace.log().join(QLatin1Char('\n')));
    m_vystup->verticalScrollBar()->setValue(m_vystup->verticalScrollBar()->maximum());
    // With the maximum of races loaded, the add button turns off; it returns to enabled only when
    // lzePridatZavod is true again.
    m_pridat->setEnabled(m_sumarizace.lzePridatZavod());
}

void frmVslSumarizace::pridatZavod() {
    // The filter pairs a description and a pattern with "|", as Dialogy expects, and the dialog
    // starts in the program's dialog folder.
    const QString cesta = m_dialogy.otevritSoubor(QStringLiteral("Přidat závod"),
                                                  umisteniDat(m_slozkaProgramu).slozkaDialogu,
                                                  QStringLiteral("Soubory závodu (*.dat)|*.dat"));
    // An empty or blank path means the dialog was cancelled, and nothing is loaded.
    if (cesta.trimmed().isEmpty())
        return;
    ZpravySumarizace zpravy;
    {
        PresypaciHodiny hodiny;
        // The return value is not needed: a refusal arrives as a message, and the log is refreshed
        // either way.
        m_sumarizace.pridatZavod(cesta, zpravy);
        obnovitVystup();
    }
    // Messages are shown after the hourglass block, so the cursor is back to normal while the user
    // reads them.
    ukazat(zpravy);
}

void frmVslSumarizace::ok() {
    NastaveniSumarizace nastaveni;
    // The number of counted results is passed as typed, for example "" or "0", and left to the
    // checks to refuse.
    nastaveni.pocetZapocitavanych = m_max->text();
    for (int i = 1; i <= 6; ++i)
        nastaveni.porovnavat[static_cast<std::size_t>(i)] =
            m_porovnavat[static_cast<std::size_t>(i)]->isChecked();
    nastaveni.csvStrohy = m_strohy->isChecked();
    nastaveni.csvUpraveny = m_upraveny->isChecked();

    ZpravySumarizace zpravy;
    {
        PresypaciHodiny hodiny;
        // The data folder is created only after the checks have passed; the outcome reaches the
        // user through the messages and the refreshed log.
        m_sumarizace.vyhodnotitDoSlozky(nastaveni, umisteniDat(m_slozkaProgramu).slozkaDat, zpravy);
        obnovitVystup();
    }
    ukazat(zpravy);
}
