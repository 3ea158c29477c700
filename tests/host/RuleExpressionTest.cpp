/*
 * Tests host::RuleExpression, which evaluates a rule's arithmetic text over a map of named
 * measures. Parameterized cases check the value of each well-formed rule and the reason given for
 * each malformed one. Further tests check the nesting limit, and that EvaluateOr returns its
 * fallback. EvaluateOr writes a trace entry only for a malformed rule, never for a blank one.
 */
#include "RuleExpression.h"

#include "PikrelTrace/Sinks.h"
#include "ZrSceneLib/TestHooks.h"

#include <gtest/gtest.h>

namespace {

// Every rule is evaluated against these three measures; any other name, such as DQ or L, is
// refused as unknown.
const std::map<std::string, double> kCall = {{"DX", 600}, {"DY", 400}, {"DZ", 2000}};

struct Good {
    const char* rule;
    double value;
};

// gtest finds this PrintTo by lookup and names each case by its rule text rather than its raw
// bytes.
void PrintTo(const Good& g, std::ostream* os) { *os << '"' << g.rule << '"'; }

class RuleValue : public ::testing::TestWithParam<Good> {};

TEST_P(RuleValue, EvaluatesOverTheCallsMeasures) {
    auto r = host::RuleExpression::Evaluate(GetParam().rule, kCall);
    ASSERT_TRUE(r.ok) << GetParam().rule << ": " << r.error;
    EXPECT_DOUBLE_EQ(r.value, GetParam().value) << GetParam().rule;
}

// For example, "(DX+DY)/2" gives (600+400)/2 = 500. "1e-400" underflows to 0 and still counts as
// well-formed.
INSTANTIATE_TEST_SUITE_P(Rules, RuleValue,
                         ::testing::Values(Good{"DX", 600}, Good{" 12 ", 12}, Good{"DX-2*19", 562},
                                           Good{"(DX+DY)/2", 500}, Good{"-DX", -600},
                                           Good{"--5", 5}, Good{"DZ / 4 - 1.5", 498.5},
                                           Good{"1e2 + .5", 100.5}, Good{"-(DX-100)*-1", 500},
                                           Good{"2*(3+(4-1))/3", 4}, Good{"DX-DY-DZ", -1800},
                                           Good{"+DY", 400}, Good{"1.", 1}, Good{"12.5e+1", 125},
                                           Good{"1E1/4", 2.5}, Good{"1e-400", 0},
                                           Good{"0.1*3", 0.1 * 3}));

struct Bad {
    const char* rule;
    const char* reason; // a part of the message
};

void PrintTo(const Bad& b, std::ostream* os) { *os << '"' << b.rule << '"'; }

class RuleMalformed : public ::testing::TestWithParam<Bad> {};

TEST_P(RuleMalformed, GivesTheReasonInsteadOfAValue) {
    auto r = host::RuleExpression::Evaluate(GetParam().rule, kCall);
    EXPECT_FALSE(r.ok) << GetParam().rule;
    // Only a part of the error text is matched, so the wording around the reason may change.
    EXPECT_NE(r.error.find(GetParam().reason), std::string::npos)
        << GetParam().rule << " -> " << r.error;
}

// "1/(DX-600)" divides by zero only because DX is 600 in kCall. "-1e999*0" must be refused, not
// turned into a value.
INSTANTIATE_TEST_SUITE_P(
    Rules, RuleMalformed,
    ::testing::Values(Bad{"", "empty"}, Bad{"DX+", "missing operand"}, Bad{"(DX", "missing ')'"},
                      Bad{"DX)", "unexpected ')'"}, Bad{"2**3", "unexpected '*'"},
                      Bad{"DQ", "unknown name 'DQ'"}, Bad{"L", "unknown name 'L'"},
                      Bad{"1/0", "division by zero"}, Bad{"1/(DX-600)", "division by zero"},
                      Bad{"12abc", "unexpected"}, Bad{"2e", "unexpected"},
                      Bad{"1..2", "bad number"}, Bad{"DX # 2", "unexpected '#'"},
                      Bad{".", "bad number"}, Bad{"1.2.3", "bad number"},
                      Bad{"1e999", "not a finite number"}, Bad{"-1e999*0", "not a finite number"}));

TEST(RuleExpression, DeepNestingIsRefusedNotACrash) {
    // 100000 open parentheses must give a refusal, not run out of stack. The run of minus signs
    // below only has to fail.
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    auto r = host::RuleExpression::Evaluate(deep, kCall);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("nested too deeply"), std::string::npos);
    auto minus = host::RuleExpression::Evaluate(std::string(100000, '-') + "1", kCall);
    EXPECT_FALSE(minus.ok);
}

TEST(RuleExpression, EvaluateOrFallsBackAndTracesOnlyMalformedRules) {
    // Clears the sinks, so the trace counts below see only this test's entries.
    platform::ResetAll();
    EXPECT_DOUBLE_EQ(host::RuleExpression::EvaluateOr("  ", kCall, 7.0, "item 1 dx"), 7.0);
    EXPECT_TRUE(platform::GetSinks().trace.empty());
    EXPECT_DOUBLE_EQ(host::RuleExpression::EvaluateOr("DX/2", kCall, 7.0, "item 1 dx"), 300.0);
    EXPECT_TRUE(platform::GetSinks().trace.empty());
    // "DX/" is malformed, so the fallback 7 comes back, and one trace entry names both the context
    // and the quoted rule.
    EXPECT_DOUBLE_EQ(host::RuleExpression::EvaluateOr("DX/", kCall, 7.0, "item 1 dx"), 7.0);
    ASSERT_EQ(platform::GetSinks().trace.size(), 1u);
    const std::string& text = platform::GetSinks().trace[0].text;
    EXPECT_NE(text.find("item 1 dx"), std::string::npos);
    EXPECT_NE(text.find("'DX/'"), std::string::npos);
}

} // namespace
