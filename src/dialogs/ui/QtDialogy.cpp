#include "dialogs/ui/QtDialogy.h"

#include "dialogs/ui/CeskaDataSouboru.h"
#include "model/SlozkaDat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTreeView>
#include <algorithm>

namespace {

// Escape and the frame's close button leave a question unanswered. QMessageBox
// would take them as "Ne" when there is no "Storno", which would make closing
// the program by its frame throw the race's changes away.
class NeodpovezenaOtazka final : public QObject {
public:
    explicit NeodpovezenaOtazka(QMessageBox& box) : QObject(&box), m_box(box) {
        box.installEventFilter(this);
    }
    bool neodpovezeno() const { return m_neodpovezeno; }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (objekt != &m_box)
            return false;
        const bool escape = udalost->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent*>(udalost)->key() == Qt::Key_Escape;
        // The close that ends exec() after a button is never seen here: Qt
        // swallows it before any filter of ours.
        if (escape || udalost->type() == QEvent::Close) {
            m_neodpovezeno = true;
            m_box.done(QMessageBox::Cancel);
            return true;
        }
        return false;
    }

private:
    QMessageBox& m_box;
    bool m_neodpovezeno = false;
};

// A dialog raised inside a busy command shows the usual cursor while it waits
// for the user.
class BeznyKurzor {
public:
    BeznyKurzor() : m_zaneprazdneno(QGuiApplication::overrideCursor() != nullptr) {
        if (m_zaneprazdneno)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~BeznyKurzor() {
        if (m_zaneprazdneno)
            QGuiApplication::restoreOverrideCursor();
    }
    BeznyKurzor(const BeznyKurzor&) = delete;
    BeznyKurzor& operator=(const BeznyKurzor&) = delete;

private:
    bool m_zaneprazdneno;
};

// Qt's file dialog that opens a folder whose name is typed, also when it adds
// an extension: Qt would test the typed name against the working folder, not
// the dialog's, and save "podzim.dat" beside the folder "podzim".
class DialogSouboru final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        auto* pole = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString napsano = pole ? pole->text() : QString();
        if (!napsano.isEmpty() && !napsano.contains(QLatin1Char('"'))) {
            const QFileInfo slozka(directory(), QDir::fromNativeSeparators(napsano));
            if (slozka.isDir()) {
                setDirectory(slozka.absoluteFilePath());
                pole->clear();
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

QWidget* QtDialogy::rodic() const {
    // A message raised by a modal window belongs over that window.
    if (QWidget* modalni = QApplication::activeModalWidget())
        return modalni;
    return m_vlastnik;
}

QString QtDialogy::filtrProQt(const QString& filtr) {
    const QStringList casti = filtr.split(QLatin1Char('|'));
    QStringList filtry;
    for (qsizetype i = 0; i + 1 < casti.size(); i += 2) {
        const QString popis = casti[i];
        const QString vzor = QString(casti[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt takes the patterns from the parentheses of the description.
        filtry.append(
            popis.contains(QLatin1Char('(')) ? popis : QStringLiteral("%1 (%2)").arg(popis, vzor));
    }
    return filtry.join(QStringLiteral(";;"));
}

Dialogy::Odpoved QtDialogy::zprava(const QString& text, const QString& titulek, Ikona ikona,
                                   Tlacitka tlacitka) {
    QMessageBox box(rodic());
    box.setWindowTitle(titulek);
    box.setText(text);
    switch (ikona) {
    case Ikona::Informace:
        box.setIcon(QMessageBox::Information);
        break;
    case Ikona::Varovani:
        box.setIcon(QMessageBox::Warning);
        break;
    case Ikona::Otazka:
        box.setIcon(QMessageBox::Question);
        break;
    case Ikona::Chyba:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    switch (tlacitka) {
    case Tlacitka::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Tlacitka::AnoNe:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Tlacitka::AnoNeStorno:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    if (auto* ano = box.button(QMessageBox::Yes))
        ano->setText(QStringLiteral("&Ano"));
    if (auto* ne = box.button(QMessageBox::No))
        ne->setText(QStringLiteral("&Ne"));
    if (auto* storno = box.button(QMessageBox::Cancel))
        storno->setText(QStringLiteral("Storno"));
    const NeodpovezenaOtazka neodpovezena(box);
    const BeznyKurzor kurzor;
    const int stisknuto = box.exec();
    if (neodpovezena.neodpovezeno())
        return tlacitka == Tlacitka::Ok ? Odpoved::Ok : Odpoved::Storno;
    switch (stisknuto) {
    case QMessageBox::Yes:
        return Odpoved::Ano;
    case QMessageBox::No:
        return Odpoved::Ne;
    case QMessageBox::Ok:
        return Odpoved::Ok;
    default:
        return Odpoved::Storno;
    }
}

QString QtDialogy::vstup(const QString& vyzva, const QString& titulek, const QString& vychozi,
                         int nejviceZnaku) {
    QInputDialog box(rodic());
    box.setWindowTitle(titulek);
    box.setLabelText(vyzva);
    box.setTextValue(vychozi);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Storno"));
    if (nejviceZnaku > 0)
        if (auto* pole = box.findChild<QLineEdit*>())
            pole->setMaxLength(nejviceZnaku);
    const BeznyKurzor kurzor;
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

QString QtDialogy::priponaFiltru(const QString& filtrQt) {
    const qsizetype zacatek = filtrQt.lastIndexOf(QLatin1Char('('));
    const qsizetype konec = filtrQt.lastIndexOf(QLatin1Char(')'));
    if (zacatek < 0 || konec < zacatek)
        return {};
    const QString prvniVzor = filtrQt.mid(zacatek + 1, konec - zacatek - 1)
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                  .value(0);
    if (!prvniVzor.startsWith(QLatin1String("*.")))
        return {};
    const QString pripona = prvniVzor.mid(2);
    // "*.*" and the like name no extension to add.
    if (pripona.isEmpty() || pripona.contains(QLatin1Char('*')) ||
        pripona.contains(QLatin1Char('?')) || pripona.contains(QLatin1Char('[')))
        return {};
    return pripona;
}

QString QtDialogy::vybratSoubor(const QString& titulek, const QString& slozka, const QString& filtr,
                                bool ulozit) const {
    // Started in an existing folder, the dialog offers no file name of its own.
    DialogSouboru dialog(rodic(), titulek, pripravitSlozkuDialogu(slozka), filtrProQt(filtr));
    dialog.setObjectName(QStringLiteral("dlgCestaAktualnihoSouboru"));
    if (ulozit) {
        // A name typed without an extension takes the chosen filter's, and an
        // existing file is replaced only after the dialog's question.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(priponaFiltru(dialog.selectedNameFilter()));
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filtrQt) { dialog.setDefaultSuffix(priponaFiltru(filtrQt)); });
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    // Qt's own dialog (the desktop's dialog has its own ways): Czech dates in a
    // column wide enough for them.
    dialog.setProxyModel(new CeskaDataSouboru(&dialog));
    if (auto* seznam = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const QString vzor = CeskaDataSouboru::text(QDateTime(QDate(2000, 12, 28), QTime(20, 48)));
        const int sirka = seznam->fontMetrics().horizontalAdvance(vzor) +
                          4 * seznam->fontMetrics().averageCharWidth();
        seznam->header()->resizeSection(
            CeskaDataSouboru::SloupecData,
            std::max(sirka, seznam->header()->sectionSize(CeskaDataSouboru::SloupecData)));
    }
    const BeznyKurzor kurzor;
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

QString QtDialogy::otevritSoubor(const QString& titulek, const QString& slozka,
                                 const QString& filtr) {
    return vybratSoubor(titulek, slozka, filtr, false);
}

QString QtDialogy::ulozitSoubor(const QString& titulek, const QString& slozka,
                                const QString& filtr) {
    return vybratSoubor(titulek, slozka, filtr, true);
}
