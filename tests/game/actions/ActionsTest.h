#pragma once

#include "support/GameTest.h"

namespace corvane {

/// The screens of actions and progress, with short ways to write the records of their lists.
class ActionsTest : public GameTest {
protected:
    /// Opens a tab of a top-level panel, whose first tab is left with an empty reply.
    void open(const std::string& button, const std::string& tab) {
        tap(button);
        answerAll();
        tap(tab);
    }

    void answerAll() {
        for (const RecordedCall& call : CallLog(gateway->calls))
            if (gateway->isWaiting(call))
                gateway->answer(call);
        settle();
    }

    /// Whether each part is in a text that is read after that of the one before.
    testing::AssertionResult showsInOrder(std::initializer_list<std::string_view> parts) const {
        const std::string screen = screenText();
        std::size_t from = 0;
        for (const std::string_view part : parts) {
            from = screen.find(part, from);
            if (from == std::string::npos)
                return testing::AssertionFailure() << '"' << part << "\" is not in its place among:\n" << screen;
            from += part.size();
        }
        return testing::AssertionSuccess();
    }

    static Value crime(int id, const char* name, Value brave, const char* category = "Petty",
                       double levelConstant = 1) {
        const Value formula = Value::record({{"willConstant", 1}, {"levelConstant", levelConstant}});
        return Value::record(
            {{"id", id}, {"name", name}, {"brave", brave}, {"category", category}, {"formula", formula}});
    }

    static Value city(int id, const char* name, int level, double cost) {
        return Value::record({{"id", id}, {"name", name}, {"level", level}, {"cost", cost}});
    }

    static Value course(int id, const char* name, double cost, const char* timeLeft = "", int completed = 0) {
        return Value::record({{"id", id},
                              {"name", name},
                              {"cost", cost},
                              {"time", id},
                              {"iq", 1500},
                              {"time_complete", timeLeft},
                              {"completed", completed}});
    }
};

} // namespace corvane
