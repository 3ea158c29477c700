// The small arithmetic of catalogue size and position rules: numbers, the names of the call's
// measures (DX, DY, DZ; L, D for generated-line parts), + - * /, parentheses and unary minus.
#pragma once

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
};

} // namespace host
