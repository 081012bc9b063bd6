/*
 * Edits the race's general information: the officials, name, organiser, venue, level and date. The
 * tables of TextovyOvladac pair each text box's object name and label with the member of
 * InformaceOZavodu it edits. The constructor creates the boxes in table order: officials, then the
 * information before the level, then the date. poleTextu lists the members in that same order, so
 * m_texty[i] and pole[i] always belong together in nacist and ulozit. The level is a combo box
 * filled from stupneZavodu, and its index is the stored value.
 */
#include "settings/ui/frmNastaveniVseobecne.h"

#include "dialogs/ui/OknoNaObrazovce.h"
#include "dialogs/ui/TlacitkaOkna.h"
#include "settings/NastaveniVseobecne.h"
#include "tables/PracovniData.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// One text box: its object name, its label, and a pointer to the InformaceOZavodu member it shows
// and stores.
struct TextovyOvladac {
    const char* nazev;
    QString popisek;
    QString InformaceOZavodu::*pole;
};

const TextovyOvladac Funkcionari[] = {
    {"txtReditelZavodu", QStringLiteral("Ředitel závodu:"), &InformaceOZavodu::ReditelZavodu},
    {"txtHlavniRozhodci", QStringLiteral("Hlavní rozhodčí:"), &InformaceOZavodu::HlavniRozhodci},
    {"txtStavitelTrati", QStringLiteral("Stavitel tratí:"), &InformaceOZavodu::StavitelTrati},
    {"txtPredsedaPoctarskeKomise", QStringLiteral("Předseda počtářské komise:"),
     &InformaceOZavodu::PredsedaPoctarskeKomise},
    {"txtDataZpracovali", QStringLiteral("Data do programu vložili:"),
     &InformaceOZavodu::DataZpracovali},
};

// The race information; the level list stands between the venue and the date.
const TextovyOvladac InformacePredStupnem[] = {
    {"txtNazevZavodu", QStringLiteral("Název závodu:"), &InformaceOZavodu::NazevZavodu},
    {"txtPoradatel", QStringLiteral("Pořadatel:"), &InformaceOZavodu::Poradatel},
    {"txtMistoKonani", QStringLiteral("Místo konání:"), &InformaceOZavodu::MistoKonani},
};
// The date stands apart because the level combo box is inserted between the venue and it.
const TextovyOvladac Datum = {"txtDatum", QStringLiteral("Datum:"), &InformaceOZavodu::Datum};

// The field each text box of the window edits, in the order the boxes are created.
QList<QString InformaceOZavodu::*> poleTextu() {
    // The order here must match the order of pridatText calls in the constructor. A box added in
    // one place but not the other would shift every pairing after it.
    QList<QString InformaceOZavodu::*> pole;
    for (const auto& o : Funkcionari)
        pole.append(o.pole);
    for (const auto& o : InformacePredStupnem)
        pole.append(o.pole);
    pole.append(Datum.pole);
    return pole;
}

} // namespace

