#include "installtree.h"
#include "support/qtprinters.h"
#include "support/runcommand.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::runCommand;

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Splits a macro line's arguments, keeping quoted ones whole.
QStringList macroArguments(const QString& text)
{
    QStringList arguments;
    static const QRegularExpression argument(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    auto it = argument.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        arguments << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
    }
    return arguments;
}

// The text a reader sees in a manual page's source, line by line: escapes
// resolved, font macros applied ("alternating" ones join their arguments
// without spaces), other requests dropped.
QStringList manText(const QString& source)
{
    static const QRegularExpression fontEscape(QStringLiteral("\\\\f[BIRP]"));
    QStringList lines;
    for (QString line : source.split('\n')) {
        line.replace(QLatin1String("\\-"), QLatin1String("-")).replace(QLatin1String("\\&"), QString());
        line.remove(fontEscape);
        if (!line.startsWith('.')) {
            lines << line;
            continue;
        }
        const int space = line.indexOf(' ');
        const QString request = line.mid(1, space < 0 ? -1 : space - 1);
        const QStringList arguments = space < 0 ? QStringList() : macroArguments(line.mid(space + 1));
        if (request == "B" || request == "I" || request == "SH")
            lines << (request == "SH" ? "#" : "") + arguments.join(' ');
        else if (QStringList{"BR", "RB", "BI", "IB", "IR", "RI"}.contains(request))
            lines << arguments.join(QString());
    }
    return lines;
}

// The lines of one section ("# NAME" marks a section's start).
QString section(const QStringList& lines, const QString& name)
{
    const int start = lines.indexOf("#" + name);
    if (start < 0)
        return QString();
    QStringList body;
    for (int i = start + 1; i < lines.size() && !lines[i].startsWith('#'); ++i)
        body << lines[i];
    return body.join('\n');
}

