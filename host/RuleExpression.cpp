/*
 * Evaluates a rule's text by recursive descent, computing the value while it parses instead of
 * building a tree. Run starts at Expr, which calls Term, which calls Factor; Factor goes back into
 * Expr for a parenthesis and into itself for a sign, and one depth counter bounds both. The first
 * error is kept with its 1-based position, and every later step returns early once it is set, so a
 * result carries one reason. Evaluate builds a fresh parser for each call.
 */
#include "RuleExpression.h"

#include "PikrelTrace/Pikrel.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace host {

namespace {

// Each parenthesis or unary sign adds one to the depth, and Factor refuses any depth above this,
// so 65 leading minus signs are refused as well.
constexpr int MAX_NESTING = 64;

// Recursive descent over: expr = term {(+|-) term}; term = factor {(*|/) factor};
// factor = (+|-) factor | number | name | "(" expr ")".
class Parser {
public:
    Parser(const std::string& text, const std::map<std::string, double>& names)
        : m_s(text), m_names(names) {}

    RuleExpression::Result Run() {
        RuleExpression::Result r;
        SkipSpace();
        // Blank text gets its own message here, before parsing would report a missing operand.
        if (m_pos >= m_s.size()) {
            r.error = "empty rule";
            return r;
        }
        double v = Expr(0);
        SkipSpace();
        // Input left after a whole expression: for "2 3" Expr stops before the 3, and the error
        // reads "unexpected '3' at position 3".
        if (m_error.empty() && m_pos < m_s.size())
            Fail("unexpected '" + std::string(1, m_s[m_pos]) + "'");
        // Arithmetic that overflows, such as 1e308*10, yields infinity and is refused here.
        if (m_error.empty() && !std::isfinite(v))
            Fail("result is not a finite number");
        if (!m_error.empty()) {
            r.error = m_error;
            return r;
        }
        r.ok = true;
        r.value = v;
        return r;
    }

private:
    void SkipSpace() {
        while (m_pos < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[m_pos])))
            ++m_pos;
    }

    // Only the first error is kept, so calls made while the recursion unwinds cannot move the
    // reported position.
    void Fail(const std::string& what) {
        if (m_error.empty())
            m_error = what + " at position " + std::to_string(m_pos + 1);
    }

    double Expr(int depth) {
        double v = Term(depth);
        for (;;) {
            SkipSpace();
            if (!m_error.empty() || m_pos >= m_s.size())
                return v;
            char c = m_s[m_pos];
            if (c != '+' && c != '-')
                return v;
            ++m_pos;
            double rhs = Term(depth);
            v = c == '+' ? v + rhs : v - rhs;
        }
    }

    double Term(int depth) {
        double v = Factor(depth);
        for (;;) {
            SkipSpace();
            if (!m_error.empty() || m_pos >= m_s.size())
                return v;
            char c = m_s[m_pos];
            if (c != '*' && c != '/')
                return v;
            ++m_pos;
            double rhs = Factor(depth);
            // Checked before dividing, so the 0.0 a failed operand returns is not reported as a
            // division by zero.
            if (!m_error.empty())
                return v;
            // Only an exact zero fails here; a tiny divisor that overflows the quotient is caught
            // later by Run's finiteness check.
            if (c == '/' && rhs == 0.0) {
                Fail("division by zero");
                return v;
            }
            v = c == '*' ? v * rhs : v / rhs;
        }
    }

    double Factor(int depth) {
        SkipSpace();
        if (!m_error.empty())
            return 0.0;
        if (depth > MAX_NESTING) {
            Fail("nested too deeply");
            return 0.0;
        }
        if (m_pos >= m_s.size()) {
            Fail("missing operand");
            return 0.0;
        }
        char c = m_s[m_pos];
        if (c == '-' || c == '+') {
            ++m_pos;
            double v = Factor(depth + 1);
            return c == '-' ? -v : v;
        }
        if (c == '(') {
            ++m_pos;
            double v = Expr(depth + 1);
            SkipSpace();
            if (m_error.empty()) {
                if (m_pos < m_s.size() && m_s[m_pos] == ')')
                    ++m_pos;
                else
                    Fail("missing ')'");
            }
            return v;
        }
        // A leading '.' starts a number, so ".5" reads as 0.5, while a lone "." or "1.2.3" is
        // scanned whole and then fails because from_chars does not consume all of it.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.')
            return Number();
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_')
            return Name();
        Fail("unexpected '" + std::string(1, c) + "'");
        return 0.0;
    }

    double Number() {
        size_t start = m_pos;
        while (m_pos < m_s.size() &&
               (std::isdigit(static_cast<unsigned char>(m_s[m_pos])) || m_s[m_pos] == '.'))
            ++m_pos;
        // An exponent only when digits follow it, so "2e" stays an error.
        if (m_pos < m_s.size() && (m_s[m_pos] == 'e' || m_s[m_pos] == 'E')) {
            size_t e = m_pos + 1;
            if (e < m_s.size() && (m_s[e] == '+' || m_s[e] == '-'))
                ++e;
            if (e < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[e]))) {
                m_pos = e;
                while (m_pos < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[m_pos])))
                    ++m_pos;
            }
        }
        // Read in place, as strtod reads it in the C locale; strtod itself only for a number
        // beyond a double's range (an infinity, which the rule then refuses, or zero).
        const char* first = m_s.data() + start;
        const char* last = m_s.data() + m_pos;
        double v = 0.0;
        auto [end, ec] = std::from_chars(first, last, v);
        if (ec == std::errc::result_out_of_range) {
            const std::string text(first, last);
            char* stop = nullptr;
            v = std::strtod(text.c_str(), &stop);
            end = first + (stop - text.c_str());
            ec = std::errc();
        }
        if (ec != std::errc() || end != last) {
            // Rewinding to start makes the error name the number's first character rather than the
            // point where scanning stopped.
            m_pos = start;
            Fail("bad number '" + std::string(first, last) + "'");
            return 0.0;
        }
        return v;
    }

    double Name() {
        size_t start = m_pos;
        while (m_pos < m_s.size() &&
               (std::isalnum(static_cast<unsigned char>(m_s[m_pos])) || m_s[m_pos] == '_'))
            ++m_pos;
        const std::string name = m_s.substr(start, m_pos - start);
        auto it = m_names.find(name);
        if (it == m_names.end()) {
            // As for numbers, the position points at the name's start; names are looked up
            // exactly, so case matters.
            m_pos = start;
            Fail("unknown name '" + name + "'");
            return 0.0;
        }
        return it->second;
    }

    // References to the caller's text and names; the parser lives only for the duration of
    // Evaluate's call.
    const std::string& m_s;
    const std::map<std::string, double>& m_names;
    size_t m_pos = 0;
    std::string m_error;
};

} // namespace

RuleExpression::Result RuleExpression::Evaluate(const std::string& text,
                                                const std::map<std::string, double>& names) {
    return Parser(text, names).Run();
}

double RuleExpression::EvaluateOr(const std::string& text,
                                  const std::map<std::string, double>& names, double def,
                                  const std::string& context) {
    // The ready context is wrapped in a lambda that returns a reference to it, so the template
    // overload does the work with no copy.
    return EvaluateOr(text, names, def, [&context]() -> const std::string& { return context; });
}

bool RuleExpression::IsBlank(const std::string& text) {
    // Only spaces and tabs count as blank: a text of just a newline goes on to Evaluate, fails as
    // "empty rule" and is traced as malformed.
    return text.find_first_not_of(" \t") == std::string::npos;
}

void RuleExpression::TraceMalformed(const std::string& context, const std::string& text,
                                    const std::string& error) {
    Pikrel_File2(__LINE__, "brakvel-host RuleExpression", "%s: malformed rule '%s': %s",
                 context.c_str(), text.c_str(), error.c_str());
}

} // namespace host
