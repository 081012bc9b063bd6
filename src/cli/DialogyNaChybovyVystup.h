#pragma once

#include "dialogs/Dialogy.h"

#include <QTextStream>

// The dialogs of trasomat-cli: every message goes to the error stream, a line
// to a message (after its title where the command asks for it), and every
// question is answered with OK at once; nothing is typed or chosen.
class DialogyNaChybovyVystup final : public Dialogy {
public:
    enum class Titulek { Vypsat, Vynechat };

    DialogyNaChybovyVystup(QTextStream& chyby, Titulek titulek)
        : m_chyby(chyby), m_titulek(titulek) {}

    Odpoved zprava(const QString& text, const QString& titulek, Ikona, Tlacitka) override {
        if (m_titulek == Titulek::Vypsat)
            m_chyby << titulek << ": ";
        m_chyby << text << '\n';
        return Odpoved::Ok;
    }
    QString vstup(const QString&, const QString&, const QString&, int) override { return {}; }
    QString otevritSoubor(const QString&, const QString&, const QString&) override { return {}; }
    QString ulozitSoubor(const QString&, const QString&, const QString&) override { return {}; }

private:
    QTextStream& m_chyby;
    Titulek m_titulek;
};
