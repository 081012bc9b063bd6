#include "dialogs/ui/QtDialogy.h"
#include "dialogs/ui/ZretelnyFokus.h"
#include "model/Hodiny.h"
#include "model/NahodnyZdroj.h"
#include "model/Verze.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PrekladQt.h"
#include "tables/PracovniData.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

int main(int argc, char** argv) {
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trasomat"));
    QApplication::setApplicationVersion(QStringLiteral(TRASOMAT_VERZE));
    // The desktop entry's name, by which the desktop finds the menu icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TRASOMAT_ID_APLIKACE));
    QIcon ikona;
    for (const char* velikost : {"48", "128", "256"})
        ikona.addFile(
            QStringLiteral(":/ikona/" TRASOMAT_ID_APLIKACE "-%1.png").arg(QLatin1String(velikost)));
    QApplication::setWindowIcon(ikona);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    nacistCeskyPrekladQt(aplikace);
    nastavitZretelnyFokus(aplikace);

    SystemovyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    SystemoveHodiny hodiny;
    QtDialogy dialogy;
    // Recovery files live in the user's application data, not beside the
    // program, which may be read-only.
    const QString slozkaObnovy =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .filePath(QStringLiteral("obnova"));
    // The races last opened: ~/.config/Trasomat/Trasomat.conf on Linux.
    QSettings nastaveni(QStringLiteral("Trasomat"), QStringLiteral("Trasomat"));
    Form1 okno(data, dialogy, hodiny, QApplication::applicationDirPath(), slozkaObnovy, &nastaveni);
    dialogy.nastavVlastnika(&okno);
    okno.show();
    // `trasomat SOUBOR.dat`: the first argument is the race to open.
    const QStringList argumenty = QApplication::arguments();
    okno.poSpusteni(argumenty.value(1));
    return QApplication::exec();
}
