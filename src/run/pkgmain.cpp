// tarnwick-pkg: exports, imports and lists script packages from a terminal
// with the same code the program's pages use.

#include "packages/scriptpackage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

const char kUsageText[] =
    "Usage: tarnwick-pkg export SCRIPT_DIR OUT.wvh|OUT.wvr\n"
    "       tarnwick-pkg import [--yes|--trust] PACKAGE BASE_DIR [NAME]\n"
    "       tarnwick-pkg list PACKAGE\n"
    "\n"
    "Script packages carry one Tarnwick script folder: \".wvh\" a macro script, \".wvr\" a\n"
    "recorded script. The script's name is the package's file name up to its last \".\".\n"
    "\n"
    "  export  packs SCRIPT_DIR into the package OUT (replaced if it exists).\n"
    "  import  unpacks PACKAGE into the new folder BASE_DIR/NAME (NAME: the package's name).\n"
    "          An existing folder is never overwritten; a damaged package, or one whose\n"
    "          entries would land outside that folder, is refused and leaves nothing behind.\n"
    "          The imported script runs restricted: without programs, files, code loading\n"
    "          or the debug library, until it is trusted (--trust, or on its row in Tarnwick).\n"
    "          When the script calls those, the calls are listed and the import is refused\n"
    "          unless --yes (import restricted) or --trust is given.\n"
    "  list    shows the entries and sizes, whether the checksum matches, and such calls.\n"
    "\n"
    "The macro scripts are in ~/.local/share/tarnwick/script/hong, the recorded ones in\n"
    "~/.local/share/tarnwick/script/recorder.\n"
    "\n"
    "Exit status: 0 done, 1 refused or failed, 2 wrong usage.\n";

void printError(const QString& text)
{
    std::fprintf(stderr, "tarnwick-pkg: %s\n", qUtf8Printable(text));
}

int usageError(const QString& text)
{
    printError(text);
    std::fprintf(stderr, "Try 'tarnwick-pkg --help'.\n");
    return kUsage;
}

void printFindings(std::FILE* out, const QVector<ScriptFinding>& findings)
{
    std::fprintf(out, "warning: the script (\"%s\") makes calls beyond the script API:\n",
                 qUtf8Printable(kScriptTextFile));
    for (const ScriptFinding& finding : findings)
        std::fprintf(out, "  line %d: %s (%s)\n", finding.line, qUtf8Printable(finding.call),
                     qUtf8Printable(scriptReachText(finding.reach)));
    std::fprintf(out, "Imported, it runs restricted, where these calls fail, until you trust it; trusted,\n"
                      "it runs with everything you may do. Read it before you trust it.\n");
}

int exportCommand(const QStringList& arguments)
{
    if (arguments.size() != 2)
        return usageError(QStringLiteral("export needs SCRIPT_DIR and OUT"));
    const QFileInfo out(arguments[1]);
    const QString extension = out.suffix();
    if (extension != QLatin1String("wvh") && extension != QLatin1String("wvr"))
        return usageError(QStringLiteral("the package must end in .wvh (macro script) or .wvr (recorded script)"));
    const PackageResult result =
        exportPackage(packageScriptName(out.filePath()), extension, out.path(), arguments[0]);
    if (!result.ok()) {
        printError(QStringLiteral("export failed: %1").arg(result.message()));
        return kFailed;
    }
    return kDone;
}

int importCommand(const QStringList& arguments, bool yes, bool trust)
{
    if (arguments.size() < 2 || arguments.size() > 3)
        return usageError(QStringLiteral("import needs PACKAGE and BASE_DIR, and takes an optional NAME"));
    const QString name = arguments.size() == 3 ? arguments[2] : packageScriptName(arguments[0]);
    const ImportTrust asked = trust ? ImportTrust::Trusted : ImportTrust::Restricted;
    const auto review = [&](const QVector<ScriptFinding>& findings) -> std::optional<ImportTrust> {
        printFindings(stderr, findings);
        if (yes || trust)
            return asked;
        return std::nullopt;
    };
    const PackageResult result = importPackage(name, arguments[0], arguments[1], review, asked);
    if (result.error == PackageError::Declined) {
        printError(QStringLiteral("not imported: the script makes the calls above; read it, and give --yes to "
                                  "import it restricted, or --trust to let it make them"));
        return kFailed;
    }
    if (!result.ok()) {
        printError(QStringLiteral("import failed: %1").arg(result.message()));
        return kFailed;
    }
    return kDone;
}

int listCommand(const QStringList& arguments)
{
    if (arguments.size() != 1)
        return usageError(QStringLiteral("list needs one PACKAGE"));
    const PackageContents contents = inspectPackage(arguments[0]);
    std::printf("%s\n", qUtf8Printable(arguments[0]));
    const char* checksum = contents.checksumMatches ? "matches"
        : contents.result.error == PackageError::ChecksumMismatch ? "does not match"
                                                                  : "not checked";
    std::printf("checksum: %s\n", checksum);
    for (const ArchiveEntry& entry : contents.entries)
        std::printf("%12llu  %s\n", static_cast<unsigned long long>(entry.size), qUtf8Printable(entry.name));
    if (!contents.findings.isEmpty())
        printFindings(stdout, contents.findings);
    if (!contents.result.ok()) {
        std::fflush(stdout);
        printError(contents.result.message());
        return kFailed;
    }
    return kDone;
}

} // namespace

int main(int argc, char* argv[])
{
    // The application sets the locale, so that arguments and file names in
    // the user's encoding reach the files they name.
    QCoreApplication app(argc, argv);
    QStringList positional;
    bool yes = false;
    bool trust = false;
    bool help = false;
    bool optionsEnded = false;
    for (const QString& arg : app.arguments().mid(1)) {
        if (optionsEnded || !arg.startsWith('-') || arg == QLatin1String("-"))
            positional << arg;
        else if (arg == QLatin1String("--"))
            optionsEnded = true;
        else if (arg == QLatin1String("-h") || arg == QLatin1String("--help"))
            help = true;
        else if (arg == QLatin1String("--yes"))
            yes = true;
        else if (arg == QLatin1String("--trust"))
            trust = true;
        else
            return usageError(QStringLiteral("unknown option %1").arg(arg));
    }
    if (help) {
        std::fputs(kUsageText, stdout);
        return kDone;
    }
    if (positional.isEmpty())
        return usageError(QStringLiteral("no command given"));
    const QString command = positional.takeFirst();
    if ((yes || trust) && command != QLatin1String("import"))
        return usageError(QStringLiteral("%1 belongs to import").arg(yes ? "--yes" : "--trust"));
    if (command == QLatin1String("export"))
        return exportCommand(positional);
    if (command == QLatin1String("import"))
        return importCommand(positional, yes, trust);
    if (command == QLatin1String("list"))
        return listCommand(positional);
    return usageError(QStringLiteral("unknown command '%1'").arg(command));
}
