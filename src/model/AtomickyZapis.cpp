#include "model/AtomickyZapis.h"

#include "model/DuvodChyby.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>

QString zapsatAtomicky(const QString& cesta, const QByteArray& bajty) {
    // The system's error number is taken at once, before anything else can
    // change it; the reason then looks at the path first.
    const auto duvod = [&](int cisloChyby) {
        return duvodChybySouboru(zjistitStavCesty(cesta), PraceSeSouborem::Zapis, cisloChyby,
                                 bajty.size());
    };
    QSaveFile soubor(cesta);
    errno = 0;
    if (!soubor.open(QIODevice::WriteOnly))
        return duvod(errno);
    errno = 0;
    if (soubor.write(bajty) != bajty.size()) {
        const int cisloChyby = errno;
        soubor.cancelWriting();
        return duvod(cisloChyby);
    }
    errno = 0;
    if (!soubor.commit())
        return duvod(errno);
    return {};
}

bool precistSoubor(const QString& cesta, QByteArray& bajty) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return false;
    bajty = soubor.readAll();
    return soubor.error() == QFileDevice::NoError;
}
