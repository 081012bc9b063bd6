/*
 * Implements Dialogy with Qt's message box, input dialog and file dialogs, each parented to
 * m_vlastnik. It also converts the program's pipe-separated filter strings into Qt's filter
 * syntax.
 */
#include "shell/ui/QtDialogy.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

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
    QMessageBox box(m_vlastnik);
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
    // Buttons are relabelled in Czech; button() gives null for those the chosen set lacks, so only
    // present buttons are touched.
    if (auto* ano = box.button(QMessageBox::Yes))
        ano->setText(QStringLiteral("&Ano"));
    if (auto* ne = box.button(QMessageBox::No))
        ne->setText(QStringLiteral("&Ne"));
    if (auto* storno = box.button(QMessageBox::Cancel))
        storno->setText(QStringLiteral("Storno"));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Odpoved::Ano;
    case QMessageBox::No:
        return Odpoved::Ne;
    case QMessageBox::Ok:
        return Odpoved::Ok;
    default:
        // Escape or the frame's close button.
        return tlacitka == Tlacitka::AnoNe ? Odpoved::Ne : Odpoved::Storno;
    }
}

QString QtDialogy::vstup(const QString& vyzva, const QString& titulek, const QString& vychozi) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(m_vlastnik, titulek, vyzva, QLineEdit::Normal, vychozi, &ok);
    // Cancelling gives an empty string, the same as confirming an empty text.
    return ok ? text : QString();
}

QString QtDialogy::otevritSoubor(const QString& titulek, const QString& slozka,
                                 const QString& filtr) {
    // The empty string Qt returns on cancel passes straight through to the caller.
    return QFileDialog::getOpenFileName(m_vlastnik, titulek, slozka, filtrProQt(filtr));
}

QString QtDialogy::ulozitSoubor(const QString& titulek, const QString& slozka,
                                const QString& filtr) {
    // No overwrite question and no default extension: the path is taken as typed.
    return QFileDialog::getSaveFileName(m_vlastnik, titulek, slozka, filtrProQt(filtr), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}
