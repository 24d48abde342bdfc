/*
 * Draws by weighted chance in two steps: walk turns a roll into a class and collects that class's
 * candidates, then pick chooses one of them evenly by index. The candidates usually come from
 * rows, which filters a sheet by grade.
 */
#include "server/ClassWalk.h"

#include "server/RuleRandom.h"
#include "server/ServerErrors.h"
#include "server/ServerSheets.h"

#include <fmt/format.h>

namespace server {

int ClassWalk::walk(float r, int classes, const std::function<float(int)>& chance,
                    const std::function<std::vector<DrawCandidate>(int)>& candidatesOf,
                    std::vector<DrawCandidate>& found) {
    float sum = 0.0f;
    for (int i = 1; i <= classes; ++i) {
        float p = chance(i);
        float upper = sum + p;
        // Each class owns the interval from the running sum up to, but not including, sum plus
        // chance. With chances 0.25 and 0.5, a roll of 0.25 gives class 2 and 0.75 gives 0, no
        // class. Rows are appended to found, so the caller clears it beforehand.
        if (sum <= r && r < upper) {
            auto rows = candidatesOf(i);
            found.insert(found.end(), rows.begin(), rows.end());
            return i;
        }
        sum = upper;
    }
    return 0;
}

std::vector<DrawCandidate> ClassWalk::rows(const std::string& sheet, const std::string& indexColumn,
                                           const std::string& maxColumn, int grade, bool droppableOnly) {
    auto grades = ServerSheets::column(sheet, "iclass");
    auto indexes = ServerSheets::column(sheet, indexColumn);
    std::vector<std::string> limits = maxColumn.empty() ? std::vector<std::string>{} : ServerSheets::column(sheet, maxColumn);
    std::vector<std::string> drops = droppableOnly ? ServerSheets::column(sheet, "idropdivide") : std::vector<std::string>{};
    auto cell = [&](const std::vector<std::string>& col, size_t row, const std::string& name) {
        std::string where = fmt::format("sheet \"{}\" column \"{}\" row {}", sheet, name, row);
        // A column shorter than "iclass" yields an empty text here instead of an access past its
        // end.
        return ServerSheets::intCell(row < col.size() ? col[row] : std::string(), where);
    };
    std::vector<DrawCandidate> out;
    for (size_t row = 0; row < grades.size(); ++row) {
        // The grade is tested first, so the other cells of a row are parsed only when its grade
        // matches.
        if (cell(grades, row, "iclass") != grade) continue;
        if (droppableOnly && cell(drops, row, "idropdivide") != -1) continue;
        DrawCandidate c;
        c.dataIndex = cell(indexes, row, indexColumn);
        c.maxStrengthenCount = maxColumn.empty() ? -1 : cell(limits, row, maxColumn);
        out.push_back(c);
    }
    return out;
}

const DrawCandidate* ClassWalk::pick(const std::vector<DrawCandidate>& candidates, RuleRandom& random) {
    if (candidates.empty()) return nullptr;
    // The upper bound is the size itself, so the next line rejects an index equal to it. The
    // returned pointer refers into the caller's list and ends with any change to that list.
    int k = random.range(0, static_cast<int>(candidates.size()));
    if (k < 0 || k >= static_cast<int>(candidates.size())) return nullptr;
    return &candidates[static_cast<size_t>(k)];
}

}  // namespace server
