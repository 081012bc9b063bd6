#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

class ZverejneniZavodu;

// A race file followed for the results web server: every save is noticed by a
// file watch (a save replaces the file, so its folder is watched too), with a
// short poll behind it where the watch says nothing (a network folder), and the
// race read anew and served.
class SledovanySoubor final : public QObject {
    Q_OBJECT
public:
    SledovanySoubor(QString cesta, ZverejneniZavodu& zverejneni, QObject* rodic = nullptr);

    // Reads the file now. Empty on success, else the reason in Czech; a file
    // that cannot be read leaves the last state served.
    QString nacist();

private:
    void zkontrolovat();

    QString m_cesta;
    ZverejneniZavodu& m_zverejneni;
    QFileSystemWatcher m_hlidac;
    QTimer m_kontrola;
    QString m_otisk;
};
