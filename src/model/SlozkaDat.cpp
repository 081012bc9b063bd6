#include "model/SlozkaDat.h"

#include <QDir>

QString slozkaDat(const QString& slozkaProgramu) {
    return QDir(slozkaProgramu).filePath(QStringLiteral("data"));
}

QString cestaNovehoZavodu(const QString& slozkaProgramu) {
    return QDir(slozkaDat(slozkaProgramu)).filePath(QStringLiteral("New.dat"));
}
