/*
 * Forwards each window to the free functions of win_evaluation.h, adding the tables
 * `SymbolManager` holds at that moment, so a result follows the tables in place when the call is
 * made.
 */
#include "classic/rules/slot_result_handler.h"

#include "classic/config/symbol_manager.h"
#include "classic/rules/win_evaluation.h"

namespace classic {

SlotResult SlotResultHandler::resultForArray(const SymbolGrid& strResults, int playedLinesNumber,
                                             std::int64_t betPerLine, bool isFreeSpin,
                                             const SymbolGrid& wildScatterTable) const {
    // The `classic::` is needed: inside the class the bare name would find this method instead of
    // the free function.
    return classic::resultForArray(SymbolManager::Instance()->tables, strResults, playedLinesNumber,
                                   betPerLine, isFreeSpin, wildScatterTable);
}

SlotResult SlotResultHandler::resultForTestArray(const SymbolGrid& strResults, int playedLinesNumber,
                                                 std::int64_t betPerLine, const SymbolGrid& wildTable,
                                                 bool isFreeSpin) const {
    return classic::resultForTestArray(SymbolManager::Instance()->tables, strResults, playedLinesNumber,
                                       betPerLine, wildTable, isFreeSpin);
}

} // namespace classic
