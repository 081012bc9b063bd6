#pragma once

#include <QDateTime>
#include <QString>

// The frame every page of the results web server shares: the head with its
// style (no outside resources), the navigation, the time of the last change
// and the script that keeps an open page up to date.
class VzhledStranek final {
public:
    VzhledStranek(const QString& nazevZavodu, long long verze, const QDateTime& zmena);

    // A whole page; `obsah` is HTML already escaped, `titulek` plain text.
    QString stranka(const QString& titulek, const QString& obsah) const;
    // A page that only says what went wrong.
    QString chyba(const QString& titulek, const QString& text) const;

    // The Content-Security-Policy that lets in the pages' own script alone.
    static QString pravidlaObsahu();

private:
    QString m_nazevZavodu;
    long long m_verze;
    QDateTime m_zmena;
};
