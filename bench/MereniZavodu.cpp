#include "PlnyZavod.h"

#include "cups/PoharyAStafety.h"
#include "cups/PriznakOddilu.h"
#include "dialogs/Dialogy.h"
#include "io/ExportCsv.h"
#include "io/ExportHtm.h"
#include "io/PodkladyExportu.h"
#include "io/VypisZavodu.h"
#include "model/NahodnyZdroj.h"
#include "model/SouborZavodu.h"
#include "print/TiskStartovniListiny.h"
#include "print/ZaznamTisku.h"
#include "results/KontrolaVysledkoveListiny.h"
#include "results/PohledyVysledku.h"
#include "results/SetrideniVysledku.h"
#include "shell/ObnovaZavodu.h"
#include "startlist/KontrolaStartovniListiny.h"
#include "startlist/RazeniStartovniListiny.h"
#include "tables/HistorieZmen.h"
#include "tables/PracovniData.h"
#include "tables/PracovniTabulky.h"
#include "tables/RazeniRadku.h"
#include "tables/StavZavodu.h"
#include "tables/ui/MrizkaModel.h"
#include "web/StrankyVysledku.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <random>

// Every step on a full race, each beside its baseline where it has one: the
// reader and writer against a plain read and write of the same 240,561 bytes.

namespace {

class PevnaNahoda final : public NahodnyZdroj {
public:
    double dalsi() override { return static_cast<double>(m_generator() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 m_generator{7};
};

// The messages of the interleaving go nowhere.
class TicheDialogy final : public Dialogy {
public:
    Odpoved zprava(const QString&, const QString&, Ikona, Tlacitka) override { return Odpoved::Ok; }
    QString vstup(const QString&, const QString&, const QString&, int) override { return {}; }
    QString otevritSoubor(const QString&, const QString&, const QString&) override { return {}; }
    QString ulozitSoubor(const QString&, const QString&, const QString&) override { return {}; }
};

struct Prostredi {
    QTemporaryDir slozka;
    std::unique_ptr<Zavod> zavod = plnyZavod();
    QString soubor;

    Prostredi() {
        soubor = QDir(slozka.path()).filePath(QStringLiteral("plny.dat"));
        if (!ulozitZavod(*zavod, soubor).isEmpty())
            qFatal("the full race could not be written");
    }
};

Prostredi& prostredi() {
    static Prostredi p;
    return p;
}

// Working data holding the full race with both tables filled.
struct Prace {
    PevnaNahoda nahoda;
    PracovniData data{nahoda};
    Prace() {
        data.zavod() = *prostredi().zavod;
        NaplnitTabulky(data);
    }
};

void CteniProste(benchmark::State& stav) {
    for (auto _ : stav) {
        QFile f(prostredi().soubor);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
}
BENCHMARK(CteniProste);

void CteniZavodu(benchmark::State& stav) {
    auto zavod = std::make_unique<Zavod>();
    for (auto _ : stav)
        benchmark::DoNotOptimize(nacistZavod(prostredi().soubor, *zavod));
}
BENCHMARK(CteniZavodu);

// The same into a record that holds no texts, as when a race is opened in a new
// record: the reader above finds the texts of the previous read in place, this
// one makes a block for every filled field. Emptying the record is not timed.
void CteniZavoduDoPrazdnehoZaznamu(benchmark::State& stav) {
    auto zavod = std::make_unique<Zavod>();
    const auto prazdny = std::make_unique<Zavod>();
    for (auto _ : stav) {
        stav.PauseTiming();
        *zavod = *prazdny;
        stav.ResumeTiming();
        benchmark::DoNotOptimize(nacistZavod(prostredi().soubor, *zavod));
    }
}
BENCHMARK(CteniZavoduDoPrazdnehoZaznamu);

void ZapisProsty(benchmark::State& stav) {
    const QByteArray bajty = zavodNaBajty(*prostredi().zavod);
    const QString cil = QDir(prostredi().slozka.path()).filePath(QStringLiteral("prosty.dat"));
    for (auto _ : stav) {
        QFile f(cil);
        f.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(f.write(bajty));
    }
}
BENCHMARK(ZapisProsty);

// The save file's commit makes the write safe; this baseline pays that price too.
void ZapisProstyPresUkladaciSoubor(benchmark::State& stav) {
    const QByteArray bajty = zavodNaBajty(*prostredi().zavod);
    const QString cil = QDir(prostredi().slozka.path()).filePath(QStringLiteral("prosty2.dat"));
    for (auto _ : stav) {
        QSaveFile f(cil);
        f.open(QIODevice::WriteOnly);
        f.write(bajty);
        benchmark::DoNotOptimize(f.commit());
    }
}
BENCHMARK(ZapisProstyPresUkladaciSoubor);

void ZapisZavodu(benchmark::State& stav) {
    const QString cil = QDir(prostredi().slozka.path()).filePath(QStringLiteral("zavod.dat"));
    for (auto _ : stav)
        benchmark::DoNotOptimize(ulozitZavod(*prostredi().zavod, cil));
}
BENCHMARK(ZapisZavodu);

// What every command that changes the race adds: the state a save would write
// (taken from a copy of the records) and the recovery file written atomically.
void ZapisObnovy(benchmark::State& stav) {
    Prace p;
    ObnovaZavodu obnova(QDir(prostredi().slozka.path()).filePath(QStringLiteral("obnova")));
    for (auto _ : stav)
        benchmark::DoNotOptimize(obnova.zapsat({stavZavodu(p.data), QStringLiteral("/a.dat")}));
}
BENCHMARK(ZapisObnovy)->Unit(benchmark::kMillisecond);

// Recording a step (the state, compared with the last one) and undoing it:
// the records put back and both tables rebuilt.
void KrokZpet(benchmark::State& stav) {
    Prace p;
    HistorieZmen historie;
    historie.zacit(stavZavodu(p.data));
    for (auto _ : stav) {
        p.data.startovniListina().vymenitRadky(1, 2);
        historie.zaznamenat(QStringLiteral("Krok"), stavZavodu(p.data));
        obnovitStavZavodu(p.data, historie.vratit());
    }
}
BENCHMARK(KrokZpet)->Unit(benchmark::kMillisecond);

// Every page of the results web server, rendered once per change of the race.
void StrankyWebu(benchmark::State& stav) {
    auto zavod = plnyZavod();
    SetriditVysledkovouListinu(*zavod);
    const QDateTime zmena = QDateTime::currentDateTime();
    for (auto _ : stav)
        benchmark::DoNotOptimize(vykreslitStranky(*zavod, 1, zmena));
}
BENCHMARK(StrankyWebu)->Unit(benchmark::kMillisecond);

void NaplneniTabulek(benchmark::State& stav) {
    Prace p;
    for (auto _ : stav)
        NaplnitTabulky(p.data);
}
BENCHMARK(NaplneniTabulek);

void UlozeniTabulekDoZaznamu(benchmark::State& stav) {
    Prace p;
    for (auto _ : stav)
        UlozitTabulkyDoZaznamu(p.data);
}
BENCHMARK(UlozeniTabulekDoZaznamu);

// The complete results view rebuilt while a model shows the table, and every
// cell read through the model as a view paints it.
void ObnovaVysledkuPresModel(benchmark::State& stav) {
    Prace p;
    MrizkaModel model(p.data.vysledkovaListina());
    for (auto _ : stav) {
        zobrazitKompletniVysledky(p.data);
        for (int r = 0; r < model.rowCount(); ++r)
            for (int s = 0; s < model.columnCount(); ++s)
                benchmark::DoNotOptimize(model.data(model.index(r, s)));
    }
}
BENCHMARK(ObnovaVysledkuPresModel);

// Each start-list ordering from the order of the file.
void RazeniStartovniListiny(benchmark::State& stav, std::function<void(Prace&)> razeni) {
    Prace p;
    Mrizka& stl = p.data.startovniListina();
    const int radku = stl.pocetRadku();
    QList<QStringList> puvodni;
    for (int r = 0; r < radku; ++r) {
        QStringList radek;
        for (int s = 0; s < stl.pocetSloupcu(); ++s)
            radek.append(stl.text(r, s));
        puvodni.append(radek);
    }
    for (auto _ : stav) {
        stav.PauseTiming();
        for (int r = 1; r < radku; ++r)
            stl.nastavRadek(r, puvodni[r]);
        stav.ResumeTiming();
        razeni(p);
    }
}
void podleSloupce(Prace& p, int sloupec, Mrizka::Razeni razeni) {
    seraditPodleSloupce(p.data.startovniListina(), sloupec, razeni);
}
BENCHMARK_CAPTURE(RazeniStartovniListiny, startovnihoCisla, [](Prace& p) {
    podleSloupce(p, Stl::StartovniCislo, Mrizka::Razeni::CiselneVzestupne);
});
BENCHMARK_CAPTURE(RazeniStartovniListiny, prijmeni1,
                  [](Prace& p) { podleSloupce(p, Stl::Prijmeni1, Mrizka::Razeni::Vzestupne); });
BENCHMARK_CAPTURE(RazeniStartovniListiny, jmena1,
                  [](Prace& p) { podleSloupce(p, Stl::Jmeno1, Mrizka::Razeni::Vzestupne); });
BENCHMARK_CAPTURE(RazeniStartovniListiny, oddilu1,
                  [](Prace& p) { podleSloupce(p, Stl::Oddil1, Mrizka::Razeni::Vzestupne); });
BENCHMARK_CAPTURE(RazeniStartovniListiny, prijmeni2,
                  [](Prace& p) { podleSloupce(p, Stl::Prijmeni2, Mrizka::Razeni::Vzestupne); });
BENCHMARK_CAPTURE(RazeniStartovniListiny, jmena2,
                  [](Prace& p) { podleSloupce(p, Stl::Jmeno2, Mrizka::Razeni::Vzestupne); });
BENCHMARK_CAPTURE(RazeniStartovniListiny, oddilu2,
                  [](Prace& p) { podleSloupce(p, Stl::Oddil2, Mrizka::Razeni::Vzestupne); });
BENCHMARK_CAPTURE(RazeniStartovniListiny, kategorie, [](Prace& p) {
    SeraditPodleKategorie(p.data.startovniListina(), p.data.zavod());
});
BENCHMARK_CAPTURE(RazeniStartovniListiny, casuStartu,
                  [](Prace& p) { SeraditPodleCasuStartu(p.data.startovniListina()); });
BENCHMARK_CAPTURE(RazeniStartovniListiny, nahodne,
                  [](Prace& p) { SetriditNahodne(p.data.startovniListina(), p.nahoda); });
BENCHMARK_CAPTURE(RazeniStartovniListiny, prolnoutKategorie, [](Prace& p) {
    TicheDialogy dialogy;
    ProlnoutKategorie(p.data.startovniListina(), p.data.zavod(), dialogy);
});

// Ranking from the order of the file each time.
void Setrideni(benchmark::State& stav) {
    auto zavod = std::make_unique<Zavod>();
    for (auto _ : stav) {
        stav.PauseTiming();
        *zavod = *prostredi().zavod;
        stav.ResumeTiming();
        SetriditVysledkovouListinu(*zavod);
    }
}
BENCHMARK(Setrideni);

void KontrolaStartovni(benchmark::State& stav) {
    Prace p;
    for (auto _ : stav)
        benchmark::DoNotOptimize(KontrolaStartovniListiny(p.data));
}
BENCHMARK(KontrolaStartovni);

void KontrolaVysledkova(benchmark::State& stav) {
    Prace p;
    for (auto _ : stav)
        benchmark::DoNotOptimize(KontrolaVysledkoveListiny(p.data));
}
BENCHMARK(KontrolaVysledkova);

void JsonVypisu(benchmark::State& stav) {
    for (auto _ : stav)
        benchmark::DoNotOptimize(zavodNaJsonText(*prostredi().zavod));
}
BENCHMARK(JsonVypisu);

// The cups and relays and the club flags on a ranked race, as their windows
// evaluate them.
void PoharyAStafety(benchmark::State& stav) {
    auto zavod = std::make_unique<Zavod>(*prostredi().zavod);
    SetriditVysledkovouListinu(*zavod);
    for (auto _ : stav)
        benchmark::DoNotOptimize(PoharyAStafetySetridenehoZavodu(*zavod));
}
BENCHMARK(PoharyAStafety);

void PriznakyOddilu(benchmark::State& stav) {
    auto zavod = std::make_unique<Zavod>(*prostredi().zavod);
    SetriditVysledkovouListinu(*zavod);
    for (auto _ : stav)
        benchmark::DoNotOptimize(PriznakyOddiluSetridenehoZavodu(*zavod));
}
BENCHMARK(PriznakyOddilu);

// Both exports from what they share (ranking, cups, flags) prepared once.
void ExportHtm(benchmark::State& stav) {
    auto zavod = std::make_unique<Zavod>(*prostredi().zavod);
    const PodkladyExportu podklady = pripravitPodkladyExportu(*zavod);
    for (auto _ : stav)
        benchmark::DoNotOptimize(radkyVysledkuHtm(podklady));
}
BENCHMARK(ExportHtm);

void ExportCsv(benchmark::State& stav) {
    auto zavod = std::make_unique<Zavod>(*prostredi().zavod);
    const PodkladyExportu podklady = pripravitPodkladyExportu(*zavod);
    for (auto _ : stav)
        benchmark::DoNotOptimize(radkyKompletnihoPole(podklady));
}
BENCHMARK(ExportCsv);

// The whole start list (37 patrols a page) on the recording device; the counter
// gives the time of one page.
void TiskStartovniListinyNaZaznam(benchmark::State& stav) {
    Prace p;
    int stranek = 0;
    for (auto _ : stav) {
        ZaznamTisku zaznam;
        TiskStartovniListiny(zaznam, p.data.startovniListina(), p.data.zavod());
        stranek = 0;
        for (const auto& o : zaznam.operace())
            stranek += o.druh == ZaznamTisku::Operace::Druh::Stranka;
    }
    stav.counters["stranek"] = stranek;
    stav.counters["stranka"] =
        benchmark::Counter(static_cast<double>(stav.iterations()) * std::max(stranek, 1),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(TiskStartovniListinyNaZaznam);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The script times whole runs of trasomat-cli on the same full race.
    const QString volba = QStringLiteral("--zapsat-plny-zavod=");
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(volba))
            return ulozitZavod(*plnyZavod(), argument.mid(volba.size())).isEmpty() ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
