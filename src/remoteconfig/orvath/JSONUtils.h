#pragma once
// Reads the service's answer: {"res": {"s_id": "123", "I_LIVES": 3, ...}}.
// Members are walked in the order of the text.
#include <string>

namespace TarvikGames::Orvath {

class JSONUtils {
public:
    // Stores every typed member of "res" as a remote variable (S_ text, B_
    // boolean, I_ integer, F_ number) and returns the "s_id" text, or "000"
    // when there is none or the answer is unusable (logged). A fault ends the
    // walk; members before it stay stored.
    static std::string ExtractIDAndUpdateDynamicVariables(const std::string& json);
};

}  // namespace TarvikGames::Orvath
