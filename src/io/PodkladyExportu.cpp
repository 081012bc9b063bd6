#include "io/PodkladyExportu.h"

#include "cups/PoharyAStafety.h"
#include "cups/PriznakOddilu.h"
#include "results/SetrideniVysledku.h"

PodkladyExportu pripravitPodkladyExportu(Zavod& zavod) {
    PodkladyExportu podklady;
    SetriditVysledkovouListinu(zavod);
    podklady.zavod = std::make_unique<Zavod>(zavod);

    // The orders follow one another on the same table, as the cups window's
    // order list is switched from one entry to the next, so clubs of equal
    // points stand as that window would show them.
    TabulkaPoharu pohary = VyhodnotitPoharyAStafety(zavod, RazeniPoharu::Oddil);
    const auto klubovneRadky = [&pohary] { return pohary.mid(1); };
    for (int c = 1; c < PodkladyExportu::PocetPoradi; ++c) {
        SeraditPoharyAStafety(pohary, static_cast<RazeniPoharu>(c));
        podklady.pohary[static_cast<std::size_t>(c)] = klubovneRadky();
    }
    SeraditPoharyAStafety(pohary, RazeniPoharu::Oddil);
    podklady.pohary[0] = klubovneRadky();

    podklady.priznak = VyhodnotitPriznakyOddilu(zavod);
    return podklady;
}
