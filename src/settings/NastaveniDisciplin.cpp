/*
 * Rules behind the discipline window: the lines of the control list, the category table, and
 * storing or clearing a control. Storing and clearing both end with napsatZahlaviKontrol, so the
 * results table's control headers follow the records. Storing reads the flag column of the
 * category table back, so zobrazitPlneni and nastavitPlneniAktualnihoRadku are what set the flags
 * stored.
 */
#include "settings/NastaveniDisciplin.h"

#include "dialogs/Dialogy.h"
#include "model/Win1250.h"
#include "tables/Mrizka.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"

namespace {

const QString Ano = QStringLiteral("ano");

// One message per control whose trimmed text equals the typed one, unless the
// control being edited already holds exactly the typed text.
void hledatShodu(const Zavod& zavod, int kontrola, const QString& napsany,
                 QString Disciplina::*pole, const QString& zprava, QStringList& chyby) {
    // Retyping the control's own current text skips the whole check. Otherwise the typed text is
    // compared, trimmed, with every entry of Discipliny, and each matching entry appends the
    // message once more.
    const bool svuj = (zavod.Discipliny[kontrola].*pole).trimmed() == napsany;
    if (svuj)
        return;
    for (const Disciplina& d : zavod.Discipliny)
        if ((d.*pole).trimmed() == napsany.trimmed())
            chyby.append(zprava);
}

} // namespace

QString radekSeznamuKontrol(int kontrola, const Disciplina& disciplina) {
    // Numbers below 10 get an extra space, so " 9.  " and " 10. " are both five characters and the
    // abbreviations start in one column.
    const QString cislo = kontrola < 10 ? QStringLiteral(" %1.  ").arg(kontrola)
                                        : QStringLiteral(" %1. ").arg(kontrola);
    // Cut to SirkaZkratky by Win1250::oriznout, then padded with spaces to that width, so the " -
    // " lines up.
    const QString zkratka = Win1250::oriznout(disciplina.ZkratkaKontroly, Disciplina::SirkaZkratky)
                                .leftJustified(Disciplina::SirkaZkratky);
    return cislo + zkratka + QStringLiteral(" - ") + disciplina.NazevKontroly.trimmed();
}

QStringList seznamKontrol(const Zavod& zavod) {
    QStringList radky;
    for (int k = 1; k <= PocetKontrol; ++k)
        radky.append(radekSeznamuKontrol(k, zavod.Discipliny[k]));
    return radky;
}

void naplnitTabulkuPlneni(Mrizka& tabulka, const Zavod& zavod) {
    {
        Mrizka::HromadnaZmena zmena(tabulka);
        tabulka.nastavPocetSloupcu(SloupcuPlneniKategorii);
        tabulka.nastavPocetRadku(zavod.PocetKategorii + 1);
        tabulka.nastavRadek(0, {QString(), QStringLiteral("název kategorie"),
                                QStringLiteral("zkratka"), QStringLiteral("ano/ne")});
        for (int k = 1; k <= zavod.PocetKategorii; ++k) {
            const Kategorie& kat = zavod.VekoveKategorie[k];
            tabulka.nastavRadek(k, {QString::number(k), kat.NazevKategorie.trimmed(),
                                    kat.ZkratkaKategorie.trimmed(), QString()});
        }
    }
    tabulka.nastavAktualniBunku(1, PlneniKategorii::Nazev);
}

void zobrazitPlneni(Mrizka& tabulka, const Zavod& zavod, int kontrola) {
    const Disciplina& d = zavod.Discipliny[kontrola];
    // Stops at the table's last row or at MaxKategorii, whichever comes first, so k never exceeds
    // MaxKategorii.
    for (int k = 1; k < tabulka.pocetRadku() && k <= MaxKategorii; ++k)
        tabulka.nastavText(k, PlneniKategorii::Plni, anoNe(d.PlniKategorie[k]));
}

void nastavitPlneniAktualnihoRadku(Mrizka& tabulka, bool plni) {
    const int radek = tabulka.aktualniRadek();
    // A current row below 1 (the header, or none) changes nothing.
    if (radek >= 1)
        tabulka.nastavText(radek, PlneniKategorii::Plni, anoNe(plni));
}

bool jeVybranaKontrola(Dialogy& dialogy, int kontrola) {
    if (kontrola >= 1 && kontrola <= PocetKontrol)
        return true;
    dialogy.upozorneni(QStringLiteral("Není vybrána žádná položka."));
    return false;
}

QStringList chybyKontroly(const Zavod& zavod, int kontrola, const QString& nazev,
                          const QString& zkratka) {
    QStringList chyby;
    if (nazev.trimmed().isEmpty() || zkratka.trimmed().isEmpty())
        chyby.append(QStringLiteral("Není zadán název nebo zkratka disciplíny."));
    hledatShodu(zavod, kontrola, nazev, &Disciplina::NazevKontroly,
                QStringLiteral("Tento název disciplíny již existuje."), chyby);
    hledatShodu(zavod, kontrola, zkratka, &Disciplina::ZkratkaKontroly,
                QStringLiteral("Tato zkratka disciplíny již existuje."), chyby);
    return chyby;
}

bool ulozitKontrolu(PracovniData& data, Dialogy& dialogy, int kontrola,
                    const UpravenaKontrola& uprava, const Mrizka& tabulka) {
    // Refused without a message, unlike smazatKontrolu, which shows one through jeVybranaKontrola.
    if (kontrola < 1 || kontrola > PocetKontrol)
        return false;
    Zavod& z = data.zavod();
    const QStringList chyby = chybyKontroly(z, kontrola, uprava.nazev, uprava.zkratka);
    for (const QString& chyba : chyby)
        dialogy.upozorneni(chyba);
    if (!chyby.isEmpty())
        return false;

    Disciplina& d = z.Discipliny[kontrola];
    d.NazevKontroly = Win1250::oriznout(uprava.nazev, Disciplina::SirkaNazvu);
    d.ZkratkaKontroly = Win1250::oriznout(uprava.zkratka, Disciplina::SirkaZkratky);
    d.Diskvalifikacni = uprava.diskvalifikacni;
    // Only rows 1..PocetKategorii are read. A flag counts only when its trimmed text is exactly
    // "ano", so an empty cell stores false.
    for (int k = 1; k <= z.PocetKategorii; ++k)
        d.PlniKategorie[k] = tabulka.text(k, PlneniKategorii::Plni).trimmed() == Ano;
    napsatZahlaviKontrol(data);
    return true;
}

bool smazatKontrolu(PracovniData& data, Dialogy& dialogy, int kontrola) {
    if (!jeVybranaKontrola(dialogy, kontrola))
        return false;
    Zavod& z = data.zavod();
    z.Discipliny[kontrola] = Disciplina{};
    for (int i = 1; i <= z.PocetHlidek; ++i) {
        z.Hlidky[i].VysledekKontroly[kontrola].clear();
        z.Hlidky[i].Zdrzeni[kontrola] = 0;
    }
    Mrizka& vsl = data.vysledkovaListina();
    {
        Mrizka::HromadnaZmena zmena(vsl);
        for (int r = 1; r < vsl.pocetRadku(); ++r) {
            // The columns of a control's result and delay are consecutive from Kontrola1 and
            // Zdrzeni1, so control 3 writes to Kontrola1 + 2. The delay cell gets "0", as in the
            // records.
            vsl.nastavText(r, Vsl::Kontrola1 + kontrola - 1, QString());
            vsl.nastavText(r, Vsl::Zdrzeni1 + kontrola - 1, QStringLiteral("0"));
        }
    }
    napsatZahlaviKontrol(data);
    return true;
}
