/*
 * Shows the built-in guide, read from resources under qrc:/prirucka/, in a window split into a
 * contents list with a search box and a page browser. The constructor fills the list from the
 * links of index.html and wires list clicks, the back button and the search box. zobrazit is the
 * path that changes page, and vybratVObsahu keeps the list row in step with the shown page. Search
 * works in two ways: filtrovatObsah hides chapters whose accent-free, case-folded text (cached per
 * file in m_texty by textKapitoly) lacks the words, and hledat steps through matches with a
 * pattern that accepts accented letters.
 */
#include "dialogs/ui/frmNapoveda.h"

#include "dialogs/ui/OknoNaObrazovce.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>

namespace {

// The contents page is always the first list row. Each row stores its file name in Qt::UserRole.
constexpr auto Obsah = "index.html";

// Keeps the last path segment: "qrc:/prirucka/tisk.html#nahled" gives "tisk.html", without folders
// or anchor. List rows are compared with the shown page in this form.
QString souborAdresy(const QUrl& adresa) {
    return adresa.path().section(QLatin1Char('/'), -1);
}

// A letter without its accent and case ("Ř" to "r"); other characters stay.
QChar zakladZnaku(QChar znak) {
    // ASCII has nothing to decompose, and a lone surrogate half cannot be normalized by itself, so
    // both are only case folded. Any other character is decomposed: "Ř" becomes "R" plus a
    // combining mark, and folding the first unit gives "r".
    if (znak.unicode() < 0x80 || znak.isSurrogate())
        return znak.toCaseFolded();
    return QString(znak).normalized(QString::NormalizationForm_D).at(0).toCaseFolded();
}

// The text as search compares it: "výsledky", "VYSLEDKY" and "vysledky" read alike.
QString bezDiakritiky(const QString& text) {
    // Each character maps to exactly one character, so the result has the input's length and is
    // filled in place.
    QString vysledek(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        vysledek[i] = zakladZnaku(text.at(i));
    return vysledek;
}

// A pattern finding the words in a page whatever their accents and case: each
// letter also matches its accented forms.
QRegularExpression vzorHledani(const QString& slova) {
    // The table is built once. Each code point from 0xC0 to 0x17F whose base letter differs from
    // its own folded form is appended under that base, so "á" and "Á" both land in the string
    // stored for "a".
    static const QHash<QChar, QString> tvary = [] {
        QHash<QChar, QString> t;
        for (char16_t kod = 0xC0; kod <= 0x17F; ++kod) {
            const QChar znak(kod);
            const QChar zaklad = zakladZnaku(znak);
            if (zaklad != znak.toCaseFolded())
                t[zaklad] += znak;
        }
        return t;
    }();
    QString vzor;
    // The words are reduced to base letters first, so typing "ř" or "r" gives the same pattern. A
    // letter with forms becomes a bracket class of the letter and its forms. A character without
    // forms, such as a space or ".", is escaped and matches only itself.
    for (const QChar znak : bezDiakritiky(slova)) {
        const QString varianty = tvary.value(znak);
        vzor += varianty.isEmpty() ? QRegularExpression::escape(QString(znak))
                                   : QStringLiteral("[%1%2]").arg(znak, varianty);
    }
    return QRegularExpression(vzor, QRegularExpression::CaseInsensitiveOption);
}

// The page of the guide; a picture wider than the page is scaled down smoothly
// rather than squeezed by the text layout, which would leave its text unreadable.
class StrankaPrirucky final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // Images are decoded here so a too-wide one can be scaled. Anything that is not an image, and
    // image data that fails to decode, is returned as loaded.
    QVariant loadResource(int typ, const QUrl& adresa) override {
        QVariant zdroj = QTextBrowser::loadResource(typ, adresa);
        if (typ != QTextDocument::ImageResource)
            return zdroj;
        QImage obrazek;
        if (!obrazek.loadFromData(zdroj.toByteArray()))
            return zdroj;
        // Only a shown page knows its width; the room of a vertical scroll bar
        // is kept, as the long pages get one once laid out.
        const int sirka = contentsRect().width() -
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) -
                          2 * static_cast<int>(document()->documentMargin());
        // For example, a contents width of 800 px, a 17 px scroll bar and a 4 px margin leave 775
        // px, so a 1200 px picture is scaled to 775 px wide with its aspect kept. A hidden page,
        // or a width of zero or less, leaves the picture at full size.
        if (isVisible() && sirka > 0 && obrazek.width() > sirka)
            obrazek = obrazek.scaledToWidth(sirka, Qt::SmoothTransformation);
        return obrazek;
    }
};

} // namespace

QString frmNapoveda::koren() {
    return QStringLiteral("qrc:/prirucka/");
}

