// The small arithmetic of catalogue size and position rules: numbers, the names of the call's
// measures (DX, DY, DZ; L, D for generated-line parts), + - * /, parentheses and unary minus.
#pragma once

#include <concepts>
#include <map>
#include <string>

namespace host {

class RuleExpression {
public:
    struct Result {
        bool ok = false;
        double value = 0.0;
        std::string error; // why the rule is malformed, when not ok
    };

    // Evaluates text over the named values. A malformed rule, an unknown name, a division by zero
    // or nesting deeper than 64 parentheses gives ok = false with the reason; it never throws.
    static Result Evaluate(const std::string& text, const std::map<std::string, double>& names);
    // The rule's value; def for an empty rule; def and a trace line naming context and the
    // reason for a malformed one.
    static double EvaluateOr(const std::string& text, const std::map<std::string, double>& names,
                             double def, const std::string& context);
    // The same with the context made by makeContext() only for a malformed rule: a rule is
    // evaluated far more often than it fails, and a context is text put together.
    template <class MakeContext>
    requires std::invocable<const MakeContext&>
    static double EvaluateOr(const std::string& text, const std::map<std::string, double>& names,
                             double def, const MakeContext& makeContext) {
        if (IsBlank(text))
            return def;
        Result r = Evaluate(text, names);
        if (r.ok)
            return r.value;
        TraceMalformed(makeContext(), text, r.error);
        return def;
    }

private:
    static bool IsBlank(const std::string& text);
    static void TraceMalformed(const std::string& context, const std::string& text,
                               const std::string& error);
};

} // namespace host
