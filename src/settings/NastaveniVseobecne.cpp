/*
 * Translates the general race information between its stored form and the form the window edits.
 * Display trims the texts and turns an unknown level into list position 0; storing copies the
 * texts back and keeps an unknown level unless the user changed it. Both directions walk the same
 * member-pointer list TextovaPole.
 */
#include "settings/NastaveniVseobecne.h"

namespace {

// Every text field of the block, in the order of the window.
constexpr QString InformaceOZavodu::*TextovaPole[] = {
    &InformaceOZavodu::ReditelZavodu,  &InformaceOZavodu::HlavniRozhodci,
    &InformaceOZavodu::StavitelTrati,  &InformaceOZavodu::PredsedaPoctarskeKomise,
    &InformaceOZavodu::DataZpracovali, &InformaceOZavodu::NazevZavodu,
    &InformaceOZavodu::Poradatel,      &InformaceOZavodu::MistoKonani,
    &InformaceOZavodu::Datum,
};

uint8_t zobrazenyStupen(uint8_t ulozeny) {
    // Example: with four levels, stored 3 shows as 3 and stored 7 shows as 0.
    return ulozeny < stupneZavodu().size() ? ulozeny : 0;
}

} // namespace

const QStringList& stupneZavodu() {
    static const QStringList stupne = {
        QStringLiteral("I - stupeň"),
        QStringLiteral("II - stupeň"),
        QStringLiteral("III - stupeň"),
        QStringLiteral("M - mistrovství"),
    };
    return stupne;
}

InformaceOZavodu zobrazitVseobecne(const InformaceOZavodu& ulozene) {
    InformaceOZavodu zobrazene = ulozene;
    for (QString InformaceOZavodu::*pole : TextovaPole)
        zobrazene.*pole = (ulozene.*pole).trimmed();
    zobrazene.StupenZavodu = zobrazenyStupen(ulozene.StupenZavodu);
    return zobrazene;
}

void ulozitVseobecne(InformaceOZavodu& ulozene, const InformaceOZavodu& formular) {
    for (QString InformaceOZavodu::*pole : TextovaPole)
        ulozene.*pole = formular.*pole;
    // The comparison is against the shown position, so a stored 7, shown as 0, survives a save
    // where the level was left at 0.
    if (formular.StupenZavodu != zobrazenyStupen(ulozene.StupenZavodu))
        ulozene.StupenZavodu = formular.StupenZavodu;
}
