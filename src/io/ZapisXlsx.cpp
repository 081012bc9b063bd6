/*
 * Writes the workbook's sheets to an xlsx file with libxlsxwriter. zapsatXlsx creates the workbook
 * in a temporary directory and sets its title and author. For each sheet, in order, it picks a
 * name with nazevListu that no earlier sheet has, and Zapis::zapsatList writes the bold header,
 * the cells by their kind, column widths and print setup. Closing the workbook writes the file;
 * its bytes are then read back and put at the target path through QSaveFile in ulozitBajty. The
 * bold, time and points formats are made once per workbook and shared by all sheets; any failure
 * returns its reason as text.
 */
#include "io/ZapisXlsx.h"

#include "io/SesitVysledku.h"
#include "model/Cas.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <xlsxwriter.h>

namespace {

// The limit is counted in QString units, as nazevListu cuts with left().
constexpr int MaxDelkaNazvuListu = 31;
// Columns wider than this would hide the next ones; their text still shows in the cell.
constexpr int MaxSirkaSloupce = 50;

// Compared without regard to case, so "Muži" and "MUŽI" clash.
bool jeObsazeny(const QString& nazev, const QStringList& pouzite) {
    // Excel keeps this name for itself.
    if (nazev.compare(QLatin1String("History"), Qt::CaseInsensitive) == 0)
        return true;
    return std::any_of(pouzite.begin(), pouzite.end(), [&](const QString& p) {
        return p.compare(nazev, Qt::CaseInsensitive) == 0;
    });
}

// The width a cell's text takes, in characters.
qsizetype delkaTextu(const BunkaListu& b) {
    // Widths follow the text as shown: numbers without decimals, times through casNaText, points
    // with one decimal; 87.3 points gives "87.3", four characters.
    switch (b.druh) {
    case BunkaListu::Druh::Prazdna:
        return 0;
    case BunkaListu::Druh::Text:
        return b.text.size();
    case BunkaListu::Druh::Cislo:
        return QString::number(b.hodnota, 'f', 0).size();
    case BunkaListu::Druh::Cas:
        // `hodnota` holds whole seconds; the cast drops any fraction.
        return casNaText(sekundyNaCas(static_cast<long long>(b.hodnota))).size();
    case BunkaListu::Druh::Body:
        return QString::number(b.hodnota, 'f', 1).size();
    }
    // Reached only for a value outside the enum.
    return 0;
}

// Lets every early return in zapsatXlsx still close and free the workbook.
struct ZavritSesit {
    void operator()(lxw_workbook* sesit) const { workbook_close(sesit); }
};

class Zapis {
public:
    // The formats belong to the workbook; made once, they serve every sheet and cell.
    explicit Zapis(lxw_workbook* sesit) : m_sesit(sesit) {
        m_tucne = workbook_add_format(sesit);
        format_set_bold(m_tucne);
        m_cas = workbook_add_format(sesit);
        format_set_num_format(m_cas, "h:mm:ss");
        m_body = workbook_add_format(sesit);
        format_set_num_format(m_body, "0.0");
    }

    QString zapsatList(const ListSesitu& list, const QString& nazev) {
        // A null sheet ends the write with a reason; the name has already passed nazevListu.
        lxw_worksheet* l = workbook_add_worksheet(m_sesit, nazev.toUtf8().constData());
        if (!l)
            return QStringLiteral("List %1 nelze vytvořit.").arg(nazev);
        QList<double> sirky;
        // Keeps, per column, the widest text seen across the header and all rows, growing the list
        // as columns appear.
        const auto rozsirit = [&sirky](qsizetype sloupec, double sirka) {
            while (sirky.size() <= sloupec)
                sirky.append(0);
            sirky[sloupec] = std::max(sirky[sloupec], sirka);
        };
        for (qsizetype s = 0; s < list.zahlavi.size(); ++s) {
            worksheet_write_string(l, 0, static_cast<lxw_col_t>(s),
                                   list.zahlavi[s].toUtf8().constData(), m_tucne);
            // Bold letters are a little wider.
            rozsirit(s, static_cast<double>(list.zahlavi[s].size()) * 1.1);
        }
        for (qsizetype r = 0; r < list.radky.size(); ++r) {
            // Row 0 is the header, so data starts at row 1.
            const auto radek = static_cast<lxw_row_t>(r + 1);
            for (qsizetype s = 0; s < list.radky[r].size(); ++s) {
                const BunkaListu& b = list.radky[r][s];
                zapsatBunku(l, radek, static_cast<lxw_col_t>(s), b);
                rozsirit(s, static_cast<double>(delkaTextu(b)));
            }
        }
        // Width is the longest text plus 2, capped at 50: a header "Body" (4 × 1.1 = 4.4) over
        // "87.3" (4) gives 6.4.
        for (qsizetype s = 0; s < sirky.size(); ++s)
            worksheet_set_column(l, static_cast<lxw_col_t>(s), static_cast<lxw_col_t>(s),
                                 std::min<double>(sirky[s] + 2, MaxSirkaSloupce), nullptr);
        // Freezes the header row only.
        worksheet_freeze_panes(l, 1, 0);
        // Printed, a sheet fits the width of landscape A4 and repeats its header.
        worksheet_set_paper(l, 9);
        worksheet_set_landscape(l);
        // One page wide; 0 leaves the page count in height free.
        worksheet_fit_to_pages(l, 1, 0);
        // Repeats row 0, the header, on every printed page.
        worksheet_repeat_rows(l, 0, 0);
        return {};
    }

private:
    void zapsatBunku(lxw_worksheet* l, lxw_row_t radek, lxw_col_t sloupec, const BunkaListu& b) {
        switch (b.druh) {
        // An empty cell writes nothing and stays blank.
        case BunkaListu::Druh::Prazdna:
            break;
        case BunkaListu::Druh::Text:
            // A string cell: a text beginning with "=" is shown, never run.
            worksheet_write_string(l, radek, sloupec, b.text.toUtf8().constData(), nullptr);
            break;
        case BunkaListu::Druh::Cislo:
            worksheet_write_number(l, radek, sloupec, b.hodnota, nullptr);
            break;
        case BunkaListu::Druh::Cas:
            // The time format counts days, so seconds are divided by 86400: 3725 s gives about
            // 0.0431, shown as "1:02:05".
            worksheet_write_number(l, radek, sloupec, b.hodnota / 86400.0, m_cas);
            break;
        case BunkaListu::Druh::Body:
            worksheet_write_number(l, radek, sloupec, b.hodnota, m_body);
            break;
        }
    }