frmNapoveda::frmNapoveda(QWidget* rodic) : QDialog(rodic) {
    setObjectName(QStringLiteral("frmNapoveda"));
    setWindowTitle(QStringLiteral("Nápověda – Trasomat"));
    drzetNaObrazovce(*this);
    // With Qt::Window instead of a dialog frame, the guide also gets minimize and maximize
    // buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);

    m_txtHledat = new QLineEdit(this);
    m_txtHledat->setObjectName(QStringLiteral("txtHledat"));
    m_txtHledat->setPlaceholderText(QStringLiteral("Hledat (Enter: další výskyt)"));
    m_txtHledat->setClearButtonEnabled(true);
    m_lblHledani = new QLabel(this);
    m_lblHledani->setObjectName(QStringLiteral("lblHledani"));
    m_lstObsah = new QListWidget(this);
    m_lstObsah->setObjectName(QStringLiteral("lstObsah"));

    auto* cmdZpet = new QPushButton(QStringLiteral("< Zpět"), this);
    cmdZpet->setObjectName(QStringLiteral("cmdZpet"));
    auto* cmdObsah = new QPushButton(QStringLiteral("Obsah"), this);
    cmdObsah->setObjectName(QStringLiteral("cmdObsah"));
    // With auto-default off, neither button becomes the dialog's default. Enter typed in the
    // search box then runs hledat rather than pressing Zpět or Obsah.
    for (QPushButton* t : {cmdZpet, cmdObsah})
        t->setAutoDefault(false);

    m_txtPrirucka = new StrankaPrirucky(this);
    m_txtPrirucka->setObjectName(QStringLiteral("txtPrirucka"));
    // Links outside the guide open in the system's browser. Relative page and image names resolve
    // against :/prirucka.
    m_txtPrirucka->setOpenExternalLinks(true);
    m_txtPrirucka->setSearchPaths({QStringLiteral(":/prirucka")});

    auto* vlevo = new QWidget(this);
    auto* sloupec = new QVBoxLayout(vlevo);
    sloupec->setContentsMargins(0, 0, 0, 0);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(cmdZpet);
    tlacitka->addWidget(cmdObsah);
    sloupec->addLayout(tlacitka);
    sloupec->addWidget(m_txtHledat);
    sloupec->addWidget(m_lblHledani);
    sloupec->addWidget(m_lstObsah, 1);

    auto* delic = new QSplitter(this);
    delic->addWidget(vlevo);
    delic->addWidget(m_txtPrirucka);
    delic->setStretchFactor(1, 1);
    auto* okno = new QVBoxLayout(this);
    okno->addWidget(delic);

    naplnitObsah();
    // A row opens its file on activation (Enter or double-click, depending on the platform) and
    // also on a single click.
    connect(m_lstObsah, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* polozka) { zobrazit(polozka->data(Qt::UserRole).toString()); });
    connect(m_lstObsah, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* polozka) { zobrazit(polozka->data(Qt::UserRole).toString()); });
    // Following a link inside a page also moves the list selection.
    connect(m_txtPrirucka, &QTextBrowser::sourceChanged, this, &frmNapoveda::vybratVObsahu);
    connect(cmdZpet, &QPushButton::clicked, m_txtPrirucka, &QTextBrowser::backward);
    connect(m_txtPrirucka, &QTextBrowser::backwardAvailable, cmdZpet, &QPushButton::setEnabled);
    // The button starts disabled because no page has been left yet; backwardAvailable enables it
    // once there is history.
    cmdZpet->setEnabled(false);
    connect(cmdObsah, &QPushButton::clicked, this, [this] { zobrazit({}); });
    connect(m_txtHledat, &QLineEdit::textChanged, this, &frmNapoveda::filtrovatObsah);
    connect(m_txtHledat, &QLineEdit::returnPressed, this, &frmNapoveda::hledat);

    if (const QScreen* obrazovka = QGuiApplication::primaryScreen()) {
        const QRect plocha = obrazovka->availableGeometry();
        // For example, an available area of 1920×1040 gives min(1000, 1728) × 832, that is 1000 ×
        // 832. With no primary screen, the default size stays.
        resize(std::min(1000, plocha.width() * 9 / 10), plocha.height() * 4 / 5);
    }
    delic->setSizes({250, 750});
}

