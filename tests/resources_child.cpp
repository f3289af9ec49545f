// A host of its own for the resources file cases that need a process: the
// registry reads the file once, at its first construction, from the HOME of
// that moment; a file-size limit, an unprivileged user or a locale must hold
// for the whole process.
//
//   resources_child [--fsize-limit=BYTES] [--unprivileged] [--locale-codec=NAME] COMMAND...
//
//   show category=KEY|line=KEY...  one line per key: current value after construction
//   write-fresh VERSION            "write 0|1" for a fresh document, then "read 0|1"
//   write-big COUNT                "write 0|1" for a document of COUNT category entries
//   round-trip KEY_HEX VERSION_HEX a key and version (UTF-8, hex) written, read back and
//                                  applied: "write", "read", "key", "version", each 0|1
//
// Started by the tests with a prepared HOME and CM_TEST_KEEP_HOME=1; refuses
// to run without the latter, so that it never touches a real home.

#include "COMDrawingResources.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QTextCodec>
#include <QTextStream>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr uid_t unprivilegedId = 65534;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

[[noreturn]] void fail(const char *message)
{
    std::fprintf(stderr, "resources_child: %s\n", message);
    std::exit(2);
}

void limitFileSize(rlim_t bytes)
{
    // EFBIG instead of a signal: the write fails and the process goes on.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit {bytes, bytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        fail("setrlimit failed");
}

void dropPrivileges()
{
    // As root every file is writable; only an ordinary user meets the
    // permissions the operating system keeps.
    if (geteuid() != 0)
        return;
    if (setgroups(0, nullptr) != 0 || setgid(unprivilegedId) != 0 || setuid(unprivilegedId) != 0)
        fail("could not drop to an unprivileged user");
    if (geteuid() == 0)
        fail("still root");
}

// Stands in for a locale whose encoding is not UTF-8.
void setLocaleCodec(const QByteArray &name)
{
    QTextCodec *codec = QTextCodec::codecForName(name);
    if (!codec)
        fail("unknown codec");
    QTextCodec::setCodecForLocale(codec);
}

QString describe(const QColor &colour)
{
    if (!colour.isValid())
        return QStringLiteral("invalid");
    return QStringLiteral("%1,%2,%3,%4")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

int show(COMDrawingResources *registry, const QStringList &requests)
{
    for (const QString &request : requests) {
        const QString kind = request.section(QLatin1Char('='), 0, 0);
        const QString key = request.section(QLatin1Char('='), 1);
        if (kind == QLatin1String("category")) {
            const QColor *colour = registry->getCategoryColor(key);
            out() << request << ' ' << (colour ? describe(*colour) : QStringLiteral("none"))
                  << '\n';
        } else if (kind == QLatin1String("line")) {
            const LINE_LOOK *look = registry->getLineLook(key);
            out() << request << ' '
                  << (look ? describe(look->color) + QLatin1Char('/')
                              + QString::number(int(look->penStyle))
                           : QStringLiteral("none"))
                  << '\n';
        } else {
            fail("unknown show request");
        }
    }
    return 0;
}

int writeFresh(COMDrawingResources *registry, const QString &version)
{
    QDomDocument doc;
    registry->initDocumentTree(doc, version);
    out() << "write " << int(registry->writeResourcesFile(doc)) << '\n';
    QDomDocument readBack;
    out() << "read " << int(registry->readResourcesFile(readBack)) << '\n';
    return 0;
}

int writeBig(COMDrawingResources *registry, int count)
{
    QDomDocument doc;
    registry->initDocumentTree(doc, QStringLiteral("big"));
    QDomElement section = doc.createElement(QStringLiteral("CATEGORY_COLOR"));
    doc.documentElement().appendChild(section);
    for (int i = 0; i < count; ++i) {
        QDomElement entry = doc.createElement(QStringLiteral("CATEGORY"));
        entry.setAttribute(QStringLiteral("NAME"), QStringLiteral("category%1").arg(i));
        entry.setAttribute(QStringLiteral("R"), i % 256);
        entry.setAttribute(QStringLiteral("G"), 0);
        entry.setAttribute(QStringLiteral("B"), 0);
        section.appendChild(entry);
    }
    out() << "write " << int(registry->writeResourcesFile(doc)) << '\n';
    return 0;
}

int roundTrip(COMDrawingResources *registry, const QString &keyHex, const QString &versionHex)
{
    QString key = QString::fromUtf8(QByteArray::fromHex(keyHex.toLatin1()));
    const QString version = QString::fromUtf8(QByteArray::fromHex(versionHex.toLatin1()));
    QColor colour(1, 2, 3);

    QDomDocument doc;
    registry->initDocumentTree(doc, version);
    registry->replaceCategoryColorEntry(key, colour, doc);
    out() << "write " << int(registry->writeResourcesFile(doc)) << '\n';

    QDomDocument readBack;
    out() << "read " << int(registry->readResourcesFile(readBack)) << '\n';
    registry->setResources(readBack);
    const QColor *applied = registry->getCategoryColor(key);
    out() << "key " << int(applied && *applied == colour) << '\n';
    out() << "version "
          << int(readBack.documentElement().attribute(QStringLiteral("VERSION")) == version)
          << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("CM_TEST_KEEP_HOME"))
        fail("run by the tests only (CM_TEST_KEEP_HOME unset)");

    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (option.startsWith(QLatin1String("--fsize-limit=")))
            limitFileSize(rlim_t(option.section(QLatin1Char('='), 1).toULongLong()));
        else if (option == QLatin1String("--unprivileged"))
            dropPrivileges();
        else if (option.startsWith(QLatin1String("--locale-codec=")))
            setLocaleCodec(option.section(QLatin1Char('='), 1).toLatin1());
        else
            fail("unknown option");
    }
    if (args.isEmpty())
        fail("no command");

    COMDrawingResources *registry = COMDrawingResources::getInstance();
    const QString command = args.takeFirst();
    if (command == QLatin1String("show"))
        return show(registry, args);
    if (command == QLatin1String("write-fresh") && args.size() == 1)
        return writeFresh(registry, args.at(0));
    if (command == QLatin1String("write-big") && args.size() == 1)
        return writeBig(registry, args.at(0).toInt());
    if (command == QLatin1String("round-trip") && args.size() == 2)
        return roundTrip(registry, args.at(0), args.at(1));
    fail("unknown command");
}
