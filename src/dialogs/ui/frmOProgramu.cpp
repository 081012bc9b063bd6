/*
 * Builds the fixed-size "O programu" dialog. It is a column of selectable labels: the name, a
 * description, the build's version, the Qt version loaded at run time, the licence and the data
 * folder given by the caller. A single OK button accepts the dialog.
 */
#include "dialogs/ui/frmOProgramu.h"

#include "dialogs/ui/OknoNaObrazovce.h"
#include "model/Verze.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

namespace {

// As in the package's metadata: no public licence has been granted.
const char* const Licence = "Licence: proprietární, všechna práva vyhrazena.";

} // namespace

QString frmOProgramu::verze() {
    // TRASOMAT_VERZE is a string literal fixed when the program is built.
    return QStringLiteral(TRASOMAT_VERZE);
}

frmOProgramu::frmOProgramu(const QString& slozkaDat, QWidget* rodic) : QDialog(rodic) {
    setObjectName(QStringLiteral("frmOProgramu"));
    setWindowTitle(QStringLiteral("O programu"));
    drzetNaObrazovce(*this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    // Every label gets an object name and mouse selection, so its text can be copied.
    const auto popisek = [this](const char* nazev, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(nazev));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    QLabel* nazev = popisek("lblNazev", QStringLiteral("Trasomat"));
    QFont velke = nazev->font();
    // The name is shown 1.6 times the label's default point size, in bold.
    velke.setPointSizeF(velke.pointSizeF() * 1.6);
    velke.setBold(true);
    nazev->setFont(velke);
    QLabel* popis =
        popisek("lblPopis", QStringLiteral("Program závodní kanceláře závodu hlídek: startovní "
                                           "listina, výsledky, poháry, tisky a exporty."));
    popis->setWordWrap(true);
    // With word wrap on, the minimum width keeps the description from folding into a narrow
    // column.
    popis->setMinimumWidth(380);

    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(nazev);
    rozvrzeni->addWidget(popis);
    rozvrzeni->addWidget(popisek("lblVerze", QStringLiteral("Verze: ") + verze()));
    // qVersion() reports the Qt library actually loaded, which can differ from the one built
    // against.
    rozvrzeni->addWidget(
        popisek("lblQt", QStringLiteral("Běží na Qt: ") + QString::fromLatin1(qVersion())));
    rozvrzeni->addWidget(popisek("lblLicence", QString::fromUtf8(Licence)));
    // The path is shown with the platform's separators, e.g. backslashes on Windows.
    rozvrzeni->addWidget(popisek("lblSlozkaDat", QStringLiteral("Složka dat (závody, exporty, "
                                                                "tisky do PDF):\n") +
                                                     QDir::toNativeSeparators(slozkaDat)));
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    tlacitka->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    rozvrzeni->addWidget(tlacitka);
    // The dialog takes its layout's size hint and cannot be resized.
    rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);
}
