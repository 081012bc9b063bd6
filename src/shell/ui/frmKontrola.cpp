#include "shell/ui/frmKontrola.h"

#include "dialogs/ui/OknoNaObrazovce.h"

#include <QFont>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The window's first size, which its report was laid out for.
constexpr QSize VychoziVelikost(598, 398);
} // namespace

namespace {
// Every line of a report ends with its line break, as the command line prints it;
// a report closed by an empty line so ends with two.
QString textRadku(const QStringList& radky) {
    QString text;
    for (const QString& radek : radky)
        text += radek + QLatin1Char('\n');
    return text;
}
} // namespace

frmKontrola::frmKontrola(const QString& titulek, const QStringList& radky, QWidget* rodic)
    : frmKontrola(titulek, textRadku(radky), rodic) {}

frmKontrola::frmKontrola(const QString& titulek, const QString& text, QWidget* rodic)
    : QDialog(rodic), m_txtVypis(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("frmKontrola"));
    setWindowTitle(titulek);
    drzetNaObrazovce(*this);
    setModal(true);
    setSizeGripEnabled(true);

    m_txtVypis->setObjectName(QStringLiteral("txtVypis"));
    // Lines are padded to line up in columns, so the font must be fixed-pitch
    // wherever "Courier New" is missing.
    QFont pismo(QStringLiteral("Courier New"));
    pismo.setPointSizeF(9.75);
    pismo.setStyleHint(QFont::TypeWriter);
    pismo.setFixedPitch(true);
    m_txtVypis->setFont(pismo);
    m_txtVypis->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtVypis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtVypis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtVypis->setReadOnly(true);
    m_txtVypis->setPlainText(text);

    auto* cmdZavrit = new QPushButton(QStringLiteral("&Zavřít"), this);
    cmdZavrit->setObjectName(QStringLiteral("cmdZavrit"));
    cmdZavrit->setDefault(true);
    connect(cmdZavrit, &QPushButton::clicked, this, &QDialog::accept);

    auto* vrstva = new QVBoxLayout(this);
    vrstva->addWidget(m_txtVypis, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(cmdZavrit);
    vrstva->addLayout(tlacitka);
    resize(VychoziVelikost);
}

QString frmKontrola::text() const {
    return m_txtVypis->toPlainText();
}
