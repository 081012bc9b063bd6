/*
 * Builds a race with every field set to a value from one running counter s, which starts at 1 and
 * grows with each field. Texts come from pestryText, sized within each field's width, and numbers
 * from pestreCislo, cut to 16 bits. Every array slot is filled, including those past PocetOddilu,
 * PocetKategorii and PocetHlidek. Nothing is random, so each call gives the same race.
 */
#include "ZavodTestovaci.h"

namespace {

// Text of 1..sirka characters picked by `semeno`; some begin with a space, some
// fill the whole width.
QString pestryText(int semeno, int sirka) {
    static const QString abeceda = QStringLiteral(
        "aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzžAÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ0123456789-_.()[]");
    // A seed divisible by 3 fills the whole width. Any other seed gives 1+(semeno×7) mod sirka
    // characters. Example: seed 1 with width 20 gives 8, seed 3 gives 20.
    const int delka = semeno % 3 == 0 ? sirka : 1 + (semeno * 7) % sirka;
    QString t;
    for (int i = 0; i < delka; ++i)
        t.append(abeceda[(semeno * 31 + i * 17) % abeceda.size()]);
    // Example: seed 5 with width 20 gives 16 characters, the first one a space. A one-character
    // text never gets a leading space.
    if (semeno % 5 == 0 && delka > 1)
        t[0] = QLatin1Char(' ');
    return t;
}

int16_t pestreCislo(int semeno) {
    // The product wraps in unsigned 32-bit arithmetic, and the shift keeps its top 16 bits. Cast
    // to int16_t, values above 32767 come out negative.
    return static_cast<int16_t>((semeno * 2654435761u) >> 16);
}

} // namespace

std::unique_ptr<Zavod> pestryZavod() {
    auto z = std::make_unique<Zavod>();
    int s = 1;
    InformaceOZavodu& i = z->Informace;
    // Each text takes the next seed, so no two fields share a value.
    for (QString* t :
         {&i.ReditelZavodu, &i.HlavniRozhodci, &i.StavitelTrati, &i.PredsedaPoctarskeKomise,
          &i.DataZpracovali, &i.NazevZavodu, &i.Poradatel, &i.MistoKonani, &i.Datum})
        *t = pestryText(s++, InformaceOZavodu::SirkaTextu);
    i.StupenZavodu = 2;

    z->PocetOddilu = 37;
    // This fills all club slots, not only the first 37.
    for (Oddil& o : z->Oddily)
        o.NazevOddilu = pestryText(s++, Oddil::SirkaNazvu);

    z->PocetKategorii = 23;
    for (Kategorie& k : z->VekoveKategorie) {
        k.NazevKategorie = pestryText(s++, Kategorie::SirkaNazvu);
        k.ZkratkaKategorie = pestryText(s++, Kategorie::SirkaZkratky);
        k.RokOd = pestreCislo(s++);
        k.RokDo = pestreCislo(s++);
        k.BarvaTrate = pestryText(s++, Kategorie::SirkaBarvy);
    }
    for (Disciplina& d : z->Discipliny) {
        d.NazevKontroly = pestryText(s++, Disciplina::SirkaNazvu);
        d.ZkratkaKontroly = pestryText(s++, Disciplina::SirkaZkratky);
        // Alternate seeds give true and false.
        d.Diskvalifikacni = s++ % 2 == 0;
        for (bool& b : d.PlniKategorie)
            b = s++ % 3 == 0;
    }
    for (NastaveniPoharu& p : z->Pohary) {
        // MaxHlidek comes from pestreCislo, so it can be negative.
        p.MaxHlidek = pestreCislo(s++);
        for (bool& b : p.ZapocitatKategorii)
            b = s++ % 4 != 1;
    }

    z->PocetHlidek = 321;
    int32_t id = 7;
    for (Hlidka& h : z->Hlidky) {
        h.Umisteni = pestreCislo(s++);
        h.StartovniCislo = pestreCislo(s++);
        // Each text is paired with its own width constant, so every text fits its field.
        for (auto [t, sirka] : {std::pair{&h.Prijmeni1, Hlidka::SirkaJmena},
                                {&h.Jmeno1, Hlidka::SirkaJmena},
                                {&h.Rocnik1, Hlidka::SirkaRocniku},
                                {&h.Oddil1, Hlidka::SirkaOddilu},
                                {&h.Prijmeni2, Hlidka::SirkaJmena},
                                {&h.Jmeno2, Hlidka::SirkaJmena},
                                {&h.Rocnik2, Hlidka::SirkaRocniku},
                                {&h.Oddil2, Hlidka::SirkaOddilu},
                                {&h.ZkratkaKategorie, Hlidka::SirkaKategorie},
                                {&h.Trida, Hlidka::SirkaTridy},
                                {&h.Postup, Hlidka::SirkaPostupu},
                                {&h.DuvodDiskvalifikace, Hlidka::SirkaDuvodu}})
            *t = pestryText(s++, sirka);
        for (QString& v : h.VysledekKontroly)
            v = pestryText(s++, Hlidka::SirkaVysledku);
        for (int16_t& zd : h.Zdrzeni)
            zd = pestreCislo(s++);
        // (s mod 1000)/997 − 0.25 ranges from −0.25 to about 0.752, so some times are negative.
        for (double* cas :
             {&h.PredpokladanyCasStart, &h.CasStart, &h.CasCil, &h.CasNaTrati, &h.ZdrznyCas})
            *cas = (s++ % 1000) / 997.0 - 0.25;
        // A final time is a result only from one second up; the reader counts
        // anything less as none.
        h.KonecnyCas = (s++ % 1000 + 1) / 997.0;
        // From here every value still takes the next seed from s.
        h.TrestneMinuty = pestreCislo(s++);
        h.Body = static_cast<float>(s++ % 2000) / 7.0f;
        h.DodatecnaDiskvalifikace = s++ % 2 == 0;
        h.Diskvalifikace = s++ % 3 == 0;
        h.ID = id;
        // Each ID is the previous one times 48271 modulo 2147483647, worked in 64 bits so the
        // product cannot overflow. Example: 7 becomes 337897.
        id = static_cast<int32_t>(static_cast<int64_t>(id) * 48271 % 2147483647);
    }
    z->CestaAktualnihoSouboru = QStringLiteral("/tmp/pestry.dat");
    return z;
}
