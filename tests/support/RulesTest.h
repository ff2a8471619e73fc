#pragma once

#include "core/Global.h"
#include "core/Outcome.h"
#include "core/UserModel.h"
#include "support/LogWatch.h"
#include "support/TestMachine.h"

#include <gtest/gtest.h>

#include <ostream>

/// The base of a test of the rules: a TestMachine, with its parts at hand.
class RulesTest : public testing::Test, public TestMachine {
protected:
    static UserModel& User() { return *Global::userModel; }
};

/// A big integer from its digits.
inline BigInt Big(std::string_view digits) {
    return BigInt::Parse(digits).value();
}

inline Decimal Dec(std::string_view digits) {
    return Decimal::Parse(digits).value();
}

/// The toast of a refusal; "(not refused)" for an action that went ahead.
inline std::string RefusalOf(const Outcome& outcome) {
    return outcome ? "(not refused)" : outcome.message;
}

inline void PrintTo(const BigInt& value, std::ostream* out) {
    *out << value.ToString();
}

inline void PrintTo(const Decimal& value, std::ostream* out) {
    *out << value.ToString();
}

inline void PrintTo(const GameTime& value, std::ostream* out) {
    *out << value.ToString();
}
