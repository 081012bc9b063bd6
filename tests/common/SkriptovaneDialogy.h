#pragma once

#include "dialogs/Dialogy.h"

#include <QList>
#include <QString>
#include <QStringList>

// Dialogs answered from a script: each call is recorded and takes the next
// queued answer of its kind. A call without a queued answer fails the test and
// answers as a cancel would.
class SkriptovaneDialogy final : public Dialogy {
public:
    enum class Druh { Zprava, Vstup, Otevrit, Ulozit };

    struct Volani {
        Druh druh;
        QString text; // message text, prompt, or the file dialog's title
        QString titulek;
        Ikona ikona = Ikona::Informace;
        Tlacitka tlacitka = Tlacitka::Ok;
        QString slozka;
        QString filtr;
        QString vychozi;
        int nejviceZnaku = 0;
    };

    void odpovedet(Odpoved odpoved) { m_odpovedi.append(odpoved); }
    void zadat(const QString& text) { m_vstupy.append(text); }
    void vybratSoubor(const QString& cesta) { m_soubory.append(cesta); }

    const QList<Volani>& volani() const { return m_volani; }
    // Texts of the messages shown, in order.
    QStringList zpravy() const;
    void vymazat() { m_volani.clear(); }
    // True when every queued answer has been used.
    bool vseSpotrebovano() const {
        return m_odpovedi.isEmpty() && m_vstupy.isEmpty() && m_soubory.isEmpty();
    }

    Odpoved zprava(const QString& text, const QString& titulek, Ikona ikona,
                   Tlacitka tlacitka) override;
    QString vstup(const QString& vyzva, const QString& titulek, const QString& vychozi,
                  int nejviceZnaku) override;
    QString otevritSoubor(const QString& titulek, const QString& slozka,
                          const QString& filtr) override;
    QString ulozitSoubor(const QString& titulek, const QString& slozka,
                         const QString& filtr) override;

private:
    QList<Volani> m_volani;
    QList<Odpoved> m_odpovedi;
    QStringList m_vstupy;
    QStringList m_soubory;
};
