#pragma once

#include <QByteArray>

class PracovniData;

// The race as a save would write it: the records brought up to date from the
// working tables, as the race file's bytes. Taken from a copy, so that nothing
// shown or held changes (the records keep their ranked order, the results table
// its view).
QByteArray stavZavodu(const PracovniData& data);

// Puts such a state back: the records from the bytes (the path stays), the start
// list in record order (which is the order it had when the state was taken), the
// control headers and the complete results view. Saving afterwards writes the
// same bytes again.
void obnovitStavZavodu(PracovniData& data, const QByteArray& stav);
