#include "packages/scriptscan.h"

#include <QHash>

#include <optional>

namespace {

struct Token {
    enum Kind { Name, String, Dot, Colon, Label, LeftBracket, RightBracket, Assign, Other };
    Kind kind;
    QByteArray text;
    int line;
};

bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Splits Lua text into the few tokens the scan needs, counting lines the way
// Lua does ("\r\n" and "\n\r" are one line end).
class Lexer {
public:
    explicit Lexer(const QByteArray& text) : m_text(text) {}

    QVector<Token> tokens()
    {
        skipPreamble();
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '\n' || c == '\r') {
                lineEnd();
            } else if (c == ' ' || c == '\t' || c == '\f' || c == '\v') {
                ++m_at;
            } else if (c == '-' && peek(1) == '-') {
                m_at += 2;
                comment();
            } else if (c == '[' && longBracketLevel() >= 0) {
                const int line = m_line;
                add(Token::String, longBracket(), line);
            } else if (c == '"' || c == '\'') {
                add(Token::String, shortString());
            } else if (isNameStart(c)) {
                const int start = m_at;
                while (m_at < m_text.size() && isNameChar(m_text[m_at]))
                    ++m_at;
                m_tokens.append(Token{Token::Name, m_text.mid(start, m_at - start), m_line});
            } else if (isDigit(c) || (c == '.' && isDigit(peek(1)))) {
                number();
            } else {
                symbol(c);
            }
        }
        return m_tokens;
    }

private:
    char peek(int ahead) const { return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : '\0'; }

    void add(Token::Kind kind, const QByteArray& text = QByteArray(), int line = -1)
    {
        m_tokens.append(Token{kind, text, line < 0 ? m_line : line});
    }

    // A byte-order mark and a first line starting with '#' are skipped by
    // Lua's file loader.
    void skipPreamble()
    {
        if (m_text.startsWith("\xEF\xBB\xBF"))
            m_at = 3;
        if (peek(0) == '#') {
            while (m_at < m_text.size() && m_text[m_at] != '\n' && m_text[m_at] != '\r')
                ++m_at;
        }
    }

    void lineEnd()
    {
        const char c = m_text[m_at++];
        const char next = peek(0);
        if ((next == '\n' || next == '\r') && next != c)
            ++m_at;
        ++m_line;
    }

    void skipSpace()
    {
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '\n' || c == '\r')
                lineEnd();
            else if (c == ' ' || c == '\t' || c == '\f' || c == '\v')
                ++m_at;
            else
                break;
        }
    }

    void comment()
    {
        if (peek(0) == '[' && longBracketLevel() >= 0) {
            longBracket();
            return;
        }
        while (m_at < m_text.size() && m_text[m_at] != '\n' && m_text[m_at] != '\r')
            ++m_at;
    }

    // The level of a long bracket opening at m_at ("[[" is 0, "[==[" is 2),
    // or -1 when there is none.
    int longBracketLevel() const
    {
        int level = 0;
        while (peek(1 + level) == '=')
            ++level;
        return peek(1 + level) == '[' ? level : -1;
    }

    QByteArray longBracket()
    {
        const int level = longBracketLevel();
        m_at += level + 2;
        QByteArray content;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == ']') {
                int equals = 0;
                while (peek(1 + equals) == '=')
                    ++equals;
                if (equals == level && peek(1 + equals) == ']') {
                    m_at += level + 2;
                    break;
                }
                content.append(c);
                ++m_at;
            } else if (c == '\n' || c == '\r') {
                content.append('\n');
                lineEnd();
            } else {
                content.append(c);
                ++m_at;
            }
        }
        return content;
    }

    // A string ends at its closing quote, or (unfinished, which Lua refuses)
    // at the end of its line.
    QByteArray shortString()
    {
        const char quote = m_text[m_at++];
        QByteArray content;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == quote) {
                ++m_at;
                break;
            }
            if (c == '\n' || c == '\r')
                break;
            if (c == '\\' && m_at + 1 < m_text.size()) {
                ++m_at;
                if (m_text[m_at] == '\n' || m_text[m_at] == '\r') {
                    content.append('\n');
                    lineEnd();
                    continue;
                }
                if (m_text[m_at] == 'z') {
                    // "\z" skips the white space that follows, line ends too.
                    ++m_at;
                    skipSpace();
                    continue;
                }
            }
            content.append(m_text[m_at++]);
        }
        return content;
    }

    void number()
    {
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            const char before = m_at > 0 ? m_text[m_at - 1] : '\0';
            const bool exponentSign = (c == '+' || c == '-') && (before == 'e' || before == 'E' || before == 'p' || before == 'P');
            if (!isNameChar(c) && c != '.' && !exponentSign)
                break;
            ++m_at;
        }
    }

    void symbol(char c)
    {
        const char next = peek(1);
        if (c == '.') {
            int length = 1;
            while (peek(length) == '.' && length < 3)
                ++length;
            add(length == 1 ? Token::Dot : Token::Other);
            m_at += length;
        } else if (c == ':') {
            add(next == ':' ? Token::Label : Token::Colon);
            m_at += next == ':' ? 2 : 1;
        } else if ((c == '=' || c == '~' || c == '<' || c == '>') && next == '=') {
            add(Token::Other);
            m_at += 2;
        } else {
            add(c == '=' ? Token::Assign : c == '[' ? Token::LeftBracket : c == ']' ? Token::RightBracket : Token::Other);
            ++m_at;
        }
    }

    const QByteArray& m_text;
    int m_at = 0;
    int m_line = 1;
    QVector<Token> m_tokens;
};

