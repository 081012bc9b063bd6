/*
 * Builds one menu action for each place of the recently opened list, plus a disabled "none yet"
 * row, and fills them from the list each time the menu is about to show. Triggering an action
 * emits otevrit with the path stored in its data at the last refresh.
 */
#include "shell/ui/NabidkaNaposledyOtevrenych.h"

#include "shell/NaposledyOtevrene.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>

NabidkaNaposledyOtevrenych::NabidkaNaposledyOtevrenych(NaposledyOtevrene& seznam, QMenu& menu)
    : QObject(&menu), m_seznam(seznam), m_menu(menu) {
    m_menu.setToolTipsVisible(true);
    for (int i = 1; i <= NaposledyOtevrene::Nejvice; ++i) {
        QAction* a = m_menu.addAction(QString());
        a->setObjectName(m_menu.objectName() + QString::number(i));
        // The path is read from the action's data when it is triggered, so it follows whatever
        // obnovit last stored there.
        connect(a, &QAction::triggered, this, [this, a] { emit otevrit(a->data().toString()); });
        m_akce.append(a);
    }
    m_zadne = m_menu.addAction(QStringLiteral("Zatím žádný závod"));
    m_zadne->setObjectName(m_menu.objectName() + QStringLiteral("Zadny"));
    m_zadne->setEnabled(false);
    // Files come and go while the program runs.
    connect(&m_menu, &QMenu::aboutToShow, this, &NabidkaNaposledyOtevrenych::obnovit);
    obnovit();
}

void NabidkaNaposledyOtevrenych::obnovit() {
    const QList<NaposledyOtevrene::Polozka> polozky = m_seznam.polozky();
    // Long paths are shortened in the middle: the folder's start and the file
    // name tell races apart.
    const QFontMetrics metrika(m_menu.font());
    // Sixty average characters of the menu font; a path wider than that loses its middle.
    const int sirka = metrika.averageCharWidth() * 60;
    for (int i = 0; i < m_akce.size(); ++i) {
        QAction* a = m_akce[i];
        const bool je = i < polozky.size();
        a->setVisible(je);
        if (!je)
            continue;
        const NaposledyOtevrene::Polozka& p = polozky[i];
        // The leading "&1", "&2"… make the place number the mnemonic, and each literal & of the
        // path is doubled so that Qt shows it rather than taking it as a mnemonic mark.
        QString text = QStringLiteral("&%1 ").arg(i + 1) +
                       metrika.elidedText(p.cesta, Qt::ElideMiddle, sirka)
                           .replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (!p.existuje)
            text += QLatin1Char(' ') + NaposledyOtevrene::ZnackaChybejiciho;
        a->setText(text);
        a->setToolTip(p.cesta);
        a->setData(p.cesta);
        // A missing file stays listed with its mark, but it cannot be triggered.
        a->setEnabled(p.existuje);
    }
    m_zadne->setVisible(polozky.isEmpty());
}
