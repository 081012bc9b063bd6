/*
 * Manages the race's clubs through one name box, a list that wraps into columns, and four command
 * buttons. Each button passes the box's text to m_oddily (or, for Smazat, just asks it to delete)
 * and then calls poPrikazu, which rebuilds the list from m_oddily and empties the box. Choosing a
 * row, by click or keyboard, copies the name m_oddily.vybrat returns into the box. The event
 * filter has two jobs: it drops key presses in the box that carry a refused character, and it
 * re-spaces the columns whenever the list's viewport changes size. A programmatic show reloads
 * everything from the race.
 */
#include "settings/ui/frmNastaveniOddilu.h"

#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/TlacitkaOkna.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringView>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The number of columns that fit across the list at its own width before it starts to scroll
// sideways.
constexpr int SloupcuSeznamu = 3;

// Keys the dialog itself handles, and keys that type nothing.
bool ovladaciKlavesa(const QKeyEvent& klavesa) {
    // Navigation and confirming keys reach the box unchecked, so that Enter, Escape, Tab and
    // Delete keep working whatever characters the clubs allow.
    switch (klavesa.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return true;
    default:
        // Keys that produce no text, such as arrows or modifiers, have nothing to check.
        return klavesa.text().isEmpty();
    }
}

// Three columns share the list's width; a name wider than its share widens
// every column, and the list scrolls sideways rather than cut the name.
void rozvrhnoutSloupce(QListWidget* seznam) {
    const QFontMetrics metrika = seznam->fontMetrics();
    // The room a name needs beyond its text: the focus frame's margin plus one pixel on each side,
    // plus one average character. With a margin of 2 and characters 7 wide, that is 2 * 3 + 7 =
    // 13.
    const int okraj =
        2 * (seznam->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, seznam) + 1) +
        metrika.averageCharWidth();
    int nejsirsi = 0;
    for (int i = 0; i < seznam->count(); ++i)
        nejsirsi = std::max(nejsirsi, metrika.horizontalAdvance(seznam->item(i)->text()));
    // With a 540-pixel viewport each column gets 180; if the widest name is 200 wide, columns
    // become 213 and fewer than three fit in view.
    const int sirka = std::max(seznam->viewport()->width() / SloupcuSeznamu, nejsirsi + okraj);
    seznam->setGridSize(QSize(sirka, metrika.height() + 2));
}

} // namespace

frmNastaveniOddilu::frmNastaveniOddilu(PracovniData& data, Dialogy& dialogy, QWidget* rodic)
    : QDialog(rodic), m_oddily(data, dialogy) {
    setObjectName(QStringLiteral("frmNastaveniOddilu"));
    setWindowTitle(QStringLiteral("Nastavení - Oddílů"));
    drzetNaObrazovce(*this);
    setModal(true);

    auto* popisek = new QLabel(QStringLiteral("Název oddílu"), this);
    m_txtOddil = new QLineEdit(this);
    m_txtOddil->setObjectName(QStringLiteral("txtOddil"));
    m_txtOddil->setMaxLength(MaxDelkaNazvuOddilu);
    // The dialog's eventFilter screens every key typed into the box against povolenZnakOddilu.
    m_txtOddil->installEventFilter(this);
    popisek->setBuddy(m_txtOddil);

    // Names run down one column into the next, three columns in view.
    m_lstOddily = new QListWidget(this);
    m_lstOddily->setObjectName(QStringLiteral("lstOddily"));
    m_lstOddily->setFlow(QListView::TopToBottom);
    m_lstOddily->setWrapping(true);
    m_lstOddily->setResizeMode(QListView::Adjust);
    m_lstOddily->setUniformItemSizes(true);
    m_lstOddily->setMinimumSize(540, 260);
    // The columns follow the list's own width, known only once it is laid out.
    m_lstOddily->viewport()->installEventFilter(this);

    QPushButton* pridat = pridatTlacitko("cmdPridat", QStringLiteral("&Přidat"));
    QPushButton* upravit = pridatTlacitko("cmdUpravit", QStringLiteral("&Upravit"));
    QPushButton* smazat = pridatTlacitko("cmdSmazat", QStringLiteral("&Smazat"));
    QPushButton* najit = pridatTlacitko("cmdNajit", QStringLiteral("&Najít"));
    QPushButton* zavrit = pridatTlacitko("cmdZavrit", QStringLiteral("&Zavřít"));

    connect(pridat, &QPushButton::clicked, this, [this] {
        m_oddily.pridat(m_txtOddil->text());
        // After adding or finding, focus returns to the box so the next name can be typed at once;
        // after editing or deleting it stays where it was.
        poPrikazu(true);
    });
    connect(upravit, &QPushButton::clicked, this, [this] {
        m_oddily.upravit(m_txtOddil->text());
        poPrikazu(false);
    });
    connect(smazat, &QPushButton::clicked, this, [this] {
        // Once set, the flag stays set. smazat() is written first so it runs on every click; the
        // other order would skip it once a club had been deleted.
        m_oddilSmazan = m_oddily.smazat() || m_oddilSmazan;
        poPrikazu(false);
    });
    connect(najit, &QPushButton::clicked, this, [this] {
        m_oddily.najit(m_txtOddil->text());
        poPrikazu(true);
    });
    // Closing stores nothing, because each command has already been passed to m_oddily.
    connect(zavrit, &QPushButton::clicked, this, &QDialog::accept);
    // A click, or moving through the list by keyboard, takes the item's name.
    connect(m_lstOddily, &QListWidget::currentRowChanged, this, &frmNastaveniOddilu::vybratPolozku);
    // Clicking the row that is already current changes no row and so emits no currentRowChanged;
    // this handler puts the name back in the box after a command has cleared it.
    connect(m_lstOddily, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* polozka) { vybratPolozku(m_lstOddily->row(polozka)); });

    auto* tlacitka = new QVBoxLayout;
    for (QPushButton* t : {pridat, upravit, smazat, najit})
        tlacitka->addWidget(t);
    tlacitka->addStretch();
    tlacitka->addWidget(zavrit);

    auto* mrizka = new QGridLayout(this);
    mrizka->addWidget(popisek, 0, 0);
    mrizka->addWidget(m_txtOddil, 1, 0);
    mrizka->addWidget(m_lstOddily, 2, 0);
    mrizka->addLayout(tlacitka, 1, 1, 2, 1);
    mrizka->setRowStretch(2, 1);

    // Enter adds the typed name, unless it presses a focused button.
    nastavitEnter(*this, pridat);
    zobrazitSeznam();
}

