/*
 * Each call is appended to the record before it is answered from the queue of its kind. An empty
 * queue fails the test and gives an empty or cancelling answer.
 */
#include "common/SkriptovaneDialogy.h"

#include <gtest/gtest.h>

QStringList SkriptovaneDialogy::zpravy() const {
    QStringList texty;
    for (const Volani& v : m_volani)
        if (v.druh == Druh::Zprava)
            texty.append(v.text);
    return texty;
}

Dialogy::Odpoved SkriptovaneDialogy::zprava(const QString& text, const QString& titulek,
                                            Ikona ikona, Tlacitka tlacitka) {
    m_volani.append({Druh::Zprava, text, titulek, ikona, tlacitka, {}, {}, {}});
    // A message with only an OK button takes nothing from the queue of answers.
    if (tlacitka == Tlacitka::Ok)
        return Odpoved::Ok;
    if (m_odpovedi.isEmpty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        // Without a scripted answer, a yes/no question answers Ne and any other question answers
        // Storno.
        return tlacitka == Tlacitka::AnoNe ? Odpoved::Ne : Odpoved::Storno;
    }
    return m_odpovedi.takeFirst();
}

QString SkriptovaneDialogy::vstup(const QString& vyzva, const QString& titulek,
                                  const QString& vychozi, int nejviceZnaku) {
    m_volani.append({Druh::Vstup, vyzva, titulek, {}, {}, {}, {}, vychozi, nejviceZnaku});
    if (m_vstupy.isEmpty()) {
        ADD_FAILURE() << "unexpected input box: " << vyzva.toStdString();
        return {};
    }
    return m_vstupy.takeFirst();
}

QString SkriptovaneDialogy::otevritSoubor(const QString& titulek, const QString& slozka,
                                          const QString& filtr) {
    // The title fills both text and titulek. Open and save dialogs share one queue of paths, so
    // paths are consumed in call order across both kinds.
    m_volani.append({Druh::Otevrit, titulek, titulek, {}, {}, slozka, filtr, {}});
    if (m_soubory.isEmpty()) {
        ADD_FAILURE() << "unexpected open dialog";
        return {};
    }
    return m_soubory.takeFirst();
}

QString SkriptovaneDialogy::ulozitSoubor(const QString& titulek, const QString& slozka,
                                         const QString& filtr) {
    m_volani.append({Druh::Ulozit, titulek, titulek, {}, {}, slozka, filtr, {}});
    if (m_soubory.isEmpty()) {
        ADD_FAILURE() << "unexpected save dialog";
        return {};
    }
    return m_soubory.takeFirst();
}
