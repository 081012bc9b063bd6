#include "shell/SouborovePrikazy.h"

#include "dialogs/Dialogy.h"
#include "model/DuvodChyby.h"
#include "model/Hodiny.h"
#include "model/OpakovanaId.h"
#include "model/SlozkaDat.h"
#include "model/SouborZavodu.h"
#include "model/VychoziZavod.h"
#include "model/ZalohySouboru.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

#include <QDir>
#include <QFileInfo>

const QString SouborovePrikazy::FiltrSouboruZavodu = QStringLiteral("Soubory závodu (*.dat)|*.dat");
const QString SouborovePrikazy::OtazkaNaUlozeni =
    QStringLiteral("Mají se provedené změny v souboru uložit?");

namespace {
const QString KonecNovehoSouboru = QStringLiteral("New.dat");
}

SouborovePrikazy::SouborovePrikazy(PracovniData& data, Dialogy& dialogy, Hodiny& hodiny,
                                   QString slozkaProgramu)
    : m_data(data), m_dialogy(dialogy), m_hodiny(hodiny),
      m_slozkaProgramu(std::move(slozkaProgramu)) {}

QString SouborovePrikazy::titulek(const QString& cesta) {
    const QString c = cesta.trimmed();
    return c.isEmpty() ? QStringLiteral("Trasomat") : QStringLiteral("Trasomat - ") + c;
}

QString SouborovePrikazy::slozkaDat() const {
    return umisteniDat(m_slozkaProgramu).slozkaDat;
}

QString SouborovePrikazy::slozkaDialogu() const {
    return umisteniDat(m_slozkaProgramu).slozkaDialogu;
}

QString SouborovePrikazy::cestaNovehoZavodu() const {
    return ::cestaNovehoZavodu(m_slozkaProgramu);
}

void SouborovePrikazy::NovySoubor() {
    Zavod& zavod = m_data.zavod();
    zavod.CestaAktualnihoSouboru = cestaNovehoZavodu();
    naplnitVychozimiHodnotami(zavod, m_data.nahoda());
    NaplnitTabulky(m_data);
}

bool SouborovePrikazy::OtevritSoubor() {
    const QString cesta =
        m_dialogy.otevritSoubor(QStringLiteral("Otevřít"), slozkaDialogu(), FiltrSouboruZavodu)
            .trimmed();
    if (cesta.isEmpty())
        return false;
    return otevritCestu(cesta);
}

bool SouborovePrikazy::otevritCestu(const QString& cesta) {
    const OtevrenyZavod otevreny = otevritZavod(cesta, m_data.zavod(), m_data.nahoda());
    if (!otevreny.chyba.isEmpty()) {
        m_dialogy.upozorneni(otevreny.chyba);
        return false;
    }
    m_data.zavod().CestaAktualnihoSouboru = cesta;
    NaplnitTabulky(m_data);
    if (otevreny.precislovanychHlidek > 0)
        m_dialogy.upozorneni(zpravaOPrecislovani(otevreny.precislovanychHlidek));
    return true;
}

bool SouborovePrikazy::UlozitSoubor() {
    UlozitTabulkyDoZaznamu(m_data);
    const QString cesta = m_data.zavod().CestaAktualnihoSouboru.trimmed();
    const QString slozka = QFileInfo(cesta).absolutePath();
    // The data folder is created when it is first needed.
    if (QDir(slozka) == QDir(slozkaDat())) {
        if (const QString duvod = vytvoritSlozku(slozka); !duvod.isEmpty()) {
            m_dialogy.upozorneni(
                QStringLiteral("Složku nelze vytvořit:\n\n%1\n\n%2").arg(slozka, duvod));
            return false;
        }
    }
    // The save matters more than its backup: it happens either way.
    const QString chybaZalohy = zalohovatPredPrepsanim(cesta, m_hodiny.ted());
    const QString chyba = ulozitZavod(m_data.zavod(), cesta);
    if (!chyba.isEmpty()) {
        m_dialogy.upozorneni(QStringLiteral("Soubor nelze uložit:\n\n%1\n\n%2").arg(cesta, chyba));
        return false;
    }
    if (!chybaZalohy.isEmpty())
        m_dialogy.upozorneni(
            QStringLiteral("Soubor byl uložen, ale záložní kopii jeho předchozího obsahu nelze "
                           "vytvořit:\n\n%1\n\n%2")
                .arg(slozkaZaloh(cesta), chybaZalohy));
    return true;
}

bool SouborovePrikazy::UlozitSouborJako() {
    Zavod& zavod = m_data.zavod();
    const QString puvodni = zavod.CestaAktualnihoSouboru;
    const QString cesta =
        m_dialogy.ulozitSoubor(QStringLiteral("Uložit jako"), slozkaDialogu(), FiltrSouboruZavodu)
            .trimmed();
    if (cesta.isEmpty())
        return false;
    zavod.CestaAktualnihoSouboru = cesta;
    if (!UlozitSoubor()) {
        zavod.CestaAktualnihoSouboru = puvodni;
        return false;
    }
    return true;
}

bool SouborovePrikazy::ulozitNaPozadani() {
    if (m_data.zavod().CestaAktualnihoSouboru.trimmed().endsWith(KonecNovehoSouboru))
        return UlozitSouborJako();
    return UlozitSoubor();
}

bool SouborovePrikazy::ZavritSoubor() {
    const auto odpoved = m_dialogy.zprava(OtazkaNaUlozeni, QStringLiteral("Upozornění"),
                                          Dialogy::Ikona::Varovani, Dialogy::Tlacitka::AnoNeStorno);
    if (odpoved == Dialogy::Odpoved::Storno)
        return false;
    if (odpoved == Dialogy::Odpoved::Ano && !ulozitNaPozadani())
        return false;
    m_data.zavod().CestaAktualnihoSouboru.clear();
    return true;
}

bool SouborovePrikazy::smiSkoncit(bool sMoznostiStorno) {
    const auto odpoved = m_dialogy.zprava(
        OtazkaNaUlozeni, QStringLiteral("Upozornění"), Dialogy::Ikona::Varovani,
        sMoznostiStorno ? Dialogy::Tlacitka::AnoNeStorno : Dialogy::Tlacitka::AnoNe);
    if (odpoved == Dialogy::Odpoved::Storno)
        return false;
    if (odpoved == Dialogy::Odpoved::Ano)
        return ulozitNaPozadani();
    return true;
}
