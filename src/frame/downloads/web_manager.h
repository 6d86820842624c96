#pragma once

#include "engine/timing/routine.h"
#include "frame/mono_singletion.h"

#include <optional>
#include <string>

namespace frame {

// Fetches the text of an address in the background. `GetData` hands back the result of the request
// before it (none at first); the new result shows up in `resultString` once it has come, or "no"
// when the request failed.
class WebManager : public MonoSingletion<WebManager> {
public:
    static constexpr const char* failedResult = "no";

    std::string queryString;
    std::optional<std::string> resultString;

    std::optional<std::string> GetData(std::string str);
    engine::Routine IGetData();
};

} // namespace frame
