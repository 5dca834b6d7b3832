#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrove-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVE_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kestrove's reports and data tools, without a window."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
    return 0;
}
