#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class frmNapoveda;

// The guide that ships with the program ("Nápověda – Trasomat"), opened at a
// chapter: from the menu, and by F1 in every window that has a chapter of its
// own. Over a modal window the guide opens modally above it (the window below
// waits); otherwise one guide window stays open beside the main window.
class Napoveda final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Napoveda)

public:
    explicit Napoveda(QWidget* hlavniOkno);

    // Opens the guide at a chapter ("tisk.html#nahled"); at its contents when empty.
    void otevrit(const QString& kapitola = {});

    // The chapter of a window (or of a main-window tab) by its object name, or
    // by the topic given to it; empty for a window without one.
    static QString kapitolaOkna(const QString& nazevOkna);

    // Names the topic of a window that serves several commands (the report of
    // either check): F1 there opens the topic's chapter.
    static void urcitTema(QWidget& okno, const QString& tema);

    // From now on F1 in a window with a chapter opens the guide there.
    void zachytavatF1();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    QWidget* m_hlavniOkno;
    QPointer<frmNapoveda> m_okno;
};