QSet<QString> captures(const QString& text, const QString& pattern)
{
    QSet<QString> found;
    auto it = QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

// Options: a dash or two at a word's start ("Ctrl-C" and "top-level" are
// not options).
QSet<QString> optionsIn(const QString& text)
{
    return captures(text, QStringLiteral("(?<![\\w-])(--?[A-Za-z][\\w-]*)"));
}

QSet<QString> numbersIn(const QString& text)
{
    return captures(text, QStringLiteral("\\b(\\d+)\\b"));
}

// The sub-commands a usage or synopsis line names right after the program.
QSet<QString> commandsIn(const QString& text, const QString& program)
{
    return captures(text, QStringLiteral("^(?:Usage:)?\\s*%1 ([a-z][a-z-]*)").arg(QRegularExpression::escape(program)));
}

QString exitStatusParagraph(const QString& help)
{
    const int start = help.indexOf(QLatin1String("Exit status:"));
    if (start < 0)
        return QString();
    const int end = help.indexOf(QLatin1String("\n\n"), start);
    return help.mid(start, end < 0 ? -1 : end - start);
}

struct Program {
    QString name;
    QString path;
};

std::vector<Program> installedPrograms()
{
    std::vector<Program> programs = {{"tarnwick", TARNWICK_PROGRAM}, {"tarnwick-run", TARNWICK_RUN_PROGRAM}};
#ifdef TARNWICK_PKG_PROGRAM
    programs.push_back({"tarnwick-pkg", TARNWICK_PKG_PROGRAM});
#endif
    return programs;
}

// Each manual page names what --help names: every option (an option only the
// page names must be a way of asking for help), the sub-commands of its
// synopsis, the exit codes, and the program's version.
TEST(ManualPageTest, EachPageAgreesWithItsProgramsHelp)
{
    const testsupport::CommandResult version = runCommand(TARNWICK_PROGRAM, {"--version"});
    ASSERT_EQ(version.exitCode, 0);
    for (const Program& program : installedPrograms()) {
        SCOPED_TRACE(program.name.toStdString());
        const testsupport::CommandResult help = runCommand(program.path, {"--help"});
        ASSERT_TRUE(help.finished);
        ASSERT_EQ(help.exitCode, 0) << help.err.toStdString();
        ASSERT_FALSE(help.out.isEmpty());
        const QString source = readText(QStringLiteral(TARNWICK_MAN_DIR) + '/' + program.name + ".1");
        ASSERT_FALSE(source.isEmpty()) << "no manual page";
        const QStringList page = manText(source);

        EXPECT_TRUE(source.section('\n', 0, 0).contains(version.out.section(' ', 1).trimmed()))
            << "the page's heading does not carry the version";

        const QSet<QString> helpOptions = optionsIn(help.out);
        const QSet<QString> pageOptions = optionsIn(page.join('\n'));
        EXPECT_EQ(helpOptions - pageOptions, QSet<QString>()) << "options the page does not describe";
        for (const QString& option : pageOptions - helpOptions) {
            const testsupport::CommandResult asked = runCommand(program.path, {option});
            EXPECT_TRUE(asked.exitCode == 0 && asked.out == help.out)
                << "the page names " << option.toStdString() << ", which is neither in --help nor asks for it";
        }

        EXPECT_EQ(commandsIn(help.out, program.name), commandsIn(section(page, "SYNOPSIS"), program.name));

        const QSet<QString> helpCodes = numbersIn(exitStatusParagraph(help.out));
        EXPECT_FALSE(helpCodes.isEmpty()) << "--help names no exit status";
        EXPECT_EQ(helpCodes, numbersIn(section(page, "EXIT STATUS")));
    }
}

// The parsing above is what makes the agreement check able to fail: a page
// that lost an option, a command or an exit code must be told apart.
TEST(ManualPageTest, TheComparisonSeesWhatAPageLacks)
{
    const QString help = "Usage: tool copy A B\n       tool [--fast] move A B\n  -v, --verbose  say more\n\n"
                         "Ctrl-C stops; top-level only.\n\nExit status: 0 done, 3 failed.\n";
    const QStringList page = manText(".TH TOOL 1\n.SH SYNOPSIS\n.B tool copy\n.I A B\n.SH OPTIONS\n"
                                     ".TP\n.BR \\-v \", \" \\-\\-verbose\n.SH EXIT STATUS\n.B 0\nDone.\n");
    EXPECT_EQ(optionsIn(help), (QSet<QString>{"--fast", "-v", "--verbose"}));
    EXPECT_EQ(optionsIn(page.join('\n')), (QSet<QString>{"-v", "--verbose"}));
    EXPECT_EQ(commandsIn(help, "tool"), (QSet<QString>{"copy"}));
    EXPECT_EQ(commandsIn(section(page, "SYNOPSIS"), "tool"), (QSet<QString>{"copy"}));
    EXPECT_EQ(numbersIn(exitStatusParagraph(help)), (QSet<QString>{"0", "3"}));
    EXPECT_EQ(numbersIn(section(page, "EXIT STATUS")), (QSet<QString>{"0"}));
}

TEST(DesktopEntryTest, ValidatesAndNamesTheProgramInChineseAndEnglish)
{
    const QString entry = QStringLiteral(TARNWICK_SOURCE_DIR) + "/dist/tarnwick.desktop";
    const testsupport::CommandResult validation = runCommand("desktop-file-validate", {entry});
    ASSERT_TRUE(validation.finished) << "desktop-file-validate did not run: " << validation.err.toStdString();
    EXPECT_EQ(validation.exitCode, 0) << validation.out.toStdString() << validation.err.toStdString();
    EXPECT_EQ(validation.out + validation.err, QString()) << "hints and warnings count too";

    const QString text = readText(entry);
    for (const char* key : {"Name=", "Name[zh_CN]=", "Comment=", "Comment[zh_CN]=", "Exec=tarnwick\n",
                            "Icon=tarnwick\n", "Categories=Utility;", "StartupWMClass=tarnwick\n"})
        EXPECT_TRUE(text.contains(QLatin1String(key))) << key;
}

} // namespace