frmNastaveniVseobecne::frmNastaveniVseobecne(PracovniData& data, Dialogy& /*dialogy*/,
                                             QWidget* rodic)
    : QDialog(rodic), m_data(data) {
    setObjectName(QStringLiteral("frmNastaveniVseobecne"));
    setWindowTitle(QStringLiteral("Nastavení - Všeobecné"));
    drzetNaObrazovce(*this);
    setModal(true);

    // Each created box is appended to m_texty, which fixes the order poleTextu has to follow.
    auto pridatText = [this](QFormLayout* formular, const TextovyOvladac& o) {
        auto* text = new QLineEdit(this);
        text->setObjectName(QString::fromLatin1(o.nazev));
        text->setMaxLength(MaxDelkaTextuVseobecne);
        formular->addRow(o.popisek, text);
        m_texty.append(text);
    };

    auto* funkcionari = new QGroupBox(QStringLiteral("Funkcionáři závodu"), this);
    funkcionari->setObjectName(QStringLiteral("fraFunkcionari"));
    auto* formularFunkcionaru = new QFormLayout(funkcionari);
    for (const auto& o : Funkcionari)
        pridatText(formularFunkcionaru, o);

    auto* informace = new QGroupBox(QStringLiteral("Informace o závodu"), this);
    informace->setObjectName(QStringLiteral("fraInformace"));
    auto* formularInformaci = new QFormLayout(informace);
    for (const auto& o : InformacePredStupnem)
        pridatText(formularInformaci, o);
    // The combo box is not in m_texty; nacist and ulozit handle it on its own.
    m_stupen = new QComboBox(this);
    m_stupen->setObjectName(QStringLiteral("cboStupenZavodu"));
    formularInformaci->addRow(QStringLiteral("Stupeň závodu:"), m_stupen);
    pridatText(formularInformaci, Datum);

    // The fields of both frames start on one line: every label takes the width
    // of the longest.
    QList<QWidget*> popisky;
    // Labels from both frames are gathered together, so the longest label in either frame sets the
    // width for all of them. Rows with no label item are skipped.
    for (const QFormLayout* formular : {formularFunkcionaru, formularInformaci})
        for (int r = 0; r < formular->rowCount(); ++r)
            if (QLayoutItem* popisek = formular->itemAt(r, QFormLayout::LabelRole))
                popisky.append(popisek->widget());
    int sirkaPopisku = 0;
    for (const QWidget* popisek : popisky)
        sirkaPopisku = std::max(sirkaPopisku, popisek->sizeHint().width());
    for (QWidget* popisek : popisky)
        popisek->setMinimumWidth(sirkaPopisku);

    const RadekPotvrzeni potvrzeni = vytvoritRadekPotvrzeni(this, QStringLiteral("&OK"), "cmdOk");
    QPushButton* ok = potvrzeni.potvrdit;
    QPushButton* storno = potvrzeni.zrusit;
    // The values are stored before the dialog closes.
    connect(ok, &QPushButton::clicked, this, [this] {
        ulozit();
        accept();
    });
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(funkcionari);
    hlavni->addWidget(informace);
    hlavni->addWidget(potvrzeni.radek);
    nastavitEnter(*this, ok);
    // Wide enough for most of a 50-character text in view.
    setMinimumWidth(600);

    // The controls are filled once here, and again by showEvent on each show made by the program.
    nacist();
}

void frmNastaveniVseobecne::showEvent(QShowEvent* udalost) {
    // A spontaneous show, such as a restore by the window system, keeps unsaved edits; only a
    // programmatic show reloads.
    if (!udalost->spontaneous())
        nacist();
    QDialog::showEvent(udalost);
}

void frmNastaveniVseobecne::nacist() {
    // The boxes show what zobrazitVseobecne makes of the stored information, not the stored fields
    // directly.
    const InformaceOZavodu zobrazene = zobrazitVseobecne(m_data.zavod().Informace);
    const auto pole = poleTextu();
    // The loop relies on pole having at least as many entries as there are boxes, which the shared
    // order of tables guarantees.
    for (int i = 0; i < m_texty.size(); ++i)
        m_texty[i]->setText(zobrazene.*pole[i]);
    // The list is rebuilt on each load before its index is set, so it cannot hold items twice.
    m_stupen->clear();
    m_stupen->addItems(stupneZavodu());
    m_stupen->setCurrentIndex(zobrazene.StupenZavodu);
}

void frmNastaveniVseobecne::ulozit() {
    // A fresh record gets only the fields this window edits. It goes to ulozitVseobecne together
    // with the stored information.
    InformaceOZavodu formular;
    const auto pole = poleTextu();
    for (int i = 0; i < m_texty.size(); ++i)
        formular.*pole[i] = m_texty[i]->text();
    // The combo box's position is stored as the race's level, matching how nacist selects it.
    formular.StupenZavodu = static_cast<uint8_t>(m_stupen->currentIndex());
    ulozitVseobecne(m_data.zavod().Informace, formular);
}
