#include "dialogs/ui/QtDialogy.h"
#include "model/Hodiny.h"
#include "model/NahodnyZdroj.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PrekladQt.h"
#include "tables/PracovniData.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

int main(int argc, char** argv) {
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trasomat"));
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    nacistCeskyPrekladQt(aplikace);

    SystemovyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    SystemoveHodiny hodiny;
    QtDialogy dialogy;
    // Recovery files live in the user's application data, not beside the
    // program, which may be read-only.
    const QString slozkaObnovy =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .filePath(QStringLiteral("obnova"));
    Form1 okno(data, dialogy, hodiny, QApplication::applicationDirPath(), slozkaObnovy);
    dialogy.nastavVlastnika(&okno);
    okno.show();
    // `trasomat SOUBOR.dat`: the first argument is the race to open.
    const QStringList argumenty = QApplication::arguments();
    okno.poSpusteni(argumenty.value(1));
    return QApplication::exec();
}