QPushButton* frmNastaveniOddilu::pridatTlacitko(const char* nazev, const QString& titulek) {
    auto* tlacitko = new QPushButton(titulek, this);
    tlacitko->setObjectName(QString::fromLatin1(nazev));
    return tlacitko;
}

void frmNastaveniOddilu::nacist() {
    m_oddily.nacist();
    zobrazitSeznam();
}

void frmNastaveniOddilu::showEvent(QShowEvent* udalost) {
    // Spontaneous show events come from the window system, for example when the window is
    // restored; only a show made by the program reloads the list and drops what was typed.
    if (!udalost->spontaneous())
        nacist();
    QDialog::showEvent(udalost);
}

void frmNastaveniOddilu::resizeEvent(QResizeEvent* udalost) {
    QDialog::resizeEvent(udalost);
    // Column widths depend on the list's width, so they are worked out again after the dialog
    // itself is resized.
    rozvrhnoutSloupce(m_lstOddily);
}

bool frmNastaveniOddilu::eventFilter(QObject* objekt, QEvent* udalost) {
    // The null check covers events that reach the filter before the list has been created in the
    // constructor.
    if (m_lstOddily && objekt == m_lstOddily->viewport() && udalost->type() == QEvent::Resize)
        rozvrhnoutSloupce(m_lstOddily);
    if (objekt == m_txtOddil && udalost->type() == QEvent::KeyPress) {
        const auto& klavesa = static_cast<const QKeyEvent&>(*udalost);
        // The typed text is checked as UCS-4, one code point at a time, so a character outside the
        // Basic Multilingual Plane is judged whole. A single refused character swallows the whole
        // key press.
        if (!ovladaciKlavesa(klavesa))
            for (char32_t znak : QStringView(klavesa.text()).toUcs4())
                if (!povolenZnakOddilu(znak))
                    return true;
    }
    return QDialog::eventFilter(objekt, udalost);
}

void frmNastaveniOddilu::zobrazitSeznam() {
    // Blocking signals keeps clear, addItems and setCurrentRow from firing currentRowChanged,
    // which would overwrite the box through vybratPolozku.
    const QSignalBlocker blokace(m_lstOddily);
    m_lstOddily->clear();
    m_lstOddily->addItems(m_oddily.polozky());
    rozvrhnoutSloupce(m_lstOddily);
    m_lstOddily->setCurrentRow(m_oddily.vybrana());
}

void frmNastaveniOddilu::vybratPolozku(int index) {
    // The text comes from m_oddily.vybrat for that row, not from the list item.
    m_txtOddil->setText(m_oddily.vybrat(index));
}

void frmNastaveniOddilu::poPrikazu(bool fokus) {
    zobrazitSeznam();
    if (fokus)
        m_txtOddil->setFocus();
    // The box is emptied last, after the rebuilt list has reselected its row without signals, so
    // every command leaves the box empty.
    m_txtOddil->clear();
}
