#pragma once

#include <QObject>

class QWidget;

// Discards the characters typed into the watched boxes that a rule refuses.
// Backspace reaches the rule as '\b' and Enter as '\r'; moving keys, Delete,
// Tab, Escape and shortcuts are no typed characters and always pass.
class FiltrPsanychZnaku final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FiltrPsanychZnaku)

public:
    using Pravidlo = bool (*)(char32_t znak);

    FiltrPsanychZnaku(Pravidlo povolen, QObject* rodic);

    void sledovat(QWidget* pole);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    Pravidlo m_povolen;
};