struct Member {
    QByteArray name;
    int last; // index of the member's last token
};

class Scanner {
public:
    explicit Scanner(const QVector<Token>& tokens) : m_tokens(tokens) {}

    QVector<ScriptFinding> findings()
    {
        for (int i = 0; i < m_tokens.size(); ++i) {
            if (m_tokens[i].kind == Token::Name && isGlobalUse(i))
                look(i);
        }
        return m_findings;
    }

private:
    bool is(int index, Token::Kind kind) const { return index >= 0 && index < m_tokens.size() && m_tokens[index].kind == kind; }

    bool isName(int index, const char* text) const { return is(index, Token::Name) && m_tokens[index].text == text; }

    // Not a field or method (after "." or ":"), a label, or a name being
    // declared (after "local", "function" or "goto").
    bool isGlobalUse(int index) const
    {
        return !is(index - 1, Token::Dot) && !is(index - 1, Token::Colon) && !is(index - 1, Token::Label)
            && !isName(index - 1, "local") && !isName(index - 1, "function") && !isName(index - 1, "goto");
    }

    // ".name" or "['name']" after the token at index.
    std::optional<Member> member(int index) const
    {
        if (is(index + 1, Token::Dot) && is(index + 2, Token::Name))
            return Member{m_tokens[index + 2].text, index + 2};
        if (is(index + 1, Token::LeftBracket) && is(index + 2, Token::String) && is(index + 3, Token::RightBracket))
            return Member{m_tokens[index + 2].text, index + 3};
        return std::nullopt;
    }

    bool isAssigned(int index) const { return is(index + 1, Token::Assign); }

    void look(int index)
    {
        QByteArray base = m_tokens[index].text;
        int last = index;
        while (base == "_G" || base == "_ENV") {
            const std::optional<Member> next = member(last);
            if (!next)
                return;
            base = next->name;
            last = next->last;
        }
        const int line = m_tokens[index].line;
        if (base == "dofile" || base == "loadfile") {
            if (!isAssigned(last))
                add(line, base, ScriptReach::Files);
        } else if (base == "load" || base == "require") {
            if (!isAssigned(last))
                add(line, base, ScriptReach::LoadsCode);
        } else if (base == "debug") {
            const std::optional<Member> field = member(last);
            const int end = field ? field->last : last;
            if (!isAssigned(end))
                add(line, field ? base + '.' + field->name : base, ScriptReach::Debug);
        } else if (base == "os" || base == "io" || base == "package") {
            const std::optional<Member> field = member(last);
            if (!field || isAssigned(field->last))
                return;
            const QByteArray call = base + '.' + field->name;
            const auto found = libraryCalls().constFind(call);
            if (found != libraryCalls().constEnd())
                add(line, call, found.value());
        }
    }

    static const QHash<QByteArray, ScriptReach>& libraryCalls()
    {
        static const QHash<QByteArray, ScriptReach> calls = {
            {"os.execute", ScriptReach::RunsPrograms}, {"io.popen", ScriptReach::RunsPrograms},
            {"io.open", ScriptReach::Files},           {"io.lines", ScriptReach::Files},
            {"io.input", ScriptReach::Files},          {"io.output", ScriptReach::Files},
            {"os.remove", ScriptReach::Files},         {"os.rename", ScriptReach::Files},
            {"package.loadlib", ScriptReach::LoadsCode},
        };
        return calls;
    }

    void add(int line, const QByteArray& call, ScriptReach reach)
    {
        m_findings.append(ScriptFinding{line, QString::fromUtf8(call), reach});
    }

    const QVector<Token>& m_tokens;
    QVector<ScriptFinding> m_findings;
};

} // namespace

QVector<ScriptFinding> scanScriptText(const QByteArray& text)
{
    // Lua's file loader takes precompiled chunks too (after a '#' line).
    // Their calls cannot be read, and unverified bytecode can break the
    // interpreter itself.
    const int firstLineEnd = text.startsWith('#') ? text.indexOf('\n') : -1;
    if (text.mid(firstLineEnd + 1).startsWith("\x1bLua"))
        return {ScriptFinding{1, QStringLiteral("precompiled chunk"), ScriptReach::LoadsCode}};
    const QVector<Token> tokens = Lexer(text).tokens();
    return Scanner(tokens).findings();
}

QString scriptReachText(ScriptReach reach)
{
    switch (reach) {
    case ScriptReach::RunsPrograms:
        return QStringLiteral("runs programs");
    case ScriptReach::Files:
        return QStringLiteral("reaches files");
    case ScriptReach::LoadsCode:
        return QStringLiteral("loads code");
    case ScriptReach::Debug:
        return QStringLiteral("uses the debug library");
    }
    return QString();
}
