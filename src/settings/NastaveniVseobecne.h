#pragma once

#include "model/Zavod.h"

#include <QStringList>

// Each text of the general information is typed with at most this many characters.
inline constexpr int MaxDelkaTextuVseobecne = 50;

// The race levels in list order; the position in the list is the stored level.
const QStringList& stupneZavodu();

// What the general-information window shows: every text trimmed, and as the
// level its position in the level list. A level the list does not know shows
// as the first one.
InformaceOZavodu zobrazitVseobecne(const InformaceOZavodu& ulozene);

// Stores what the window holds (`formular`, its level a list position): the
// texts as typed and the chosen level. A stored level the list does not know
// is kept unless the user chose another position than the one shown.
void ulozitVseobecne(InformaceOZavodu& ulozene, const InformaceOZavodu& formular);
