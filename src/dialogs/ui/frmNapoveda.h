#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QUrl;

// The guide's window: the contents on the left, a chapter on the right with
// links to the others, and a search over every chapter that ignores accents and
// case: Enter finds the next place, in this chapter and then in the next one
// that holds the words.
class frmNapoveda final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmNapoveda)

public:
    explicit frmNapoveda(QWidget* rodic = nullptr);

    // Shows a chapter ("tisk.html#nahled"); the contents page when empty.
    void zobrazit(const QString& kapitola);
    // The chapter shown, with its anchor.
    QString zobrazenaKapitola() const;

    // Where the guide's pages are.
    static QString koren();

private:
    void naplnitObsah();
    void vybratVObsahu(const QUrl& adresa);
    void hledat();
    void filtrovatObsah();
    // A chapter's text as search compares it (without accents, case folded).
    QString textKapitoly(const QString& soubor);

    QLineEdit* m_txtHledat = nullptr;
    QLabel* m_lblHledani = nullptr;
    QListWidget* m_lstObsah = nullptr;
    QTextBrowser* m_txtPrirucka = nullptr;
    QHash<QString, QString> m_texty;
};
