/*
 * Prints patrol cards for a range of start-list rows, shifted by an X/Y calibration. The
 * constructor makes four narrow, right-aligned boxes: the range runs from 1 to the race's patrol
 * count, and both calibrations start at 0. eventFilter() filters the keys typed into these boxes.
 * tisk() copies the texts unparsed into VolbaPrukazu and leaves checking them to TiskPrukazu. It
 * does not call accept(), so the window stays open for further prints.
 */
#include "print/ui/frmTiskPrukazy.h"

#include "entry/KlavesyZadani.h"
#include "print/TiskPrukazu.h"
#include "print/TiskoveZarizeni.h"
#include "tables/PracovniData.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

frmTiskPrukazy::frmTiskPrukazy(PracovniData& data, Tiskarna& tiskarna, QWidget* rodic)
    : OknoTisku(tiskarna, QStringLiteral("frmTiskPrukazy"), QStringLiteral("Tisk - Průkazy"),
                QStringLiteral("frmRamecek"), rodic),
      m_data(data) {
    auto pole = [this](const char* nazev, int delka, const QString& text) {
        auto* p = new QLineEdit(text, this);
        p->setObjectName(QString::fromLatin1(nazev));
        // Row numbers take at most three characters (up to 999) and calibrations at most two.
        p->setMaxLength(delka);
        p->setAlignment(Qt::AlignRight);
        // Each box is as wide as four zeros plus 16 pixels, so the longest allowed value fits with
        // a margin.
        p->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
        // The window sees each box's events before the box does, which is how eventFilter() can
        // drop keys.
        p->installEventFilter(this);
        return p;
    };
    m_txtOdRadku = pole("txtOdRadku", 3, QStringLiteral("1"));
    // The range starts out covering every patrol of the race.
    m_txtDoRadku = pole("txtDoRadku", 3, QString::number(data.zavod().PocetHlidek));
    m_txtKalibraceX = pole("txtKalibraceX", 2, QStringLiteral("0"));
    m_txtKalibraceY = pole("txtKalibraceY", 2, QStringLiteral("0"));
    m_chkBarvaTrate = zaskrtavatko(QStringLiteral("chkBarvaTrate"), QStringLiteral("barvu tratě"));
    m_chkBarvaTrate->setChecked(true);

    auto* mrizka = new QGridLayout;
    const auto popisek = [this](const QString& text) { return new QLabel(text, this); };
    mrizka->addWidget(popisek(QStringLiteral("Tisknout průkaz    od řádku číslo:")), 0, 0);
    mrizka->addWidget(m_txtOdRadku, 0, 1);
    mrizka->addWidget(popisek(QStringLiteral("do řádku číslo:")), 0, 2);
    mrizka->addWidget(m_txtDoRadku, 0, 3);
    mrizka->addWidget(popisek(QStringLiteral("Kalibrace    X [mm]:")), 1, 0);
    mrizka->addWidget(m_txtKalibraceX, 1, 1);
    mrizka->addWidget(popisek(QStringLiteral("Y [mm]:")), 1, 2);
    mrizka->addWidget(m_txtKalibraceY, 1, 3);
    mrizka->addWidget(popisek(QStringLiteral("Tisknout:")), 2, 0);
    mrizka->addWidget(m_chkBarvaTrate, 2, 1, 1, 3);
    obsah()->addLayout(mrizka);
    dokoncitRozvrzeni();
}

// Enter prints; then only digits and Backspace reach the boxes.
bool frmTiskPrukazy::eventFilter(QObject* objekt, QEvent* udalost) {
    // Only key presses are filtered; every other event goes on to the base class.
    if (udalost->type() == QEvent::KeyPress) {
        const auto* klavesa = static_cast<QKeyEvent*>(udalost);
        if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
            // Enter in any box prints at once with the boxes' current texts. The key is consumed,
            // so the box does nothing more with it.
            tisk();
            return true;
        }
        const QString text = klavesa->text();
        // Keys with no text, Tab and Escape pass. A key with text passes only if povolenZnakCislic
        // accepts its first code point; otherwise returning true drops it.
        if (!text.isEmpty() && klavesa->key() != Qt::Key_Tab && klavesa->key() != Qt::Key_Escape &&
            !povolenZnakCislic(text.toUcs4().value(0)))
            return true;
    }
    return OknoTisku::eventFilter(objekt, udalost);
}

void frmTiskPrukazy::tisk() {
    // The values stay texts as typed, so an empty box or a value out of range reaches TiskPrukazu
    // unchanged.
    VolbaPrukazu volba;
    volba.odRadku = m_txtOdRadku->text();
    volba.doRadku = m_txtDoRadku->text();
    volba.kalibraceX = m_txtKalibraceX->text();
    volba.kalibraceY = m_txtKalibraceY->text();
    volba.barvaTrate = m_chkBarvaTrate->isChecked();
    // A bad range draws nothing and says nothing.
    tisknout(QStringLiteral("prukazy"), [&](TiskoveZarizeni& z) {
        TiskPrukazu(z, m_data.startovniListina(), m_data.zavod(), volba);
    });
}
