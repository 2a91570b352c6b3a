/*
 * Finds the candidate a mistyped name most likely meant by trying looser matches in turn: equal
 * after trimming spaces and tabs, then equal ignoring case, then closest by an edit distance that
 * also counts swapped neighbours. The distance uses three rolling rows and a limit that lets it
 * stop early. The first pass that finds anything decides the result.
 */
#include "installer/core/NearMiss.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace setup {
namespace {

char folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return folded(x) == folded(y); });
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Edits (insert, delete, replace, swap of neighbours) without regard to
// letter case; stops counting once past the limit.
std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit) {
    const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    // Each surplus character needs its own insertion or deletion, so a length gap over the limit
    // settles the result without building the table.
    if (gap > limit) return limit + 1;
    std::vector<std::size_t> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        std::size_t rowBest = current[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = folded(a[i - 1]) == folded(b[j - 1]) ? 0 : 1;
            std::size_t d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            // A swap of two neighbours costs one edit and is taken from the row two back.
            if (i > 1 && j > 1 && folded(a[i - 1]) == folded(b[j - 2]) && folded(a[i - 2]) == folded(b[j - 1]))
                d = std::min(d, before[j - 2] + 1);
            current[j] = d;
            rowBest = std::min(rowBest, d);
        }
        // No cell of a later row can be smaller than this row's smallest, so the result is already
        // past the limit.
        if (rowBest > limit) return limit + 1;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

}  // namespace

std::optional<std::string_view> nearMiss(std::string_view text, std::span<const std::string_view> candidates) {
    // An exact match means there is no miss to report.
    if (std::find(candidates.begin(), candidates.end(), text) != candidates.end()) return std::nullopt;
    const std::string_view bare = trimmed(text);
    for (std::string_view c : candidates)
        if (bare == c) return c;
    for (std::string_view c : candidates)
        if (equalIgnoringCase(bare, c)) return c;

    // Example: a trimmed name of 7 characters allows 1 edit, and one of 18 allows 4.
    const std::size_t limit = std::max<std::size_t>(1, bare.size() / 4);
    std::optional<std::string_view> best;
    std::size_t bestDistance = limit + 1;
    for (std::string_view c : candidates) {
        const std::size_t d = editDistance(bare, c, limit);
        // Strictly less keeps the earlier candidate on a tie and rejects any distance of limit +
        // 1.
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

}  // namespace setup
