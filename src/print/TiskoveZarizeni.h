#pragma once

#include <QString>

// The font of the next text: a face name, a size in points and four styles.
struct Pismo {
    QString nazev = QStringLiteral("Arial");
    int velikost = 10;
    bool tucne = false;
    bool kurziva = false;
    bool podtrzene = false;
    bool preskrtnute = false;

    bool operator==(const Pismo&) const = default;
};

// The page printer every printed list draws on. Positions are in the units of
// the page's scale (about 0.1 mm on A4), with the origin at the top-left corner
// of the printable area and y growing downwards. No page is ever added to a
// document: each page is set up, drawn and sent by konecDokumentu() on its own.
class TiskoveZarizeni {
public:
    enum class Orientace { NaVysku = 1, NaSirku = 2 };
    static constexpr int PapirA4 = 9;

    virtual ~TiskoveZarizeni() = default;

    // Starts a page: paper, orientation and how many units high and wide the
    // printable area is.
    virtual void nastavStranku(int papir, Orientace orientace, int vyska, int sirka) = 0;

    // The font stays as last set, style by style.
    void nastavPismo(const QString& nazev) { m_pismo.nazev = nazev; }
    void nastavVelikost(int body) { m_pismo.velikost = body; }
    void nastavTucne(bool zapnuto) { m_pismo.tucne = zapnuto; }
    void nastavKurzivu(bool zapnuto) { m_pismo.kurziva = zapnuto; }
    void nastavPodtrzeni(bool zapnuto) { m_pismo.podtrzene = zapnuto; }
    void nastavPreskrtnuti(bool zapnuto) { m_pismo.preskrtnute = zapnuto; }
    void nastavPismo(const Pismo& pismo) { m_pismo = pismo; }
    const Pismo& pismo() const { return m_pismo; }

    void nastavPozici(int x, int y) {
        m_x = x;
        m_y = y;
    }
    int x() const { return m_x; }
    int y() const { return m_y; }

    // Draws the text with its top-left corner at the print position.
    void tisk(const QString& text) { kreslitText(m_x, m_y, m_pismo, text); }
    // The position and the text at once, as every layout places its texts.
    void tisk(int x, int y, const QString& text) {
        nastavPozici(x, y);
        tisk(text);
    }

    // A thin black line.
    virtual void cara(int x1, int y1, int x2, int y2) = 0;

    // Width of the text in the current font, in units.
    int sirkaTextu(const QString& text) const { return zmeritText(m_pismo, text); }

    // Sends what was drawn since the page was set up as one document.
    virtual void konecDokumentu() = 0;

    // The title of what is printed: a PDF carries it as its title, a printer's
    // queue shows it as the job's name. Each print command sets it before its
    // first page.
    void nastavTitulek(const QString& titulek) { m_titulek = titulek; }
    const QString& titulek() const { return m_titulek; }

    // True when each document becomes a job in a printer's queue, which a long
    // batch of them must wait for; false when the documents go into a file or
    // a record.
    virtual bool posilaUlohyTiskarne() const { return false; }

protected:
    virtual void kreslitText(int x, int y, const Pismo& pismo, const QString& text) = 0;
    virtual int zmeritText(const Pismo& pismo, const QString& text) const = 0;

private:
    Pismo m_pismo;
    QString m_titulek;
    int m_x = 0;
    int m_y = 0;
};
