#include "dialogs/ui/QtDialogy.h"
#include "dialogs/ui/ZretelnyFokus.h"
#include "model/Hodiny.h"
#include "model/NahodnyZdroj.h"
#include "model/Verze.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PrekladQt.h"
#include "tables/PracovniData.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <cstdio>

namespace {

constexpr int ChybnyArgument = 2;

// The command line of the window program: `trasomat [SOUBOR.dat]`.
struct Volby {
    QCommandLineOption napoveda{{QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Vypíše tuto nápovědu.")};
    QCommandLineOption verze{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Vypíše verzi programu.")};
    QCommandLineParser parser;

    Volby() {
        parser.setApplicationDescription(
            QStringLiteral("Trasomat, program závodní kanceláře závodu hlídek."));
        // "-style" is Qt's own option, not -s -t -y -l -e.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(napoveda);
        parser.addOption(verze);
        parser.addPositionalArgument(QStringLiteral("SOUBOR.dat"),
                                     QStringLiteral("Soubor závodu, který se po spuštění otevře."),
                                     QStringLiteral("[SOUBOR.dat]"));
    }
};

QStringList argumentyProgramu(int argc, char** argv) {
    QStringList argumenty;
    for (int i = 0; i < argc; ++i)
        argumenty.append(QString::fromLocal8Bit(argv[i]));
    return argumenty;
}

// The unknown options as they were typed ("--nesmysl", "-x").
QStringList neznameVolby(const QStringList& argumenty, const QStringList& nezname) {
    QStringList napsane;
    for (const QString& a : argumenty.mid(1)) {
        if (a == QLatin1String("--"))
            break;
        if (a.size() < 2 || !a.startsWith(QLatin1Char('-')))
            continue;
        const QString nazev =
            a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
        if (nezname.contains(nazev))
            napsane.append(a.section(QLatin1Char('='), 0, 0));
    }
    return napsane;
}

// Why the arguments cannot be taken, in Czech; empty when they can.
QString chybaArgumentu(Volby& volby, const QStringList& argumenty) {
    if (volby.parser.parse(argumenty)) {
        if (volby.parser.positionalArguments().size() > 1)
            return QStringLiteral("Program otevře jen jeden soubor závodu.");
        return {};
    }
    const QStringList nezname = neznameVolby(argumenty, volby.parser.unknownOptionNames());
    if (!nezname.isEmpty())
        return QStringLiteral("Neznámá volba: %1").arg(nezname.join(QStringLiteral(", ")));
    return volby.parser.errorText();
}

} // namespace

int main(int argc, char** argv) {
    // The help and the version are answered without any window system (a
    // terminal over ssh has none). Qt's own options such as -style are still
    // in the arguments here: QApplication takes them out below.
    {
        Volby volby;
        volby.parser.parse(argumentyProgramu(argc, argv));
        if (volby.parser.isSet(volby.verze)) {
            std::fputs("trasomat " TRASOMAT_VERZE "\n", stdout);
            return 0;
        }
        if (volby.parser.isSet(volby.napoveda)) {
            QCoreApplication jadro(argc, argv);
            nacistCeskyPrekladQt(jadro);
            QTextStream vystup(stdout);
            vystup.setEncoding(QStringConverter::Utf8);
            vystup << volby.parser.helpText();
            return 0;
        }
    }

    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trasomat"));
    QApplication::setApplicationVersion(QStringLiteral(TRASOMAT_VERZE));
    Volby volby;
    if (const QString chyba = chybaArgumentu(volby, QApplication::arguments()); !chyba.isEmpty()) {
        QTextStream chyby(stderr);
        chyby.setEncoding(QStringConverter::Utf8);
        chyby << QStringLiteral("trasomat: %1\nNápovědu vypíše: trasomat --help\n").arg(chyba);
        return ChybnyArgument;
    }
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
    okno.poSpusteni(volby.parser.positionalArguments().value(0));
    return QApplication::exec();
}
