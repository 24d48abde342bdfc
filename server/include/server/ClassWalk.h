#pragma once
// The weighted choice of the draws and drops: walk the classes with their chances, summed in
// 32-bit floats, until the roll falls in one; that class's rows are the candidates.
#include "server/DrawCandidate.h"

#include <functional>
#include <string>
#include <vector>

namespace server {

class RuleRandom;

class ClassWalk {
public:
    // Class i (1 to `classes`) is hit when S <= r < S + p(i), S the sum of the chances before it.
    // The hit class's candidates go into `found`; the walk stops at the first hit. Returns the
    // class hit, 0 when none was. A hit class without candidates leaves `found` empty.
    static int walk(float r, int classes, const std::function<float(int)>& chance,
                    const std::function<std::vector<DrawCandidate>(int)>& candidatesOf,
                    std::vector<DrawCandidate>& found);

    // The rows of `sheet` whose "iclass" is `grade`, in sheet order, with the data index of
    // `indexColumn` and the limit of `maxColumn` (-1 for every row when `maxColumn` is empty).
    // `droppableOnly` keeps the rows whose "idropdivide" is -1. Throws SheetError.
    static std::vector<DrawCandidate> rows(const std::string& sheet, const std::string& indexColumn,
                                           const std::string& maxColumn, int grade, bool droppableOnly);

    // One candidate, each equally likely; none when the list is empty.
    static const DrawCandidate* pick(const std::vector<DrawCandidate>& candidates, RuleRandom& random);
};

}  // namespace server