    lxw_workbook* m_sesit;
    lxw_format* m_tucne;
    lxw_format* m_cas;
    lxw_format* m_body;
};

// QSaveFile replaces the target only on commit; a short write cancels, leaving any previous file
// as it was.
QString ulozitBajty(const QByteArray& bajty, const QString& cesta) {
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly))
        return soubor.errorString();
    if (soubor.write(bajty) != bajty.size()) {
        const QString chyba = soubor.errorString();
        soubor.cancelWriting();
        return chyba;
    }
    if (!soubor.commit())
        return soubor.errorString();
    return {};
}

} // namespace

// Leading apostrophes go before the cut and trailing ones after it, so the cut cannot leave one at
// the end; "Kat: A/B" becomes "Kat- A-B".
QString nazevListu(const QString& navrh, const QStringList& pouzite) {
    static const QString Zakazane = QStringLiteral("[]:*?/\\");
    QString nazev;
    for (const QChar z : navrh.trimmed())
        nazev +=
            Zakazane.contains(z) || z.category() == QChar::Other_Control ? QLatin1Char('-') : z;
    while (nazev.startsWith(QLatin1Char('\'')))
        nazev.remove(0, 1);
    nazev = nazev.left(MaxDelkaNazvuListu);
    while (nazev.endsWith(QLatin1Char('\'')))
        nazev.chop(1);
    nazev = nazev.trimmed();
    if (nazev.isEmpty())
        nazev = QStringLiteral("List");
    if (!jeObsazeny(nazev, pouzite))
        return nazev;
    // Each n gives a new suffix and `pouzite` is finite, so the loop ends; with " (2)", a
    // 31-character name keeps 27 characters.
    for (int n = 2;; ++n) {
        const QString pripona = QStringLiteral(" (%1)").arg(n);
        const QString kandidat =
            nazev.left(MaxDelkaNazvuListu - pripona.size()).trimmed() + pripona;
        if (!jeObsazeny(kandidat, pouzite))
            return kandidat;
    }
}

QString zapsatXlsx(const QList<ListSesitu>& listy, const QString& titulek, const QString& cesta) {
    // libxlsxwriter writes to a file name of its own; the finished file is then
    // put in place as every export puts its file.
    QTemporaryDir docasna;
    // The directory and its file are removed when `docasna` goes out of scope, on every return.
    if (!docasna.isValid())
        return docasna.errorString();
    const QString docasnySoubor = docasna.filePath(QStringLiteral("sesit.xlsx"));
    {
        std::unique_ptr<lxw_workbook, ZavritSesit> sesit(
            workbook_new(QFile::encodeName(docasnySoubor).constData()));
        if (!sesit)
            return QStringLiteral("Sešit nelze vytvořit.");
        // The byte arrays stay alive for the whole block, which ends only after the workbook is
        // closed.
        QByteArray titulekUtf8 = titulek.toUtf8();
        QByteArray autor = QByteArrayLiteral("Trasomat");
        lxw_doc_properties vlastnosti{};
        vlastnosti.title = titulekUtf8.data();
        vlastnosti.author = autor.data();
        workbook_set_properties(sesit.get(), &vlastnosti);

        Zapis zapis(sesit.get());
        QStringList pouzite;
        // Each chosen name is added, so a later sheet with the same name in any case gets a
        // suffix.
        for (const ListSesitu& list : listy) {
            const QString nazev = nazevListu(list.nazev, pouzite);
            pouzite.append(nazev);
            if (const QString chyba = zapis.zapsatList(list, nazev); !chyba.isEmpty())
                return chyba;
        }
        // Released first so the deleter does not close it again; the close is where the file is
        // written, and its error is reported here.
        const lxw_error chyba = workbook_close(sesit.release());
        if (chyba != LXW_NO_ERROR)
            return QString::fromUtf8(lxw_strerror(chyba));
    }
    QFile soubor(docasnySoubor);
    // The workbook is closed by now, so the file is complete.
    if (!soubor.open(QIODevice::ReadOnly))
        return soubor.errorString();
    return ulozitBajty(soubor.readAll(), cesta);
}