void frmNapoveda::naplnitObsah() {
    // The contents page lists the chapters in order; the list copies it.
    static const QRegularExpression odkaz(
        QStringLiteral(R"re(<li><a href="([^"#]+)">([^<]+)</a>)re"));
    // The contents row exists even if index.html cannot be read; it is then the only row.
    auto* prvni = new QListWidgetItem(QStringLiteral("Obsah"), m_lstObsah);
    prvni->setData(Qt::UserRole, QString::fromLatin1(Obsah));
    QFile soubor(QStringLiteral(":/prirucka/") + QString::fromLatin1(Obsah));
    if (!soubor.open(QIODevice::ReadOnly))
        return;
    const QString html = QString::fromUtf8(soubor.readAll());
    // Each "<li><a href=...>" gives one row, in page order, with the link text as label and the
    // href as stored file. A link with an anchor never matches, because the file capture stops
    // before "#" and then needs the closing quote.
    for (auto shoda = odkaz.globalMatch(html); shoda.hasNext();) {
        const auto s = shoda.next();
        auto* p = new QListWidgetItem(s.captured(2), m_lstObsah);
        p->setData(Qt::UserRole, s.captured(1));
    }
}

void frmNapoveda::zobrazit(const QString& kapitola) {
    const QString cil = kapitola.isEmpty() ? QString::fromLatin1(Obsah) : kapitola;
    // A chapter with an anchor ("tisk.html#nahled") is appended to koren() as it stands.
    m_txtPrirucka->setSource(QUrl(koren() + cil));
    // setSource() does not scroll to the anchor of a page already shown.
    const QString kotva = QUrl(cil).fragment();
    if (!kotva.isEmpty())
        m_txtPrirucka->scrollToAnchor(kotva);
    // Rows are matched by file name only, so "tisk.html#nahled" selects the "tisk.html" row.
    vybratVObsahu(m_txtPrirucka->source());
}

QString frmNapoveda::zobrazenaKapitola() const {
    const QUrl adresa = m_txtPrirucka->source();
    const QString soubor = souborAdresy(adresa);
    // Returns the form zobrazit takes, e.g. "tisk.html#nahled", or only "tisk.html" when there is
    // no anchor.
    return adresa.hasFragment() ? soubor + QLatin1Char('#') + adresa.fragment() : soubor;
}

void frmNapoveda::vybratVObsahu(const QUrl& adresa) {
    const QString soubor = souborAdresy(adresa);
    // The first row holding that file is selected. If no row has it, the selection stays as it
    // was.
    for (int i = 0; i < m_lstObsah->count(); ++i) {
        if (m_lstObsah->item(i)->data(Qt::UserRole).toString() == soubor) {
            m_lstObsah->setCurrentRow(i);
            return;
        }
    }
}

QString frmNapoveda::textKapitoly(const QString& soubor) {
    // Each file is read and flattened once; later filtering and searching reuse the cached text.
    auto it = m_texty.constFind(soubor);
    if (it != m_texty.cend())
        return *it;
    QFile f(QStringLiteral(":/prirucka/") + soubor);
    QString text;
    // A file that cannot be opened is cached as empty text, so it never matches and is not read
    // again.
    if (f.open(QIODevice::ReadOnly)) {
        QTextDocument dokument;
        // Parsing as HTML means tags and entities take no part in the comparison; only the visible
        // text is kept.
        dokument.setHtml(QString::fromUtf8(f.readAll()));
        text = bezDiakritiky(dokument.toPlainText());
    }
    m_texty.insert(soubor, text);
    return text;
}

// Only the chapters that hold the words stay in the contents.
void frmNapoveda::filtrovatObsah() {
    const QString slova = m_txtHledat->text().trimmed();
    int nalezeno = 0;
    for (int i = 0; i < m_lstObsah->count(); ++i) {
        QListWidgetItem* p = m_lstObsah->item(i);
        const bool obsahuje =
            slova.isEmpty() ||
            textKapitoly(p->data(Qt::UserRole).toString()).contains(bezDiakritiky(slova));
        p->setHidden(!obsahuje);
        nalezeno += obsahuje ? 1 : 0;
    }
    if (slova.isEmpty())
        m_lblHledani->clear();
    else if (nalezeno == 0)
        m_lblHledani->setText(QStringLiteral("Nenalezeno."));
    else
        m_lblHledani->setText(QStringLiteral("Nalezeno v kapitolách: %1").arg(nalezeno));
}

// The next place of the words after the cursor; past the end of a chapter, the
// first place in the next chapter that holds them (round the guide).
void frmNapoveda::hledat() {
    const QString slova = m_txtHledat->text().trimmed();
    if (slova.isEmpty())
        return;
    const QRegularExpression vzor = vzorHledani(slova);
    // find starts at the current cursor and selects the match, so each Enter moves on through the
    // chapter.
    if (m_txtPrirucka->find(vzor))
        return;
    const QString zde = souborAdresy(m_txtPrirucka->source());
    int od = 0;
    // If several rows hold the shown file, the last one counts. If none does, the search continues
    // after the first row.
    for (int i = 0; i < m_lstObsah->count(); ++i)
        if (m_lstObsah->item(i)->data(Qt::UserRole).toString() == zde)
            od = i;
    const int pocet = m_lstObsah->count();
    // The loop walks the other rows and wraps, ending with the current chapter: with 5 rows and od
    // = 3 it checks rows 4, 0, 1, 2, 3. That last step searches the current chapter again from its
    // top. If no chapter holds the words, nothing changes.
    for (int krok = 1; krok <= pocet; ++krok) {
        const QString soubor = m_lstObsah->item((od + krok) % pocet)->data(Qt::UserRole).toString();
        if (!textKapitoly(soubor).contains(bezDiakritiky(slova)))
            continue;
        zobrazit(soubor);
        // The cursor goes to the top so the new page's first match is the one selected.
        m_txtPrirucka->moveCursor(QTextCursor::Start);
        m_txtPrirucka->find(vzor);
        return;
    }
}
